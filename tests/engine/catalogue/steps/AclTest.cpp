#include "engine/catalogue/steps/Acl.h"
#include "engine/catalogue/steps/Dhcp.h"

#include "tests/engine/catalogue/steps/StepRows.h"

#include <memory>

namespace AclSteps {

using namespace Catalogue::Acl;

namespace
{

constexpr bool kIn = Traffic::CFlowChartNode::kIn;
constexpr bool kOut = Traffic::CFlowChartNode::kOut;

} // namespace

TEST(AclCatalogue, HoldsEveryStepOnLayerThree)
{
    CatalogueTest::expectShape(steps(), checkItems(), 11, 1, 5, 3);
    EXPECT_EQ(
        CatalogueTest::placeholdersOf(steps()), (std::set<std::string> { "[[ACL_ID]]", "[[STATEMENT]]" }));
    // Access lists and DHCP are one family of 39 steps and 12 items.
    EXPECT_EQ(steps().size() + Catalogue::Dhcp::steps().size(), 39u);
    EXPECT_EQ(checkItems().size() + Catalogue::Dhcp::checkItems().size(), 12u);
}

// The inbound "not found" text ends in a blank, its outbound twin's does not.
TEST(AclCatalogue, StepsReadTheirOwnTexts)
{
    // clang-format off
    const std::vector<CatalogueTest::StepRow> rows {
        { &CAclProcess_has_in_acl, 0, "CAclProcess_has_in_acl",
            "The receiving port has an inbound traffic access-list with an ID of [[ACL_ID]]. The router checks the packet against the access-list.", kIn, 3 },
        { &CAclProcess_acl_not_found_in, 1, "CAclProcess_acl_not_found_in",
            "The access-list with an ID of [[ACL_ID]] is not found or empty. The router permits the packet. ", kIn, 3 },
        { &CAclProcess_no_match_in_acl_in, 4, "CAclProcess_no_match_in_acl_in",
            "The packet does not match the criteria of any statement in the access-list. The packet is denied and dropped by default.", kIn, 3 },
        { &CAclProcess_has_no_acl_out, 5, "CAclProcess_has_no_acl_out",
            "The outgoing port has an outbound traffic access-list with an ID of [[ACL_ID]]. The router checks the packet against the access-list.", kOut, 3 },
        { &CAclProcess_acl_not_found_out, 6, "CAclProcess_acl_not_found_out",
            "The access-list with an ID of [[ACL_ID]] is not found or empty. The router permits the packet.", kOut, 3 },
        { &CAclProcess_packet_is_denied_out, 8, "CAclProcess_packet_is_denied_out",
            "The packet matches the criteria of the following statement: [[STATEMENT]]. The packet is denied and dropped.", kOut, 3 },
        { &CAclProcess_locally_generated_packet, 10, "CAclProcess_locally_generated_packet",
            "The outgoing port has an outbound traffic access-list with an ID of [[ACL_ID]]. But the packet is locally generated. The router permits the packet without checking against the access-list.", kOut, 3 },
    };
    // clang-format on
    CatalogueTest::expectSteps(steps(), rows);
}

TEST(AclCatalogue, AclIdIsShownAsConfigured)
{
    std::unique_ptr<Traffic::CDecision> decision(CAclProcess_acl_not_found_in.createDecision());
    decision->addReplacement("[[ACL_ID]]", "101");
    EXPECT_EQ(decision->getText().toStdString(),
        std::string(
            "The access-list with an ID of 101 is not found or empty. The router permits the packet. "));
}

TEST(AclCatalogue, ItemsKeepTheirKeysAndLabels)
{
    const std::vector<CatalogueTest::ItemRow> rows {
        { &itemAcl, 0, "ACL", "ACL" },
    };
    CatalogueTest::expectItems(checkItems(), rows);
}

} // namespace AclSteps
