// The shared position table: the one table's probe and replacement rules, every bucket in
// use, and whole entries for searches on several threads.
#include "search/sharedtable.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace trivane {
namespace {

// A key as MakePositionKey builds one: a 10-bit code (square << 4 | piece) per move.
PositionKey keyOfCodes(std::initializer_list<unsigned> codes) {
    std::uint64_t low = 0, high = 0;
    int shift = 0;
    for (unsigned code : codes) {
        if (shift < 64) {
            low |= std::uint64_t{code} << shift;
            if (shift > 54) high |= std::uint64_t{code} >> (64 - shift);
        } else {
            high |= std::uint64_t{code} << (shift - 64);
        }
        shift += 10;
    }
    PositionKey key{};
    for (int b = 0; b < 8; ++b) key.bytes[b] = static_cast<std::uint8_t>(low >> (8 * b));
    key.bytes[8] = static_cast<std::uint8_t>(high);
    key.bytes[9] = static_cast<std::uint8_t>(high >> 8);
    return key;
}

// The n-th of many keys of three-move lines.
PositionKey lineKey(unsigned n) {
    return keyOfCodes({n % 1024, (n / 1024) % 1024, 17 + n % 7});
}

// Keys that share the table's single bucket, to fill it.
struct OneBucketTable : ::testing::Test {
    SharedPositionTable table;
    void SetUp() override { ASSERT_TRUE(table.allocate(1)); }
};

TEST_F(OneBucketTable, AnEntryAnswersProbesOfAtMostItsDepth) {
    const PositionKey key = lineKey(1);
    table.store(key, 120, 500, 4);
    std::int32_t score = 0;
    EXPECT_TRUE(table.probe(key, 4, score));
    EXPECT_EQ(score, 120);
    EXPECT_TRUE(table.probe(key, 3, score));
    EXPECT_FALSE(table.probe(key, 5, score));
    EXPECT_FALSE(table.probe(lineKey(2), 0, score));
    // The same line stored again replaces its entry, deeper or not.
    table.store(key, -40, 10, 2);
    EXPECT_FALSE(table.probe(key, 3, score));
    EXPECT_TRUE(table.probe(key, 2, score));
    EXPECT_EQ(score, -40);
}

TEST_F(OneBucketTable, AFullBucketGivesUpItsSmallestCountToNoSmallerOne) {
    struct Case {
        std::int32_t nodes;
        bool kept;
    };
    const Case cases[] = {{99, false}, {100, true}, {5000, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nodes);
        table.clear();
        table.store(lineKey(1), 1, 300, 3);
        table.store(lineKey(2), 2, 100, 3);
        table.store(lineKey(3), 3, 200, 3);
        table.store(lineKey(4), 4, c.nodes, 3);
        std::int32_t score = 0;
        EXPECT_EQ(table.probe(lineKey(4), 3, score), c.kept);
        EXPECT_EQ(table.probe(lineKey(2), 3, score), !c.kept);
        EXPECT_TRUE(table.probe(lineKey(1), 3, score));
        EXPECT_TRUE(table.probe(lineKey(3), 3, score));
    }
}

TEST_F(OneBucketTable, ClearEmptiesAndAResultOfNoNodesIsStillKept) {
    table.store(lineKey(7), 9, 0, 1);
    std::int32_t score = 0;
    EXPECT_TRUE(table.probe(lineKey(7), 1, score));
    table.clear();
    EXPECT_FALSE(table.probe(lineKey(7), 0, score));
}

TEST(SharedPositionTable, LinesReachEveryBucket) {
    constexpr std::size_t Buckets = 4096;
    std::set<std::size_t> used;
    for (unsigned n = 0; n < 16 * Buckets; ++n)
        used.insert(SharedPositionTable::bucketOf(lineKey(n), Buckets));
    EXPECT_EQ(used.size(), Buckets);
}

TEST(SharedPositionTable, WithoutMemoryItKeepsNothing) {
    SharedPositionTable table;
    table.store(lineKey(1), 5, 10, 2);
    std::int32_t score = 0;
    EXPECT_FALSE(table.probe(lineKey(1), 0, score));
}

// A line is being searched from the first enter to the last leave, by any number of threads.
TEST(SharedPositionTable, ALineIsBeingSearchedUntilEverySearchLeftIt) {
    SharedPositionTable table;
    ASSERT_TRUE(table.allocate(64));
    const std::size_t line = SharedPositionTable::lineSlotOf(lineKey(1));
    unsigned n = 2;
    while (SharedPositionTable::lineSlotOf(lineKey(n)) == line) ++n;
    const std::size_t other = SharedPositionTable::lineSlotOf(lineKey(n));
    EXPECT_FALSE(table.lineBeingSearched(line));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) threads.emplace_back([&] { table.enterLine(line); });
    for (std::thread& thread : threads) thread.join();
    EXPECT_TRUE(table.lineBeingSearched(line));
    EXPECT_FALSE(table.lineBeingSearched(other));
    for (int t = 0; t < 3; ++t) table.leaveLine(line);
    EXPECT_TRUE(table.lineBeingSearched(line));
    table.leaveLine(line);
    EXPECT_FALSE(table.lineBeingSearched(line));
}

// Threads store and probe overlapping lines at once: every hit must be a whole entry, whose
// score is the one its line is always stored with.
TEST(SharedPositionTable, ThreadsReadWholeEntries) {
    SharedPositionTable table;
    ASSERT_TRUE(table.allocate(64));
    constexpr unsigned Lines = 2000;
    const auto scoreOf = [](unsigned n) {
        return static_cast<std::int32_t>(n * 7919 % 60000) - 30000;
    };
    std::vector<std::thread> threads;
    std::atomic<int> badHits{0}, hits{0};
    for (unsigned t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (unsigned round = 0; round < 20; ++round) {
                for (unsigned n = t; n < Lines; n += 2) {
                    table.store(lineKey(n), scoreOf(n), static_cast<std::int32_t>(n + round), 3);
                    std::int32_t score = 0;
                    const unsigned other = (n * 31 + round) % Lines;
                    if (table.probe(lineKey(other), 3, score)) {
                        ++hits;
                        if (score != scoreOf(other)) ++badHits;
                    }
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_GT(hits.load(), 0);
    EXPECT_EQ(badHits.load(), 0);
}

} // namespace
} // namespace trivane
