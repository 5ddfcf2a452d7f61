#include "game/flags.h"

#include <condition_variable>
#include <mutex>

namespace trivane {

Flag takeBackRequest{0};
Flag stopRequest{0};
Flag computerMoveRequest{0};
Flag entryStage{0};
Flag enteredFrom{65};
Flag enteredTo{65};
Flag shownMoveFrom{65};
Flag shownMoveTo{65};
Flag waitingForHuman{0};
Flag gameOver{0};
Flag checkmated{0};
Flag drawCode{0};
Flag setUpFinished{0};
Flag threadFinished{1};
Flag whiteIsHuman{1};
Flag blackIsHuman{0};

namespace {

std::mutex wakeMutex;
std::condition_variable wakeUp;
unsigned wakeGeneration = 0;

} // namespace

void notifyFlagChanged() {
    {
        std::lock_guard lock(wakeMutex);
        ++wakeGeneration;
    }
    wakeUp.notify_all();
}

void setFlag(Flag& flag, std::uint8_t value) {
    flag = value;
    notifyFlagChanged();
}

void waitForFlagChange(std::chrono::milliseconds timeout) {
    std::unique_lock lock(wakeMutex);
    const unsigned seen = wakeGeneration;
    wakeUp.wait_for(lock, timeout, [&] { return wakeGeneration != seen; });
}

bool waitForFlags(std::chrono::milliseconds timeout, const std::function<bool()>& ready) {
    std::unique_lock lock(wakeMutex);
    return wakeUp.wait_for(lock, timeout, ready);
}

} // namespace trivane
