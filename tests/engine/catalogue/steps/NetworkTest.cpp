#include "engine/catalogue/steps/Network.h"
#include "engine/catalogue/steps/Device.h"
#include "engine/catalogue/steps/TerminalLine.h"

#include "tests/engine/catalogue/steps/StepRows.h"

namespace NetworkSteps {

using namespace Catalogue::Network;

TEST(NetworkCatalogue, RootItemOnly)
{
    CatalogueTest::expectShape(steps(), checkItems(), { 0, 0, {}, 1 });
    CatalogueTest::expectItems(checkItems(), { { &itemNetwork, 0, "Network", "Network" } });
    // The network, its devices and their terminal lines hold 48 items between them.
    EXPECT_EQ(checkItems().size() + Catalogue::Device::checkItems().size()
            + Catalogue::TerminalLine::checkItems().size(),
        48u);
}

} // namespace NetworkSteps
