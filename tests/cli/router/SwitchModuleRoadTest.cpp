/*
 * Checks the switching features that a router gains with a switching card, and the command trees
 * behind them. The fixture builds and boots a router with the card and attaches a screen to its
 * console; the tests then type keys and compare what type() returns. One path goes from VLAN setup
 * through a real ping to saving and reopening the router, others read settings back from the
 * running configuration. The remaining tests look at the parser itself: which lines a mode
 * accepts, how a self-referencing port node is walked and freed, and how derived images share
 * their parent's modes.
 */
#include "cli/engine/CommandSet.h"
#include "cli/engine/ConsoleLine.h"
#include "cli/router/RunningConfig.h"
#include "cli/switch/RouterSwitchModule.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/switching/Vlan.h"
#include "tests/cli/engine/CliTestSupport.h"
#include "tests/cli/router/RouterKit.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <QtXml/QDomDocument>

#include <set>
#include <string>
#include <vector>

namespace SwitchModuleRoadCases {

namespace {

using Test::CWiredNetwork;

// A 4375 named R1 with a four-port switching card in its second card bay, booted, its console at "R1#".
class SwitchModule : public ::testing::Test
{
protected:
    // The power goes off before the card is inserted and comes back on afterwards, and
    // net.settle() must succeed before the console is used. The display is attached after that,
    // and the final take() empties the screen so that a test's first comparison sees only its own
    // output.
    void SetUp() override
    {
        router = net.add<Device::CRouter>(Device::eRouter, "4375", "Router0");
        ASSERT_NE(router, nullptr);
        router->setPower(false);
        Port::CModule* board = router->getModuleTree()->getSlotModuleAt(0);
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(board->insertModule(Port::createModule(Port::eInterfaceCard, "VKRD-4KPN"), 1));
        router->setPower(true);
        ASSERT_TRUE(net.settle(router));
        console().setDisplay(&screen);
        enable();
        type("configure terminal\rhostname R1\rend\r");
        screen.take();
    }
    // The screen is destroyed before the network, since members go in reverse order of
    // declaration, so the console must drop its pointer to it first. This also runs after a failed
    // SetUp, when the router may still be null.
    void TearDown() override
    {
        if (router)
            console().setDisplay(nullptr);
    }

    // Fetches the console from the router on each call instead of keeping a pointer; the router
    // must exist by then.
    CommandSet::CConsoleLine& console() { return *dynamic_cast<CommandSet::CConsoleLine*>(router->getConsoleLine()); }
    void enable()
    {
        // Puts the console straight into the enable mode without typing the command. Pending
        // output is thrown away before the prompt is shown, and the screen is emptied last, so the
        // prompt does not appear in the next result.
        console().setMode("enable", true);
        console().discardOutput();
        console().showPrompt();
        screen.take();
    }
    // Returns just what appeared since the last take(), which is why each expected string starts
    // with the echo of its own command. Keys need a "\r" to run a line.
    std::string type(const std::string& keys)
    {
        CliTest::type(console(), keys);
        return screen.take();
    }

    CWiredNetwork net;
    Device::CRouter* router = nullptr;
    CliTest::CScreen screen;
};

TEST_F(SwitchModule, TheVlanDatabaseAccessPortAndVlanInterfaceServeAPcAndSurviveSaveAndOpen)
{
    // The VLAN has to be made before the port is put into it. Leaving the VLAN database with exit
    // is what applies the change, as the answer two steps on shows.
    EXPECT_EQ(type("vlan database\r"),
        "vlan database\n"
        "% Warning: It is recommended to configure VLAN from config mode,\n"
        "  as VLAN database mode is being deprecated. Please consult user\n"
        "  documentation for configuring VTP/VLAN in config mode.\n\nR1(vlan)#");
    EXPECT_EQ(type("vlan 10 name Sales\r"), "vlan 10 name Sales\nVLAN 10 added:\n    Name: Sales\nR1(vlan)#");
    EXPECT_EQ(type("exit\r"), "exit\nAPPLY completed.\nExiting....\nR1#");
    type("configure terminal\r");
    EXPECT_EQ(type("interface FastEthernet0/1/0\r"), "interface FastEthernet0/1/0\nR1(config-if)#");
    EXPECT_EQ(type("switchport access vlan 10\r"), "switchport access vlan 10\nR1(config-if)#");
    type("no shutdown\r");
    // Entering the VLAN interface announces its state change, and the prompt follows that message
    // directly, with no line break between them.
    EXPECT_EQ(type("interface Vlan10\r"),
        "interface Vlan10\n\n%LINK-5-CHANGED: Interface Vlan10, changed state to upR1(config-if)#");
    EXPECT_EQ(type("ip address 192.168.10.1 255.255.255.0\r"), "ip address 192.168.10.1 255.255.255.0\nR1(config-if)#");
    type("no shutdown\r");
    type("end\r");

    // The PC's address is in the same /24 as Vlan10 and its cable goes to the module port in VLAN
    // 10, so a ping can only succeed if access port and VLAN interface work together.
    auto* pc = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    ASSERT_NE(pc, nullptr);
    ASSERT_TRUE(CWiredNetwork::setAddress(pc, "FastEthernet", "192.168.10.2", "255.255.255.0"));
    ASSERT_NE(net.cable(pc->getPort("FastEthernet"), router->getPort("FastEthernet0/1/0")), nullptr);
    net.time.runFor(60000); // the module port forwards once its spanning tree has listened and learnt
    ::Test::CPingRecorder ping(net.time);
    ASSERT_TRUE(ping.start(pc, "192.168.10.1", 4));
    ASSERT_TRUE(ping.runToEnd());
    // Counts the lines that report a reply from the VLAN interface. All four pings must be
    // answered, so the waiting time before them has to be long enough for the first one too.
    int replies = 0;
    for (const std::string& line : ping.lines)
        replies += line.find("reply 192.168.10.1") != std::string::npos ? 1 : 0;
    EXPECT_EQ(replies, 4);

    // The leading line break in the searched text ties the VLAN number to the start of a row, so a
    // 10 elsewhere in the output can't match.
    const std::string brief = type("show vlan-switch brief\r");
    EXPECT_NE(brief.find("\n10   Sales                            active    Fa0/1/0"), std::string::npos) << brief;
    const std::string vtp = type("show vtp status\r");
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the output and leaves the rest open.
    EXPECT_EQ(vtp.rfind("show vtp status\nVTP Version                     : 2", 0), 0u) << vtp;

    // Saved and opened: the VLAN, the access VLAN and the VLAN interface's address.
    QDomDocument doc;
    // The document is turned into text and parsed again, so the opened router gets only what the
    // written XML holds and shares no nodes with the first one.
    doc.appendChild(router->serialize(doc));
    QDomDocument reread;
    ASSERT_TRUE(reread.setContent(doc.toString()));
    // Opened in a network of its own, as a file opens, so that no other device holds the addresses.
    CWiredNetwork second;
    auto* opened = second.add<Device::CRouter>(Device::eRouter, "4375", "Router0");
    ASSERT_NE(opened, nullptr);
    QString error;
    ASSERT_TRUE(opened->deserialize(reread.documentElement(), &error)) << error.toStdString();
    const std::vector<std::string> text = CommandSet::writeRouterRunningConfig(*opened);
    // The address is expected on the line right after the section's heading, so the heading must
    // be found before the iterator is moved on.
    const auto head = std::find(text.begin(), text.end(), "interface Vlan10");
    ASSERT_NE(head, text.end());
    EXPECT_EQ(*(head + 1), " ip address 192.168.10.1 255.255.255.0");
}

// The switch settings of the global mode are written in the form the global mode reads, and come back.
TEST_F(SwitchModule, StaticMacEntriesAndBridgePrioritiesReadBack)
{
    // VLAN 10 must exist before a static entry can name it; the entry for VLAN 99 shows the
    // refusal otherwise.
    type("vlan database\rvlan 10\rexit\rconfigure terminal\r");
    EXPECT_EQ(type("mac-address-table static 0001.0002.0003 interface FastEthernet0/1/1 vlan 10\r"),
        "mac-address-table static 0001.0002.0003 interface FastEthernet0/1/1 vlan 10\nR1(config)#");
    EXPECT_EQ(type("mac-address-table static 0001.0002.0004 interface FastEthernet0/1/1 vlan 99\r"),
        "mac-address-table static 0001.0002.0004 interface FastEthernet0/1/1 vlan 99\n%The Vlan does not exist\n"
        "R1(config)#");
    type("spanning-tree vlan 1 priority 8192\rend\r");
    const std::vector<std::string> text = CommandSet::writeRouterRunningConfig(*router);
    // 8192 is twice 4096, the step in which bridge priorities are accepted, so the value is stored
    // and written back unchanged.
    EXPECT_NE(std::find(text.begin(), text.end(), "spanning-tree vlan 1 priority 8192"), text.end());
    EXPECT_NE(std::find(text.begin(), text.end(),
                  "mac-address-table static 0001.0002.0003 interface FastEthernet0/1/1 vlan 10"),
        text.end());
    // The text is applied to the very router that wrote it. No line may be reported back, and
    // writing again must give identical text, so applying a setting that is already there must
    // neither double nor drop it.
    EXPECT_EQ(CommandSet::CQelCommandSet::applyStartupConfig(console(), text), std::vector<std::string> {});
    EXPECT_EQ(CommandSet::writeRouterRunningConfig(*router), text);
    // The first removal succeeds, which leaves the second one nothing to find and brings out the
    // message. Were the entry held twice after the text was applied, the second removal would
    // succeed as well.
    type("configure terminal\rno mac-address-table static 0001.0002.0003 interface FastEthernet0/1/1 vlan 10\r");
    EXPECT_EQ(type("no mac-address-table static 0001.0002.0003 interface FastEthernet0/1/1 vlan 10\r"),
        "no mac-address-table static 0001.0002.0003 interface FastEthernet0/1/1 vlan 10\n"
        "MAC address could not be removed\nAddress not found\n\nR1(config)#");
}

// The switch commands belong to this image alone.
TEST(SwitchModuleImages, TheBaseImageHasNoSwitchCommands)
{
    // Built without the fixture because this model takes no card here. The network is declared
    // before the screen, so the display has to be detached at the end, before the screen goes out
    // of scope.
    CWiredNetwork net;
    auto* router = net.add<Device::CRouter>(Device::eRouter, "5457QV", "Router0");
    ASSERT_NE(router, nullptr);
    ASSERT_TRUE(net.settle(router));
    auto& console = *dynamic_cast<CommandSet::CConsoleLine*>(router->getConsoleLine());
    CliTest::CScreen screen;
    console.setDisplay(&screen);
    console.setMode("enable", true);
    console.discardOutput();
    console.showPrompt();
    screen.take();
    CliTest::type(console, "show vlan-switch\r");
    EXPECT_EQ(screen.take(), "show vlan-switch\n             ^\n% Invalid input detected at '^' marker.\n\t\nRouter#");
    console.setDisplay(nullptr);
}

} // namespace

} // namespace SwitchModuleRoadCases

namespace SwitchModuleRoadCases {

namespace {

// What a typed line comes to at the prompt: run, invalid or incomplete.
std::string outcome(const std::string& screen)
{
    // Only the parser's own two messages count. A line that reaches its handler gives "run" even
    // when the handler refuses it: "% Fa0/1 is not a switchable port" contains neither text, and
    // "%Invalid interface type and number" has no blank after the percent sign.
    if (screen.find("% Invalid input") != std::string::npos)
        return "invalid";
    if (screen.find("% Incomplete command.") != std::string::npos)
        return "incomplete";
    return "run";
}

// One port's switchport view on the router: a module port lists itself, a router port is no switch port.
TEST_F(SwitchModule, ShowInterfacesSwitchportListsOneModulePort)
{
    // The port is set to access mode and nothing is cabled to it, which is why the administrative
    // mode reads static access while the operational mode reads down.
    type("configure terminal\rinterface FastEthernet0/1/1\rswitchport mode access\rend\r");
    EXPECT_EQ(type("show interfaces FastEthernet0/1/1 switchport\r"),
        "show interfaces FastEthernet0/1/1 switchport\n"
        "Name: Fa0/1/1\n"
        "Switchport: Enabled\n"
        "Administrative Mode: static access\n"
        "Operational Mode: down\n"
        "Administrative Trunking Encapsulation: dot1q\n"
        "Negotiation of Trunking: Disabled\n"
        "Access Mode VLAN: 1 (default)\n"
        "Trunking Native Mode VLAN: 1 (default)\n"
        "Trunking VLANs Enabled: ALL\n"
        "Trunking VLANs Active: none\n"
        "Priority for untagged frames: 0\n"
        "Override vlan tag priority: FALSE\n"
        "Voice VLAN: none\n"
        "Appliance trust: none\n"
        "R1#");
    EXPECT_EQ(type("show interfaces FastEthernet0/1 switchport\r"),
        "show interfaces FastEthernet0/1 switchport\n% Fa0/1 is not a switchable port\nR1#");
    // The card has four ports, but the parser accepts port numbers up to 24. So 9 gets through to
    // the handler, which finds no such port.
    EXPECT_EQ(type("show interfaces FastEthernet0/1/9 switchport\r"),
        "show interfaces FastEthernet0/1/9 switchport\n%Invalid interface type and number\nR1#");
}

// The trees of the image with switch modules take slot/subslot/port numbers, VLAN interfaces and the switch
// commands; the base image's trees do not.
TEST_F(SwitchModule, TheAdjustedTreesTakeTheWiderNumbersAndTheSwitchCommands)
{
    struct CRow
    {
        const char* mode;
        const char* typed;
        const char* wanted;
    };
    // Several rows sit on either side of a limit: VLAN 1005 is taken and 1006 is not, and show
    // controllers takes FastEthernet0/1/0 but not FastEthernet0/1. "incomplete" marks lines whose
    // words are right so far but that need more, such as a VLAN number.
    const CRow rows[] = {
        { "enable", "show interfaces FastEthernet0/1/0 switchport", "run" },
        { "enable", "show interfaces FastEthernet0/1 switchport", "run" },
        { "enable", "show interfaces Serial0/0/0 switchport", "invalid" },
        { "enable", "show interfaces Vlan 1", "run" },
        { "enable", "show interfaces Vlan 1006", "invalid" },
        { "enable", "show controllers FastEthernet0/1", "invalid" },
        { "enable", "show controllers FastEthernet0/1/0", "run" },
        { "enable", "show frame-relay pvc interface Serial0/0 100", "invalid" },
        { "enable", "show vtp", "incomplete" },
        { "enable", "clear vtp", "incomplete" },
        { "enable", "show vlan-switch id", "incomplete" },
        { "enable", "show spanning-tree vlan", "incomplete" },
        { "enable", "show mac-address-table", "run" },
        { "enable", "vlan", "incomplete" },
        { "user", "show ip interface Vlan 1005", "run" },
        { "user", "show vtp counters", "run" },
        { "user", "show controllers FastEthernet0/1.5", "invalid" },
        { "global", "ip route 10.0.0.0 255.0.0.0 Vlan1 5", "run" },
        { "global", "no ip route 10.0.0.0 255.0.0.0 Vlan1 5", "run" },
        { "global", "ip nat inside source list 1 interface Vlan1", "invalid" },
        { "global", "mac-address-table static 0001.0001.0001 interface FastEthernet0/1/0 vlan", "incomplete" },
        { "global", "mac-address-table static 0001.0001.0001 interface Serial0/0/0 vlan 1", "invalid" },
        { "global", "spanning-tree vlan 1 priority 70000", "invalid" },
        { "global", "no spanning-tree vlan 1 priority", "run" },
        { "routerOspf", "passive-interface Vlan 0", "invalid" },
        { "routerOspf", "passive-interface Vlan", "incomplete" },
        { "routerRip", "no passive-interface FastEthernet0/1/0", "run" },
        { "intV", "ip access-group 101", "incomplete" },
        { "intV", "no ip summary-address eigrp 1", "incomplete" },
        { "intV", "no ip ospf message-digest-key", "incomplete" },
        { "intV", "bandwidth 10000001", "invalid" },
        { "switchIntF", "speed 1000", "invalid" },
        { "switchIntF", "switchport mode dynamic auto", "invalid" },
        { "switchIntF", "switchport access vlan", "incomplete" },
    };
    // The modes are entered directly further down, so the VLAN interface and the two routing
    // processes are created first, giving the commands of those modes something to work on.
    type("configure terminal\rinterface Vlan1\rrouter ospf 1\rrouter rip\rinterface FastEthernet0/1/1\rend\r");
    for (const CRow& row : rows) {
        SCOPED_TRACE(std::string(row.mode) + ": " + row.typed);
        // Interface commands act on the console's selected ports. Jumping into the mode skips the
        // interface command that would fill that list, so it is set to a single name here.
        if (std::string(row.mode) == "intV" || std::string(row.mode) == "switchIntF")
            console().interfacePorts().assign(1, std::string(row.mode) == "intV" ? "Vlan1" : "FastEthernet0/1/1");
        // Each row starts from its own mode with output and screen cleared, so a message left by
        // the row before can't be mistaken for this row's result.
        console().setMode(row.mode, true);
        console().discardOutput();
        screen.take();
        EXPECT_EQ(outcome(type(std::string(row.typed) + "\r")), row.wanted);
    }
    // Help below the port number that may repeat lists it once and stops.
    console().setMode("enable", true);
    screen.take();
    // The question mark lists the help without running the line. First and last position being
    // equal means the range appears once, although the port node is also its own child.
    const std::string help = type("show interfaces FastEthernet0/1/?");
    EXPECT_NE(help.find("<0-24>"), std::string::npos) << help;
    EXPECT_EQ(help.find("<0-24>"), help.rfind("<0-24>")) << help;
    // The typed words remain in the input after the help; left there, they would become part of
    // the next command.
    console().clearInput();
    // The two spellings of a VLAN interface and of the subslot reach the same handlers.
    console().setMode("global", true);
    screen.take();
    // The name typed with a blank must create the port called "Vlan20", without one.
    type("interface Vlan 20\rexit\r");
    EXPECT_NE(router->getPort("Vlan20"), nullptr);
    // 100 lies in the range the parser accepts, so the handler refuses it for not being a multiple
    // of 4096. 70000 in the table above was already stopped by the parser. The listed values run
    // from 0 to 15 times 4096, which is 61440.
    EXPECT_EQ(type("spanning-tree vlan 1 priority 100\r"),
        "spanning-tree vlan 1 priority 100\n% Bridge Priority must be in increments of 4096.\n% Allowed values are:\n"
        "  0     4096  8192  12288 16384 20480 24576 28672\n  32768 36864 40960 45056 49152 53248 57344 61440\nR1(config)#");
}

// A port number that may repeat is its own child: the tree holds no reference on it twice, and a walk that
// follows the children without typed words meets the node again and stops there.
TEST(SlotPortRanges, ThePortNodeIsItsOwnChildAndIsReleasedOnce)
{
    // Builds a chain of five nodes: root, interface name, slot, port and the number after the dot.
    // The call on the slot then links the port to itself.
    auto* root = new CommandSet::CCommand("root", "");
    CommandSet::CCommand* slot = root->addCommandJoinable("FastEthernet", "")->addCommandSlotted("<0-9>", "");
    CommandSet::CCommand* port = slot->addCommandDotted("<0-24>", "");
    port->addCommand("<0-4294967295>", "");
    CommandSet::setSlotPortRanges(*slot);
    // Two children are wanted: the port itself, in front, and the number after the dot. The check
    // ends the test on a mismatch, so front() is not called on an empty list.
    ASSERT_EQ(port->getChildren().size(), 2u);
    EXPECT_EQ(port->getChildren().front(), port);
    // The link to itself must not count as a reference. If it did, the port would keep itself
    // alive after its parent let go and would not be freed with the tree.
    EXPECT_EQ(port->getRefCount(), 1);
    EXPECT_TRUE(slot->isSlotted());
    EXPECT_TRUE(port->isDotted());
    std::set<const CommandSet::CCommand*> seen;
    std::vector<const CommandSet::CCommand*> pending { root };
    while (!pending.empty()) {
        const CommandSet::CCommand* node = pending.back();
        pending.pop_back();
        // A node already in the set is skipped, and this is what ends the walk: the port puts
        // itself on the pending list again, and without the check the loop would not finish.
        if (!seen.insert(node).second)
            continue;
        for (const CommandSet::CCommand* child : node->getChildren())
            pending.push_back(child);
    }
    // Five different nodes as built, so linking the port to itself added no copy of it.
    EXPECT_EQ(seen.size(), 5u);
    delete root; // the sanitiser's leak check sees the port node go
}

} // namespace

} // namespace SwitchModuleRoadCases

namespace SwitchModuleRoadCases {

namespace {

// Derived images run their parent's very mode objects and its writer, each under its own name and version;
// so the switch-module trees serve the images derived from "4370_31.8" and no other.
TEST(DerivedImages, EachRunsItsParentsModesAndWriterUnderItsOwnIdentity)
{
    // Comes before the lookups by image name; this test has no fixture that would prepare them.
    RouterKit::registerOnce();
    struct CRow
    {
        int type;
        const char* image;
        const char* parent;
        const char* version;
    };
    // A parent may itself be derived: "7182_31.6_NUK1" names "7182_31.6_GW", which in turn names
    // "7134_31.5_RK4". The version belongs to the image and can differ from the parent's, as
    // "4370_31.9" shows.
    const CRow rows[] = {
        { Device::eRouter, "5450_31.9", "5450_31.6", "31.9" },
        { Device::eRouter, "4370_31.9", "4370_31.8", "31.9" },
        { Device::eRouter, "6093_31.8", "4370_31.8", "31.8" },
        { Device::eRouter, "6093_31.9", "4370_31.8", "31.9" },
        { Device::eRouter, "cx_31.6", "5450_31.6", "31.6" },
        { Device::eSwitch, "7134_31.5_RK8", "7134_31.5_RK4", "31.5" },
        { Device::eSwitch, "7182_31.6_GW", "7134_31.5_RK4", "31.6" },
        { Device::eSwitch, "7182_31.6_NUK1", "7182_31.6_GW", "31.6" },
        { Device::eSwitch, "cx_31.5_RK4", "7134_31.5_RK4", "31.5" },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.image);
        auto* set = dynamic_cast<CommandSet::CQelCommandSet*>(CommandSet::CCommandSet::getCommandSet(row.type, row.image));
        auto* parent
            = dynamic_cast<CommandSet::CQelCommandSet*>(CommandSet::CCommandSet::getCommandSet(row.type, row.parent));
        // The casts give null both for an unknown image and for a set of another type, so this one
        // check covers both before the pointers are used.
        ASSERT_TRUE(set && parent);
        EXPECT_EQ(set->getName(), row.image);
        EXPECT_EQ(set->getVersion(), row.version);
        EXPECT_EQ(set->getModes(), parent->getModes());
        EXPECT_TRUE(static_cast<bool>(set->getRunningConfigWriter()));
        EXPECT_TRUE(static_cast<bool>(set->getShowVersionCallBack()));
        // The parent's name decides what is expected: "6093_31.8" must offer show vlan-switch,
        // while "cx_31.6", derived from "5450_31.6", must not. Switch images are left out of this
        // comparison.
        const bool switchModules = std::string(row.parent) == "4370_31.8";
        if (row.type == Device::eRouter) {
            EXPECT_EQ(set->getMode("enable")->findChild("show")->findChild("vlan-switch") != nullptr, switchModules);
        }
    }
    auto* image = dynamic_cast<CommandSet::CQelCommandSet*>(CommandSet::CCommandSet::getCommandSet(Device::eRouter, "4370_31.8"));
    ASSERT_NE(image, nullptr);
    // Adding a mode to this image or taking one away means changing this number too.
    EXPECT_EQ(image->getModes().size(), 26u);
    EXPECT_EQ(image->getMode("vlanDatabase")->getParentMode(), nullptr);
    // The switch port mode hangs below the global mode, while the VLAN database mode stands alone
    // with no parent.
    EXPECT_EQ(image->getMode("switchIntF")->getParentMode(), image->getMode("global"));
}

} // namespace

} // namespace SwitchModuleRoadCases
