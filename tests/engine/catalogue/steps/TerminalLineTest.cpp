#include "engine/catalogue/steps/TerminalLine.h"

#include "tests/engine/catalogue/steps/StepRows.h"

namespace TerminalLineSteps {

using namespace Catalogue::TerminalLine;

TEST(TerminalLineCatalogue, HoldsItemsOnly)
{
    CatalogueTest::expectShape(steps(), checkItems(), { 0, 0, {}, 15 });
}

TEST(TerminalLineCatalogue, ItemsKeepTheirKeysAndLabels)
{
    const std::vector<CatalogueTest::ItemRow> rows {
        { &itemConsoleLine, 0, "Console Line", "Console Line" },
        { &itemVtyLine, 1, nullptr, "VTY Line [[NUM]]" },
        { &itemRs232, 2, "RS232", "RS232" },
        { &itemSpeed, 3, "Speed", "Speed" },
        { &itemFlowControl, 7, "Flow Control", "Flow Control" },
        { &itemPassword, 9, "Password", "Password" },
        { &itemMotdBanner, 11, "MOTD Banner", "MOTD Banner" },
        { &itemAccessClassIn, 13, "Access Class In", "Access Control In" },
        { &itemAccessClassOut, 14, "Access Class Out", "Access Control Out" },
    };
    CatalogueTest::expectItems(checkItems(), rows);
}

// The line writes these into its prompt and output queue and looks for them again, so any drift in a
// byte leaves a marker on screen.
TEST(TerminalLineCatalogue, MarkupTokens)
{
    EXPECT_STREQ(kNameToken, "[[NAME]]");
    EXPECT_STREQ(kMoreToken, "[{MORE}]");
    EXPECT_STREQ(kNormalColorToken, "[{COLOR}]BLACK");
    EXPECT_STREQ(kHighlightColorToken, "[{COLOR}]GRAY");
}

} // namespace TerminalLineSteps
