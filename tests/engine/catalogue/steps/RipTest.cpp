/*
 * Checks the RIP family by its totals, its placeholders, selected steps and check items, and its
 * sum with the routing process. The last test makes decisions from two steps and fills them in,
 * because the sentences spell the route's placeholders in two ways, [[IP]][[MASK]] and
 * [[ip]][[mask]]. Code that fills a step must use the spelling of that step's own sentence.
 */
#include "engine/catalogue/steps/Rip.h"
#include "engine/catalogue/steps/Routing.h"

#include "tests/engine/catalogue/steps/StepRows.h"

#include <memory>

namespace RipSteps {

using namespace Catalogue::Rip;

using CatalogueTest::kIn;
using CatalogueTest::kOut;

TEST(RipCatalogue, HoldsEveryStepAndItemOnLayerSeven)
{
    // In order: 22 steps, 8 check items, 16 inbound steps, layer 7.
    CatalogueTest::expectShape(steps(), checkItems(), 22, 8, 16, 7);
    // Set members are compared with case, so [[IP]] and [[ip]] count as two tokens. The outer
    // parentheses keep the commas from splitting the macro's arguments.
    EXPECT_EQ(CatalogueTest::placeholdersOf(steps()),
        (std::set<std::string> {
            "[[PORT_NAME]]", "[[VERSION]]", "[[IP]]", "[[MASK]]", "[[ip]]", "[[mask]]" }));
    // The routing process and RIP are one family of 47 steps and 11 items.
    EXPECT_EQ(steps().size() + Catalogue::Routing::steps().size(), 47u);
    // 8 items here and 3 of the routing process make 11, as 22 and 25 steps make 47. Moving an
    // entry from one list to the other keeps these sums but changes the totals each family checks
    // for itself.
    EXPECT_EQ(checkItems().size() + Catalogue::Routing::checkItems().size(), 11u);
}

TEST(RipCatalogue, StepsReadTheirOwnTexts)
{
    // Direction belongs to the step, not to the kind of message: creating a RIP RESPONSE at
    // position 12 is inbound, while adding a route to the packet at position 15 is outbound.
    const std::vector<CatalogueTest::StepRow> rows {
        { &CRipProcess_rip_request_send, 0, "CRipProcess_rip_request_send",
            "The router sends out a RIP REQUEST to [[PORT_NAME]].", kOut, 7 },
        { &CRipProcess_rip_request_drop_by_passive_interf, 2,
            "CRipProcess_rip_request_drop_by_passive_interf",
            "The receiving interface is a RIP passive interface. The router drops the packet.", kIn, 7 },
        { &CRipProcess_rip_response_route_examined, 6, "CRipProcess_rip_response_route_examined",
            "The router examines the route [[IP]][[MASK]].", kIn, 7 },
        { &CRipProcess_rip_response_route_no_afi, 8, "CRipProcess_rip_response_route_no_afi",
            "Address family identifier of the route [[ip]] is not from the IP family. This router ignores "
            "the update.",
            kIn, 7 },
        { &CRipProcess_rip_response_create_success, 12, "CRipProcess_rip_response_create_success",
            "The router creates a RIP RESPONSE packet.", kIn, 7 },
        { &CRipProcess_rip_response_create_unsuccess, 13, "CRipProcess_rip_response_create_unsuccess",
            "After checking via auto-summary and split-horizon, there are no routes composed for the RIP "
            "RESPONSE. The router drops the packet.",
            kIn, 7 },
        { &CRipProcess_rip_update_route, 15, "CRipProcess_rip_update_route",
            "The router adds an update route [[ip]][[mask]] to the RIP packet.", kOut, 7 },
        { &CRipProcess_rip_triggered_update, 17, "CRipProcess_rip_triggered_update",
            "One or multiple routes have been updated in the RIP database. The router sends a triggered "
            "update to [[PORT_NAME]].",
            kOut, 7 },
        { &CRipProcess_wrong_version, 20, "CRipProcess_wrong_version",
            "The router is not configured to receive RIP version [[VERSION]] packet. It drops the packet.",
            kIn, 7 },
        { &CRipProcess_invalid_src_ip, 21, "CRipProcess_invalid_src_ip",
            "The packet's source IP address is not valid. The router drops the packet.", kIn, 7 },
    };
    CatalogueTest::expectSteps(steps(), rows);
}

TEST(RipCatalogue, ItemsKeepTheirKeysAndLabels)
{
    // Only "Timers" has a label that differs from its key, "Timers Basic". The position is needed
    // beside the key, since "Default" and "Networks" are also keys in the OSPF family.
    const std::vector<CatalogueTest::ItemRow> rows {
        { &itemRip, 0, "RIP", "RIP" },
        { &itemDefaultInformationOriginate, 1, "Default Information Originate",
            "Default Information Originate" },
        { &itemDefault, 5, "Default", "Default" },
        { &itemNetworks, 6, "Networks", "Networks" },
        { &itemTimers, 7, "Timers", "Timers Basic" },
    };
    CatalogueTest::expectItems(checkItems(), rows);
}

// Upper-case and lower-case placeholders are different tokens: filling the wrong one changes nothing.
TEST(RipCatalogue, RouteStepsFillOnlyTheirOwnCaseOfPlaceholder)
{
    // The decision belongs to this test and is freed by the unique_ptr.
    std::unique_ptr<Traffic::CDecision> examined(CRipProcess_rip_response_route_examined.createDecision());
    examined->addReplacement("[[ip]]", "10.0.0.0").addReplacement("[[mask]]", "/8");
    // Neither lower-case token occurs in this sentence, so both replacements are without effect
    // and the text keeps its own tokens.
    EXPECT_EQ(examined->getText(), QStringLiteral("The router examines the route [[IP]][[MASK]]."));
    // The earlier, unmatched replacements do no harm: values can still be added after getText()
    // was called, and the next call shows them.
    examined->addReplacement("[[IP]]", "10.0.0.0").addReplacement("[[MASK]]", "/8");
    EXPECT_EQ(examined->getText(), QStringLiteral("The router examines the route 10.0.0.0/8."));

    std::unique_ptr<Traffic::CDecision> added(CRipProcess_rip_update_route.createDecision());
    added->addReplacement("[[IP]]", "10.0.0.0").addReplacement("[[ip]]", "172.16.0.0");
    // [[mask]] was given no value and stays in the text as it is; a forgotten replacement is
    // visible, not blanked out.
    EXPECT_EQ(added->getText(),
        QStringLiteral("The router adds an update route 172.16.0.0[[mask]] to the RIP packet."));
}

} // namespace RipSteps
