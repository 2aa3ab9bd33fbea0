/*
 * Types port, VLAN interface and boot list commands at a switch console and checks the printed
 * text together with the state they leave in the switch. The port tests share a fixture that boots
 * a new switch for each test and leaves the console inside FastEthernet0/1. There a command's echo
 * and prompt are cut away, so a silent command compares equal to an empty string. The other tests
 * boot their own switch and mostly compare the whole screen text. Later steps of a test rely on
 * the state the earlier ones left.
 */
#include "engine/ports/SwitchPort.h"
#include "engine/ports/PortSecurity.h"
#include "engine/ports/SubInterface.h"
#include "engine/protocols/switching/Vlan.h"
#include "tests/cli/switch/SwitchKit.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace SwitchPortCases {
namespace {

using Port::CSwitchPort;
using SwitchKit::CBootedSwitch;
using SwitchKit::splitLines;

Switching::CVlanManager& vlans(CBootedSwitch& s)
{
    return *dynamic_cast<Switching::CVlanManager*>(s.sw->getVlanManager());
}

CSwitchPort& port(CBootedSwitch& s, const std::string& name)
{
    return *dynamic_cast<CSwitchPort*>(s.sw->getPortByName(name));
}

// A single VLAN is written as a range too, and no ranges give an empty text: 1 to 3 and 7 give
// "1-3,7-7".
std::string allowedText(const CSwitchPort& p)
{
    std::string text;
    for (int i = 0; i < p.getTrunkVlanRangeCount(); ++i) {
        const auto range = p.getTrunkVlanRangeAt(i);
        text += (text.empty() ? "" : ",") + std::to_string(range.first) + "-" + std::to_string(range.second);
    }
    return text;
}

class SwitchPortMode : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so each body can count on being in
    // the interface mode of fa0/1.
    void SetUp() override
    {
        ASSERT_TRUE(s.booted);
        s.enter("global");
        s.type("interface fa0/1\r");
        ASSERT_EQ(s.console().getCurrentModeName(), "intF");
    }
    std::string type(const std::string& command) { return s.type(command + "\r"); }
    // What a command printed between its echo and the next prompt.
    std::string printed(const std::string& command)
    {
        const std::string screen = type(command);
        const std::string prompt = "Switch(config-if)#";
        // The echo is the command and its newline. "switchport mode trunk" has 21 characters, so
        // the output starts at 22; with the 18 of the prompt, a silent command leaves a screen of
        // 40 and a cut of 0.
        const std::size_t start = command.size() + 1;
        // The tail is cut by length without being compared, so a command used here must end at
        // this same prompt. A screen too short for both parts is returned whole, which shows it in
        // the failure message.
        return screen.size() >= start + prompt.size()
            ? screen.substr(start, screen.size() - start - prompt.size())
            : screen;
    }
    CSwitchPort& fa01() { return port(s, "FastEthernet0/1"); }

    CBootedSwitch s;
};

TEST_F(SwitchPortMode, AnAccessVlanThatIsMissingIsMadeFirst)
{
    EXPECT_EQ(printed("switchport access vlan 30"), "% Access VLAN does not exist. Creating vlan 30\n");
    EXPECT_EQ(fa01().getAccessVlan(), 30);
    ASSERT_NE(vlans(s).getVlan(30), nullptr);
    // The default name pads the number to four digits.
    EXPECT_EQ(vlans(s).getVlan(30)->getName(), "VLAN0030");
    // VLAN 30 exists by now, so the same command has nothing to create and stays silent.
    EXPECT_EQ(printed("switchport access vlan 30"), "");
    // The "no" form takes a number that is not the current one, 20 against 30, and still puts the
    // port back to VLAN 1.
    EXPECT_EQ(printed("no switchport access vlan 20"), "");
    EXPECT_EQ(fa01().getAccessVlan(), 1);
}

// A full database creates nothing, so saying it does would be false; the access VLAN is still set.
TEST_F(SwitchPortMode, WithAFullDatabaseTheAccessVlanIsSetWithoutAFalseCreationMessage)
{
    // Filling starts at 100, so VLAN 30 is still missing when the database is full. The assertion
    // also ends the loop if a VLAN is refused before the count is reached.
    for (std::uint32_t n = 100; vlans(s).getVlanCount() < vlans(s).getMaxVlanCount(); ++n)
        ASSERT_TRUE(vlans(s).addVlan(n, QString()));
    const std::string text = printed("switchport access vlan 30");
    EXPECT_EQ(text.find("Creating vlan"), std::string::npos) << text;
    // A backward search from position 0 can only match at the very start, so this asks whether the
    // text begins with the message; more may follow it.
    EXPECT_EQ(text.rfind("Proposed configuration has too many VLANs for this device's core memory\n", 0), 0u)
        << text;
    EXPECT_EQ(vlans(s).getVlan(30), nullptr);
    EXPECT_EQ(fa01().getAccessVlan(), 30);
}

TEST_F(SwitchPortMode, ModesRefuseWhatConflictsWithNonegotiateAndPortSecurity)
{
    // A new port is in a dynamic mode, so "nonegotiate" is refused until the port is made a trunk.
    EXPECT_EQ(printed("switchport nonegotiate"),
        "Command rejected: Conflict between 'nonegotiate' and 'dynamic' status.\n");
    EXPECT_EQ(printed("switchport mode trunk"), "");
    EXPECT_FALSE(fa01().isAccessMode());
    EXPECT_EQ(fa01().getSwitchportMode(), CSwitchPort::eModeTrunk);
    EXPECT_EQ(printed("switchport nonegotiate"), "");
    EXPECT_TRUE(fa01().isNonegotiate());
    EXPECT_EQ(printed("switchport mode dynamic desirable"),
        "Command rejected: Conflict between 'nonegotiate' and 'dynamic' status.\n");
    // Leaving the mode out would bring the port back to a dynamic one, so it is refused while
    // "nonegotiate" is set, with a text of its own. That setting has to go first, as the next step
    // does.
    EXPECT_EQ(printed("no switchport mode"),
        "Command rejected: An interface must be configured to the Access or Trunk\t"
        "modes to be configured to NoNegotiate.\n");
    EXPECT_EQ(printed("no switchport nonegotiate"), "");
    EXPECT_EQ(printed("no switchport mode trunk"), "");
    // A port in dynamic auto counts as an access port here, although its configured mode is not
    // access.
    EXPECT_TRUE(fa01().isAccessMode());
    EXPECT_EQ(fa01().getSwitchportMode(), CSwitchPort::eDynamicAuto);
    fa01().getPortSecurity()->setEnabled(true);
    // Port security conflicts with a dynamic mode but not with a fixed access mode, which the next
    // command accepts.
    EXPECT_EQ(printed("switchport mode dynamic auto"), "Command rejected: Conflict with Port Security\n");
    EXPECT_EQ(printed("switchport mode access"), "");
    EXPECT_EQ(fa01().getSwitchportMode(), CSwitchPort::eModeAccess);
}

TEST_F(SwitchPortMode, TheAllowedTrunkVlansTakeListsAndSingleChanges)
{
    struct CStep
    {
        const char* command;
        const char* printed;
        // The whole list after the command; for a refused command it is the list from the step
        // before.
        const char* allowed;
    };
    // The order matters, since each step works on the list the one before left. Adding 6 to 5
    // joins them to 5-6, removing 2 splits 1-3 into 1-1 and 3-3, and the overlapping 1-5 and 3-10
    // become 1-10. The highest VLAN is 1005, so 1006 is refused and "except 9" ends there. The
    // last step restores the full range, whatever number it is given.
    const std::vector<CStep> steps = {
        { "switchport trunk allowed vlan 5", "", "5-5" },
        { "switchport trunk allowed vlan add 6", "", "5-6" },
        { "switchport trunk allowed vlan 1-3,7,10-12", "", "1-3,7-7,10-12" },
        { "switchport trunk allowed vlan remove 2", "", "1-1,3-3,7-7,10-12" },
        { "switchport trunk allowed vlan 0", "Command rejected: Bad VLAN list\n", "1-1,3-3,7-7,10-12" },
        { "switchport trunk allowed vlan 5-3", "Command rejected: Bad VLAN list\n", "1-1,3-3,7-7,10-12" },
        { "switchport trunk allowed vlan 1-2-3", "Command rejected: Bad VLAN list\n", "1-1,3-3,7-7,10-12" },
        { "switchport trunk allowed vlan ,4", "Command rejected: Bad VLAN list\n", "1-1,3-3,7-7,10-12" },
        { "switchport trunk allowed vlan 4,", "Command rejected: Bad VLAN list\n", "1-1,3-3,7-7,10-12" },
        { "switchport trunk allowed vlan 1006", "Command rejected: Bad VLAN list\n", "1-1,3-3,7-7,10-12" },
        { "switchport trunk allowed vlan abc", "Command rejected: Bad VLAN list\n", "1-1,3-3,7-7,10-12" },
        { "switchport trunk allowed vlan 10,20x", "", "10-10" },
        { "switchport trunk allowed vlan 1-5,3-10", "", "1-10" },
        { "switchport trunk allowed vlan none", "", "" },
        { "switchport trunk allowed vlan except 9", "", "1-8,10-1005" },
        { "no switchport trunk allowed vlan 10", "", "1-1005" },
    };
    for (const CStep& step : steps) {
        SCOPED_TRACE(step.command);
        // This runs the command, so it has to come before the allowed list is read.
        EXPECT_EQ(printed(step.command), step.printed);
        EXPECT_EQ(allowedText(fa01()), step.allowed);
    }
}

TEST_F(SwitchPortMode, NativeAndVoiceVlansAndNeighbourDiscovery)
{
    type("switchport trunk native vlan 20");
    EXPECT_EQ(fa01().getNativeVlan(), 20);
    // The shorter form sets the same native VLAN; 21 differs from the 20 above so that the change
    // can be seen.
    type("switchport native vlan 21");
    EXPECT_EQ(fa01().getNativeVlan(), 21);
    type("no switchport trunk native vlan");
    EXPECT_EQ(fa01().getNativeVlan(), 1);
    type("switchport voice vlan 40");
    EXPECT_EQ(fa01().getVoiceVlan(), 40);
    type("no switchport voice vlan");
    // Without a voice VLAN the value is 0, whereas the native VLAN falls back to 1.
    EXPECT_EQ(fa01().getVoiceVlan(), 0);
    type("no lnq enable");
    EXPECT_FALSE(fa01().isLnqEnabled());
    type("lnq enable");
    EXPECT_TRUE(fa01().isLnqEnabled());
}

TEST(SwitchVlanInterfaces, AreMadeShutAndRemovedAndADeletedOneIsNamedWhenConfigured)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.enter("global");
    EXPECT_EQ(s.type("no interface Vlan 1\r"),
        "no interface Vlan 1\n% Default interface VLAN 1 may not be deleted.\nSwitch(config)#");
    EXPECT_EQ(s.type("interface Vlan 10\r"), "interface Vlan 10\nSwitch(config-if)#");
    ASSERT_NE(vlans(s).getVlanInterface(10), nullptr);
    // No VLAN 10: the interface stays down and nothing is printed.
    EXPECT_EQ(s.type("no shutdown\r"), "no shutdown\nSwitch(config-if)#");
    EXPECT_FALSE(vlans(s).getVlanInterface(10)->isLinkUp());
    s.type("shutdown\r");
    EXPECT_FALSE(vlans(s).getVlanInterface(10)->getPower());
    // Removed behind the console's back, which stays in the mode of the deleted interface. Both
    // commands typed next must then name it as missing.
    ASSERT_TRUE(vlans(s).removeVlanInterface(10));
    EXPECT_EQ(s.type("no shutdown\r"), "no shutdown\n%Interface Vlan10 does not exist.\nSwitch(config-if)#");
    EXPECT_EQ(s.type("shutdown\r"), "shutdown\n%Interface Vlan10 does not exist.\nSwitch(config-if)#");
    s.type("interface Vlan 11\rexit\r");
    EXPECT_EQ(s.type("no interface Vlan 11\r"), "no interface Vlan 11\nSwitch(config)#");
    EXPECT_EQ(vlans(s).getVlanInterface(11), nullptr);
    // Removing an interface that was never made is silent, just like removing one that exists.
    EXPECT_EQ(s.type("no interface Vlan 12\r"), "no interface Vlan 12\nSwitch(config)#");
    // The number joined to the kind, as the interface was entered.
    s.type("interface Vlan13\rexit\r");
    ASSERT_NE(vlans(s).getVlanInterface(13), nullptr);
    EXPECT_EQ(s.type("no interface Vlan13\r"), "no interface Vlan13\nSwitch(config)#");
    EXPECT_EQ(vlans(s).getVlanInterface(13), nullptr);
}

TEST(SwitchShowBoot, ListsTheBootEntriesAndTheFixedSettings)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.enter("enable");
    // Everything after the first line stays the same whatever the boot list holds, so the checks
    // put only that line in front.
    const std::string fixed = "Config file         : flash:/config.text\n"
                              "Private Config file : flash:/private-config.text\n"
                              "Enable Break        : no\n"
                              "Manual Boot         : no\n"
                              "HELPER path-list    : \n"
                              "Auto upgrade        : yes\n"
                              "NVRAM/Config file\n"
                              "      buffer size:   65536\n"
                              "Switch#";
    EXPECT_EQ(s.type("show boot\r"), "show boot\nBOOT path-list      : \n" + fixed);
    s.sw->addBootSystem("a.bin");
    s.sw->addBootSystem("b.bin");
    // The entries are joined with ";" in the order they were added.
    EXPECT_EQ(s.type("show boot\r"), "show boot\nBOOT path-list      : a.bin;b.bin\n" + fixed);
}

// "boot system" replaces the whole list with its ";"-separated names, each once; "no boot system" empties it.
TEST(SwitchShowBoot, BootSystemReplacesTheList)
{
    // Each case works on the list left by the one before, and "a.bin" is there at the start to be
    // replaced. In the second case the empty names and the repeated flash:/x.bin drop out, which
    // leaves two of its five pieces.
    const std::vector<std::pair<const char*, const char*>> cases = {
        { "boot system c.bin", "c.bin" },
        { "boot system flash:/x.bin;;y.bin;flash:/x.bin;", "flash:/x.bin;y.bin" },
        { "no boot system", "" },
        { "boot system ;", "" },
    };
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.sw->addBootSystem("a.bin");
    for (const auto& [typed, list] : cases) {
        SCOPED_TRACE(typed);
        s.enter("global");
        EXPECT_EQ(s.type(std::string(typed) + "\r"), std::string(typed) + "\nSwitch(config)#");
        s.enter("enable");
        EXPECT_EQ(splitLines(s.type("show boot\r")).at(1), std::string("BOOT path-list      : ") + list);
    }
}

} // namespace
} // namespace SwitchPortCases
