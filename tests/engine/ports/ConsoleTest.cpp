/*
 * Checks how a console port and an RS-232 port tie a router to a PC's terminal window. Attaching
 * or pulling a cable between them posts a refresh event to the window registered for the PC, and a
 * probe in the window's place counts those events. The fixture sets up the application object, the
 * network, both devices and the probe, and discards earlier refreshes so that each test counts
 * from zero. The remaining tests cover which cables such ports accept, what their check trees
 * contain and how they are saved.
 */
#include "engine/ports/Console.h"
#include "engine/devices/DeviceWindows.h"
#include "engine/devices/Network.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestLineDevices.h"
#include "tests/support/WindowProbe.h"
#include "tests/support/XmlRoundTrip.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QObject>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace ConsoleCases {

namespace {

// A router with its console port (outside the module tree) and a Fast Ethernet port, and a PC with its RS-232
// port, both on; the PC's window is open.
class ConsoleTest : public ::testing::Test
{
protected:
    // Makes its own network the current one before any device exists, and remembers the previous
    // one so that the destructor can put it back.
    ConsoleTest()
        : m_previousNetwork(CNetwork::currentNetwork())
    {
        CNetwork::setCurrentNetwork(&network);
        router = new ::Test::CTestLineDevice(Device::eRouter, QStringLiteral("R1"));
        pc = new ::Test::CTestLineDevice(Device::ePc, QStringLiteral("PC0"), false);
        network.addDevice(router);
        network.addDevice(pc);
        // A console port has no terminal line of its own until it is given one, here the first
        // line of its router.
        console = router->addLoosePort<Port::CConsole>(Port::eConsole, "Console");
        console->setTerminalLine(router->getLineAt(0));
        routerEthernet = router->addModulePort(Port::eCopperFastEthernet, "FastEthernet0/0");
        rs232 = pc->addLoosePort<Port::CRs232>(Port::eRs232, "RS 232");
        rs232->setTerminalLine(pc->getLineAt(0));
        pcEthernet = pc->addModulePort(Port::eCopperFastEthernet, "FastEthernet0");
        router->setPower(true);
        pc->setPower(true);
        Device::setDeviceDialog(pc, &window);
        // Discards refreshes posted during setup, which would otherwise be counted by the first
        // check of a test.
        window.takeRefreshes();
    }
    ~ConsoleTest() override
    {
        // The window is unregistered first, so nothing that happens while the network is torn down
        // can reach it.
        Device::setDeviceDialog(pc, nullptr);
        // The fixture's network is destroyed after this body, so the global pointer must stop
        // referring to it now.
        CNetwork::setCurrentNetwork(m_previousNetwork);
    }

    // Returns a cable that is registered with the network but has no ends yet; the test connects
    // it.
    Link::CCopper* rollOver()
    {
        auto* cable = new Link::CCopper(Link::CCopper::eRollOver, 0);
        network.addLink(cable);
        return cable;
    }

    // QCoreApplication keeps referring to argc and argv for as long as it lives, so both are
    // static.
    static int argc;
    static char* argv[];
    // Declared first, so it is built before and destroyed after the other members, including the
    // window that receives events.
    QCoreApplication app { argc, argv };
    ::Test::CSimTime time;
    ::Test::CFakeLineFactory factory;
    ::Test::CWindowProbe window { Device::eRefreshTerminalEvent };
    CNetwork network;
    ::Test::CTestLineDevice* router;
    ::Test::CTestLineDevice* pc;
    Port::CConsole* console;
    Port::CRs232* rs232;
    Port::CPort* routerEthernet;
    Port::CPort* pcEthernet;

private:
    CNetwork* m_previousNetwork;
};

int ConsoleTest::argc = 1;
char* ConsoleTest::argv[] = { const_cast<char*>("test_engine_ports"), nullptr };

TEST_F(ConsoleTest, PortsAreNamedAndHoldTheirDevicesLines)
{
    EXPECT_EQ(Port::CConsole(Port::eConsole).getName(), "Console");
    EXPECT_EQ(Port::CRs232(Port::eRs232).getName(), "RS 232");
    // A new port starts without a line.
    EXPECT_EQ(Port::CConsole(Port::eConsole).getTerminalLine(), nullptr);
    EXPECT_EQ(console->getTerminalLine(), router->getLineAt(0));
    EXPECT_EQ(rs232->getTerminalLine(), pc->getLineAt(0));
    EXPECT_EQ(rs232->getType(), Port::eRs232);
}

TEST_F(ConsoleTest, ConsoleCableRefreshesThePcsTerminal)
{
    Link::CCopper* cable = rollOver();
    ASSERT_TRUE(cable->connectPorts(console, rs232));
    // Attaching re-evaluates both ends, and each evaluation reaches the RS-232 port: a refresh or two.
    EXPECT_GE(window.takeRefreshes(), 1);
    // Neither end computes a link or a line protocol.
    for (const Port::CPort* port : { static_cast<Port::CPort*>(console), static_cast<Port::CPort*>(rs232) }) {
        SCOPED_TRACE(port->getName());
        EXPECT_FALSE(port->isLinkUp());
        EXPECT_FALSE(port->isProtocolUp());
        EXPECT_EQ(port->getLinkLight(), Port::CPort::eLightOff);
    }

    // The count was emptied above, so a refresh seen after this comes from the removal.
    network.removeLink(cable);
    EXPECT_GE(window.takeRefreshes(), 1) << "pulling the cable";
}

TEST_F(ConsoleTest, WithTheWindowClosedNothingIsPosted)
{
    // With no window registered the cable is still connected, but posting finds no receiver and
    // returns false.
    Device::setDeviceDialog(pc, nullptr);
    EXPECT_EQ(Device::getDeviceDialog(pc), nullptr);
    rollOver()->connectPorts(console, rs232);
    EXPECT_EQ(window.takeRefreshes(), 0);
    EXPECT_FALSE(Device::postToDeviceDialog(pc, Device::eRefreshTerminalEvent));
}

TEST_F(ConsoleTest, WindowDeletedWithoutClosingIsNotReached)
{
    auto* gone = new ::Test::CWindowProbe(Device::eRefreshTerminalEvent);
    Device::setDeviceDialog(pc, gone);
    EXPECT_EQ(Device::getDeviceDialog(pc), gone);
    // The registration does not own the window and must notice its deletion; otherwise the next
    // lookup would return a dangling pointer.
    delete gone;
    EXPECT_EQ(Device::getDeviceDialog(pc), nullptr);
    EXPECT_FALSE(Device::postToDeviceDialog(pc, Device::eRefreshTerminalEvent));
}

TEST_F(ConsoleTest, ConsoleJoinedToAnEthernetPortDoesNothing)
{
    Link::CCopper* cable = rollOver();
    // The cable does attach. Without an RS-232 port at the other end there is no terminal to
    // refresh.
    ASSERT_TRUE(cable->connectPorts(console, pcEthernet));
    EXPECT_EQ(window.takeRefreshes(), 0);
    EXPECT_FALSE(console->isLinkUp());
    // A power cycle makes the port evaluate its state again, which must still give no link and no
    // refresh.
    console->setPower(false);
    console->setPower(true);
    EXPECT_FALSE(console->isLinkUp());
    EXPECT_EQ(window.takeRefreshes(), 0);
}

TEST_F(ConsoleTest, CopperCablesAloneTakeConsoleAuxAndRs232Ports)
{
    // A plain CPort with the auxiliary type, so acceptance is tested on the port's type and not
    // just on the two special classes.
    Port::CPort aux(Port::eAux);
    struct Row
    {
        const char* name;
        // Builds a new cable on each call; the loop below takes ownership of it, so the table
        // itself holds no cables.
        std::function<Link::CCable*()> make;
        bool takes;
    };
    const std::vector<Row> rows {
        { "roll-over", [] { return new Link::CCopper(Link::CCopper::eRollOver, 0); }, true },
        { "straight-through", [] { return new Link::CCopper(Link::CCopper::eStraightThrough, 0); }, true },
        { "fibre", [] { return new Link::CFiber(0); }, false },
        { "serial", [] { return new Link::CSerial(0); }, false },
        { "phone line", [] { return new Link::CPhoneLine(0); }, false },
        { "coaxial", [] { return new Link::CCoaxialLine(0); }, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<Link::CCable> cable(row.make());
        for (const Port::CPort* port : { static_cast<Port::CPort*>(console), static_cast<Port::CPort*>(rs232),
                 static_cast<Port::CPort*>(&aux) }) {
            SCOPED_TRACE(port->getName());
            EXPECT_EQ(cable->isPortAccepted(port), row.takes);
        }
    }

    Link::CFiber fibre(0);
    // A refused end must leave no trace on the port, so its link stays null.
    EXPECT_FALSE(fibre.setFromPort(console));
    EXPECT_EQ(console->getLink(), nullptr);
}

TEST_F(ConsoleTest, ConsolePortsHaveNoPowerItemAndARoutersConsoleHasADescription)
{
    rollOver()->connectPorts(console, rs232);
    std::unique_ptr<Activity::CTreeNode> routerSide(console->compare());
    // The two items are the description and the link. A power item would make it three.
    ASSERT_EQ(routerSide->getChildCount(), 2);
    EXPECT_EQ(routerSide->getChild(0)->getText(), "Description");
    // The link item is named after the device at the far end, and the port there appears one level
    // below.
    EXPECT_EQ(routerSide->getChild(1)->getText(), "Link to PC0");
    EXPECT_NE(routerSide->getChild(1)->findChild("Connects to RS 232"), nullptr);

    std::unique_ptr<Activity::CTreeNode> pcSide(rs232->compare());
    // The PC's side has no description item, so the link moves up to index 0.
    ASSERT_EQ(pcSide->getChildCount(), 1);
    EXPECT_EQ(pcSide->getChild(0)->getText(), "Link to R1");
}

} // namespace

// Needs neither the devices nor the window, so it runs without the fixture.
TEST(ConsoleElement, IsSavedAndReadExactlyLikeAPlainPort)
{
    ::Test::CSimTime sim;
    Port::CConsole console(Port::eConsole);
    console.setDescription("to the wiring closet");
    QDomDocument doc;
    const QDomElement saved = console.serialize(doc);
    Port::CPort plain(Port::eConsole);
    // Name and addresses can differ from one port to the next, so they are copied over. Any
    // difference left in the text would then come from the console class itself.
    plain.setName(console.getName());
    plain.setDescription("to the wiring closet");
    plain.setMacAddress(console.getMacAddress());
    plain.setBurnedInAddress(console.getBurnedInAddress());
    QDomDocument plainDoc;
    EXPECT_EQ(::Test::xmlText(saved), ::Test::xmlText(plain.serialize(plainDoc)));

    // Reads a console port's element into an RS-232 port, which shows that the saved form is not
    // bound to one of the two classes.
    Port::CRs232 fresh(Port::eRs232);
    ASSERT_TRUE(fresh.deserialize(saved));
    EXPECT_EQ(fresh.getDescription(), "to the wiring closet");
    EXPECT_FALSE(fresh.deserialize(QDomElement())) << "a missing element is refused like a plain port's";
}

} // namespace ConsoleCases
