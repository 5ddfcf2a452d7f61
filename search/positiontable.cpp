#include "search/positiontable.h"
#include "search/search.h"

#include <cstring>
#include <memory>
#include <new>

#include "board/position.h"

namespace trivane {
namespace {

constexpr int ReserveBytes = 64000;

// The first game-line entry the key reads and how many.
constexpr int keyMoves() {
    return PositionKeyMoves;
}

} // namespace

PositionKey Search::MakePositionKey() {
    PositionKey key{};
    const int count = std::min<int>(gameLineTop + 1, keyMoves());
    if (count <= 0) return key;
    std::uint8_t pieces[PositionKeyMoves];
    std::uint8_t squares[PositionKeyMoves];
    bool captureOnPrevious = false;
    for (int k = 0; k < count; ++k) {
        pieces[k] = static_cast<std::uint8_t>((gameLine[k].moverIndex & 15) + (k & 1 ? 16 : 0));
        squares[k] = gameLine[k].to & 63;
        if (k > 0 && gameLine[k].to == gameLine[k - 1].to) captureOnPrevious = true;
    }
    // Without a move onto the square the previous move went to, the order of the moves does
    // not matter to the position reached.
    if (!captureOnPrevious) {
        for (int i = 1; i < count; ++i) {
            const std::uint8_t p = pieces[i], s = squares[i];
            int j = i;
            while (j > 0 && (pieces[j - 1] > p || (pieces[j - 1] == p && squares[j - 1] > s))) {
                pieces[j] = pieces[j - 1];
                squares[j] = squares[j - 1];
                --j;
            }
            pieces[j] = p;
            squares[j] = s;
        }
    }
    // The codes side by side from bit 0, in two words: bits 0..63 and 64..79.
    std::uint64_t low = 0, high = 0;
    for (int k = 0; k < count; ++k) {
        const std::uint64_t code = (static_cast<unsigned>(squares[k]) << 4) | (pieces[k] & 15);
        const int shift = 10 * k;
        if (shift < 64) {
            low |= code << shift;
            if (shift > 64 - 10) high |= code >> (64 - shift);
        } else {
            high |= code << (shift - 64);
        }
    }
    for (int b = 0; b < 8; ++b) key.bytes[b] = static_cast<std::uint8_t>(low >> (8 * b));
    key.bytes[8] = static_cast<std::uint8_t>(high);
    key.bytes[9] = static_cast<std::uint8_t>(high >> 8);
    return key;
}

int PositionSlotStart(const PositionKey& key) {
    // FNV-1a over the ten key bytes, its high half folded onto the low half so that the
    // four bits the mask keeps depend on every byte.
    std::uint32_t hash = 2166136261u;
    for (std::uint8_t byte : key.bytes) {
        hash ^= byte;
        hash *= 16777619u;
    }
    hash ^= hash >> 16;
    return static_cast<int>(hash & PositionSlotMask);
}

PositionEntry* Search::blockOf(const PositionKey& key) {
    unsigned sum = 0;
    for (std::uint8_t byte : key.bytes) sum += byte;
    return *blocks[sum % static_cast<unsigned>(blockCount)];
}

PositionPlace Search::FindPositionPlace() {
    PositionPlace place;
    if ((blockCount <= 0 && !sharedTable) || gameLineTop < 2 || gameLineTop >= keyMoves())
        return place;
    place.stored = true;
    place.key = MakePositionKey();
    // The shared table finds its own bucket; a place without a block stands for it.
    if (sharedTable) return place;
    place.block = blockOf(place.key);
    place.slotStart = PositionSlotStart(place.key);
    return place;
}

bool Search::ProbePosition(const PositionPlace& place, int depth, std::int32_t& score) {
    if (!place.stored) return false;
    if (!place.block) return sharedTable->probe(place.key, depth, score);
    const PositionKey& key = place.key;
    PositionEntry* block = place.block;
    int slot = place.slotStart;
    for (int n = 0; n < PositionProbeWindow; ++n, slot = (slot + 1) % PositionBlockEntries) {
        const PositionEntry& entry = block[slot];
        if (std::memcmp(entry.key, key.bytes, PositionKeyBytes) == 0 &&
            static_cast<int>(entry.info & 15) >= depth) {
            score = entry.score;
            return true;
        }
    }
    return false;
}

bool Search::ProbePosition(int depth, std::int32_t& score) {
    return ProbePosition(FindPositionPlace(), depth, score);
}

void Search::StorePosition(const PositionPlace& place, std::int32_t score, std::int32_t nodes,
                           int depth) {
    if (!place.stored) return;
    if (!place.block) {
        sharedTable->store(place.key, score, nodes, depth);
        return;
    }
    const PositionKey& key = place.key;
    PositionEntry* block = place.block;
    // Node counts beyond what 28 bits hold are kept at the largest.
    const std::uint32_t count =
        nodes < 0 ? 0u : std::min<std::uint32_t>(static_cast<std::uint32_t>(nodes), 0x0FFFFFFFu);
    PositionEntry fresh{count * 16 + static_cast<std::uint32_t>(depth & 15), score, {}};
    std::memcpy(fresh.key, key.bytes, PositionKeyBytes);

    const int start = place.slotStart;
    PositionEntry* empty = nullptr;
    PositionEntry* smallest = nullptr;
    int slot = start;
    for (int n = 0; n < PositionProbeWindow; ++n, slot = (slot + 1) % PositionBlockEntries) {
        PositionEntry& entry = block[slot];
        if (std::memcmp(entry.key, key.bytes, PositionKeyBytes) == 0) {
            entry = fresh;
            return;
        }
        if (!empty && (entry.info >> 4) == 0) empty = &entry;
        if (!smallest || (entry.info >> 4) < (smallest->info >> 4)) smallest = &entry;
    }
    if (empty)
        *empty = fresh;
    else if (count >= (smallest->info >> 4))
        *smallest = fresh;
}

void Search::StorePosition(std::int32_t score, std::int32_t nodes, int depth) {
    StorePosition(FindPositionPlace(), score, nodes, depth);
}

void Search::ClearPositionTable() {
    // The blocks are obtained once, before the first search of the program run.
    if (!blocks) AllocatePositionTable();
    for (int b = 0; b < blockCount; ++b) std::memset(*blocks[b], 0, sizeof(PositionBlock));
}

bool Search::AllocatePositionTable() {
    if (blocks) return true;
    blocks = new (std::nothrow) PositionBlock*[PositionBlockLimit];
    if (!blocks) return false;
    // Two reserve buffers are held while the blocks are taken, so that the program keeps
    // memory to run in when the blocks take the last of it.
    std::unique_ptr<std::uint8_t[]> reserveOne(new (std::nothrow) std::uint8_t[ReserveBytes]);
    std::unique_ptr<std::uint8_t[]> reserveTwo(new (std::nothrow) std::uint8_t[ReserveBytes]);
    if (!reserveOne || !reserveTwo) return false;
    blockCount = 0;
    while (blockCount < PositionBlockLimit) {
        PositionBlock* block = new (std::nothrow) PositionBlock[1];
        if (!block) break;
        std::memset(*block, 0, sizeof(PositionBlock));
        blocks[blockCount++] = block;
    }
    return true;
}

void Search::ReleasePositionTable() {
    if (!blocks) return;
    for (int b = 0; b < blockCount; ++b) delete[] blocks[b];
    delete[] blocks;
    blocks = nullptr;
    blockCount = 0;
}

int Search::PositionBlockCount() {
    return blockCount;
}

} // namespace trivane
