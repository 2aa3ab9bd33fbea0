/*
 * Runs an access point, a cabled PC and a wireless PC together on a simulated clock, and checks
 * the behaviour that depends on all layers at once. The fixture configures the access point and
 * fits the wireless card but leaves the station off, so that a test can install a profile first
 * and then switch it on. Association succeeds only if the station's profile agrees with the access
 * point's settings; pings then cross the air and the cable. Further cases cover scans, a port
 * restart, saving, address settings and activity checks, some of them without powering the
 * station.
 */
#include "engine/core/Assessment.h"
#include "engine/core/FrameInstance.h"
#include "engine/catalogue/FlowChartNode.h"
#include "engine/devices/DeviceWindows.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/LanDevices.h"
#include "engine/devices/NetworkWorkspace.h"
#include "engine/devices/Pc.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/ports/Antenna.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Port.h"
#include "engine/protocols/wireless/AccessPointSwitcher.h"
#include "engine/protocols/wireless/CsmaCaProcess.h"
#include "engine/protocols/wireless/WirelessClient.h"
#include "engine/protocols/wireless/WirelessEncap.h"
#include "tests/support/WiredNetwork.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace WirelessNetworkCases {

namespace {

using Test::CPingRecorder;
using Test::CWiredNetwork;

// Stands for the PC's open window: counts the association and scan events it is posted.
class CWindowProbe : public QObject
{
public:
    // The two wireless notifications are counted and consumed here; other events get the ordinary
    // QObject handling.
    bool event(QEvent* event) override
    {
        if (event->type() == static_cast<QEvent::Type>(Wireless::eAssociationChangedEvent)) {
            ++associations;
            return true;
        }
        if (event->type() == static_cast<QEvent::Type>(Wireless::eScanFinishedEvent)) {
            ++scans;
            return true;
        }
        return QObject::event(event);
    }
    // No event loop runs in these tests, so posted events wait until this call. It delivers only
    // those addressed to this object, and the counters are stale before it.
    void deliver() { QCoreApplication::sendPostedEvents(this); }

    int associations = 0;
    int scans = 0;
};

// Accepts every view element and keeps nothing.
class CNoViews : public CNetworkWorkspace
{
public:
    // Supplies just the outline of a workspace, without anything about the device. That is enough
    // here, since deserializeDeviceItem below accepts whatever it is given without reading it.
    QDomElement createWorkspaceElement(QDomDocument& doc, Device::CDevice*) override
    {
        QDomElement workspace = doc.createElement("WORKSPACE");
        workspace.appendChild(doc.createElement("LOGICAL"));
        QDomElement physical = doc.createElement("PHYSICAL");
        physical.setAttribute("translate", "true");
        workspace.appendChild(physical);
        return workspace;
    }
    bool deserializeDeviceItem(const QDomElement&, Device::CDevice*) override { return true; }
    bool placeDevice(const QString&, Device::CDevice*) override { return true; }
    void forgetDevice(Device::CDevice*) override { }
    void connection(Link::CCable*) override { }
    int getSelectedItemCount() const override { return 0; }
};

// Answers the first match in port order, or null when the device has none. Several tests use the
// station's result unchecked, relying on the card that SetUp fits.
Port::CPort* wirelessPortOf(Device::CDevice* device)
{
    for (int i = 0; i < device->getPortCount(); ++i) {
        if (device->getPortAt(i)->isWireless())
            return device->getPortAt(i);
    }
    return nullptr;
}

Port::CPort* ethernetPortOf(Device::CDevice* device)
{
    for (int i = 0; i < device->getPortCount(); ++i) {
        if (device->getPortAt(i)->isEthernet())
            return device->getPortAt(i);
    }
    return nullptr;
}

// An access point with SSID Lab and a WEP key, a PC cabled to its Ethernet port, and a PC with a wireless
// card 10 m away whose profile names the network; the wireless PC is off until the test switches it on.
class WirelessNetwork : public ::testing::Test
{
protected:
    // QCoreApplication takes argc by reference and needs both it and argv for as long as it lives,
    // so they are static and not locals.
    static int argc;
    static char* argv[];
    QCoreApplication app { argc, argv };
    CWiredNetwork net;
    // The devices are created by the member initialisers through net, which therefore has to be
    // declared before them.
    Device::CAccessPoint* ap = net.add<Device::CAccessPoint>(Device::eAccessPoint, "AccessPoint-CX", "AP0");
    Device::CPc* wired = net.add<Device::CPc>(Device::ePc, "PC-CX", "Wired");
    Device::CPc* station = net.add<Device::CPc>(Device::ePc, "PC-CX", "Station");
    CWindowProbe window;
    CPingRecorder ping { net.time };

    // The device hands out a more general type. A null result would mean that another
    // implementation is installed, and SetUp stops the test in that case.
    Wireless::CWirelessServerProcess* server() const
    {
        return dynamic_cast<Wireless::CWirelessServerProcess*>(ap->getWirelessServer());
    }
    Wireless::CWirelessClientProcess* client() const
    {
        return dynamic_cast<Wireless::CWirelessClientProcess*>(station->getWirelessClient());
    }

    void SetUp() override
    {
        ASSERT_NE(ap, nullptr);
        ASSERT_NE(server(), nullptr);
        ASSERT_NE(client(), nullptr);
        server()->setSsid("Lab");
        server()->setAuthenticationType(1);
        // The station's key must equal this one exactly; the tests for failing association change
        // one side only.
        server()->getWepProcess()->setKey("0123456789");
        ap->setPosition(CPoint3D(0.0, 0.0, 0.0));
        Port::CPort* apEthernet = ethernetPortOf(ap);
        ASSERT_NE(apEthernet, nullptr);
        ASSERT_NE(net.cable(wired, "FastEthernet", ap, apEthernet->getName(), true), nullptr);
        ASSERT_TRUE(CWiredNetwork::setAddress(wired, "FastEthernet", "10.0.0.2", "255.255.255.0"));

        // The station is switched off before its card is exchanged. The module in slot 0 is
        // removed first, because the wireless one goes into the same slot.
        station->setPower(false);
        Port::CModule* root = station->getModuleTree();
        root->removeModule(0);
        ASSERT_TRUE(root->insertModule(Port::createModule(Port::eCxHostModule, "CX-HOST-QB-1W"), 0));
        station->setPosition(CPoint3D(10.0, 0.0, 0.0));
        // From here on the station posts its association and scan events to the probe.
        Device::setDeviceDialog(station, &window);
    }
    // The probe is declared after net and so is destroyed before it. Without this the station
    // would be left pointing at a window that no longer exists.
    void TearDown() override { Device::setDeviceDialog(station, nullptr); }

    // The profile "Lab" with the fixed address 10.0.0.1/24, made current in place of "Default".
    void useLabProfile(const QString& key)
    {
        auto* lab = new Wireless::CProfile("Lab");
        lab->ssid = "Lab";
        lab->authenticationType = 1;
        lab->wepKey = key;
        lab->dhcpEnabled = false;
        lab->ipAddress = CIpAddress("10.0.0.1");
        lab->subnetMask = CIpAddress("255.255.255.0");
        // The order matters: the last remaining profile cannot be removed, so Lab has to be added
        // before Default goes. The client owns lab after this call, and the pointer is still good
        // for making it current.
        ASSERT_TRUE(client()->addProfile(lab));
        ASSERT_TRUE(client()->removeProfile("Default"));
        ASSERT_TRUE(client()->setCurrentProfile(lab));
    }

    // Switches the station on and answers the simulated milliseconds from its line protocol coming up to its
    // association (or -1 when it stayed unassociated for 5 s).
    std::int64_t powerOnAndAssociate()
    {
        station->setPower(true);
        Port::CPort* port = wirelessPortOf(station);
        // An EXPECT is used because this function returns a value, which the ASSERT macros do not
        // allow. The port must already be up here, without the clock having moved.
        EXPECT_TRUE(port && port->isProtocolUp());
        const std::uint64_t up = net.time.now();
        // The clock stops at the first moment the client reports an association, so the difference
        // below is the time taken and not the 5000 ms limit.
        if (!net.time.runUntilDone([this] { return client()->isAssociated(); }, 5000))
            return -1;
        return static_cast<std::int64_t>(net.time.now() - up);
    }
};

int WirelessNetwork::argc = 1;
char* WirelessNetwork::argv[] = { const_cast<char*>("test_engine_wireless"), nullptr };

TEST_F(WirelessNetwork, TheWirelessClassesAreTheRealOnes)
{
    EXPECT_NE(dynamic_cast<Wireless::CAccessPointSwitcher*>(ap->getSwitcher()), nullptr);
    Port::CPort* port = wirelessPortOf(station);
    ASSERT_NE(port, nullptr);
    // Walks up from the port: CSMA/CA sits directly on it, and the encapsulation sits on that.
    auto* csmaCa = dynamic_cast<Wireless::CCsmaCaProcess*>(port->getHigherProcessAt(0));
    ASSERT_NE(csmaCa, nullptr);
    EXPECT_NE(dynamic_cast<Wireless::CWirelessEncap*>(csmaCa->getHigherProcessAt(0)), nullptr);
    EXPECT_EQ(client()->getPort(), port);
    EXPECT_EQ(client()->getOwnMac(), port->getMacAddress());
    EXPECT_EQ(client()->getNetworkType(), 3) << "a G card";
    // Only the lowest bit is required of the access point. The station's 3 contains it too, so the
    // two masks overlap.
    EXPECT_EQ(server()->getNetworkType() & 1, 1);
    ASSERT_NE(client()->getCurrentProfile(), nullptr);
    EXPECT_EQ(client()->getCurrentProfile()->name, "Default");
}

TEST_F(WirelessNetwork, TheStationAssociatesWithTheRightKeyAndPingsTheWiredPc)
{
    useLabProfile("0123456789");
    const std::int64_t took = powerOnAndAssociate();
    // The second of listening sets the lower limit; the exchange with the access point then has
    // 100 ms to finish.
    ASSERT_GE(took, 1000) << "it listens for a whole second first";
    EXPECT_LE(took, 1100);
    Port::CPort* port = wirelessPortOf(station);
    EXPECT_EQ(port->getBandwidth(), 54000u);
    EXPECT_EQ(client()->getAccessPoint(), wirelessPortOf(ap)->getMacAddress());
    // Each antenna keeps its own record of the association, so both directions are checked.
    EXPECT_TRUE(port->getAntenna()->isAssociated(wirelessPortOf(ap)->getAntenna()));
    EXPECT_TRUE(wirelessPortOf(ap)->getAntenna()->isAssociated(port->getAntenna()));
    // The events have been posted but not handled yet, so the counters are read only after this.
    window.deliver();
    EXPECT_GE(window.associations, 2) << "dropped when the search began, made at the end";
    EXPECT_EQ(window.scans, 1);

    ASSERT_TRUE(ping.start(station, "10.0.0.2", 4));
    ASSERT_TRUE(ping.runToEnd());
    // Four replies and the closing summary line.
    ASSERT_EQ(ping.lines.size(), 5u);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(ping.lines[i].find("reply 10.0.0.2"), std::string::npos) << ping.lines[i];
    EXPECT_NE(ping.lines[4].find("finished sent=4 received=4"), std::string::npos);
}

TEST_F(WirelessNetwork, InSimulationModeTheAirCarriesStationAndAccessPointDataFrames)
{
    useLabProfile("0123456789");
    // Any time from 0 up will do here; only -1, no association within 5 s, ends the test.
    ASSERT_GE(powerOnAndAssociate(), 0);
    net.simulation.setSimulationMode(true);
    ASSERT_TRUE(ping.start(station, "10.0.0.2", 1));
    ASSERT_TRUE(ping.runToEnd(20000));
    ASSERT_NE(ping.lines[0].find("reply 10.0.0.2"), std::string::npos) << ping.lines[0];
    // A set keeps each pair once, so the check depends on which kinds of data frame occurred and
    // not on how many there were.
    std::set<std::pair<std::string, int>> dataFrames; // device, frame control
    std::set<std::string> steps;
    const Traffic::CEventList& events = net.simulation.getAllEvents();
    for (int i = 0; i < events.getCount(); ++i) {
        const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(events.getEventAt(i));
        // The event list may hold entries that are not frame instances, and those are skipped.
        if (!frame)
            continue;
        for (int d = 0; d < frame->getDecisionCount(); ++d)
            steps.insert(frame->getDecisionAt(d)->getNode()->getName());
        // The cast gives null for a frame without an outbound PDU or with one of another kind,
        // such as those on the cable, and the condition below leaves it out.
        const auto* header = dynamic_cast<const Wireless::CWirelessHeader*>(frame->getOutboundPdu());
        const auto* device = dynamic_cast<const Device::CDevice*>(frame->getDevice());
        if (header && device && header->isDataFrame())
            dataFrames.emplace(device->getName().toStdString(), header->getFrameControl());
    }
    // Names and numbers were copied into the sets, so the checks below no longer depend on the
    // recorded events.
    net.simulation.setSimulationMode(false);
    const std::set<std::pair<std::string, int>> expected { { "AP0", 0x2040 }, { "Station", 0x2080 } };
    // Equality also rules out extras: a station frame marked 0x2040, or a wireless data frame from
    // the wired PC, would fail here.
    EXPECT_EQ(dataFrames, expected);
    for (const char* step : { "CCsmaCaProcess_buffer_frame", "CCsmaCaProcess_send_frame",
             "CAccessPointSwitcher_forward_to_all", "CAccessPointSwitcher_forward_to_wireless" })
        EXPECT_EQ(steps.count(step), 1u) << step;
}

TEST_F(WirelessNetwork, AKeyDifferingInLetterCaseIsNeverAnswered)
{
    // The two keys differ in nothing but letter case, so this covers the exact comparison through
    // the whole exchange.
    server()->getWepProcess()->setKey("ABCDEF0123");
    useLabProfile("abcdef0123");
    EXPECT_EQ(powerOnAndAssociate(), -1);
    EXPECT_TRUE(client()->getScanResults().empty()) << "no probe was answered";
    // After the 5 s the client has given up the attempt and is not left halfway through it.
    EXPECT_FALSE(client()->isConnecting());
    EXPECT_EQ(wirelessPortOf(ap)->getAntenna()->getAssociationCount(), 0);

    ASSERT_TRUE(ping.start(station, "10.0.0.2", 2));
    ASSERT_TRUE(ping.runToEnd());
    // Two timeouts and the summary: without an association the pings still run to their end and
    // report nothing received.
    ASSERT_EQ(ping.lines.size(), 3u);
    EXPECT_NE(ping.lines[0].find("timeout"), std::string::npos) << ping.lines[0];
    EXPECT_NE(ping.lines[2].find("finished sent=2 received=0"), std::string::npos);
}

TEST_F(WirelessNetwork, AnAnyNetworkScanIsAnsweredWithoutTheKey)
{
    useLabProfile("wrong");
    // The wrong key keeps the station unassociated. 1100 ms is enough for its first search, with a
    // full second of listening, to end before the scan starts.
    station->setPower(true);
    net.time.runFor(1100);
    ASSERT_FALSE(client()->isAssociated());
    // An empty name asks for any network, and the access point answers that without looking at the
    // key. The search made at power-on named Lab and was ignored.
    client()->startScan(QString());
    net.time.runFor(1100);
    // The size is asserted first, since taking the front of an empty list is undefined.
    ASSERT_EQ(client()->getScanResults().size(), 1u);
    const Wireless::CProfile& found = *client()->getScanResults().front();
    EXPECT_EQ(found.ssid, "Lab");
    EXPECT_EQ(found.authenticationType, 1);
    // The answer tells which kind of security is used but leaves the key out, so a user would
    // still have to supply it.
    EXPECT_TRUE(found.wepKey.isEmpty());
    EXPECT_EQ(found.accessPoint, wirelessPortOf(ap)->getMacAddress());
    EXPECT_DOUBLE_EQ(found.signalStrength, 0.1);
    EXPECT_FALSE(client()->isAssociated()) << "a scan alone connects to nothing";
}

TEST_F(WirelessNetwork, RestartingTheAccessPointsPortDropsAndRemakesTheAssociation)
{
    useLabProfile("0123456789");
    ASSERT_GE(powerOnAndAssociate(), 0);
    server()->restartPort();
    // The clock has not moved since the restart, so the association is dropped within that call on
    // the station's side as well.
    EXPECT_FALSE(wirelessPortOf(station)->getAntenna()->isAssociated(wirelessPortOf(ap)->getAntenna()));
    EXPECT_FALSE(client()->isAssociated()) << "the medium told the station";
    // Nothing prompts the station here; it searches again by itself once the clock runs.
    EXPECT_TRUE(net.time.runUntilDone([this] { return client()->isAssociated(); }, 5000));
}

TEST_F(WirelessNetwork, SavingAndReopeningKeepsProfilesAndSettings)
{
    useLabProfile("0123456789");
    QDomDocument doc;
    CNoViews views;
    const QDomElement saved = net.network.serialize(doc, &views);

    CNetwork back;
    // The new network is made current while its devices are being created, in place of the
    // fixture's.
    CNetwork::setCurrentNetwork(&back);
    QString error;
    const bool read = back.deserialize(saved, &views, &error);
    // Put back before the first assertion, because a failing one leaves the test at once and the
    // current network would then be a destroyed local.
    CNetwork::setCurrentNetwork(&net.network);
    ASSERT_TRUE(read) << error.toStdString();
    Device::CPc* station2 = nullptr;
    Device::CAccessPoint* ap2 = nullptr;
    for (unsigned int i = 0; i < back.getNumberOfDevices(); ++i) {
        Device::CDevice* device = back.getDeviceByIndex(i);
        // The devices are looked up by name, so the test does not depend on the order in which
        // they were saved.
        if (device->getName() == "Station")
            station2 = dynamic_cast<Device::CPc*>(device);
        if (device->getName() == "AP0")
            ap2 = dynamic_cast<Device::CAccessPoint*>(device);
    }
    ASSERT_NE(station2, nullptr);
    ASSERT_NE(ap2, nullptr);
    auto* client2 = dynamic_cast<Wireless::CWirelessClientProcess*>(station2->getWirelessClient());
    auto* server2 = dynamic_cast<Wireless::CWirelessServerProcess*>(ap2->getWirelessServer());
    ASSERT_NE(client2, nullptr);
    ASSERT_NE(server2, nullptr);
    EXPECT_EQ(server2->getSsid(), "Lab");
    EXPECT_EQ(server2->getAuthenticationType(), 1);
    EXPECT_EQ(server2->getWepProcess()->getKey(), "0123456789");
    ASSERT_NE(client2->findProfile("Lab"), nullptr);
    const Wireless::CProfile* current = client2->getCurrentProfile();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->name, "Lab");
    EXPECT_EQ(current->ssid, "Lab");
    EXPECT_EQ(current->authenticationType, 1);
    EXPECT_EQ(current->wepKey, "0123456789");
    EXPECT_FALSE(current->dhcpEnabled);
    EXPECT_EQ(current->ipAddress, CIpAddress("10.0.0.1"));
    // The profile never had a gateway, and that has to come back as invalid rather than as some
    // address.
    EXPECT_FALSE(current->defaultGateway.isValid());
    // The client's own SSID and key are checked apart from the profile, since they are held
    // separately and both must be restored.
    EXPECT_EQ(client2->getSsid(), "Lab");
    EXPECT_EQ(client2->getWepProcess()->getKey(), "0123456789");
}

TEST_F(WirelessNetwork, AProfileAppliesItsAddressesOrStartsDhcp)
{
    auto* dhcp = dynamic_cast<Device::CDhcpClientService*>(station->getDhcpClient());
    auto* dns = dynamic_cast<Device::CDnsClientService*>(station->getDnsClient());
    ASSERT_NE(dhcp, nullptr);
    ASSERT_NE(dns, nullptr);
    auto* host = dynamic_cast<Port::CHostPort*>(wirelessPortOf(station));
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->isDhcpEnabled()) << "the Default profile asks DHCP";
    EXPECT_EQ(dhcp->getPortDataCount(), 1);

    // A local object is sufficient, because setCurrentProfile works from a copy; the last check of
    // this part confirms it.
    Wireless::CProfile fixed("Fixed");
    fixed.dhcpEnabled = false;
    fixed.ipAddress = CIpAddress("10.0.0.7");
    fixed.subnetMask = CIpAddress("255.255.255.0");
    fixed.defaultGateway = CIpAddress("10.0.0.254");
    fixed.dnsServer = CIpAddress("10.0.0.53");
    // The station is still off, so the addresses are applied by this call alone and not by an
    // association.
    ASSERT_TRUE(client()->setCurrentProfile(&fixed));
    EXPECT_FALSE(host->isDhcpEnabled());
    EXPECT_EQ(dhcp->getPortDataCount(), 0) << "DHCP stopped";
    EXPECT_EQ(host->getIpAddress(), CIpAddress("10.0.0.7"));
    EXPECT_EQ(host->getSubnetMask(), CIpAddress("255.255.255.0"));
    // The values land in three places: the address and mask on the port, the gateway on the
    // device, and the server address in the DNS service.
    EXPECT_EQ(station->getDefaultGateway(), CIpAddress("10.0.0.254"));
    EXPECT_EQ(dns->getServerAddress(), CIpAddress("10.0.0.53"));
    EXPECT_NE(client()->getCurrentProfile(), &fixed) << "the client keeps its own copy";

    Wireless::CProfile automatic("Auto");
    automatic.ssid = "Lab";
    automatic.authenticationType = 1;
    automatic.wepKey = "0123456789";
    // Returning to DHCP starts one record for the port again but does not clear the gateway that
    // the fixed profile set.
    ASSERT_TRUE(client()->setCurrentProfile(&automatic));
    EXPECT_TRUE(host->isDhcpEnabled());
    EXPECT_EQ(dhcp->getPortDataCount(), 1);
    EXPECT_EQ(station->getDefaultGateway(), CIpAddress("10.0.0.254")) << "DHCP will say";
    // With DHCP on, the association starts it again; the stand-in keeps one record per port.
    ASSERT_GE(powerOnAndAssociate(), 0);
    EXPECT_EQ(dhcp->getPortDataCount(), 1);
    EXPECT_EQ(wirelessPortOf(station)->getBandwidth(), 54000u);
}

TEST_F(WirelessNetwork, ActivityChecksCompareTheWirelessSettings)
{
    useLabProfile("0123456789");
    std::unique_ptr<Activity::CTreeNode> tree(station->compare());
    // Stays null if no child has the expected text, and the assertion after the loop catches that
    // before it is used.
    Activity::CTreeNode* wireless = nullptr;
    for (int i = 0; i < tree->getChildCount(); ++i) {
        if (tree->getChild(i)->getText() == "Wireless")
            wireless = tree->getChild(i);
    }
    ASSERT_NE(wireless, nullptr);
    ASSERT_EQ(wireless->getChildCount(), 3);
    // Against the access point's settings: the same SSID, security and key.
    client()->compareWith(wireless, server());
    // A client can be compared with a server because both hold the same three settings, which here
    // were set to equal values on each side.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(wireless->getChild(i)->getCheckType(), Activity::ECheckType::On) << i;
    // One more character at the end of the key is enough to untick the third child, so a matching
    // beginning does not count as equal.
    server()->getWepProcess()->setKey("0123456789X");
    client()->compareWith(wireless, server());
    EXPECT_EQ(wireless->getChild(2)->getCheckType(), Activity::ECheckType::Off);

    std::unique_ptr<Activity::CTreeNode> apTree(ap->compare());
    bool found = false;
    for (int i = 0; i < apTree->getChildCount(); ++i)
        found = found || apTree->getChild(i)->getText() == "Wireless";
    EXPECT_TRUE(found);
}

} // namespace

} // namespace WirelessNetworkCases
