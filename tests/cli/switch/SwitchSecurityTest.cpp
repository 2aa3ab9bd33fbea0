/*
 * Types port security commands on FastEthernet0/1, and on a second port where two ports must
 * interact, and checks both the printed answer and the record kept by the port. The fixture leaves
 * the console in interface configuration mode, where the tests' switchport commands apply. Much
 * depends on order: whether a record exists, whether security is switched on and which addresses
 * are already held decide if the next command is accepted, refused with a message or silently
 * without effect.
 */
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/switching/MacTable.h"
#include "engine/protocols/switching/PortSecurity.h"
#include "engine/protocols/switching/Vlan.h"
#include "tests/cli/switch/SwitchKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace SwitchSecurityCases {
namespace {

using SwitchKit::CBootedSwitch;

class SwitchPortSecurity : public ::testing::Test
{
protected:
    // A failed assertion here also keeps the test body from running, so the tests can count on a
    // booted switch.
    void SetUp() override
    {
        ASSERT_TRUE(s.booted);
        s.enter("global");
        s.type("interface fa0/1\r");
    }
    // What a command printed before the next prompt.
    std::string printed(const std::string& command)
    {
        // The prompt is asked for after the command has run, so its length is right even if the
        // command changed the mode. "switchport mode access" prints 41 characters: 22 of echo, a
        // line end and the 18 of "Switch(config-if)#". That leaves an empty string, which stands
        // for silent acceptance.
        const std::string screen = s.type(command + "\r");
        const std::string prompt = s.console().getPrompt();
        const std::size_t start = command.size() + 1;
        return screen.substr(start, screen.size() - start - prompt.size());
    }
    // Gives null as long as the port has no security record. The name must be that of an existing
    // switch port, because the port is used unchecked.
    Switching::CPortSecurityProcess* record(const std::string& name)
    {
        auto* port = dynamic_cast<Port::CSwitchPort*>(s.sw->getPortByName(name));
        return dynamic_cast<Switching::CPortSecurityProcess*>(port->findPortSecurity());
    }

    CBootedSwitch s;
};

TEST_F(SwitchPortSecurity, IsSwitchedOnOnlyOnAStaticPort)
{
    // The port starts in a dynamic mode. The refusal comes before anything is created, so there is
    // still no record.
    EXPECT_EQ(printed("switchport port-security"), "Command rejected: FastEthernet0/1 is a dynamic port.\n");
    EXPECT_EQ(record("FastEthernet0/1"), nullptr);
    EXPECT_EQ(printed("switchport mode access"), "");
    EXPECT_EQ(printed("switchport port-security"), "");
    ASSERT_NE(record("FastEthernet0/1"), nullptr);
    EXPECT_TRUE(record("FastEthernet0/1")->isEnabled());
    // Switching it on a second time is accepted in silence.
    EXPECT_EQ(printed("switchport port-security"), "");
    // The rule holds both ways: a dynamic port cannot be secured, and a secured port cannot be
    // made dynamic.
    EXPECT_EQ(printed("switchport mode dynamic auto"), "Command rejected: Conflict with Port Security\n");
    // The "no" form switches the record off but does not remove it, as the next line still reads
    // it.
    EXPECT_EQ(printed("no switchport port-security"), "");
    EXPECT_FALSE(record("FastEthernet0/1")->isEnabled());
    // A port with a static MAC entry cannot be secured.
    s.type("mac-address-table static 0001.0000.0009 vlan 1 interface fa0/2\rinterface fa0/2\rswitchport mode "
           "access\r");
    // Fa0/2 is in access mode by now, so the static entry is the only obstacle left.
    EXPECT_EQ(
        printed("switchport port-security"), "Command rejected: FastEthernet0/2 has static addresses.\n");
}

TEST_F(SwitchPortSecurity, SecureAddressesNeedARecordRoomAndNoDuplicate)
{
    // No switchport port-security command has been accepted yet, so there is no record to hold the
    // address.
    EXPECT_EQ(printed("switchport port-security mac-address 0001.0001.0001"),
        "Port-security not enabled on interface FastEthernet0/1.\n");
    // Setting a maximum creates the record, still switched off; that is enough for addresses to be
    // accepted.
    EXPECT_EQ(printed("switchport port-security maximum 2"), "");
    ASSERT_NE(record("FastEthernet0/1"), nullptr);
    EXPECT_FALSE(record("FastEthernet0/1")->isEnabled());
    // Each group is filled up with zeros to four digits and case does not matter: 1.a.BC is
    // 0001.000a.00bc. The long form is therefore a duplicate.
    EXPECT_EQ(printed("switchport port-security mac-address 1.a.BC"), "");
    EXPECT_TRUE(record("FastEthernet0/1")->hasSecureAddress(CMacAddress(std::string("0001.000A.00BC"))));
    EXPECT_EQ(printed("switchport port-security mac-address 0001.000a.00bc"),
        "Found duplicate mac-address 0001.000a.00bc.\n");
    // The second address fills the maximum of 2, so the third is refused.
    EXPECT_EQ(printed("switchport port-security mac-address 0001.0001.0001"), "");
    EXPECT_EQ(printed("switchport port-security mac-address 0001.0001.0002"),
        "Total secure mac-addresses on interface FastEthernet0/1 has reached maximum limit.\n");
    // The port is full at this point too, yet the answer is about sticky: that condition is
    // reported first.
    EXPECT_EQ(printed("switchport port-security mac-address sticky 0001.0001.0003"),
        "Sticky mac is not enabled.\n");
    EXPECT_EQ(printed("no switchport port-security mac-address 0001.0001.0001"), "");
    EXPECT_FALSE(record("FastEthernet0/1")->hasSecureAddress(CMacAddress(std::string("0001.0001.0001"))));
    // Another port of the same VLAN that secures the address; one of another VLAN does not clash.
    s.type("interface fa0/2\rswitchport port-security maximum 3\r");
    // Both ports are in VLAN 1 here, and Fa0/1 still holds this address.
    EXPECT_EQ(printed("switchport port-security mac-address 0001.000a.00bc"),
        "Found duplicate mac-address 0001.000a.00bc.\n");
    s.type("switchport access vlan 20\r");
    EXPECT_EQ(printed("switchport port-security mac-address 0001.000a.00bc"), "");
    // Without an address the command switches sticky on, which lets the next one name a sticky
    // address.
    EXPECT_EQ(printed("switchport port-security mac-address sticky"), "");
    EXPECT_EQ(printed("switchport port-security mac-address sticky 0001.0001.0007"), "");
    EXPECT_EQ(record("FastEthernet0/2")->getSecureAddressKind(CMacAddress(std::string("0001.0001.0007"))),
        Switching::CPortSecurityProcess::eSticky);
}

TEST_F(SwitchPortSecurity, TheMaximumIsNeverBelowTheAddressesInUse)
{
    s.type("switchport mode access\rswitchport port-security maximum 2\r"
           "switchport port-security mac-address 0001.0001.0001\rswitchport port-security mac-address "
           "0001.0001.0002\r");
    // While security is off, a maximum below the two addresses held draws no message, but it is
    // not taken either: the value stays 2. Once security is on, the same command is refused aloud.
    EXPECT_EQ(printed("switchport port-security maximum 1"), "");
    EXPECT_EQ(record("FastEthernet0/1")->getMaximum(), 2u);
    s.type("switchport port-security\r");
    EXPECT_EQ(printed("switchport port-security maximum 1"),
        "Maximum is less than number of currently secured mac-addresses.\n");
    // The "no" form goes back to the default of 1, which is also too small for two addresses.
    EXPECT_EQ(printed("no switchport port-security maximum"),
        "Maximum is less than number of currently secured mac-addresses.\n");
    EXPECT_EQ(record("FastEthernet0/1")->getMaximum(), 2u);
    EXPECT_EQ(printed("switchport port-security violation shutdown"), "");
    EXPECT_EQ(printed("no switchport port-security violation"), "");
}

TEST_F(SwitchPortSecurity, ShowPortSecurityInterfacePrintsTheRecord)
{
    s.enter("enable");
    // These four lines are the same before and after the port is configured, so both expected
    // texts share them.
    const std::string fixedTail = "Violation Mode             : Shutdown\n"
                                  "Aging Time                 : 0 mins\n"
                                  "Aging Type                 : Absolute\n"
                                  "SecureStatic Address Aging : Disabled\n";
    // Nothing has been configured yet, so this shows the defaults, among them a maximum of 1.
    EXPECT_EQ(s.type("show port-security interface fa0/1\r"),
        "show port-security interface fa0/1\n"
        "Port Security              : Disabled\n"
        "Port Status                : Secure-down\n"
            + fixedTail
            + "Maximum MAC Addresses      : 1\n"
              "Total MAC Addresses        : 0\n"
              "Configured MAC Addresses   : 0\n"
              "Sticky MAC Addresses       : 0\n"
              "Last Source Address:Vlan   : 0000.0000.0000:0\n"
              "Security Violation Count   : 0\n"
              "Switch#");
    s.enter("intF");
    s.type("switchport mode access\rswitchport port-security maximum 4\rswitchport port-security\r"
           "switchport port-security mac-address 0001.0001.0001\r");
    s.enter("enable");
    // The one typed address counts as configured and not as sticky, so the total is 1 + 0. The
    // fixture plugs in no cable, and the status stays Secure-down although security is now
    // enabled.
    EXPECT_EQ(s.type("show port-security interface FastEthernet 0/1 | include Port\r"),
        "show port-security interface FastEthernet 0/1 | include Port\n"
        "Port Security              : Enabled\n"
        "Port Status                : Secure-down\n"
            + fixedTail
            + "Maximum MAC Addresses      : 4\n"
              "Total MAC Addresses        : 1\n"
              "Configured MAC Addresses   : 1\n"
              "Sticky MAC Addresses       : 0\n"
              "Last Source Address:Vlan   : 0000.0000.0000:0\n"
              "Security Violation Count   : 0\n"
              "\n"
              "Switch#");
    EXPECT_EQ(s.type("show port-security\r"), "show port-security\nSwitch#");
    // The settings are in the running configuration, the addresses in upper case.
    const std::vector<std::string> running = s.runningConfig();
    const auto section = std::find(running.begin(), running.end(), "interface FastEthernet0/1");
    ASSERT_NE(section, running.end());
    // The closing "!" is part of the slice, which proves that the port has no further settings.
    // The maximum is listed after the switch-on although it was typed before it.
    EXPECT_EQ(std::vector<std::string>(section, section + 6),
        (std::vector<std::string> { "interface FastEthernet0/1", " switchport mode access",
            " switchport port-security", " switchport port-security maximum 4",
            " switchport port-security mac-address 0001.0001.0001", "!" }));
}

} // namespace
} // namespace SwitchSecurityCases
