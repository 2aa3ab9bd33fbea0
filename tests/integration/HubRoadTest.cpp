#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/LanDevices.h"
#include "engine/devices/Pc.h"
#include "engine/ports/Port.h"
#include "engine/protocols/ethernet/CsmaCdProcess.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "tests/support/SteppedRuns.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace HubRoadCases {

namespace {

using Test::CPingRecorder;
using Test::CWiredNetwork;

const char* const kAddresses[2] = { "10.0.0.1", "10.0.0.2" };

// When the PCs get their addresses, at one moment: in simulation mode, where the clock stands still while a
// student types, or before it, as for an activity's check, which enters simulation mode over the network.
struct COrder
{
    const char* name;
    bool inSimulation;
    bool constantDelay; // simulation mode's 1 ms for every frame
};

const COrder kOrders[] = {
    { "addressed before simulation mode", false, true },
    { "addressed in simulation mode without constant delay", true, false },
    { "addressed in simulation mode", true, true },
};

// PC0 10.0.0.1/8 and PC1 10.0.0.2/8 on Port 0 and Port 1 of Hub0, in simulation mode. Each PC announces
// its new address at once, so the two announcements meet at the hub and it jams them.
struct CHubLan
{
    Device::CHub* hub = nullptr;
    Device::CPc* pc[2] = {};
    bool complete = false;
};

CHubLan buildHubLan(CWiredNetwork& net, const COrder& order, const std::function<void(std::uint64_t)>& to)
{
    CHubLan lan;
    lan.hub = net.add<Device::CHub>(Device::eHub, "Hub-CX", "Hub0");
    lan.pc[0] = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    lan.pc[1] = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC1");
    if (!lan.hub || !lan.pc[0] || !lan.pc[1])
        return lan;
    for (int i = 0; i < 2; ++i) {
        if (!net.cable(lan.hub, "Port " + std::to_string(i), lan.pc[i], "FastEthernet"))
            return lan;
    }
    to(net.time.now() + 100);
    net.simulation.setConstantDelay(order.constantDelay);
    if (order.inSimulation)
        net.simulation.setSimulationMode(true);
    for (int i = 0; i < 2; ++i) {
        if (!CWiredNetwork::setAddress(lan.pc[i], "FastEthernet", kAddresses[i], "255.0.0.0"))
            return lan;
    }
    if (!order.inSimulation)
        net.simulation.setSimulationMode(true);
    to(net.time.now() + 1000);
    lan.complete = true;
    return lan;
}

// The state of a one-time ping from PC `from` to the other PC after one try of 5 s, as an activity's
// connectivity test sends it.
int oneTimePing(CWiredNetwork& net, const CHubLan& lan, int from)
{
    auto* traffic
        = new Traffic::COneTimeTraffic(0, 0, lan.pc[from], lan.pc[1 - from], QString(), nullptr, nullptr, 0);
    traffic->setOwnedPdu(std::make_unique<Ip::CIpHeader>(
        1, CIpAddress(kAddresses[from]), CIpAddress(kAddresses[1 - from]), new Icmp::CIcmpMessage(8, 0, 0)));
    net.simulation.registerObject(traffic);
    net.simulation.addReference(traffic);
    traffic->start();
    net.time.advance(5000);
    const int state = traffic->getState();
    net.simulation.releaseReference(traffic);
    return state;
}

// A ping job's lines without their clock and round-trip times.
std::vector<std::string> kinds(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        const std::size_t text = line.find(' ') + 1;
        const std::size_t end = line.find(" time=");
        out.push_back(line.substr(text, end == std::string::npos ? std::string::npos : end - text));
    }
    return out;
}

// The seeds of the first thousand where one PC was still sending its announcement when the hub's jam came
// back, and its back-off ran out before the announcement was out; then a span of others.
std::vector<std::uint32_t> hubSeeds()
{
    std::vector<std::uint32_t> seeds { 171, 197, 251, 348, 361, 491, 621, 634, 785, 811, 824 };
    for (std::uint32_t seed = 1; seed <= 100; ++seed)
        seeds.push_back(seed);
    return seeds;
}

// Whatever the moment of the collision, the PCs' next frames go out: a one-time ping and a ping from the
// prompt are answered, each way.
TEST(HubRoad, EveryPingAcrossAHubIsAnsweredAfterTheAddressesCollide)
{
    for (const COrder& order : kOrders) {
        for (const std::uint32_t seed : hubSeeds()) {
            for (const int from : { 0, 1 }) {
                SCOPED_TRACE(std::string(order.name) + ", seed " + std::to_string(seed) + ", from PC"
                    + std::to_string(from));
                CWiredNetwork net(seed);
                const CHubLan lan
                    = buildHubLan(net, order, [&](std::uint64_t until) { net.time.runUntil(until); });
                ASSERT_TRUE(lan.complete);
                EXPECT_EQ(oneTimePing(net, lan, from), Traffic::eStateSuccessful);
                CPingRecorder ping(net.time);
                ASSERT_TRUE(ping.start(lan.pc[from], kAddresses[1 - from], 3));
                ASSERT_TRUE(ping.runToEnd());
                const std::string reply = "reply " + std::string(kAddresses[1 - from]);
                EXPECT_EQ(kinds(ping.lines),
                    (std::vector<std::string> { reply, reply, reply, "finished sent=3 received=3" }));
                for (Device::CPc* pc : lan.pc) {
                    auto* csma = dynamic_cast<Ethernet::CCsmaCdProcess*>(
                        pc->getPort("FastEthernet")->getHigherProcessAt(0));
                    ASSERT_NE(csma, nullptr);
                    EXPECT_EQ(csma->getQueueSize(), 0u) << pc->getName().toStdString();
                }
                net.simulation.setSimulationMode(false, false);
                if (HasFailure())
                    return;
            }
        }
    }
}

// The collision, the back-offs and the pings after them come out alike however the clock is driven.
TEST(HubRoad, TheCollisionOfTheAddressesAndThePingsAfterItReachTheSameStateWhateverTheStep)
{
    for (const std::uint32_t seed : { 251u, 171u, 5u }) {
        SCOPED_TRACE(seed);
        const auto scenario = [](CWiredNetwork& net, const std::function<void(std::uint64_t)>& to) {
            const CHubLan lan = buildHubLan(net, kOrders[1], to);
            if (!lan.complete)
                return std::string("the hub LAN was not built");
            std::string state;
            // Both live to the end: a ping that has not finished still reports to its recorder.
            CPingRecorder pings[2] = { CPingRecorder(net.time), CPingRecorder(net.time) };
            for (const int from : { 0, 1 }) {
                if (!pings[from].start(lan.pc[from], kAddresses[1 - from], 3))
                    return std::string("no ping");
                to(net.time.now() + 10000);
                for (const std::string& line : pings[from].lines)
                    state += "PC" + std::to_string(from) + " " + line + "\n";
            }
            for (Device::CPc* pc : lan.pc) {
                auto* csma = dynamic_cast<Ethernet::CCsmaCdProcess*>(
                    pc->getPort("FastEthernet")->getHigherProcessAt(0));
                state += pc->getName().toStdString() + " queue "
                    + std::to_string(csma ? csma->getQueueSize() : 999) + " attempt "
                    + std::to_string(csma ? csma->getAttemptCount() : 999) + "\n";
            }
            state += ::Test::networkState(net);
            net.simulation.setSimulationMode(false, false);
            return state;
        };
        const std::vector<::Test::CDrivenState> runs = ::Test::runEveryWay(scenario, seed);
        EXPECT_EQ(::Test::differencesBetweenDrives(runs), "");
        for (const char* finished :
            { "finished sent=3 received=3\nPC1 ", "finished sent=3 received=3\nPC0 queue 0" })
            EXPECT_NE(runs.front().state.find(finished), std::string::npos) << runs.front().state;
    }
}

} // namespace

} // namespace HubRoadCases
