// The position table that several searches of one move share when the computer uses all
// cores. It keeps the one table's rules (an entry answers a probe of at most its depth, a
// store replaces the same line or else an empty entry or else the smallest node count), but
// every entry can be reached: the bucket is chosen by a full hash of the key, and each bucket
// is guarded by its own lock so that searches on other threads never see half an entry.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "search/positiontable.h"

namespace trivane {

class SharedPositionTable {
public:
    // Entries per bucket: with its lock a bucket fills one 64-byte cache line.
    static constexpr int BucketEntries = 3;
    // Buckets of a table made without a size: 8 MB.
    static constexpr std::size_t DefaultBuckets = std::size_t{1} << 17;

    SharedPositionTable() = default;
    SharedPositionTable(const SharedPositionTable&) = delete;
    SharedPositionTable& operator=(const SharedPositionTable&) = delete;

    // Obtains the buckets (a power of two, at least one), empty; false when the memory is
    // missing, and the table then keeps nothing. Before the searches that share it start.
    bool allocate(std::size_t buckets = DefaultBuckets);
    // Gives the buckets back.
    void release();
    // Empties every entry; before a move's searches start, while no search uses the table.
    void clear();

    // True and the score when the line's key is stored with at least `depth`.
    bool probe(const PositionKey& key, int depth, std::int32_t& score);
    // Stores a result under the one table's replacement rule.
    void store(const PositionKey& key, std::int32_t score, std::int32_t nodes, int depth);

    std::size_t bucketCount() const { return bucketCount_; }

    // The lines being searched, counted per slot of a hash of the line's key (lines may share
    // a slot by chance), so that a helper can leave a line that another search is in.
    static constexpr std::size_t LineSlots = std::size_t{1} << 16;
    static std::size_t lineSlotOf(const PositionKey& key) { return bucketOf(key, LineSlots); }
    void enterLine(std::size_t slot) { searching_[slot].fetch_add(1, std::memory_order_relaxed); }
    void leaveLine(std::size_t slot) { searching_[slot].fetch_sub(1, std::memory_order_relaxed); }
    bool lineBeingSearched(std::size_t slot) const {
        return searching_[slot].load(std::memory_order_relaxed) != 0;
    }

    // The bucket of a key: a 64-bit mix of all ten key bytes, so that every bucket is used.
    static std::size_t bucketOf(const PositionKey& key, std::size_t bucketCount);

private:
    struct alignas(64) Bucket {
        std::atomic_flag lock;
        PositionEntry entries[BucketEntries];
    };

    // Holds a bucket's lock for one probe or store.
    class BucketLock {
    public:
        explicit BucketLock(Bucket& bucket);
        ~BucketLock();
        BucketLock(const BucketLock&) = delete;
        BucketLock& operator=(const BucketLock&) = delete;

    private:
        Bucket& bucket_;
    };

    std::unique_ptr<Bucket[]> buckets_;
    std::unique_ptr<std::atomic<std::uint8_t>[]> searching_;
    std::size_t bucketCount_ = 0;
};

} // namespace trivane
