/*
 * Drives CAclProcess as the middle layer of a process stack, with one counting stub above it for
 * received packets and one below it for sent ones. The packet cases name a list on a port, push
 * packets through processReceive or processSend, and check the return value, the steps recorded on
 * the frame, the drop flag and the stub counters. The process looks the list up by the port's name
 * for it when a packet arrives, so lists can come and go while the port setting stays. The last
 * case leaves packets aside and compares the process with another through a check tree.
 */
#include "engine/catalogue/steps/Acl.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/ports/PortType.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/acl/AccessList.h"
#include "engine/protocols/acl/AclProcess.h"
#include "engine/protocols/acl/ExtStatements.h"
#include "tests/engine/protocols/acl/AclTestPackets.h"

#include <gtest/gtest.h>

#include <memory>

namespace AclProcessCases {

using namespace Acl;
using Test::addr;

namespace {

// Accepts whatever it is given and counts it. Since it returns true, a false from the access list
// process with a port given is that process's own verdict.
class CCounting : public CProcess
{
public:
    void init() override { }
    bool processReceive(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        ++received;
        return true;
    }
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        ++sent;
        return true;
    }
    void processEvent(Device::CDeviceEvent*) override { }
    int received = 0;
    int sent = 0;
};

const char* kAny = "255.255.255.255";

// Tests compare the whole vector, so a missing, extra or reordered step fails them.
std::vector<std::string> stepNames(const Traffic::CFrameInstance& frame)
{
    std::vector<std::string> names;
    for (int i = 0; i < frame.getDecisionCount(); ++i)
        names.push_back(frame.getDecisionAt(i)->getNode()->getName());
    return names;
}

// List 101 denies TCP and permits ICMP but has no statement for UDP, so one list gives all three
// results: permitted, denied and unmatched.
struct AclProcessTest : ::testing::Test
{
    AclProcessTest()
        : port(Port::eCopperFastEthernet)
        , other(Port::eCopperFastEthernet)
    {
        // Both neighbours have to be attached before init, which throws when they are missing, as
        // WiringCheck shows.
        higher.addLowerProcess(&acl);
        acl.addLowerProcess(&lower);
        acl.init();
        auto* list = new CAccessList("101", true);
        list->addStatement(new CExtTcpStatement(false, addr("0.0.0.0"), addr(kAny), addr("0.0.0.0"), addr(kAny)));
        list->addStatement(new CExtIcmpStatement(true, addr("0.0.0.0"), addr(kAny), addr("0.0.0.0"), addr(kAny)));
        acl.addAccessList("101", list);
    }

    // Without devices or a signal the frame serves only to collect decisions and the drop flag.
    // Tests take a new one per packet so that the decision indexes start at 0 again.
    std::unique_ptr<Traffic::CFrameInstance> frame()
    {
        return std::make_unique<Traffic::CFrameInstance>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0);
    }

    CCounting higher;
    CAclProcess acl;
    CCounting lower;
    Port::CRouterPort port;
    Port::CRouterPort other;
};

} // namespace

TEST_F(AclProcessTest, WiringCheck)
{
    CAclProcess lonely;
    try {
        lonely.init();
        // Reached only if init did not throw.
        FAIL();
    } catch (const Util::CEngineException& e) {
        EXPECT_STREQ(e.what(), "Invalid number of higher and/or lower processes.");
    }
}

TEST_F(AclProcessTest, InboundRoads)
{
    port.setInboundAccessList("101");
    auto echo = ::Test::icmpPacket("192.168.1.10", "200.0.0.10");
    auto f = frame();
    EXPECT_TRUE(acl.processReceive(echo.get(), &port, nullptr, nullptr, f.get()));
    EXPECT_EQ(stepNames(*f), (std::vector<std::string> { "CAclProcess_has_in_acl", "CAclProcess_packet_is_permitted_in" }));
    // Decision 0 says that the port has a list, and decision 1 gives the verdict and quotes the
    // text of the statement that matched.
    EXPECT_EQ(f->getDecisionAt(1)->getText().toStdString(),
        "The packet matches the criteria of the following statement: permit icmp any any. The packet is permitted.");

    auto telnet = ::Test::tcpPacket("192.168.1.10", 1025, "200.0.0.10", 23);
    f = frame();
    EXPECT_FALSE(acl.processReceive(telnet.get(), &port, nullptr, nullptr, f.get()));
    EXPECT_TRUE(f->isDropped());
    EXPECT_EQ(f->getDecisionAt(1)->getText().toStdString(),
        "The packet matches the criteria of the following statement: deny tcp any any. The packet is denied and dropped.");

    // Neither statement covers UDP. The packet is dropped like a denied one, but under a step of
    // its own.
    auto udp = ::Test::udpPacket("192.168.1.10", 1025, "200.0.0.10", 53);
    f = frame();
    EXPECT_FALSE(acl.processReceive(udp.get(), &port, nullptr, nullptr, f.get()));
    EXPECT_EQ(stepNames(*f), (std::vector<std::string> { "CAclProcess_has_in_acl", "CAclProcess_no_match_in_acl_in" }));
    EXPECT_TRUE(f->isDropped());
    // Without a frame instance the filtering and counting are the same.
    EXPECT_FALSE(acl.processReceive(telnet.get(), &port, nullptr, nullptr, nullptr));
    // Telnet went through twice, once with a frame and once without, and both raised the count of
    // the deny.
    EXPECT_EQ(acl.findAccessList("101")->getStatementAt(0)->getMatchCount(), 2u);
    // Only the echo reached the process above.
    EXPECT_EQ(higher.received, 1);
}

TEST_F(AclProcessTest, MissingOrEmptyListsPermit)
{
    // The port names a list that has not been added yet, so the packet is passed on.
    port.setInboundAccessList("7");
    auto telnet = ::Test::tcpPacket("192.168.1.10", 1025, "200.0.0.10", 23);
    auto f = frame();
    EXPECT_TRUE(acl.processReceive(telnet.get(), &port, nullptr, nullptr, f.get()));
    EXPECT_EQ(stepNames(*f), (std::vector<std::string> { "CAclProcess_has_in_acl", "CAclProcess_acl_not_found_in" }));
    auto* remarks = new CAccessList("7", false);
    // A list with only a remark has no statements. CAccessList would match nothing in it, yet the
    // process lets the packet through.
    remarks->addRemark("only a remark");
    acl.addAccessList("7", remarks);
    EXPECT_TRUE(acl.processReceive(telnet.get(), &port, nullptr, nullptr, nullptr));
    // No list named: no steps.
    f = frame();
    EXPECT_TRUE(acl.processReceive(telnet.get(), &other, nullptr, nullptr, f.get()));
    EXPECT_EQ(f->getDecisionCount(), 0);
    // The three passes are the missing list, the list with only a remark and the port that names
    // no list.
    EXPECT_EQ(higher.received, 3);
    // Names are unique; removing a named list lets everything pass.
    auto* again = new CAccessList("101", false);
    // The refused list stays with the caller and is deleted here, while accepted ones are not.
    EXPECT_FALSE(acl.addAccessList("101", again));
    delete again;
    port.setInboundAccessList("101");
    // The port goes on naming 101. With the list in place its deny for TCP would stop this packet.
    acl.removeAccessList("101");
    EXPECT_TRUE(acl.processReceive(telnet.get(), &port, nullptr, nullptr, nullptr));
}

TEST_F(AclProcessTest, OutboundRoadsAndLocalPackets)
{
    port.setOutboundAccessList("101");
    auto telnet = ::Test::tcpPacket("192.168.1.10", 1025, "200.0.0.10", 23);
    // No arrival port is set, which marks the packet as generated on this device. It skips the
    // outbound list, although the list would deny it.
    Param::CArpParam local;
    auto f = frame();
    EXPECT_TRUE(acl.processSend(telnet.get(), &port, &local, nullptr, f.get()));
    EXPECT_EQ(stepNames(*f), (std::vector<std::string> { "CAclProcess_locally_generated_packet" }));
    Param::CArpParam forwarded;
    // An arrival port marks the packet as forwarded, so the same telnet packet is now filtered.
    forwarded.setArrivalPort(&other);
    f = frame();
    EXPECT_FALSE(acl.processSend(telnet.get(), &port, &forwarded, nullptr, f.get()));
    // The port does have an outbound list here, and CAclProcess_has_no_acl_out is the step that
    // comes before the verdict.
    EXPECT_EQ(stepNames(*f), (std::vector<std::string> { "CAclProcess_has_no_acl_out", "CAclProcess_packet_is_denied_out" }));
    EXPECT_TRUE(f->isDropped());
    auto echo = ::Test::icmpPacket("192.168.1.10", "200.0.0.10");
    EXPECT_TRUE(acl.processSend(echo.get(), &port, &forwarded, nullptr, nullptr));
    // The local telnet packet and the forwarded echo got through, the forwarded telnet packet did
    // not.
    EXPECT_EQ(lower.sent, 2);
    // A port that is not a router port takes nothing.
    EXPECT_FALSE(acl.processSend(echo.get(), nullptr, &forwarded, nullptr, nullptr));
}

TEST_F(AclProcessTest, CheckTreeComparesWholeLists)
{
    // The caller owns the tree. It has one child per list, named after the list.
    std::unique_ptr<Activity::CTreeNode> tree(acl.compare());
    ASSERT_EQ(tree->getChildCount(), 1);
    EXPECT_EQ(tree->getText(), "ACL");
    EXPECT_EQ(tree->getNodeClass(), Activity::eAclClass);
    EXPECT_EQ(tree->getChild(0)->getText(), "101");

    CAclProcess answer;
    auto* same = new CAccessList("101", true);
    same->addStatement(new CExtTcpStatement(false, addr("0.0.0.0"), addr(kAny), addr("0.0.0.0"), addr(kAny)));
    same->addStatement(new CExtIcmpStatement(true, addr("0.0.0.0"), addr(kAny), addr("0.0.0.0"), addr(kAny)));
    answer.addAccessList("101", same);
    // A list is marked as a whole: On needs a list of that name in the answer that is equal to
    // this one.
    acl.compareWith(tree.get(), &answer);
    EXPECT_EQ(tree->getChild(0)->getCheckType(), Activity::ECheckType::On);
    // The answer holds this same object, so the change shows in the next comparison. A single
    // remark turns the mark Off again on the same tree.
    same->addRemark("differs");
    acl.compareWith(tree.get(), &answer);
    EXPECT_EQ(tree->getChild(0)->getCheckType(), Activity::ECheckType::Off);
    EXPECT_EQ(acl.getPopulateTree(), nullptr);
}

} // namespace AclProcessCases
