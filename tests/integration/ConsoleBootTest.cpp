/*
 * Boots simulated routers and switches from fake system images and checks what their consoles can
 * do during and after the boot. The fixture swaps its images into the engine's image registry,
 * which outlives a single test, and puts the earlier ones back at the end. Each test adds its
 * devices after that swap and then moves the network's clock: 1000 ms lands inside the boot, 20000
 * ms lies past its end. The last test reads banner, login and ROM monitor settings through the
 * interface that routers and switches share.
 */
#include "cli/engine/Line.h"
#include "engine/devices/OsImage.h"
#include "engine/devices/Router.h"
#include "engine/devices/Switch.h"
#include "tests/engine/devices/HalvoKit.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace ConsoleBootCases {

namespace {

using Test::CWiredNetwork;

// A router and a switch that find an image to boot, with the command line's own console lines.
class ConsoleBoot : public ::testing::Test
{
protected:
    // All members are built before this body runs, so the image addresses put in the registry are
    // valid, and net has no devices yet. Each test adds its own later, after the swap.
    ConsoleBoot()
    {
        for (auto& [type, name, image] : fakes()) {
            m_saved.push_back(Device::findOsImage(type, name));
            Device::registerOsImage(type, name, image);
        }
    }
    ~ConsoleBoot() override
    {
        // The images the engine start-up registered come back for the tests that run after these.
        int i = 0;
        // fakes() lists its entries in the same order on both calls, so i pairs each saved image
        // with the type and name it was found under.
        for (auto& [type, name, image] : fakes())
            Device::registerOsImage(type, name, m_saved[i++]);
    }

    static void ctrlC(Device::CHalvoDevice* device)
    {
        auto* line = dynamic_cast<CommandSet::CLine*>(device->getConsoleLine());
        ASSERT_NE(line, nullptr);
        line->keyPressed(3, CommandSet::Key::kCtrl);
    }

    ::Test::CFakeImage routerRom { "rom", "", false };
    ::Test::CFakeImage routerImage { "4370_31.8", "K4370" };
    ::Test::CFakeImage switchRom { "rom", "", false };
    ::Test::CFakeImage switchImage { "7134_31.5_RK4", "7134" };
    // Declared after the images, net is destroyed before them, so the images still exist while it
    // is torn down.
    CWiredNetwork net;

private:
    std::vector<std::tuple<int, std::string, Device::COsImage*>> fakes()
    {
        return { { Device::eRouter, "rom", &routerRom }, { Device::eRouter, "4370_31.8", &routerImage },
            { Device::eSwitch, "rom", &switchRom }, { Device::eSwitch, "7134_31.5_RK4", &switchImage } };
    }
    std::vector<Device::COsImage*> m_saved;
};

TEST_F(ConsoleBoot, CtrlCAtABootingRoutersConsoleBreaksIntoTheRomMonitor)
{
    auto* router = net.add<Device::CRouter>(Device::eRouter, "4375", "Router0");
    ASSERT_NE(router, nullptr);
    net.time.runFor(1000);
    ASSERT_TRUE(router->isBooting());
    ctrlC(router);
    // No time passes between the key and this check, so the break has to take effect within the
    // key press itself.
    EXPECT_FALSE(router->isBooting());
    // The boot timer went with it: the image never takes over.
    net.time.runFor(20000);
    EXPECT_FALSE(router->isBooting());
    EXPECT_NE(router->getCurrentImage(), &routerImage);
}

// The counterpart of the test above: with the same timing and no key the image does take over,
// which shows that 20000 ms is enough for it to appear.
TEST_F(ConsoleBoot, WithoutCtrlCTheRouterBootsItsImage)
{
    auto* router = net.add<Device::CRouter>(Device::eRouter, "4375", "Router0");
    ASSERT_NE(router, nullptr);
    net.time.runFor(1000);
    ASSERT_TRUE(router->isBooting());
    net.time.runFor(20000);
    EXPECT_FALSE(router->isBooting());
    EXPECT_EQ(router->getCurrentImage(), &routerImage);
}

TEST_F(ConsoleBoot, ASwitchsBootTakesNoBreakFromItsConsole)
{
    // The switch's boot installs no boot key listener while its image loads.
    auto* sw = net.add<Device::CSwitch>(Device::eSwitch, "7134-86", "Switch0");
    ASSERT_NE(sw, nullptr);
    net.time.runFor(1000);
    ASSERT_TRUE(sw->isBooting());
    ctrlC(sw);
    EXPECT_TRUE(sw->isBooting());
    net.time.runFor(20000);
    EXPECT_FALSE(sw->isBooting());
    EXPECT_EQ(sw->getCurrentImage(), &switchImage);
}

TEST_F(ConsoleBoot, AConfiguredSwitchBootsWithItsManagementInterfaceOn)
{
    auto* sw = net.add<Device::CSwitch>(Device::eSwitch, "7134-86", "Switch0");
    ASSERT_NE(sw, nullptr);
    net.time.runFor(20000);
    ASSERT_FALSE(sw->isBooting());
    ASSERT_NE(sw->getPort("Vlan1"), nullptr);
    EXPECT_FALSE(sw->getPort("Vlan1")->getPower()) << "no startup configuration";
    EXPECT_TRUE(sw->getPort("FastEthernet0/1")->getPower());
    // Neither line mentions Vlan1, so the interface coming on after the restart comes from having
    // a startup configuration at all.
    sw->setStartupConfig({ "hostname S1", "end" });
    sw->setPower(false);
    sw->setPower(true);
    net.time.runFor(20000);
    ASSERT_FALSE(sw->isBooting());
    EXPECT_TRUE(sw->getPort("Vlan1")->getPower());
}

TEST_F(ConsoleBoot, TheLinesReadTheDevicesOwnSettings)
{
    auto* router = net.add<Device::CRouter>(Device::eRouter, "4375", "Router0");
    auto* sw = net.add<Device::CSwitch>(Device::eSwitch, "7134-86", "Switch0");
    ASSERT_NE(router, nullptr);
    ASSERT_NE(sw, nullptr);
    const Device::CHalvoLineServices& routerLine = *router;
    const Device::CHalvoLineServices& switchLine = *sw;
    EXPECT_TRUE(routerLine.isPlainRouterOrSwitch());
    EXPECT_TRUE(switchLine.isPlainRouterOrSwitch());
    router->setBannerMotd("#Authorised access only#");
    // The typed delimiter # is replaced by character 3 at both ends. The literal is split because
    // a hex escape takes every hex digit that follows: "\x03A" would be read as the single
    // character 0x3A.
    EXPECT_EQ(routerLine.getBannerMotd(),
        "\x03"
        "Authorised access only"
        "\x03");
    router->setUserPassword("admin", "secret", 0);
    EXPECT_TRUE(routerLine.acceptsLocalLogin("admin", "secret"));
    EXPECT_FALSE(routerLine.acceptsLocalLogin("admin", "Secret"));
    EXPECT_FALSE(routerLine.acceptsLocalLogin("guest", ""));
    // A stored encoded password is compared in clear.
    router->setUserPassword("ops", Device::CRouter::encodeType7Password("letmein", 0), 7);
    EXPECT_TRUE(routerLine.acceptsLocalLogin("ops", "letmein"));
    EXPECT_FALSE(switchLine.acceptsLocalLogin("admin", "secret")) << "a switch keeps no local users";
    net.time.runFor(20000);
    EXPECT_EQ(routerLine.getRommonVariable("PS1"), "rommon ! > ");
    EXPECT_EQ(routerLine.getRommonVariable("nothing"), "");
    auto& counter = static_cast<Device::CHalvoLineServices&>(*router);
    EXPECT_EQ(counter.getRommonCommandCount(), 1u);
    counter.incrementRommonCommandCount();
    EXPECT_EQ(counter.getRommonCommandCount(), 2u);
}

} // namespace

} // namespace ConsoleBootCases
