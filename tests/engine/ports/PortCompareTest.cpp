/*
 * Checks how a port describes itself as a tree of assessment items, marks such a tree against
 * another port, and takes settings from one. compare() builds the tree, normally from the answer's
 * port; compareWith() is then called on the user's port and writes On or Off into the nodes of
 * that same tree. Where a test must tell an untouched node from a wrong one, it first sets the
 * mark to NoChange. A node's variable name carries an expected value, which counts only while a
 * fake activity exists. populate() goes the other way and applies those values to the port.
 */
#include "engine/core/Assessment.h"
#include "engine/devices/Network.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "tests/support/FakeActivity.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestDevices.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace PortCompareCases {

using Activity::CTreeNode;
using Activity::ECheckType;
using ::Test::CTestDevice;

namespace {

// Collects the texts of the direct children in tree order, so comparing the result with a list
// checks the order as well as the content.
std::vector<QString> keysOf(const CTreeNode& node)
{
    std::vector<QString> keys;
    for (int i = 0; i < node.getChildCount(); ++i)
        keys.push_back(node.getChild(i)->getText());
    return keys;
}

// compare() hands back a raw tree that the caller has to free; the unique_ptr takes it over.
std::unique_ptr<CTreeNode> tree(Port::CPort& port)
{
    return std::unique_ptr<CTreeNode>(port.compare());
}

// A wireless medium as a port sees it: a link of the wireless type whose associations are given.
class CFakeAntenna : public Link::CLink
{
public:
    int getLinkType() const override { return Link::eOmnidirectional; }
    void beginTransmit(Port::CPort*, Traffic::CSignal*, Traffic::CFrameInstance*) override { }
    void transmit(Port::CPort*, Traffic::CSignal*, Traffic::CFrameInstance*, std::int64_t) override { }
    void endTransmit(Port::CPort*, Traffic::CSignal*, Traffic::CFrameInstance*) override { }
    void deliverToPeer(Port::CPort*, Traffic::CSignal*, Traffic::CFrameInstance*) override { }
    void collideAtPeer(Port::CPort*, int) override { }
    // Gives the same list whichever port asks, so a test decides the associations by filling the
    // vector.
    std::vector<Port::CPort*> getPeerPorts(const Port::CPort*) const override { return associations; }
    void detachPort(Port::CPort*) override { }

    // Borrowed pointers; the tests swap the list between two compares without attaching the port
    // again.
    std::vector<Port::CPort*> associations;
};

TEST(PortCheckTreeTest, ItemsFollowThePortTypeAndTheDevice)
{
    ::Test::CSimTime time;
    struct Row
    {
        int deviceType;
        int portType;
        std::vector<QString> keys;
    };
    // Both the port type and the device shape the list. A copper Ethernet port has the two
    // negotiation items and a fiber one does not; the MAC address is missing on the hub and the
    // repeater; the description shows up on the router and the switch, but not on the PC, the
    // cloud or the wireless router.
    const std::vector<Row> rows {
        { Device::eRouter, Port::eConsole, { "Description" } },
        { Device::eRouter, Port::eAux, { "Description" } },
        { Device::ePc, Port::eRs232, {} },
        { Device::eSwitch, Port::eCopperFastEthernet,
            { "Power", "Bandwidth Auto Negotiate", "Duplex Auto Negotiate", "MAC Address", "Description" } },
        { Device::eHub, Port::eCopperEthernet,
            { "Power", "Bandwidth Auto Negotiate", "Duplex Auto Negotiate" } },
        { Device::eRepeater, Port::eCopperFastEthernet,
            { "Power", "Bandwidth Auto Negotiate", "Duplex Auto Negotiate" } },
        { Device::ePc, Port::eFiberFastEthernet, { "Power", "MAC Address" } },
        { Device::eHub, Port::eFiberFastEthernet, { "Power" } },
        { Device::eRouter, Port::eSerial, { "Power", "Clock Rate", "Description" } },
        { Device::eCloud, Port::eFRSerial, { "Power", "Clock Rate" } },
        { Device::ePc, Port::eModem, { "Power" } },
        { Device::eWirelessRouter, Port::eCopperGigabitEthernet,
            { "Power", "Bandwidth Auto Negotiate", "Duplex Auto Negotiate", "MAC Address" } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "device " << row.deviceType << ", port " << row.portType);
        // A new device for each row, so the port made for one row cannot affect the next.
        CTestDevice device(row.deviceType, QStringLiteral("D"));
        Port::CPort* port = device.createPort(row.portType, "P1");
        EXPECT_EQ(keysOf(*tree(*port)), row.keys);
    }
}

TEST(PortCheckTreeTest, NodesCarryLabelsClassesValuesAndVariableFlags)
{
    ::Test::CSimTime time;
    CTestDevice router(Device::eRouter, QStringLiteral("R1"));
    Port::CPort* serial = router.createPort(Port::eSerial, "Serial0/0/0");
    serial->setClockRate(64000);
    serial->setPower(false);
    serial->setDescription(QStringLiteral("to ISP"));
    Port::CPort* ethernet = router.createPort(Port::eCopperFastEthernet, "FastEthernet0/0");

    auto root = tree(*serial);
    EXPECT_EQ(root->getText(), "Serial0/0/0");
    EXPECT_EQ(root->getName(), "Serial0/0/0");
    EXPECT_EQ(root->getNodeClass(), Activity::eOtherClass);
    EXPECT_EQ(root->getNodeValue(), "");
    EXPECT_FALSE(root->isVariableEnabled());

    struct Row
    {
        Port::CPort* port;
        const char* key;
        const char* name;
        int nodeClass;
        QString value;
        bool variable;
    };
    // The key is what findChild looks up and the name is the label, and they differ for the two
    // negotiation items: "Bandwidth Auto Negotiate" is labelled "Bandwidth". Those two also have
    // an empty value and no variable, while the others show the port's current setting, such as
    // "0" for the serial port that was switched off.
    const std::vector<Row> rows {
        { serial, "Power", "Power", Activity::ePhysicalClass, "0", true },
        { serial, "Clock Rate", "Clock Rate", Activity::ePhysicalClass, "64000", true },
        { serial, "Description", "Description", Activity::eOtherClass, "to ISP", true },
        { ethernet, "Power", "Power", Activity::ePhysicalClass, "1", true },
        { ethernet, "Bandwidth Auto Negotiate", "Bandwidth", Activity::ePhysicalClass, "", false },
        { ethernet, "Duplex Auto Negotiate", "Duplex", Activity::ePhysicalClass, "", false },
        { ethernet, "MAC Address", "MAC Address", Activity::ePhysicalClass,
            QString::fromStdString(ethernet->getMacAddress().toString()), true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        // Assigning the new tree frees the one from the previous row, so node pointers must not be
        // kept across iterations.
        root = tree(*row.port);
        const CTreeNode* node = root->findChild(row.key);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getName(), row.name);
        EXPECT_EQ(node->getNodeClass(), row.nodeClass);
        EXPECT_EQ(node->getNodeValue(), row.value);
        EXPECT_EQ(node->isVariableEnabled(), row.variable);
        EXPECT_EQ(node->getChildCount(), 0);
    }
}

// A PC and a switch joined by a straight-through cable, and the same pair in the answer network.
class PortLinkCheckTest : public ::testing::Test
{
protected:
    // One complete network. The tests build two of them, user and answer, with equal names
    // throughout, so a difference in the marks comes only from what a test changes.
    struct CPair
    {
        explicit CPair(int copperType)
        {
            pc = new CTestDevice(Device::ePc, QStringLiteral("PC0"));
            lan = new CTestDevice(Device::eSwitch, QStringLiteral("Switch0"));
            network.addDevice(pc);
            network.addDevice(lan);
            pcPort = pc->createPort(Port::eCopperFastEthernet, "FastEthernet0");
            switchPort = lan->createPort(Port::eCopperFastEthernet, "FastEthernet0/1");
            // Has no cable; the tests use it as a wrong far end, as the end of a loose cable or as
            // a wireless peer.
            spare = lan->createPort(Port::eCopperFastEthernet, "FastEthernet0/2");
            cable = new Link::CCopper(copperType, 0);
            cable->connectPorts(pcPort, switchPort);
            network.addLink(cable);
        }

        CNetwork network;
        CTestDevice* pc;
        CTestDevice* lan;
        Port::CPort* pcPort;
        Port::CPort* switchPort;
        Port::CPort* spare;
        Link::CCopper* cable;
    };

    // The answer's link node of the PC port, compared on the user's PC port; every mark starts at NoChange.
    std::unique_ptr<CTreeNode> compareLink()
    {
        // The tree comes from the answer's port but the compare runs on the user's port, so the
        // marks in the returned tree tell how the user did.
        auto root = tree(*answer.pcPort);
        CTreeNode* link = root->findChild("Link to Switch0");
        EXPECT_NE(link, nullptr);
        // EXPECT_NE records a failure without leaving the function, so the loop has to guard
        // against a missing link node itself.
        for (int i = 0; link && i < link->getChildCount(); ++i)
            link->getChild(i)->setCheckType(ECheckType::NoChange);
        user.pcPort->compareWith(root.get(), answer.pcPort);
        return root;
    }

    // Both lookups are used unchecked: the tree must contain the link node and the given key.
    static ECheckType markOf(const CTreeNode& root, const char* key)
    {
        return root.findChild("Link to Switch0")->findChild(key)->getCheckType();
    }

    ::Test::CSimTime time;
    // Both pairs start with the same cable kind, which makes an unchanged compare come out On for
    // the type and for the far port.
    CPair user { Link::CCopper::eStraightThrough };
    CPair answer { Link::CCopper::eStraightThrough };
};

TEST_F(PortLinkCheckTest, CableGivesALinkNodeWithTypeAndFarPort)
{
    const auto root = tree(*user.pcPort);
    // The link node comes after the port's own settings.
    ASSERT_EQ(keysOf(*root).back(), "Link to Switch0");
    const CTreeNode* link = root->findChild("Link to Switch0");
    EXPECT_EQ(link->getName(), "Link to Switch0");
    EXPECT_EQ(link->getNodeClass(), Activity::eOtherClass);
    EXPECT_FALSE(link->isVariableEnabled());
    // "Type" has to be the first child, because a missing cable is marked on the first child only.
    ASSERT_EQ(keysOf(*link), (std::vector<QString> { "Type", "Connects to FastEthernet0/1" }));
    EXPECT_EQ(link->getChild(0)->getName(), "Type");
    EXPECT_EQ(link->getChild(1)->getName(), "Connects to FastEthernet0/1");
    EXPECT_EQ(link->getChild(1)->getNodeClass(), Activity::eOtherClass);

    EXPECT_NE(tree(*user.switchPort)->findChild("Link to PC0"), nullptr);
}

TEST_F(PortLinkCheckTest, CableWithAFreeEndGivesNoLinkNode)
{
    auto* loose = new Link::CCopper(Link::CCopper::eCrossOver, 0);
    // Only one end is set, so there is no far device to name and the list still ends with the
    // port's last own setting.
    loose->setFromPort(user.spare);
    user.network.addLink(loose);
    EXPECT_EQ(keysOf(*tree(*user.spare)).back(), "Description");
}

TEST_F(PortLinkCheckTest, SameCableToTheSamePortIsCorrect)
{
    const auto root = compareLink();
    EXPECT_EQ(markOf(*root, "Type"), ECheckType::On);
    EXPECT_EQ(markOf(*root, "Connects to FastEthernet0/1"), ECheckType::On);
}

TEST_F(PortLinkCheckTest, OtherCableKindIsAWrongTypeToTheRightPort)
{
    // Has to happen before compareLink, which builds the answer's tree. The far port is unchanged,
    // so only the type turns Off.
    answer.cable->setCopperType(Link::CCopper::eCrossOver);
    const auto root = compareLink();
    EXPECT_EQ(markOf(*root, "Type"), ECheckType::Off);
    EXPECT_EQ(markOf(*root, "Connects to FastEthernet0/1"), ECheckType::On);
}

TEST_F(PortLinkCheckTest, OtherFarPortIsAWrongConnection)
{
    // The cable now ends at FastEthernet0/2 while the answer's node names FastEthernet0/1.
    user.cable->setToPort(user.spare);
    const auto root = compareLink();
    EXPECT_EQ(markOf(*root, "Type"), ECheckType::On);
    EXPECT_EQ(markOf(*root, "Connects to FastEthernet0/1"), ECheckType::Off);

    user.cable->setToPort(user.switchPort);
    // The cable is back on the right port, but its device has another name. The port name alone is
    // therefore not enough for a correct connection; the far device's name has to match too.
    user.lan->setName(QStringLiteral("Switch9"));
    const auto renamed = compareLink();
    EXPECT_EQ(markOf(*renamed, "Connects to FastEthernet0/1"), ECheckType::Off);
}

TEST_F(PortLinkCheckTest, MissingCableMarksTheFirstChildWrongAndLeavesTheRest)
{
    user.network.removeLink(user.cable);
    ASSERT_EQ(user.pcPort->getLink(), nullptr);
    const auto root = compareLink();
    // With no cable to look at, the fault is recorded once, on "Type", and the far port node keeps
    // the NoChange it started with.
    EXPECT_EQ(markOf(*root, "Type"), ECheckType::Off);
    EXPECT_EQ(markOf(*root, "Connects to FastEthernet0/1"), ECheckType::NoChange);
}

TEST_F(PortLinkCheckTest, NoCableOnEitherSideMarksTheFirstChildCorrect)
{
    user.network.removeLink(user.cable);
    answer.network.removeLink(answer.cable);
    // Built by hand, because a port without a cable gives no link node of its own. Neither side
    // has a cable, so the two agree and the first child is marked On.
    CTreeNode root(Activity::eOtherClass, "FastEthernet0", "FastEthernet0");
    auto* link = new CTreeNode(Activity::eOtherClass, "Link to Switch0", "Link to Switch0");
    link->addChild(new CTreeNode(Activity::eOtherClass, "Type", "Type"));
    link->addChild(new CTreeNode(Activity::eOtherClass, "Connects to X", "Connects to X"));
    link->getChild(1)->setCheckType(ECheckType::NoChange);
    root.addChild(link);
    // With no first child to take the mark, it goes on the link node itself.
    root.addChild(new CTreeNode(Activity::eOtherClass, "Link to Nowhere", "Link to Nowhere"));
    user.pcPort->compareWith(&root, answer.pcPort);
    EXPECT_EQ(link->getChild(0)->getCheckType(), ECheckType::On);
    EXPECT_EQ(link->getChild(1)->getCheckType(), ECheckType::NoChange);
    EXPECT_EQ(root.getChild(1)->getCheckType(), ECheckType::On) << "a link node without children";
}

TEST_F(PortLinkCheckTest, WirelessAssociationsGiveOneLinkNodeEach)
{
    CFakeAntenna antenna;
    // The order of this list is the order of the link nodes, so child 1 of the group belongs to
    // the spare port.
    antenna.associations = { user.switchPort, user.spare };
    user.spare->setName("Wireless0");
    Port::CPort* wireless = user.pc->createPort(Port::eCopperFastEthernet, "Wireless");
    wireless->setLink(&antenna, false);

    const auto root = tree(*wireless);
    const CTreeNode* group = root->findChild("Wireless Links");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getName(), "Wireless Links");
    ASSERT_EQ(keysOf(*group),
        (std::vector<QString> {
            "Wireless Link to ,Switch0,FastEthernet0/1", "Wireless Link to ,Switch0,Wireless0" }));
    const CTreeNode* link = group->getChild(1);
    EXPECT_EQ(link->getName(), "Wireless Link to Switch0");
    EXPECT_EQ(keysOf(*link), (std::vector<QString> { "Type", "Connects to Wireless0" }));
    // The antenna is a local object while the port lives on in the fixture, so the port has to let
    // go of it before the test ends.
    wireless->setLink(nullptr, false);
}

TEST_F(PortLinkCheckTest, WirelessLinksAreCheckedAgainstTheUsersAssociations)
{
    CFakeAntenna mine;
    CFakeAntenna theirs;
    // The answer is associated with FastEthernet0/2, so that is the port name in the connection
    // node looked up below.
    theirs.associations = { answer.spare };
    Port::CPort* userPort = user.pc->createPort(Port::eCopperFastEthernet, "Wireless");
    Port::CPort* answerPort = answer.pc->createPort(Port::eCopperFastEthernet, "Wireless");
    userPort->setLink(&mine, false);
    answerPort->setLink(&theirs, false);
    const auto root = tree(*answerPort);
    CTreeNode* link = root->findChild("Wireless Links")->getChild(0);
    // These pointers stay valid for the whole test because the same tree is marked again and
    // again; only the marks are reset between rows.
    CTreeNode* connection = link->findChild("Connects to FastEthernet0/2");
    CTreeNode* type = link->findChild("Type");

    struct Row
    {
        const char* name;
        std::vector<Port::CPort*> associations;
        ECheckType connection;
    };
    // The wanted port may stand anywhere in the user's list. An empty list leaves the connection
    // node unmarked, whereas a list holding only FastEthernet0/1 makes it Off. The type is On in
    // all four rows, since both sides have a wireless medium even when nothing is associated.
    const std::vector<Row> rows {
        { "no associations: left as it was", {}, ECheckType::NoChange },
        { "another port of the device", { user.switchPort }, ECheckType::Off },
        { "the port among others", { user.switchPort, user.spare }, ECheckType::On },
        { "the port first", { user.spare, user.switchPort }, ECheckType::On },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mine.associations = row.associations;
        connection->setCheckType(ECheckType::NoChange);
        type->setCheckType(ECheckType::NoChange);
        userPort->compareWith(root.get(), answerPort);
        EXPECT_EQ(connection->getCheckType(), row.connection);
        EXPECT_EQ(type->getCheckType(), ECheckType::On);
    }

    // A cable where the answer has the wireless medium: the type is wrong, and so is a cable's connection.
    userPort->setLink(nullptr, false);
    auto* cable = new Link::CCopper(Link::CCopper::eStraightThrough, 0);
    user.network.addLink(cable);
    // The cable ends at FastEthernet0/2, the very port the answer names, and that does not help:
    // the Off goes on the link node itself and the connection node keeps its NoChange.
    cable->connectPorts(userPort, user.spare);
    connection->setCheckType(ECheckType::NoChange);
    userPort->compareWith(root.get(), answerPort);
    EXPECT_EQ(link->getCheckType(), ECheckType::Off);
    EXPECT_EQ(connection->getCheckType(), ECheckType::NoChange);
    answerPort->setLink(nullptr, false);
}

// One port of each network, on switches (which have a description), and a serial port of each on routers.
class PortCheckItemTest : public ::testing::Test
{
protected:
    PortCheckItemTest()
    {
        // Both serial ports start from the same rate, so a clock rate check is On until a test
        // changes one side.
        for (Port::CPort* port : { serial, answerSerial })
            port->setClockRate(64000);
    }

    // Builds the tree from the answer's port, puts the expected value into one node, lets the
    // user's port mark the tree and returns that node's mark. An empty expected value means the
    // node carries none. A missing key fails the test and returns NoChange, which matches neither
    // On nor Off.
    ECheckType check(Port::CPort& mine, Port::CPort& theirs, const char* key, const QString& expected = {})
    {
        auto root = tree(theirs);
        CTreeNode* node = root->findChild(key);
        EXPECT_NE(node, nullptr) << key;
        if (!node)
            return ECheckType::NoChange;
        node->setVariableName(expected);
        node->setCheckType(ECheckType::NoChange);
        mine.compareWith(root.get(), &theirs);
        return node->getCheckType();
    }

    ::Test::CSimTime time;
    CTestDevice userSwitch { Device::eSwitch, QStringLiteral("S1") };
    CTestDevice answerSwitch { Device::eSwitch, QStringLiteral("S1") };
    CTestDevice userRouter { Device::eRouter, QStringLiteral("R1") };
    CTestDevice answerRouter { Device::eRouter, QStringLiteral("R1") };
    Port::CPort* port = userSwitch.createPort(Port::eCopperFastEthernet, "FastEthernet0/1");
    Port::CPort* answerPort = answerSwitch.createPort(Port::eCopperFastEthernet, "FastEthernet0/1");
    Port::CPort* serial = userRouter.createPort(Port::eSerial, "Serial0/0/0");
    Port::CPort* answerSerial = answerRouter.createPort(Port::eSerial, "Serial0/0/0");
};

TEST_F(PortCheckItemTest, WithoutValueEachSettingIsComparedWithTheAnswerPort)
{
    // The MAC address row can be On before its change only if both ports share one address, so it
    // is copied here and again after each reset.
    port->setMacAddress(answerPort->getMacAddress());
    struct Row
    {
        const char* name;
        const char* key;
        std::function<void(Port::CPort&)> change; // applied to the user's port
        bool serialPort;
    };
    // Each negotiation item covers two settings: changing the speed or only the negotiation flag
    // turns the bandwidth item Off, and the duplex item works the same way.
    const std::vector<Row> rows {
        { "power", "Power", [](Port::CPort& p) { p.setPower(false); }, false },
        { "bandwidth", "Bandwidth Auto Negotiate", [](Port::CPort& p) { p.setBandwidth(10000); }, false },
        { "bandwidth negotiation", "Bandwidth Auto Negotiate",
            [](Port::CPort& p) { p.setAutoNegotiateBandwidth(true); }, false },
        { "duplex", "Duplex Auto Negotiate", [](Port::CPort& p) { p.setFullDuplex(true); }, false },
        { "duplex negotiation", "Duplex Auto Negotiate",
            [](Port::CPort& p) { p.setAutoNegotiateDuplex(true); }, false },
        { "MAC address", "MAC Address",
            [](Port::CPort& p) { p.setMacAddress(CMacAddress("0001.0002.0003")); }, false },
        { "description", "Description", [](Port::CPort& p) { p.setDescription(QStringLiteral("x")); },
            false },
        { "clock rate", "Clock Rate", [](Port::CPort& p) { p.setClockRate(56000); }, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Port::CPort& mine = row.serialPort ? *serial : *port;
        Port::CPort& theirs = row.serialPort ? *answerSerial : *answerPort;
        // Checking On first shows that the Off afterwards comes from this row's change and not
        // from something left by an earlier row.
        EXPECT_EQ(check(mine, theirs, row.key), ECheckType::On) << "before the change";
        row.change(mine);
        EXPECT_EQ(check(mine, theirs, row.key), ECheckType::Off) << "after the change";
        // The reset undoes the row's change. The clock rate is not set to 64000 again, which the
        // single serial row at the end does not need.
        mine.setDefaultSettings();
        port->setMacAddress(answerPort->getMacAddress());
    }
}

TEST_F(PortCheckItemTest, WithAValueTheUsersPortIsComparedWithIt)
{
    ::Test::CFakeActivity activity;
    // The pool and the value are referred to as "[[macs]]" and "[[rate]]". A pool reference
    // matches when the port has the address from the pool, and "[[rate]]" stands for 64000, the
    // rate the constructor gave the serial port.
    activity.addPool("macs", { "00D0.BA12.3456" });
    activity.addValue("rate", "64000");
    port->setMacAddress(CMacAddress("00D0.BA12.3456"));
    port->setDescription(QStringLiteral("uplink"));
    port->setAutoNegotiate(true);
    answerPort->setPower(false); // the value decides, not the answer port

    // The user's port is on and the answer's is off, so comparing the ports would give Off; the
    // value "1" makes it On.
    EXPECT_EQ(check(*port, *answerPort, "Power", "1"), ECheckType::On);
    EXPECT_EQ(check(*port, *answerPort, "Power", "0"), ECheckType::Off);
    EXPECT_EQ(check(*port, *answerPort, "MAC Address", "00D0.BA12.3456"), ECheckType::On);
    EXPECT_EQ(check(*port, *answerPort, "MAC Address", "[[macs]]"), ECheckType::On) << "the pool decides";
    EXPECT_EQ(check(*port, *answerPort, "MAC Address", "00D0.BA12.3457"), ECheckType::Off);
    EXPECT_EQ(check(*port, *answerPort, "Description", "uplink"), ECheckType::On);
    EXPECT_EQ(check(*serial, *answerSerial, "Clock Rate", "[[rate]]"), ECheckType::On);
    EXPECT_EQ(check(*serial, *answerSerial, "Clock Rate", "56000"), ECheckType::Off);

    // Negotiation against the value, while the speed and duplex still have to match the answer.
    answerPort->setAutoNegotiate(false);
    // The user negotiates and the answer does not, yet "1" is correct because the flag is checked
    // against the value.
    EXPECT_EQ(check(*port, *answerPort, "Bandwidth Auto Negotiate", "1"), ECheckType::On);
    EXPECT_EQ(check(*port, *answerPort, "Duplex Auto Negotiate", "1"), ECheckType::On);
    EXPECT_EQ(check(*port, *answerPort, "Duplex Auto Negotiate", "0"), ECheckType::Off);
    answerPort->setBandwidth(10000);
    // Same value as before, but the answer's speed is now 10000 and the user's is not, so the item
    // as a whole is wrong.
    EXPECT_EQ(check(*port, *answerPort, "Bandwidth Auto Negotiate", "1"), ECheckType::Off);
}

TEST_F(PortCheckItemTest, OutsideAnActivityAValueIsIgnored)
{
    // No fake activity exists in this test. The user's port is off, which "0" would accept, but
    // the answer's port is on, so the mark is Off. Once both are off, even "1" gives On.
    port->setPower(false);
    EXPECT_EQ(check(*port, *answerPort, "Power", "0"), ECheckType::Off) << "compared with the answer port";
    answerPort->setPower(false);
    EXPECT_EQ(check(*port, *answerPort, "Power", "1"), ECheckType::On);
    port->setDescription(QStringLiteral("uplink"));
    answerPort->setDescription(QStringLiteral("uplink"));
    EXPECT_EQ(check(*port, *answerPort, "Description", "other"), ECheckType::On);
}

TEST_F(PortCheckItemTest, OtherChildrenAndOtherObjectsAreLeftAlone)
{
    auto root = tree(*answerPort);
    root->addChild(new CTreeNode(Activity::eOtherClass, "Port Mode", "Port Mode"));
    // The second argument is a device and not a port here, so Power does not become On although
    // both ports are powered. The same tree compared with the answer's port then gives On.
    port->compareWith(root.get(), &userSwitch);
    EXPECT_EQ(root->findChild("Power")->getCheckType(), ECheckType::Off);
    port->compareWith(root.get(), answerPort);
    EXPECT_EQ(root->findChild("Power")->getCheckType(), ECheckType::On);
    EXPECT_EQ(root->findChild("Port Mode")->getCheckType(), ECheckType::Off);
}

TEST_F(PortCheckItemTest, PopulateAppliesTheValuesItIsGiven)
{
    ::Test::CFakeActivity activity;
    struct Row
    {
        const char* name;
        const char* key;
        QString value;
        // Looks at the port after populate() and tells whether the value had the intended effect.
        std::function<bool(const Port::CPort&)> holds;
        bool serialPort = false;
    };
    // Taken before any row runs. The malformed address must leave this one in place, although the
    // row before it sets another, so the row also relies on setDefaultSettings bringing it back.
    const std::string mac = port->getMacAddress().toString();
    const std::vector<Row> rows {
        { "power off", "Power", "0", [](const Port::CPort& p) { return !p.getPower(); } },
        { "no value", "Power", "", [](const Port::CPort& p) { return p.getPower(); } },
        { "negotiation", "Bandwidth Auto Negotiate", "1",
            [](const Port::CPort& p) {
                return p.isAutoNegotiate() && p.isAutoNegotiateBandwidth() && p.isAutoNegotiateDuplex();
            } },
        { "duplex negotiation", "Duplex Auto Negotiate", "1",
            [](const Port::CPort& p) { return p.isAutoNegotiateDuplex() && !p.isAutoNegotiateBandwidth(); } },
        { "MAC address", "MAC Address", "00d0.ba12.3456",
            [](const Port::CPort& p) { return p.getMacAddress().toString() == "00D0.BA12.3456"; } },
        { "malformed MAC address", "MAC Address", "00D0.BA12",
            [mac](const Port::CPort& p) { return p.getMacAddress().toString() == mac; } },
        { "description", "Description", "uplink",
            [](const Port::CPort& p) { return p.getDescription() == "uplink"; } },
        { "clock rate", "Clock Rate", "128000",
            [](const Port::CPort& p) { return p.getClockRate() == 128000; }, true },
        { "negative clock rate", "Clock Rate", "-5",
            [](const Port::CPort& p) { return p.getClockRate() == 0; }, true },
        { "clock rate not a number", "Clock Rate", "fast",
            [](const Port::CPort& p) { return p.getClockRate() == 0; }, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Port::CPort& target = row.serialPort ? *serial : *port;
        // Each row starts from a powered port with default settings; the "no value" row needs the
        // power on to show that an empty value leaves it alone.
        target.setDefaultSettings();
        target.setPower(true);
        auto root = tree(target);
        // Only this node gets a value; the other nodes stay without one, so the row tests a single
        // setting.
        root->findChild(row.key)->setVariableName(row.value);
        target.populate(root.get());
        EXPECT_TRUE(row.holds(target));
    }
}

TEST_F(PortCheckItemTest, PopulateAppliesChildrenInOrderAndNoLinks)
{
    ::Test::CFakeActivity activity;
    auto root = tree(*port);
    // The "1" switches on bandwidth and duplex negotiation together, then the "0" of the later
    // duplex node switches duplex off again. Applied in the opposite order, duplex would end up
    // on.
    root->findChild("Bandwidth Auto Negotiate")->setVariableName("1");
    root->findChild("Duplex Auto Negotiate")->setVariableName("0");
    CTreeNode* link = new CTreeNode(Activity::eOtherClass, "Link to R1", "Link to R1");
    // Even with a value, a link node must not make populate() connect anything, so the port still
    // has no link afterwards.
    link->setVariableName("1");
    root->addChild(link);

    port->populate(root.get());
    EXPECT_TRUE(port->isAutoNegotiateBandwidth());
    EXPECT_FALSE(port->isAutoNegotiateDuplex()) << "the duplex child comes later and decides";
    EXPECT_EQ(port->getLink(), nullptr);
}

} // namespace

} // namespace PortCompareCases
