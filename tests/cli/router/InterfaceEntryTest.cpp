/*
 * Checks how the console enters, creates and deletes interfaces by their typed names, and what
 * happens when a port disappears under a line that is configuring it. The fixture starts in global
 * configuration; typed() returns the output after the echo, while mode() and configured() tell
 * where the line ended up and which ports it is working on. Within a test the cases share one
 * router, so their order counts: a name typed a second time finds what the first one made or
 * deleted. The last test uses another router model and lends it a switch port.
 */
#include "cli/engine/Line.h"
#include "engine/devices/Router.h"
#include "engine/ports/Loopback.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SwitchPort.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

namespace InterfaceEntryCases {

namespace {

// A Router-CX (FastEthernet0/0, Serial2/0, Serial3/0, FastEthernet4/0 ...) at "Router(config)#".
class InterfaceEntry : public ::testing::Test
{
protected:
    void SetUp() override { r.enter("global"); }

    // Types the line and gives back what the screen shows after the echo.
    std::string typed(const std::string& text)
    {
        r.type(text + "\r");
        const std::string screen = r.screen.take();
        // Drops the echoed text and its line break; a screen shorter than that gives an empty
        // string instead of an exception.
        return screen.substr(std::min(screen.size(), text.size() + 1));
    }
    std::string mode() { return r.console().getCurrentModeName(); }
    // A copy of the line's own list; interfacePorts() itself can be changed in place, as the
    // clear() below does.
    std::vector<std::string> configured() { return r.console().interfacePorts(); }

    RouterKit::CBootedRouter r { "Router-CX" };
};

TEST_F(InterfaceEntry, EachNameFormEntersItsModeAndAMissingOneIsRefused)
{
    struct CCase
    {
        const char* line;
        const char* output;
        const char* mode;
        // Empty for a line that must be refused and leave no port selected.
        const char* port;
    };
    // Loopback0 stands twice on purpose: the first line creates it and prints its link messages,
    // the second enters it silently. Sub-interface number 0 means the port itself, so "fa 4/0.0"
    // enters FastEthernet4/0. 2147483647 is the largest signed 32-bit number and is accepted for a
    // loopback, while 4294967295 would wrap to -1. Without Frame Relay a serial sub-interface is
    // refused, with a different message when a link kind is given.
    const std::vector<CCase> cases = {
        { "interface FastEthernet0/0", "Router(config-if)#", "intF", "FastEthernet0/0" },
        { "int fa 4/0.0", "Router(config-if)#", "intF", "FastEthernet4/0" },
        { "interface Serial2/0", "Router(config-if)#", "intS", "Serial2/0" },
        // A physical serial port typed with a link kind is just entered.
        { "interface Serial3/0 point-to-point", "Router(config-if)#", "intS", "Serial3/0" },
        { "int fa0/0.5", "Router(config-subif)#", "subIntF", "FastEthernet0/0.5" },
        // A new loopback comes up at once, and says so.
        { "interface Loopback0",
            "\n%LINK-5-CHANGED: Interface Loopback0, changed state to up\n"
            "%LINEPROTO-5-UPDOWN: Line protocol on Interface Loopback0, changed state to up\nRouter(config-if)#",
            "intLoopback", "Loopback0" },
        { "interface Loopback0", "Router(config-if)#", "intLoopback", "Loopback0" },
        { "interface Loopback2147483647",
            "\n%LINK-5-CHANGED: Interface Loopback2147483647, changed state to up\n"
            "%LINEPROTO-5-UPDOWN: Line protocol on Interface Loopback2147483647, changed state to up\n"
            "Router(config-if)#",
            "intLoopback", "Loopback2147483647" },
        { "interface Ethernet0/0", "%Invalid interface type and number\nRouter(config)#", "global", "" },
        { "interface FastEthernet9/9.1", "%Invalid interface type and number\nRouter(config)#", "global", "" },
        { "interface Serial2/0.1", "%Cannot create sub-interface\nRouter(config)#", "global", "" },
        { "interface Serial2/0.1 multipoint", "%Unable to create frame-relay subinterface\nRouter(config)#",
            "global", "" },
        // Beyond the router's signed sub-interface numbers: refused rather than named with a wrapped number.
        { "interface FastEthernet0/0.4294967295", "%Cannot create sub-interface\nRouter(config)#", "global", "" },
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.line);
        r.enter("global");
        // Without this, a refused line could be compared with the port left selected by the case
        // before it.
        r.console().interfacePorts().clear();
        EXPECT_EQ(typed(c.line), c.output);
        EXPECT_EQ(mode(), c.mode);
        // The first character of an empty string is its terminator, zero, so a refused case
        // expects an empty list and not a list with one empty name.
        EXPECT_EQ(configured(), c.port[0] ? std::vector<std::string> { c.port } : std::vector<std::string> {});
        if (c.port[0]) {
            EXPECT_NE(r.router->getPort(c.port), nullptr);
        }
    }
    // The second entry of a sub-interface finds the first.
    auto* parent = dynamic_cast<Port::CRouterPort*>(r.router->getPort("FastEthernet0/0"));
    ASSERT_NE(parent, nullptr);
    // Just the .5 from the table: the refused number 4294967295 left no sub-interface on the
    // parent.
    EXPECT_EQ(parent->getSubInterfaceCount(), 1);
    r.enter("global");
    // The full name reaches the port that was created as "fa0/0.5".
    EXPECT_EQ(typed("interface FastEthernet0/0.5"), "Router(config-subif)#");
    EXPECT_EQ(parent->getSubInterfaceCount(), 1);
    EXPECT_TRUE(r.router->getPort("FastEthernet0/0.5")->getPower()) << "a new sub-interface is switched on";
    EXPECT_TRUE(r.router->getPort("Loopback0")->getPower());
}

TEST_F(InterfaceEntry, NoInterfaceDeletesLogicalPortsOnlyAndStaysInGlobalMode)
{
    typed("interface FastEthernet0/0.5");
    typed("interface Loopback3");
    r.enter("global");
    // The pairs run in order. The second deletion of the same name must fail as unknown, which
    // proves that the first one worked. FastEthernet0/0.0 names the physical port and is refused
    // like it. Loopback3 came up when it was created, so deleting it prints the messages of a link
    // going down.
    const std::vector<std::pair<const char*, const char*>> cases = {
        { "no interface FastEthernet0/0", "% Removal of physical interfaces is not permitted\nRouter(config)#" },
        { "no interface FastEthernet0/0.0", "% Removal of physical interfaces is not permitted\nRouter(config)#" },
        { "no interface FastEthernet0/0.5", "Router(config)#" },
        { "no interface FastEthernet0/0.5", "%Invalid interface type and number\nRouter(config)#" },
        { "no interface Loopback3",
            "\n%LINK-5-CHANGED: Interface Loopback3, changed state to administratively down\n"
            "%LINEPROTO-5-UPDOWN: Line protocol on Interface Loopback3, changed state to down\nRouter(config)#" },
        { "no interface Loopback3", "%Invalid interface type and number\nRouter(config)#" },
    };
    for (const auto& [line, output] : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(typed(line), output);
        EXPECT_EQ(mode(), "global");
    }
    EXPECT_EQ(r.router->getPort("FastEthernet0/0.5"), nullptr);
    EXPECT_EQ(r.router->getPort("Loopback3"), nullptr);
    EXPECT_NE(r.router->getPort("FastEthernet0/0"), nullptr);
}

TEST_F(InterfaceEntry, FrameRelaySubInterfacesNeedFrameRelayAndKeepTheirLinkKind)
{
    Port::CPort* serial = r.router->getPort("Serial2/0");
    ASSERT_NE(serial, nullptr);
    // Frame Relay is set on the router directly, so this test does not depend on the console's
    // encapsulation command.
    ASSERT_TRUE(r.router->setSerialEncapsulation(serial, 2));
    EXPECT_EQ(typed("interface Serial2/0.1 point-to-point"), "Router(config-subif)#");
    EXPECT_EQ(mode(), "subIntS");
    auto* sub = dynamic_cast<Port::CFRSubInterface*>(r.router->getPort("Serial2/0.1"));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->getSubInterfaceType(), Port::CFRSubInterface::ePointToPoint);
    r.enter("global");
    // Asking for another link kind gives a warning but still enters the sub-interface, and its
    // kind stays as created.
    EXPECT_EQ(typed("interface Serial2/0.1 multipoint"), "% Warning:  cannot change link type\nRouter(config-subif)#");
    EXPECT_EQ(sub->getSubInterfaceType(), Port::CFRSubInterface::ePointToPoint);
    r.enter("global");
    EXPECT_EQ(typed("interface Serial2/0.1"), "Router(config-subif)#") << "an existing one is entered by name";
    r.enter("global");
    EXPECT_EQ(typed("interface Serial2/0.2 multipoint"), "Router(config-subif)#");
    EXPECT_EQ(dynamic_cast<Port::CFRSubInterface*>(r.router->getPort("Serial2/0.2"))->getSubInterfaceType(),
        Port::CFRSubInterface::eMultipoint);
    r.enter("global");
    // There is no negated link-kind form: the line runs "no interface Serial2/0.2".
    EXPECT_EQ(typed("no interface Serial2/0.2 multipoint"), "Router(config)#");
    EXPECT_EQ(r.router->getPort("Serial2/0.2"), nullptr);
}

TEST_F(InterfaceEntry, TheNameShapeListsItsTypesAndCutsTypedNames)
{
    // "?" answers without Enter and puts the typed text back after the prompt. clearInput() has to
    // follow, or the next text would be appended to it.
    r.type("interface ?");
    EXPECT_EQ(r.screen.take(),
        "interface ?\n  Ethernet         IEEE 802.3\n  FastEthernet     FastEthernet IEEE 802.3\n"
        "  GigabitEthernet  GigabitEthernet IEEE 802.3z\n  Loopback         Loopback interface\n"
        "  Modem            Modem interface\n  Serial           Serial\n\nRouter(config)#interface ");
    r.console().clearInput();
    r.type("no interface Loopback ?");
    EXPECT_EQ(r.screen.take(),
        "no interface Loopback ?\n  <0-2147483647>  Loopback interface number\n\nRouter(config)#no interface Loopback ");
    r.console().clearInput();
    r.type("interface Serial2/0.1 ?");
    EXPECT_EQ(r.screen.take(),
        "interface Serial2/0.1 ?\n  multipoint      Treat as a multipoint link\n"
        "  point-to-point  Treat as a point-to-point link\n  <cr>\n\nRouter(config)#interface Serial2/0.1 ");
    r.console().clearInput();

    // A type without a number is a valid start, so it counts as incomplete and not as invalid.
    EXPECT_EQ(typed("interface FastEthernet"), "% Incomplete command.\nRouter(config)#");
    // These fail while the name is being parsed and get the marker, unlike FastEthernet9/9.1
    // above, which parses and then matches no port. The output is searched, not compared, because
    // the line with the marker depends on where parsing stopped.
    for (const char* line : { "interface FastEthernet 0/", "interface FastEthernet10/0", "interface Serial0",
             "interface FastEthernet0/25" }) {
        SCOPED_TRACE(line);
        EXPECT_NE(typed(line).find("% Invalid input detected at '^' marker."), std::string::npos);
        EXPECT_EQ(mode(), "global");
    }
}

// A line whose port went away by another hand goes back to global configuration instead of acting on it.
TEST_F(InterfaceEntry, ALineWhosePortWasDeletedReturnsToGlobalMode)
{
    typed("interface FastEthernet0/0.5");
    ASSERT_EQ(mode(), "subIntF");
    // Deleted through the router, so the console is still in the sub-interface's mode and holds a
    // name that no longer resolves.
    r.router->deletePort(r.router->getPort("FastEthernet0/0.5"));
    EXPECT_EQ(typed("description gone"), "%Invalid interface type and number\nRouter(config)#");
    EXPECT_EQ(mode(), "global");

    // Leaving Frame Relay deletes the serial sub-interfaces.
    Port::CPort* serial = r.router->getPort("Serial2/0");
    ASSERT_TRUE(r.router->setSerialEncapsulation(serial, 2));
    typed("interface Serial2/0.1 point-to-point");
    ASSERT_EQ(mode(), "subIntS");
    // The console sits in Serial2/0.1 while its parent changes encapsulation; the address typed
    // next must not be applied.
    ASSERT_TRUE(r.router->setSerialEncapsulation(serial, 0));
    EXPECT_EQ(typed("ip address 10.9.9.1 255.255.255.0"), "%Invalid interface type and number\nRouter(config)#");
    EXPECT_EQ(r.router->getPort("Serial2/0.1"), nullptr);
}

} // namespace

} // namespace InterfaceEntryCases

namespace InterfaceEntryCases {
namespace {

// On a router with switch modules a module's switch port is entered in its switch-port mode and takes no
// sub-interface.
TEST(InterfaceEntrySwitchModule, ASwitchModulePortIsEnteredInItsOwnModeAndTakesNoSubInterface)
{
    RouterKit::CBootedRouter r("4375");
    // Declared after the router and so destroyed before it. The router holds a raw pointer, which
    // is why removePort() must run before the test ends.
    auto owned = std::make_unique<Port::CSwitchPort>(Port::eCopperFastEthernet);
    owned->setName("FastEthernet6/0");
    r.router->addPort(owned.get());
    r.enter("global");
    r.type("interface FastEthernet6/0\r");
    EXPECT_EQ(r.screen.take(), "interface FastEthernet6/0\nRouter(config-if)#");
    EXPECT_EQ(r.console().getCurrentModeName(), "switchIntF");
    r.enter("global");
    // The port type is Fast Ethernet, for which the other router model does create sub-interfaces;
    // here the switch port is what rules it out.
    r.type("interface FastEthernet6/0.1\r");
    EXPECT_EQ(r.screen.take(), "interface FastEthernet6/0.1\n%Cannot create sub-interface\nRouter(config)#");
    r.router->removePort(owned.get());
}

} // namespace
} // namespace InterfaceEntryCases
