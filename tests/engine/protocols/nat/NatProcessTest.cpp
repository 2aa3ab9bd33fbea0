/*
 * Drives the NAT process between two stub processes, with real access lists, pools, rules and
 * router ports, and checks which addresses are rewritten, which decision steps are recorded and
 * when translations expire. A packet sent out of the outside port has its source translated if it
 * arrived on the inside port; a packet received on the outside port has its destination mapped
 * back. Both directions share one translation table, so a test of a dynamic reply must send a
 * packet first. The fixture wires the processes and sets up the ports and list "1", while each
 * test adds the rules, pools or static entries it needs.
 */
#include "engine/catalogue/steps/Nat.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/PortType.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/acl/AccessList.h"
#include "engine/protocols/acl/AclProcess.h"
#include "engine/protocols/nat/NatProcess.h"
#include "engine/protocols/nat/NatRules.h"
#include "engine/protocols/nat/NatTable.h"
#include "tests/engine/protocols/acl/AclTestPackets.h"
#include "tests/support/SimTime.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QObject>

#include <gtest/gtest.h>

#include <memory>

namespace NatProcessCases {

using namespace Nat;
using Test::addr;

namespace {

// Takes the place of the process above and the one below. It accepts everything, so a false result
// from the NAT process is that process's own decision to drop the packet.
class CEnd : public CProcess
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

// Receives the table notifications in place of a real window and counts the two kinds apart.
class CWindow : public QObject
{
public:
    // Qt hands an object's events to event() first, so overriding it catches the custom types
    // without a handler for each. Events of other types are swallowed as well.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::Type(CNatProcess::kTableResetEvent))
            ++resets;
        if (e->type() == QEvent::Type(CNatProcess::kTableChangedEvent))
            ++changes;
        return true;
    }
    int resets = 0;
    int changes = 0;
};

// Lists the names of the decision steps in the order they were recorded, so that a test can
// compare the whole path of a packet with one vector.
std::vector<std::string> stepNames(const Traffic::CFrameInstance& frame)
{
    std::vector<std::string> names;
    for (int i = 0; i < frame.getDecisionCount(); ++i)
        names.push_back(frame.getDecisionAt(i)->getNode()->getName());
    return names;
}

// Members are built in the order declared and destroyed in reverse. The simulated clock therefore
// exists before the processes and outlives them, and the access-list process is there before the
// NAT process that gets its address.
struct NatProcessTest : ::testing::Test
{
    NatProcessTest()
        : nat(&acl)
        , inside(Port::eCopperFastEthernet)
        , outside(Port::eCopperFastEthernet)
    {
        // The higher process has to be linked before init(), which throws without one.
        higher.addLowerProcess(&nat);
        nat.addLowerProcess(&lower);
        nat.init();
        inside.setNatSide(Port::CRouterPort::eNatInside);
        outside.setNatSide(Port::CRouterPort::eNatOutside);
        // This address is the inside global address of every interface rule here. The link and the
        // protocol must be up too, or a permitted packet finds no address and is dropped.
        outside.setIpAddress(addr("200.0.0.1"), addr("255.255.255.0"));
        outside.setLinkUp(true);
        outside.setProtocolUp(true);
        auto* list = new Acl::CAccessList("1", false);
        list->addStatement(new Acl::CStdIpStatement(true, addr("192.168.1.0"), addr("0.0.0.255")));
        acl.addAccessList("1", list);
        // processSend learns from this parameter where the packet came in; with the inside port
        // set, sending through the outside port crosses from inside to outside.
        arrival.setArrivalPort(&inside);
    }

    // An empty frame instance that just collects decision steps. Each packet whose steps are
    // compared gets a new one, so the list holds that packet's path alone.
    std::unique_ptr<Traffic::CFrameInstance> frame()
    {
        return std::make_unique<Traffic::CFrameInstance>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0);
    }

    // Hosts permitted by list "1" share the one address of the outside port and are told apart by
    // port or ICMP identifier. The NAT process takes over the rule.
    void overloadOnOutside() { nat.addRule(new CNatListInterface(&nat, &acl, "1", &outside, true)); }

    ::Test::CSimTime sim;
    Acl::CAclProcess acl;
    CEnd higher;
    CNatProcess nat;
    CEnd lower;
    Port::CRouterPort inside;
    Port::CRouterPort outside;
    Param::CArpParam arrival;
};

} // namespace

TEST_F(NatProcessTest, WiringCheck)
{
    Acl::CAclProcess none;
    CNatProcess lonely(&none);
    // The exception type is checked on its own, because the try block below would also pass if
    // nothing were thrown. It is there for the message text.
    EXPECT_THROW(lonely.init(), Util::CEngineException);
    try {
        lonely.init();
    } catch (const Util::CEngineException& e) {
        EXPECT_STREQ(e.what(), "Higher process is missing!!");
    }
}

TEST_F(NatProcessTest, OverloadedEchoIsTranslatedBothWaysAndExpires)
{
    overloadOnOutside();
    // Type 8 is an echo request and the last argument is its identifier, 1.
    auto echo = ::Test::icmpPacket("192.168.1.11", "200.0.0.10", 8, 0, 1);
    auto f = frame();
    EXPECT_TRUE(nat.processSend(echo.get(), &outside, &arrival, nullptr, f.get()));
    // The first packet finds no translation, so the rule creates one, and the packet is then
    // translated with it.
    EXPECT_EQ(stepNames(*f), (std::vector<std::string> { "CNatProcess_nat_inside", "CNatProcess_inside_local_not_found",
                                 "CNatProcess_add_new_entry", "CNatProcess_nat_match" }));
    EXPECT_EQ(echo->getSourceAddress(), addr("200.0.0.1"));
    ASSERT_EQ(nat.getTranslationTable()->getEntryCount(), 1);
    // ICMP has no ports, so the identifier 1 stands in the port's place in all four columns. The
    // inside global address comes before the inside local one.
    EXPECT_EQ(nat.getTranslationTable()->getEntryAt(0)->formatTranslation(),
        "icmp 200.0.0.1:1       192.168.1.11:1     200.0.0.10:1       200.0.0.10:1");
    // The rule's list counts one match per new translation.
    EXPECT_EQ(acl.findAccessList("1")->getStatementAt(0)->getMatchCount(), 1u);
    EXPECT_TRUE(nat.getTranslationTable()->hasInsideGlobal(addr("200.0.0.1")));

    // The reply is addressed to the shared address 200.0.0.1. Its identifier 1 is what leads back
    // to 192.168.1.11.
    auto reply = ::Test::icmpPacket("200.0.0.10", "200.0.0.1", 0, 0, 1);
    f = frame();
    EXPECT_TRUE(nat.processReceive(reply.get(), &outside, nullptr, nullptr, f.get()));
    EXPECT_EQ(stepNames(*f), (std::vector<std::string> { "CNatProcess_nat_outside", "CNatProcess_nat_found_global" }));
    EXPECT_EQ(reply->getDestinationAddress(), addr("192.168.1.11"));

    // A packet refreshes the time-out; 60 s after the last one the translation goes.
    sim.runFor(50000);
    auto again = ::Test::icmpPacket("200.0.0.10", "200.0.0.1", 0, 0, 1);
    // The frame instance may be null; the packet is then translated without recording steps.
    nat.processReceive(again.get(), &outside, nullptr, nullptr, nullptr);
    // The packet at 50 s moves the expiry from 60 s to 110 s. This run ends at 109.99 s with the
    // entry still present, and the next 20 ms take the clock past the limit.
    sim.runFor(59990);
    EXPECT_EQ(nat.getTranslationTable()->getEntryCount(), 1);
    sim.runFor(20);
    EXPECT_EQ(nat.getTranslationTable()->getEntryCount(), 0);
    // The global address counts as used just as long as an entry holds it.
    EXPECT_FALSE(nat.getTranslationTable()->hasInsideGlobal(addr("200.0.0.1")));
    // The reply and the refresh found an existing translation, so the list was not consulted again
    // and its count is still 1.
    EXPECT_EQ(acl.findAccessList("1")->getStatementAt(0)->getMatchCount(), 1u);
}

TEST_F(NatProcessTest, TimeoutsByProtocol)
{
    overloadOnOutside();
    auto udp = ::Test::udpPacket("192.168.1.10", 1025, "200.0.0.10", 53);
    auto tcp = ::Test::tcpPacket("192.168.1.11", 1025, "200.0.0.10", 80);
    nat.processSend(udp.get(), &outside, &arrival, nullptr, nullptr);
    nat.processSend(tcp.get(), &outside, &arrival, nullptr, nullptr);
    // The second host wanted port 1025 too and gets 1024.
    EXPECT_EQ(static_cast<Tcp::CTcpHeader*>(tcp->getPayload())->getSourcePort(), 1025u);
    EXPECT_EQ(nat.getTranslationTable()->getEntryCount(), 2);
    // An overloaded UDP translation lasts 5 minutes, 300000 ms, and a TCP one a day, 86400000 ms.
    // The first run passes the UDP limit alone; the second takes the clock to 86700010 ms, past
    // the TCP limit.
    sim.runFor(300010);
    EXPECT_EQ(nat.getTranslationTable()->getEntryCount(), 1);
    sim.runFor(86400000);
    EXPECT_EQ(nat.getTranslationTable()->getEntryCount(), 0);
}

TEST_F(NatProcessTest, PortsAreSharedOutByHost)
{
    overloadOnOutside();
    auto first = ::Test::tcpPacket("192.168.1.10", 1025, "200.0.0.10", 80);
    auto second = ::Test::tcpPacket("192.168.1.11", 1025, "200.0.0.10", 80);
    auto third = ::Test::tcpPacket("192.168.1.10", 1025, "200.0.0.20", 80);
    nat.processSend(first.get(), &outside, &arrival, nullptr, nullptr);
    nat.processSend(second.get(), &outside, &arrival, nullptr, nullptr);
    nat.processSend(third.get(), &outside, &arrival, nullptr, nullptr);
    // The first host keeps its port 1025. The second host wants the same port on the shared
    // address and is moved to 1024, while the first host may use 1025 again towards another
    // destination.
    EXPECT_EQ(static_cast<Tcp::CTcpHeader*>(first->getPayload())->getSourcePort(), 1025u);
    EXPECT_EQ(static_cast<Tcp::CTcpHeader*>(second->getPayload())->getSourcePort(), 1024u);
    EXPECT_EQ(static_cast<Tcp::CTcpHeader*>(third->getPayload())->getSourcePort(), 1025u);
    // The reply to the second host gets its own port back.
    auto reply = ::Test::tcpPacket("200.0.0.10", 80, "200.0.0.1", 1024);
    nat.processReceive(reply.get(), &outside, nullptr, nullptr, nullptr);
    EXPECT_EQ(reply->getDestinationAddress(), addr("192.168.1.11"));
    EXPECT_EQ(static_cast<Tcp::CTcpHeader*>(reply->getPayload())->getDestinationPort(), 1025u);
}

TEST_F(NatProcessTest, StaticTranslationsAndTheirKeys)
{
    // A static entry fixes the inside pair alone, so both outside addresses are left unset. The
    // process takes over an entry it accepts.
    EXPECT_TRUE(nat.addStaticEntry(new CNatEntry(addr("192.168.1.10"), addr("200.0.0.2"), CIpAddress(), CIpAddress())));
    auto* same = new CNatEntry(addr("192.168.1.10"), addr("200.0.0.2"), CIpAddress(), CIpAddress());
    // A refused entry stays with the caller, which is why the three refused ones are deleted
    // below.
    EXPECT_FALSE(nat.addStaticEntry(same));
    // Another static under the same inside local or inside global key is refused too.
    auto* sameLocal = new CNatEntry(addr("192.168.1.10"), addr("200.0.0.3"), CIpAddress(), CIpAddress());
    EXPECT_FALSE(nat.addStaticEntry(sameLocal));
    auto* sameGlobal = new CNatEntry(addr("192.168.1.12"), addr("200.0.0.2"), CIpAddress(), CIpAddress());
    EXPECT_FALSE(nat.addStaticEntry(sameGlobal));
    delete same;
    delete sameLocal;
    delete sameGlobal;
    EXPECT_EQ(nat.getStaticEntryCount(), 1);
    // A static entry is kept in the list of statics and also appears in the translation table.
    EXPECT_EQ(nat.getTranslationTable()->getEntryCount(), 1);

    overloadOnOutside();
    auto echo = ::Test::icmpPacket("192.168.1.10", "200.0.0.10", 8, 0, 3);
    auto f = frame();
    nat.processSend(echo.get(), &outside, &arrival, nullptr, f.get());
    // The static translation is found at once, so the steps for a missing entry do not occur. The
    // overload rule is not consulted either: its match count stays 0 although list "1" permits
    // this host.
    EXPECT_EQ(stepNames(*f), (std::vector<std::string> { "CNatProcess_nat_inside", "CNatProcess_nat_match" }));
    EXPECT_EQ(echo->getSourceAddress(), addr("200.0.0.2"));
    EXPECT_EQ(acl.findAccessList("1")->getStatementAt(0)->getMatchCount(), 0u);
    // A static translation also serves packets that begin outside. Identifier 9 differs from the 3
    // sent before, so this is not the reply to that echo.
    auto fromOutside = ::Test::icmpPacket("200.0.0.10", "200.0.0.2", 8, 0, 9);
    nat.processReceive(fromOutside.get(), &outside, nullptr, nullptr, nullptr);
    EXPECT_EQ(fromOutside->getDestinationAddress(), addr("192.168.1.10"));

    // A dynamic translation goes with "clear", the static comes back.
    auto other = ::Test::icmpPacket("192.168.1.11", "200.0.0.10", 8, 0, 1);
    nat.processSend(other.get(), &outside, &arrival, nullptr, nullptr);
    EXPECT_EQ(nat.getTranslationTable()->getEntryCount(), 2);
    // The dynamic entry is listed ahead of the older static one. A plain entry has no protocol,
    // ports or outside addresses and shows dashes for the unset parts.
    EXPECT_EQ(nat.getTranslationTable()->getEntryAt(0)->getClassName(), "CExtNatEntry");
    EXPECT_EQ(nat.getTranslationTable()->getEntryAt(1)->formatTranslation(),
        "---  200.0.0.2         192.168.1.10       ---                ---");
    nat.clearTranslations();
    EXPECT_EQ(nat.getTranslationTable()->getEntryCount(), 1);
    // 70 s is longer than the 60 s an ICMP translation lasts. The static entry has no such limit
    // and stays.
    sim.runFor(70000);
    EXPECT_EQ(nat.getTranslationTable()->getEntryCount(), 1);

    // Entries are looked up by value, so a local object is enough to find and remove one. Removal
    // also takes the translation out of the table and frees its global address.
    CNatEntry probe(addr("192.168.1.10"), addr("200.0.0.2"), CIpAddress(), CIpAddress());
    EXPECT_TRUE(nat.hasStaticEntry(probe));
    EXPECT_TRUE(nat.removeStaticEntry(probe));
    EXPECT_FALSE(nat.removeStaticEntry(probe));
    EXPECT_EQ(nat.getTranslationTable()->getEntryCount(), 0);
    EXPECT_FALSE(nat.getTranslationTable()->hasInsideGlobal(addr("200.0.0.2")));
}

TEST_F(NatProcessTest, WhenNothingIsTranslated)
{
    overloadOnOutside();
    // Outside to outside, and an unset source: no NAT steps.
    Param::CArpParam fromOutside;
    fromOutside.setArrivalPort(&outside);
    auto echo = ::Test::icmpPacket("192.168.1.10", "200.0.0.10");
    auto f = frame();
    // The packet came in on an outside port, so it does not cross from inside to outside. It
    // passes unchanged and the result is still true.
    EXPECT_TRUE(nat.processSend(echo.get(), &outside, &fromOutside, nullptr, f.get()));
    EXPECT_EQ(f->getDecisionCount(), 0);
    auto unset = ::Test::icmpPacket("0.0.0.0", "200.0.0.10");
    f = frame();
    nat.processSend(unset.get(), &outside, &arrival, nullptr, f.get());
    EXPECT_EQ(f->getDecisionCount(), 0);
    // A source no list permits passes untranslated.
    auto stranger = ::Test::icmpPacket("10.9.9.9", "200.0.0.10");
    f = frame();
    // A source outside the list is no error: the steps end in "no_trans" and the packet goes on
    // with its own address.
    EXPECT_TRUE(nat.processSend(stranger.get(), &outside, &arrival, nullptr, f.get()));
    EXPECT_EQ(stepNames(*f), (std::vector<std::string> { "CNatProcess_nat_inside", "CNatProcess_inside_local_not_found",
                                 "CNatProcess_list_no_match", "CNatProcess_no_trans" }));
    // Inbound to a global address with translations to other peers only.
    auto first = ::Test::icmpPacket("192.168.1.10", "200.0.0.10");
    nat.processSend(first.get(), &outside, &arrival, nullptr, nullptr);
    auto probe = ::Test::icmpPacket("200.0.0.99", "200.0.0.1", 0, 0, 1);
    f = frame();
    nat.processReceive(probe.get(), &outside, nullptr, nullptr, f.get());
    EXPECT_EQ(stepNames(*f), (std::vector<std::string> { "CNatProcess_nat_outside", "CNatProcess_nat_no_global_entry" }));
    EXPECT_EQ(probe->getDestinationAddress(), addr("200.0.0.1"));
    // Down interface: the permitted packet is dropped.
    nat.clearTranslations();
    // The table has just been cleared because the earlier packet of this host left a translation.
    // Without that the packet could be served from the table and never reach the rule whose
    // interface is down.
    outside.setProtocolUp(false);
    auto down = ::Test::icmpPacket("192.168.1.10", "200.0.0.10");
    f = frame();
    // A permitted packet that cannot get an address is dropped, unlike the one above that no list
    // permits.
    EXPECT_FALSE(nat.processSend(down.get(), &outside, &arrival, nullptr, f.get()));
    EXPECT_EQ(stepNames(*f).back(), "CNatProcess_no_available_ip");
    EXPECT_TRUE(f->isDropped());
}

TEST_F(NatProcessTest, PoolsHandAddressesOutInTurn)
{
    nat.addPool("P");
    CNatPool* pool = nat.findPool("P");
    pool->setStartAddress(addr("10.0.0.1"));
    pool->setEndAddress(addr("10.0.0.3"));
    pool->setNetmask(addr("255.255.255.252"));
    CNatTable& table = *nat.getTranslationTable();
    EXPECT_EQ(pool->allocateAddress(table), addr("10.0.0.1"));
    table.addEntry(new CNatEntry(addr("192.168.1.1"), addr("10.0.0.1"), CIpAddress(), CIpAddress()));
    EXPECT_EQ(pool->allocateAddress(table), addr("10.0.0.2"));
    table.addEntry(new CNatEntry(addr("192.168.1.2"), addr("10.0.0.2"), CIpAddress(), CIpAddress()));
    // 10.0.0.3 is the broadcast address of 10.0.0.0/30.
    EXPECT_FALSE(pool->allocateAddress(table).isValid());
    pool->setNetmask(addr("255.255.255.255"));
    EXPECT_EQ(pool->allocateAddress(table), addr("10.0.0.3"));
    // An end below the start gives nothing, at once.
    pool->setEndAddress(addr("9.0.0.0"));
    EXPECT_FALSE(pool->allocateAddress(table).isValid());

    // Pool names are unique: a second pool "P" is refused, and removing a name that is gone gives
    // false.
    EXPECT_FALSE(nat.addPool("P"));
    EXPECT_TRUE(nat.removePool("P"));
    EXPECT_FALSE(nat.removePool("P"));
}

TEST_F(NatProcessTest, PoolRuleWithoutOverload)
{
    nat.addPool("P");
    CNatPool* pool = nat.findPool("P");
    pool->setStartAddress(addr("200.0.0.5"));
    // Start and end are equal, so the pool holds a single address.
    pool->setEndAddress(addr("200.0.0.5"));
    pool->setNetmask(addr("255.255.255.0"));
    // The rule refers to its pool by name and not by pointer, so a rule can also be added for a
    // pool that does not exist, as the next test does.
    nat.addRule(new CNatListPool(&nat, &acl, "1", "P", false));
    auto first = ::Test::udpPacket("192.168.1.10", 1, "200.0.0.10", 2);
    EXPECT_TRUE(nat.processSend(first.get(), &outside, &arrival, nullptr, nullptr));
    EXPECT_EQ(first->getSourceAddress(), addr("200.0.0.5"));
    // Without overload the host gets the whole address for itself, and the entry holds no ports.
    EXPECT_EQ(nat.getTranslationTable()->getEntryAt(0)->getClassName(), "CNatEntry");
    // The pool is used up: the next host's packet is dropped.
    auto second = ::Test::udpPacket("192.168.1.11", 1, "200.0.0.10", 2);
    EXPECT_FALSE(nat.processSend(second.get(), &outside, &arrival, nullptr, nullptr));
    // A plain translation lasts a day whatever the protocol.
    sim.runFor(300010);
    // The time run exceeds the 5 minutes after which an overloaded UDP translation would be gone.
    EXPECT_EQ(nat.getTranslationTable()->getEntryCount(), 1);
}

TEST_F(NatProcessTest, RulesTextsOrderAndRemoval)
{
    nat.addRule(new CNatListInterface(&nat, &acl, "2", &outside, false));
    nat.addRule(new CNatListPool(&nat, &acl, "10", "P", true));
    nat.addRule(new CNatListInterface(&nat, &acl, "1", &outside, true));
    ASSERT_EQ(nat.getRuleCount(), 3);
    // Rules are sorted by list name as text, not by number or by order of adding. They went in as
    // "2", "10", "1" and come out as "1", "10", "2".
    EXPECT_EQ(nat.getRuleAt(0)->getAccessListName(), "1");
    EXPECT_EQ(nat.getRuleAt(1)->getAccessListName(), "10");
    EXPECT_EQ(nat.getRuleAt(2)->getAccessListName(), "2");
    outside.setName("FastEthernet0/1");
    CNatListInterface named(&nat, &acl, "1", &outside, true);
    EXPECT_EQ(named.toString(), "1 interface FastEthernet0/1 overload");
    EXPECT_EQ(nat.getRuleAt(1)->toString(), "10 pool P overload");
    // Rules built on the stack are just compared and printed, not added. Equality goes by content,
    // and rules of different kinds differ even with the same list and overload flag.
    CNatListPool a(&nat, &acl, "10", "P", true);
    EXPECT_TRUE(a.equals(*nat.getRuleAt(1)));
    CNatListInterface b(&nat, &acl, "10", &outside, true);
    EXPECT_FALSE(a.equals(b));
    // Replacing the rule of a list.
    nat.addRule(new CNatListPool(&nat, &acl, "2", "Q", false));
    // A list has at most one rule, so the new one took the place of the interface rule for "2" and
    // the count did not grow.
    EXPECT_EQ(nat.getRuleCount(), 3);
    EXPECT_EQ(nat.findRule("2")->toString(), "2 pool Q");
    // A removed port leaves its interface rules, which no longer reach it.
    Port::CPortEvent removed(nullptr, &outside, Port::ePortRemoved);
    nat.processEvent(&removed);
    EXPECT_EQ(nat.getRuleCount(), 3);
    ASSERT_TRUE(nat.findRule("1"));
    // The rule has to let go of the port pointer, or it would point to a deleted port once the
    // removal is complete.
    EXPECT_EQ(dynamic_cast<CNatListInterface*>(nat.findRule("1"))->getInterface(), nullptr);
    EXPECT_TRUE(nat.removeRule("10"));
    EXPECT_FALSE(nat.removeRule("10"));
}

TEST_F(NatProcessTest, ReplaceTranslationsAndReset)
{
    overloadOnOutside();
    nat.addStaticEntry(new CNatEntry(addr("192.168.1.10"), addr("200.0.0.2"), CIpAddress(), CIpAddress()));
    // A table of its own, outside the process, plays the part of saved translations.
    CNatTable saved;
    saved.addEntry(new CExtNatEntry(1, addr("192.168.1.11"), 4, addr("200.0.0.1"), 4, addr("200.0.0.10"), 4,
        addr("200.0.0.10"), 4));
    nat.replaceTranslations(saved);
    // Replacing discards what the table held, here the entry of the static translation. The saved
    // entries are copied, as the different pointers show, so the saved table keeps its own.
    ASSERT_EQ(nat.getTranslationTable()->getEntryCount(), 1);
    EXPECT_TRUE(nat.getTranslationTable()->getEntryAt(0)->equals(*saved.getEntryAt(0)));
    EXPECT_NE(nat.getTranslationTable()->getEntryAt(0), saved.getEntryAt(0));

    // QCoreApplication holds a reference to argc, so this variable must outlive it and is declared
    // first.
    int argc = 0;
    std::unique_ptr<QCoreApplication> app;
    // Qt allows one application object per process, so an existing one is used if there is any.
    if (!QCoreApplication::instance())
        app = std::make_unique<QCoreApplication>(argc, nullptr);
    CWindow window;
    nat.setTableWindow(&window);
    // Table changes are posted, never delivered on the spot.
    nat.clearTranslations();
    // A posted event waits in the queue, so nothing has arrived until processEvents() runs.
    EXPECT_EQ(window.changes, 0);
    QCoreApplication::processEvents();
    // Clearing removes the restored entry and brings the static translation back, so more than one
    // change is posted.
    EXPECT_GE(window.changes, 2);
    nat.reset();
    // The reset notice, unlike the changes, arrives during the call itself. The reset drops rules,
    // statics and translations but leaves the window attached.
    EXPECT_EQ(window.resets, 1);
    EXPECT_EQ(nat.getTableWindow(), &window);
    EXPECT_EQ(nat.getRuleCount(), 0);
    EXPECT_EQ(nat.getStaticEntryCount(), 0);
    EXPECT_EQ(nat.getTranslationTable()->getEntryCount(), 0);
    // A window that went away is not reached.
    {
        // This window dies at the end of the inner scope while still set. The process must notice
        // this and return null instead of a dangling pointer.
        CWindow gone;
        nat.setTableWindow(&gone);
    }
    EXPECT_EQ(nat.getTableWindow(), nullptr);
    nat.reset();
    QCoreApplication::processEvents();
}

TEST_F(NatProcessTest, CheckTreeAndInitialSettings)
{
    std::unique_ptr<Activity::CTreeNode> empty(nat.compare());
    // The three groups are present in this fixed order even when nothing is configured, and the
    // checks below address them by index.
    ASSERT_EQ(empty->getChildCount(), 3);
    EXPECT_EQ(empty->getText(), "NAT");
    EXPECT_EQ(empty->getChild(0)->getText(), "Pools");
    EXPECT_EQ(empty->getChild(1)->getText(), "Inside Source List");
    EXPECT_EQ(empty->getChild(2)->getText(), "Inside Source Static");
    Acl::CAclProcess otherAcl;
    CNatProcess answer(&otherAcl);
    // The answer process was never wired or initialised, so comparing must rely on its settings
    // alone. Two empty configurations agree in every group.
    nat.compareWith(empty.get(), &answer);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(empty->getChild(i)->getCheckType(), Activity::ECheckType::On);

    nat.addPool("P");
    nat.findPool("P")->setEndAddress(addr("1.1.1.5"));
    answer.addPool("P");
    answer.findPool("P")->setEndAddress(addr("1.1.1.6"));
    nat.addRule(new CNatListInterface(&nat, &acl, "1", &outside, true));
    // The rule is for the same list "1" but of another kind, pool instead of interface, so this
    // item fails as well.
    answer.addRule(new CNatListPool(&answer, &otherAcl, "1", "P", true));
    nat.addStaticEntry(new CNatEntry(addr("192.168.1.10"), addr("200.0.0.2"), CIpAddress(), CIpAddress()));
    // Protocol 6 is TCP and appears as "tcp" in the item text. The entry maps port 80 of the
    // inside host to port 8080 of the global address.
    nat.addStaticEntry(new CExtNatEntry(6, addr("192.168.1.20"), 80, addr("200.0.0.3"), 8080, CIpAddress(), 0, CIpAddress(), 0));
    std::unique_ptr<Activity::CTreeNode> tree(nat.compare());
    // Each field is followed by a space, the last one included. parseStaticItem() below is given
    // items in this same form.
    EXPECT_EQ(tree->getChild(2)->getChild(0)->getText(), "192.168.1.10 200.0.0.2 ");
    EXPECT_EQ(tree->getChild(2)->getChild(1)->getText(), "tcp 192.168.1.20 80 200.0.0.3 8080 ");
    EXPECT_EQ(tree->getChild(2)->getChild(0)->getName(), "Name");
    nat.compareWith(tree.get(), &answer);
    EXPECT_EQ(tree->getChild(0)->getChild(0)->getCheckType(), Activity::ECheckType::Off);
    EXPECT_EQ(tree->getChild(1)->getChild(0)->getCheckType(), Activity::ECheckType::Off);
    EXPECT_EQ(tree->getChild(2)->getChild(0)->getCheckType(), Activity::ECheckType::On);
    EXPECT_EQ(tree->getChild(2)->getChild(1)->getCheckType(), Activity::ECheckType::On);

    // Unparsable items give unset addresses and port 0, never a crash.
    std::unique_ptr<CNatEntry> junk(CNatProcess::parseStaticItem("tcp x y z "));
    EXPECT_FALSE(junk->getInsideLocal().isValid());
    // The cast is valid because an item with a protocol and ports gives an extended entry.
    EXPECT_EQ(static_cast<CExtNatEntry*>(junk.get())->getInsideLocalPort(), 0u);
    std::unique_ptr<CNatEntry> nothing(CNatProcess::parseStaticItem(""));
    EXPECT_EQ(nothing->getClassName(), "CExtNatEntry");
    // Two fields make a plain entry. Both the four-field item and the empty one above give an
    // extended entry.
    std::unique_ptr<CNatEntry> plain(CNatProcess::parseStaticItem("a b "));
    EXPECT_EQ(plain->getClassName(), "CNatEntry");
    EXPECT_FALSE(plain->getInsideGlobal().isValid());
    EXPECT_EQ(nat.getPopulateTree(), nullptr);
}

} // namespace NatProcessCases
