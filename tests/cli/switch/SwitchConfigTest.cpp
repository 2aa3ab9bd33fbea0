/*
 * Compares the running configuration of a booted switch, line by line, with what its settings
 * should produce. Each test boots its own switch, changes it through the console or directly on
 * the device and its ports, and reads the configuration as a list of lines. Helpers cut out one
 * section or look for one whole line, so a test can pin the part it is about. The last test saves
 * a configured switch, loads it into a second one and expects both to show the same.
 */
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/switching/Vlan.h"
#include "engine/protocols/vtp/VtpProcess.h"
#include "tests/cli/switch/SwitchKit.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace SwitchConfigCases {
namespace {

using CLines = std::vector<std::string>;
using Port::CSwitchPort;
using SwitchKit::CBootedSwitch;

// The port has to exist under its full name, such as "FastEthernet0/2", and be a switch port; the
// result is used without a test for null.
CSwitchPort& port(CBootedSwitch& s, const std::string& name)
{
    return *dynamic_cast<CSwitchPort*>(s.sw->getPortByName(name));
}

// The section that starts with the line, up to its closing "!".
CLines section(const CLines& lines, const std::string& head)
{
    // Whole lines are compared, so "interface FastEthernet0/1" does not stop at "interface
    // FastEthernet0/10". A head that is not found gives an empty list, which no expected section
    // equals.
    auto start = std::find(lines.begin(), lines.end(), head);
    if (start == lines.end())
        return {};
    // The "!" itself is left out. If none follows, the section runs to the end of the list.
    return CLines(start, std::find(start, lines.end(), "!"));
}

bool holds(const CLines& lines, const std::string& line)
{
    // The line must match in full, with its leading blank: "vlan 10" is not found in " switchport
    // access vlan 10".
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(SwitchRunningConfig, ADefaultSwitchWritesItsHeadBarePortsAndTail)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    const CLines lines = s.runningConfig();
    // The checks below take 9 lines from the front and 3 from the back, 12 together, so a shorter
    // list must stop the test here.
    ASSERT_GT(lines.size(), 12u);
    EXPECT_EQ(CLines(lines.begin(), lines.begin() + 9),
        (CLines { "!", "version 31.5", "no service password-encryption", "!", "hostname Switch", "!", "!",
            "!", "interface FastEthernet0/1" }));
    for (int i = 1; i <= 24; ++i) {
        const std::string head = "interface FastEthernet0/" + std::to_string(i);
        // A port with default settings writes its head and nothing else.
        EXPECT_EQ(section(lines, head), CLines { head });
    }
    // Unlike the physical ports, the VLAN interface spells out its default state.
    EXPECT_EQ(
        section(lines, "interface Vlan1"), (CLines { "interface Vlan1", " no ip address", " shutdown" }));
    EXPECT_EQ(CLines(lines.end() - 3, lines.end()), (CLines { "!", "end", "" }));
    for (const std::string& line : lines) {
        // rfind with position 0 looks only at the start of the line, so 0 means that the line
        // begins with the word. Indented lines such as " switchport access vlan 10" cannot match.
        EXPECT_NE(line.rfind("vtp ", 0), 0u) << line;
        EXPECT_NE(line.rfind("vlan ", 0), 0u) << line;
        EXPECT_NE(line.rfind("ip default-gateway", 0), 0u) << line;
        EXPECT_NE(line.rfind("mac-address-table static", 0), 0u) << line;
    }
}

TEST(SwitchRunningConfig, ATransparentSwitchWritesItsVtpSettingsAndItsVlans)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.enter("global");
    // "vlan 20" is typed while still inside VLAN 10, and the single exit then leads back to global
    // mode.
    s.type("vlan 10\rname Sales\rvlan 20\rexit\r");
    EXPECT_FALSE(holds(s.runningConfig(), "vlan 10")) << "a server keeps its VLANs in vlan.dat";
    // Typed as domain, password, version and mode, but expected below as domain, mode, password,
    // version: the output has its own order. VLAN 20 was given no name and so has no name line.
    s.type("vtp domain Lab\rvtp password pw\rvtp version 2\r");
    EXPECT_EQ(s.type("vtp mode transparent\r"),
        "vtp mode transparent\nSetting device to VTP TRANSPARENT mode.\nSwitch(config)#");
    const CLines lines = s.runningConfig();
    const auto start = std::find(lines.begin(), lines.end(), "vtp domain Lab");
    ASSERT_NE(start, lines.end());
    // Reads 12 lines from the VTP domain on, up to the first interface head, which shows that the
    // VLANs stand between the VTP settings and the ports.
    EXPECT_EQ(CLines(start, start + 12),
        (CLines { "vtp domain Lab", "vtp mode transparent", "vtp password pw", "vtp version 2", "!", "!",
            "vlan 10", " name Sales", "!", "vlan 20", "!", "interface FastEthernet0/1" }));
}

TEST(SwitchRunningConfig, PortSectionsHoldWhatDiffersFromThePortDefaults)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.enter("global");
    // The trunk mode is typed second but written after the native and allowed VLANs, so the
    // section does not depend on the typing order. "fa0/2" is the short form of FastEthernet0/2.
    s.type("interface fa0/2\rswitchport access vlan 10\rswitchport mode trunk\r"
           "switchport trunk native vlan 99\rswitchport trunk allowed vlan 1-10,20\rswitchport nonegotiate\r"
           "switchport voice vlan 5\rno lnq enable\r");
    port(s, "FastEthernet0/2").setDescription(QStringLiteral("Uplink to core"));
    // Taking out the whole range 1 to 1005 leaves no VLAN, and the empty list is written as "none"
    // rather than left out.
    port(s, "FastEthernet0/3").removeTrunkVlanRange(1, 1005);
    port(s, "FastEthernet0/4").setPower(false);
    const CLines lines = s.runningConfig();
    EXPECT_EQ(section(lines, "interface FastEthernet0/2"),
        (CLines { "interface FastEthernet0/2", " description Uplink to core", " switchport access vlan 10",
            " switchport trunk native vlan 99", " switchport trunk allowed vlan 1-10,20",
            " switchport mode trunk", " switchport nonegotiate", " switchport voice vlan 5",
            " no lnq enable" }));
    EXPECT_EQ(section(lines, "interface FastEthernet0/3"),
        (CLines { "interface FastEthernet0/3", " switchport trunk allowed vlan none" }));
    EXPECT_EQ(
        section(lines, "interface FastEthernet0/4"), (CLines { "interface FastEthernet0/4", " shutdown" }));
}

// A port whose negotiation is off as a whole and for duplex and speed alone gets each line once.
TEST(SwitchRunningConfig, DuplexAndSpeedAreWrittenOnceEach)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    CSwitchPort& fixed = port(s, "FastEthernet0/5");
    fixed.setAutoNegotiate(false);
    fixed.setFullDuplex(true);
    // The bandwidth of 10000 is written as "speed 10", so it is divided by 1000.
    fixed.setBandwidth(10000);
    CSwitchPort& duplexOnly = port(s, "FastEthernet0/6");
    // Only duplex leaves negotiation here, so the port gets no speed line.
    duplexOnly.setAutoNegotiateDuplex(false);
    duplexOnly.setFullDuplex(false);
    const CLines lines = s.runningConfig();
    EXPECT_EQ(section(lines, "interface FastEthernet0/5"),
        (CLines { "interface FastEthernet0/5", " duplex full", " speed 10" }));
    EXPECT_EQ(section(lines, "interface FastEthernet0/6"),
        (CLines { "interface FastEthernet0/6", " duplex half" }));
}

TEST(SwitchRunningConfig, WithEncryptionOnAClearEnablePasswordIsStoredEncoded)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    // Type 0 is clear text, and it is written without a type number in front of the password.
    s.sw->setEnablePassword("lantern", 0);
    EXPECT_TRUE(holds(s.runningConfig(), "enable password lantern"));
    s.sw->setPasswordEncryption(true);
    const CLines first = s.runningConfig();
    EXPECT_EQ(first[2], "service password-encryption");
    // The device itself now holds the encoded form, not just the written text. The expected line
    // is built from the stored password for that reason.
    EXPECT_EQ(s.sw->getEnablePasswordType(), 7);
    EXPECT_TRUE(holds(first, "enable password 7 " + s.sw->getEnablePassword()));
    // Writing the configuration again must not encode the password a second time.
    EXPECT_EQ(s.runningConfig(), first);
}

TEST(SwitchRunningConfig, AHostNameWithABlankIsQuoted)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.sw->setHostName("My Switch");
    // Index 4 is the host name's place in the fixed head of the configuration. A name without a
    // blank, such as Switch, is written there without quotes.
    EXPECT_EQ(s.runningConfig()[4], "hostname \"My Switch\"");
}

// Saved and opened again, a switch keeps its name, its VLANs, its VTP mode and its ports' settings.
TEST(SwitchRunningConfig, ASavedSwitchOpensAsItWasSaved)
{
    CBootedSwitch saved;
    ASSERT_TRUE(saved.booted);
    saved.enter("global");
    saved.type("hostname S1\rvlan 10\rname Sales\rinterface FastEthernet0/1\rswitchport access vlan 10\r"
               "interface fa0/2\rswitchport mode trunk\rswitchport trunk native vlan 99\r"
               "switchport trunk allowed vlan 1-10,20\rexit\rvtp mode transparent\rend\r");
    // The length is raised to 200 so that the VLAN table fits on one screen. Both switches need
    // the same value, since their texts are compared whole.
    saved.console().setScreenLength(200);
    saved.enter("enable");
    // The text includes the echo and the prompt, so the later comparison covers the host name as
    // well as the VLANs.
    const std::string table = saved.type("show vlan brief\r");
    const CLines running = saved.runningConfig();
    // Makes sure the typed settings took effect; otherwise two unchanged switches would compare
    // equal and prove nothing.
    ASSERT_TRUE(holds(running, " switchport access vlan 10"));
    QDomDocument doc;
    const QDomElement element = saved.sw->serialize(doc);

    CBootedSwitch opened;
    ASSERT_TRUE(opened.booted);
    QString error;
    // The second switch has already booted with defaults, so whatever matches below must come from
    // the saved element.
    ASSERT_TRUE(opened.sw->deserialize(element, &error)) << error.toStdString();
    opened.net.time.runFor(1000);
    opened.screen.take();
    // The saved console stood in enable mode, yet the opened switch starts at the user prompt: the
    // name is restored, the privileged session is not.
    EXPECT_EQ(opened.type("\r"), "\n\nS1>");
    opened.console().setScreenLength(200);
    opened.enter("enable");
    EXPECT_EQ(opened.type("show vlan brief\r"), table);
    EXPECT_EQ(opened.runningConfig(), running);
    EXPECT_EQ(
        dynamic_cast<Vtp::CVtpProcess*>(opened.sw->getVtp())->getMode(), Vtp::CVtpProcess::eTransparent);
}

} // namespace
} // namespace SwitchConfigCases
