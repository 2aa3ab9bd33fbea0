/*
 * Exercises the wireless header, the encapsulation, the CSMA/CA queue and the access point and
 * station management processes, largely one layer at a time. Recording sinks take the place of
 * neighbouring layers, so a test calls a process directly and then inspects the copies that came
 * out above or below it. The queue tests need two ports in radio range and a simulated clock;
 * their fixture installs its own simulation and network before it creates devices, and puts the
 * previous ones back last. The remaining cases save settings and profiles as XML, read them back,
 * and check that rejected input leaves the object unchanged.
 */
#include "engine/catalogue/steps/Wireless.h"
#include "engine/core/Exception.h"
#include "engine/core/Param.h"
#include "engine/ports/Antenna.h"
#include "engine/ports/PortEvent.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/wireless/AccessPointSwitcher.h"
#include "engine/protocols/wireless/CsmaCaProcess.h"
#include "engine/protocols/wireless/WirelessClient.h"
#include "engine/protocols/wireless/WirelessEncap.h"
#include "engine/protocols/wireless/WirelessHeader.h"
#include "tests/support/TestDevices.h"
#include "tests/support/XmlRoundTrip.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <stdexcept>

namespace WirelessFramesCases {

namespace {

using Wireless::CManagementFrame;
using Wireless::CWirelessHeader;

// These two are the address pair of each Ethernet frame built here, so a test can tell by value
// which one ended up in which wireless address field.
const CMacAddress kStation(std::string("0001.0001.0001"));
const CMacAddress kOther(std::string("0002.0002.0002"));

// Keeps a copy of everything sent through it, and of everything handed up to it.
class CSink : public CProcess
{
public:
    void init() override { }
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam*, CProcess* caller,
        Traffic::CFrameInstance*) override
    {
        // A clone is stored because the signal stays with the caller, often a local of the test,
        // and the sink has to remain readable after that object is gone.
        received.emplace_back(signal->clone());
        receivedPorts.push_back(port);
        // Both directions append to this one list, so its indices match those of sent or received
        // only while a sink sees traffic in a single direction.
        callers.push_back(caller);
        return answer;
    }
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam*, CProcess* caller,
        Traffic::CFrameInstance*) override
    {
        sent.emplace_back(signal->clone());
        sentPorts.push_back(port);
        callers.push_back(caller);
        return answer;
    }
    void processEvent(Device::CDeviceEvent*) override { }

    // An index past the end throws from at(), while a signal of another type gives null. The sink
    // keeps ownership of the object returned.
    template <class T> T* sentAt(std::size_t i) const { return dynamic_cast<T*>(sent.at(i).get()); }
    template <class T> T* receivedAt(std::size_t i) const { return dynamic_cast<T*>(received.at(i).get()); }

    // Returned unchanged from both directions, so the process under test sees a neighbour that
    // accepts everything unless a test sets it to false.
    bool answer = true;
    std::vector<std::unique_ptr<Traffic::CSignal>> sent;
    std::vector<std::unique_ptr<Traffic::CSignal>> received;
    std::vector<Port::CPort*> sentPorts;
    std::vector<Port::CPort*> receivedPorts;
    std::vector<CProcess*> callers;
};

// The caller owns the result, unless it is handed to a CWirelessHeader as payload. With its
// 64-byte content the frame measures 64 + 18 = 82 bytes.
Ethernet::CEthernetIIHeader* ethernetFrame()
{
    return new Ethernet::CEthernetIIHeader(new ::Test::CSizedPdu(64), kStation, kOther, 0x0800);
}

// Builds a header whose second address is kStation and whose other addresses are broadcast. A null
// payload is replaced by a default CManagementFrame, so a header that really has no payload must
// be constructed directly, as the server test does.
CWirelessHeader* managementFrame(std::uint16_t control, std::uint8_t sequence, CManagementFrame* payload = nullptr)
{
    return new CWirelessHeader(payload ? payload : new CManagementFrame, control, Wireless::broadcastMac(),
        kStation, Wireless::broadcastMac(), Wireless::broadcastMac(), sequence);
}

TEST(WirelessFrames, SizesClassesAndTheSavedForm)
{
    // The expected size adds up the layers: 64 for the content, 18 for Ethernet and 34 for the
    // wireless header, 116 in all.
    CWirelessHeader data(ethernetFrame(), 0x2000, kStation, kOther, kStation, Wireless::emptyMac());
    EXPECT_EQ(data.getSize(), 64 + 18 + 34);
    EXPECT_TRUE(data.isDataFrame());
    EXPECT_FALSE(data.isManagementFrame());
    // With false the bits are added to the present value: 0x2000 and 0x80 give 0x2080, while the
    // type still reads 0x2000. The later call with true turns the data frame into a control frame.
    EXPECT_TRUE(data.setFrameControl(0x80, false));
    EXPECT_EQ(data.getFrameControl(), 0x2080);
    EXPECT_EQ(data.getFrameType(), 0x2000);
    EXPECT_TRUE(data.setFrameControl(0x1000, true));
    EXPECT_TRUE(data.isControlFrame());
    EXPECT_EQ(data.getAddress4().toString(), "") << "\"0.0.0.0\" has four groups";
    EXPECT_FALSE(Wireless::isValidMac(data.getAddress4()));

    // A default management frame reports the class name CPdu, and the nested PDU in the saved form
    // below carries no TYPE element of its own.
    CManagementFrame frame;
    EXPECT_EQ(frame.getSize(), 1);
    EXPECT_EQ(frame.networkType, 7);
    EXPECT_EQ(frame.getClassName(), "CPdu");
    frame.ssid = "Lab";
    frame.wepKey = "k";
    // The sinks and the queue tests look at copies, so a clone that lost the SSID or the key would
    // make their checks meaningless.
    std::unique_ptr<CManagementFrame> copy(frame.clone());
    EXPECT_EQ(copy->ssid, "Lab");
    EXPECT_EQ(copy->wepKey, "k");

    // The chain keeps the header's type and its payload, never the addresses or the fields in flight.
    CWirelessHeader probe(frame.clone(), 0x0400, Wireless::broadcastMac(), kStation, Wireless::broadcastMac(),
        Wireless::broadcastMac(), 9);
    QDomDocument doc;
    const QDomElement element = probe.serialize(doc);
    EXPECT_EQ(::Test::xmlText(element).toStdString(), "<PDU>\n <TYPE>\n  \"CWirelessHeader\"\n <PDU>\n");
    // Cloning keeps more than saving does: the sequence number 9 and the payload's SSID survive
    // here, though neither appears in the XML above.
    std::unique_ptr<CWirelessHeader> clone(probe.clone());
    EXPECT_EQ(clone->getSequence(), 9);
    EXPECT_EQ(dynamic_cast<CManagementFrame*>(clone->getPayload())->ssid, "Lab");
}

// A wireless encapsulation between a sink below and a data user and protocol process above.
struct CEncapStack
{
    // The device type and the port kind are chosen separately, which lets a wireless router and a
    // plain access point be compared with the same port. The server or the client is linked above
    // the encapsulation according to accessPoint; the other one is built but stays unconnected.
    // Linking comes before init, because an encapsulation without neighbours throws there.
    explicit CEncapStack(int deviceType = Device::ePc, bool accessPoint = false)
        : device(deviceType)
        , encap(&device)
        , server(&device)
        , client(&device)
    {
        port = device.createPort(accessPoint ? Port::eAccessPointWirelessG : Port::eHostWirelessG, "Wireless");
        encap.addLowerProcess(&lower);
        dataUser.addLowerProcess(&encap);
        CProcess* protocol = accessPoint ? static_cast<CProcess*>(&server) : &client;
        protocol->addLowerProcess(&encap);
        encap.init();
    }

    ::Test::CTestDevice device;
    Port::CPort* port = nullptr;
    CSink lower;
    CSink dataUser;
    // This and the two processes below receive the device's address in the constructor, so the
    // device has to stay declared ahead of them. Members are destroyed in reverse order, which
    // also keeps the device alive until they are gone.
    Wireless::CWirelessEncap encap;
    Wireless::CWirelessServerProcess server;
    Wireless::CWirelessClientProcess client;
};

TEST(WirelessEncap, StationsAndAccessPointsAddressTheirDataFramesDifferently)
{
    CEncapStack station;
    std::unique_ptr<Ethernet::CEthernetIIHeader> frame(ethernetFrame());
    // The caller argument decides the treatment: a frame from the data user is wrapped in a new
    // header, while one from the protocol process goes down as it is.
    station.encap.processSend(frame.get(), station.port, nullptr, &station.dataUser, nullptr);
    ASSERT_EQ(station.lower.sent.size(), 1u);
    auto* header = station.lower.sentAt<CWirelessHeader>(0);
    ASSERT_NE(header, nullptr);
    // A station's data frame is 0x2000 with 0x80 added. The access point further down adds 0x40
    // instead, and that low byte is how the two directions are told apart.
    EXPECT_EQ(header->getFrameControl(), 0x2080);
    EXPECT_EQ(header->getAddress1(), Wireless::broadcastMac());
    EXPECT_EQ(header->getAddress2(), kOther) << "the Ethernet destination";
    EXPECT_EQ(header->getAddress3(), kStation) << "the Ethernet source";
    EXPECT_EQ(header->getAddress4().toString(), "");
    EXPECT_NE(frame->getPayload(), nullptr) << "the caller keeps its frame";

    CEncapStack ap(Device::eAccessPoint, true);
    ap.encap.processSend(frame.get(), ap.port, nullptr, &ap.dataUser, nullptr);
    ASSERT_EQ(ap.lower.sent.size(), 1u);
    header = ap.lower.sentAt<CWirelessHeader>(0);
    EXPECT_EQ(header->getFrameControl(), 0x2040);
    // The access point puts its own port address in the middle, between kStation and kOther,
    // whereas the station put broadcast first and then kOther and kStation.
    EXPECT_EQ(header->getAddress1(), kStation);
    EXPECT_EQ(header->getAddress2(), ap.port->getMacAddress());
    EXPECT_EQ(header->getAddress3(), kOther);

    // Not Ethernet from the data user: refused, nothing sent. The protocol process's frames pass unchanged.
    ::Test::CSizedPdu other(10);
    EXPECT_FALSE(ap.encap.processSend(&other, ap.port, nullptr, &ap.dataUser, nullptr));
    // The count is still one, which shows that the refused PDU was not passed down in spite of the
    // false answer.
    EXPECT_EQ(ap.lower.sent.size(), 1u);
    std::unique_ptr<CWirelessHeader> probe(managementFrame(0x0500, 1));
    ap.encap.processSend(probe.get(), ap.port, nullptr, &ap.server, nullptr);
    ASSERT_EQ(ap.lower.sent.size(), 2u);
    EXPECT_EQ(ap.lower.sentAt<CWirelessHeader>(1)->getFrameControl(), 0x0500);
}

TEST(WirelessEncap, IncomingFramesAreSortedAndOddOnesIgnored)
{
    CEncapStack station;
    CSink protocol;
    // A second look at the sorting with a sink as the protocol process.
    Wireless::CWirelessEncap encap(&station.device);
    encap.addLowerProcess(&station.lower);
    // The data user leaves the stack's own encapsulation before joining the new one, so that it
    // has a single lower process and the counts below come from the encapsulation under test.
    station.dataUser.removeLowerProcess(&station.encap);
    station.dataUser.addLowerProcess(&encap);
    protocol.addLowerProcess(&encap);

    // A data frame is unwrapped on its way up: the data user gets the inner Ethernet frame, not
    // the wireless header.
    CWirelessHeader data(ethernetFrame(), 0x2040, kStation, kOther, kStation, Wireless::emptyMac());
    EXPECT_TRUE(encap.processReceive(&data, station.port, nullptr, &station.lower, nullptr));
    ASSERT_EQ(station.dataUser.received.size(), 1u);
    EXPECT_NE(station.dataUser.receivedAt<Ethernet::CEthernetIIHeader>(0), nullptr) << "the Ethernet frame";

    // Management frames keep their header on the way up, because the process above needs the
    // addresses and the sequence number to answer them.
    std::unique_ptr<CWirelessHeader> probe(managementFrame(0x0400, 3));
    EXPECT_TRUE(encap.processReceive(probe.get(), station.port, nullptr, &station.lower, nullptr));
    ASSERT_EQ(protocol.received.size(), 1u);
    EXPECT_NE(protocol.receivedAt<CWirelessHeader>(0), nullptr) << "header and all";

    // Four frames that must be refused follow: an unknown type, a data frame with a further type
    // bit, a data frame without payload, and a PDU that is not wireless at all. The second shows
    // that 0x40 and 0x80 are tolerated beside 0x2000 while 0x0100 is not.
    CWirelessHeader unknown(ethernetFrame(), 0x3000, kStation, kOther, kStation, Wireless::emptyMac());
    EXPECT_FALSE(encap.processReceive(&unknown, station.port, nullptr, &station.lower, nullptr));
    CWirelessHeader otherData(ethernetFrame(), 0x2100, kStation, kOther, kStation, Wireless::emptyMac());
    EXPECT_FALSE(encap.processReceive(&otherData, station.port, nullptr, &station.lower, nullptr));
    CWirelessHeader empty(nullptr, 0x2000, kStation, kOther, kStation, Wireless::emptyMac());
    EXPECT_FALSE(encap.processReceive(&empty, station.port, nullptr, &station.lower, nullptr));
    ::Test::CSizedPdu notWireless(5);
    EXPECT_FALSE(encap.processReceive(&notWireless, station.port, nullptr, &station.lower, nullptr));
    // Both counts are unchanged since the accepted frames, so none of the four refused ones
    // reached either process above.
    EXPECT_EQ(station.dataUser.received.size(), 1u);
    EXPECT_EQ(protocol.received.size(), 1u);
    EXPECT_TRUE(station.lower.sent.empty()) << "a plain station repeats nothing";

    // With no process linked below or above, init reports the broken wiring by throwing instead of
    // leaving it to the first frame.
    Wireless::CWirelessEncap unwired(&station.device);
    EXPECT_THROW(unwired.init(), Util::CEngineException);
}

TEST(WirelessEncap, AHomeWirelessRouterRepeatsStationFramesOnItsAccessPointPort)
{
    CEncapStack router(Device::eWirelessRouter, true);
    // The frame is marked 0x2080, as a station sends it. One receive call has two effects on the
    // router: a repeat marked 0x2040 goes down, and the content goes up.
    CWirelessHeader data(ethernetFrame(), 0x2080, Wireless::broadcastMac(), kOther, kStation, Wireless::emptyMac());
    EXPECT_TRUE(router.encap.processReceive(&data, router.port, nullptr, &router.lower, nullptr));
    ASSERT_EQ(router.lower.sent.size(), 1u) << "back onto the air";
    EXPECT_EQ(router.lower.sentAt<CWirelessHeader>(0)->getFrameControl(), 0x2040);
    EXPECT_EQ(router.dataUser.received.size(), 1u) << "and up to the switcher";

    // Same port kind and same frame, with only the device type changed: the access point hands the
    // frame up and sends nothing back down.
    CEncapStack plain(Device::eAccessPoint, true);
    EXPECT_TRUE(plain.encap.processReceive(&data, plain.port, nullptr, &plain.lower, nullptr));
    EXPECT_TRUE(plain.lower.sent.empty());
    EXPECT_EQ(plain.dataUser.received.size(), 1u);
}

// A station's wireless port in range of an access point's, each with CSMA/CA on its port and a sink above.
class CsmaCa : public ::testing::Test
{
protected:
    // The simulation and the network are installed first, so that they are the current ones while
    // devices, ports and CSMA/CA processes are created. Each side is then wired from the bottom
    // up, initialised and powered on, before the antennas join.
    CsmaCa()
    {
        Simulation::setSimulation(&simulation);
        CNetwork::setCurrentNetwork(&network);
        for (Side* side : { &ap, &station }) {
            // A plain pointer is enough because addDevice gives the device to the network, which
            // outlives both sides.
            side->device = new ::Test::CTestDevice(side == &ap ? Device::eAccessPoint : Device::ePc);
            network.addDevice(side->device);
            side->port = side->device->createPort(
                side == &ap ? Port::eAccessPointWirelessG : Port::eHostWirelessG, "Wireless");
            side->csmaCa = std::make_unique<Wireless::CCsmaCaProcess>(side->device);
            side->csmaCa->addLowerProcess(side->port);
            side->upper.addLowerProcess(side->csmaCa.get());
            side->csmaCa->init();
            side->device->setPower(true);
        }
        // The two antennas are placed 10 apart, which the first test confirms to be within range.
        ap.port->getAntenna()->joinNetwork(&network, CPoint3D(0, 0, 0));
        station.port->getAntenna()->joinNetwork(&network, CPoint3D(10, 0, 0));
    }
    // Both processes are reset while the clock, the network and the ports still exist. Afterwards
    // the sides are destroyed before the network, as they are declared after it, so neither
    // CSMA/CA process outlives its port.
    ~CsmaCa() override
    {
        for (Side* side : { &ap, &station })
            side->csmaCa->reset();
    }

    // Puts back what was installed, after ours are gone.
    struct CRestore
    {
        // These initialisers run before the constructor body, so they capture what was current
        // before the fixture replaced it. The member is declared ahead of the clock, simulation
        // and network, and is therefore destroyed after them.
        CNetwork* network = CNetwork::currentNetwork();
        Simulation::CSimulation* simulation = Simulation::getSimulation();
        ~CRestore()
        {
            CNetwork::setCurrentNetwork(network);
            Simulation::setSimulation(simulation);
        }
    } restore;

    struct Side
    {
        ::Test::CTestDevice* device = nullptr; // owned by the network
        Port::CPort* port = nullptr;
        CSink upper;
        std::unique_ptr<Wireless::CCsmaCaProcess> csmaCa;
    };

    ::Test::CSimTime time;
    Simulation::CSimulation simulation;
    CNetwork network;
    Side ap;
    Side station;
};

TEST_F(CsmaCa, EveryFrameIsQueuedAndSentOneToFiveMillisecondsLater)
{
    // Both conditions are needed for the rest to mean anything: a port that is down drops the
    // frame, and an antenna out of range would never deliver it.
    ASSERT_TRUE(station.port->isProtocolUp());
    ASSERT_TRUE(station.port->getAntenna()->isInRange(ap.port->getAntenna()));
    std::unique_ptr<CWirelessHeader> probe(managementFrame(0x0400, 1));
    const std::uint64_t start = time.now();
    // The answer is false although the frame was accepted into the queue. A dropped frame gets
    // false as well, so the queue size is what tells the two apart.
    EXPECT_FALSE(station.csmaCa->processSend(probe.get(), station.port, nullptr, &station.upper, nullptr));
    EXPECT_EQ(station.csmaCa->getQueueSize(), 1u) << "queued even on an idle medium";
    EXPECT_TRUE(station.csmaCa->isPolling());
    // The same object is sent twice and both frames arrive, so the caller keeps its frame and may
    // reuse it.
    EXPECT_TRUE(station.csmaCa->processSend(probe.get(), station.port, nullptr, &station.upper, nullptr) == false);
    // The clock stops as soon as both frames have arrived, and 100 ms is ample for two waits of at
    // most 5 ms.
    ASSERT_TRUE(time.runUntilDone([&] { return ap.upper.received.size() == 2; }, 100));
    EXPECT_EQ(station.csmaCa->getQueueSize(), 0u);
    // The time runs from before the first send to the second arrival, and at least 1 ms has to
    // pass, since nothing is sent within the call itself.
    EXPECT_GE(time.now() - start, 1u);
    EXPECT_NE(ap.upper.receivedAt<CWirelessHeader>(0), nullptr);
}

TEST_F(CsmaCa, TheQueueHoldsOneHundredAndOneFrames)
{
    std::unique_ptr<CWirelessHeader> probe(managementFrame(0x0400, 1));
    // The clock is not advanced in this test, so no frame leaves the queue and the count depends
    // on the sends alone.
    for (int i = 0; i < 101; ++i)
        station.csmaCa->processSend(probe.get(), station.port, nullptr, &station.upper, nullptr);
    EXPECT_EQ(station.csmaCa->getQueueSize(), 101u);
    // This is the 102nd frame: the queue stays at 101 and the frame is not stored.
    station.csmaCa->processSend(probe.get(), station.port, nullptr, &station.upper, nullptr);
    EXPECT_EQ(station.csmaCa->getQueueSize(), 101u) << "the next one is refused";
}

TEST_F(CsmaCa, TheHeadWaitsWhileAPortInRangeIsBusyAndTheLinkGoingDownEmptiesTheQueue)
{
    std::unique_ptr<CWirelessHeader> probe(managementFrame(0x0400, 1));
    // The access point is receiving something that never ends: the station's medium stays busy.
    ap.port->beginReceive(probe->clone(), nullptr, nullptr);
    station.csmaCa->processSend(probe.get(), station.port, nullptr, &station.upper, nullptr);
    // 50 ms covers at least ten waits of up to 5 ms, so the head has been tried repeatedly and
    // held back each time.
    time.runFor(50);
    EXPECT_EQ(station.csmaCa->getQueueSize(), 1u);
    EXPECT_TRUE(station.csmaCa->isPolling()) << "it polls as long as the line protocol is up";
    EXPECT_TRUE(ap.upper.received.empty());

    // Switching the port off takes effect inside this call: the queue is empty and the polling has
    // stopped without the clock moving.
    station.port->setPower(false);
    EXPECT_EQ(station.csmaCa->getQueueSize(), 0u);
    EXPECT_FALSE(station.csmaCa->isPolling());
    // Down: a send is dropped at once.
    EXPECT_FALSE(station.csmaCa->processSend(probe.get(), station.port, nullptr, &station.upper, nullptr));
    // The false answer looks the same as for a queued frame; the empty queue is what shows that
    // this one was dropped.
    EXPECT_EQ(station.csmaCa->getQueueSize(), 0u);
}

TEST_F(CsmaCa, FrameInstancesShowTheBufferAndTheSend)
{
    // The frame instance is passed along with the send so that the process can record on it what
    // it decided.
    Traffic::CFrameInstance* frame = Traffic::openOwnEvent(station.device, Traffic::eIcmpTraffic, 0);
    ASSERT_NE(frame, nullptr);
    std::unique_ptr<CWirelessHeader> probe(managementFrame(0x0400, 1));
    station.csmaCa->processSend(probe.get(), station.port, nullptr, &station.upper, frame);
    EXPECT_TRUE(frame->isBuffered());
    ASSERT_EQ(frame->getDecisionCount(), 1);
    // The node is compared by address, so the decision must refer to the catalogue's own object
    // and not to one with equal text.
    EXPECT_EQ(frame->getDecisionAt(0)->getNode(), &Catalogue::Wireless::CCsmaCaProcess_buffer_frame);
    Traffic::closeOwnEvent(frame);
    // 10 ms is twice the longest wait, enough for the one queued frame to cross.
    time.runFor(10);
    EXPECT_EQ(ap.upper.received.size(), 1u);
}

TEST(WirelessServer, ProbesAndAssociationsAreAnsweredOnlyWhenTheyMatch)
{
    CEncapStack ap(Device::eAccessPoint, true);
    Wireless::CWirelessServerProcess& server = ap.server;
    // The port and the link below are in place before init; the unwired server at the end of this
    // test has neither and throws.
    server.setPort(ap.port);
    server.init();
    server.setSsid("Lab");
    server.setAuthenticationType(1);
    server.getWepProcess()->setKey("Secret");
    // The network type works as a bit mask. This access point has 3, so a request with 7 shares 3
    // with it and is acceptable, while a request with 0 shares nothing.
    EXPECT_EQ(server.getNetworkType(), 3);

    // One request and whether it must be answered. The text in what appears only in failure
    // messages, and mask becomes the network type of the request.
    struct Case
    {
        const char* what;
        std::uint16_t control;
        const char* ssid;
        int authentication;
        const char* key;
        std::int32_t mask;
        bool answered;
    };
    // An empty SSID is answered whatever the security settings are. Otherwise the SSID, the
    // authentication type and the key must match, the key including its letter case, and the masks
    // must overlap. Three rows are answered, which is the total checked after the loop.
    const Case cases[] = {
        { "any network, whatever the security", 0x0400, "", 0, "", 7, true },
        { "a matching probe", 0x0400, "Lab", 1, "Secret", 3, true },
        { "a probe with the key in other case", 0x0400, "Lab", 1, "secret", 3, false },
        { "a probe for another network", 0x0400, "Other", 1, "Secret", 3, false },
        { "an N station's association", 0x0000, "Lab", 1, "Secret", 7, true },
        { "an association with the key in other case", 0x0000, "Lab", 1, "SECRET", 3, false },
        { "an open association", 0x0000, "Lab", 0, "Secret", 3, false },
        { "no radio standard in common", 0x0000, "Lab", 1, "Secret", 0, false },
    };
    // Raised for each request, so a response that echoes the number can only belong to the request
    // just sent.
    std::uint8_t sequence = 0;
    for (const Case& c : cases) {
        // The header built below takes over the payload, so it is not deleted here.
        auto* request = new CManagementFrame;
        request->ssid = c.ssid;
        request->authenticationType = c.authentication;
        request->wepKey = c.key;
        request->networkType = c.mask;
        std::unique_ptr<CWirelessHeader> header(managementFrame(c.control, ++sequence, request));
        // The count before the call is also the index of the response, if one is sent. The size
        // has to be asserted before that index is used.
        const std::size_t before = ap.lower.sent.size();
        server.processReceive(header.get(), ap.port, nullptr, &ap.encap, nullptr);
        ASSERT_EQ(ap.lower.sent.size(), before + (c.answered ? 1 : 0)) << c.what;
        if (!c.answered)
            continue;
        auto* response = ap.lower.sentAt<CWirelessHeader>(before);
        // A response has the type of its request plus 0x0100: 0x0400 becomes 0x0500 and 0x0000
        // becomes 0x0100.
        EXPECT_EQ(response->getFrameType(), c.control == 0x0400 ? 0x0500 : 0x0100) << c.what;
        EXPECT_EQ(response->getSequence(), sequence) << c.what;
        // The response goes to the second address of the request, its sender, and carries the
        // access point's own port address in second place.
        EXPECT_EQ(response->getAddress1(), kStation) << c.what;
        EXPECT_EQ(response->getAddress2(), ap.port->getMacAddress()) << c.what;
        auto* payload = dynamic_cast<CManagementFrame*>(response->getPayload());
        ASSERT_NE(payload, nullptr);
        // The real SSID is returned even to the request that named no network, which is how a
        // scanning station learns it.
        EXPECT_EQ(payload->ssid, "Lab");
        EXPECT_EQ(payload->wepKey.isEmpty(), c.control == 0x0400) << "a probe response never carries the key";
    }

    // Frames addressed to another access point, or without a management payload, are ignored.
    std::unique_ptr<CWirelessHeader> elsewhere(new CWirelessHeader(new CManagementFrame, 0x0400, kOther, kStation,
        Wireless::broadcastMac(), Wireless::broadcastMac(), 1));
    EXPECT_FALSE(server.processReceive(elsewhere.get(), ap.port, nullptr, &ap.encap, nullptr));
    std::unique_ptr<CWirelessHeader> bare(new CWirelessHeader(
        nullptr, 0x0400, Wireless::broadcastMac(), kStation, Wireless::broadcastMac(), Wireless::broadcastMac(), 1));
    EXPECT_FALSE(server.processReceive(bare.get(), ap.port, nullptr, &ap.encap, nullptr));
    // Another management type is accepted with true but gets no answer, so the total stays at the
    // three responses from the table.
    std::unique_ptr<CWirelessHeader> beacon(managementFrame(0x0800, 1));
    EXPECT_TRUE(server.processReceive(beacon.get(), ap.port, nullptr, &ap.encap, nullptr));
    EXPECT_EQ(ap.lower.sent.size(), 3u);

    Wireless::CWirelessServerProcess unwired;
    EXPECT_THROW(unwired.init(), Util::CEngineException);
}

TEST(WirelessServer, SettingsAreSavedReadBackAndCompared)
{
    Wireless::CWirelessServerProcess server;
    server.setSsid("Lab");
    server.setAuthenticationType(1);
    // The angle brackets check that characters with a meaning in XML survive saving and reading
    // back.
    server.getWepProcess()->setKey("Se<cr>et");
    QDomDocument doc;
    const QDomElement element = server.serialize(doc);
    EXPECT_EQ(::Test::xmlText(element).toStdString(),
        "<WIRELESS_SERVER>\n <WIRELESS_COMMON>\n  <SSID>\n   \"Lab\"\n  <AUTHEN_TYPE>\n   \"1\"\n  <WEP_PROCESS>\n"
        "   <KEY>\n    \"Se<cr>et\"\n");
    Wireless::CWirelessServerProcess back;
    QString error;
    ASSERT_TRUE(back.deserialize(element, &error));
    EXPECT_EQ(back.getSsid(), "Lab");
    EXPECT_EQ(back.getAuthenticationType(), 1);
    EXPECT_EQ(back.getWepProcess()->getKey(), "Se<cr>et");

    // Bad values change nothing; absent children keep their values.
    for (const char* xml : { "<WIRELESS_SERVER><WIRELESS_COMMON><SSID>X</SSID><AUTHEN_TYPE>2</AUTHEN_TYPE>"
                             "</WIRELESS_COMMON></WIRELESS_SERVER>",
             "<WIRELESS_SERVER><WIRELESS_COMMON><SSID>X</SSID><AUTHEN_TYPE>one</AUTHEN_TYPE>"
             "</WIRELESS_COMMON></WIRELESS_SERVER>" }) {
        // In both documents a valid SSID stands before the bad authentication type, one out of
        // range and one not a number. The SSID must still be Lab afterwards, so nothing may be
        // applied until everything has been checked.
        QDomDocument bad;
        // Cleared each time, so that a message left by the previous document cannot satisfy the
        // check below.
        error.clear();
        EXPECT_FALSE(back.deserialize(::Test::parseElement(bad, xml), &error)) << xml;
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(back.getSsid(), "Lab");
        EXPECT_EQ(back.getAuthenticationType(), 1);
    }
    QDomDocument partial;
    ASSERT_TRUE(back.deserialize(
        ::Test::parseElement(partial, "<WIRELESS_SERVER><WIRELESS_COMMON><SSID>Home</SSID></WIRELESS_COMMON>"
                                      "</WIRELESS_SERVER>"),
        &error));
    // Only the SSID was present, so only it changes; the key from the earlier document stays.
    EXPECT_EQ(back.getSsid(), "Home");
    EXPECT_EQ(back.getWepProcess()->getKey(), "Se<cr>et");
    QDomDocument empty;
    // Even the common element may be missing: an empty root is read successfully.
    EXPECT_TRUE(back.deserialize(::Test::parseElement(empty, "<WIRELESS_SERVER/>"), &error));

    // The caller owns the tree. Its children are the SSID, the authentication type and the key, in
    // that order, and later checks go by these positions.
    std::unique_ptr<Activity::CTreeNode> tree(server.compare());
    ASSERT_EQ(tree->getChildCount(), 3);
    EXPECT_EQ(tree->getText(), "Wireless");
    EXPECT_EQ(tree->getChild(2)->getText(), "Wep Key");
    EXPECT_EQ(tree->getChild(2)->getName(), "WEP Key");
    // Each child is ticked when the two servers agree on its value. Only the SSID differs by now;
    // the type 1 and the key are still shared.
    server.compareWith(tree.get(), &back);
    EXPECT_EQ(tree->getChild(0)->getCheckType(), Activity::ECheckType::Off) << "Lab against Home";
    EXPECT_EQ(tree->getChild(1)->getCheckType(), Activity::ECheckType::On);
    EXPECT_EQ(tree->getChild(2)->getCheckType(), Activity::ECheckType::On);
}

TEST(WirelessClient, ProfilesAreStoredByNameAndSavedWithTheCurrentOne)
{
    Wireless::CWirelessClientProcess client;
    client.addCurrentProfile("Default", "Default");
    // A client that has profiles keeps at least one, so a profile can be replaced by another only
    // if the new one is added first.
    EXPECT_FALSE(client.removeProfile("Default")) << "the only one";
    EXPECT_FALSE(client.addProfile(nullptr));
    auto* lab = new Wireless::CProfile("Lab");
    lab->ssid = "Lab";
    lab->authenticationType = 1;
    lab->wepKey = "Key";
    lab->dhcpEnabled = false;
    lab->ipAddress = CIpAddress("10.0.0.1");
    lab->subnetMask = CIpAddress("255.255.255.0");
    // The client takes over the profile. Once another of the same name goes in below, the test no
    // longer touches this pointer.
    ASSERT_TRUE(client.addProfile(lab));
    auto* replacement = new Wireless::CProfile("Lab");
    replacement->ssid = "Lab2";
    ASSERT_TRUE(client.addProfile(replacement));
    EXPECT_EQ(client.findProfile("Lab")->ssid, "Lab2") << "the old one is replaced";
    // Two and not three, because the second Lab took the place of the first.
    ASSERT_EQ(client.getProfileCount(), 2);
    EXPECT_EQ(client.getProfileAt(0)->name, "Default");
    EXPECT_EQ(client.getProfileAt(1)->name, "Lab");
    // Index 2 is the first one past the end. The exception is caught by hand because its text is
    // checked too.
    try {
        client.getProfileAt(2);
        ADD_FAILURE() << "no throw";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "out_of_range.");
    }
    // Making a profile current also copies its settings into the client, which is why the SSID can
    // be read from the client directly.
    ASSERT_TRUE(client.setCurrentProfile(client.findProfile("Lab")));
    EXPECT_EQ(client.getSsid(), "Lab2");

    QDomDocument doc;
    const QDomElement element = client.serialize(doc);
    EXPECT_EQ(element.firstChildElement().tagName(), "WIRELESS_COMMON");
    EXPECT_EQ(element.firstChildElement("PROFILES").childNodes().count(), 2);
    const QDomElement current = element.firstChildElement("CURRENT_PROFILE").firstChildElement();
    // These are the replacement's values, with defaults for all that was not set: network type 7,
    // authentication 0 and DHCP on. The key and the addresses are still written, as empty
    // elements.
    EXPECT_EQ(::Test::xmlText(current).toStdString(),
        "<WIRELESS_PROFILE>\n <NAME>\n  \"Lab\"\n <SSID>\n  \"Lab2\"\n <NETWORK_TYPE>\n  \"7\"\n <RADIO_BAND>\n  \"0\"\n"
        " <AUTHEN_TYPE>\n  \"0\"\n <WEP_KEY>\n <DHCP_ENABLED>\n  \"1\"\n <IP_ADDRESS>\n <SUBNET_MASK>\n"
        " <DEFAULT_GATEWAY>\n <DNS>\n");

    Wireless::CWirelessClientProcess back;
    QString error;
    ASSERT_TRUE(back.deserialize(element, &error)) << error.toStdString();
    EXPECT_EQ(back.getProfileCount(), 2);
    ASSERT_NE(back.getCurrentProfile(), nullptr);
    EXPECT_EQ(back.getCurrentProfile()->ssid, "Lab2");
    EXPECT_FALSE(back.getCurrentProfile()->ipAddress.isValid()) << "absent addresses stay invalid";
}

TEST(WirelessClient, ABadProfileLeavesTheClientAsItWas)
{
    Wireless::CWirelessClientProcess client;
    client.addCurrentProfile("Default", "Default");
    // The fault sits in a different part each time: the list of profiles, the current profile and
    // the common settings. The first and third also carry a new SSID, which must not get through
    // when the rest is refused.
    const char* bad[] = {
        "<WIRELESS_CLIENT><WIRELESS_COMMON><SSID>X</SSID></WIRELESS_COMMON><PROFILES><WIRELESS_PROFILE>"
        "<NAME>P</NAME><NETWORK_TYPE>seven</NETWORK_TYPE></WIRELESS_PROFILE></PROFILES></WIRELESS_CLIENT>",
        "<WIRELESS_CLIENT><WIRELESS_COMMON/><PROFILES/><CURRENT_PROFILE><WIRELESS_PROFILE><NAME>P</NAME>"
        "<AUTHEN_TYPE>3</AUTHEN_TYPE></WIRELESS_PROFILE></CURRENT_PROFILE></WIRELESS_CLIENT>",
        "<WIRELESS_CLIENT><WIRELESS_COMMON><SSID>X</SSID><AUTHEN_TYPE>-1</AUTHEN_TYPE></WIRELESS_COMMON>"
        "</WIRELESS_CLIENT>",
    };
    for (const char* xml : bad) {
        QDomDocument doc;
        QString error;
        EXPECT_FALSE(client.deserialize(::Test::parseElement(doc, xml), &error)) << xml;
        EXPECT_FALSE(error.isEmpty());
        // One client goes through all three documents, so a change left behind by any of them
        // would show up here.
        EXPECT_EQ(client.getProfileCount(), 1);
        EXPECT_EQ(client.getSsid(), "Default");
        EXPECT_EQ(client.getCurrentProfile()->name, "Default");
    }
    // A profile without address elements, and with an unparsable address, keeps invalid addresses.
    QDomDocument doc;
    QString error;
    // An address that cannot be parsed does not fail the load, unlike a bad number, and an empty
    // current profile is accepted too.
    ASSERT_TRUE(client.deserialize(::Test::parseElement(doc,
                                       "<WIRELESS_CLIENT><WIRELESS_COMMON/><PROFILES><WIRELESS_PROFILE><NAME>P</NAME>"
                                       "<IP_ADDRESS>10.0.0.999</IP_ADDRESS></WIRELESS_PROFILE></PROFILES>"
                                       "<CURRENT_PROFILE/></WIRELESS_CLIENT>"),
        &error));
    ASSERT_NE(client.findProfile("P"), nullptr);
    EXPECT_FALSE(client.findProfile("P")->ipAddress.isValid());
    // The element for DHCP is missing in the document, so the default, on, applies.
    EXPECT_TRUE(client.findProfile("P")->dhcpEnabled);
}

} // namespace

} // namespace WirelessFramesCases
