/*
 * Simulates stations and access points that share the air and checks how a station scans, picks an
 * access point, associates, sends data and gives up. A CRadio stacks port, CSMA/CA and
 * encapsulation, with a data sink and the client or server process side by side on top. The
 * fixture installs its own simulation and network as the current ones, and tests create the access
 * points before they start the station. The last test drives the access point's switcher alone,
 * with sinks in place of the processes below it.
 */
#include "engine/catalogue/steps/Wireless.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/ports/Antenna.h"
#include "engine/ports/FrameHops.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/wireless/AccessPointSwitcher.h"
#include "engine/protocols/wireless/CsmaCaProcess.h"
#include "engine/protocols/wireless/WirelessClient.h"
#include "engine/protocols/wireless/WirelessEncap.h"
#include "tests/support/TestDevices.h"

#include <gtest/gtest.h>

namespace WirelessAirCases {

namespace {

// Stands for the data user above an encapsulation, or for a port's medium access below the switcher.
class CSink : public CProcess
{
public:
    void init() override { }
    bool processReceive(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        ++received;
        return true;
    }
    bool processSend(Traffic::CSignal*, Port::CPort* port, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        // Keeps the ports in the order of the calls, so a test can check both where a frame went
        // and how often.
        sentOn.push_back(port);
        return true;
    }
    void processEvent(Device::CDeviceEvent*) override { }
    int received = 0;
    std::vector<Port::CPort*> sentOn;
};

// One side of the air: a device with a wireless port, CSMA/CA on it, the encapsulation, a data sink and the
// protocol process (the server on the access point, the client on the station).
struct CRadio
{
    CRadio(CNetwork& network, int deviceType, int portType, Wireless::CWirelessCommon* protocol, double x)
        : protocol(protocol)
    {
        device = new ::Test::CTestDevice(deviceType);
        network.addDevice(device);
        port = device->createPort(portType, "Wireless");
        csmaCa = std::make_unique<Wireless::CCsmaCaProcess>(device);
        encap = std::make_unique<Wireless::CWirelessEncap>(device);
        // Links the stack from the port upwards before the init calls further down. The data sink
        // and the protocol process both sit on the same encapsulation, which has to tell their
        // frames apart.
        csmaCa->addLowerProcess(port);
        encap->addLowerProcess(csmaCa.get());
        data.addLowerProcess(encap.get());
        protocol->addLowerProcess(encap.get());
        protocol->setPort(port);
        csmaCa->init();
        encap->init();
        protocol->init();
        // Lets the protocol process hear the device's events. The device holds on to the listener,
        // so the destructor has to remove it again.
        device->addEventListener(protocol);
        position = x;
    }
    ~CRadio()
    {
        // The device lives on in the network after this radio is gone, so it must not keep the
        // listener. The reset and the leaving of the network come while the processes still exist,
        // since the members are destroyed after this body.
        device->removeEventListener(protocol);
        csmaCa->reset();
        port->getAntenna()->leaveNetwork();
    }
    void start(CNetwork& network)
    {
        // Kept apart from the constructor so that a test can finish its preparations first. A
        // station that joined too early would search before its access points were there.
        device->setPower(true);
        port->getAntenna()->joinNetwork(&network, CPoint3D(position, 0, 0));
    }

    ::Test::CTestDevice* device; // owned by the network
    Port::CPort* port;
    Wireless::CWirelessCommon* protocol;
    // Declared from the bottom of the stack up. Destruction runs in reverse, so the sink goes
    // first, then the encapsulation, then the medium access it stands on.
    std::unique_ptr<Wireless::CCsmaCaProcess> csmaCa;
    std::unique_ptr<Wireless::CWirelessEncap> encap;
    CSink data;
    double position;
};

class WirelessAir : public ::testing::Test
{
protected:
    WirelessAir()
    {
        // The previous simulation and network are already saved at this point, because the member
        // initialisers of restore run before this body.
        Simulation::setSimulation(&simulation);
        CNetwork::setCurrentNetwork(&network);
    }
    ~WirelessAir() override
    {
        // The radios' destructors still use their devices and antennas, so they have to run while
        // this fixture's network and simulation are the current ones.
        radios.clear();
        CNetwork::setCurrentNetwork(restore.network);
        Simulation::setSimulation(restore.simulation);
    }

    CRadio& accessPoint(int portType, const char* ssid, double x)
    {
        servers.push_back(std::make_unique<Wireless::CWirelessServerProcess>());
        servers.back()->setSsid(ssid);
        // The radio keeps a plain pointer to the server process, which the vector owns. Radios are
        // held by pointer too, so a reference returned earlier stays valid when another radio is
        // added.
        radios.push_back(std::make_unique<CRadio>(network, Device::eAccessPoint, portType, servers.back().get(), x));
        radios.back()->start(network);
        return *radios.back();
    }
    CRadio& station(int portType)
    {
        // Replaces the previous client, so a radio that still points to it has to be gone by now.
        // The station is returned without being started, and it stands at 0, which makes an access
        // point's distance the absolute value of its x.
        client = std::make_unique<Wireless::CWirelessClientProcess>();
        client->addCurrentProfile("Default", "Lab");
        radios.push_back(std::make_unique<CRadio>(network, Device::ePc, portType, client.get(), 0.0));
        return *radios.back();
    }
    bool associate(std::uint64_t limit = 3000)
    {
        return time.runUntilDone([this] { return client->isAssociated(); }, limit);
    }

    struct CRestore
    {
        CNetwork* network = CNetwork::currentNetwork();
        Simulation::CSimulation* simulation = Simulation::getSimulation();
    } restore;
    ::Test::CSimTime time;
    Simulation::CSimulation simulation;
    // Owns the devices, so it is declared before the radios, which use them until their own
    // destruction.
    CNetwork network;
    // Before the radios, so that they outlive the stacks above them.
    std::vector<std::unique_ptr<Wireless::CWirelessServerProcess>> servers;
    std::unique_ptr<Wireless::CWirelessClientProcess> client;
    std::vector<std::unique_ptr<CRadio>> radios;
};

TEST_F(WirelessAir, TheBandwidthIsTheBestStandardBothSidesShare)
{
    struct Case
    {
        int stationPort;
        int apPort;
        std::uint32_t bandwidth;
    };
    // Two N sides reach 270000 kbit/s. As soon as one side has just G, both fall back to 54000,
    // whichever side that is.
    for (const Case c : { Case { Port::eHostWirelessN, Port::eAccessPointWirelessN, 270000u },
             Case { Port::eHostWirelessG, Port::eAccessPointWirelessN, 54000u },
             Case { Port::eHostWirelessN, Port::eAccessPointWirelessG, 54000u } }) {
        // Radios go before the servers, since their destructors still pass the protocol process to
        // the device.
        radios.clear();
        servers.clear();
        accessPoint(c.apPort, "Lab", 5.0);
        CRadio& me = station(c.stationPort);
        me.start(network);
        ASSERT_TRUE(associate()) << c.bandwidth;
        EXPECT_EQ(me.port->getBandwidth(), c.bandwidth);
    }
}

TEST_F(WirelessAir, TheStrongerAccessPointWins)
{
    // The weaker access point is created first, so a win by order alone would pick the wrong one.
    // The closest of the three, at 1.0, has another SSID and must not win either.
    CRadio& far = accessPoint(Port::eAccessPointWirelessG, "Lab", 20.0);
    CRadio& near = accessPoint(Port::eAccessPointWirelessG, "Lab", 4.0);
    accessPoint(Port::eAccessPointWirelessG, "Other", 1.0);
    CRadio& me = station(Port::eHostWirelessG);
    me.start(network);
    ASSERT_TRUE(associate());
    EXPECT_EQ(client->getAccessPoint(), near.port->getMacAddress());
    EXPECT_EQ(client->getScanResults().size(), 2u) << "the other network's answer is not even asked for";
    EXPECT_FALSE(far.port->getAntenna()->isAssociated(me.port->getAntenna()));
    EXPECT_TRUE(near.port->getAntenna()->isAssociated(me.port->getAntenna()));

    // Station data goes to the associated access point only, as a station data frame.
    Ethernet::CEthernetIIHeader frame(new ::Test::CSizedPdu(20), me.port->getMacAddress(),
        CMacAddress::broadcastAddress(), 0x0800);
    me.encap->processSend(&frame, me.port, nullptr, &me.data, nullptr);
    time.runFor(20);
    // The Ethernet destination is broadcast, yet just the associated access point's sink gets the
    // frame; the far one, with the same SSID, stays at 0.
    EXPECT_EQ(near.data.received, 1);
    EXPECT_EQ(far.data.received, 0);
}

TEST_F(WirelessAir, OfEquallyStrongAccessPointsTheFirstToAnswerWins)
{
    accessPoint(Port::eAccessPointWirelessG, "Lab", 5.0);
    // Lies at the same distance on the other side of the station, so both signals are exactly
    // equal. An equal signal must not displace the result that came first.
    accessPoint(Port::eAccessPointWirelessG, "Lab", -5.0);
    CRadio& me = station(Port::eHostWirelessG);
    me.start(network);
    ASSERT_TRUE(associate());
    ASSERT_EQ(client->getScanResults().size(), 2u);
    EXPECT_DOUBLE_EQ(client->getScanResults()[0]->signalStrength, client->getScanResults()[1]->signalStrength);
    EXPECT_EQ(client->getAccessPoint(), client->getScanResults()[0]->accessPoint);
}

TEST_F(WirelessAir, StaleAndLateAnswersAreIgnored)
{
    CRadio& ap = accessPoint(Port::eAccessPointWirelessG, "Lab", 5.0);
    CRadio& me = station(Port::eHostWirelessG);
    me.start(network);
    ASSERT_TRUE(associate());
    const std::uint8_t number = client->getRequestNumber();
    EXPECT_GE(number, 2) << "at least one probe and one association request";

    // Describes the reception: the access point's antenna as the source and the station's port as
    // the receiver. The client refuses a frame that comes without it.
    Param::CAntennaParam param(ap.port->getAntenna(), me.port, nullptr, nullptr, 0);
    // Lets the access point build a real management frame for the station, then overwrites its
    // sequence number. Tests can thus send a fitting or an outdated answer at any moment without
    // waiting for the air.
    auto response = [&](std::uint16_t control, std::uint8_t sequence) {
        std::unique_ptr<Wireless::CWirelessHeader> header(
            static_cast<Wireless::CWirelessServerProcess*>(ap.protocol)->createManagementFrame(
                control, me.port->getMacAddress()));
        header->setSequence(sequence);
        return client->processReceive(header.get(), me.port, &param, me.encap.get(), nullptr);
    };
    // Without a management payload, or with a frame control nobody knows, nothing happens.
    Wireless::CWirelessHeader bare(nullptr, 0x0100, me.port->getMacAddress(), ap.port->getMacAddress(),
        Wireless::broadcastMac(), Wireless::broadcastMac(), number);
    EXPECT_FALSE(client->processReceive(&bare, me.port, &param, me.encap.get(), nullptr));
    EXPECT_TRUE(response(0x0C00, number)) << "an unknown management frame is accepted and ignored";
    EXPECT_FALSE(client->processReceive(&bare, me.port, nullptr, me.encap.get(), nullptr));
    // None of the frames above may disturb the existing association.
    EXPECT_TRUE(client->isAssociated());

    // The access point now stops answering: the station searches, gives up after its two timers.
    static_cast<Wireless::CWirelessServerProcess*>(ap.protocol)->setSsid("Elsewhere");
    // Drops the association and sends a new probe under a new request number, which makes the
    // number saved earlier an old one.
    client->startAssociation();
    EXPECT_FALSE(client->isAssociated());
    EXPECT_TRUE(client->isConnecting());
    EXPECT_FALSE(response(0x0500, number)) << "an answer to an older probe";
    // Runs past both search timers. The renamed access point no longer answers for the SSID Lab,
    // so there is no candidate when they expire.
    time.runFor(1100);
    EXPECT_FALSE(client->isConnecting()) << "nothing matched the search";
    // The sequence number is the current one this time, so the refusal comes from the client's
    // state and not from the number.
    EXPECT_FALSE(response(0x0100, client->getRequestNumber())) << "not connecting";

    // With the access point's MAC in the profile, the station asks it straight away and waits 2 s.
    Wireless::CProfile direct(*client->getCurrentProfile());
    direct.accessPoint = ap.port->getMacAddress();
    client->connectWithProfile(&direct);
    EXPECT_TRUE(client->isConnecting());
    // A known MAC makes the probing needless: the client is connecting without scanning.
    EXPECT_FALSE(client->isScanning());
    time.runFor(2100);
    EXPECT_FALSE(client->isConnecting());
    EXPECT_FALSE(response(0x0100, client->getRequestNumber())) << "after the wait";
    EXPECT_FALSE(client->isAssociated());
    // The station's antenna holds no association either, so the one from the start of the test did
    // not linger below the client.
    EXPECT_EQ(me.port->getAntenna()->getAssociationCount(), 0);
}

TEST(AccessPointSwitcher, RepeatsToEveryLivePortAndDropsCollidedFrames)
{
    ::Test::CSimTime time;
    Simulation::CSimulation simulation;
    // This test does without the fixture, so it remembers the current simulation itself and puts
    // it back at the end, before the local one is destroyed.
    Simulation::CSimulation* previousSimulation = Simulation::getSimulation();
    Simulation::setSimulation(&simulation);
    CNetwork network;
    auto* device = new ::Test::CTestDevice(Device::eAccessPoint);
    network.addDevice(device);
    Port::CPort* wired = device->createPort(Port::eCopperFastEthernet, "Port 0");
    Port::CPort* air = device->createPort(Port::eAccessPointWirelessG, "Port 1");
    Wireless::CAccessPointSwitcher switcher(device);
    CSink wiredSide;
    CSink airSide;
    // Added in the order in which the ports were created. The checks below expect this pairing:
    // wiredSide gets the frames for Port 0 and airSide those for Port 1.
    switcher.addLowerProcess(&wiredSide);
    switcher.addLowerProcess(&airSide);
    device->setPower(true);
    air->getAntenna()->joinNetwork(&network, CPoint3D());
    // Joining the network is enough to bring the wireless link up, while the wired port has no
    // cable and stays down.
    ASSERT_TRUE(air->isLinkUp());
    ASSERT_FALSE(wired->isLinkUp());

    ::Test::CSizedPdu frame(60);
    EXPECT_TRUE(switcher.processReceive(&frame, air, nullptr, &airSide, nullptr));
    EXPECT_EQ(airSide.sentOn, std::vector<Port::CPort*> { air }) << "back onto the air";
    EXPECT_TRUE(wiredSide.sentOn.empty()) << "the wired link is down";
    wired->setLinkUp(true);
    EXPECT_TRUE(switcher.processReceive(&frame, air, nullptr, &airSide, nullptr));
    EXPECT_EQ(wiredSide.sentOn, std::vector<Port::CPort*> { wired });
    EXPECT_TRUE(switcher.processReceive(&frame, wired, nullptr, &wiredSide, nullptr));
    EXPECT_EQ(wiredSide.sentOn.size(), 1u) << "never back onto a wire";
    // One frame for each of the three calls so far: two that came from the air and one from the
    // wire.
    EXPECT_EQ(airSide.sentOn.size(), 3u);

    // A frame instance records the decisions taken for a frame, so the reason for forwarding or
    // dropping can be checked as well as the result.
    Traffic::CFrameInstance* instance = Traffic::openOwnEvent(device, Traffic::eIcmpTraffic, 0);
    ASSERT_NE(instance, nullptr);
    switcher.processReceive(&frame, wired, nullptr, &wiredSide, instance);
    ASSERT_EQ(instance->getDecisionCount(), 1);
    EXPECT_EQ(instance->getDecisionAt(0)->getNode(), &Catalogue::Wireless::CAccessPointSwitcher_forward_to_wireless);
    // The same frame that was repeated before is now refused because of this mark. The count of
    // frames sent to the air therefore stays at 4, three from before and one from the call above.
    Port::Hops::markCollided(instance);
    EXPECT_FALSE(switcher.processReceive(&frame, air, nullptr, &airSide, instance));
    EXPECT_EQ(instance->getDecisionAt(1)->getNode(), &Catalogue::Wireless::CAccessPointSwitcher_drop_collided);
    EXPECT_TRUE(instance->isDropped());
    // Comes after the last read of the instance, which is not used again once its event is closed.
    Traffic::closeOwnEvent(instance);
    EXPECT_EQ(airSide.sentOn.size(), 4u);
    Simulation::setSimulation(previousSimulation);
}

} // namespace

} // namespace WirelessAirCases
