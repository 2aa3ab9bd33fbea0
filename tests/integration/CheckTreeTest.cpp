/*
 * Drives the check trees with which an activity grades a device. The answer's compare() builds a
 * tree of items, the student's compareWith() marks those items on or off in place, and populate()
 * writes the variables of a set-up tree into the student. The first tests make two equal devices
 * differ, expect the matching items off, bring the student into line directly or through
 * populate(), and expect them on. Marks stay in the tree they were written to, so each new
 * judgement starts from a fresh compare(). The last test leaves trees aside and pings a router's
 * VLAN interface through a switch module port.
 */
#include "engine/core/Assessment.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/Switch.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/ethernet/Dot1Q.h"
#include "engine/protocols/framerelay/DlciTable.h"
#include "engine/protocols/ip/ArpLookUp.h"
#include "engine/protocols/framerelay/FrameRelayProcess.h"
#include "engine/protocols/lnq/LnqProcess.h"
#include "engine/protocols/ppp/PppProcess.h"
#include "engine/protocols/rip/RipProcess.h"
#include "engine/protocols/routing/RouterPortStacks.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/switching/MacSwitcher.h"
#include "engine/protocols/switching/Vlan.h"
#include "tests/support/FakeActivity.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace CheckTreeCases {

namespace {

using Activity::CTreeNode;
using Activity::ECheckType;
using Test::CWiredNetwork;

using Tree = std::unique_ptr<CTreeNode>;

// Collects the children's texts in tree order. The text is the short key, which can differ from
// the node's name: a PVC has the text "201" and the name "DLCI 201".
std::vector<std::string> childKeys(const CTreeNode& node)
{
    std::vector<std::string> keys;
    for (int i = 0; i < node.getChildCount(); ++i)
        keys.push_back(node.getChild(i)->getText().toStdString());
    return keys;
}

// The keys that follow `first` among the node's children, `count` of them.
std::vector<std::string> keysAfter(const CTreeNode& node, const std::string& first, std::size_t count)
{
    const std::vector<std::string> keys = childKeys(node);
    const auto at = std::find(keys.begin(), keys.end(), first);
    // The distance to the end counts `first` itself, hence count + 1: with `first` at index 3 of
    // 11 keys, 8 remain, just enough for count 7. A missing key or too short a tail gives an empty
    // list, so the caller's comparison fails instead of reading past the end.
    if (at == keys.end() || static_cast<std::size_t>(keys.end() - at) < count + 1)
        return {};
    return { at + 1, at + 1 + static_cast<std::ptrdiff_t>(count) };
}

// A null node counts as off. EXPECT_TRUE therefore fails without a crash when an item is missing,
// while EXPECT_FALSE alone does not prove that the item exists.
bool isOn(const CTreeNode* node)
{
    return node && node->getCheckType() == ECheckType::On;
}

// A set-up tree: each value is given as the node's "variable", which an activity reads back as it stands.
CTreeNode* setupNode(const char* key, const char* value = "")
{
    // The node comes back as a raw pointer, and each caller hands it to a parent with addChild().
    // The key fills both text arguments, so a lookup by key finds the node; grouping nodes keep
    // the empty default value.
    auto* node = new CTreeNode(Activity::eOtherClass, key, key, QString(), true);
    node->setVariableName(QString::fromUtf8(value));
    return node;
}

// Fixture with two routers of the same model, so that a port name found on one can be looked up on
// the other. "Answer" supplies the expected configuration and "Student" is the one judged.
class RouterCheckTree : public ::testing::Test
{
protected:
    // Must stay declared before the two routers: members are initialised in declaration order, and
    // both initialisers below call net.add().
    CWiredNetwork net;
    Device::CRouter* student = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "Student");
    Device::CRouter* answer = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "Answer");

    // The pointers are checked here and not where they are initialised, because a fatal ASSERT
    // needs a void function to return from. A failure here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_NE(student, nullptr);
        ASSERT_NE(answer, nullptr);
        ASSERT_TRUE(net.settle(student));
        ASSERT_TRUE(net.settle(answer));
    }

    // The answer's subtree of the port, compared by the student's port of the same name.
    Tree comparePort(const std::string& name) const
    {
        Port::CPort* mine = student->getPort(name);
        Port::CPort* theirs = answer->getPort(name);
        if (!mine || !theirs)
            return nullptr;
        // compare() returns a raw tree that the unique_ptr takes over. The tree comes from the
        // answer's port, but the student's port does the marking, with the answer's port as its
        // reference.
        Tree tree(theirs->compare());
        mine->compareWith(tree.get(), theirs);
        return tree;
    }
};

TEST_F(RouterCheckTree, TheProcessItemsFollowTheUsersAndAreJudgedByTheirProcesses)
{
    // This first tree is never judged; it serves to check which process items follow "User Names"
    // and in what order.
    Tree tree(answer->compare());
    EXPECT_EQ(keysAfter(*tree, "User Names", 7),
        (std::vector<std::string> { "Routes", "RIP", "EIGRP", "ACL", "NAT", "DHCP", "OSPF" }));

    auto* routing = dynamic_cast<Routing::CRoutingProcess*>(answer->getRoutingProcess());
    ASSERT_NE(routing, nullptr);
    // The route goes to the answer alone, so the tree lists one static route that the student
    // cannot match.
    routing->addStaticRoute(new Routing::CStaticRoute(CIpAddress("192.168.5.0"), CIpAddress("255.255.255.0"),
        CIpAddress("10.0.0.2"), nullptr, 1));
    auto* theirRip = dynamic_cast<Rip::CRipProcess*>(answer->getRipProcess());
    auto* myRip = dynamic_cast<Rip::CRipProcess*>(student->getRipProcess());
    ASSERT_NE(theirRip, nullptr);
    ASSERT_NE(myRip, nullptr);
    // Version 2 is likewise set on the answer alone. Auto Summary is left untouched on both
    // routers, so its item must come out on although its sibling Version is off.
    theirRip->setVersion(2);

    // Built anew because the first tree predates the route and the version change.
    tree.reset(answer->compare());
    student->compareWith(tree.get(), answer);
    const CTreeNode* statics = tree->findChild("Routes")->findChild("Static Routes");
    ASSERT_NE(statics, nullptr);
    ASSERT_EQ(statics->getChildCount(), 1);
    EXPECT_FALSE(isOn(statics->getChild(0))) << "the student has no such route";
    EXPECT_FALSE(isOn(tree->findChild("RIP")->findChild("Version")));
    EXPECT_TRUE(isOn(tree->findChild("RIP")->findChild("Auto Summary")));

    // The initial set-up reaches RIP through the router as well.
    ::Test::CFakeActivity activity;
    // A hand-made set-up tree may be partial: it holds just RIP and its Version, and populate()
    // finds its way down by those keys.
    CTreeNode setup(Activity::eOtherClass, "R", "R");
    CTreeNode* rip = setupNode("RIP");
    rip->addChild(setupNode("Version", "2"));
    setup.addChild(rip);
    student->populate(&setup);
    // Looks at the process itself, so a changed mark in the tree below is known to come from a
    // changed configuration.
    EXPECT_EQ(myRip->getVersion(), 2);
    tree.reset(answer->compare());
    student->compareWith(tree.get(), answer);
    EXPECT_TRUE(isOn(tree->findChild("RIP")->findChild("Version")));
}

TEST_F(RouterCheckTree, ASerialPortListsAndJudgesItsPppAndFrameRelayItems)
{
    Port::CPort* mine = student->getPort("Serial2/0");
    Port::CPort* theirs = answer->getPort("Serial2/0");
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    // Encapsulation 1 is PPP and 2 is Frame Relay, as the casts of the resulting processes
    // confirm. The student's port stays on HDLC for the first comparison.
    ASSERT_TRUE(answer->setSerialEncapsulation(theirs, 1));
    Tree tree = comparePort("Serial2/0");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(keysAfter(*tree, "Encapsulation", 2), (std::vector<std::string> { "Keepalive", "PPP" }));
    EXPECT_FALSE(isOn(tree->findChild("Encapsulation"))) << "HDLC against PPP";
    EXPECT_FALSE(isOn(tree->findChild("PPP")));

    // With both ports on PPP the Encapsulation item turns on, which leaves the authentication set
    // below as the difference to be judged.
    ASSERT_TRUE(student->setSerialEncapsulation(mine, 1));
    // Fetched after the encapsulation was set: the cast succeeds only while the port's
    // encapsulation process is a PPP one.
    auto* theirPpp = dynamic_cast<Ppp::CPppProcess*>(theirs->getEncapsulationProcess());
    ASSERT_NE(theirPpp, nullptr);
    ASSERT_TRUE(theirPpp->setAuthentication(Ppp::CPppProcess::ePap));
    tree = comparePort("Serial2/0");
    EXPECT_TRUE(isOn(tree->findChild("Encapsulation")));
    EXPECT_FALSE(isOn(tree->findChild("PPP")->findChild("Authentication")));
    {
        ::Test::CFakeActivity activity;
        // The answer's own tree serves as the set-up tree, which gives it the right shape without
        // building nodes by hand. The value "2" must reach the student as PAP, since the
        // Authentication item is expected on afterwards.
        Tree setup(theirs->compare());
        setup->findChild("PPP")->findChild("Authentication")->setVariableName("2");
        mine->populate(setup.get());
    }
    tree = comparePort("Serial2/0");
    EXPECT_TRUE(isOn(tree->findChild("PPP")->findChild("Authentication")));

    // Frame Relay: the port's maps, and the PVCs of a sub-interface under "DLCI".
    ASSERT_TRUE(answer->setSerialEncapsulation(theirs, 2));
    // Both sides change over, so the map entry and later the PVC are what tells them apart.
    ASSERT_TRUE(student->setSerialEncapsulation(mine, 2));
    auto* theirFr = dynamic_cast<FrameRelay::CFrameRelayProcess*>(theirs->getEncapsulationProcess());
    ASSERT_NE(theirFr, nullptr);
    // addMapEntry() and addPvc() return null on success, hence the comparison with nullptr.
    ASSERT_EQ(theirFr->addMapEntry(new FrameRelay::CDlciMapEntry(
                  CIpAddress("10.0.0.2"), 102, true, FrameRelay::CDlciMapEntry::eHalvo, theirs, false)),
        nullptr);
    tree = comparePort("Serial2/0");
    const CTreeNode* maps = tree->findChild("Frame Relay")->findChild("IP Maps");
    ASSERT_NE(maps, nullptr);
    ASSERT_EQ(maps->getChildCount(), 1);
    // The key is put together from the entry's fields: the address, DLCI 102, "broadcast" for the
    // true flag and "halvo" for eHalvo. The set-up further down passes the same string back as a
    // variable.
    EXPECT_EQ(maps->getChild(0)->getText(), "10.0.0.2 102 broadcast halvo");
    EXPECT_FALSE(isOn(maps->getChild(0)));
    EXPECT_TRUE(isOn(tree->findChild("Frame Relay")->findChild("LMI Type")));

    // Created once the parents run Frame Relay. The casts below require the Frame Relay kind of
    // sub-interface, whose tree has the "DLCI" item.
    Port::CSubInterface* theirSub
        = answer->createSubInterface(dynamic_cast<Port::CRouterPort*>(theirs), 1, false);
    Port::CSubInterface* mySub = student->createSubInterface(dynamic_cast<Port::CRouterPort*>(mine), 1, false);
    ASSERT_NE(dynamic_cast<Port::CFRSubInterface*>(theirSub), nullptr);
    ASSERT_NE(dynamic_cast<Port::CFRSubInterface*>(mySub), nullptr);
    // The PVC is added through the parent port's process, with the sub-interface as its target,
    // yet it is listed in the sub-interface's own tree.
    ASSERT_EQ(theirFr->addPvc(theirSub, 201), nullptr);
    Tree subTree(theirSub->compare());
    const CTreeNode* dlcis = subTree->findChild("DLCI");
    ASSERT_NE(dlcis, nullptr);
    ASSERT_EQ(childKeys(*dlcis), std::vector<std::string> { "201" });
    EXPECT_EQ(dlcis->getChild(0)->getName(), "DLCI 201");
    mySub->compareWith(subTree.get(), theirSub);
    EXPECT_FALSE(isOn(subTree->findChild("DLCI")->getChild(0)));

    {
        ::Test::CFakeActivity activity;
        Tree setup(theirs->compare());
        // The variable repeats the item's key, so populate() has to read address, DLCI, broadcast
        // flag and type back out of one string.
        setup->findChild("Frame Relay")->findChild("IP Maps")->getChild(0)->setVariableName("10.0.0.2 102 broadcast halvo");
        mine->populate(setup.get());
        // The sub-interface is populated from its own tree, separately from its parent port.
        Tree subSetup(theirSub->compare());
        subSetup->findChild("DLCI")->getChild(0)->setVariableName("201");
        mySub->populate(subSetup.get());
    }
    tree = comparePort("Serial2/0");
    EXPECT_TRUE(isOn(tree->findChild("Frame Relay")->findChild("IP Maps")->getChild(0)));
    subTree.reset(theirSub->compare());
    mySub->compareWith(subTree.get(), theirSub);
    EXPECT_TRUE(isOn(subTree->findChild("DLCI")->getChild(0)));
}

TEST_F(RouterCheckTree, AnEthernetSubInterfaceListsItsOnePointQItems)
{
    auto* theirSub = answer->createSubInterface(dynamic_cast<Port::CRouterPort*>(answer->getPort("FastEthernet0/0")), 10, false);
    auto* mySub = student->createSubInterface(dynamic_cast<Port::CRouterPort*>(student->getPort("FastEthernet0/0")), 10, false);
    ASSERT_NE(theirSub, nullptr);
    ASSERT_NE(mySub, nullptr);
    // Both sub-interfaces are number 10 and so share a name, but the answer uses VLAN 10 and the
    // student VLAN 20. The comparison can thus pair them by name and still find a wrong VLAN.
    ASSERT_TRUE(Routing::setSubInterfaceVlan(*answer, *theirSub, 10, false));
    ASSERT_TRUE(Routing::setSubInterfaceVlan(*student, *mySub, 20, false));
    Tree tree = comparePort("FastEthernet0/0.10");
    ASSERT_NE(tree, nullptr);
    const CTreeNode* dot1q = tree->findChild("802.1Q");
    ASSERT_NE(dot1q, nullptr);
    EXPECT_EQ(childKeys(*dot1q), (std::vector<std::string> { "VLAN ID", "Native VLAN" }));
    EXPECT_EQ(dot1q->findChild("VLAN ID")->getNodeValue(), "10");
    // Unlike the serial port's tree, a sub-interface's tree has no Keepalive item.
    EXPECT_EQ(tree->findChild("Keepalive"), nullptr);
    // Both sides tag, so Encapsulation is on; VLAN ID is off for 10 against 20; Native VLAN is on
    // because both calls passed false.
    EXPECT_TRUE(isOn(tree->findChild("Encapsulation")));
    EXPECT_FALSE(isOn(dot1q->findChild("VLAN ID")));
    EXPECT_TRUE(isOn(dot1q->findChild("Native VLAN")));

    // Setting the VLAN up files the sub-interface under it in its parent's table.
    {
        ::Test::CFakeActivity activity;
        Tree setup(theirSub->compare());
        setup->findChild("802.1Q")->findChild("VLAN ID")->setVariableName("10");
        mySub->populate(setup.get());
    }
    auto* encap = dynamic_cast<Ethernet::CDot1QEncap*>(mySub->getEncapsulationProcess());
    ASSERT_NE(encap, nullptr);
    EXPECT_EQ(encap->getVlan(), 10);
    // The dispatcher's table is keyed by VLAN, so going from 20 to 10 has to add the new key and
    // drop the old one. A leftover entry would keep VLAN 20 pointing at this sub-interface.
    EXPECT_EQ(encap->getDispatcher()->getSubInterface(10), mySub);
    EXPECT_EQ(encap->getDispatcher()->getSubInterface(20), nullptr);
    tree = comparePort("FastEthernet0/0.10");
    EXPECT_TRUE(isOn(tree->findChild("802.1Q")->findChild("VLAN ID")));

    // Tagging off on the student's side: the kinds differ and the "802.1Q" item is wrong.
    ASSERT_TRUE(student->setSerialEncapsulation(mySub, 3));
    tree = comparePort("FastEthernet0/0.10");
    EXPECT_FALSE(isOn(tree->findChild("Encapsulation")));
    EXPECT_FALSE(isOn(tree->findChild("802.1Q")));
}

TEST(HalvoCheckTree, ASwitchListsAndJudgesItsLnqDnsAndStaticMacItems)
{
    CWiredNetwork net;
    auto* student = net.add<Device::CSwitch>(Device::eSwitch, "7134-86", "Student");
    auto* answer = net.add<Device::CSwitch>(Device::eSwitch, "7134-86", "Answer");
    ASSERT_NE(student, nullptr);
    ASSERT_NE(answer, nullptr);
    ASSERT_TRUE(net.settle(student));
    ASSERT_TRUE(net.settle(answer));
    auto* theirDns = dynamic_cast<Dns::CDnsClient*>(answer->getDnsClient());
    auto* myDns = dynamic_cast<Dns::CDnsClient*>(student->getDnsClient());
    ASSERT_NE(theirDns, nullptr);
    ASSERT_NE(myDns, nullptr);
    // The lookup by type must return the very client that getDnsClient() gives, not a second
    // instance.
    EXPECT_EQ(answer->getProcess<Dns::CDnsClient>(), theirDns);
    ASSERT_TRUE(theirDns->addHost("srv", CIpAddress("10.0.0.5")));
    Port::CPort* port = ::Test::switchPortAt(answer, 0);
    ASSERT_NE(port, nullptr);
    auto* switcher = dynamic_cast<Switching::CMacSwitcher*>(answer->getSwitcher());
    ASSERT_NE(switcher, nullptr);
    ASSERT_TRUE(switcher->addStaticMac(CMacAddress("0001.0002.0003"), 1, port));
    auto* myLnq = dynamic_cast<Lnq::CLnqProcess*>(student->getNeighbourDiscovery());
    ASSERT_NE(myLnq, nullptr);
    // Stopped on the student alone, so that "LNQ Enabled" differs from the answer.
    myLnq->stop();

    Tree tree(answer->compare());
    EXPECT_EQ(keysAfter(*tree, "Startup Config", 2), (std::vector<std::string> { "LNQ", "DNS" }));
    const CTreeNode* statics = tree->findChild("Static MAC");
    ASSERT_EQ(statics->getChildCount(), 1);
    const std::string portName = port->getName();
    // The text holds MAC, VLAN and port name separated by spaces, and the set-up below feeds that
    // form back in. The name is the full command line.
    EXPECT_EQ(statics->getChild(0)->getText().toStdString(), "0001.0002.0003 1 " + portName);
    EXPECT_EQ(statics->getChild(0)->getName().toStdString(),
        "mac-address-table static 0001.0002.0003 vlan 1 interface " + portName);

    student->compareWith(tree.get(), answer);
    EXPECT_FALSE(isOn(tree->findChild("LNQ")->findChild("LNQ Enabled")));
    EXPECT_FALSE(isOn(tree->findChild("DNS")->findChild("IP\tHost Header")->getChild(0)));
    EXPECT_TRUE(isOn(tree->findChild("DNS")->findChild("IP Domain Lookup")));
    // compareWith() marks nodes in place, so the pointer taken before the call sees the verdict.
    EXPECT_FALSE(isOn(statics->getChild(0)));

    // LNQ and the host entry are brought into line directly on the student's processes; the static
    // MAC is left for populate() to supply.
    myLnq->start();
    ASSERT_TRUE(myDns->addHost("srv", CIpAddress("10.0.0.5")));
    {
        ::Test::CFakeActivity activity;
        Tree setup(answer->compare());
        // `statics` still points into the earlier tree, so that tree may not be replaced before
        // this line has run.
        setup->findChild("Static MAC")->getChild(0)->setVariableName(statics->getChild(0)->getText());
        // A port the switch does not have, or no MAC at all, changes nothing.
        CTreeNode* bad = setupNode("0001.0002.0004 1 Serial0/0", "0001.0002.0004 1 Serial0/0");
        setup->findChild("Static MAC")->addChild(bad);
        // Keeps a valid VLAN and port so that the unreadable MAC is the one reason to reject the
        // entry, just as the entry above fails on its port alone.
        const std::string noMac = "nonsense 1 " + portName;
        setup->findChild("Static MAC")->addChild(setupNode("x", noMac.c_str()));
        setup->findChild("DNS")->findChild("IP Domain Lookup")->setVariableName("0");
        student->populate(setup.get());
    }
    auto* mySwitcher = dynamic_cast<Switching::CMacSwitcher*>(student->getSwitcher());
    // Three static MAC nodes were offered and one is kept: the entry copied from the answer.
    ASSERT_EQ(mySwitcher->getStaticEntryCount(), 1);
    EXPECT_FALSE(myDns->isDomainLookupEnabled());
    myDns->setDomainLookup(true);
    tree.reset(answer->compare());
    student->compareWith(tree.get(), answer);
    EXPECT_TRUE(isOn(tree->findChild("LNQ")->findChild("LNQ Enabled")));
    EXPECT_TRUE(isOn(tree->findChild("DNS")->findChild("IP\tHost Header")->getChild(0)));
    EXPECT_TRUE(isOn(tree->findChild("Static MAC")->getChild(0)));
}

TEST(HalvoCheckTree, ASwitchJudgesItsVlansDefaultGatewayAndSpanningTree)
{
    CWiredNetwork net;
    auto* student = net.add<Device::CSwitch>(Device::eSwitch, "7134-86", "Student");
    auto* answer = net.add<Device::CSwitch>(Device::eSwitch, "7134-86", "Answer");
    ASSERT_NE(student, nullptr);
    ASSERT_NE(answer, nullptr);
    auto* theirVlans = dynamic_cast<Switching::CVlanManager*>(answer->getVlanManager());
    auto* myVlans = dynamic_cast<Switching::CVlanManager*>(student->getVlanManager());
    ASSERT_NE(theirVlans, nullptr);
    ASSERT_NE(myVlans, nullptr);
    ASSERT_TRUE(theirVlans->addVlan(10, QStringLiteral("Office")));
    // The switch's host IP process doubles as the holder of the default gateway and is reached by
    // a cast.
    dynamic_cast<Device::CDefaultGatewayHolder*>(answer->getHostIp())->setDefaultGateway(CIpAddress("10.0.0.1"));

    Tree tree(answer->compare());
    EXPECT_EQ(keysAfter(*tree, "Static MAC", 4),
        (std::vector<std::string> { "VLANS", "Default Gateway", "VTP", "STP" }));
    const CTreeNode* vlan10 = tree->findChild("VLANS")->findChild("10");
    ASSERT_NE(vlan10, nullptr);
    EXPECT_EQ(vlan10->getName(), "VLAN 10");
    EXPECT_EQ(vlan10->findChild("VLAN Name")->getNodeValue(), "Office");
    EXPECT_EQ(tree->findChild("Default Gateway")->getNodeValue(), "10.0.0.1");
    student->compareWith(tree.get(), answer);
    EXPECT_FALSE(isOn(tree->findChild("VLANS")->findChild("10"))) << "the student has no VLAN 10";
    // VLAN 1 is present on both switches without being added, so its name matches while VLAN 10 is
    // still missing on the student.
    EXPECT_TRUE(isOn(tree->findChild("VLANS")->findChild("1")->findChild("VLAN Name")));
    EXPECT_FALSE(isOn(tree->findChild("Default Gateway")));

    // The set-up renames a VLAN the switch has and sets the gateway; it creates no VLAN.
    ASSERT_TRUE(myVlans->addVlan(10, QStringLiteral("VLAN0010")));
    {
        ::Test::CFakeActivity activity;
        Tree setup(answer->compare());
        setup->findChild("VLANS")->findChild("10")->findChild("VLAN Name")->setVariableName("Office");
        setup->findChild("Default Gateway")->setVariableName("10.0.0.1");
        // VLAN 20 exists on neither switch; its node is there to show that populate() passes over
        // a VLAN the student lacks.
        CTreeNode* missing = setupNode("20");
        missing->addChild(setupNode("VLAN Name", "Lab"));
        setup->findChild("VLANS")->addChild(missing);
        student->populate(setup.get());
    }
    EXPECT_EQ(myVlans->getVlan(20), nullptr);
    tree.reset(answer->compare());
    student->compareWith(tree.get(), answer);
    EXPECT_TRUE(isOn(tree->findChild("VLANS")->findChild("10")->findChild("VLAN Name")));
    EXPECT_TRUE(isOn(tree->findChild("Default Gateway")));
}

// A router with switch modules: its module ports and VLAN interfaces hang in the switching part, and a PC
// on a module port reaches the router's Vlan1.
TEST(RouterSwitchingPorts, AModulePortCarriesTrafficToTheRoutersVlanInterface)
{
    CWiredNetwork net;
    auto* router = net.add<Device::CRouter>(Device::eRouter, "4375", "Router0");
    auto* pc = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    ASSERT_NE(router, nullptr);
    ASSERT_NE(pc, nullptr);
    ASSERT_TRUE(net.settle(router));
    auto* switcher = dynamic_cast<Switching::CMacSwitcher*>(router->getMacSwitcher());
    ASSERT_NE(switcher, nullptr);
    // A switching card in the board's first card slot.
    Port::CModule* board = router->getModuleTree()->getSlotModuleAt(0);
    ASSERT_NE(board, nullptr);
    // The card goes into the board's own slot 0, one level below the router's slot that holds the
    // board.
    ASSERT_TRUE(board->insertModule(Port::createModule(Port::eInterfaceCard, "VKRD-4KPN"), 0));
    // Takes the first port of the router that is a switch port; the condition on modulePort ends
    // the loop as soon as one is found.
    Port::CSwitchPort* modulePort = nullptr;
    for (int i = 0; i < router->getPortCount() && !modulePort; ++i)
        modulePort = dynamic_cast<Port::CSwitchPort*>(router->getPortAt(i));
    ASSERT_NE(modulePort, nullptr);
    EXPECT_NE(switcher->getProcessForPort(modulePort), nullptr);
    EXPECT_EQ(modulePort->getAccessVlan(), 1);
    Port::CPort* vlan1 = router->getPort("Vlan1");
    ASSERT_NE(vlan1, nullptr);
    // In the switcher's map a VLAN interface is its own process, while the routing side's
    // dispatcher maps it to the switch ARP look-up. Together the two entries join switching to
    // routing; a module port appears in the switcher's map alone.
    EXPECT_EQ(switcher->getProcessForPort(vlan1), vlan1);
    auto* dispatcher = dynamic_cast<CPortMappedProcess*>(router->getPortDispatcher());
    EXPECT_EQ(dispatcher->getProcessForPort(vlan1), router->getSwitchArpLookUp());
    EXPECT_EQ(router->getProcess<Arp::CArpLookUp>(), router->getSwitchArpLookUp());
    EXPECT_EQ(dispatcher->getProcessForPort(modulePort), nullptr) << "module ports bypass the routing side";

    ASSERT_TRUE(CWiredNetwork::setAddress(router, "Vlan1", "192.168.10.1", "255.255.255.0"));
    // Both ends of the path inside the router are switched on before the cable goes in: the VLAN
    // interface that answers and the module port that carries the frames.
    vlan1->setPower(true);
    modulePort->setPower(true);
    ASSERT_TRUE(CWiredNetwork::setAddress(pc, "FastEthernet", "192.168.10.2", "255.255.255.0"));
    ASSERT_NE(net.cable(pc->getPort("FastEthernet"), modulePort), nullptr);
    // 60000 ms of simulated time is twice the 30 s wait, so the port forwards before the first
    // ping leaves.
    net.time.runFor(60000); // the module port's spanning tree forwards after 30 s
    ::Test::CPingRecorder ping(net.time);
    ASSERT_TRUE(ping.start(pc, "192.168.10.1", 3));
    ASSERT_TRUE(ping.runToEnd());
    ASSERT_EQ(ping.lines.size(), 4u);
    EXPECT_NE(ping.lines[2].find("reply 192.168.10.1"), std::string::npos) << ping.lines[2];

    // A VLAN interface that goes leaves no mapping behind.
    auto* vlans = dynamic_cast<Port::CVlanDatabase*>(router->getVlanManager());
    ASSERT_NE(vlans, nullptr);
    // Sizes are noted before Vlan20 exists. Adding it must raise the dispatcher's map by one, and
    // removing it must bring both maps back to these values; an entry left over would refer to an
    // interface that is gone.
    const std::size_t switched = switcher->getPortMap().size();
    const std::size_t dispatched = dispatcher->getPortMap().size();
    ASSERT_TRUE(vlans->addVlanInterface(20, false));
    Port::CPort* vlan20 = router->getPort("Vlan20");
    ASSERT_NE(vlan20, nullptr);
    EXPECT_EQ(switcher->getProcessForPort(vlan20), vlan20);
    EXPECT_EQ(dispatcher->getPortMap().size(), dispatched + 1);
    ASSERT_TRUE(vlans->removeVlanInterface(20));
    EXPECT_EQ(switcher->getPortMap().size(), switched);
    EXPECT_EQ(dispatcher->getPortMap().size(), dispatched);

    // Switching off forgets the running state of the switching part; the VLANs come back from vlan.dat.
    ASSERT_TRUE(vlans->addVlan(30, QStringLiteral("Lab"), false));
    // The access VLAN and the static MAC are running state. The startup configuration set below
    // holds just a hostname, so neither can return from it.
    modulePort->setAccessVlan(30);
    ASSERT_TRUE(switcher->addStaticMac(CMacAddress("0001.0002.0003"), 1, modulePort));
    router->setStartupConfig({ "hostname Router0" });
    router->setPower(false);
    // Checked while the router is off, so the reset has to happen at switch-off and not at the
    // next boot.
    EXPECT_EQ(modulePort->getAccessVlan(), 1);
    EXPECT_EQ(switcher->getStaticEntryCount(), 0);
    router->setPower(true);
    // The VLAN check has to wait for this, because vlan.dat is read during boot.
    ASSERT_TRUE(net.settle(router));
    EXPECT_TRUE(vlans->hasVlan(30)) << "read back from vlan.dat at boot";
}

} // namespace

} // namespace CheckTreeCases
