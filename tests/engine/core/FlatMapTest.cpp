#include "engine/core/FlatMap.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace FlatMapCases {

namespace {

using Map = Util::CFlatMap<int, std::string>;

std::vector<std::pair<int, std::string>> entries(const Map& map)
{
    return { map.begin(), map.end() };
}

// Entries stay in key order whatever order they came in, a key is held once, and a look-up of a key that is
// not held finds nothing, on either side of the keys that are.
TEST(FlatMap, KeepsKeyOrderHoldsAKeyOnceAndFindsOnlyWhatItHolds)
{
    Map map;
    map.insert_or_assign(20, "b");
    map.insert_or_assign(10, "a");
    map[30] = "c";
    map.insert_or_assign(20, "B");
    EXPECT_EQ(entries(map), (std::vector<std::pair<int, std::string>> { { 10, "a" }, { 20, "B" }, { 30, "c" } }));
    EXPECT_EQ(map.size(), 3u);
    for (const int missing : { 0, 15, 25, 40 }) {
        EXPECT_EQ(map.find(missing), map.end()) << missing;
        EXPECT_EQ(map.count(missing), 0u) << missing;
    }
    ASSERT_NE(map.find(30), map.end());
    EXPECT_EQ(map.find(30)->second, "c");
    EXPECT_EQ(map[10], "a");
    EXPECT_EQ(map.size(), 3u) << "reading a held key adds nothing";
}

TEST(FlatMap, ErasesByKeyByPositionAndByPredicate)
{
    Map map;
    for (int key = 1; key <= 6; ++key)
        map.insert_or_assign(key, std::to_string(key));
    EXPECT_EQ(map.erase(7), 0u);
    EXPECT_EQ(map.erase(2), 1u);
    map.erase(map.find(5));
    EXPECT_EQ(map.eraseIf([](const auto& entry) { return entry.first % 2 == 1; }), 2u);
    EXPECT_EQ(entries(map), (std::vector<std::pair<int, std::string>> { { 4, "4" }, { 6, "6" } }));
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.find(4), map.end());
}

} // namespace

} // namespace FlatMapCases
