/*
 * Checks the OSPF family: how many steps and items it has, which placeholders its sentences use,
 * the exact text of selected steps, and the key and label of every check item. Steps of several
 * classes, such as COspfArea, COspfNeighbor and COspfProcess, stand in one list and are numbered
 * through without a restart per class. Adding a step to an early class therefore moves the
 * positions of the later ones.
 */
#include "engine/catalogue/steps/Ospf.h"

#include "tests/engine/catalogue/steps/StepRows.h"

namespace OspfSteps {

using namespace Catalogue::Ospf;

using CatalogueTest::kIn;
using CatalogueTest::kOut;

TEST(OspfCatalogue, HoldsEveryStepAndItemOnLayerThree)
{
    // In order: 22 steps, 9 check items, 15 inbound steps, layer 3.
    CatalogueTest::expectShape(steps(), checkItems(), 22, 9, 15, 3);
    // The tokens of all sentences are gathered into a set, so a token used by several steps counts
    // once. A misspelt token would appear as an extra member and fail the comparison.
    EXPECT_EQ(CatalogueTest::placeholdersOf(steps()), std::set<std::string> { "[[PORT_NAME]]" });
}

TEST(OspfCatalogue, StepsReadTheirOwnTexts)
{
    // The name is no guide to the direction: COspfProcess_k_not_match_received_hello speaks of
    // receiving but is outbound. Where a sentence is split over two literals, the compiler joins
    // them without adding anything, so the blank at the end of the first piece is part of the
    // expected text.
    const std::vector<CatalogueTest::StepRow> rows {
        { &COspfArea_hello_set_timers, 0, "COspfArea_hello_set_timers",
            "The Hello packet is from an existing neighbor. The router resets the timers for this neighbor.",
            kIn, 3 },
        { &COspfProcess_k_not_match_received_hello, 2, "COspfProcess_k_not_match_received_hello",
            "The router multicasts out an OSPF Hello packet on [[PORT_NAME]].", kOut, 3 },
        { &COspfMainProcess_no_id, 3, "COspfMainProcess_no_id",
            "The OSPF process for this ID is not running. The router drops the packet.", kIn, 3 },
        { &COspfNeighbor_send_packet, 4, "COspfNeighbor_send_packet",
            "The router sends out an OSPF packet on [[PORT_NAME]].", kOut, 3 },
        { &COspfNeighbor_send_ack_packet, 5, "COspfNeighbor_send_ack_packet",
            "The router sends out an OSPF acknowledgment packet to a neighbor.", kOut, 3 },
        { &COspfNeighborTable_send_packet, 9, "COspfNeighborTable_send_packet",
            "The router floods out an OSPF LSU packet on [[PORT_NAME]].", kOut, 3 },
        { &COspfProcess_drop_ospf_hello_packet_no_matched_area, 11,
            "COspfProcess_drop_ospf_hello_packet_no_matched_area",
            "The OSPF packet comes from a neighbor that is in different area. The router drops the packet.",
            kIn, 3 },
        { &COspfProcess_drop_passive_interface, 12, "COspfProcess_drop_passive_interface",
            "[[PORT_NAME]] is configured as an OSPF passive interface for this process. The router drops the "
            "packet.",
            kIn, 3 },
        { &COspfProcess_ospf_ack_packet_received, 17, "COspfProcess_ospf_ack_packet_received",
            "The OSPF packet is a link state acknowledgement packet.", kIn, 3 },
        { &COspfProcess_ospf_dr_packet_received, 19, "COspfProcess_ospf_dr_packet_received",
            "The router receives an OSPF packet for (backup) designated router, but this router is not the "
            "(backup) designated router. The router drops the packet.",
            kIn, 3 },
        { &COspfProcess_drop_ospf_auth_mismatch, 21, "COspfProcess_drop_ospf_auth_mismatch",
            "The router receives an OSPF packet that does not match the authentication configured. The "
            "router drops the packet.",
            kIn, 3 },
    };
    CatalogueTest::expectSteps(steps(), rows);
}

// Saved check trees hold these keys, so the misspelt one stays as it is.
TEST(OspfCatalogue, ItemsKeepTheirKeysAndLabels)
{
    // The nine rows cover positions 0 to 8, the whole list. A nullptr key stands on the two items
    // whose label has a placeholder, [[PID]] or [[NUM]]; the others have a fixed key. Key and
    // label must be edited separately, as position 5 shows, where they differ.
    const std::vector<CatalogueTest::ItemRow> rows {
        { &itemOspf, 0, "OSPF", "OSPF" },
        { &itemProcessId, 1, nullptr, "Process ID [[PID]]" },
        { &itemAreaAuthentication, 2, "Area Authentication", "Area Authentication" },
        { &itemArea, 3, nullptr, "Area [[NUM]]" },
        { &itemDefaultInformation, 4, "Default Information", "Default Information" },
        { &itemLogAdjacencyChanges, 5, "Log Adjacengy Changes", "Log Adjacency Changes" },
        { &itemNetworks, 6, "Networks", "Networks" },
        { &itemPassiveInterface, 7, "Passive Interface", "Passive Interface" },
        { &itemDefault, 8, "Default", "Default" },
    };
    CatalogueTest::expectItems(checkItems(), rows);
}

} // namespace OspfSteps
