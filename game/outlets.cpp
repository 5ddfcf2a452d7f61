#include "game/outlets.h"

#include <atomic>
#include <cstring>
#include <mutex>

namespace trivane {
namespace {

std::mutex outletMutex;
Outlets current;

std::mutex statusMutex;
char statusBuffer[StatusTextCapacity];
std::atomic<bool> statusStarted{false};

Outlets snapshot() {
    std::lock_guard lock(outletMutex);
    return current;
}

} // namespace

void setOutlets(const Outlets& outlets) {
    std::lock_guard lock(outletMutex);
    current = outlets;
}

void showMessage(const char* text) {
    if (auto f = snapshot().showMessage) f(text);
}

void showStatusText(const char* text) {
    // The status bar's start-up text stays until the game has something to say.
    if (!statusStarted.exchange(true)) return;
    char shown[StatusTextCapacity];
    {
        std::lock_guard lock(statusMutex);
        std::strncpy(statusBuffer, text, StatusTextCapacity - 1);
        statusBuffer[StatusTextCapacity - 1] = '\0';
        std::memcpy(shown, statusBuffer, sizeof shown);
    }
    if (auto f = snapshot().showStatusText) f(shown);
}

void redrawBoardImages() {
    if (auto f = snapshot().redrawBoardImages) f();
}

void showInstructions() {
    if (auto f = snapshot().showInstructions) f();
}

void showErrorBox(const char* text, const char* caption) {
    if (auto f = snapshot().showErrorBox) f(text, caption);
}

void announceMovePlayed(int from, int to) {
    if (auto f = snapshot().movePlayed) f(from, to);
}

std::string currentStatusText() {
    std::lock_guard lock(statusMutex);
    return statusBuffer;
}

void ignoreNextStatusText() {
    statusStarted = false;
}

} // namespace trivane
