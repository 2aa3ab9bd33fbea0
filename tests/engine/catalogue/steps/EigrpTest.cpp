/*
 * Checks the EIGRP catalogue of 76 layer 3 steps and eight check items. Names are weak identifiers
 * here: 37 steps carry the same bare name, and some pairs also share their text, so the tests work
 * with the address of a constant, its index and its direction. Sampled rows fix exact texts and
 * positions, and further tests cover the bare-named block, the in and out pairs, and the filling
 * of placeholders. The last test compares items with RIP's, which have equal keys but are other
 * objects.
 */
#include "engine/catalogue/steps/Eigrp.h"
#include "engine/catalogue/steps/Rip.h"

#include "tests/engine/catalogue/steps/StepRows.h"

#include <algorithm>
#include <memory>

namespace EigrpSteps {

using namespace Catalogue::Eigrp;

using CatalogueTest::kIn;
using CatalogueTest::kOut;

TEST(EigrpCatalogue, HoldsEveryStepAndItemOnLayerThree)
{
    // The step total agrees with the last row's index, 75, and the item total with index 7 in the
    // item rows.
    CatalogueTest::expectShape(steps(), checkItems(), 76, 8, 44, 3);
    // Comparing sets ignores how often a placeholder occurs and in which order, but a new or
    // misspelt one in a step text fails. [[AS]] is absent because it belongs to an item label.
    EXPECT_EQ(CatalogueTest::placeholdersOf(steps()),
        (std::set<std::string> { "[[PORT_NAME]]", "[[NEIGHBOR_IP]]", "[[NETWORK]]", "[[MASK_BITS]]" }));
}

TEST(EigrpCatalogue, StepsReadTheirOwnTexts)
{
    // The expected strings repeat the stored wording exactly, so rewording a step means changing
    // its row too. Adjacent literals are joined by the compiler, which is why the space before a
    // break has to stay inside the quotes.
    const std::vector<CatalogueTest::StepRow> rows {
        { &CEigrpProcess_k_not_match_received_hello_out, 0, "CEigrpProcess_k_not_match_received_hello",
            "The router multicasts out an EIGRP Hello packet on [[PORT_NAME]].", kOut, 3 },
        { &CEigrpMainProcess_no_as, 1, "CEigrpMainProcess_no_as",
            "The EIGRP process for this AS is not running. The router drops the packet.", kIn, 3 },
        { &CEigrpNeighbor_ack_number_not_match, 3, "CEigrpNeighbor_ack_number_not_match",
            "The packet's acknowledgment number does not match the first packet in the neighbor's output "
            "queue. The router ignores the acknowledgement.",
            kIn, 3 },
        { &CEigrpProcess_k_not_match_received_hello_in, 10, "CEigrpProcess_k_not_match_received_hello",
            "The Hello packet has K-values that do not match this EIGRP process' K-values. The router "
            "removes neighbor that sent the packet.",
            kIn, 3 },
        { &CEigrpProcess_update_topology_table, 14, "CEigrpProcess_update_topology_table",
            "The updates its topology table with TLVs in the packet.", kIn, 3 },
        { &CEigrpProcess_sends_eigrp_packet_out_to_port, 35, "CEigrpProcess_sends_eigrp_packet_out_to_port",
            "The EIGRP packet is a Reply packet for [[NETWORK]]/[[MASK_BITS]].", kIn, 3 },
        { &CEigrpProcess_better_or_equal_metric, 38, "CEigrpProcess_",
            "After updating the topology table, the network has a better or equal metric as the old route. "
            "The router updates the routing table with the new information.",
            kIn, 3 },
        { &CEigrpProcess_worse_metric, 46, "CEigrpProcess_",
            "After updating topology table, the network has a worse metric. The router adds the all the new "
            "successors to the routing table.",
            kIn, 3 },
        { &CEigrpProcess_active_stop_query_in, 50, "CEigrpProcess_",
            "The network is ACTIVE. The router stops the query.", kIn, 3 },
        { &CEigrpProcess_active_stop_query_out, 51, "CEigrpProcess_",
            "The network is ACTIVE. The router stops the query.", kOut, 3 },
        { &CEigrpProcess_send_reply_best_route, 64, "CEigrpProcess_",
            "The router sends a Reply packet with the best route on [[NETWORK]]/[[MASK_BITS]] to the "
            "neighbor [[NEIGHBOR_IP]].",
            kOut, 3 },
        { &CEigrpProcess_k_value_mismatch_hello, 74, "CEigrpProcess_",
            "The router multicasts out an EIGRP K-value Mismatch Hello packet on [[PORT_NAME]].", kOut, 3 },
        { &CEigrpProcess_receive_local_packet, 75, "CEigrpProcess_receive_local_packet",
            "The EIGRP packet is from this router. The router drops the packet.", kIn, 3 },
    };
    CatalogueTest::expectSteps(steps(), rows);
}

TEST(EigrpCatalogue, ItemsKeepTheirKeysAndLabels)
{
    // Five of the eight items. Auto summary, passive interface and networks have no row here and
    // are compared with RIP's constants in the last test.
    const std::vector<CatalogueTest::ItemRow> rows {
        { &itemEigrp, 0, "EIGRP", "EIGRP" },
        { &itemAutonomousSystem, 1, nullptr, "Autonomous System [[AS]]" },
        { &itemDefault, 4, "Default", "Default" },
        { &itemMetrics, 6, "Metrics", "Metrics" },
        { &itemVariance, 7, "Variance", "Variance" },
    };
    CatalogueTest::expectItems(checkItems(), rows);
}

// Thirty-seven steps carry the bare name; only their objects tell them apart.
TEST(EigrpCatalogue, BareNamedStepsAreSeparateConstants)
{
    // Held in one reference so that the iterators below and all.end() belong to the same list.
    const auto& all = steps();
    // The whole name has to match, so a step such as CEigrpProcess_update_topology_table is not
    // counted.
    const auto bare = std::count_if(
        all.begin(), all.end(), [](const auto* step) { return step->getName() == "CEigrpProcess_"; });
    EXPECT_EQ(bare, 37);
    // They run in one block from the first to the last of them.
    const auto first = std::find(all.begin(), all.end(), &CEigrpProcess_better_or_equal_metric);
    // Searches by pointer, since a search by name would stop at the first of the 37.
    const auto last = std::find(all.begin(), all.end(), &CEigrpProcess_k_value_mismatch_hello);
    // Both steps must be found before going on: if last were all.end(), last + 1 would step past
    // the end of the list.
    ASSERT_NE(first, all.end());
    ASSERT_NE(last, all.end());
    // With the indices from the rows, 74 - 38 + 1 = 37. The block is as long as the total count,
    // and the check below finds the bare name throughout it, so no bare-named step lies outside.
    EXPECT_EQ(last - first + 1, 37);
    EXPECT_TRUE(
        std::all_of(first, last + 1, [](const auto* step) { return step->getName() == "CEigrpProcess_"; }));
}

// Sending queries picks one of a pair by whether the frame instance holds a received packet.
TEST(EigrpCatalogue, QueryPairsShareOneEntryAndDifferInTheirColumn)
{
    const std::vector<std::pair<const Traffic::CFlowChartNode*, const Traffic::CFlowChartNode*>> pairs {
        { &CEigrpProcess_no_neighbors_to_query_in, &CEigrpProcess_no_neighbors_to_query_out },
        { &CEigrpProcess_active_stop_query_in, &CEigrpProcess_active_stop_query_out },
        { &CEigrpProcess_query_neighbors_in, &CEigrpProcess_query_neighbors_out },
    };
    for (const auto& [inbound, outbound] : pairs) {
        // The checks in the loop are the same lines for the three pairs, so the trace adds the
        // shared text to a failure to show which pair it was.
        SCOPED_TRACE(inbound->getText()->toStdString());
        EXPECT_NE(inbound, outbound);
        // Equal text and name leave direction as the visible difference. For example, the stopped
        // query sits at index 50 as inbound and at 51 as outbound.
        EXPECT_EQ(inbound->getText(), outbound->getText());
        EXPECT_EQ(inbound->getName(), outbound->getName());
        EXPECT_EQ(inbound->getDirection(), kIn);
        EXPECT_EQ(outbound->getDirection(), kOut);
    }
}

TEST(EigrpCatalogue, HelloSenderAndKValueStepShareOnlyTheirName)
{
    EXPECT_EQ(CEigrpProcess_k_not_match_received_hello_out.getName(),
        CEigrpProcess_k_not_match_received_hello_in.getName());
    // Unlike the query pairs, these two say different things, at index 10 inbound and index 0
    // outbound, so swapping them would show the wrong message as well as the wrong column.
    EXPECT_NE(CEigrpProcess_k_not_match_received_hello_out.getText(),
        CEigrpProcess_k_not_match_received_hello_in.getText());
    EXPECT_EQ(CEigrpProcess_k_not_match_received_hello_out.getDirection(), kOut);
    EXPECT_EQ(CEigrpProcess_k_not_match_received_hello_in.getDirection(), kIn);
}

TEST(EigrpCatalogue, NetworkAndMaskBitsAreJoinedByTheTextsSlash)
{
    // createDecision() hands back a raw pointer, and the unique_ptr takes ownership and deletes
    // the decision when the test ends.
    std::unique_ptr<Traffic::CDecision> decision(CEigrpProcess_send_reply_best_route.createDecision());
    // The mask value is passed without a slash, because the text has its own between the two
    // placeholders: "16" comes out as "/16", while "/16" would give two slashes.
    decision->addReplacement("[[NETWORK]]", "10.1.0.0")
        .addReplacement("[[MASK_BITS]]", "16")
        .addReplacement("[[NEIGHBOR_IP]]", "10.0.0.2");
    EXPECT_EQ(decision->getText(),
        QStringLiteral("The router sends a Reply packet with the best route on 10.1.0.0/16 to the neighbor "
                       "10.0.0.2."));
}

// Each process finds these within its own subtree, so RIP's and EIGRP's items stay apart.
TEST(EigrpCatalogue, KeysSharedWithRipAreSeparateConstants)
{
    const std::vector<std::pair<const Activity::CCheckItem*, const Activity::CCheckItem*>> shared {
        { &itemAutoSummary, &Catalogue::Rip::itemAutoSummary },
        { &itemPassiveInterface, &Catalogue::Rip::itemPassiveInterface },
        { &itemDefault, &Catalogue::Rip::itemDefault },
        { &itemNetworks, &Catalogue::Rip::itemNetworks },
    };
    for (const auto& [eigrp, rip] : shared) {
        SCOPED_TRACE(eigrp->key().toStdString());
        EXPECT_NE(eigrp, rip);
        EXPECT_EQ(eigrp->key(), rip->key());
        // Both catalogues use the same label entry, so a change to one of these labels shows under
        // RIP and EIGRP alike.
        EXPECT_EQ(eigrp->labelEntry(), rip->labelEntry());
    }
}

} // namespace EigrpSteps
