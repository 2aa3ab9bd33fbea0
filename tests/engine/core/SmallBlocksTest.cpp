#include "engine/core/SmallBlockLists.h"
#include "engine/core/SmallBlocks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

namespace SmallBlocksCases {

namespace {

using Util::CBlockLists;

// Fills the whole rounded block, so that the sanitiser sees a block smaller than its class.
void* filled(CBlockLists& lists, std::size_t size)
{
    void* block = lists.allocate(size);
    std::memset(block, 0xA5, CBlockLists::blockSize(size));
    return block;
}

} // namespace

TEST(SmallBlocks, SizesRoundUpToTheirClassAndShareItsBlocks)
{
    struct Case
    {
        std::size_t size;
        std::size_t block;
        bool pooled;
    };
    const Case cases[] = {
        {1, 16, true},       {16, 16, true},      {17, 32, true},   {32, 32, true},
        {1009, 1024, true},  {1024, 1024, true},  {1025, 1025, false}, {0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(CBlockLists::blockSize(c.size), c.block);
        EXPECT_EQ(CBlockLists::pooled(c.size), c.pooled);

        CBlockLists lists;
        void* block = filled(lists, c.size);
        lists.free(block, c.size);
        EXPECT_EQ(lists.kept(c.size), c.pooled ? 1u : 0u);
        if (!c.pooled)
            continue;
        // Any size of the same class gets the kept block back; the next class does not.
        void* again = filled(lists, c.block);
        EXPECT_EQ(again, block);
        EXPECT_EQ(lists.kept(c.size), 0u);
        if (c.block < CBlockLists::kLargest) {
            void* next = filled(lists, c.block + 1);
            EXPECT_NE(next, block);
            lists.free(next, c.block + 1);
            EXPECT_EQ(lists.kept(c.size), 0u);
            EXPECT_EQ(lists.kept(c.block + 1), 1u);
        }
        lists.free(again, c.block - CBlockLists::kStep + 1);
        EXPECT_EQ(lists.kept(c.size), 1u);
    }
}

TEST(SmallBlocks, FreedBlocksComeBackLastFreedFirst)
{
    CBlockLists lists;
    void* a = filled(lists, 40);
    void* b = filled(lists, 40);
    ASSERT_NE(a, b);
    lists.free(a, 40);
    lists.free(b, 40);
    EXPECT_EQ(lists.kept(40), 2u);
    EXPECT_EQ(lists.allocate(40), b);
    EXPECT_EQ(lists.allocate(40), a);
    EXPECT_EQ(lists.kept(40), 0u);
    lists.free(a, 40);
    lists.free(b, 40);
    lists.free(nullptr, 40);
    EXPECT_EQ(lists.kept(40), 2u);
}

TEST(SmallBlocks, BeyondTheCapBlocksGoBackToTheGlobalOperator)
{
    CBlockLists lists(2);
    std::vector<void*> blocks;
    for (int i = 0; i < 5; ++i)
        blocks.push_back(filled(lists, 64));
    for (void* block : blocks)
        lists.free(block, 64);
    EXPECT_EQ(lists.kept(64), 2u);
    // The cap is per class: another size still keeps its own.
    lists.free(filled(lists, 100), 100);
    EXPECT_EQ(lists.kept(100), 1u);
    // The two kept are the first two freed; the rest went back.
    EXPECT_EQ(lists.allocate(64), blocks[1]);
    EXPECT_EQ(lists.allocate(64), blocks[0]);
    lists.free(blocks[0], 64);
    lists.free(blocks[1], 64);
}

TEST(SmallBlocks, ABlockFreedOnAnotherThreadIsKeptThereAndGivenBackWhenThatThreadEnds)
{
    CBlockLists home;
    void* block = filled(home, 200);
    void* reused = nullptr;
    std::size_t keptAway = 0;
    std::thread away([&] {
        CBlockLists lists;
        lists.free(block, 200);
        keptAway = lists.kept(200);
        reused = filled(lists, 193);
        lists.free(reused, 193);
    });
    away.join();
    EXPECT_EQ(keptAway, 1u);
    EXPECT_EQ(reused, block);
    EXPECT_EQ(home.kept(200), 0u);

    // The free functions the engine uses cross threads too, in every build.
    void* shared = Util::allocateSmall(48);
    std::memset(shared, 0x5A, 48);
    std::thread other([shared] { Util::freeSmall(shared, 48); });
    other.join();
}

TEST(SmallBlocks, AfterTheThreadEndsNothingIsKept)
{
    CBlockLists lists;
    void* a = filled(lists, 24);
    void* b = filled(lists, 24);
    lists.free(a, 24);
    lists.end();
    EXPECT_EQ(lists.kept(24), 0u);
    // A last destructor frees straight back, and a late allocation still gets memory.
    lists.free(b, 24);
    EXPECT_EQ(lists.kept(24), 0u);
    void* late = filled(lists, 24);
    lists.free(late, 24);
    EXPECT_EQ(lists.kept(24), 0u);
}

} // namespace SmallBlocksCases
