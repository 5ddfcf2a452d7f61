/*
 * Keeps one shared callback table, which setOutlets replaces whole and the other calls read
 * through a copy made under the mutex.
 */
#include "board/outlets.h"

#include <atomic>
#include <mutex>

namespace trivane {
namespace {

std::mutex outletMutex;
Outlets current;

Outlets snapshot() {
    std::lock_guard lock(outletMutex);
    return current;
}

}  // namespace

void setOutlets(const Outlets& outlets) {
    std::lock_guard lock(outletMutex);
    current = outlets;
}

void showMessage(const char* text) {
    // The lock is already released when f runs, so a callback may itself call setOutlets without
    // deadlock.
    if (auto f = snapshot().showMessage) f(text);
}

void showStatusText(const char* text) {
    if (auto f = snapshot().showStatusText) f(text);
}

void redrawBoardImages() {
    if (auto f = snapshot().redrawBoardImages) f();
}

}  // namespace trivane
