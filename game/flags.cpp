/*
 * Puts threads to sleep until a flag changes: each notification raises a counter under wakeMutex,
 * and the waits test that counter or the caller's own condition under the same lock.
 */
#include "game/flags.h"
#include "game/game.h"

#include <condition_variable>
#include <mutex>

namespace trivane {

void Game::notifyFlagChanged() {
    {
        std::lock_guard lock(wakeMutex);
        ++wakeGeneration;
    }
    wakeUp.notify_all();
}

void Game::setFlag(Flag& flag, std::uint8_t value) {
    // Stored before the lock is taken, so a waiter either sees the value in its test or is already
    // asleep and gets woken.
    flag = value;
    notifyFlagChanged();
}

void Game::waitForFlagChange(std::chrono::milliseconds timeout) {
    std::unique_lock lock(wakeMutex);
    const unsigned seen = wakeGeneration;
    wakeUp.wait_for(lock, timeout, [&] { return wakeGeneration != seen; });
}

bool Game::waitForFlags(std::chrono::milliseconds timeout, const std::function<bool()>& ready) {
    std::unique_lock lock(wakeMutex);
    return wakeUp.wait_for(lock, timeout, ready);
}

} // namespace trivane
