/*
 * Checks a simulated IP stack, from ARP tables and ICMP jobs to port mapping and wiring checks,
 * against exact step names and clock times. Hosts live in a small test network whose clock the
 * tests move forward themselves. A test either starts a job such as a ping and runs the clock
 * until callbacks report, or hands a PDU straight to one process, often with a frame instance that
 * it opens and closes around the call. Results are read back from the callback lines, from the
 * steps of recorded frames, and from the processes' own tables, queues and counters.
 */
#include "engine/catalogue/FlowChartNode.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/core/UserTraffic.h"
#include "engine/protocols/ethernet/Dot1qHeader.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/ip/ArpPacket.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/ip/PacketFilters.h"
#include "engine/protocols/ip/PingProcess.h"
#include "engine/protocols/ip/TraceRouteProcess.h"
#include "tests/engine/protocols/ip/IpTestNet.h"
#include "tests/support/TestLineDevices.h"
#include "tests/support/WindowProbe.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

#include <utility>

#include <algorithm>
#include <string>
#include <vector>

namespace StackCases {

namespace {

using IpTest::CHost;
using IpTest::CNet;
using Ping = CPingProcess<Device::CDevice>;
using Trace = CTraceRouteProcess<Device::CDevice>;

// Log of one ping job. Its address goes to startPing as the user pointer and comes back to the
// callbacks as void*, so it has to outlive the callbacks of that job.
struct CCalls
{
    // Must point at the network's clock before the job starts, because add() reads it without a
    // check. The fixture sets it for its own member; a test that declares another CCalls has to do
    // it itself.
    Test::CSimTime* time = nullptr;
    // Filled in by ping() and read by the callbacks for addresses and counts. An abort sets it
    // back to null, so a test that reads it after an abort must expect null.
    Ping* job = nullptr;
    std::vector<std::string> lines;
    bool done = false;
    // Puts the clock in front of the text: "abort" added at clock 110 becomes "110 abort". Tests
    // on exact timing compare whole lines; the others cut off everything before the first blank.
    void add(const std::string& text) { lines.push_back(std::to_string(time->now()) + " " + text); }
};

// The cast is valid because ping() passes a CCalls as the user pointer. Address and round-trip
// time are read during the callback, while they still describe the reply being reported.
void reply(void* u)
{
    auto* c = static_cast<CCalls*>(u);
    c->add("reply " + c->job->getReplyAddress().toString() + " time=" + std::to_string(c->job->getLastRoundTripTime()));
}
void timeout(void* u)
{
    static_cast<CCalls*>(u)->add("timeout");
}
void unreachable(void* u)
{
    auto* c = static_cast<CCalls*>(u);
    c->add("unreachable " + c->job->getReplyAddress().toString());
}
// Setting done is what lets a runUntilDone loop stop; a job that ends without it would run the
// loop into its time limit.
void finished(void* u)
{
    auto* c = static_cast<CCalls*>(u);
    c->add("finished received=" + std::to_string(c->job->getReceivedCount()));
    c->done = true;
}
void aborted(void* u)
{
    auto* c = static_cast<CCalls*>(u);
    c->add("abort");
    // What the command's abort callback does: the line lets go of its job.
    c->job = nullptr;
    // An abort ends the job too, so a test waiting on done stops here as it does after a normal
    // finish.
    c->done = true;
}

// Starts a ping whose callbacks all write into calls. The callback order in the argument list is
// timeout, reply, finished, aborted, unreachable; the five share one signature, so the compiler
// would not notice two of them swapped.
Ping* ping(CHost* host, CCalls& calls, const char* destination, int count)
{
    calls.job = dynamic_cast<Ping*>(host->icmp->startPing(CIpAddress(destination), CIpAddress(), count, &calls,
        &timeout, &reply, &finished, &aborted, &unreachable, 5000, 1000, 100));
    // The job pointer is stored before start() because the callbacks reach the job through
    // calls.job. Starting first would leave them with a null or stale pointer.
    calls.job->start();
    return calls.job;
}

// The frame instances recorded at a device, as "time: steps [marks]".
std::vector<std::string> eventsAt(const Simulation::CSimulation& simulation, const CHost* host)
{
    // Tests that read events switch simulation mode on first, and the recorded times count from
    // there, not from the network clock: a ping started at clock 100 right after the switch shows
    // up as "0: ...".
    std::vector<std::string> out;
    for (const Traffic::CEvent* event : simulation.getAllEvents()) {
        const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
        // The list covers the whole network and can hold other kinds of events, so both the type
        // and the device are checked. Order is kept, which is why tests may index the result.
        if (!frame || frame->getDevice() != host)
            continue;
        std::string line = std::to_string(frame->getTime()) + ":";
        for (const std::string& name : IpTest::stepNames(frame))
            line += " " + name;
        // The marks follow the steps in this fixed order, and tests compare complete lines such as
        // "0: CArpProcess_drop [dropped]". Reordering them or changing the blanks would break
        // those comparisons.
        if (frame->isDropped())
            line += " [dropped]";
        if (frame->isBuffered())
            line += " [buffered]";
        if (frame->isAccepted())
            line += " [accepted]";
        if (frame->isUnexpected())
            line += " [unexpected]";
        out.push_back(line);
    }
    return out;
}

// The leading blank pins the match to the start of a step name, but the end is open: asking for
// "CArpProcess_drop" would also find "CArpProcess_drop_buffered". Give the full name where one
// step is a prefix of another.
bool hasStep(const std::vector<std::string>& events, const std::string& step)
{
    return std::any_of(events.begin(), events.end(),
        [&](const std::string& e) { return e.find(" " + step) != std::string::npos; });
}

class StackTest : public ::testing::Test
{
protected:
    // Has to stay the first member: the initialisers of a and b call addHost on it, and members
    // are initialised in order of declaration.
    CNet net;
    CHost* a = net.addHost(Device::ePc, "PC0");
    CHost* b = net.addHost(Device::ePc, "PC1");
    CCalls calls;

    void SetUp() override
    {
        calls.time = &net.time;
        a->setAddress(0, "10.0.0.1", "255.255.255.0");
        b->setAddress(0, "10.0.0.2", "255.255.255.0");
        net.connect(a->port(), b->port());
        // Test bodies start at clock 100, which is built into the expected numbers: "108 finished"
        // means 8 ms after the ping began.
        net.time.runFor(100);
    }
};

// A higher process of an unknown protocol, to send with.
class CSender : public CProcess
{
public:
    using CProcess::CProcess;
    void init() override { }
    bool processReceive(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return true;
    }
    // Not used for sending in these tests: they call the IP process directly and name this object
    // as the higher process.
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    void processEvent(Device::CDeviceEvent*) override { }
};

// PC0 sends protocol 89, for which PC1 has no higher process, so PC1 must answer with an ICMP
// error. The test follows the answer back to PC0 and checks that its layers sit directly inside
// one another.
TEST_F(StackTest, AnUnknownProtocolIsAnsweredWithOneIpHeaderOnTheWire)
{
    CSender sender(a);
    // The link to the lower process comes before the map entry, since addEntryToMapTable throws
    // for a process that is not connected.
    sender.addLowerProcess(a->ip.get());
    // processSend gets no protocol number as an argument, so the 89 later found in the header
    // comes from this entry. PC1 gets no such entry, which is what provokes the error.
    a->ip->addEntryToMapTable(&sender, 89);
    net.simulation.setSimulationMode(true);
    Traffic::CFrameInstance* frame = Traffic::openOwnEvent(a, 0, 0);
    Param::CIpParam param;
    param.setDestination(CIpAddress("10.0.0.2"));
    Traffic::CPdu data;
    a->ip->processSend(&data, nullptr, &param, &sender, frame);
    Traffic::closeOwnEvent(frame);
    net.time.runFor(50);

    const std::vector<std::string> atB = eventsAt(net.simulation, b);
    ASSERT_GE(atB.size(), 3u);
    // Index 0 is left unchecked because the packet itself is the second event at PC1: PC0 must
    // first resolve the address before it can send.
    EXPECT_NE(atB[1].find("CHostIp_match_ip_broadcast CHostIp_no_higher_process [dropped]"), std::string::npos)
        << atB[1];
    // The answer opens its own event.
    EXPECT_NE(atB[2].find(": CHostIp_no_active_vlan_int CHostIp_set_next_hop CArpLookUp_unicast CArpLookUp_found"),
        std::string::npos)
        << atB[2];

    // What reached PC0: Ethernet, one IP header of protocol 1 from PC1, the message, then the offending packet.
    const Ip::CIpHeader* answer = nullptr;
    // Looks at frames that came in at PC0 and unwraps Ethernet, then IP. A cast that fails gives
    // null and the frame is passed over; if several match, the last one is kept.
    for (const Traffic::CEvent* event : net.simulation.getAllEvents()) {
        const auto* f = dynamic_cast<const Traffic::CFrameInstance*>(event);
        const auto* eth = f && f->getDevice() == a ? dynamic_cast<const Ethernet::CEthernetIIHeader*>(f->getInboundPdu())
                                                   : nullptr;
        const auto* ip = eth ? dynamic_cast<const Ip::CIpHeader*>(eth->getPayload()) : nullptr;
        if (ip && ip->getProtocol() == 1)
            answer = ip;
    }
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->getSourceAddress(), CIpAddress("10.0.0.2"));
    EXPECT_EQ(answer->getDestinationAddress(), CIpAddress("10.0.0.1"));
    EXPECT_EQ(answer->getTtl(), 128);
    // The cast works on the direct payload. A second IP header between the outer one and the
    // message would make it null, so this line is what proves there is just one.
    const auto* message = dynamic_cast<const Icmp::CIcmpMessage*>(answer->getPayload());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getType(), 3);
    EXPECT_EQ(message->getCode(), 2);
    // The error carries the packet that caused it, headed by its own IP header; protocol 89 shows
    // it is the one PC0 sent.
    const auto* offending = dynamic_cast<const Ip::CIpHeader*>(message->getPayload());
    ASSERT_NE(offending, nullptr);
    EXPECT_EQ(offending->getProtocol(), 89);
    // PC0's ICMP process shows it as unexpected; no job hears of it.
    EXPECT_TRUE(hasStep(eventsAt(net.simulation, a), "CIcmpProcess_icmp_protocol_unreachable"));
    net.simulation.setSimulationMode(false);
}

// An error answers the probe without being a reply. It ends a ping of one probe, yet must leave
// the received count and the minimum, maximum and total times as they were.
TEST_F(StackTest, HostUnreachableAnswersStayOutOfTheRoundTripStatistics)
{
    Ping* job = ping(a, calls, "10.0.0.2", 1);
    // One link crossing takes 2 ms, so at 3 ms the ARP exchange is still under way and no genuine
    // reply can have arrived.
    net.time.runFor(3); // the echo waits for ARP
    Icmp::CIcmpMessage error(Icmp::CIcmpMessage::eDestinationUnreachable, Icmp::CIcmpMessage::eHostUnreachable, 0);
    Param::CIpParam from;
    from.setSource(CIpAddress("10.0.0.254"));
    // The error is handed to the job directly, with the sender's address in the parameter because
    // the ICMP message itself holds none.
    EXPECT_TRUE(job->processReceive(&error, nullptr, &from, a->icmp.get(), nullptr));
    // Sent at clock 100 and answered at 103, so the last time is 3. The minimum below still has
    // its starting value, the largest 32-bit number, which any first real sample would replace.
    EXPECT_EQ(job->getLastRoundTripTime(), 3u);
    EXPECT_EQ(job->getMinimumRoundTripTime(), 0xFFFFFFFFu);
    EXPECT_EQ(job->getMaximumRoundTripTime(), 0u);
    EXPECT_EQ(job->getTotalRoundTripTime(), 0u);
    EXPECT_EQ(job->getReceivedCount(), 0u);
    // Both lines carry 103: with a count of 1 the error uses up the last probe, and the job
    // finishes in the same millisecond.
    const std::vector<std::string> expected { "103 unreachable 10.0.0.254", "103 finished received=0" };
    EXPECT_EQ(calls.lines, expected);
    // The real reply comes later and finds no job.
    net.simulation.setSimulationMode(true);
    net.time.runFor(20);
    net.simulation.setSimulationMode(false);
}

// Resetting the ICMP process must tell the owner of a running job through the abort callback,
// forget the job, and leave no timer behind that could call back later.
TEST_F(StackTest, ResetAbortsTheJobsALineStillHolds)
{
    ping(a, calls, "10.0.0.9", 4);
    net.time.runFor(10);
    ASSERT_NE(calls.job, nullptr);
    a->icmp->reset();
    EXPECT_EQ(calls.lines, std::vector<std::string> { "110 abort" });
    EXPECT_EQ(calls.job, nullptr);
    EXPECT_EQ(a->icmp->getJobCount(), 0u);
    // Runs far past the 5000 ms at which the first probe would have timed out; a surviving timer
    // would add a second line.
    net.time.runFor(20000);
    EXPECT_EQ(calls.lines.size(), 1u);
    // Numbering starts again.
    CCalls again;
    again.time = &net.time;
    EXPECT_EQ(a->icmp->getSequenceCounter(), 1);
    ping(a, again, "10.0.0.2", 1);
    // The counter was back at 1 and the next job is found under 2, the same number a first job
    // gets on a fresh host.
    EXPECT_EQ(a->icmp->findJob(2), again.job);
}

TEST_F(StackTest, JobsAreNumberedFromTwoAndShareTheSequenceCounter)
{
    CCalls first, second;
    first.time = second.time = &net.time;
    ping(a, first, "10.0.0.2", 1);
    ping(a, second, "10.0.0.2", 1);
    EXPECT_EQ(a->icmp->findJob(2), first.job);
    EXPECT_EQ(a->icmp->findJob(3), second.job);
    // Starting from 1, the two pings take the counter to 2 and 3, and those are the numbers the
    // jobs are found under.
    EXPECT_EQ(a->icmp->getSequenceCounter(), 3);
    ASSERT_TRUE(net.time.runUntilDone([&] { return first.done && second.done; }, 10000));
    // Four link crossings of 2 ms each: ARP request, ARP answer, echo, echo reply. That gives 100
    // + 8 = 108.
    EXPECT_EQ(first.lines.back(), "108 finished received=1");
    // The second echo waits behind the first for the same ARP answer.
    EXPECT_EQ(second.lines.back(), "110 finished received=1");
}

TEST_F(StackTest, PingingItselfIsDeliveredByTheLoopbackTimer)
{
    net.simulation.setSimulationMode(true);
    ping(a, calls, "10.0.0.1", 1);
    // The packet is still in the queue after the ping has started, which shows that a host does
    // not deliver to itself inside the sending call. Delivery there would nest the receive path in
    // the send path.
    EXPECT_EQ(a->ip->getLoopbackQueueLength(), 1u);
    ASSERT_TRUE(net.time.runUntilDone([&] { return calls.done; }, 1000));
    const std::vector<std::string> atA = eventsAt(net.simulation, a);
    ASSERT_EQ(atA.size(), 3u);
    EXPECT_EQ(atA[0], "0: CPingProcess_next_ping CPingProcess_echo_request CHostIp_src_address_invalid "
                      "CHostIp_check_port_ip_send");
    // The request and the reply are both delivered by the one firing (0 to 4 ms later).
    EXPECT_NE(atA[1].find("CIcmpProcess_icmp_echo_request CIcmpProcess_icmp_set_reply CIcmpProcess_icmp_send_down "
                          "CHostIp_check_port_ip_send"),
        std::string::npos)
        << atA[1];
    EXPECT_NE(atA[2].find("CIcmpProcess_icmp_echo_reply CPingProcess_echo_reply [accepted]"), std::string::npos);
    // The bound is a range because the time depends on where the timer stands when the packet is
    // queued. The job is checked for null since an abort would have cleared it.
    EXPECT_LE(calls.job ? calls.job->getLastRoundTripTime() : 0u, 4u);
    net.simulation.setSimulationMode(false);
}

TEST_F(StackTest, LoopbackAddressesStayInsideAPc)
{
    net.simulation.setSimulationMode(true);
    ping(a, calls, "127.0.0.1", 1);
    ASSERT_TRUE(net.time.runUntilDone([&] { return calls.done; }, 1000));
    EXPECT_TRUE(hasStep(eventsAt(net.simulation, a), "CHostIp_check_loopback_ip"));
    // Compares from the first blank on, dropping the clock. The round-trip time is not fixed here
    // either, so the expected text takes it from the job.
    EXPECT_EQ(calls.lines.front().substr(calls.lines.front().find(' ')), " reply 127.0.0.1 time=" + std::to_string(calls.job->getLastRoundTripTime()));
    net.simulation.setSimulationMode(false);
}

TEST_F(StackTest, AnUnansweredRequestDropsTheKeptPacketsAfterTwoSeconds)
{
    net.simulation.setSimulationMode(true);
    ping(a, calls, "10.0.0.9", 1);
    EXPECT_EQ(a->arp->getPendingRequestCount(), 1u);
    ASSERT_EQ(a->arp->getPendingRequestAt(0)->getPacketCount(), 1u);
    net.time.runFor(2010);
    EXPECT_EQ(a->arp->getPendingRequestCount(), 0u);
    const std::vector<std::string> atA = eventsAt(net.simulation, a);
    // Three events in over two seconds: the ping's own, one ARP request, and the drop. A repeated
    // request would show up as a fourth.
    ASSERT_EQ(atA.size(), 3u);
    EXPECT_EQ(atA[1], "0: CArpProcess_construct_request CEthernetEncapProcess_encap CPort_send");
    EXPECT_EQ(atA[2], std::to_string(2000 + 4) + ": CArpProcess_drop_buffered [dropped]");
    net.simulation.setSimulationMode(false);
}

TEST_F(StackTest, APortWithoutArpRegistrationDropsWithAStep)
{
    // Takes the port out of the ARP process alone; it stays on the device, so IP still chooses it
    // and the packet gets as far as ARP before it is dropped.
    a->arp->removePort(a->port());
    net.simulation.setSimulationMode(true);
    ping(a, calls, "10.0.0.2", 1);
    const std::vector<std::string> atA = eventsAt(net.simulation, a);
    ASSERT_EQ(atA.size(), 2u);
    EXPECT_EQ(atA[1], "0: CArpProcess_drop [dropped]");
    // A refused packet must not leave a request waiting for an answer that cannot be matched to a
    // registered port.
    EXPECT_EQ(a->arp->getPendingRequestCount(), 0u);
    net.simulation.setSimulationMode(false);
}

// The two PCs get different settings and learn each other in one ping. PC0's entry ages out after
// a second while PC1's, with time-out 0, has no timer at all.
TEST_F(StackTest, ArpTimeoutZeroMeansNeverAge)
{
    b->port()->setArpTimeout(0);
    a->port()->setArpTimeout(1000);
    ping(a, calls, "10.0.0.2", 1);
    ASSERT_TRUE(net.time.runUntilDone([&] { return calls.done; }, 1000));
    const Arp::CArpEntry* atB = b->arp->getTable()->findEntry(CIpAddress("10.0.0.1"));
    ASSERT_NE(atB, nullptr);
    EXPECT_FALSE(atB->hasTimer());
    // PC1 learns PC0 from the ARP request itself, which arrives one crossing of 2 ms after the
    // start at 100.
    EXPECT_EQ(atB->getTimeStamp(), 102u);
    EXPECT_NE(a->arp->getTable()->findEntry(CIpAddress("10.0.0.2")), nullptr);
    net.time.runFor(1010);
    EXPECT_EQ(a->arp->getTable()->findEntry(CIpAddress("10.0.0.2")), nullptr);
    net.time.runFor(100000);
    EXPECT_NE(b->arp->getTable()->findEntry(CIpAddress("10.0.0.1")), nullptr);
}

// Learning the same MAC address again leaves the time stamp alone, while a different MAC address
// renews it. An entry without a stamp keeps that property even when its address is overwritten.
TEST_F(StackTest, LearningRefreshesTimersAndKeepsKinds)
{
    Arp::CArpProcess& arp = *a->arp;
    arp.updateEntry(CIpAddress("10.0.0.7"), CMacAddress("0001.0001.0001"), a->port());
    Arp::CArpEntry* entry = arp.getTable()->findEntry(CIpAddress("10.0.0.7"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getTimeStamp(), 100u);
    net.time.runFor(50);
    arp.updateEntry(CIpAddress("10.0.0.7"), CMacAddress("0001.0001.0001"), a->port());
    // The clock stands at 150, yet the stamp is still 100 because the MAC address did not change.
    // The entry is looked up afresh, so the check holds whether an update changes it in place or
    // replaces it.
    EXPECT_EQ(arp.getTable()->findEntry(CIpAddress("10.0.0.7"))->getTimeStamp(), 100u);
    arp.updateEntry(CIpAddress("10.0.0.7"), CMacAddress("0002.0002.0002"), a->port());
    EXPECT_EQ(arp.getTable()->findEntry(CIpAddress("10.0.0.7"))->getTimeStamp(), 150u);
    EXPECT_TRUE(arp.getTable()->findEntry(CIpAddress("10.0.0.7"))->hasTimer());
    // An own entry learned over stays without time stamp and timer.
    arp.getTable()->addEntry(new Arp::CArpEntry(CIpAddress("10.0.0.8"), CMacAddress("0003.0003.0003"), nullptr));
    arp.updateEntry(CIpAddress("10.0.0.8"), CMacAddress("0004.0004.0004"), a->port());
    const Arp::CArpEntry* own = arp.getTable()->findEntry(CIpAddress("10.0.0.8"));
    EXPECT_FALSE(own->hasTimeStamp());
    EXPECT_FALSE(own->hasTimer());
    // The update filled in the port that was null before. That is why this entry, too, disappears
    // when the port's line protocol goes down below.
    EXPECT_EQ(own->getPort(), a->port());
    // The line protocol going down takes the port's entries.
    a->port()->setProtocolUp(false);
    EXPECT_EQ(arp.getTable()->getEntryCount(), 0u);
}

// An ARP reply is learned from when a request is waiting for it; this one answers nothing, so it
// is dropped and the table stays as it was.
TEST_F(StackTest, UnsolicitedAndForeignArpChangeNothing)
{
    net.simulation.setSimulationMode(true);
    Arp::CArpPacket reply(Arp::CArpPacket::kReply, CMacAddress("0009.0009.0009"), a->port()->getMacAddress(),
        CIpAddress("10.0.0.9"), CIpAddress("10.0.0.1"));
    Traffic::CFrameInstance* frame = Traffic::openOwnEvent(a, 5, 0);
    EXPECT_FALSE(a->arp->processReceive(&reply, a->port(), nullptr, nullptr, frame));
    EXPECT_EQ(IpTest::stepNames(frame),
        (std::vector<std::string> { "CArpProcess_arp_frame", "CArpProcess_reply", "CArpProcess_no_request" }));
    EXPECT_TRUE(frame->isDropped());
    Traffic::closeOwnEvent(frame);
    EXPECT_EQ(a->arp->getTable()->findEntry(CIpAddress("10.0.0.9")), nullptr);

    // A request from another network for the port's own address is not answered.
    Arp::CArpPacket request(Arp::CArpPacket::kRequest, CMacAddress("0009.0009.0009"), CMacAddress("0000.0000.0000"),
        CIpAddress("10.9.0.9"), CIpAddress("10.0.0.1"));
    frame = Traffic::openOwnEvent(a, 5, 0);
    EXPECT_FALSE(a->arp->processReceive(&request, a->port(), nullptr, nullptr, frame));
    EXPECT_EQ(IpTest::stepNames(frame), (std::vector<std::string> { "CArpProcess_arp_frame", "CArpProcess_request",
                                            "CArpProcess_different_network", "CArpProcess_drop" }));
    Traffic::closeOwnEvent(frame);

    // Not an ARP packet at all.
    Traffic::CPdu foreign;
    // The frame instance may be null, so the process has to reject a foreign PDU without recording
    // a step.
    EXPECT_FALSE(a->arp->processReceive(&foreign, a->port(), nullptr, nullptr, nullptr));
    net.simulation.setSimulationMode(false);
}

TEST_F(StackTest, MalformedPacketsAreDropped)
{
    net.simulation.setSimulationMode(true);
    Traffic::CPdu notIp;
    EXPECT_FALSE(b->ip->processReceive(&notIp, b->port(), nullptr, nullptr, nullptr));

    // Announces protocol 1 but carries no payload. It must be dropped before anything tries to
    // read the message.
    Ip::CIpHeader empty(1, CIpAddress("10.0.0.1"), CIpAddress("10.0.0.2"), nullptr);
    Traffic::CFrameInstance* frame = Traffic::openOwnEvent(b, 0, 0);
    EXPECT_FALSE(b->ip->processReceive(&empty, b->port(), nullptr, nullptr, frame));
    EXPECT_TRUE(frame->isDropped());
    Traffic::closeOwnEvent(frame);

    Icmp::CIcmpMessage redirect(5, 0, 0);
    frame = Traffic::openOwnEvent(b, 0, 0);
    EXPECT_FALSE(b->icmp->processReceive(&redirect, b->port(), nullptr, nullptr, frame));
    EXPECT_EQ(IpTest::stepNames(frame),
        (std::vector<std::string> { "CIcmpProcess_icmp_packet", "CIcmpProcess_invalid_icmp" }));
    EXPECT_TRUE(frame->isDropped());
    Traffic::closeOwnEvent(frame);

    // A packet for another address of the subnet.
    Ip::CIpHeader other(1, CIpAddress("10.0.0.1"), CIpAddress("10.0.0.255"), new Icmp::CIcmpMessage(8, 0, 0));
    frame = Traffic::openOwnEvent(b, 0, 0);
    EXPECT_FALSE(b->ip->processReceive(&other, b->port(), nullptr, nullptr, frame));
    EXPECT_EQ(IpTest::stepNames(frame), (std::vector<std::string> { "CHostIp_dest_add_valid" }));
    Traffic::closeOwnEvent(frame);

    // A multicast echo gets no answer and no mark.
    Icmp::CIcmpMessage echo(8, 0, 0);
    Param::CIpParam to;
    // The ICMP process is called without an IP header around the message and takes both addresses
    // from the parameter; without them it could not tell that this echo was multicast.
    to.setDestination(CIpAddress("224.0.0.5"));
    to.setSource(CIpAddress("10.0.0.1"));
    frame = Traffic::openOwnEvent(b, 0, 0);
    EXPECT_FALSE(b->icmp->processReceive(&echo, b->port(), &to, nullptr, frame));
    EXPECT_FALSE(frame->isDropped());
    Traffic::closeOwnEvent(frame);
    net.simulation.setSimulationMode(false);
}

// Both filters have to look through the Ethernet header, and the ARP filter through an 802.1Q tag
// as well. A jam signal has no layers to inspect and is accepted by both.
TEST_F(StackTest, FiltersRecogniseArpAndIcmpUnderTheirFrames)
{
    Arp::CArpPacketFilter arpFilter;
    Icmp::CIcmpPacketFilter icmpFilter;
    // Wraps a PDU in a frame instance at PC0. The returned pointer is a temporary that lives to
    // the end of the full expression, long enough for the accepts() call it is used in.
    auto event = [&](const Traffic::CSignal& pdu) {
        auto frame = std::make_unique<Traffic::CFrameInstance>(nullptr, a, nullptr, &pdu, nullptr, nullptr, 0);
        return frame;
    };
    const CMacAddress mac("0001.0001.0001");
    Ethernet::CEthernetIIHeader taggedArp(
        new Switching::CDot1qHeader(new Arp::CArpPacket(), mac, mac, 1, 0x0806), mac, mac, 0x8100);
    Ethernet::CEthernetIIHeader ip(new Ip::CIpHeader(1, CIpAddress(), CIpAddress(), new Icmp::CIcmpMessage()), mac,
        mac, 0x0800);
    Ethernet::CJamSignal jam;
    EXPECT_TRUE(arpFilter.accepts(event(taggedArp).get()));
    EXPECT_TRUE(arpFilter.accepts(event(jam).get()));
    EXPECT_FALSE(arpFilter.accepts(event(ip).get()));
    EXPECT_TRUE(icmpFilter.accepts(event(ip).get()));
    EXPECT_TRUE(icmpFilter.accepts(event(jam).get()));
    EXPECT_FALSE(icmpFilter.accepts(event(taggedArp).get()));
    EXPECT_EQ(arpFilter.getName(), QStringLiteral("ARP"));
    EXPECT_EQ(icmpFilter.getName(), QStringLiteral("ICMP"));
}

namespace {

// Posted and sent events need an application object to be delivered; it lives until the process ends.


} // namespace

// The window gets one refresh when an entry is added, when one expires and at a reset, and a close
// when the process is destroyed.
TEST_F(StackTest, TheArpWindowIsToldOfTableChangesAndOfTheEnd)
{
    ::Test::ensureCoreApplication();
    // Builds a separate process instead of using the host's, so that the test can destroy it. Mind
    // the two calls further down: arp->reset() resets the process, arp.reset() deletes it.
    auto arp = std::make_unique<Arp::CArpProcess>(a);
    ::Test::CWindowProbe window(Arp::CArpProcess::kGuiRefreshEvent, Arp::CArpProcess::kGuiCloseEvent);
    arp->setGuiReceiver(&window);
    const CIpAddress address("10.0.0.9");
    arp->updateEntry(address, CMacAddress("0009.0009.0009"), a->port());
    EXPECT_EQ(window.takeRefreshes(), 1);
    // A new MAC address for a known entry is no change the window is told of.
    arp->updateEntry(address, CMacAddress("0009.0009.000A"), a->port());
    EXPECT_EQ(window.takeRefreshes(), 0);
    arp->entryExpired(arp->getTable()->findEntry(address));
    EXPECT_EQ(arp->getTable()->findEntry(address), nullptr);
    EXPECT_EQ(window.takeRefreshes(), 1);
    arp->reset();
    // The expiry had already emptied the table, and the reset still announces a refresh.
    EXPECT_EQ(window.takeRefreshes(), 1);
    EXPECT_EQ(window.closes, 0);
    // The close is sent at once, not posted.
    arp.reset();
    EXPECT_EQ(window.closes, 1);

    // A window that closed first is never reached afterwards.
    auto second = std::make_unique<Arp::CArpProcess>(a);
    auto gone = std::make_unique<::Test::CWindowProbe>(Arp::CArpProcess::kGuiRefreshEvent, Arp::CArpProcess::kGuiCloseEvent);
    second->setGuiReceiver(gone.get());
    // The window goes first while the process still knows it as its receiver. The update and the
    // destruction that follow would both notify it if the process held on to the old pointer.
    gone.reset();
    second->updateEntry(address, CMacAddress("0009.0009.0009"), a->port());
    EXPECT_NO_FATAL_FAILURE(second.reset());
}

// Traces from PC0 through one router to PC1. Callbacks print into a fake terminal line, so the
// test can compare the finished text, in which the hop numbers are written by the job and not by
// the callbacks.
TEST(TraceRouteTest, HopsUpToTheDestination)
{
    CNet net;
    CHost* a = net.addHost(Device::ePc, "PC0");
    CHost* router = net.addHost(Device::eRouter, "R0", 2);
    CHost* b = net.addHost(Device::ePc, "PC1");
    a->setAddress(0, "10.0.0.1", "255.255.255.0");
    a->ip->setDefaultGateway(CIpAddress("10.0.0.254"));
    router->setAddress(0, "10.0.0.254", "255.255.255.0");
    router->setAddress(1, "10.1.0.254", "255.255.255.0");
    b->setAddress(0, "10.1.0.2", "255.255.255.0");
    b->ip->setDefaultGateway(CIpAddress("10.1.0.254"));
    net.connect(a->port(), router->port(0));
    net.connect(router->port(1), b->port());
    net.time.runFor(100);

    // Adds the job and the done flag to the line. The callbacks have no captures and receive the
    // base class, so this object is their one way to test state, reached by casting down.
    struct CLine : ::Test::CFakeTerminalLine
    {
        using CFakeTerminalLine::CFakeTerminalLine;
        Trace* job = nullptr;
        bool done = false;
    } line(CommandSet::CTerminalLine::EKind::eConsole, 0);
    // Runs for each answered probe and prints its time. The address is added after the third probe
    // so that it appears once, at the end of the row.
    auto hop = [](CommandSet::CTerminalLine* l) {
        auto* self = static_cast<CLine*>(l);
        l->print(std::to_string(self->job->getLastRoundTripTime()) + " ms ");
        if (self->job->getProbesSentAtHop() == 3)
            l->print(self->job->getReplyAddress().toString());
    };
    // The same counting for a lost probe: the closing text depends on how the third one ends, so a
    // row with a loss at the start can still finish with an address.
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
    auto abort = [](CommandSet::CTerminalLine* l) { static_cast<CLine*>(l)->done = true; };
    // The job is stored before start() because the callbacks read line.job. The first 3 is the
    // number of probes per hop that the callbacks compare against.
    line.job = dynamic_cast<Trace*>(a->icmp->startTraceRoute(CIpAddress("10.1.0.2"), CIpAddress(), 3, 1, 30, &line,
        lost, hop, complete, abort, 5000, 100, 100));
    line.job->start();
    ASSERT_TRUE(net.time.runUntilDone([&] { return line.done; }, 30000));
    // Hop 1 answers from the gateway's port (the first probe waits for ARP); at hop 2 the gateway drops the
    // first probe while it resolves the destination, which times out after 5000 ms.
    EXPECT_EQ(line.queued, "\n  1   8 ms 4 ms 4 ms 10.0.0.254\n  2   * 8 ms 8 ms 10.1.0.2\nTrace complete.\n");
    EXPECT_EQ(net.time.now(), 5652u);
    EXPECT_TRUE(line.job->isFinished());
    // The trace stops at 2 because the destination answered there, well short of the 30 passed at
    // the start.
    EXPECT_EQ(line.job->getCurrentTtl(), 2);
}

} // namespace

namespace {

// Lets a test set the router's answers about NAT and routes directly, with no routing table behind
// them.
class CFakeRoutes : public Arp::IRouterLookups
{
public:
    int getNatSide(const Port::CPort*) const override { return natSide; }
    bool hasInsideGlobal(const CIpAddress& address) const override { return address == insideGlobal; }
    bool findBestRoutePort(const CIpAddress&, Port::CPort*& port) const override
    {
        // The port is written even when there is no route, so the caller must go by the return
        // value.
        port = routePort;
        return hasRoute;
    }
    int natSide = 0;
    CIpAddress insideGlobal;
    bool hasRoute = false;
    Port::CPort* routePort = nullptr;
};

// A router answers an ARP request for a foreign address if it has a route out through a port other
// than the receiving one, or if the address is a NAT inside global one. The request comes in on
// port 0 and asks for 10.2.0.5.
TEST(ArpRouterTest, AnswersByProxyForRoutesThroughAnotherPort)
{
    CNet net;
    CHost* router = net.addHost(Device::eRouter, "R0", 2);
    router->setAddress(0, "10.1.0.1", "255.255.0.0");
    router->setAddress(1, "10.2.0.1", "255.255.0.0");
    CFakeRoutes routes;
    router->arp->setRouterLookups(&routes);
    const Arp::CArpPacket request(Arp::CArpPacket::kRequest, CMacAddress("0005.0005.0005"),
        CMacAddress("0000.0000.0000"), CIpAddress("10.1.0.5"), CIpAddress("10.2.0.5"));
    struct Case {
        bool hasRoute;
        int port; // -1 none
        int natSide;
        const char* insideGlobal;
        std::vector<std::string> steps;
        bool learned;
    };
    const std::vector<Case> cases {
        { true, 1, 0, "", { "CArpProcess_arp_frame", "CArpProcess_request", "CArpProcess_not_match",
            "CArpProcess_check_routing_table", "CArpProcess_arp_routing_table_found", "CArpProcess_add_to_table",
            "CArpProcess_replying" }, true },
        { true, 0, 0, "", { "CArpProcess_arp_frame", "CArpProcess_request", "CArpProcess_not_match",
            "CArpProcess_check_routing_table", "CArpProcess_arp_found_on_receiving_port", "CArpProcess_drop" },
            false },
        { false, -1, 0, "", { "CArpProcess_arp_frame", "CArpProcess_request", "CArpProcess_not_match",
            "CArpProcess_check_routing_table", "CArpProcess_arp_routing_table_not_found", "CArpProcess_drop" },
            false },
        { false, -1, 2, "10.2.0.5", { "CArpProcess_arp_frame", "CArpProcess_request", "CArpProcess_not_match",
            "CArpProcess_check_nat", "CArpProcess_nat_found", "CArpProcess_add_to_table", "CArpProcess_replying" },
            true },
    };
    for (const Case& c : cases) {
        // The fifth step names the outcome and differs in each case, so it labels a failure
        // clearly.
        SCOPED_TRACE(c.steps[4]);
        // An entry learned in the first case would otherwise still be there and make the next,
        // which expects nothing learned, fail.
        router->arp->getTable()->removeAllEntries();
        routes.hasRoute = c.hasRoute;
        routes.routePort = c.port < 0 ? nullptr : router->port(c.port);
        routes.natSide = c.natSide;
        routes.insideGlobal = *c.insideGlobal ? CIpAddress(c.insideGlobal) : CIpAddress();
        Arp::CArpPacket copy(request);
        Traffic::CFrameInstance* frame = Traffic::openOwnEvent(router, 5, 0);
        router->arp->processReceive(&copy, router->port(0), nullptr, nullptr, frame);
        std::vector<std::string> steps = IpTest::stepNames(frame);
        // Cuts the record to the length of the expected list, so steps taken while sending the
        // reply do not matter. The minimum keeps resize from padding a shorter record with empty
        // strings.
        steps.resize(std::min(steps.size(), c.steps.size()));
        EXPECT_EQ(steps, c.steps);
        Traffic::closeOwnEvent(frame);
        EXPECT_EQ(router->arp->getTable()->findEntry(CIpAddress("10.1.0.5")) != nullptr, c.learned);
    }
    // routes is declared after net and so destroyed first; the router must not keep a pointer to
    // it while the network is taken down.
    router->arp->setRouterLookups(nullptr);
}

// Emptying the cache is followed by a gratuitous ARP broadcast from the port, so neighbours that
// know the host can refresh their entries.
TEST_F(StackTest, ClearingTheCacheAnnouncesThePorts)
{
    net.simulation.setSimulationMode(true);
    a->arp->updateEntry(CIpAddress("10.0.0.7"), CMacAddress("0007.0007.0007"), a->port());
    a->arp->clearCache();
    EXPECT_EQ(a->arp->getTable()->getEntryCount(), 0u);
    const std::vector<std::string> atA = eventsAt(net.simulation, a);
    ASSERT_FALSE(atA.empty());
    EXPECT_EQ(atA.back(), "0: CArpProcess_arp_broadcast_reply CEthernetEncapProcess_encap CPort_send");
    const auto* last = dynamic_cast<const Traffic::CFrameInstance*>(net.simulation.getAllEvents().last());
    EXPECT_EQ(last->getDecisionAt(0)->getText(),
        QStringLiteral("The Pc broadcasts a gratuitous ARP of its own IP and MAC address. "));
    // More than the 2 ms the broadcast needs to cross the link, so PC1 has seen the announcement
    // when its table is checked.
    net.time.runFor(10);
    // PC1 knew nobody at 10.0.0.1 yet: an unknown announcer is not learned.
    EXPECT_EQ(b->arp->getTable()->findEntry(CIpAddress("10.0.0.1")), nullptr);
    net.simulation.setSimulationMode(false);
}

// Sends the same hand-made echo to a host that exists and to one that does not, and expects the
// traffic object to end in the matching state.
TEST_F(StackTest, UserCreatedPdusEndSuccessfulOrFailed)
{
    for (const char* destination : { "10.0.0.2", "10.0.0.9" }) {
        SCOPED_TRACE(destination);
        auto* traffic = new Traffic::CUserTraffic(0x00FF00, 0, a, nullptr, QString(), nullptr, nullptr);
        traffic->setOwnedPdu(std::make_unique<Ip::CIpHeader>(
            1, CIpAddress(), CIpAddress(destination), new Icmp::CIcmpMessage(8, 0, 0)));
        net.simulation.registerObject(traffic);
        // The test holds its own reference until it has read the final state, and gives it back at
        // the end of each round.
        net.simulation.addReference(traffic);
        EXPECT_TRUE(a->icmp->processUserTraffic(traffic));
        EXPECT_EQ(traffic->getState(), Traffic::eStateInProgress);
        // Long enough for both outcomes: the reply needs a few milliseconds, and the failure is
        // settled well before the two seconds after which ARP would drop the waiting packet.
        net.time.runFor(1300);
        EXPECT_EQ(traffic->getState(),
            destination[7] == '2' ? Traffic::eStateSuccessful : Traffic::eStateFailed);
        net.simulation.releaseReference(traffic);
    }
    Traffic::CPdu notIp;
    Traffic::CUserTraffic foreign(0, 0, a, nullptr, QString(), &notIp, nullptr);
    EXPECT_FALSE(a->icmp->processUserTraffic(&foreign));
}

// A broadcast can be answered by several hosts, so a reply does not end the wait even with a count
// of 1. The log therefore holds a reply, a time-out and a finish that still counts one received.
TEST_F(StackTest, PingOfTheZeroAddressIsABroadcast)
{
    Ping* job = ping(a, calls, "0.0.0.0", 1);
    EXPECT_TRUE(job->isBroadcast());
    ASSERT_TRUE(net.time.runUntilDone([&] { return calls.done; }, 10000));
    // The reply counts, and the next step waits for the time-out.
    ASSERT_EQ(calls.lines.size(), 3u);
    // PC1 answers from its port address and first resolves PC0.
    EXPECT_EQ(calls.lines[0], "108 reply 10.0.0.2 time=8");
    EXPECT_EQ(calls.lines[1].substr(calls.lines[1].find(' ')), " timeout");
    EXPECT_EQ(calls.lines[2].substr(calls.lines[2].find(' ')), " finished received=1");
}

} // namespace

namespace {

// Stands for a UDP datagram between two ports, as the DHCP client and server send them.
class CUdpStandIn : public Traffic::CSegmentHeader
{
public:
    CUdpStandIn(std::uint32_t source, std::uint32_t destination)
        : CSegmentHeader(nullptr, source, destination)
    {
    }
    // Copies the full type, so a cloned segment keeps this class name and does not turn into a
    // plain segment header.
    CUdpStandIn* clone() const override { return new CUdpStandIn(*this); }
    QString getClassName() const override { return QStringLiteral("CUdpHeader"); }
};

// Accepts what IP delivers and notes the addresses as "sender>destination", or "?" when it comes
// without an IP parameter.
class CRecordingUpper : public CProcess
{
public:
    using CProcess::CProcess;
    void init() override { }
    bool processReceive(Traffic::CSignal*, Port::CPort*, Param::CParam* param, CProcess*, Traffic::CFrameInstance*) override
    {
        auto* ip = dynamic_cast<Param::CIpParam*>(param);
        received.push_back(ip ? ip->getSenderAddress().toString() + ">" + ip->getDestination().toString() : "?");
        return true;
    }
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    void processEvent(Device::CDeviceEvent*) override { }
    std::vector<std::string> received;
};

// With no address of its own, PC1 may send from port 68 to 67 and take what comes from 67 to 68.
// Other traffic is refused in both directions.
TEST_F(StackTest, AHostWithoutAddressSendsAndTakesOnlyDhcp)
{
    b->setAddress(0, "", "");
    CRecordingUpper udpB(b);
    udpB.addLowerProcess(b->ip.get());
    b->ip->addEntryToMapTable(&udpB, 17);
    CRecordingUpper udpA(a);
    udpA.addLowerProcess(a->ip.get());
    a->ip->addEntryToMapTable(&udpA, 17);
    net.simulation.setSimulationMode(true);

    Param::CIpParam to;
    to.setDestination(CIpAddress::broadcastAddress());
    CUdpStandIn discover(68, 67);
    Traffic::CFrameInstance* frame = Traffic::openOwnEvent(b, 0, 0);
    EXPECT_TRUE(b->ip->processSend(&discover, nullptr, &to, &udpB, frame));
    EXPECT_EQ(IpTest::stepNames(frame),
        (std::vector<std::string> { "CHostIp_src_address_not_valid", "CHostIp_dhcp_port_check", "CHostIp_set_next_hop",
            "CArpLookUp_broadcast", "CEthernetEncapProcess_encap", "CPort_send" }));
    Traffic::closeOwnEvent(frame);
    net.time.runFor(10);
    EXPECT_EQ(udpA.received, std::vector<std::string> { "0.0.0.0>255.255.255.255" });

    CUdpStandIn other(1000, 67);
    // The destination port is still 67; the source port 1000 alone is enough for the refusal.
    frame = Traffic::openOwnEvent(b, 0, 0);
    EXPECT_FALSE(b->ip->processSend(&other, nullptr, &to, &udpB, frame));
    EXPECT_EQ(IpTest::stepNames(frame),
        (std::vector<std::string> { "CHostIp_src_address_not_valid", "CHostIp_dhcp_ports_invalid" }));
    EXPECT_TRUE(frame->isDropped());
    Traffic::closeOwnEvent(frame);

    // Coming up: a server's answer to any address is taken, anything else is not.
    Ip::CIpHeader offer(17, CIpAddress("10.0.0.1"), CIpAddress("10.0.0.77"), new CUdpStandIn(67, 68));
    frame = Traffic::openOwnEvent(b, 0, 0);
    EXPECT_TRUE(b->ip->processReceive(&offer, b->port(), nullptr, nullptr, frame));
    EXPECT_EQ(IpTest::stepNames(frame), std::vector<std::string> { "CHostIp_receive_dhcp_packet" });
    Traffic::closeOwnEvent(frame);
    Ip::CIpHeader echo(1, CIpAddress("10.0.0.1"), CIpAddress("10.0.0.77"), new Icmp::CIcmpMessage(8, 0, 0));
    frame = Traffic::openOwnEvent(b, 0, 0);
    EXPECT_FALSE(b->ip->processReceive(&echo, b->port(), nullptr, nullptr, frame));
    EXPECT_EQ(IpTest::stepNames(frame), std::vector<std::string> { "CHostIp_dhcp_ip_address_check" });
    Traffic::closeOwnEvent(frame);
    net.simulation.setSimulationMode(false);
}

// The value in the IP parameter becomes the packet's TTL, recorded by a step of its own.
TEST_F(StackTest, TheSenderMayAskForATimeToLive)
{
    net.simulation.setSimulationMode(true);
    Param::CIpParam to;
    to.setDestination(CIpAddress("10.0.0.2"));
    to.setValue(7);
    Icmp::CIcmpMessage message(8, 0, 0);
    CRecordingUpper sender(a);
    sender.addLowerProcess(a->ip.get());
    a->ip->addEntryToMapTable(&sender, 1);
    Traffic::CFrameInstance* frame = Traffic::openOwnEvent(a, 0, 0);
    a->ip->processSend(&message, nullptr, &to, &sender, frame);
    EXPECT_EQ(IpTest::stepNames(frame)[1], "CHostIp_set_ttl");
    const auto* kept = dynamic_cast<const Ip::CIpHeader*>(a->arp->getPendingRequestAt(0)->getPacketAt(0).first);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getTtl(), 7);
    // The caller keeps its PDU: the header released it.
    EXPECT_EQ(message.getType(), 8);
    Traffic::closeOwnEvent(frame);
    net.simulation.setSimulationMode(false);
}

// init() must refuse processes that are not connected to their neighbours. Each one here is built
// by hand beside the host's own stack and left unconnected.
TEST(IpWiringTest, InitChecksTheWiring)
{
    CNet net;
    CHost* host = net.addHost(Device::ePc, "PC0");
    Ip::CHostIp lonely(host);
    try {
        lonely.init();
        // Reached when init() does not throw; FAIL() then ends the test, since the later checks
        // would have nothing to build on.
        FAIL();
    } catch (const Util::CEngineException& e) {
        EXPECT_STREQ(e.what(), "Exception in CHostIp::init() :: no higher process connection.");
    }
    CRecordingUpper stranger(host);
    // The stranger was not linked to this IP process with addLowerProcess, so it may not claim a
    // protocol number.
    EXPECT_THROW(lonely.addEntryToMapTable(&stranger, 1), Util::CEngineException);
    Arp::CArpLookUp lookUp(host, host->arp.get());
    try {
        lookUp.init();
        FAIL();
    } catch (const Util::CEngineException& e) {
        EXPECT_STREQ(e.what(), "There is more than one higher process.");
    }
    Icmp::CIcmpProcess icmp(host);
    try {
        icmp.init();
        FAIL();
    } catch (const Util::CEngineException& e) {
        EXPECT_STREQ(e.what(), "Invalid lower process count.");
    }
}

} // namespace

namespace {

// The packet has PC1 as both source and destination, so the error PC1 creates is addressed to
// itself. Handling it at once would re-enter the receive path from within itself.
TEST_F(StackTest, AnUnknownProtocolFromItselfIsAnsweredFromTheTimer)
{
    net.simulation.setSimulationMode(true);
    Ip::CIpHeader own(89, CIpAddress("10.0.0.2"), CIpAddress("10.0.0.2"), new Traffic::CPdu);
    Traffic::CFrameInstance* frame = Traffic::openOwnEvent(b, 0, 0);
    EXPECT_FALSE(b->ip->processReceive(&own, b->port(), nullptr, nullptr, frame));
    Traffic::closeOwnEvent(frame);
    // The answer is addressed to the device itself: queued, not delivered inside the call.
    EXPECT_EQ(b->ip->getLoopbackQueueLength(), 1u);
    net.time.runFor(10);
    EXPECT_EQ(b->ip->getLoopbackQueueLength(), 0u);
    const std::vector<std::string> atB = eventsAt(net.simulation, b);
    // The three events are the refused packet, the answer being queued, and its delivery by the
    // timer, where ICMP marks it as unexpected because no job is waiting for it.
    ASSERT_EQ(atB.size(), 3u);
    EXPECT_EQ(atB[0], "0: CHostIp_match_ip_broadcast CHostIp_no_higher_process [dropped]");
    EXPECT_EQ(atB[1], "0: CHostIp_no_active_vlan_int CHostIp_check_port_ip_receive");
    EXPECT_NE(atB[2].find("CIcmpProcess_icmp_packet CIcmpProcess_icmp_protocol_unreachable [unexpected]"),
        std::string::npos)
        << atB[2];
    net.simulation.setSimulationMode(false);
}

} // namespace

namespace {

// Notes the port of every packet handed to it.
class CPortSink : public CProcess
{
public:
    using CProcess::CProcess;
    void init() override { }
    bool processReceive(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    bool processSend(Traffic::CSignal*, Port::CPort* port, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        ports.push_back(port);
        return true;
    }
    void processEvent(Device::CDeviceEvent*) override { }
    std::vector<Port::CPort*> ports;
};

// IP can sit on a different lower process for each port. The test uses its own IP process with two
// sinks, so it can see which stack a packet went down.
TEST(IpWiringTest, EachPortIsReachedThroughTheStackMappedToIt)
{
    CNet net;
    CHost* host = net.addHost(Device::ePc, "PC0", 2);
    host->setAddress(0, "10.0.0.1", "255.255.255.0");
    host->setAddress(1, "10.1.0.1", "255.255.255.0");
    Ip::CHostIp ip(host);
    CPortSink first(host);
    CPortSink second(host);
    ip.mapPort(&first, host->port(0));
    ip.mapPort(&second, host->port(1));
    CRecordingUpper upper(host);
    upper.addLowerProcess(&ip);
    ip.addEntryToMapTable(&upper, 1);
    EXPECT_EQ(ip.lowerFor(host->port(1)), &second);

    Icmp::CIcmpMessage echo(8, 0, 0);
    Param::CIpParam param;
    param.setDestination(CIpAddress("10.1.0.9"));
    EXPECT_TRUE(ip.processSend(&echo, host->port(1), &param, &upper, nullptr));
    // The sink also gets the port itself, so the packet arrives at the right stack and still names
    // the port it should leave by.
    EXPECT_EQ(second.ports, std::vector<Port::CPort*> { host->port(1) });
    EXPECT_TRUE(first.ports.empty());
    // Without a port the first one sends, through its own stack.
    param.setDestination(CIpAddress("10.0.0.9"));
    EXPECT_TRUE(ip.processSend(&echo, nullptr, &param, &upper, nullptr));
    EXPECT_EQ(first.ports, std::vector<Port::CPort*> { host->port(0) });
    EXPECT_EQ(second.ports.size(), 1u);
    // A port without a stack of its own is refused rather than sent down another port's stack.
    ip.unmapPort(host->port(1));
    param.setDestination(CIpAddress("10.1.0.9"));
    EXPECT_FALSE(ip.processSend(&echo, host->port(1), &param, &upper, nullptr));
    // The count is still 1 from the first send: the refused packet reached neither the old stack
    // nor, by the return value, another one.
    EXPECT_EQ(second.ports.size(), 1u);
}

} // namespace

namespace {

// Removing a port from the device must clean up the ARP process as well: learned entries, requests
// still waiting and the port's registration.
TEST(ArpPortRemovalTest, APortThatLeavesTakesItsEntriesAndUnansweredRequestsWithIt)
{
    CNet net;
    CHost* a = net.addHost(Device::ePc, "PC0");
    CHost* b = net.addHost(Device::ePc, "PC1");
    a->setAddress(0, "10.0.0.1", "255.255.255.0");
    b->setAddress(0, "10.0.0.2", "255.255.255.0");
    net.connect(a->port(), b->port());
    net.time.runFor(100);
    a->arp->updateEntry(CIpAddress("10.0.0.2"), b->port()->getMacAddress(), a->port());
    Icmp::CIcmpMessage echo(8, 0, 0);
    Param::CIpParam param;
    param.setDestination(CIpAddress("10.0.0.99"));
    a->ip->processSend(&echo, a->port(), &param, a->icmp.get(), nullptr);
    ASSERT_EQ(a->arp->getPendingRequestCount(), 1u);
    ASSERT_NE(a->arp->getTable()->findEntry(CIpAddress("10.0.0.2")), nullptr);

    a->removePort(a->port());
    EXPECT_EQ(a->arp->getPendingRequestCount(), 0u);
    EXPECT_EQ(a->arp->getTable()->findEntry(CIpAddress("10.0.0.2")), nullptr);
    EXPECT_EQ(a->arp->getPortProcess(a->port()), nullptr);
    // Well past the two seconds after which an open request expires, so a timer left running would
    // fire within this span.
    net.time.runFor(5000); // no time-out reaches the request
}

} // namespace

} // namespace StackCases
