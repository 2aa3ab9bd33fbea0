/*
 * Builds a small network of three routers around one cloud and runs it in simulated time to check
 * Frame Relay from line signalling up to a ping. SetUp() prepares the devices, circuits and
 * addresses but connects nothing; a test calls join() to plug the cables in, so whatever it
 * configures before that is already in force at the first enquiry. After that a test moves the
 * clock on, or hands a frame straight to one process, and reads the outcome from the port state,
 * the send queue or the DLCI table. That table holds two separate things: the PVC list reported by
 * the cloud, and the map from addresses to DLCIs.
 */
#include "engine/core/Param.h"
#include "engine/devices/Cloud.h"
#include "engine/devices/Router.h"
#include "engine/ports/CloudPorts.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/ports/SubInterface.h"
#include "engine/protocols/framerelay/DlciTable.h"
#include "engine/protocols/framerelay/FrameRelayFrames.h"
#include "engine/protocols/framerelay/FrameRelayProcess.h"
#include "engine/protocols/framerelay/InvArp.h"
#include "engine/protocols/framerelay/LmiSignaling.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace FrameRelayNetCases {

namespace {

using FrameRelay::CFrameRelayProcess;

// R1, R2 and R3 (10.0.0.1-3/24 on Serial2/0, Frame Relay) on three serial ports of the cloud, which clocks
// them; DLCIs joined pairwise: R1 102 - R2 201, R1 103 - R3 301, R2 203 - R3 302.
class FrameRelayNet : public ::testing::Test
{
protected:
    ::Test::CWiredNetwork net;
    // Declared after net because members are initialised in order of declaration, and this
    // initialiser already calls net.add().
    Device::CCloud* cloud = net.add<Device::CCloud>(Device::eCloud, "Cloud-CX", "Cloud0");
    std::vector<Device::CRouter*> routers;
    std::vector<Port::CCloudSerialPort*> cloudPorts;

    void SetUp() override
    {
        ASSERT_NE(cloud, nullptr);
        for (int i = 0; i < cloud->getPortCount(); ++i) {
            // The cast skips ports of other kinds, so an index in cloudPorts counts serial ports
            // only and need not equal the port's index in the cloud.
            if (auto* serial = dynamic_cast<Port::CCloudSerialPort*>(cloud->getPortAt(i)))
                cloudPorts.push_back(serial);
        }
        // The loops below and join() index cloudPorts up to 2 without checking again.
        ASSERT_GE(cloudPorts.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const std::string name = "R" + std::to_string(i + 1);
            routers.push_back(net.add<Device::CRouter>(Device::eRouter, "Router-CX", name.c_str()));
            ASSERT_NE(routers.back(), nullptr);
        }
        ASSERT_TRUE(net.time.runUntilDone(
            [this] { return !routers[0]->isBooting() && !routers[1]->isBooting() && !routers[2]->isBooting(); },
            60000));
        // Row i lists the DLCIs on the cloud port of router i, and links keeps the same row and
        // column. For example, links[1][1] is 203 and links[2][1] is 302, the pair joined last
        // below.
        const int dlcis[3][2] = { { 102, 103 }, { 201, 203 }, { 301, 302 } };
        std::vector<std::vector<Port::CSubLink*>> links(3);
        for (int i = 0; i < 3; ++i) {
            for (int dlci : dlcis[i]) {
                auto* subLink = new Port::CSubLink(cloudPorts[i], "DLCI" + std::to_string(dlci), dlci);
                ASSERT_TRUE(cloudPorts[i]->addSubLink(subLink));
                links[i].push_back(subLink);
            }
        }
        ASSERT_TRUE(cloud->addFrameRelayConnection(links[0][0], links[1][0]));
        ASSERT_TRUE(cloud->addFrameRelayConnection(links[0][1], links[2][0]));
        ASSERT_TRUE(cloud->addFrameRelayConnection(links[1][1], links[2][1]));
        for (int i = 0; i < 3; ++i) {
            const std::string address = "10.0.0." + std::to_string(i + 1);
            ASSERT_TRUE(::Test::CWiredNetwork::setAddress(routers[i], "Serial2/0", address.c_str(), "255.255.255.0"));
            // Value 2 selects Frame Relay. The port's encapsulation process is then the one
            // frameRelay() casts to, so table() can be used only after this call.
            ASSERT_TRUE(routers[i]->setSerialEncapsulation(serial(i), 2));
            serial(i)->setPower(true);
        }
    }

    void join()
    {
        // The routers boot their images first; the network's times count from here.
        joinedAt = net.time.now();
        for (int i = 0; i < 3; ++i) {
            auto* cable = new Link::CSerial(0);
            ASSERT_TRUE(cable->connectPorts(serial(i), cloudPorts[i]));
            net.network.addLink(cable);
            // The clocking end is named only after the cable is connected, so signalling that
            // starts with the connection runs before there is a clock.
            cable->setDcePort(cloudPorts[i]);
        }
    }

    // Zero until join() runs, so limits of the form joinedAt + n mean something only after it.
    std::uint64_t joinedAt = 0;
    Port::CPort* serial(int i) const { return routers[i]->getPort("Serial2/0"); }
    // Gives null if the port runs another encapsulation; table() relies on that not being so.
    CFrameRelayProcess* frameRelay(int i) const
    {
        return dynamic_cast<CFrameRelayProcess*>(serial(i)->getEncapsulationProcess());
    }
    FrameRelay::CDlciTable* table(int i) const { return frameRelay(i)->getTable(); }
};

TEST_F(FrameRelayNet, ComeUpAtTheFirstStatusLearnNeighboursByThirtyOneSecondsAndPing)
{
    ASSERT_NE(frameRelay(0), nullptr);
    // No type has been configured here, so this is the default, and the line coming up below shows
    // that the cloud accepts it.
    EXPECT_EQ(frameRelay(0)->getLmiType(), CFrameRelayProcess::eHalvo);
    join();
    EXPECT_FALSE(serial(0)->isProtocolUp());
    // The enquiry sent as the cable went in found no clock; the next one, 5000 ms later, is answered.
    net.time.runFor(5200);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(serial(i)->isProtocolUp()) << i;
    // One PVC for each sub-link on R1's cloud port, 102 and 103. The map is still empty at this
    // point because the cloud's status names circuits, while the neighbours' addresses are learned
    // later.
    EXPECT_EQ(table(0)->getLmiPvcCount(), 2);
    EXPECT_TRUE(table(0)->isLmiPvcActiveAt(0));
    EXPECT_EQ(table(0)->getMapEntryCount(), 0);
    // An absolute limit: the 5200 ms already spent count towards the 31 seconds.
    net.time.runUntil(joinedAt + 31000);
    const char* expected[3][2] = { { "10.0.0.2 102 broadcast", "10.0.0.3 103 broadcast" },
        { "10.0.0.1 201 broadcast", "10.0.0.3 203 broadcast" }, { "10.0.0.1 301 broadcast", "10.0.0.2 302 broadcast" } };
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(table(i)->getMapEntryCount(), 2) << i;
        std::vector<std::string> texts;
        for (int e = 0; e < 2; ++e) {
            EXPECT_TRUE(table(i)->getMapEntryAt(e)->isDynamic());
            texts.push_back(table(i)->getMapEntryAt(e)->getOptionsText());
        }
        // The order of the entries depends on which neighbour was learned first. Sorting the texts
        // gives a fixed order, since the addresses differ only in their last digit.
        std::sort(texts.begin(), texts.end());
        EXPECT_EQ(texts[0], expected[i][0]) << i;
        EXPECT_EQ(texts[1], expected[i][1]) << i;
    }
    ::Test::CPingRecorder ping(net.time);
    ASSERT_TRUE(ping.start(routers[0], "10.0.0.3", 4));
    ASSERT_TRUE(ping.runToEnd());
    EXPECT_NE(ping.lines.back().find("received=4"), std::string::npos) << ping.lines.back();
    // Still up a minute later, and the cloud reports a far end that goes down.
    net.time.runFor(60000);
    EXPECT_TRUE(serial(0)->isProtocolUp());
    // R1's own cable is untouched, so it can learn of this only from a later status. The 6000 ms
    // leave room for one more enquiry at 5000 ms intervals.
    serial(2)->setPower(false);
    net.time.runFor(6000);
    bool inactive = false;
    // Looks the circuit up by its DLCI instead of assuming a position. It must still be listed,
    // with only its active flag cleared.
    for (int i = 0; i < table(0)->getLmiPvcCount(); ++i)
        inactive = inactive || (table(0)->getLmiPvcDlciAt(i) == 103 && !table(0)->isLmiPvcActiveAt(i));
    EXPECT_TRUE(inactive);
}

TEST_F(FrameRelayNet, AnLmiTypeMismatchKeepsTheLineDownAndSilenceTakesItDown)
{
    // Set before join() so that no enquiry of the matching type can bring the line up first.
    frameRelay(0)->setLmiType(CFrameRelayProcess::eAnsi);
    join();
    // Long enough for the enquiries at 5000 and 10000 ms, so the line stays down although the
    // cloud had two chances to answer.
    net.time.runFor(12000);
    EXPECT_FALSE(serial(0)->isProtocolUp());
    EXPECT_EQ(table(0)->getLmiPvcCount(), 2) << "the list is recorded all the same";
    // The type belongs to one port: R1's mismatch does not affect R2 on the same cloud.
    EXPECT_TRUE(serial(1)->isProtocolUp());
    // Keepalive off: up at once, whatever the type.
    frameRelay(0)->setKeepAliveEnabled(false);
    EXPECT_TRUE(serial(0)->isProtocolUp());
    // The cloud stops answering R2 (its port is shut): R2 goes down within 15 s of the last status... here
    // the link goes with it, and everything resets at once.
    cloudPorts[1]->setPower(false);
    EXPECT_FALSE(serial(1)->isProtocolUp());
    // Losing the link empties the PVC list, whereas a type mismatch with the link up leaves it
    // filled.
    EXPECT_EQ(table(1)->getLmiPvcCount(), 0);
}

TEST_F(FrameRelayNet, ADeletedSubInterfaceLeavesNoCircuitBehind)
{
    join();
    net.time.runFor(5200);
    auto* parent = dynamic_cast<Port::CRouterPort*>(serial(0));
    Port::CSubInterface* sub = routers[0]->createSubInterface(parent, 1, true);
    ASSERT_NE(dynamic_cast<Port::CFRSubInterface*>(sub), nullptr);
    // Null means that the PVC was accepted; the lookup of 102 below confirms it.
    EXPECT_EQ(frameRelay(0)->addPvc(sub, 102), nullptr);
    auto* lmi = frameRelay(0)->getLmi();
    // The dispatcher above the LMI process keeps its own lookup from DLCI to port, apart from the
    // DLCI table. Both can hold the sub-interface, so both are checked after the deletion.
    auto* below = dynamic_cast<FrameRelay::CFRSubIntDispatcher*>(lmi->getHigherProcessAt(0));
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(below->getPort(102), sub);
    // After this call sub serves only as a pointer value to compare with and is not dereferenced.
    routers[0]->deletePort(sub);
    EXPECT_NE(below->getPort(102), sub) << "a frame on 102 must not reach the deleted sub-interface";
    EXPECT_EQ(table(0)->findPvcPort(102), nullptr);
    // Frames on that circuit now go nowhere, safely.
    net.time.runFor(40000);
}

TEST_F(FrameRelayNet, APointToPointSubInterfaceIsNeverAskedOnAndBroadcastsLeaveOnce)
{
    auto* parent = dynamic_cast<Port::CRouterPort*>(serial(0));
    Port::CSubInterface* sub = routers[0]->createSubInterface(parent, 1, true);
    ASSERT_NE(sub, nullptr);
    sub->setIpAddress(CIpAddress(std::string("10.0.1.1")), CIpAddress(std::string("255.255.255.0")));
    sub->setPower(true);
    ASSERT_EQ(frameRelay(0)->addPvc(sub, 102), nullptr);
    join();
    net.time.runUntil(joinedAt + 31000);
    EXPECT_TRUE(sub->isProtocolUp());
    // R2's request on its side of the circuit still teaches R1 the address there; a broadcast on the
    // sub-interface leaves on its PVC once all the same.
    ASSERT_EQ(table(0)->getMapEntryCount(sub), 1);
    // With a port given, the index counts only that port's entries, so 0 is the first one on the
    // sub-interface.
    EXPECT_EQ(table(0)->getMapEntryAt(0, sub)->getDlci(), 102);
    // Lets frames still being sent drain, so that the queue starts at zero and the count below
    // comes from the broadcast alone.
    net.time.runFor(100);
    FrameRelay::CLmiSignaling* lmi = frameRelay(0)->getLmi();
    ASSERT_EQ(lmi->getQueueSize(), 0u);
    Traffic::CHeader packet;
    Param::CArpParam everyone;
    everyone.setAddress(CIpAddress(std::string("255.255.255.255")));
    // The sub-interface now has both a PVC and a learned entry for 102, and following each of them
    // would queue two frames. No time passes before the count is read, so the frame cannot have
    // left the queue yet.
    EXPECT_TRUE(frameRelay(0)->getLookUp()->processSend(&packet, sub, &everyone, nullptr, nullptr));
    EXPECT_EQ(lmi->getQueueSize(), 1u) << "one copy";
}

TEST_F(FrameRelayNet, FramesOfTheWrongKindAndUnknownCircuitsAreDropped)
{
    join();
    net.time.runFor(5200);
    CFrameRelayProcess* process = frameRelay(0);
    Traffic::CHeader notFrameRelay;
    EXPECT_FALSE(process->processReceive(&notFrameRelay, serial(0), nullptr, nullptr, nullptr));
    // DLCI 102 is a real circuit of R1, so it is the type 0x1234, which no process is registered
    // for, that gets the frame refused.
    FrameRelay::CFrameRelayHeader unknownType(102, true, 0x1234, new Traffic::CHeader());
    EXPECT_FALSE(process->processReceive(&unknownType, serial(0), nullptr, nullptr, nullptr));
    auto* below = dynamic_cast<FrameRelay::CFRSubIntDispatcher*>(process->getLmi()->getHigherProcessAt(0));
    FrameRelay::CFrameRelayHeader noCircuit(999, true, 0x0800, new Traffic::CHeader());
    // Handed straight to the dispatcher with an ordinary type, so the unknown DLCI 999 decides the
    // result.
    EXPECT_FALSE(below->processReceive(&noCircuit, serial(0), nullptr, nullptr, nullptr));
    // The cloud drops a DLCI it has no connection for.
    auto* switcher = cloud->getSwitcher();
    FrameRelay::CFrameRelayHeader stray(555, true, 0x0800, new Traffic::CHeader());
    EXPECT_FALSE(switcher->processReceive(&stray, cloudPorts[0], nullptr, nullptr, nullptr));
    EXPECT_FALSE(switcher->processReceive(&notFrameRelay, cloudPorts[0], nullptr, nullptr, nullptr));
}

} // namespace

namespace {

TEST_F(FrameRelayNet, LearnedEntriesGoWithTheLinkOrAnAddressChangeAndConfiguredOnesStay)
{
    join();
    net.time.runUntil(joinedAt + 31000);
    ASSERT_EQ(table(0)->getMapEntryCount(), 2);
    // DLCI 109 is not among the circuits of the cloud, which shows that a configured entry does
    // not depend on a reported PVC.
    auto* configured = new FrameRelay::CDlciMapEntry(
        CIpAddress(std::string("10.0.0.9")), 109, false, FrameRelay::CDlciMapEntry::eIetf, serial(0), false);
    ASSERT_EQ(frameRelay(0)->addMapEntry(configured), nullptr);
    // A new address forgets what was learned on the port.
    ASSERT_TRUE(::Test::CWiredNetwork::setAddress(routers[0], "Serial2/0", "10.0.0.11", "255.255.255.0"));
    // Of three entries, two learned and one configured, only the configured one is left.
    EXPECT_EQ(table(0)->getMapEntryCount(), 1);
    EXPECT_FALSE(table(0)->getMapEntryAt(0)->isDynamic());
    // The next cycle learns them again; then the link goes and takes them, keeping the configured one.
    net.time.runFor(31000);
    // The configured entry plus R2 and R3, learned again under R1's new address.
    EXPECT_EQ(table(0)->getMapEntryCount(), 3);
    cloudPorts[0]->setPower(false);
    EXPECT_EQ(table(0)->getMapEntryCount(), 1);
    EXPECT_EQ(table(0)->getMapEntryAt(0)->getOptionsText(), "10.0.0.9 109 ietf");
}

TEST_F(FrameRelayNet, ASerialPortWithoutAnAddressNeitherAsksNorAnswers)
{
    auto* r3 = dynamic_cast<Port::CHostPort*>(serial(2));
    ASSERT_NE(r3, nullptr);
    // Clears the address given in SetUp() before the cable goes in, so R3 has none from the first
    // exchange on.
    r3->setIpAddress(CIpAddress(), CIpAddress());
    join();
    net.time.runUntil(joinedAt + 31000);
    EXPECT_EQ(table(2)->getMapEntryCount(), 0);
    // R1's circuit to R3 exists as before, but without a reply there is no address to map to 103.
    ASSERT_EQ(table(0)->getMapEntryCount(), 1) << "R1 learns only R2";
    EXPECT_EQ(table(0)->getMapEntryAt(0)->getDlci(), 102);
}

TEST_F(FrameRelayNet, TheEncapsulationTravelsInTheMakerFlag)
{
    join();
    net.time.runFor(5200);
    // What R2's Frame Relay process hands up for a frame that R1 sent as "ietf".
    struct CUp : CProcess
    {
        void init() override { }
        bool processReceive(Traffic::CSignal*, Port::CPort*, Param::CParam* param, CProcess*, Traffic::CFrameInstance*) override
        {
            // Notes the map value passed up beside each frame; this is the only place where the
            // upper process sees how the frame was encapsulated.
            if (auto* circuit = dynamic_cast<Param::CFrameRelayParam*>(param))
                values.push_back(circuit->getMapValue());
            return true;
        }
        bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
        {
            return false;
        }
        void processEvent(Device::CDeviceEvent*) override { }
        std::vector<int> values;
    } up;
    CFrameRelayProcess* process = frameRelay(1);
    // DLCI 201 is R2's end of the circuit to R1. The second argument is the flag under test: false
    // must arrive as map value 1 and true as 0.
    FrameRelay::CFrameRelayHeader ietf(201, false, 0x0777, new Traffic::CHeader());
    FrameRelay::CFrameRelayHeader halvo(201, true, 0x0777, new Traffic::CHeader());
    // The link to the lower process and the entry for type 0x0777 are made separately; the entry
    // is what steers the two frames to this receiver.
    up.addLowerProcess(process);
    process->addEntryToMapTable(&up, 0x0777);
    EXPECT_TRUE(process->processReceive(&ietf, serial(1), nullptr, nullptr, nullptr));
    EXPECT_TRUE(process->processReceive(&halvo, serial(1), nullptr, nullptr, nullptr));
    EXPECT_EQ(up.values, (std::vector<int> { 1, 0 }));
    up.removeLowerProcess(process);
}

} // namespace

} // namespace FrameRelayNetCases
