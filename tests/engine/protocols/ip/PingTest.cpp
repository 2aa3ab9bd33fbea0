/*
 * Runs pings on simulated time, between two hosts on one cable and through a next hop, and
 * compares the results to the millisecond. The ping job reports through plain callbacks that write
 * timed lines into a recorder, and the tests advance the clock until the recorder is marked
 * finished. In simulation mode the recorded events are also dumped as text, which shows the steps
 * each packet went through at each device. The last test looks at the router's ARP table: its own
 * entries, its announcements and the restoring of a snapshot.
 */
#include "engine/catalogue/steps/Arp.h"
#include "engine/catalogue/steps/Icmp.h"
#include "engine/catalogue/steps/Ip.h"
#include "engine/catalogue/steps/Ping.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/UserTraffic.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/ip/ArpPacket.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/ip/PingProcess.h"
#include "tests/engine/protocols/ip/IpTestNet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PingCases {

namespace {

using IpTest::CHost;
using IpTest::CNet;
using Ping = CPingProcess<Device::CDevice>;

// What a command's callbacks would print, with the clock of each call.
struct CRecorder
{
    Test::CSimTime* time = nullptr;
    // Not owned. The ICMP process deletes the job shortly after it finishes, so read it before the
    // clock moves on.
    Ping* job = nullptr;
    std::vector<std::string> lines;
    // Set by both onFinished and onAbort, as it ends the waits in the tests.
    bool finished = false;

    void add(const std::string& text) { lines.push_back(std::to_string(time->now()) + " " + text); }
};

// user is the recorder that was handed to startPing(). The values are read from the job during the
// call because the next reply will replace them.
void onReply(void* user)
{
    auto* r = static_cast<CRecorder*>(user);
    r->add("reply " + r->job->getReplyAddress().toString() + " time=" + std::to_string(r->job->getLastRoundTripTime())
        + " TTL=" + std::to_string(r->job->getLastTtl()));
}
// A timeout concerns a single echo, so the recorder is not marked finished and the job carries on.
void onTimeout(void* user)
{
    static_cast<CRecorder*>(user)->add("timeout");
}
void onUnreachable(void* user)
{
    auto* r = static_cast<CRecorder*>(user);
    r->add("unreachable " + r->job->getReplyAddress().toString());
}
void onFinished(void* user)
{
    auto* r = static_cast<CRecorder*>(user);
    r->add("finished sent=" + std::to_string(r->job->getSentCount())
        + " received=" + std::to_string(r->job->getReceivedCount()));
    r->finished = true;
}
// Marking an aborted ping finished ends the wait at once, and the test then fails on the recorded
// lines, not on the time limit.
void onAbort(void* user)
{
    auto* r = static_cast<CRecorder*>(user);
    r->add("abort");
    r->finished = true;
}

// Creates the job and stores it in the recorder before starting it, because the callbacks use
// recorder.job. The invalid second address leaves the choice of source to the host. The callbacks
// go in the order timeout, reply, finished, abort, unreachable.
Ping* startPing(CHost* host, CRecorder& recorder, const char* destination, int count, int timeout = 5000,
    int interval = 1000)
{
    CJob* job = host->icmp->startPing(CIpAddress(destination), CIpAddress(), count, &recorder, &onTimeout, &onReply,
        &onFinished, &onAbort, &onUnreachable, timeout, interval, 100);
    recorder.job = dynamic_cast<Ping*>(job);
    job->start();
    return recorder.job;
}

class PingTest : public ::testing::Test
{
protected:
    // Members are initialised in the order they are declared, so net must stay ahead of the hosts
    // it creates.
    CNet net;
    CHost* a = net.addHost(Device::ePc, "PC0");
    CHost* b = net.addHost(Device::ePc, "PC1");
    CRecorder recorder;

    void SetUp() override
    {
        recorder.time = &net.time;
        a->setAddress(0, "10.0.0.1", "255.255.255.0");
        b->setAddress(0, "10.0.0.2", "255.255.255.0");
        net.connect(a->port(), b->port());
        // Gives the link time to come up, which is why the pings below start at 100.
        net.time.runFor(100);
    }
};

TEST_F(PingTest, TwoHostsOnOneCable)
{
    ASSERT_TRUE(a->port()->isProtocolUp());
    const std::uint64_t start = net.time.now();
    startPing(a, recorder, "10.0.0.2", 4);
    ASSERT_TRUE(net.time.runUntilDone([&] { return recorder.finished; }, 20000));
    EXPECT_EQ(start, 100u);
    // The first echo waits 4 ms for ARP (request and reply, 2 ms a hop); the next ones leave 1000 ms plus
    // 0-4 ms of jitter after each reply.
    const std::vector<std::string> expected {
        "108 reply 10.0.0.2 time=8 TTL=128",
        "1113 reply 10.0.0.2 time=4 TTL=128",
        "2121 reply 10.0.0.2 time=4 TTL=128",
        "3126 reply 10.0.0.2 time=4 TTL=128",
        "3126 finished sent=4 received=4",
    };
    // After 108 the times add up as follows: 108 + 1000 + 1 + 4 = 1113, then 1113 + 1000 + 4 + 4 =
    // 2121, then 2121 + 1000 + 1 + 4 = 3126. The match is exact, so the jitter has to be the same
    // on each run.
    EXPECT_EQ(recorder.lines, expected);
    // These figures must be read here, while the finished job still exists.
    EXPECT_EQ(recorder.job->getMinimumRoundTripTime(), 4u);
    EXPECT_EQ(recorder.job->getMaximumRoundTripTime(), 8u);
    // 8 + 4 + 4 + 4, the first round trip including the ARP exchange.
    EXPECT_EQ(recorder.job->getTotalRoundTripTime(), 20u);
    // The job goes 1 ms after it finished, never inside its own call.
    EXPECT_EQ(a->icmp->getJobCount(), 0u);
    EXPECT_EQ(a->icmp->getJobsToDeleteCount(), 1u);
    // Once this has run, recorder.job points to a deleted job.
    net.time.runFor(10);
    EXPECT_EQ(a->icmp->getJobsToDeleteCount(), 0u);
    // Both ends learned each other; nothing is pending.
    ASSERT_NE(a->arp->getTable()->findEntry(CIpAddress("10.0.0.2")), nullptr);
    EXPECT_EQ(a->arp->getTable()->findEntry(CIpAddress("10.0.0.2"))->getMacAddress(), b->port()->getMacAddress());
    EXPECT_NE(b->arp->getTable()->findEntry(CIpAddress("10.0.0.1")), nullptr);
    EXPECT_EQ(a->arp->getPendingRequestCount(), 0u);
}

} // namespace

namespace {

// Writes one line per frame instance: time, device, the names of its steps, then a mark for each
// state that is set. The marks are tested one by one, so a line could carry more than one. Events
// that are not frame instances are left out.
std::string dump(const Traffic::CEventList& events)
{
    std::string out;
    for (const Traffic::CEvent* event : events) {
        const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
        if (!frame)
            continue;
        out += std::to_string(frame->getTime()) + " "
            + static_cast<const Device::CDevice*>(frame->getDevice())->getName().toStdString() + ":";
        for (const std::string& name : IpTest::stepNames(frame))
            out += " " + name;
        if (frame->isDropped())
            out += " [dropped]";
        if (frame->isBuffered())
            out += " [buffered]";
        if (frame->isAccepted())
            out += " [accepted]";
        out += "\n";
    }
    return out;
}

TEST_F(PingTest, EveryHopIsExplainedInSimulationMode)
{
    // Switched on before the ping starts so that its first step is recorded. The event times below
    // count from 0, although the clock has already reached 100.
    net.simulation.setSimulationMode(true);
    startPing(a, recorder, "10.0.0.2", 1);
    ASSERT_TRUE(net.time.runUntilDone([&] { return recorder.finished; }, 20000));
    // The echo is buffered while ARP resolves the address, then sent again under its own event, so
    // one ping gives seven events. A hop takes 1 ms here, against 2 ms in the test above.
    EXPECT_EQ(dump(net.simulation.getAllEvents()),
        "0 PC0: CPingProcess_next_ping CPingProcess_echo_request CHostIp_src_address_invalid CHostIp_set_next_hop "
        "CArpLookUp_unicast CArpLookUp_not_found_buffer [buffered]\n"
        "0 PC0: CArpProcess_construct_request CEthernetEncapProcess_encap CPort_send\n"
        "1 PC1: CPort_receive CEthernetEncapProcess_mac_match CEthernetEncapProcess_decap CArpProcess_arp_frame "
        "CArpProcess_request CArpProcess_match_ip CArpProcess_add_to_table CArpProcess_replying "
        "CEthernetEncapProcess_encap CPort_send\n"
        "2 PC0: CPort_receive CEthernetEncapProcess_mac_match CEthernetEncapProcess_decap CArpProcess_arp_frame "
        "CArpProcess_reply CArpProcess_add_to_table CArpProcess_take_out_from_buffer [accepted]\n"
        "2 PC0: CArpProcess_resend CEthernetEncapProcess_encap CPort_send\n"
        "3 PC1: CPort_receive CEthernetEncapProcess_mac_match CEthernetEncapProcess_decap CHostIp_match_ip_broadcast "
        "CIcmpProcess_icmp_packet CIcmpProcess_icmp_echo_request CIcmpProcess_icmp_set_reply "
        "CIcmpProcess_icmp_send_down CHostIp_set_next_hop CArpLookUp_unicast CArpLookUp_found "
        "CEthernetEncapProcess_encap CPort_send\n"
        "4 PC0: CPort_receive CEthernetEncapProcess_mac_match CEthernetEncapProcess_decap CHostIp_match_ip_broadcast "
        "CIcmpProcess_icmp_packet CIcmpProcess_icmp_echo_reply CPingProcess_echo_reply [accepted]\n");
    // The ARP request is an event of its own; the released echo stays part of the ping's traffic.
    const auto& events = net.simulation.getAllEvents();
    // Index 0 is the echo as it was buffered, 1 the ARP request it caused, and 4 the same echo
    // after its release.
    auto frameAt = [&](int i) { return dynamic_cast<const Traffic::CFrameInstance*>(events.getEventAt(i)); };
    EXPECT_EQ(frameAt(1)->getUserTraffic()->getType(), Arp::CArpProcess::kTrafficType);
    EXPECT_EQ(frameAt(1)->getUserTraffic()->getDestinationText(), QStringLiteral("Broadcast"));
    // Compares pointers, so both events must share one traffic object.
    EXPECT_EQ(frameAt(4)->getUserTraffic(), frameAt(0)->getUserTraffic());
    net.simulation.setSimulationMode(false);
}

// PC0 and PC1 sit on different networks, joined by a router-typed host whose port 0 faces PC0 and
// port 1 faces PC1.
class NextHopTest : public ::testing::Test
{
protected:
    CNet net;
    CHost* a = net.addHost(Device::ePc, "PC0");
    CHost* router = net.addHost(Device::eRouter, "R0", 2);
    CHost* b = net.addHost(Device::ePc, "PC1");
    CRecorder recorder;

    void SetUp() override
    {
        recorder.time = &net.time;
        a->setAddress(0, "10.0.0.1", "255.255.255.0");
        a->ip->setDefaultGateway(CIpAddress("10.0.0.254"));
        router->setAddress(0, "10.0.0.254", "255.255.255.0");
        router->setAddress(1, "10.1.0.254", "255.255.255.0");
        b->setAddress(0, "10.1.0.2", "255.255.255.0");
        // The replies need a gateway as well, since PC0 is not on PC1's network.
        b->ip->setDefaultGateway(CIpAddress("10.1.0.254"));
        net.connect(a->port(), router->port(0));
        net.connect(router->port(1), b->port());
        net.time.runFor(100);
    }
};

TEST_F(NextHopTest, PingThroughTheGateway)
{
    startPing(a, recorder, "10.1.0.2", 4);
    ASSERT_TRUE(net.time.runUntilDone([&] { return recorder.finished; }, 30000));
    // The PC keeps its first echo while it resolves the gateway; the next hop drops it while it resolves
    // the destination, so it times out (5000 ms); the next echo leaves 1000 ms later and is answered through
    // the gateway (four hops of 2 ms, one router on the way).
    const std::vector<std::string> expected {
        "5101 timeout",
        "6110 reply 10.1.0.2 time=8 TTL=127",
        "7120 reply 10.1.0.2 time=8 TTL=127",
        "8129 reply 10.1.0.2 time=8 TTL=127",
        "8129 finished sent=4 received=3",
    };
    // The first echo leaves at 100 and times out at 100 + 5000 + 1. The next gives 5101 + 1000 + 1
    // + 8 = 6110. A TTL of 127 is the starting 128 less one forwarding step on the way back.
    EXPECT_EQ(recorder.lines, expected);
    // Four requests and three replies. The first request counts although it was dropped, because
    // the forwarder counts before it calls the look-up.
    EXPECT_EQ(router->forwarder->forwarded, 7);
    EXPECT_NE(router->arp->getTable()->findEntry(CIpAddress("10.1.0.2")), nullptr);
}

TEST_F(NextHopTest, WithoutAGatewayTheEchoIsDroppedAtTheSender)
{
    // An invalid address removes the gateway that SetUp() configured.
    a->ip->setDefaultGateway(CIpAddress());
    net.simulation.setSimulationMode(true);
    startPing(a, recorder, "10.1.0.2", 2);
    ASSERT_TRUE(net.time.runUntilDone([&] { return recorder.finished; }, 30000));
    // No ARP event appears, as the packet is dropped before it reaches the look-up. The second
    // echo leaves at 5000 + 1000 plus 5 ms of jitter.
    EXPECT_EQ(dump(net.simulation.getAllEvents()),
        "0 PC0: CPingProcess_next_ping CPingProcess_echo_request CHostIp_src_address_invalid "
        "CHostIp_dest_address_check CHostIp_default_gateway_not_set [dropped]\n"
        "6005 PC0: CPingProcess_next_ping CPingProcess_echo_request CHostIp_src_address_invalid "
        "CHostIp_dest_address_check CHostIp_default_gateway_not_set [dropped]\n");
    net.simulation.setSimulationMode(false);
    // Each echo times out 5000 ms (plus jitter) after it left; the next leaves 1000 ms (plus jitter) later.
    ASSERT_EQ(recorder.lines.size(), 3u);
    // The text is cut at the first blank, which drops the clock and so keeps the jitter out of the
    // comparison.
    EXPECT_EQ(recorder.lines[0].substr(recorder.lines[0].find(' ')), " timeout");
    EXPECT_EQ(recorder.lines[2].substr(recorder.lines[2].find(' ')), " finished sent=2 received=0");
}

} // namespace

namespace {

TEST_F(NextHopTest, RoutersKeepOwnEntriesAndAnnounceWithReplies)
{
    // The line protocol came up on both ports after their addresses were set.
    const Arp::CArpEntry* own = router->arp->getTable()->findEntry(CIpAddress("10.0.0.254"));
    ASSERT_NE(own, nullptr);
    // The router's own address has no time stamp, unlike the learned entry further down.
    EXPECT_FALSE(own->hasTimeStamp());
    EXPECT_EQ(own->getMacAddress(), router->port(0)->getMacAddress());
    EXPECT_EQ(a->arp->getTable()->findEntry(CIpAddress("10.0.0.1")), nullptr); // end hosts keep none

    net.simulation.setSimulationMode(true);
    // Simulation mode is already on, so the announcements sent while the cache is cleared are
    // recorded as events.
    router->arp->clearCache();
    const auto& events = net.simulation.getAllEvents();
    // At least one announcement for each of the two ports.
    ASSERT_GE(events.getCount(), 2);
    const auto* announcement = dynamic_cast<const Traffic::CFrameInstance*>(events.getEventAt(0));
    const auto* frame = dynamic_cast<const Ethernet::CEthernetIIHeader*>(announcement->getOutboundPdu());
    ASSERT_NE(frame, nullptr) << IpTest::stepNames(announcement).size();
    const auto* packet = dynamic_cast<const Arp::CArpPacket*>(frame->getPayload());
    ASSERT_NE(packet, nullptr);
    EXPECT_EQ(packet->getOperation(), Arp::CArpPacket::kReply);
    EXPECT_EQ(packet->getSourceIp(), CIpAddress("10.0.0.254"));
    // Source and target are the same address: the port announces itself, as in a gratuitous ARP.
    EXPECT_EQ(packet->getTargetIp(), CIpAddress("10.0.0.254"));
    EXPECT_EQ(packet->getTargetMac(), CMacAddress::broadcastAddress());
    // Clearing the cache leaves the router with its own entries, one per port.
    EXPECT_EQ(router->arp->getTable()->getEntryCount(), 2u);
    net.simulation.setSimulationMode(false);

    // A snapshot restores copies; learned copies age again.
    Arp::CArpTable snapshot;
    auto* learned = new Arp::CArpEntry(CIpAddress("10.0.0.1"), a->port()->getMacAddress(), router->port(0));
    learned->setTimeStamp(5);
    // The snapshot now owns the entry and frees it when the test ends, so the router's table must
    // hold a copy, not this pointer.
    snapshot.addEntry(learned);
    router->arp->replaceTable(snapshot);
    // The table is replaced, not merged, so the router's two own entries are gone.
    ASSERT_EQ(router->arp->getTable()->getEntryCount(), 1u);
    EXPECT_NE(router->arp->getTable()->getEntryAt(0), learned);
    EXPECT_EQ(router->arp->getTable()->getEntryAt(0)->getTimeStamp(), 5u);
    // A cloned entry has no timer by itself, so replaceTable() must have started one for the copy.
    EXPECT_TRUE(router->arp->getTable()->getEntryAt(0)->hasTimer());
}

} // namespace

} // namespace PingCases
