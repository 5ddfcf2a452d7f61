// The computer on all cores. Helper searches, each a copy of the search taken at the root,
// search the same root beside it and store what they find in a position table they share with
// it; every other helper searches one pass deeper, so that its results answer the search's
// probes before the search reaches those lines itself. The move played is the one the search
// finds, with the noise and limits it was given; it ends the helpers once it has it.
#include "search/cores.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <system_error>
#include <thread>

#include "search/search.h"

namespace trivane {
namespace {

// The helpers' deeper pass stays within the deepest pass that a play level gives.
constexpr int DeepestHelperPass = 7;
// The children of nodes up to this ply count as lines being searched: deeper, the lines are
// too many and too short for a helper to gain by leaving them.
constexpr int SharedLinePlies = 2;

} // namespace

int allCoresThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(static_cast<int>(cores), 1, MaxSearchThreads);
}

RootSearchResult Search::runRootSearchOnCores(std::int32_t rootBound, int threads) {
    threads = std::clamp(threads, 1, MaxSearchThreads);
    // 1. The shared table, obtained for this move; without its memory one core searches.
    SharedPositionTable table;
    if (threads == 1 || !table.allocate()) return runRootSearch(rootBound);

    // 2. The helpers: copies of this search as it stands at the root, every other one a pass
    // deeper. A copy or a thread that cannot be had leaves fewer helpers.
    std::array<std::unique_ptr<Search>, MaxSearchThreads> helpers;
    std::array<std::thread, MaxSearchThreads> running;
    int started = 0;
    for (int k = 1; k < threads; ++k) {
        std::unique_ptr<Search> helper(new (std::nothrow) Search(*this));
        if (!helper) break;
        helper->sharedTable = &table;
        helper->leavesBusyLines = true;
        helper->goodPathBytes = 2 * HelperGoodPathPairs;
        if (k % 2 == 1)
            helper->searchLimits.depthLimit = static_cast<std::uint8_t>(
                std::min<int>(helper->searchLimits.depthLimit + 1, DeepestHelperPass));
        Search* search = helper.get();
        try {
            running[started] =
                std::thread([search, rootBound] { search->runRootSearch(rootBound); });
        } catch (const std::system_error&) {
            break;
        }
        helpers[started++] = std::move(helper);
    }

    // 3. This search, with the shared table.
    sharedTable = &table;
    const RootSearchResult result = runRootSearch(rootBound);
    sharedTable = nullptr;

    // 4. The helpers end once the move is found.
    for (int k = 0; k < started; ++k) helpers[k]->quitRequest = 1;
    for (int k = 0; k < started; ++k) running[k].join();
    return result;
}

std::size_t Search::EnterChildLine(NodeState& n) {
    if (!sharedTable || n.ply > SharedLinePlies) return NoLineSlot;
    // 1. The child's line: its place holds the key when the table keeps lines of its length.
    const PositionKey key = n.childPlace.stored ? n.childPlace.key : MakePositionKey();
    const std::size_t slot = SharedPositionTable::lineSlotOf(key);
    // 2. A helper leaves a line another search is in, but searches the first move of each pass
    // so that its node gets on, and everything in a pass that repeats one that left lines.
    if (leavesBusyLines && n.progressed && !n.repeatsLeftLines &&
        sharedTable->lineBeingSearched(slot)) {
        n.needsRepeat = 1;
        n.leftForLater = 1;
        return LineLeftForLater;
    }
    // 3. The line is being searched.
    sharedTable->enterLine(slot);
    return slot;
}

void Search::LeaveChildLine(std::size_t slot) {
    if (slot < SharedPositionTable::LineSlots) sharedTable->leaveLine(slot);
}

} // namespace trivane
