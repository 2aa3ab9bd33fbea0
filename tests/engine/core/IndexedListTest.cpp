/*
 * Checks a list of pointers that keeps the order of appending, holds each item once and answers
 * look-ups by position and by item. Small cases fix the rules first; then long runs of mixed
 * changes are compared with a plain vector that does the same work the slow way. The last test
 * empties a list from the front, where positions shift with each removal.
 */
#include "engine/core/IndexedList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace IndexedListCases {

namespace {

using List = Util::CIndexedList<int>;

// Walks the iterators, so that they are checked separately from at() and items().
std::vector<int*> inOrder(const List& list)
{
    std::vector<int*> walked;
    for (int* item : list)
        walked.push_back(item);
    return walked;
}

TEST(IndexedList, KeepsTheOrderOfAppendingAndListsEachItemOnce)
{
    int a = 0, b = 1, c = 2;
    List list;
    EXPECT_TRUE(list.append(&a));
    EXPECT_TRUE(list.append(&b));
    EXPECT_FALSE(list.append(&a));
    EXPECT_FALSE(list.append(nullptr));
    EXPECT_TRUE(list.append(&c));
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list.at(0), &a);
    EXPECT_EQ(list[2], &c);
    EXPECT_THROW(list.at(3), std::out_of_range);
    // Compares positions, not addresses or values: a stands at 0 and c at 2.
    EXPECT_TRUE(list.before(&a, &c));
    EXPECT_FALSE(list.before(&c, &b));

    EXPECT_TRUE(list.remove(&b));
    EXPECT_FALSE(list.remove(&b));
    EXPECT_FALSE(list.contains(&b));
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list.at(1), &c) << "a removed item leaves no gap in the positions";
    EXPECT_EQ(inOrder(list), (std::vector<int*> { &a, &c }));
    EXPECT_EQ(list.items(), (std::vector<int*> { &a, &c }));
    EXPECT_TRUE(list.append(&b));
    EXPECT_EQ(list.at(2), &b) << "an item added again goes to the end";
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_THROW(list.front(), std::out_of_range);
}

// Appends and removals in a fixed pseudo-random mix, checked at every step against a plain vector; of the
// removals, one in frontShare takes the first item.
void checkAgainstAPlainVector(std::uint32_t frontShare)
{
    // Its size stays fixed, so the item addresses serve as stable identities.
    std::vector<int> pool(1000);
    List list;
    std::vector<int*> model;
    std::uint32_t state = 7;
    const auto draw = [&](std::uint32_t below) {
        // Unsigned arithmetic wraps by definition, so the sequence is the same on each run. The
        // low bits of such a generator repeat quickly, which is why draw() shifts them away.
        state = state * 1103515245u + 12345u;
        return (state >> 8) % below;
    };
    for (int step = 0; step < 8000; ++step) {
        int* item = &pool[draw(static_cast<std::uint32_t>(pool.size()))];
        // A share of 2 picks the front item about every second step; 0 turns this off and spends
        // no draw on it.
        if (!model.empty() && frontShare && draw(frontShare) == 0)
            item = model.front();
        const bool listed = std::find(model.begin(), model.end(), item) != model.end();
        // A listed item is removed whatever was drawn. One that is not listed is appended two
        // times out of three; otherwise its removal is tried and must be refused.
        if (draw(3) == 0 || listed) {
            ASSERT_EQ(list.remove(item), listed);
            if (listed)
                model.erase(std::find(model.begin(), model.end(), item));
        } else {
            ASSERT_TRUE(list.append(item));
            model.push_back(item);
        }
        ASSERT_EQ(list.size(), model.size());
        if (!model.empty()) {
            const std::size_t probe = draw(static_cast<std::uint32_t>(model.size()));
            ASSERT_EQ(list.at(probe), model[probe]) << "step " << step;
            ASSERT_EQ(list.front(), model.front());
        }
        // The full comparison is slow, so it is made at steps 0, 997 and so on up to 7976, nine
        // times in all.
        if (step % 997 == 0) {
            ASSERT_EQ(inOrder(list), model);
            // Every look-up agrees, after the removals have moved entries about in the index.
            for (int& other : pool)
                ASSERT_EQ(list.contains(&other), std::find(model.begin(), model.end(), &other) != model.end());
        }
    }
    for (std::size_t i = 0; i < model.size(); ++i)
        ASSERT_EQ(list.at(i), model[i]);
}

TEST(IndexedList, AgreesWithAPlainVectorThroughAnyMixOfChanges)
{
    checkAgainstAPlainVector(0);
}

TEST(IndexedList, AgreesWithAPlainVectorWhenItemsGoFromTheFront)
{
    checkAgainstAPlainVector(2);
    // Emptied from the front, then refilled.
    std::vector<int> pool(300);
    List list;
    for (int& item : pool)
        list.append(&item);
    // Leaves pool[200] to pool[299], 100 items.
    for (std::size_t gone = 0; gone < 200; ++gone) {
        ASSERT_TRUE(list.remove(&pool[gone]));
        ASSERT_EQ(list.front(), &pool[gone + 1]);
        ASSERT_EQ(list.at(list.size() - 1), &pool.back());
    }
    // Item 250 stood at position 50, so its successor moves there.
    ASSERT_TRUE(list.remove(&pool[250]));
    EXPECT_EQ(list.at(50), &pool[251]) << "a hole past the removed front";
    // Removing the front shifts the later items by one, so pool[251] goes from position 50 to 49.
    ASSERT_TRUE(list.remove(&pool[200]));
    EXPECT_EQ(list.front(), &pool[201]);
    EXPECT_EQ(list.at(49), &pool[251]);
    for (std::size_t i = 0; i < 10; ++i)
        list.append(&pool[i]);
    // 98 items were left and ten are appended, so the first of these stands at position 98 of 108.
    EXPECT_EQ(list.at(list.size() - 10), &pool[0]);
    EXPECT_EQ(list.items().size(), 108u);
}

} // namespace

} // namespace IndexedListCases
