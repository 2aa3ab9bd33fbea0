/*
 * Checks the switch operating system images: that engine start registers them with the right data
 * and modes, that catalogue switches boot them, and that their version texts read as expected. The
 * first two tests only look into the registry and need no device. The others put a switch into a
 * simulated network, run simulated time until it has booted, and read its console screen. Expected
 * banners are taken from the registered set, so the registry tests are what pins their wording.
 */
#include "cli/engine/CommandSet.h"
#include "cli/engine/ConsoleLine.h"
#include "cli/engine/Line.h"
#include "engine/devices/OsImage.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Switch.h"
#include "engine/ports/Port.h"
#include "engine/ports/SwitchPort.h"
#include "tests/cli/engine/CliTestSupport.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SwitchImageCases {

namespace {

using CommandSet::CCommandSet;
using CommandSet::CQelCommandSet;

CQelCommandSet* switchSet(const char* id)
{
    // Gives null both when the id is not registered for switches and when the set found is of
    // another type.
    return dynamic_cast<CQelCommandSet*>(CCommandSet::getCommandSet(Device::eSwitch, id));
}

TEST(SwitchImages, EngineStartRegistersTheFiveSwitchImagesWithTheirData)
{
    ::Test::startWiredEngine();
    struct CRow
    {
        const char* id;
        const char* version;
        const char* platform;
        const char* imageName;
        std::uint32_t size;
        const char* versionLine;
    };
    // The version lines are compared exactly, spacing included: the first row has no blank before
    // "(fc1)", the other four have one.
    const std::vector<CRow> rows = {
        { "7134_31.5_RK4", "31.5", "7134", "K7134-N3R7J5-R", 3058048,
            "QEL (tm) K7134 Software (K7134-N3R7J5-R), Version 31.5(19)RK4, RELEASE SOFTWARE(fc1)" },
        { "7134_31.5_RK8", "31.5", "7134", "K7134-N3R7J5-R", 3117390,
            "QEL (tm) K7134 Software (K7134-N3R7J5-R), Version 31.5(19)RK8, RELEASE SOFTWARE (fc1)" },
        { "7182_31.6_GW", "31.6", "7182", "K7182-SWTCORE-R", 4414921,
            "Halvo QEL Software, K7182 Software (K7182-SWTCORE-R), Version 31.6(47)GW, RELEASE SOFTWARE (fc1)" },
        { "7182_31.6_NUK1", "31.6", "7182", "K7182-SWTCORE-R", 4670455,
            "Halvo QEL Software, K7182 Software (K7182-SWTCORE-R), Version 31.6(47)NUK1, RELEASE SOFTWARE (fc1)" },
        { "cx_31.5_RK4", "31.5", "CX3000", "CX3000-N3R7J5-R", 3117390,
            "QEL (tm) CX3000 Software (CX3000-N3R7J5-R), Version 31.5(19)RK4, RELEASE SOFTWARE (fc1)" },
    };
    CQelCommandSet* base = switchSet("7134_31.5_RK4");
    ASSERT_NE(base, nullptr);
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.id);
        CQelCommandSet* set = switchSet(row.id);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->getName(), row.id);
        EXPECT_EQ(set->getVersion(), row.version);
        EXPECT_EQ(set->getPlatform(), row.platform);
        EXPECT_EQ(set->getImageName(), row.imageName);
        EXPECT_EQ(set->getImageSize(), row.size);
        // Only the version line is looked for, so the rest of the banner may differ between
        // images.
        EXPECT_NE(set->getVersionBanner().find(row.versionLine), std::string::npos) << set->getVersionBanner();
        EXPECT_EQ(set->getVersionBanner().find("Technical Support"), std::string::npos);
        EXPECT_TRUE(set->getBootBannerCallBack());
        EXPECT_TRUE(set->getShowVersionCallBack());
        // One list of switch modes serves every switch image.
        EXPECT_EQ(set->getModes(), base->getModes());
        Device::COsImage* image = Device::findOsImage(Device::eSwitch, row.id);
        ASSERT_NE(image, nullptr);
        // The registries of images and of command sets must lead to the same object, because a
        // device gets its commands through its image.
        EXPECT_EQ(image->getCommandSet(), set);
        EXPECT_EQ(image->getPlatform(), row.platform);
        EXPECT_TRUE(image->isImage());
    }
    // The key is the device type and the id; the switch constructor's "7134_31.5" names nothing.
    EXPECT_EQ(CCommandSet::getCommandSet(Device::eSwitch, "7134_31.5"), nullptr);
    // An id that exists for switches is not found under the router type, so a caller needs both
    // parts of the key.
    EXPECT_EQ(CCommandSet::getCommandSet(Device::eRouter, "7134_31.5_RK4"), nullptr);
}

TEST(SwitchImages, TheBaseImageHoldsItsTwelveModesWithPromptsAndParents)
{
    ::Test::startWiredEngine();
    CQelCommandSet* set = switchSet("7134_31.5_RK4");
    ASSERT_NE(set, nullptr);
    struct CRow
    {
        const char* name;
        const char* prompt;
        bool underGlobal;
    };
    // The rows stand in registration order, since the loop compares by index. [[NAME]] stands for
    // the host name: on a device called Switch, "[[NAME]]>" shows as "Switch>".
    const std::vector<CRow> rows = {
        { "logout", "", false },
        { "user", "[[NAME]]>", false },
        { "enable", "[[NAME]]#", false },
        { "vlanDatabase", "[[NAME]](vlan)#", false },
        { "global", "[[NAME]](config)#", false },
        { "intE", "[[NAME]](config-if)#", true },
        { "intF", "[[NAME]](config-if)#", true },
        { "intG", "[[NAME]](config-if)#", true },
        { "intV", "[[NAME]](config-if)#", true },
        { "lineCon", "[[NAME]](config-line)#", true },
        { "lineVty", "[[NAME]](config-line)#", true },
        { "vlan", "[[NAME]](config-vlan)#", true },
    };
    // Stops the test on a different count, so that the index below stays inside both lists.
    ASSERT_EQ(set->getModes().size(), rows.size());
    CommandSet::CCommandMode* global = set->getMode("global");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        CommandSet::CCommandMode* mode = set->getModes()[i];
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(mode->getKeyword(), rows[i].name);
        EXPECT_EQ(mode->getPrompt(), rows[i].prompt);
        EXPECT_NE(mode->getKeyListener(), nullptr);
        // The interface, line and VLAN modes have the global mode as parent. The others, global
        // and vlanDatabase among them, must have none.
        EXPECT_EQ(mode->getParentMode(), rows[i].underGlobal ? global : nullptr);
    }
}

struct CBootCase
{
    const char* model;
    const char* imageId;
};

// Runs the test below once for each model listed in the instantiation.
class CatalogueSwitch : public ::testing::TestWithParam<CBootCase>
{
};

// A catalogue switch boots its own image by the normal start-up alone: its ports come up with it, its console
// reaches "Switch>", and after the spanning-tree delay two PCs on it reach each other.
TEST_P(CatalogueSwitch, BootsToItsPromptAndTwoPcsPingAcrossIt)
{
    ::Test::CWiredNetwork net;
    CliTest::CScreen screen;
    auto* sw = net.add<Device::CSwitch>(Device::eSwitch, GetParam().model, "Switch");
    ASSERT_NE(sw, nullptr);
    auto* console = dynamic_cast<CommandSet::CConsoleLine*>(sw->getConsoleLine());
    ASSERT_NE(console, nullptr);
    // Attached before simulated time runs, so that the whole boot text is caught.
    console->setDisplay(&screen);
    auto* pc0 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    auto* pc1 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC1");
    ASSERT_TRUE(pc0 && pc1);
    // The clock stops as soon as the switch has booted; 60000 is only the limit after which the
    // wait counts as failed.
    ASSERT_TRUE(net.time.runUntilDone([sw] { return !sw->isBooting(); }, 60000));

    ASSERT_NE(sw->getCurrentImage(), nullptr);
    EXPECT_EQ(sw->getCurrentImage()->getName(), GetParam().imageId);
    const std::string boot = screen.take();
    const std::string banner = switchSet(GetParam().imageId)->getVersionBanner();
    const std::size_t first = boot.find(banner);
    ASSERT_NE(first, std::string::npos) << boot;
    // The banner has to appear twice. The second search starts behind the first copy, so the same
    // text cannot be counted again.
    EXPECT_NE(boot.find(banner, first + banner.size()), std::string::npos) << "the banner closes the boot text";
    for (int i = 0; i < sw->getPortCount(); ++i) {
        // Ports of other kinds are passed over, as only switch ports are required to have power
        // after the boot.
        if (dynamic_cast<Port::CSwitchPort*>(sw->getPortAt(i))) {
            EXPECT_TRUE(sw->getPortAt(i)->getPower()) << sw->getPortAt(i)->getName();
        }
    }
    // The user prompt appears only after Enter is pressed.
    CliTest::type(*console, "\r");
    EXPECT_NE(screen.take().find("Switch>"), std::string::npos);

    ASSERT_TRUE(::Test::CWiredNetwork::setAddress(pc0, "FastEthernet", "10.0.0.2", "255.255.255.0"));
    ASSERT_TRUE(::Test::CWiredNetwork::setAddress(pc1, "FastEthernet", "10.0.0.3", "255.255.255.0"));
    // The cables are plugged in after the boot, so the ports begin their spanning-tree states here
    // and the long run below has to follow.
    ASSERT_TRUE(net.cable(pc0->getPort("FastEthernet"), ::Test::switchPortAt(sw, 0)));
    ASSERT_TRUE(net.cable(pc1->getPort("FastEthernet"), ::Test::switchPortAt(sw, 1)));
    // Listening and learning before the ports forward.
    net.time.runFor(40000);
    ::Test::CPingRecorder ping(net.time);
    ASSERT_TRUE(ping.start(pc0, "10.0.0.3", 4));
    ASSERT_TRUE(ping.runToEnd());
    ASSERT_FALSE(ping.lines.empty());
    // The last recorded line is the summary. All four echoes must be answered, so even the first
    // may not be lost while ARP resolves the address.
    EXPECT_NE(ping.lines.back().find("finished sent=4 received=4"), std::string::npos) << ping.lines.back();
    // The screen is destroyed before the network, which still holds the switch.
    console->setDisplay(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Models, CatalogueSwitch,
    ::testing::Values(CBootCase { "7134-86", "7134_31.5_RK4" }, CBootCase { "Switch-CX", "cx_31.5_RK4" },
        CBootCase { "7182-86RR", "7182_31.6_GW" }),
    [](const ::testing::TestParamInfo<CBootCase>& info) {
        std::string name = info.param.model;
        // A test name may not contain a hyphen, so "7134-86" becomes "7134_86". The results must
        // stay different from each other, as they do for these three models.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// A catalogue switch booted on simulated time, its console on a screen.
struct CBootedSwitch
{
    // An unknown model leaves both pointers null and booted false, so a test must assert booted
    // before it uses the switch.
    explicit CBootedSwitch(const char* model)
    {
        sw = net.add<Device::CSwitch>(Device::eSwitch, model, "Switch");
        if (!sw)
            return;
        console = dynamic_cast<CommandSet::CConsoleLine*>(sw->getConsoleLine());
        console->setDisplay(&screen);
        booted = net.time.runUntilDone([this] { return !sw->isBooting(); }, 60000);
        // Throws the boot text away, so that the next read holds only what the test asked for.
        screen.take();
    }
    ~CBootedSwitch()
    {
        // The console is null if the constructor returned early. Otherwise it must drop the
        // screen, which is declared after the network and is destroyed before it.
        if (console)
            console->setDisplay(nullptr);
    }
    std::string showVersion()
    {
        // Uses the set the console currently works with. The marker text returned for any other
        // kind of set makes the comparisons fail with a readable message.
        auto* set = dynamic_cast<CQelCommandSet*>(console->getCommandSet());
        if (!set)
            return "<no image set>";
        // Calls the image's function directly instead of typing the command, so the text has no
        // echo and no prompt.
        set->getShowVersionCallBack()(*console);
        // The output must be flushed before the screen is read.
        console->flushOutput(1000);
        return screen.take();
    }

    ::Test::CWiredNetwork net;
    CliTest::CScreen screen;
    Device::CSwitch* sw = nullptr;
    CommandSet::CConsoleLine* console = nullptr;
    bool booted = false;
};

TEST(SwitchVersion, The7134TextNamesTheModelTheMacAddressAndTheUptime)
{
    CBootedSwitch s("7134-86");
    ASSERT_TRUE(s.booted);
    // The uptime follows the device clock: at 12:00:00 it is exactly 12 hours, however long the
    // boot took, which makes the expected line constant.
    ASSERT_TRUE(s.sw->setDateTime(12, 0, 0, 1, 3, 1993));
    const std::string text = s.showVersion();
    const std::string head = switchSet("7134_31.5_RK4")->getVersionBanner()
        + "\nImage text-base: 0x80010000, data-base: 0x80562000\n\n"
          "ROM: Bootstrap program is is K7134 boot loader\n\n"
          // The parts that are 0 are left out, and the comma after the last part stays.
          "Switch uptime is 12 hours, \n"
          "System returned to ROM by power-on\n\n"
          "Halvo GB-K7134-86 (RC32300) processor (revision C0) with 21039K bytes of memory.\n"
          "Processor board ID RBN3582Y7QS\n"
          "Last reset from system-reset\n"
          "Running Standard Image\n";
    // Head and tail are compared separately because the interface lines between them are only
    // checked loosely. substr cuts at the end of a short text, so a truncated output fails here
    // without an exception.
    EXPECT_EQ(text.substr(0, head.size()), head) << text;
    // The MAC address is read from the switch, so the test does not depend on which address it was
    // given.
    const std::string tail = "\n32K bytes of flash-simulated non-volatile configuration memory.\n"
                             "Base ethernet MAC Address: "
        + s.sw->getBaseMacAddress().toString()
        + "\nMotherboard assembly number: 46-2938-27 \n"
          "Power supply part number: 58-2713-46\n"
          "Motherboard serial number: GUW937528KB\n"
          "Power supply serial number: KEH3518463R\n"
          "Model revision number: C0\n"
          "Motherboard revision number: A0\n"
          "Model number: GB-K7134-86\n"
          "System serial number: RBN3582Y7QS\n"
          "Configuration register is 0xF\n\n";
    // The sizes are unsigned: with a text shorter than the tail the subtraction would wrap round
    // and substr would throw.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
    // The leading blank leaves room for a count that this test does not fix.
    EXPECT_NE(text.find(" FastEthernet/IEEE 802.3 interface(s)\n"), std::string::npos) << text;
}

TEST(SwitchVersion, The7182TextsCarryTheInventoryRowAndAFixedRegister)
{
    CBootedSwitch s("7182-86RR");
    ASSERT_TRUE(s.booted);
    // A changed register must not show up: the text still ends with 0xF, which proves that the
    // value is not read from the device.
    s.sw->setNextConfigRegister(0x2102);
    const std::string text = s.showVersion();
    // A result of 0 means that the text starts with the banner, with nothing printed before it.
    EXPECT_EQ(text.find(switchSet("7182_31.6_GW")->getVersionBanner() + "\n\nROM: "), 0u) << text;
    EXPECT_NE(text.find("24 FastEthernet/IEEE 802.3 interface(s)\n2 Gigabit Ethernet/IEEE 802.3 interface(s)\n\n"
                        "64K bytes of flash-simulated non-volatile configuration memory.\n"
                        "Base ethernet MAC Address       : "
            + s.sw->getBaseMacAddress().toString() + "\n"),
        std::string::npos)
        << text;
    // The 26 in the port column is the sum of the 24 FastEthernet and 2 Gigabit interfaces listed
    // above, so the two places have to agree.
    const std::string table = "Switch   Ports  Model              SW Version              SW Image\n"
                              "------   -----  -----              ----------              ----------\n"
                              "*    1   26     GB-K7182-86RR      31.6                    K7182-SWTCORE-R\n"
                              "\nConfiguration register is 0xF\n\n";
    ASSERT_GE(text.size(), table.size());
    EXPECT_EQ(text.substr(text.size() - table.size()), table) << text;
}

} // namespace

} // namespace SwitchImageCases
