/*
 * Builds hubs, repeaters, access points, clouds and modems from the registered catalogue and
 * checks how they wire their ports to their processes, keep their tables and come back from XML.
 * The fixture fills the global registries, then makes its own network the current one, and its
 * make helper adds a device to that network before handing it over. Several cases share one path:
 * change a device through its own calls, serialize it, read the element into a second device of
 * the same model and compare the two. The tables of the cloud get the closest look, including the
 * entries that they refuse or drop.
 */
#include "engine/devices/DeviceKinds.h"
#include "engine/core/Assessment.h"
#include "engine/devices/Cloud.h"
#include "engine/devices/LanDevices.h"
#include "engine/devices/Modems.h"
#include "engine/devices/Network.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/FileServices.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/PortDescriptor.h"
#include "engine/ports/Antenna.h"
#include "engine/ports/CloudPorts.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortClasses.h"
#include "tests/support/FakeActivity.h"
#include "tests/support/SimTime.h"
#include "tests/support/XmlRoundTrip.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace DeviceKindsCases {

namespace {

// The real catalogue, as the engine start-up fills it. The classes again every time: the catalogue's own
// tests in the same run register stand-ins under the same names.
void registerCatalogue()
{
    // Module models name their port classes by string and their ports are made by looking those
    // names up, so the port classes have to be registered before a module is created.
    Port::registerPortClasses();
    Device::registerDeviceKinds();
    Port::registerBuiltInModules();
    Device::registerBuiltInDeviceModels();
    Device::installCatalogueFileServices();
}

// Gives a test simulated time, an empty current network and the filled catalogue. Tests hold plain
// pointers to the devices and do not delete them.
class DeviceKinds : public ::testing::Test
{
protected:
    // Members are constructed before this body runs, so the address of the network is already that
    // of a finished object when it becomes the current one.
    DeviceKinds()
    {
        registerCatalogue();
        CNetwork::setCurrentNetwork(&network);
    }
    // Runs before the members are destroyed, so the global pointer is cleared while the network
    // still exists and is not left pointing at a dead object for the next test.
    ~DeviceKinds() override { CNetwork::setCurrentNetwork(nullptr); }

    // Creates a device by type number and model name and adds it to the fixture's network. The
    // dynamic_cast checks that the catalogue yields the class the caller asked for. EXPECT is used
    // since the ASSERT macros need a function that returns void.
    template <class T> T* make(int type, const char* model)
    {
        Device::CDevice* device = Device::createDevice(type, model);
        EXPECT_NE(device, nullptr) << model;
        auto* kind = dynamic_cast<T*>(device);
        EXPECT_NE(kind, nullptr) << model;
        network.addDevice(device);
        return kind;
    }

    ::Test::CSimTime time;
    // Declared after the simulated time, so it is built later and destroyed earlier: time still
    // exists while the network goes.
    CNetwork network;
};

// Walks the whole registry, first by module type and then by model name, and creates one module
// from each model. A port class that is missing from the registration shows up here with the name
// of the model.
TEST_F(DeviceKinds, EveryModuleModelMakesItsPortsThroughTheRegisteredPortClasses)
{
    int models = 0;
    for (const auto& [type, byName] : Port::getModuleRegistry()) {
        for (const auto& [name, model] : byName) {
            ++models;
            for (int i = 0; i < model->getPortDescriptorCount(); ++i)
                EXPECT_TRUE(Port::isPortClassRegistered(model->getPortDescriptorAt(i)->getClassName()))
                    << name;
            // The test owns a module that is created directly and not plugged into a device, hence
            // the unique_ptr.
            std::unique_ptr<Port::CModule> module(model->createModule());
            ASSERT_NE(module, nullptr) << name;
            // One port per descriptor: a descriptor that yielded no port would leave the module
            // short.
            EXPECT_EQ(module->getPortCount(), model->getPortDescriptorCount()) << name;
        }
    }
    // Counts the models in the global registry, so a change to the built-in list has to be matched
    // here.
    EXPECT_EQ(models, 54);
    const std::unique_ptr<Port::CModule> cloudSerial(
        Port::createModule(Port::eCxCloudModule, "CX-CLOUD-QB-1S"));
    ASSERT_EQ(cloudSerial->getPortCount(), 1);
    // A dynamic_cast is enough here, since the port has to be of the cloud's serial class or of
    // one derived from it.
    EXPECT_NE(dynamic_cast<Port::CCloudSerialPort*>(cloudSerial->getPortAt(0)), nullptr);
    const std::unique_ptr<Port::CModule> repeater(
        Port::createModule(Port::eCxRepeaterModule, "CX-REPEATER-QB-1CFE"));
    ASSERT_EQ(repeater->getPortCount(), 1);
    // typeid of the dereferenced pointer compares the exact class. A dynamic_cast to CPort would
    // succeed for every port class and prove nothing.
    EXPECT_EQ(typeid(*repeater->getPortAt(0)), typeid(Port::CPort)) << "the plain port class";
}

// What a newly created device of one kind has to report; ports is the count with the model's
// standard modules in place.
struct CKindRow
{
    int type;
    const char* model;
    const char* typeName;
    int ports;
};

// Takes one device of each listed kind through a save and a read of the whole network, so the
// devices pass through the network's own reader and not only through theirs.
TEST_F(DeviceKinds, EveryKindIsCreatedPoweredSavedAndReadBack)
{
    // The order matters: devices are added in this order and the copy is later compared with rows
    // by the same index.
    const CKindRow rows[] = {
        { Device::eHub, "Hub-CX", "Hub", 6 },
        { Device::eRepeater, "Repeater-CX", "Repeater", 2 },
        { Device::eAccessPoint, "AccessPoint-CX", "AccessPoint", 2 },
        { Device::eCloud, "Cloud-CX", "Cloud", 8 },
        { Device::eDslModem, "DSL-Modem-CX", "DslModem", 2 },
        { Device::eCableModem, "Cable-Modem-CX", "CableModem", 2 },
    };
    for (const CKindRow& row : rows) {
        // CDevice is the requested class because the rows cover several classes; the concrete kind
        // is checked by its type name instead.
        Device::CDevice* device = make<Device::CDevice>(row.type, row.model);
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->getTypeName(), row.typeName);
        EXPECT_EQ(device->getPortCount(), row.ports) << row.model;
        // Power and description are set so that the read-back below has values to prove, as a
        // device starts switched off.
        device->setPower(true);
        EXPECT_TRUE(device->isPowerOn());
        device->setDescription(QStringLiteral("kept"));
    }

    QDomDocument doc;
    const QDomElement saved = network.serialize(doc, nullptr);
    CNetwork copy;
    QString error;
    ASSERT_TRUE(copy.deserialize(saved, nullptr, &error)) << error.toStdString();
    // Has to be fatal: the loop below uses the device index to reach into rows, which holds six
    // entries.
    ASSERT_EQ(copy.getNumberOfDevices(), std::size(rows));
    for (unsigned int i = 0; i < copy.getNumberOfDevices(); ++i) {
        Device::CDevice* device = copy.getDeviceByIndex(i);
        EXPECT_EQ(device->getDeviceType(), rows[i].type);
        EXPECT_TRUE(device->isPowerOn());
        EXPECT_EQ(device->getDescription(), "kept");
        EXPECT_EQ(device->getPortCount(), rows[i].ports);
    }
    QDomDocument again;
    // Writing the copy again and comparing the text also covers values that have no check of their
    // own above, such as one that is written but not restored.
    EXPECT_EQ(::Test::xmlText(copy.serialize(again, nullptr)), ::Test::xmlText(saved));
    // Reading put one antenna into the copy's medium and none into the fixture's network, although
    // that one is still the current network. Each side ends with the antenna of its own access
    // point.
    EXPECT_EQ(copy.getNumberOfAntennas(), 1u) << "the access point's antenna is in the medium of its network";
    EXPECT_EQ(network.getNumberOfAntennas(), 1u);
}

// Covers the settings a hub gives its ports, the chain of processes above them and what happens to
// both on power-off and on removal of a module.
TEST_F(DeviceKinds, HubPortsNegotiateBandwidthButNotDuplexRepeaterPortsKeepTheirDefaults)
{
    auto* hub = make<Device::CHub>(Device::eHub, "Hub-CX");
    auto* repeater = make<Device::CRepeater>(Device::eRepeater, "Repeater-CX");
    for (int i = 0; i < hub->getPortCount(); ++i) {
        EXPECT_TRUE(hub->getPortAt(i)->isAutoNegotiateBandwidth());
        EXPECT_FALSE(hub->getPortAt(i)->isAutoNegotiateDuplex());
        // The link is checked from below here, port to process; the count further down checks it
        // from above.
        EXPECT_EQ(hub->getPortAt(i)->getHigherProcessAt(0), hub->getRepeaterProcess());
    }
    EXPECT_FALSE(repeater->getPortAt(0)->isAutoNegotiateBandwidth());
    // One lower process for each of the six ports of the model.
    EXPECT_EQ(hub->getRepeaterProcess()->getLowerProcessCount(), 6);
    // Has to hold on every run, so a hub's delay may not come from the random draw that gives a
    // plain device 1 to 4.
    EXPECT_EQ(hub->getProcessingDelay(), 1);
    // Completes the chain from top to bottom: loop breaker, repeater process, ports.
    EXPECT_EQ(hub->getLoopBreaker()->getLowerProcessAt(0), hub->getRepeaterProcess());

    // Defaults are applied when a device goes from on to off, and switching off a device that is
    // already off does nothing. The hub therefore has to be on before the setting is changed.
    hub->setPower(true);
    hub->getPortAt(0)->setAutoNegotiateBandwidth(false);
    hub->setPower(false);
    EXPECT_TRUE(hub->getPortAt(0)->isAutoNegotiateBandwidth()) << "defaults keep the hub's negotiation";

    // The module in slot 0 carries one port, so the repeater process must let go of exactly that
    // one: 6 becomes 5.
    hub->getModuleTree()->removeModule(0);
    EXPECT_EQ(hub->getRepeaterProcess()->getLowerProcessCount(), 5);
}

// An access point sets its copper port up as the board is fitted; a board that comes from the file as a new
// module still keeps the saved settings of its port, since the whole PORT element is read again once it is in.
TEST_F(DeviceKinds, AnAccessPointsNewBoardKeepsItsPortsSavedWiringClass)
{
    auto* saved = make<Device::CAccessPoint>(Device::eAccessPoint, "AccessPoint-CX");
    Port::CPort* port = saved->getPortAt(0);
    ASSERT_TRUE(port->isCopperEthernet());
    // Makes sure the value set next differs from the one a new board starts with; otherwise the
    // final check could pass without anything being read.
    ASSERT_FALSE(port->getWiringClass());
    port->setWiringClass(true);
    port->setAutoNegotiateBandwidth(false);
    QDomDocument doc;
    const QDomElement element = saved->serialize(doc);
    // The second access point loses its copper board first, so reading has to fit a new board from
    // the file and cannot just update the port that was there.
    auto* opened = make<Device::CAccessPoint>(Device::eAccessPoint, "AccessPoint-CX");
    opened->getModuleTree()->removeModule(0);
    ASSERT_EQ(opened->getModuleTree()->getSlotModuleAt(0), nullptr);
    QString error;
    ASSERT_TRUE(opened->deserialize(element, &error)) << error.toStdString();
    // Found by name, so the check does not depend on where the refitted port lands in the device's
    // port order.
    Port::CPort* read = opened->getPort(port->getName());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->getWiringClass());
    EXPECT_FALSE(read->isAutoNegotiateBandwidth());
}

// Reading happens on a hub whose ports already carry the hub's own defaults, so the saved values
// have to win over them.
TEST_F(DeviceKinds, AHubPortsNegotiationSurvivesSaveAndOpen)
{
    auto* hub = make<Device::CHub>(Device::eHub, "Hub-CX");
    // Both changes go against the defaults, which are bandwidth negotiation on and duplex
    // negotiation off. Two different ports are used so that a mix-up of ports would show.
    hub->getPortAt(0)->setAutoNegotiateBandwidth(false);
    hub->getPortAt(1)->setAutoNegotiateDuplex(true);
    QDomDocument doc;
    const QDomElement element = hub->serialize(doc);
    auto* copy = make<Device::CHub>(Device::eHub, "Hub-CX");
    QString error;
    ASSERT_TRUE(copy->deserialize(element, &error)) << error.toStdString();
    ASSERT_EQ(copy->getPortCount(), hub->getPortCount());
    for (int i = 0; i < hub->getPortCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(copy->getPortAt(i)->isAutoNegotiateBandwidth(), hub->getPortAt(i)->isAutoNegotiateBandwidth());
        EXPECT_EQ(copy->getPortAt(i)->isAutoNegotiateDuplex(), hub->getPortAt(i)->isAutoNegotiateDuplex());
    }
    // The loop only proves that both hubs agree. These two lines prove that they agree on the
    // changed values and not on the defaults.
    EXPECT_FALSE(copy->getPortAt(0)->isAutoNegotiateBandwidth());
    EXPECT_TRUE(copy->getPortAt(1)->isAutoNegotiateDuplex());
}

// Checks both sources of the expected speed: the other hub when the item has no variable, and the
// number in the variable when it has one.
TEST_F(DeviceKinds, HubSpeedItemsCompareWithTheValueOrTheOtherHub)
{
    auto* hub = make<Device::CHub>(Device::eHub, "Hub-CX");
    auto* answer = make<Device::CHub>(Device::eHub, "Hub-CX");
    Activity::CTreeNode root(Activity::eOtherClass, "Hub0", "Hub0");
    auto* speed = new Activity::CTreeNode(Activity::eOtherClass, "Speed", "Speed");
    root.addChild(speed);
    // No variable is set yet, so the speeds of two new hubs of one model are compared and match.
    hub->compareWith(&root, answer);
    EXPECT_EQ(speed->getCheckType(), Activity::ECheckType::On);
    ::Test::CFakeActivity activity;
    // The answer hub is unchanged and still equal, so the Off can only come from the number: 10000
    // is not the hub's speed. With 100000 below the item is On again.
    speed->setVariableName("10000");
    hub->compareWith(&root, answer);
    EXPECT_EQ(speed->getCheckType(), Activity::ECheckType::Off);
    speed->setVariableName("100000");
    hub->compareWith(&root, answer);
    EXPECT_EQ(speed->getCheckType(), Activity::ECheckType::On);
}

// Follows one access point from joining the network through a move, a power cycle and a save to
// the loss of its wireless board.
TEST_F(DeviceKinds, AccessPointJoinsTheMediumKeepsItsSsidAndSavesIt)
{
    auto* ap = make<Device::CAccessPoint>(Device::eAccessPoint, "AccessPoint-CX");
    EXPECT_EQ(ap->getSsid(), "Default");
    Port::CPort* wireless = nullptr;
    // The wireless port is found by what it is and not by a fixed index; it stays null when there
    // is none, which the ASSERT below catches.
    for (int i = 0; i < ap->getPortCount(); ++i) {
        if (ap->getPortAt(i)->isAccessPointWireless())
            wireless = ap->getPortAt(i);
    }
    ASSERT_NE(wireless, nullptr);
    Link::CAntenna* antenna = wireless->getAntenna();
    // The antenna was entered into the medium when make added the device to the network; nothing
    // in this test does it by hand.
    EXPECT_TRUE(network.hasAntenna(antenna));
    EXPECT_FALSE(ap->getPortAt(0)->getWiringClass()) << "the copper port is wired like a host's";

    // Moving the device has to carry its antenna along, since the antenna keeps a position of its
    // own.
    ap->setPosition(CPoint3D(30.0, 40.0, 0.0));
    EXPECT_EQ(antenna->getPosition().getX(), 30.0);
    // Switched on first, because only a real change from on to off applies the defaults.
    ap->setPower(true);
    ap->setPower(false);
    EXPECT_EQ(ap->getSsid(), "Default") << "powering off keeps the settings";

    // The server is handed out as a process, so the settings have to be reached through a cast.
    auto* settings = dynamic_cast<Device::CWirelessServerSettings*>(ap->getWirelessServer());
    ASSERT_NE(settings, nullptr);
    settings->setSsid("campus");
    QDomDocument doc;
    QDomElement element = ap->serialize(doc);
    // The access point's own element follows the part common to devices, so it is the last child.
    EXPECT_EQ(element.lastChildElement().tagName(), "WIRELESS_SERVER");
    // The copy joins the same network, which then holds two antennas. The last check of this test
    // counts on that.
    auto* copy = make<Device::CAccessPoint>(Device::eAccessPoint, "AccessPoint-CX");
    ASSERT_TRUE(copy->deserialize(element));
    EXPECT_EQ(copy->getSsid(), "campus");

    // Taking the wireless board out unwires its processes and the antenna leaves the medium.
    const int processes = ap->getSwitcher()->getLowerProcessCount();
    // Slot 1 holds the wireless board and slot 0 the copper one. The switcher loses one lower
    // process and the wireless server, which had just this board below it, ends with none.
    ap->getModuleTree()->removeModule(1);
    EXPECT_EQ(ap->getSwitcher()->getLowerProcessCount(), processes - 1);
    EXPECT_EQ(ap->getWirelessServer()->getLowerProcessCount(), 0);
    EXPECT_EQ(network.getNumberOfAntennas(), 1u) << "only the copy's antenna";
}

// Passes on the device's null when no port has the name; the cloud cases use this to check that a
// port is gone as well as to find one.
Port::CPort* portOf(Device::CDevice* device, const char* name)
{
    return device->getPort(name);
}

// Naming and wiring share one index: the number in a port's name is its place on the device and
// also its place under the switcher.
TEST_F(DeviceKinds, CloudNamesItsPortsAndWiresThemUnderTheSwitcherByIndex)
{
    auto* cloud = make<Device::CCloud>(Device::eCloud, "Cloud-CX");
    // The numbers run on across the port kinds and do not start again for each: the first modem
    // port is Modem4, since four serial ports come before it.
    const char* names[]
        = { "Serial0", "Serial1", "Serial2", "Serial3", "Modem4", "Modem5", "Ethernet6", "Coaxial7" };
    for (int i = 0; i < 8; ++i) {
        ASSERT_NE(cloud->getPortAt(i), nullptr);
        EXPECT_EQ(cloud->getPortAt(i)->getName(), names[i]);
    }
    EXPECT_EQ(cloud->getPortAt(6)->getNumberText(), "6");
    CProcess* switcher = cloud->getSwitcher();
    ASSERT_EQ(switcher->getLowerProcessCount(), 8);
    EXPECT_EQ(switcher->getLowerProcessAt(6), cloud->getPortAt(6)) << "an Ethernet port sits right under it";
    // One index for each remaining kind, serial, modem and coaxial. These have a process of their
    // own between the switcher and the port.
    for (int i : { 0, 4, 7 })
        EXPECT_EQ(switcher->getLowerProcessAt(i)->getLowerProcessAt(0), cloud->getPortAt(i));

    Port::CPort* pots = cloud->getPortAt(4);
    // The mode change must keep the port's place: still eight lower processes, and index 4 still
    // leads to the same port through one process in between.
    cloud->setPotsPortDsl(pots, true);
    EXPECT_TRUE(cloud->isPotsPortDsl(pots));
    EXPECT_EQ(switcher->getLowerProcessCount(), 8);
    EXPECT_EQ(switcher->getLowerProcessAt(4)->getLowerProcessAt(0), pots);

    // Slot 6 carries Ethernet6, so the switcher and the lookup by name both have to lose it.
    cloud->getModuleTree()->removeModule(6);
    EXPECT_EQ(switcher->getLowerProcessCount(), 7);
    EXPECT_EQ(portOf(cloud, "Ethernet6"), nullptr);
}

// Goes through the phone, frame relay, modem and call tables in turn on one cloud. The steps build
// on each other: the phone part leaves Modem5 in DSL mode for the rest of the test.
TEST_F(DeviceKinds, CloudTablesKeepTheirRules)
{
    auto* cloud = make<Device::CCloud>(Device::eCloud, "Cloud-CX");
    auto* pots4 = dynamic_cast<Port::CCloudPotsPort*>(portOf(cloud, "Modem4"));
    auto* pots5 = dynamic_cast<Port::CCloudPotsPort*>(portOf(cloud, "Modem5"));
    auto* serial0 = dynamic_cast<Port::CCloudSerialPort*>(portOf(cloud, "Serial0"));
    auto* serial1 = dynamic_cast<Port::CCloudSerialPort*>(portOf(cloud, "Serial1"));
    Port::CPort* ethernet = portOf(cloud, "Ethernet6");
    Port::CPort* coaxial = portOf(cloud, "Coaxial7");
    // A missing port and a port of another class both end as null in the casts above, so this one
    // check covers them.
    ASSERT_TRUE(pots4 && pots5 && serial0 && serial1 && ethernet && coaxial);

    // A port's own number and the cloud's table are separate. While 100 belongs to Modem4, Modem5
    // is refused because its own number is not 100; once it is, the entry moves to Modem5.
    pots4->setPhoneNumber("100");
    EXPECT_TRUE(cloud->addPhoneNumber("100", pots4));
    EXPECT_FALSE(cloud->addPhoneNumber("100", pots5)) << "taken, and the port's own number differs";
    pots5->setPhoneNumber("100");
    EXPECT_TRUE(cloud->addPhoneNumber("100", pots5)) << "the number moves";
    EXPECT_EQ(cloud->findPortByPhoneNumber("100"), pots5);
    cloud->setPotsPortDsl(pots5, true);
    EXPECT_EQ(cloud->findPortByPhoneNumber("100"), nullptr) << "DSL mode frees the number";

    // Serial0 gets two sub-links and Serial1 one, the least needed to try a pair on one port and a
    // second claim on a sub-link that is in use.
    serial0->addSubLink(new Port::CSubLink(serial0, "a", 16));
    serial0->addSubLink(new Port::CSubLink(serial0, "b", 17));
    serial1->addSubLink(new Port::CSubLink(serial1, "c", 18));
    // Both ends on one port are refused. Then a joins c, and b cannot have c while c has a peer.
    EXPECT_FALSE(cloud->addFrameRelayConnection(serial0->getSubLinkAt(0), serial0->getSubLinkAt(1)));
    EXPECT_TRUE(cloud->addFrameRelayConnection(serial0->getSubLinkAt(0), serial1->getSubLinkAt(0)));
    EXPECT_FALSE(cloud->addFrameRelayConnection(serial0->getSubLinkAt(1), serial1->getSubLinkAt(0)));
    // Removing the connection must clear the peer at the far end too, or c would stay taken and
    // the next add would fail.
    cloud->removeFrameRelayConnectionAt(0);
    EXPECT_EQ(serial1->getSubLinkAt(0)->getPeer(), nullptr);
    EXPECT_TRUE(cloud->addFrameRelayConnection(serial0->getSubLinkAt(1), serial1->getSubLinkAt(0)));
    EXPECT_THROW(cloud->removeFrameRelayConnectionAt(5), std::out_of_range);

    // The type starts as true. Both connections are accepted, and setting the type then drops the
    // ones that do not fit: false keeps the coaxial port and drops the modem port, true drops the
    // coaxial one and leaves none.
    EXPECT_TRUE(cloud->getModemConnectionType(ethernet));
    cloud->addModemConnection(pots5, ethernet);
    cloud->addModemConnection(coaxial, ethernet);
    cloud->setModemConnectionType(ethernet, false);
    EXPECT_EQ(cloud->getConnectedModemPort(pots5), nullptr);
    EXPECT_EQ(cloud->getConnectedModemPort(coaxial), ethernet);
    // A learned address lasts only as long as the port's modem connection, so the type change
    // below has to clear it as well.
    cloud->learnMac("0001.0002.0003", coaxial);
    EXPECT_EQ(cloud->findPortByMac("0001.0002.0003"), coaxial);
    cloud->setModemConnectionType(ethernet, true);
    EXPECT_EQ(cloud->getModemConnectionCount(), 0);
    EXPECT_EQ(cloud->findPortByMac("0001.0002.0003"), nullptr) << "no longer a modem-side port";
    // Reading past the end of this table gives a pair of nulls, unlike the removal of a frame
    // relay connection, which throws.
    EXPECT_EQ(cloud->getModemConnectionAt(0).first, nullptr);

    // A call ties up both of its ports, so the same pair the other way round is refused, and the
    // partner can be asked from either end.
    EXPECT_TRUE(cloud->addCall(pots4, pots5));
    EXPECT_FALSE(cloud->addCall(pots5, pots4));
    EXPECT_EQ(cloud->getCallPartner(pots5), pots4);
    // The cloud was never switched on here, and switching off has an effect only from the on
    // state.
    cloud->setPower(true);
    cloud->setPower(false);
    EXPECT_EQ(cloud->getCallCount(), 0) << "switching off ends the calls";
}

// Fills the tables of one cloud, then uses it as the source for a read, a comparison and an
// initial set-up of further clouds.
TEST_F(DeviceKinds, CloudTablesAreSavedReadBackAndChecked)
{
    auto* cloud = make<Device::CCloud>(Device::eCloud, "Cloud-CX");
    auto* pots4 = dynamic_cast<Port::CCloudPotsPort*>(portOf(cloud, "Modem4"));
    auto* serial0 = dynamic_cast<Port::CCloudSerialPort*>(portOf(cloud, "Serial0"));
    auto* serial1 = dynamic_cast<Port::CCloudSerialPort*>(portOf(cloud, "Serial1"));
    Port::CPort* ethernet = portOf(cloud, "Ethernet6");
    Port::CPort* coaxial = portOf(cloud, "Coaxial7");
    pots4->setPhoneNumber("5551");
    cloud->addPhoneNumber("5551", pots4);
    serial0->addSubLink(new Port::CSubLink(serial0, "east", 16));
    serial1->addSubLink(new Port::CSubLink(serial1, "west", 17));
    cloud->addFrameRelayConnection(serial0->getSubLinkAt(0), serial1->getSubLinkAt(0));
    // The type is set before the connection is added, since a later change would drop connections
    // that do not fit the new type.
    cloud->setModemConnectionType(ethernet, false);
    cloud->addModemConnection(coaxial, ethernet);

    QDomDocument doc;
    const QDomElement element = cloud->serialize(doc);
    auto* copy = make<Device::CCloud>(Device::eCloud, "Cloud-CX");
    ASSERT_TRUE(copy->deserialize(element));
    // The copy has ports of its own, so expected values are looked up in the copy; a pointer into
    // the first cloud would be wrong here.
    EXPECT_EQ(copy->findPortByPhoneNumber("5551"), portOf(copy, "Modem4"));
    ASSERT_EQ(copy->getFrameRelayConnectionCount(), 1);
    // The second end is still Serial1's sub-link, so the order of the two ends survives the file.
    EXPECT_EQ(copy->getFrameRelayConnectionAt(0).second->getName(), "west");
    EXPECT_EQ(copy->getConnectedModemPort(portOf(copy, "Coaxial7")), portOf(copy, "Ethernet6"));
    EXPECT_FALSE(copy->getModemConnectionType(portOf(copy, "Ethernet6")));
    QDomDocument again;
    EXPECT_EQ(::Test::xmlText(copy->serialize(again)), ::Test::xmlText(element));

    // The caller owns the tree that compare returns.
    std::unique_ptr<Activity::CTreeNode> tree(cloud->compare());
    // The lookup key has a space where the displayed name has a hyphen, so changing the display
    // text must not change the key.
    Activity::CTreeNode* frameRelay = tree->findChild("Frame Relay Connections");
    ASSERT_NE(frameRelay, nullptr);
    EXPECT_EQ(frameRelay->getName(), "Frame-Relay Connections");
    ASSERT_EQ(frameRelay->getChildCount(), 1);
    EXPECT_EQ(frameRelay->getChild(0)->getText(), "Serial0 east : Serial1 west");
    Activity::CTreeNode* cable = tree->findChild("Cable Connections");
    ASSERT_EQ(cable->getChildCount(), 1);
    EXPECT_EQ(cable->getChild(0)->getText(), "Coaxial7 : Ethernet6");
    Activity::CTreeNode* dsl = tree->findChild("DSL Connections");
    // No activity exists yet, so the copy is judged against the first cloud. The leaves match as
    // both clouds hold the same connections.
    copy->compareWith(tree.get(), cloud);
    EXPECT_EQ(frameRelay->getChild(0)->getCheckType(), Activity::ECheckType::On);
    EXPECT_EQ(cable->getChild(0)->getCheckType(), Activity::ECheckType::On);
    EXPECT_EQ(dsl->getCheckType(), Activity::ECheckType::On) << "a group without leaves";

    // An initial set-up puts the named connections into an empty cloud.
    ::Test::CFakeActivity activity;
    // The variable names take the same form as the leaf texts, with the two ends separated by a
    // colon, and populate finds the ports and sub-links by these names.
    frameRelay->getChild(0)->setVariableName("Serial0 east : Serial1 west");
    cable->getChild(0)->setVariableName("Coaxial7 : Ethernet6");
    // The sub-links are added by hand, under the names used in the variables, so that populate has
    // both ends to join.
    auto* blank = make<Device::CCloud>(Device::eCloud, "Cloud-CX");
    dynamic_cast<Port::CCloudSerialPort*>(portOf(blank, "Serial0"))
        ->addSubLink(
            new Port::CSubLink(dynamic_cast<Port::CCloudSerialPort*>(portOf(blank, "Serial0")), "east", 16));
    dynamic_cast<Port::CCloudSerialPort*>(portOf(blank, "Serial1"))
        ->addSubLink(
            new Port::CSubLink(dynamic_cast<Port::CCloudSerialPort*>(portOf(blank, "Serial1")), "west", 17));
    blank->populate(tree.get());
    EXPECT_EQ(blank->getFrameRelayConnectionCount(), 1);
    EXPECT_EQ(blank->getConnectedModemPort(portOf(blank, "Coaxial7")), portOf(blank, "Ethernet6"));
    // The type of an Ethernet port starts as true, so populate must have set it to false along
    // with the coaxial connection.
    EXPECT_FALSE(blank->getModemConnectionType(portOf(blank, "Ethernet6")));
}

// A CONNECTIONS entry whose DLCI names no sub-link, or is no number, could be dereferenced or throw out of
// the reader; such entries are skipped. Files without the modem tables load with empty ones.
TEST_F(DeviceKinds, CloudReaderSkipsBrokenConnectionEntries)
{
    auto* cloud = make<Device::CCloud>(Device::eCloud, "Cloud-CX");
    auto* serial0 = dynamic_cast<Port::CCloudSerialPort*>(portOf(cloud, "Serial0"));
    auto* serial1 = dynamic_cast<Port::CCloudSerialPort*>(portOf(cloud, "Serial1"));
    serial0->addSubLink(new Port::CSubLink(serial0, "east", 16));
    serial1->addSubLink(new Port::CSubLink(serial1, "west", 17));
    cloud->addFrameRelayConnection(serial0->getSubLinkAt(0), serial1->getSubLinkAt(0));
    QDomDocument doc;
    QDomElement element = cloud->serialize(doc);
    // The frame relay connections are the last element a cloud writes, and the single entry in
    // them is the pattern for the broken ones.
    QDomElement connections = element.lastChildElement();
    const QDomElement good = connections.firstChildElement();
    // A number that no sub-link has, a word, a negative number and an empty text.
    for (const char* dlci : { "99", "sixteen", "-1", "" }) {
        // A deep clone, so changing its text leaves the good entry as it is.
        QDomElement bad = good.cloneNode(true).toElement();
        bad.elementsByTagName("DLCI").at(0).firstChild().setNodeValue(dlci);
        // The broken entries stand before the good one, so a reader that gave up at the first of
        // them would miss the good one as well.
        connections.insertBefore(bad, good);
    }
    // Here the sub-link numbers are right but the port is not: the cloud has Serial0 to Serial3
    // and no Serial9.
    QDomElement unknownPort = good.cloneNode(true).toElement();
    unknownPort.firstChildElement().firstChild().setNodeValue("Serial9");
    connections.appendChild(unknownPort);

    auto* copy = make<Device::CCloud>(Device::eCloud, "Cloud-CX");
    ASSERT_TRUE(copy->deserialize(element));
    // Of the six entries only the good one may arrive.
    EXPECT_EQ(copy->getFrameRelayConnectionCount(), 1);

    // Written before the modem tables: the two elements before PHONE_CONNECTIONS are the common ones.
    element.removeChild(element.lastChildElement().previousSiblingElement().previousSiblingElement());
    // The same expression reaches a different element now: with the first one gone, the element
    // before it has moved up to third from the end.
    element.removeChild(element.lastChildElement().previousSiblingElement().previousSiblingElement());
    auto* older = make<Device::CCloud>(Device::eCloud, "Cloud-CX");
    ASSERT_TRUE(older->deserialize(element));
    EXPECT_EQ(older->getModemConnectionCount(), 0);
}

// Both modems have the same shape, with a relay above a signaling process for port 0 and above
// port 1 directly, so one loop checks them.
TEST_F(DeviceKinds, ModemsRelayThroughTheirSignalingAndKeepOnlyTheCommonElement)
{
    auto* dsl = make<Device::CDslModem>(Device::eDslModem, "DSL-Modem-CX");
    auto* cable = make<Device::CCableModem>(Device::eCableModem, "Cable-Modem-CX");
    // The casts give the list one element type, which a braced range needs.
    for (Device::CModem* modem : { static_cast<Device::CModem*>(dsl), static_cast<Device::CModem*>(cable) }) {
        CProcess* relay = modem->getRelay();
        ASSERT_EQ(relay->getLowerProcessCount(), 2);
        EXPECT_EQ(relay->getLowerProcessAt(0), modem->getSignaling());
        EXPECT_EQ(modem->getSignaling()->getLowerProcessAt(0), modem->getPortAt(0));
        EXPECT_EQ(relay->getLowerProcessAt(1), modem->getPortAt(1));
    }
    // Port 0 is what tells the two kinds apart: a modem port on one and a coaxial port on the
    // other.
    EXPECT_EQ(dsl->getPortAt(0)->getType(), Port::eModem);
    EXPECT_EQ(cable->getPortAt(0)->getType(), Port::eCopperCoaxial);

    // Slot 1 carries port 1, so the relay keeps only its signaling side.
    dsl->getModuleTree()->removeModule(1);
    EXPECT_EQ(dsl->getRelay()->getLowerProcessCount(), 1);
    QDomDocument doc;
    const QDomElement element = cable->serialize(doc);
    EXPECT_EQ(element.lastChildElement().tagName(), "MODULE") << "nothing after the common part";
    std::unique_ptr<Activity::CTreeNode> tree(cable->compare());
    EXPECT_EQ(tree->findChild("Frame Relay Connections"), nullptr);
}

// Builds a network element by hand around one device element that lacks a required part and reads
// it into a separate, empty network.
TEST_F(DeviceKinds, ADeviceElementThatCannotBeReadLeavesTheNetworkAsItWas)
{
    auto* cloud = make<Device::CCloud>(Device::eCloud, "Cloud-CX");
    QDomDocument doc;
    // Hides the fixture's network in the rest of this test; the element is what gets read.
    QDomElement network = doc.createElement("NETWORK");
    QDomElement devices = doc.createElement("DEVICES");
    network.appendChild(devices);
    QDomElement entry = doc.createElement("DEVICE");
    devices.appendChild(entry);
    QDomElement engine = cloud->serialize(doc);
    // Without POWER the device element cannot be read.
    engine.removeChild(engine.firstChildElement("POWER"));
    entry.appendChild(engine);
    // The links element is supplied, though empty, so that the refusal can be put down to the
    // device.
    network.appendChild(doc.createElement("LINKS"));
    CNetwork target;
    QString error;
    EXPECT_FALSE(target.deserialize(network, nullptr, &error));
    EXPECT_FALSE(error.isEmpty());
    // A refused read must not leave a half-read device behind.
    EXPECT_EQ(target.getNumberOfDevices(), 0u);
}

} // namespace

} // namespace DeviceKindsCases
