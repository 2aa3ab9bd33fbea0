/*
 * Checks the routing process steps and items: totals, selected rows, the outbound and inbound
 * pairs, and the filling of the next hop. Many events have one step per direction with the same
 * sentence, so choosing the wrong constant would leave the text right and the column wrong. The
 * last test shows that filling in a decision leaves the step it came from unchanged, which matters
 * because one step serves many records.
 */
#include "engine/catalogue/steps/Routing.h"

#include "tests/engine/catalogue/steps/StepRows.h"

#include <memory>

namespace RoutingSteps {

using namespace Catalogue::Routing;

using CatalogueTest::kIn;
using CatalogueTest::kOut;

TEST(RoutingCatalogue, HoldsEveryStepAndItemOnLayerThree)
{
    // In order: 25 steps, 3 check items, 6 inbound steps, layer 3.
    CatalogueTest::expectShape(steps(), checkItems(), 25, 3, 6, 3);
    // The next hop is the only value that any sentence of this family takes from outside.
    EXPECT_EQ(CatalogueTest::placeholdersOf(steps()), std::set<std::string> { "[[NEXT_HOP]]" });
}

TEST(RoutingCatalogue, StepsReadTheirOwnTexts)
{
    // In these rows the ending _ps goes with kOut and _pr with kIn, while the lookup steps say
    // _out and _in. The order within a pair varies: outbound comes first at 4 and 5, inbound first
    // at 10 and 11, so a neighbouring position does not tell the direction.
    const std::vector<CatalogueTest::StepRow> rows {
        { &CRoutingProcess_icmp_host_unreachable, 0, "CRoutingProcess_icmp_host_unreachable",
            "The device sends back an ICMP host unreachable message.", kOut, 3 },
        { &CRoutingProcess_check_port_ip_ps, 4, "CRoutingProcess_check_port_ip_ps",
            "The destination IP address matches the IP address of one of the interfaces. The router "
            "dispatches the packet to the upper layer.",
            kOut, 3 },
        { &CRoutingProcess_check_port_ip_pr, 5, "CRoutingProcess_check_port_ip_pr",
            "The destination IP address matches the IP address of one of the interfaces. The router "
            "dispatches the packet to the upper layer.",
            kIn, 3 },
        { &CRoutingProcess_lookup_table_in, 10, "CRoutingProcess_lookup_table_in",
            "The router looks up the destination IP address in the routing table.", kIn, 3 },
        { &CRoutingProcess_lookup_table_out, 11, "CRoutingProcess_lookup_table_out",
            "The router looks up the destination IP address in the routing table.", kOut, 3 },
        { &CRoutingProcess_no_matching_entry_ps, 12, "CRoutingProcess_no_matching_entry_ps",
            "The routing table does not have a route to the destination IP address. The router drops the "
            "packet.",
            kOut, 3 },
        { &CRoutingProcess_static_route_set_port_ps, 15, "CRoutingProcess_static_route_set_port_ps",
            "The destination routing entry is connected static route. The router sets destination as the "
            "next-hop.",
            kOut, 3 },
        { &CRoutingProcess_nonstatic_notconnected_ps, 16, "CRoutingProcess_nonstatic_notconnected_ps",
            "The destination network can be reached via [[NEXT_HOP]].", kOut, 3 },
        { &CRoutingProcess_receive_local_packet, 24, "CRoutingProcess_receive_local_packet",
            "The source IP address of the packet matches one of this device's IP addresses. This device "
            "drops the packet.",
            kIn, 3 },
    };
    CatalogueTest::expectSteps(steps(), rows);
}

TEST(RoutingCatalogue, ItemsKeepTheirKeysAndLabels)
{
    // The three rows make up the whole list, and each key reads the same as its label.
    const std::vector<CatalogueTest::ItemRow> rows {
        { &itemRoutes, 0, "Routes", "Routes" },
        { &itemStaticRoutes, 1, "Static Routes", "Static Routes" },
        { &itemDefaultNetworks, 2, "Default Networks", "Default Networks" },
    };
    CatalogueTest::expectItems(checkItems(), rows);
}

// The engine picks the side by the constant; a pair sharing a text must still be two columns.
TEST(RoutingCatalogue, PairsShareOneEntryAndDifferInTheirColumn)
{
    // Each pair is written outbound first, whatever the order in steps(); the loop relies on it. A
    // pair entered the other way round would fail both direction checks.
    const std::vector<std::pair<const Traffic::CFlowChartNode*, const Traffic::CFlowChartNode*>> pairs {
        { &CRoutingProcess_broadcast_multicast_check_ps, &CRoutingProcess_broadcast_multicast_check_pr },
        { &CRoutingProcess_check_port_ip_ps, &CRoutingProcess_check_port_ip_pr },
        { &CRoutingProcess_higherprocess_notset_ps, &CRoutingProcess_higherprocess_notset_pr },
        { &CRoutingProcess_lookup_table_out, &CRoutingProcess_lookup_table_in },
    };
    for (const auto& [outbound, inbound] : pairs) {
        // Names the outbound step in any failure of this round, since the checks are the same for
        // each pair.
        SCOPED_TRACE(outbound->getName());
        EXPECT_NE(outbound, inbound);
        // Compares the pointers, so a second entry with equal wording would not pass.
        EXPECT_EQ(outbound->getText(), inbound->getText());
        EXPECT_EQ(outbound->getDirection(), kOut);
        EXPECT_EQ(inbound->getDirection(), kIn);
    }
}

TEST(RoutingCatalogue, NextHopIsFilledPerRecord)
{
    // Each call of createDecision() gives a separate record to fill; the caller owns it.
    std::unique_ptr<Traffic::CDecision> decision(CRoutingProcess_nonstatic_notconnected_ps.createDecision());
    decision->addReplacement("[[NEXT_HOP]]", "192.168.1.2");
    EXPECT_EQ(decision->getText(), QStringLiteral("The destination network can be reached via 192.168.1.2."));
    EXPECT_EQ(*CRoutingProcess_nonstatic_notconnected_ps.getText(),
        QStringLiteral("The destination network can be reached via [[NEXT_HOP]]."));
}

} // namespace RoutingSteps
