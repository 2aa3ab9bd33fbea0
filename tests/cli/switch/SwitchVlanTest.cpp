/*
 * Configures VLANs and VTP by typing at a booted switch console, and checks both the printed text
 * and the resulting state. The helpers vlans() and vtp() reach past the console into the same
 * switch, which lets a test confirm what a command stored, fill the database or change the VTP
 * mode without typing. The same operations are tried from global configuration and from the VLAN
 * database mode, whose messages differ. Steps in a table share one switch and build on each other,
 * so their order matters.
 */
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/switching/Vlan.h"
#include "engine/protocols/vtp/VtpProcess.h"
#include "tests/cli/switch/SwitchKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SwitchVlanCases {
namespace {

using SwitchKit::CBootedSwitch;

// Works for a switch whose VLAN manager really is a CVlanManager: the result of the cast is
// dereferenced at once. The reference points into the switch held by s and must not outlive it.
Switching::CVlanManager& vlans(CBootedSwitch& s)
{
    return *dynamic_cast<Switching::CVlanManager*>(s.sw->getVlanManager());
}

// Follows the same pattern as vlans(), with the same conditions on the concrete type and on the
// lifetime of s.
Vtp::CVtpProcess& vtp(CBootedSwitch& s)
{
    return *dynamic_cast<Vtp::CVtpProcess*>(s.sw->getVtp());
}

std::string vlanName(CBootedSwitch& s, std::uint32_t number)
{
    const Switching::CVlan* vlan = vlans(s).getVlan(number);
    return vlan ? vlan->getName().toStdString() : "<none>";
}

// Fills the database to its limit with VLANs 100 and up.
void fillDatabase(CBootedSwitch& s)
{
    // The count is read again on each round, so VLANs a test has already made are part of the
    // limit. Starting at 100 keeps clear of the low numbers that the tests type themselves. A
    // failed ASSERT_TRUE returns from this helper only, not from the calling test.
    for (std::uint32_t n = 100; vlans(s).getVlanCount() < vlans(s).getMaxVlanCount(); ++n)
        ASSERT_TRUE(vlans(s).addVlan(n, QString()));
}

// Common to both ways of configuring. The caller appends the closing line, which is "APPLY VLAN
// changes failed." in global configuration and "APPLY failed." in the VLAN database mode.
const std::string kTooMany = "Proposed configuration has too many VLANs for this device's core memory\n"
                             "resources.  Either reduce the number of VLANs proposed or use another VTP\n"
                             "device to configure database.  (The latter will cause this device to enter\n"
                             "TRANSPARENT mode automatically if propagated to it.)\n";

const std::string kRule = "---- -------------------------------- --------- -------------------------------\n";

TEST(SwitchVlans, AVlanNamedAndGivenAPortShowsInTheBriefTable)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.enter("global");
    EXPECT_EQ(s.type("hostname S1\r"), "hostname S1\nS1(config)#");
    // Creates the VLAN and enters its mode in one step.
    EXPECT_EQ(s.type("vlan 10\r"), "vlan 10\nS1(config-vlan)#");
    EXPECT_EQ(s.type("name Sales\r"), "name Sales\nS1(config-vlan)#");
    // Typed in VLAN mode, yet it moves straight to the interface without an exit in between.
    EXPECT_EQ(s.type("interface FastEthernet0/1\r"), "interface FastEthernet0/1\nS1(config-if)#");
    EXPECT_EQ(s.type("switchport access vlan 10\r"), "switchport access vlan 10\nS1(config-if)#");
    EXPECT_EQ(s.type("end\r"), "end\n%SYS-5-CONFIG_I: Configured from console by console\nS1#");
    s.console().setScreenLength(200);
    // Continuation lines start under the Ports column. The columns before it take 4 + 1 + 32 + 1 +
    // 9 + 1 = 48 characters, as the dashes of kRule show.
    const std::string blank48(48, ' ');
    // Fa0/1 has moved from the row of VLAN 1 to that of VLAN 10. The 23 ports left, Fa0/2 to
    // Fa0/24, are printed four to a line: five full lines and one of three.
    EXPECT_EQ(s.type("show vlan brief\r"),
        "show vlan brief\n"
        "\n"
        "VLAN Name                             Status    Ports\n"
            + kRule + "1    default                          active    Fa0/2, Fa0/3, Fa0/4, Fa0/5\n" + blank48
            + "Fa0/6, Fa0/7, Fa0/8, Fa0/9\n" + blank48 + "Fa0/10, Fa0/11, Fa0/12, Fa0/13\n" + blank48
            + "Fa0/14, Fa0/15, Fa0/16, Fa0/17\n" + blank48 + "Fa0/18, Fa0/19, Fa0/20, Fa0/21\n" + blank48
            + "Fa0/22, Fa0/23, Fa0/24\n"
              "10   Sales                            active    Fa0/1\n"
              "1002 fddi-default                     active    \n"
              "1003 token-ring-default               active    \n"
              "1004 fddinet-default                  active    \n"
              "1005 trnet-default                    active    \n"
              "S1#");
    // Six VLANs: 1, the new 10, and the four defaults 1002 to 1005.
    EXPECT_NE(s.type("show vtp status\r").find("\nNumber of existing VLANs        : 6\n"), std::string::npos);
}

TEST(SwitchVlans, ShowVlanByIdAndNameTellsWhatItDoesNotHold)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.enter("enable");
    // The listing for one VLAN adds a second table with its details. The SAID shown is 100000 plus
    // the VLAN number, so 1005 gives 101005.
    EXPECT_EQ(s.type("show vlan id 1005\r"),
        "show vlan id 1005\n\nVLAN Name                             Status    Ports\n" + kRule
            + "1005 trnet-default                    active    \n"
              "\n"
              "VLAN Type  SAID       MTU   Parent RingNo BridgeNo Stp  BrdgMode Trans1 Trans2\n"
              "---- ----- ---------- ----- ------ ------ -------- ---- -------- ------ ------\n"
              "1005 enet  101005     1500  -      -      -        -    -        0      0\n"
              "\n"
              "Switch#");
    // 30 is an acceptable number that is not in the database, so the command runs and says so.
    // 1006, further down, is refused as invalid input before any lookup.
    EXPECT_EQ(s.type("show vlan id 30\r"),
        "show vlan id 30\nVLAN id 30 not found in current VLAN database\nSwitch#");
    // Names are matched with their case: DEFAULT is not found, while default is.
    EXPECT_EQ(s.type("show vlan name DEFAULT\r"),
        "show vlan name DEFAULT\nVLAN DEFAULT not found in current VLAN database\nSwitch#");
    EXPECT_NE(s.type("show vlan name default\r").find("1    default "), std::string::npos);
    EXPECT_NE(s.type("show vlan id 1006\r").find("% Invalid input detected"), std::string::npos);
}

TEST(SwitchVlans, GlobalVlanCommandsProtectTheDefaultsAndTheLimit)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.enter("global");
    EXPECT_EQ(s.type("no vlan 1\r"), "no vlan 1\nDefault VLAN 1 may not be deleted.\nSwitch(config)#");
    EXPECT_EQ(
        s.type("no vlan 1003\r"), "no vlan 1003\nDefault VLAN 1003 may not be deleted.\nSwitch(config)#");
    // Deleting a VLAN that does not exist is silent here, whereas the VLAN database mode reports
    // it.
    EXPECT_EQ(s.type("no vlan 30\r"), "no vlan 30\nSwitch(config)#");
    // Gives VLAN 20 the name that VLAN 10 would receive by default, "VLAN" plus the number in four
    // digits. That sets up the clash in the next step.
    EXPECT_EQ(s.type("vlan 20\rname VLAN0010\rexit\r"),
        "vlan 20\nSwitch(config-vlan)#name VLAN0010\nSwitch(config-vlan)#exit\nSwitch(config)#");
    EXPECT_EQ(s.type("vlan 10\r"),
        "vlan 10\nVLAN #20 and #10 have an identical name: VLAN0010\nAPPLY VLAN changes "
        "failed.\nSwitch(config)#");
    // The refused VLAN must not be left behind in the database under some other name or none.
    EXPECT_EQ(vlans(s).getVlan(10), nullptr);
    // The mode of a default VLAN can be entered; only the renaming is refused, and the console
    // stays in that mode.
    EXPECT_EQ(s.type("vlan 1\rname Office\r"),
        "vlan 1\nSwitch(config-vlan)#name Office\nDefault VLAN 1 may not have its name "
        "changed.\nSwitch(config-vlan)#");
    EXPECT_EQ(s.type("vlan 30\rname Lab\rno name\r"),
        "vlan 30\nSwitch(config-vlan)#name Lab\nSwitch(config-vlan)#no name\nSwitch(config-vlan)#");
    // "no name" does not leave the name empty but returns to the default one, here VLAN0030 in
    // place of Lab.
    EXPECT_EQ(vlanName(s, 30), "VLAN0030");
    EXPECT_EQ(s.type("name VLAN0010\r"),
        "name VLAN0010\nVLAN #20 and #30 have an identical name: VLAN0010\nSwitch(config-vlan)#");
    // Typed while still in the mode of VLAN 30 itself.
    s.type("no vlan 30\r");
    EXPECT_EQ(vlans(s).getVlan(30), nullptr);
    fillDatabase(s);
    // 40 is not in the database yet, so it would need a new entry beyond the limit.
    EXPECT_EQ(s.type("vlan 40\r"), "vlan 40\n" + kTooMany + "APPLY VLAN changes failed.\nSwitch(config)#");
    EXPECT_EQ(vlans(s).getVlan(40), nullptr);
    vtp(s).setMode(Vtp::CVtpProcess::eClient);
    // VLAN 20 already exists, yet in client mode even opening it is refused, and the console stays
    // in global configuration.
    EXPECT_EQ(s.type("vlan 20\r"),
        "vlan 20\nVTP VLAN configuration not allowed when device is in CLIENT mode.\nSwitch(config)#");
}

// A VLAN deleted behind the VLAN mode's back (another line, VTP, the window) is not renamed by "name".
TEST(SwitchVlans, NamingAVlanThatWasDeletedMeanwhileReturnsToGlobalConfiguration)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.enter("global");
    s.type("vlan 10\r");
    // Removed directly through the manager, so the console still stands in the mode of VLAN 10
    // when the name is typed.
    ASSERT_TRUE(vlans(s).removeVlan(10));
    EXPECT_EQ(s.type("name Sales\r"), "name Sales\nSwitch(config)#");
    EXPECT_EQ(vlans(s).getVlan(10), nullptr);
    // The name must not have ended up on another VLAN either.
    EXPECT_EQ(vlans(s).findVlanByName("Sales"), nullptr);
}

TEST(SwitchVlans, TheVlanDatabaseModeAddsRenamesAndDeletesAtOnce)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.enter("enable");
    EXPECT_EQ(s.type("vlan database\r"),
        "vlan database\n"
        "% Warning: It is recommended to configure VLAN from config mode,\n"
        "  as VLAN database mode is being deprecated. Please consult user\n"
        "  documentation for configuring VTP/VLAN in config mode.\n"
        "\n"
        "Switch(vlan)#");
    struct CStep
    {
        const char* typed;
        const char* printed;
    };
    // Each row relies on the ones before it. VLAN 10 is added as VLAN0010 and becomes Sales, so
    // creating 30 as Sales is refused; 30 is then missing for the later "no" rows. Typing "vlan
    // 10" again reports a modification although nothing changes.
    const std::vector<CStep> steps = {
        { "vlan 10", "VLAN 10 added:\n    Name: VLAN0010\n" },
        { "vlan 10", "VLAN 10 modified:\n" },
        { "vlan 10 name Sales", "VLAN 10 modified:\n    Name: Sales\n" },
        { "vlan 20 name Lab", "VLAN 20 added:\n    Name: Lab\n" },
        { "vlan 30 name Sales", "VLAN #10 and #30 have an identical name: Sales\nAPPLY failed.\n" },
        { "vlan 1 name Main", "A default VLAN may not have its name changed.\n" },
        { "no vlan 10 name", "    Name: VLAN0010\n" },
        { "no vlan 1002 name", "Error on database apply 23: Attempt to change name of a default VLAN\n" },
        { "no vlan 30 name", "VLAN 30 does not exist\n" },
        { "no vlan 30", "VLAN 30 does not exist\n" },
        { "no vlan 1", "A default VLAN may not be deleted.\n" },
        { "no vlan 20", "Deleting VLAN 20...\n" },
    };
    for (const CStep& step : steps) {
        SCOPED_TRACE(step.typed);
        // The whole answer is compared: the echo, the message and the unchanged prompt, so stray
        // output fails too.
        EXPECT_EQ(s.type(std::string(step.typed) + "\r"),
            std::string(step.typed) + "\n" + step.printed + "Switch(vlan)#");
    }
    // Checked before leaving the mode, which shows that the edits took effect line by line and did
    // not wait for exit.
    EXPECT_EQ(vlanName(s, 10), "VLAN0010");
    EXPECT_EQ(vlans(s).getVlan(20), nullptr);
    fillDatabase(s);
    EXPECT_EQ(s.type("vlan 50\r"), "vlan 50\n" + kTooMany + "APPLY failed.\nSwitch(vlan)#");
    // Set on the process directly. The two commands that follow are both refused in client mode,
    // but with different wording.
    vtp(s).setMode(Vtp::CVtpProcess::eClient);
    EXPECT_EQ(s.type("vlan 10 name X\r"),
        "vlan 10 name X\nApply not allowed when device is in CLIENT state.\nSwitch(vlan)#");
    EXPECT_EQ(s.type("no vlan 10\r"),
        "no vlan 10\nVTP VLAN configuration not allowed when device is in CLIENT mode.\nSwitch(vlan)#");
    // Exit still reports a completed APPLY, although the last commands were refused.
    EXPECT_EQ(s.type("exit\r"), "exit\nAPPLY completed.\nExiting....\nSwitch#");
    EXPECT_EQ(s.console().getCurrentModeName(), "enable");
}

TEST(SwitchVtp, ModeDomainPasswordAndVersionAnswerAsTheSwitchDoes)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.enter("global");
    struct CStep
    {
        const char* typed;
        const char* printed;
    };
    // The order carries the test: a password needs a domain first, so it fails while the domain is
    // NULL. The long domain has 40 characters and is cut to 32, three runs of ten digits plus
    // "01". In client mode the version can no longer be changed, but the password can still be
    // cleared.
    const std::vector<CStep> steps = {
        { "vtp password secret", " %The VTP password cannot be set for NULL domain\n" },
        { "no vtp password", "No password currently set.\n" },
        { "vtp domain Lab", "Changing VTP domain name from NULL to Lab\n" },
        { "vtp domain Lab", "Domain name already set to Lab.\n" },
        { "vtp domain 0123456789012345678901234567890123456789",
            "Domain name is truncated to 32 characters, maximum VTP domain name length.\n"
            "Changing VTP domain name from Lab to 01234567890123456789012345678901\n" },
        { "vtp password secret", "Setting device VLAN database password to secret\n" },
        { "vtp password secret", "Password already set to secret\n" },
        { "vtp version 1", "VTP mode already in V1.\n" },
        { "vtp version 2", "" },
        { "no vtp version 2", "" },
        { "vtp mode transparent", "Setting device to VTP TRANSPARENT mode.\n" },
        { "vtp mode transparent", "Device mode already VTP TRANSPARENT.\n" },
        { "no vtp mode", "Resetting device to VTP SERVER mode.\n" },
        { "no vtp mode", "Device mode already VTP SERVER.\n" },
        { "vtp mode client", "Setting device to VTP CLIENT mode.\n" },
        { "vtp version 2", "Cannot modify version in VTP client mode\n" },
        { "no vtp password", "Clearing device VLAN database password.\n" },
    };
    for (const CStep& step : steps) {
        SCOPED_TRACE(step.typed);
        EXPECT_EQ(s.type(std::string(step.typed) + "\r"),
            std::string(step.typed) + "\n" + step.printed + "Switch(config)#");
    }
    EXPECT_EQ(vtp(s).getDomainName(), "01234567890123456789012345678901");
    // "no vtp version 2" put the version back to 1, and the later attempt in client mode did not
    // alter it.
    EXPECT_EQ(vtp(s).getVersion(), 1);
    EXPECT_TRUE(vtp(s).getPassword().empty());
    s.enter("enable");
    EXPECT_EQ(
        s.type("show vtp password\r"), "show vtp password\nThe VTP password is not configured.\nSwitch#");
    const std::string status = s.type("show vtp status\r");
    EXPECT_NE(status.find("\nVTP Operating Mode              : Client\n"), std::string::npos);
    EXPECT_EQ(status.find("Local updater ID"), std::string::npos) << "servers only";
}

TEST(SwitchVtp, TheVlanDatabaseModeSetsModesAndVersionTwo)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.enter("vlanDatabase");
    struct CStep
    {
        const char* typed;
        const char* printed;
    };
    // Starting from a mode other than transparent, the first row is refused. "no vtp client" then
    // resets the device to server although it was transparent at that point. Repeating v2-mode
    // gives the same answer as the first time.
    const std::vector<CStep> steps = {
        { "no vtp transparent", "Device mode not VTP transparent\n" },
        { "vtp transparent", "Setting device to VTP TRANSPARENT mode.\n" },
        { "no vtp client", "Resetting device to VTP SERVER mode.\n" },
        { "vtp server", "Device mode already VTP SERVER.\n" },
        { "vtp v2-mode", "V2 mode enabled.\n" },
        { "vtp v2-mode", "V2 mode enabled.\n" },
    };
    for (const CStep& step : steps) {
        SCOPED_TRACE(step.typed);
        EXPECT_EQ(s.type(std::string(step.typed) + "\r"),
            std::string(step.typed) + "\n" + step.printed + "Switch(vlan)#");
    }
    EXPECT_EQ(vtp(s).getMode(), Vtp::CVtpProcess::eServer);
    EXPECT_EQ(vtp(s).getVersion(), 2);
    s.enter("enable");
    const std::string status = s.type("show vtp status\r");
    EXPECT_NE(status.find("\nVTP V2 Mode                     : Enabled\n"), std::string::npos);
    EXPECT_NE(
        status.find("\nLocal updater ID is 0.0.0.0 (no valid interface found)\nSwitch#"), std::string::npos);
    s.type("clear vtp counters\r");
    const std::string counters = s.type("show vtp counters\r");
    EXPECT_NE(counters.find("\nSummary advertisements received    : 0\n"), std::string::npos);
    EXPECT_NE(counters.find("\nNumber of config digest errors     : 0\n"), std::string::npos);
}

} // namespace
} // namespace SwitchVlanCases
