/*
 * Sends pings and a trace route from PC to PC through a switch and a router, starting the jobs
 * directly and not through a typed command. A recorder collects one text line for each echo and a
 * closing line, and the tests index into those lines. Nearly all tests first let 31 simulated
 * seconds pass, because the switch forwards nothing before that. Beyond plain replies, they check
 * the steps recorded in simulation mode, a network that was saved and read back, and routing
 * through a sub-interface on a trunk.
 */
#include "engine/catalogue/FlowChartNode.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Network.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/Switch.h"
#include "engine/ports/Port.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/ip/IcmpProcess.h"
#include "engine/protocols/ip/TraceRouteProcess.h"
#include "engine/protocols/routing/RouterPortStacks.h"
#include "engine/protocols/switching/Vlan.h"
#include "tests/support/TestLineDevices.h"
#include "tests/support/WiredNetwork.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PingRoadCases {

namespace {

using Test::CPingRecorder;
using Test::CWiredNetwork;

// The members build on each other in this order: the road is laid in the network, and the recorder
// runs on that network's clock. SetUp stops a test whose road is incomplete.
class PingRoad : public ::testing::Test
{
protected:
    CWiredNetwork net;
    ::Test::CPingRoad road = ::Test::buildPingRoad(net);
    CPingRecorder ping { net.time };

    void SetUp() override { ASSERT_TRUE(road.complete()); }
};

// Used only to explain failures: one line for each frame with its time, device and steps, for
// example "31005 Router0: A B [dropped]". Events that are not frames are left out.
std::string dump(const Traffic::CEventList& events)
{
    std::string out;
    for (const Traffic::CEvent* event : events) {
        const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
        if (!frame)
            continue;
        out += std::to_string(frame->getTime()) + " "
            + static_cast<const Device::CDevice*>(frame->getDevice())->getName().toStdString() + ":";
        for (int i = 0; i < frame->getDecisionCount(); ++i)
            out += " " + frame->getDecisionAt(i)->getNode()->getName();
        if (frame->isDropped())
            out += " [dropped]";
        out += "\n";
    }
    return out;
}

// The devices that handled each recorded frame, in order, for the frames whose steps contain `step`.
std::vector<std::string> devicesWith(const Traffic::CEventList& events, const std::string& step)
{
    std::vector<std::string> devices;
    for (const Traffic::CEvent* event : events) {
        const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
        // The null check in the loop condition skips events that are not frames. The break makes a
        // frame count once even if the step occurs in it several times.
        for (int i = 0; frame && i < frame->getDecisionCount(); ++i) {
            if (frame->getDecisionAt(i)->getNode()->getName() == step) {
                devices.push_back(
                    static_cast<const Device::CDevice*>(frame->getDevice())->getName().toStdString());
                break;
            }
        }
    }
    return devices;
}

// Pings before and after the switch starts forwarding. A run of n echoes gives n + 1 lines: 2
// lines for one echo, 5 for four, 3 for two.
TEST_F(PingRoad, Pc0PingsPc1OnceTheSpanningTreeForwards)
{
    // Listening: the switch passes nothing, not even the ARP request for the gateway.
    ASSERT_TRUE(ping.start(road.pc0, "192.168.1.2", 1));
    ASSERT_TRUE(ping.runToEnd());
    EXPECT_EQ(ping.lines.size(), 2u);
    EXPECT_NE(ping.lines[0].find("timeout"), std::string::npos) << ping.lines[0];

    net.time.runFor(31000);
    ASSERT_TRUE(ping.start(road.pc0, "192.168.1.2", 4));
    ASSERT_TRUE(ping.runToEnd());
    // An ASSERT, because the lines up to index 4 are read below.
    ASSERT_EQ(ping.lines.size(), 5u);
    // The router drops the first echo while it resolves PC1; the rest come back through it (TTL 128 - 1).
    EXPECT_NE(ping.lines[0].find("timeout"), std::string::npos) << ping.lines[0];
    for (int i = 1; i < 4; ++i)
        EXPECT_NE(ping.lines[i].find("reply 192.168.1.2 time="), std::string::npos) << ping.lines[i];
    for (int i = 1; i < 4; ++i)
        EXPECT_NE(ping.lines[i].find(" TTL=127"), std::string::npos) << ping.lines[i];
    EXPECT_NE(ping.lines[4].find("finished sent=4 received=3"), std::string::npos) << ping.lines[4];

    // Both directions work: PC1 reaches PC0 at once, every address being known now.
    ASSERT_TRUE(ping.start(road.pc1, "10.0.0.2", 2));
    ASSERT_TRUE(ping.runToEnd());
    ASSERT_EQ(ping.lines.size(), 3u);
    // The very first echo is answered this time, which shows that no address had to be resolved on
    // the way.
    EXPECT_NE(ping.lines[0].find("reply 10.0.0.2"), std::string::npos) << ping.lines[0];
}

// Builds the trace's text through callbacks, so the expected string shows both the order of the
// calls and the probe count at each one.
TEST_F(PingRoad, ATraceRouteListsBothHops)
{
    net.time.runFor(31000);
    using Trace = CTraceRouteProcess<Device::CDevice>;
    // The callbacks receive nothing but the line, so the line carries the job they ask and the
    // flag that ends the wait.
    struct CLine : ::Test::CFakeTerminalLine
    {
        using CFakeTerminalLine::CFakeTerminalLine;
        Trace* job = nullptr;
        bool done = false;
    } line(CommandSet::CTerminalLine::EKind::eConsole, 0);
    auto hop = [](CommandSet::CTerminalLine* l) {
        auto* self = static_cast<CLine*>(l);
        l->print("ms ");
        if (self->job->getProbesSentAtHop() == 3)
            l->print(self->job->getReplyAddress().toString());
    };
    // The counterpart for a lost probe. The closing text appears only if the third probe is the
    // lost one; at hop 2 the first is lost, so the row reads "* ms ms" and then the address.
    auto lost = [](CommandSet::CTerminalLine* l) {
        l->print("* ");
        if (static_cast<CLine*>(l)->job->getProbesSentAtHop() == 3)
            l->print("Request timed out.");
    };
    auto complete = [](CommandSet::CTerminalLine* l) {
        l->println("");
        l->println("Trace complete.");
        static_cast<CLine*>(l)->done = true;
    };
    // An aborted trace also ends the wait; the text comparison then fails because the completion
    // line is absent.
    auto abort = [](CommandSet::CTerminalLine* l) { static_cast<CLine*>(l)->done = true; };
    auto* icmp = road.pc0->getProcess<Icmp::CIcmpProcess>();
    ASSERT_NE(icmp, nullptr);
    // The four callbacks share one signature, so exchanging two of them would still compile; the
    // order here is lost, hop, complete, abort.
    line.job = dynamic_cast<Trace*>(icmp->startTraceRoute(CIpAddress("192.168.1.2"), CIpAddress(), 3, 1, 30,
        &line, lost, hop, complete, abort, 5000, 100, 100));
    ASSERT_NE(line.job, nullptr);
    // Started only after line.job is set, because the callbacks read it.
    line.job->start();
    ASSERT_TRUE(net.time.runUntilDone([&] { return line.done; }, 30000));
    // Hop 2's first probe is lost while the router resolves PC1.
    EXPECT_EQ(line.queued, "\n  1   ms ms ms 10.0.0.1\n  2   * ms ms 192.168.1.2\nTrace complete.\n");
    // The trace must have stopped at the second hop, where PC1 itself answered.
    EXPECT_EQ(line.job->getCurrentTtl(), 2);
}

TEST_F(PingRoad, InSimulationModeEveryHopIsRecordedWithItsSteps)
{
    net.time.runFor(31000);
    // Resolve every address first, so that the recorded echo runs the whole road.
    ASSERT_TRUE(ping.start(road.pc0, "192.168.1.2", 2));
    ASSERT_TRUE(ping.runToEnd());
    // The second echo's reply shows that the addresses are known, so the recorded ping below has
    // no echo dropped for resolution.
    ASSERT_NE(ping.lines[1].find("reply"), std::string::npos) << ping.lines[1];

    net.simulation.setSimulationMode(true);
    ASSERT_TRUE(ping.start(road.pc0, "192.168.1.2", 1));
    ASSERT_TRUE(ping.runToEnd());
    const Traffic::CEventList& events = net.simulation.getAllEvents();
    EXPECT_NE(ping.lines[0].find("reply 192.168.1.2"), std::string::npos) << ping.lines[0] << dump(events);
    // Out through the switch and the router to PC1, back the same way; each hop explains itself.
    EXPECT_EQ(devicesWith(events, "CPingProcess_echo_request"), std::vector<std::string> { "PC0" });
    // The router lowers the TTL once for the request and once for the reply, hence its name
    // appears twice.
    EXPECT_EQ(devicesWith(events, "CRoutingProcess_decrement_ttl_ps"),
        (std::vector<std::string> { "Router0", "Router0" }));
    EXPECT_EQ(devicesWith(events, "CIcmpProcess_icmp_echo_request"), std::vector<std::string> { "PC1" });
    EXPECT_EQ(devicesWith(events, "CPingProcess_echo_reply"), std::vector<std::string> { "PC0" });
    std::vector<std::string> hops;
    for (const Traffic::CEvent* event : events) {
        const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
        // Frames without user traffic or without steps say nothing about the echo's road. The ICMP
        // check below removes other traffic, and successive frames at the same device are merged
        // into one hop.
        if (!frame || frame->getUserTraffic() == nullptr || frame->getDecisionCount() == 0)
            continue;
        const std::string device
            = static_cast<const Device::CDevice*>(frame->getDevice())->getName().toStdString();
        if (frame->getUserTraffic()->getType() == Traffic::eIcmpTraffic
            && (hops.empty() || hops.back() != device))
            hops.push_back(device);
    }
    EXPECT_EQ(
        hops, (std::vector<std::string> { "PC0", "Switch0", "Router0", "PC1", "Router0", "Switch0", "PC0" }))
        << dump(events);
    net.simulation.setSimulationMode(false);
}

} // namespace

namespace {

// Saves the road, reads it into a second network and pings there, to show that the copy works and
// does not merely look the same.
TEST_F(PingRoad, TheRoadSavedAndReadBackStillPings)
{
    auto* vlans = dynamic_cast<Switching::CVlanManager*>(road.sw->getVlanManager());
    ASSERT_NE(vlans, nullptr);
    // A VLAN added by hand gives the saved data something whose return can be checked.
    ASSERT_TRUE(vlans->addVlan(10, QStringLiteral("Staff")));
    QDomDocument doc;
    const QDomElement saved = net.network.serialize(doc, nullptr);
    CNetwork back;
    // The copy is current from before the read until the end of the ping; the original is restored
    // on the last line, before the copy goes out of scope.
    CNetwork::setCurrentNetwork(&back);
    QString error;
    ASSERT_TRUE(back.deserialize(saved, nullptr, &error)) << error.toStdString();
    QDomDocument again;
    // Writing the copy out again must give the same text. QDomElement::text() joins the text
    // inside the elements, so tags and attributes are not compared here.
    EXPECT_EQ(back.serialize(again, nullptr).text(), saved.text());
    ASSERT_EQ(back.getNumberOfDevices(), 4u);
    // Devices are fetched by position: PC0 is first and the switch second, as in the original.
    auto* pc0 = dynamic_cast<Device::CPc*>(back.getDeviceByIndex(0));
    ASSERT_NE(pc0, nullptr);
    // The switch's VLAN database comes back with it.
    auto* sw = dynamic_cast<Device::CSwitch*>(back.getDeviceByIndex(1));
    ASSERT_NE(sw, nullptr);
    auto* readVlans = dynamic_cast<Switching::CVlanManager*>(sw->getVlanManager());
    ASSERT_NE(readVlans->getVlan(10), nullptr);
    EXPECT_EQ(readVlans->getVlan(10)->getName(), QStringLiteral("Staff"));
    // The copy's switch has to reach forwarding anew, and the same clock drives it.
    net.time.runFor(31000);
    ASSERT_TRUE(ping.start(pc0, "192.168.1.2", 3));
    ASSERT_TRUE(ping.runToEnd());
    ASSERT_EQ(ping.lines.size(), 4u);
    // The third echo is the one checked, which leaves the earlier ones free to be lost while
    // addresses are resolved.
    EXPECT_NE(ping.lines[2].find("reply 192.168.1.2"), std::string::npos) << ping.lines[2];
    CNetwork::setCurrentNetwork(&net.network);
}

} // namespace

namespace {

// PC0 on an access port of VLAN 10; the switch trunks to the router, whose sub-interface FastEthernet0/0.10
// routes VLAN 10 to PC1.
TEST_F(PingRoad, ARouterOnATrunkRoutesAVlanThroughItsSubInterface)
{
    auto* vlans = dynamic_cast<Switching::CVlanManager*>(road.sw->getVlanManager());
    ASSERT_TRUE(vlans->addVlan(10, QStringLiteral("Staff")));
    auto* access = dynamic_cast<Port::CSwitchPort*>(::Test::switchPortAt(road.sw, 0));
    auto* trunk = dynamic_cast<Port::CSwitchPort*>(::Test::switchPortAt(road.sw, 1));
    // Frames from PC0 enter the switch in VLAN 10, and the port towards the router stops being an
    // access port so that it can carry them tagged.
    access->setAccessVlan(10);
    trunk->setAccessMode(false);
    auto* parent = dynamic_cast<Port::CRouterPort*>(road.router->getPort("FastEthernet0/0"));
    parent->setIpAddress(CIpAddress(), CIpAddress());
    Port::CSubInterface* sub = road.router->createSubInterface(parent, 10, false);
    ASSERT_NE(sub, nullptr);
    // Creating the sub-interface with number 10 is a separate step from assigning it to VLAN 10.
    ASSERT_TRUE(Routing::setSubInterfaceVlan(*road.router, *sub, 10, false));
    sub->setIpAddress(CIpAddress("10.0.0.1"), CIpAddress("255.255.255.0"));
    sub->setPower(true);
    net.time.runFor(31000);
    // Confirms that the sub-interface is up before the ping, so a failure there can be told apart
    // from one in routing.
    ASSERT_TRUE(sub->isProtocolUp());
    ASSERT_TRUE(ping.start(road.pc0, "192.168.1.2", 4));
    ASSERT_TRUE(ping.runToEnd());
    ASSERT_EQ(ping.lines.size(), 5u);
    // Starts at 1 because the first echo may be lost to address resolution and is not judged here.
    for (int i = 1; i < 4; ++i)
        EXPECT_NE(ping.lines[i].find("reply 192.168.1.2"), std::string::npos) << ping.lines[i];
    // TTL 127 is 128 less one, so the reply was routed once on its way from PC1 to VLAN 10.
    EXPECT_NE(ping.lines[3].find("TTL=127"), std::string::npos) << ping.lines[3];
}

} // namespace

} // namespace PingRoadCases
