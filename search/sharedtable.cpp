#include "search/sharedtable.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

namespace trivane {
namespace {

// An entry whose node count is 0 is empty, as in the one table.
constexpr std::uint32_t DepthMask = 15;
constexpr int CountShift = 4;
constexpr std::uint32_t LargestCount = 0x0FFFFFFFu;

std::uint32_t nodeCount(const PositionEntry& entry) {
    return entry.info >> CountShift;
}

bool holds(const PositionEntry& entry, const PositionKey& key) {
    return nodeCount(entry) != 0 && std::memcmp(entry.key, key.bytes, PositionKeyBytes) == 0;
}

} // namespace

// A probe or store holds the lock for a few dozen instructions: spinning is cheaper than
// putting the thread to sleep.
SharedPositionTable::BucketLock::BucketLock(Bucket& bucket) : bucket_(bucket) {
    while (bucket_.lock.test_and_set(std::memory_order_acquire))
        while (bucket_.lock.test(std::memory_order_relaxed)) {
        }
}

SharedPositionTable::BucketLock::~BucketLock() {
    bucket_.lock.clear(std::memory_order_release);
}

std::size_t SharedPositionTable::bucketOf(const PositionKey& key, std::size_t bucketCount) {
    std::uint64_t low = 0;
    std::uint16_t high = 0;
    std::memcpy(&low, key.bytes, sizeof low);
    std::memcpy(&high, key.bytes + sizeof low, sizeof high);
    // The finaliser of a 64-bit mixing hash: each output bit depends on every input bit.
    std::uint64_t h = low ^ (std::uint64_t{high} << 48 | std::uint64_t{high} >> 16);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return static_cast<std::size_t>(h) & (bucketCount - 1);
}

bool SharedPositionTable::allocate(std::size_t buckets) {
    release();
    buckets = std::bit_ceil(std::max<std::size_t>(buckets, 1));
    buckets_.reset(new (std::nothrow) Bucket[buckets]);
    searching_.reset(new (std::nothrow) std::atomic<std::uint8_t>[LineSlots]());
    if (!buckets_ || !searching_) {
        release();
        return false;
    }
    bucketCount_ = buckets;
    clear();
    return true;
}

void SharedPositionTable::release() {
    buckets_.reset();
    searching_.reset();
    bucketCount_ = 0;
}

void SharedPositionTable::clear() {
    for (std::size_t b = 0; b < bucketCount_; ++b)
        for (PositionEntry& entry : buckets_[b].entries) entry = PositionEntry{};
}

bool SharedPositionTable::probe(const PositionKey& key, int depth, std::int32_t& score) {
    if (bucketCount_ == 0) return false;
    Bucket& bucket = buckets_[bucketOf(key, bucketCount_)];
    const BucketLock lock(bucket);
    for (const PositionEntry& entry : bucket.entries) {
        if (holds(entry, key) && static_cast<int>(entry.info & DepthMask) >= depth) {
            score = entry.score;
            return true;
        }
    }
    return false;
}

void SharedPositionTable::store(const PositionKey& key, std::int32_t score, std::int32_t nodes,
                                int depth) {
    if (bucketCount_ == 0) return;
    // Node counts beyond what 28 bits hold are kept at the largest; a count of 0 would read
    // as an empty entry, so the smallest kept is 1.
    const std::uint32_t count =
        nodes <= 0 ? 1u : std::min(static_cast<std::uint32_t>(nodes), LargestCount);
    PositionEntry fresh{
        count << CountShift | (static_cast<std::uint32_t>(depth) & DepthMask), score, {}};
    std::memcpy(fresh.key, key.bytes, PositionKeyBytes);

    Bucket& bucket = buckets_[bucketOf(key, bucketCount_)];
    const BucketLock lock(bucket);
    PositionEntry* empty = nullptr;
    PositionEntry* smallest = nullptr;
    for (PositionEntry& entry : bucket.entries) {
        if (holds(entry, key)) {
            entry = fresh;
            return;
        }
        if (!empty && nodeCount(entry) == 0) empty = &entry;
        if (!smallest || nodeCount(entry) < nodeCount(*smallest)) smallest = &entry;
    }
    if (empty)
        *empty = fresh;
    else if (count >= nodeCount(*smallest))
        *smallest = fresh;
}

} // namespace trivane
