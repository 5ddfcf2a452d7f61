#include "game/frontend.h"

#include <cstdio>
#include <cstring>
#include <mutex>

#include "board/log.h"
#include "game/setup.h"
#include "search/positiontable.h"
#include "search/progress.h"

namespace trivane {

std::optional<std::string> setPendingPosition(const std::string& text, int sideToMoveIfUnmarked) {
    if (text.empty()) {
        pendingPositionText[0] = '\0';
        return std::nullopt;
    }
    if (auto error = validatePositionText(text, sideToMoveIfUnmarked)) return error;
    if (text.size() >= PendingPositionCapacity) return "the position text is too long";
    std::memcpy(pendingPositionText, text.c_str(), text.size() + 1);
    return std::nullopt;
}

void setGameNoiseSeed(std::int32_t seed) {
    gameNoiseSeed = seed;
}

SearchProgress searchProgress() {
    SearchProgress progress;
    progress.thinking = searchProgressAtoms.thinking.load(std::memory_order_relaxed) != 0;
    progress.depth = searchProgressAtoms.depth.load(std::memory_order_relaxed);
    progress.bestFrom = searchProgressAtoms.bestFrom.load(std::memory_order_relaxed);
    progress.bestTo = searchProgressAtoms.bestTo.load(std::memory_order_relaxed);
    progress.nodes = searchProgressAtoms.nodes.load(std::memory_order_relaxed);
    return progress;
}

void releaseEngineTables() {
    // The search may still use the table; only a finished game lets go of it.
    if (!threadFinished) return;
    ReleasePositionTable();
}

} // namespace trivane
