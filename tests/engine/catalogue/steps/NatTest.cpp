/*
 * Checks the NAT family: totals, selected steps, the complete list of check items, and one
 * sentence used in both directions. Steps and check items are separate lists with their own
 * positions, so a change to one leaves the numbers of the other alone. Key and label are compared
 * as separate values even where they read the same.
 */
#include "engine/catalogue/steps/Nat.h"

#include "tests/engine/catalogue/steps/StepRows.h"

#include <gtest/gtest.h>

namespace NatSteps {

using namespace Catalogue::Nat;
using namespace CatalogueTest;

TEST(NatSteps, FamilyAddsUp)
{
    // Ten steps, three inbound, on layer 3, with four check items. Positions 3 and 6 below are two
    // of the three inbound ones.
    expectShape(steps(), checkItems(), { 10, 3, { 3 }, 4 });
}

TEST(NatSteps, TellingStepsMatchByteForByte)
{
    // clang-format off
    expectSteps(steps(), {
        { &CNatProcess_add_new_entry, 0, "CNatProcess_add_new_entry",
          "An inside source entry is created from a list. The new entry is added to the NAT table.", kOut, 3 },
        { &CNatProcess_inside_local_not_found, 1, "CNatProcess_inside_local_not_found",
          "The NAT table does not have existing translations with the inside local address and port. It goes through the inside source lists for necessary translations.", kOut, 3 },
        { &CNatProcess_nat_found_global, 3, "CNatProcess_nat_found_global",
          "The NAT table has a matched entry for this packet. It replaces the inside global address and port with the local ones.", kIn, 3 },
        { &CNatProcess_nat_no_global_entry, 6, "CNatProcess_nat_no_global_entry",
          "The NAT table does not have a matched entry for this packet. It passes the packet through without translations.", kIn, 3 },
        { &CNatProcess_no_trans, 8, "CNatProcess_no_trans",
          "The NAT table does not have a matched entry for this packet. It passes the packet through without translations.", kOut, 3 },
        { &CNatProcess_no_available_ip, 9, "CNatProcess_no_available_ip",
          "The router cannot allocate an available IP address for translation. It drops the packet.", kOut, 3 },
    });
    // clang-format on
}

TEST(NatSteps, CheckItemsKeepTheirKeysAndLabels)
{
    // Positions 0 to 3 account for all four items, so adding one needs a new row here and a higher
    // item total in FamilyAddsUp.
    expectItems(checkItems(),
        {
            { &kNatItem, 0, "NAT", "NAT" },
            { &kPoolsItem, 1, "Pools", "Pools" },
            { &kInsideSourceListItem, 2, "Inside Source List", "Inside Source List" },
            { &kInsideSourceStaticItem, 3, "Inside Source Static", "Inside Source Static" },
        });
}

TEST(NatSteps, PassThroughSentenceStandsInBothColumns)
{
    // Both pointers are dereferenced, so the wording is compared. Unlike a comparison of the
    // pointers, this passes whether or not the two steps share one entry.
    EXPECT_EQ(*CNatProcess_nat_no_global_entry.getText(), *CNatProcess_no_trans.getText());
    // With equal sentences, the direction is what separates a packet passed through inbound from
    // one passed through outbound.
    EXPECT_NE(CNatProcess_nat_no_global_entry.getDirection(), CNatProcess_no_trans.getDirection());
}

} // namespace NatSteps
