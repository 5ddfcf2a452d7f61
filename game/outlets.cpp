/*
 * Hands the game's messages, redraws and move announcements to callbacks held in one table. Each
 * sender copies the table under outletMutex and calls from the copy once the lock is released, so
 * a callback may itself send or call setOutlets without deadlock. An unset callback is skipped.
 */
#include "game/outlets.h"
#include "game/game.h"

#include <atomic>
#include <cstring>
#include <mutex>

namespace trivane {
Outlets Game::snapshot() {
    std::lock_guard lock(outletMutex);
    return current;
}

// A sender that has already taken its copy may still call the previous table's callbacks after
// this returns.
void Game::setOutlets(const Outlets& outlets) {
    std::lock_guard lock(outletMutex);
    current = outlets;
}

void Game::showMessage(const char* text) {
    const Outlets o = snapshot();
    if (o.showMessage) o.showMessage(o.context, text);
}

void Game::showStatusText(const char* text) {
    // The status bar's start-up text stays until the game has something to say.
    if (!statusStarted.exchange(true)) return;
    // The callback gets this local copy, so a text set meanwhile cannot change it and statusMutex
    // is not held during the call.
    char shown[StatusTextCapacity];
    {
        std::lock_guard lock(statusMutex);
        std::strncpy(statusBuffer, text, StatusTextCapacity - 1);
        statusBuffer[StatusTextCapacity - 1] = '\0';
        std::memcpy(shown, statusBuffer, sizeof shown);
    }
    const Outlets o = snapshot();
    if (o.showStatusText) o.showStatusText(o.context, shown);
}

void Game::redrawBoardImages() {
    const Outlets o = snapshot();
    if (o.redrawBoardImages) o.redrawBoardImages(o.context);
}

void Game::showInstructions() {
    const Outlets o = snapshot();
    if (o.showInstructions) o.showInstructions(o.context);
}

void Game::showErrorBox(const char* text, const char* caption) {
    const Outlets o = snapshot();
    if (o.showErrorBox) o.showErrorBox(o.context, text, caption);
}

void Game::announceMovePlayed(int from, int to) {
    const Outlets o = snapshot();
    if (o.movePlayed) o.movePlayed(o.context, from, to);
}

void Game::announceHint(int from, int to) {
    const Outlets o = snapshot();
    if (o.hintReady) o.hintReady(o.context, from, to);
}

void Game::announceWaitChanged() {
    const Outlets o = snapshot();
    if (o.waitChanged) o.waitChanged(o.context);
}

std::string Game::currentStatusText() {
    std::lock_guard lock(statusMutex);
    return statusBuffer;
}

// The next text is dropped before it reaches statusBuffer, so currentStatusText keeps returning
// the earlier one.
void Game::ignoreNextStatusText() {
    statusStarted = false;
}

} // namespace trivane
