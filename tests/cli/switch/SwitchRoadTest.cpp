/*
 * Boots simulated switches, types commands at their consoles and compares the echoed screen text
 * with the expected text, mostly character for character. Most tests then look behind the text, at
 * the lines, VLAN interfaces or stored configuration of the device itself. Typed keys act on the
 * mode and settings that earlier keys left, so the order of the steps within a test is part of
 * what it checks. The longest test also carries a saved network as plain text from one switch
 * object to a second one and expects identical listings from both.
 */
#include "cli/engine/ConsoleLine.h"
#include "cli/engine/Line.h"
#include "engine/devices/Switch.h"
#include "engine/ports/SubInterface.h"
#include "engine/protocols/switching/Vlan.h"
#include "tests/cli/engine/CliTestSupport.h"
#include "tests/cli/switch/SwitchKit.h"
#include "tests/support/WiredNetwork.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace SwitchRoadCases {
namespace {

using CLines = std::vector<std::string>;
using SwitchKit::CBootedSwitch;
using SwitchKit::splitLines;

// The whole line must match, so the leading blank of an indented command counts.
bool holds(const CLines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines of the section that starts with the line, up to its closing "!".
CLines section(const CLines& lines, const std::string& head)
{
    // The result holds the head but not the closing "!"; without a "!" it runs to the last line. A
    // head that is not found gives an empty list, so a comparison with the expected lines fails
    // instead of reading past the end.
    const auto start = std::find(lines.begin(), lines.end(), head);
    if (start == lines.end())
        return {};
    return CLines(start, std::find(start, lines.end(), "!"));
}

// What "show vlan brief" prints on a 7134-86 whose Fa0/1 is in VLAN 10 "Sales".
std::string salesVlanTable()
{
    // Fa0/1 is missing from the VLAN 1 rows because each access port is listed under one VLAN
    // only, here 10.
    std::string ports;
    std::string table = "\nVLAN Name                             Status    Ports\n"
                        "---- -------------------------------- --------- -------------------------------\n"
                        "1    default                          active    Fa0/2, Fa0/3, Fa0/4, Fa0/5\n";
    // The first row already holds ports 2 to 5, so the further rows start at 6, 10, 14, 18 and 22.
    // The bound of 24 cuts the last one to Fa0/22, Fa0/23 and Fa0/24.
    for (int first = 6; first <= 22; first += 4) {
        // 48 blanks reach the Ports column: 4 for the number, 32 for the name and 9 for the
        // status, with one blank after each.
        std::string row(48, ' ');
        for (int n = first; n < first + 4 && n <= 24; ++n)
            row += (n == first ? "" : ", ") + std::string("Fa0/") + std::to_string(n);
        table += row + "\n";
    }
    return table
        + "10   Sales                            active    Fa0/1\n"
          "1002 fddi-default                     active    \n"
          "1003 token-ring-default               active    \n"
          "1004 fddinet-default                  active    \n"
          "1005 trnet-default                    active    \n";
}

// The size a configuration listing gives: each line and its line end.
std::size_t bytesOf(const CLines& lines)
{
    // The line end counts as one character: the lines "!" and "end" give 2 + 4 = 6.
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 1;
    return size;
}

// The network written as a network file holds it, read back as text: what save and open carry.
QString savedNetwork(const CNetwork& network)
{
    QDomDocument doc;
    doc.appendChild(network.serialize(doc, nullptr));
    return doc.toString();
}

// A student's road on a fresh switch, typed at its console: the names, a VLAN and its port, the console and
// virtual lines, the listings, VTP and saving; then the network is saved, closed and opened again, and the
// switch is what it was.
TEST(SwitchRoad, ATypedConfigurationListsSavesAndOpensAgain)
{
    // These strings are declared outside the block because they must outlive the first switch,
    // which is destroyed at its end.
    QString file;
    std::string table;
    std::string running;
    {
        CBootedSwitch s;
        ASSERT_TRUE(s.booted);
        // A page of 500 lines keeps the long listings from stopping at a page prompt, which would
        // break the exact comparisons.
        s.console().setScreenLength(500);
        EXPECT_EQ(s.type("\r"), "\n\nSwitch>");
        EXPECT_EQ(s.type("enable\r"), "enable\nSwitch#");
        EXPECT_EQ(s.type("configure terminal\r"),
            "configure terminal\nEnter configuration commands, one per line.  End with "
            "CNTL/Z.\nSwitch(config)#");
        // The new name shows in the very next prompt, so the expected texts from here on begin
        // with S1.
        EXPECT_EQ(s.type("hostname S1\r"), "hostname S1\nS1(config)#");
        EXPECT_EQ(s.type("vlan 10\r"), "vlan 10\nS1(config-vlan)#");
        EXPECT_EQ(s.type("name Sales\r"), "name Sales\nS1(config-vlan)#");
        // The interface command is typed straight from VLAN mode: no exit is needed between the
        // configuration modes.
        EXPECT_EQ(s.type("interface FastEthernet0/1\r"), "interface FastEthernet0/1\nS1(config-if)#");
        EXPECT_EQ(s.type("switchport access vlan 10\r"), "switchport access vlan 10\nS1(config-if)#");
        EXPECT_EQ(s.type("line console 0\r"), "line console 0\nS1(config-line)#");
        // Three commands go in as one string. The console echoes each one after the prompt of the
        // command before it, so prompts and commands alternate in the expected text.
        EXPECT_EQ(s.type("password Desk7\rhistory size 30\rspeed 19200\r"),
            "password Desk7\nS1(config-line)#history size 30\nS1(config-line)#speed 19200\nS1(config-line)#");
        EXPECT_EQ(s.type("line vty 0 4\r"), "line vty 0 4\nS1(config-line)#");
        EXPECT_EQ(s.type("password Remote9\rlogin\raccess-class 10 in\r"),
            "password Remote9\nS1(config-line)#login\nS1(config-line)#access-class 10 in\nS1(config-line)#");
        EXPECT_EQ(s.type("end\r"), "end\n%SYS-5-CONFIG_I: Configured from console by console\nS1#");

        table = s.type("show vlan brief\r");
        EXPECT_EQ(table, "show vlan brief\n" + salesVlanTable() + "S1#");

        const std::string shown = s.type("show running-config\r");
        const CLines lines = splitLines(shown);
        // The slices below reach up to index 13 from the start and 5 from the end, so a short
        // listing has to stop the test here.
        ASSERT_GT(lines.size(), 16u);
        // The byte count is worked out from the same configuration, so a changed default line does
        // not make this check fail.
        EXPECT_EQ(CLines(lines.begin(), lines.begin() + 4),
            (CLines { "show running-config", "Building configuration...", "",
                "Current configuration : " + std::to_string(bytesOf(s.runningConfig())) + " bytes" }));
        EXPECT_EQ(CLines(lines.begin() + 4, lines.begin() + 13),
            (CLines { "!", "version 31.5", "no service password-encryption", "!", "hostname S1", "!", "!",
                "!", "interface FastEthernet0/1" }));
        EXPECT_EQ(section(lines, "interface FastEthernet0/1"),
            (CLines { "interface FastEthernet0/1", " switchport access vlan 10" }));
        // The line typed as "line console 0" is listed in its short form, "line con 0".
        EXPECT_EQ(section(lines, "line con 0"),
            (CLines { "line con 0", " password Desk7", " history size 30", " speed 19200" }));
        // No "!" stands between the two blocks of virtual lines, so the section holds both. The
        // listing has an order of its own: access-class comes first although it was typed last.
        EXPECT_EQ(section(lines, "line vty 0 4"),
            (CLines { "line vty 0 4", " access-class 10 in", " password Remote9", " login", "line vty 5 15",
                " login" }));
        EXPECT_EQ(CLines(lines.end() - 5, lines.end()), (CLines { "!", "end", "", "", "S1#" }));
        // The mode is listed only once it has been changed; the same search on the later
        // configuration finds it.
        EXPECT_FALSE(holds(lines, "vtp mode transparent"));

        // The six are VLAN 1, the new VLAN 10 and the four from 1002 to 1005.
        EXPECT_TRUE(holds(splitLines(s.type("show vtp status\r")), "Number of existing VLANs        : 6"));
        EXPECT_EQ(s.type("configure terminal\rvtp mode transparent\rend\r"),
            "configure terminal\nEnter configuration commands, one per line.  End with CNTL/Z.\n"
            "S1(config)#vtp mode transparent\nSetting device to VTP TRANSPARENT mode.\n"
            "S1(config)#end\n%SYS-5-CONFIG_I: Configured from console by console\nS1#");
        const CLines transparent = s.runningConfig();
        EXPECT_EQ(section(transparent, "vtp mode transparent"), CLines { "vtp mode transparent" });
        // In transparent mode the VLANs become part of the running configuration, with the name as
        // an indented line.
        EXPECT_EQ(section(transparent, "vlan 10"), (CLines { "vlan 10", " name Sales" }));

        // The command stops at a question, and the empty line typed next accepts the file name
        // offered in brackets.
        EXPECT_EQ(s.type("write\r"), "write\nDestination filename [startup-config]? ");
        EXPECT_EQ(s.type("\r"), "\nBuilding configuration...\n[OK]\nS1#");
        EXPECT_EQ(s.sw->getStartupConfig(), s.runningConfig());
        // The long form of the command asks the same question; this time the name is typed out
        // instead of accepted.
        EXPECT_EQ(s.type("copy running-config startup-config\r"),
            "copy running-config startup-config\nDestination filename [startup-config]? ");
        EXPECT_EQ(s.type("startup-config\r"), "startup-config\nBuilding configuration...\n[OK]\nS1#");
        // Both listings are taken again after the last change. They include the echo and the
        // prompt, so the reopened switch must match in name and mode too.
        table = s.type("show vlan brief\r");
        running = s.type("show running-config\r");
        file = savedNetwork(s.net.network);
    }

    // Closed; opened again in a new network, the switch boots on what was saved.
    ::Test::CWiredNetwork net;
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(file));
    QString error;
    // The root element is the one savedNetwork() appended. On failure the error text goes into the
    // test's message.
    ASSERT_TRUE(net.network.deserialize(doc.documentElement(), nullptr, &error)) << error.toStdString();
    ASSERT_EQ(net.network.getNumberOfDevices(), 1u);
    auto* sw = dynamic_cast<Device::CSwitch*>(net.network.getDeviceByIndex(0));
    ASSERT_NE(sw, nullptr);
    auto* console = dynamic_cast<CommandSet::CConsoleLine*>(sw->getConsoleLine());
    ASSERT_NE(console, nullptr);
    CliTest::CScreen screen;
    console->setDisplay(&screen);
    ASSERT_TRUE(net.settle(sw));
    net.time.runFor(1000);
    // The boot messages are dropped, so that the first comparison starts from an empty screen.
    screen.take();
    console->setScreenLength(500);
    const auto type = [&](const std::string& keys) {
        CliTest::type(*console, keys);
        return screen.take();
    };
    // The prompt already carries the name S1 before anything is configured, so it came from the
    // saved state.
    EXPECT_EQ(type("\r"), "\n\nS1>");
    EXPECT_EQ(type("enable\r"), "enable\nS1#");
    EXPECT_EQ(type("show vlan brief\r"), table);
    EXPECT_EQ(type("show running-config\r"), running);
    // The lines themselves hold their settings again, not just the text.
    EXPECT_EQ(console->getPassword(), "Desk7");
    EXPECT_EQ(console->getHistorySize(), 30);
    EXPECT_EQ(console->getSpeed(), 19200u);
    // "line vty 0 4" covers both ends, which makes five lines to look at.
    for (int n = 0; n <= 4; ++n) {
        SCOPED_TRACE(n);
        auto* vty = dynamic_cast<CommandSet::CLine*>(sw->getVirtualLine(n));
        ASSERT_NE(vty, nullptr);
        EXPECT_EQ(vty->getPassword(), "Remote9");
        // 1 is the mode that the plain "login" command leaves.
        EXPECT_EQ(vty->getLoginMode(), 1);
        EXPECT_EQ(vty->getAccessClassIn(), 10u);
    }
    auto* sixth = dynamic_cast<CommandSet::CLine*>(sw->getVirtualLine(5));
    ASSERT_NE(sixth, nullptr);
    EXPECT_EQ(sixth->getPassword(), "");
    // The screen was declared after the network and is destroyed before it, so the console has to
    // let go of it first.
    console->setDisplay(nullptr);
}

// A switch numbers its virtual lines from 1 (a router from 66): "line 1 4" is vty 0 to 3.
TEST(SwitchRoad, AbsoluteLineNumbersStartTheVirtualLinesAtOne)
{
    struct CCase
    {
        const char* selection;
        std::vector<int> given; // the virtual lines that get the password
    };
    const std::vector<CCase> cases = {
        { "line 1 4", { 0, 1, 2, 3 } },
        { "line 5", { 4 } },
        { "line vty 2 3", { 2, 3 } },
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.selection);
        // A new switch for each case keeps the passwords of one case out of the next.
        CBootedSwitch s;
        ASSERT_TRUE(s.booted);
        s.enter("global");
        EXPECT_EQ(s.type(std::string(c.selection) + "\rpassword Pw1\r"),
            std::string(c.selection) + "\nSwitch(config-line)#password Pw1\nSwitch(config-line)#");
        // All 16 lines are read, so a password that lands outside the selection is noticed as
        // well.
        for (int n = 0; n <= 15; ++n) {
            auto* vty = dynamic_cast<CommandSet::CLine*>(s.sw->getVirtualLine(n));
            ASSERT_NE(vty, nullptr) << n;
            const bool given = std::find(c.given.begin(), c.given.end(), n) != c.given.end();
            EXPECT_EQ(vty->getPassword(), given ? "Pw1" : "") << n;
        }
        EXPECT_EQ(dynamic_cast<CommandSet::CLine*>(s.sw->getConsoleLine())->getPassword(), "");
    }
}

// The address commands shared with the routers give a VLAN interface its address and refuse an overlapping
// one; when the interface was removed meanwhile they say so and go back to global configuration.
TEST(SwitchRoad, VlanInterfacesTakeTheSharedAddressCommands)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    auto& vlans = *dynamic_cast<Switching::CVlanManager*>(s.sw->getVlanManager());
    s.enter("global");
    EXPECT_EQ(s.type("interface Vlan 1\rip address 10.0.0.1 255.255.255.0\rarp timeout 60\r"),
        "interface Vlan 1\nSwitch(config-if)#ip address 10.0.0.1 255.255.255.0\nSwitch(config-if)#arp "
        "timeout 60\n"
        "Switch(config-if)#");
    EXPECT_EQ(vlans.getVlanInterface(1)->getIpAddress().toString(), "10.0.0.1");
    // The timeout is typed as 60 and held as 60000, a thousand times as much.
    EXPECT_EQ(vlans.getVlanInterface(1)->getArpTimeout(), 60000);
    EXPECT_EQ(s.type("interface Vlan 10\rip address 10.0.0.9 255.255.0.0\r"),
        "interface Vlan 10\nSwitch(config-if)#ip address 10.0.0.9 255.255.0.0\n% 10.0.0.0 overlaps with "
        "Vlan1\n"
        "Switch(config-if)#");
    EXPECT_FALSE(vlans.getVlanInterface(10)->getIpAddress().isValid());
    for (const char* typed : { "ip address 10.1.0.1 255.255.255.0", "no ip address", "arp timeout 30",
             "description uplink", "mac-address 0000.1111.2222" }) {
        SCOPED_TRACE(typed);
        s.enter("global");
        // Typing the interface again creates it anew on each turn; it is then removed while the
        // console still stands in its mode.
        s.type("interface Vlan 10\r");
        ASSERT_TRUE(vlans.removeVlanInterface(10));
        EXPECT_EQ(s.type(std::string(typed) + "\r"),
            std::string(typed) + "\n%Invalid interface type and number\nSwitch(config)#");
    }
}

// The setup dialogue on a switch offers its VLAN interface, the one a switch is managed through, and gives
// it the address.
TEST(SwitchRoad, SetupManagesTheSwitchThroughItsVlanInterface)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.console().setScreenLength(500);
    s.enter("enable");
    // The answers run up to the interface question: two times yes, the host name and three
    // passwords. The interface table is printed on the way there.
    const CLines summary = splitLines(s.type("setup\ryes\ryes\rS9\rsecret1\rpass1\rvty1\r"));
    CLines rows;
    std::copy_if(summary.begin(), summary.end(), std::back_inserter(rows),
        [](const std::string& row) { return row.rfind("Vlan", 0) == 0 || row.rfind("Fast", 0) == 0; });
    // 24 FastEthernet ports and one VLAN interface make 25 rows, with the VLAN interface last.
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows.front(), "FastEthernet0/1        unassigned      YES manual down                  down");
    EXPECT_EQ(rows.back(), "Vlan1                  unassigned      YES manual administratively down down");
    EXPECT_EQ(s.type("Vlan1\r"),
        "Vlan1\n\nConfiguring interface Vlan1:\n  Configure IP on this interface? [yes]: ");
    // The empty line accepts the offered yes, then come address and mask. The final 2 ends the
    // dialogue with the configuration both applied and saved, as the checks below show.
    s.type("\r10.0.0.5\r255.255.255.0\r2\r");
    EXPECT_EQ(s.sw->getHostName(), "S9");
    const CLines running = s.runningConfig();
    EXPECT_EQ(section(running, "interface Vlan1"),
        (CLines { "interface Vlan1", " ip address 10.0.0.5 255.255.255.0" }));
    EXPECT_EQ(s.sw->getStartupConfig(), running);
}

} // namespace
} // namespace SwitchRoadCases
