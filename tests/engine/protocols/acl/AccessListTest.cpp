/*
 * Checks how an access list stores, prints, compares and matches its entries, and how the extended
 * statement kinds decide on protocol, address, port, ICMP type and TCP flags. The list cases hand
 * heap statements to a CAccessList and drive it with packets from AclTestPackets.h, while the
 * statement cases call match on a statement directly. Addresses come with wildcard masks, in which
 * a set bit means that the address bit is ignored. Match counters live in the statements and are
 * raised by the list's match but not by its permits, so the order of calls inside a case matters.
 */
#include "engine/core/Exception.h"
#include "engine/protocols/acl/AccessList.h"
#include "engine/protocols/acl/ExtStatements.h"
#include "tests/engine/protocols/acl/AclTestPackets.h"

#include <gtest/gtest.h>

namespace AccessListCases {

using namespace Acl;
using Test::addr;

namespace {

// The caller owns the result until addStatement returns true. A refused statement has to be
// deleted by the caller, as the duplicate case does.
CStdIpStatement* std_(bool permit, const char* a, const char* w)
{
    return new CStdIpStatement(permit, addr(a), addr(w));
}

const char* kAny = "255.255.255.255";

} // namespace

// The list itself lets nothing through when it has no statements. The pass that such a list gives
// on a port is decided in CAclProcess, not here.
TEST(AccessList, EmptyListMatchesNothingAndPrintsItsHeader)
{
    CAccessList list("101", true);
    auto packet = ::Test::icmpPacket("10.0.0.1", "10.0.0.2");
    EXPECT_EQ(list.match(packet.get()), nullptr);
    EXPECT_FALSE(list.permits(packet.get()));
    EXPECT_EQ(list.getStatementCount(), 0);
    EXPECT_EQ(list.getHeaderText(), "Extended IP access list 101");
    EXPECT_EQ(CAccessList("1", false).getHeaderText(), "Standard IP access list 1");
    // Index 0 is already out of range on an empty list, and the getters throw instead of returning
    // null or an empty text.
    EXPECT_THROW(list.getStatementAt(0), Util::CEngineException);
    EXPECT_THROW(list.getEntryTextAt(0), Util::CEngineException);
    EXPECT_THROW(list.getRemarkAt(0), Util::CEngineException);
}

TEST(AccessList, StandardStatementIsMaskedPrintedAndNotAddedTwice)
{
    CAccessList list("1", false);
    EXPECT_TRUE(list.addStatement(std_(true, "10.1.1.77", "0.0.0.255")));
    auto* duplicate = std_(true, "10.1.1.0", "0.0.0.255");
    EXPECT_FALSE(list.addStatement(duplicate));
    // The list did not take the refused statement over, so it is freed here. The accepted ones
    // must not be.
    delete duplicate;
    EXPECT_TRUE(list.addStatement(std_(false, "10.0.0.1", "0.0.0.0")));
    EXPECT_TRUE(list.addStatement(std_(true, "0.0.0.0", kAny)));
    ASSERT_EQ(list.getStatementCount(), 3);
    EXPECT_EQ(list.getEntryTextAt(0), "permit 10.1.1.0 0.0.0.255");
    EXPECT_EQ(list.getEntryTextAt(1), "deny host 10.0.0.1");
    EXPECT_EQ(list.getEntryTextAt(2), "permit any");
}

TEST(AccessList, FirstMatchWinsAndOnlyItCounts)
{
    CAccessList list("1", false);
    list.addStatement(std_(true, "10.0.0.1", "0.0.0.0"));
    // Only permit and deny differ from the statement above, which is enough for the list to take
    // it as a second entry. Were it refused, the indexes 2 and 3 used below would shift.
    list.addStatement(std_(false, "10.0.0.1", "0.0.0.0"));
    list.addStatement(std_(true, "10.0.0.0", "0.0.0.255"));
    list.addStatement(std_(false, "0.0.0.0", kAny));
    auto second = ::Test::icmpPacket("10.0.0.5", "1.1.1.1");
    CAclStatement* hit = list.match(second.get());
    ASSERT_EQ(hit, list.getStatementAt(2));
    EXPECT_EQ(hit->getMatchCount(), 1u);
    EXPECT_EQ(list.getStatementAt(3)->getMatchCount(), 0u);
    auto first = ::Test::icmpPacket("10.0.0.1", "1.1.1.1");
    // Raises the count at index 0 to 1, the value that must still be there after permits has run
    // on the same packet.
    EXPECT_TRUE(list.match(first.get())->isPermit());
    EXPECT_EQ(list.getStatementAt(1)->getMatchCount(), 0u);
    // permits never counts.
    EXPECT_TRUE(list.permits(first.get()));
    EXPECT_EQ(list.getStatementAt(0)->getMatchCount(), 1u);
    auto other = ::Test::icmpPacket("20.0.0.1", "1.1.1.1");
    EXPECT_FALSE(list.permits(other.get()));
    // A PDU that is not an IP header never matches.
    Icmp::CIcmpMessage bare(8, 0, 0);
    EXPECT_EQ(list.match(&bare), nullptr);
}

// Remarks and statements share one ordered run of entries, while statements and remarks are also
// counted separately.
TEST(AccessList, RemovingAStatementTakesTheRemarksDirectlyAboveIt)
{
    CAccessList list("10", false);
    list.addRemark("A");
    list.addRemark("B");
    list.addStatement(std_(true, "0.0.0.0", kAny));
    list.addRemark("C");
    list.addStatement(std_(false, "1.1.1.1", "0.0.0.0"));
    // Removal looks for an equal statement, not the same pointer, so a probe on the stack is
    // enough. The second call finds no equal one and returns false.
    CStdIpStatement probe(true, addr("0.0.0.0"), addr(kAny));
    EXPECT_TRUE(list.removeStatement(probe));
    EXPECT_FALSE(list.removeStatement(probe));
    // Five entries were added: A, B, permit any, C, deny host. Removing the permit also takes A
    // and B, while C belongs to the deny below it and stays.
    ASSERT_EQ(list.getEntryCount(), 2);
    EXPECT_EQ(list.getEntryTextAt(0), "remark C");
    EXPECT_EQ(list.getEntryTextAt(1), "deny host 1.1.1.1");
    // The remark count still covers A and B although their entries are gone. Equality follows the
    // same record: a list with only C differs from this one, and a list with A, B and C equals it.
    EXPECT_EQ(list.getRemarkCount(), 3);

    CAccessList other("10", false);
    other.addRemark("C");
    other.addStatement(std_(false, "1.1.1.1", "0.0.0.0"));
    EXPECT_FALSE(list.isEqual(other));
    CAccessList same("10", false);
    same.addRemark("A");
    same.addRemark("B");
    same.addRemark("C");
    same.addStatement(std_(false, "1.1.1.1", "0.0.0.0"));
    EXPECT_TRUE(list.isEqual(same));
    // A remark is never matched.
    auto packet = ::Test::icmpPacket("2.2.2.2", "1.1.1.1");
    EXPECT_EQ(list.match(packet.get()), nullptr);
}

TEST(ExtStatements, TextsOfEveryKind)
{
    // The table holds raw pointers that the loop deletes through the base class after checking
    // each text.
    struct Case {
        CAclStatement* statement;
        const char* text;
    };
    auto* www = new CExtTcpStatement(true, addr("10.0.0.0"), addr("0.0.0.255"), addr("0.0.0.0"), addr(kAny));
    www->setDestinationPortRange(eEq, 80, 80);
    auto* range = new CExtTcpStatement(false, addr("0.0.0.0"), addr(kAny), addr("10.0.0.5"), addr("0.0.0.0"));
    // Both ends of a range are printed, each by name if it has one: 20 stays a number and 21
    // becomes ftp.
    range->setSourcePortRange(eRange, 20, 21);
    auto* udp = new CExtUdpStatement(true, addr("10.0.0.1"), addr("0.0.0.0"), addr("0.0.0.0"), addr(kAny));
    udp->setSourcePortRange(eGt, 1023, 1023);
    udp->setDestinationPortRange(eLt, 1024, 1024);
    // The last argument asks for established, which is printed after the ports.
    auto* established = new CExtTcpStatement(true, addr("0.0.0.0"), addr(kAny), addr("10.0.0.2"), addr("0.0.0.0"), true);
    established->setDestinationPortRange(eEq, 80, 80);
    auto* tftp = new CExtUdpStatement(false, addr("0.0.0.0"), addr(kAny), addr("0.0.0.0"), addr(kAny));
    tftp->setDestinationPortRange(eEq, 69, 69);
    const Case cases[] = {
        { new CExtIpStatement(true, addr("10.0.0.0"), addr("0.0.0.255"), addr("0.0.0.0"), addr(kAny)),
            "permit ip 10.0.0.0 0.0.0.255 any" },
        { new CExtIcmpStatement(false, addr("0.0.0.0"), addr(kAny), addr("10.0.0.1"), addr("0.0.0.0"), "echo"),
            "deny icmp any host 10.0.0.1 echo" },
        { new CExtIcmpStatement(true, addr("0.0.0.0"), addr(kAny), addr("0.0.0.0"), addr(kAny)), "permit icmp any any" },
        { www, "permit tcp 10.0.0.0 0.0.0.255 any eq www" },
        { range, "deny tcp any range 20 ftp host 10.0.0.5" },
        { udp, "permit udp host 10.0.0.1 gt 1023 any lt 1024" },
        { established, "permit tcp any host 10.0.0.2 eq www established" },
        { tftp, "deny udp any any eq tftp" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.statement->getText(), c.text);
        delete c.statement;
    }
}

TEST(ExtStatements, ProtocolsAndAddressesDecideTheMatch)
{
    const auto any = addr("0.0.0.0");
    const auto wild = addr(kAny);
    CExtIpStatement ip(false, any, wild, any, wild);
    CExtTcpStatement tcp(true, any, wild, any, wild);
    CExtUdpStatement udp(true, any, wild, any, wild);
    CExtIcmpStatement icmp(true, any, wild, addr("10.0.0.1"), addr("0.0.0.0"));
    auto echo = ::Test::icmpPacket("1.1.1.1", "10.0.0.1");
    auto segment = ::Test::tcpPacket("1.1.1.1", 1025, "10.0.0.1", 23);
    auto datagram = ::Test::udpPacket("1.1.1.1", 1025, "10.0.0.1", 53);
    // The ip statement is a deny and still returns true: match only says that the criteria fit,
    // and isPermit gives the verdict. It takes all three protocols.
    EXPECT_TRUE(ip.match(echo.get()) && ip.match(segment.get()) && ip.match(datagram.get()));
    EXPECT_TRUE(tcp.match(segment.get()));
    EXPECT_FALSE(tcp.match(datagram.get()) || tcp.match(echo.get()));
    EXPECT_TRUE(udp.match(datagram.get()));
    EXPECT_FALSE(udp.match(segment.get()) || udp.match(echo.get()));
    EXPECT_TRUE(icmp.match(echo.get()));
    auto elsewhere = ::Test::icmpPacket("1.1.1.1", "10.0.0.2");
    EXPECT_FALSE(icmp.match(elsewhere.get()));
    // Established differs in equality, not in the packets it matches... except new connections.
    CExtTcpStatement est(true, any, wild, any, wild, true);
    // The flag alone makes two otherwise identical statements unequal.
    EXPECT_FALSE(tcp.isEqual(est));
}

TEST(ExtStatements, IcmpTypeAndCode)
{
    const auto any = addr("0.0.0.0");
    const auto wild = addr(kAny);
    CExtIcmpStatement hostUnreachable(true, any, wild, any, wild, 3, 1, "host-unreachable");
    auto host = ::Test::icmpPacket("1.1.1.1", "2.2.2.2", 3, 1);
    // Shares type 3 with the statement and differs only in the code, 3 against 1, so the code must
    // be compared too.
    auto port = ::Test::icmpPacket("1.1.1.1", "2.2.2.2", 3, 3);
    EXPECT_TRUE(hostUnreachable.match(host.get()));
    EXPECT_FALSE(hostUnreachable.match(port.get()));
    // The name is looked up: "echo" gives type 8, which takes the request and refuses the reply of
    // type 0.
    CExtIcmpStatement echo(true, any, wild, any, wild, "echo");
    EXPECT_TRUE(echo.hasType());
    auto request = ::Test::icmpPacket("1.1.1.1", "2.2.2.2", 8, 0);
    auto reply = ::Test::icmpPacket("1.1.1.1", "2.2.2.2", 0, 0);
    EXPECT_TRUE(echo.match(request.get()));
    EXPECT_FALSE(echo.match(reply.get()));
    // A name that is not known leaves the statement without a type, and the name is not printed
    // either.
    CExtIcmpStatement unknown(true, any, wild, any, wild, "bogus");
    EXPECT_FALSE(unknown.hasType());
    EXPECT_EQ(unknown.getText(), "permit icmp any any");
    // Built from the number 8 instead of the name, yet equal to the statement whose type was
    // looked up.
    CExtIcmpStatement typeOnly(true, any, wild, any, wild, 8, "echo");
    EXPECT_TRUE(echo.isEqual(typeOnly));
    EXPECT_FALSE(echo.isEqual(hostUnreachable));
}

TEST(ExtStatements, PortOperators)
{
    const auto any = addr("0.0.0.0");
    const auto wild = addr(kAny);
    // Here first and second are the operands as typed and port is the packet's destination port.
    // Only eRange has two different operands.
    struct Case {
        std::int32_t op;
        std::uint32_t first, second;
        std::uint32_t port;
        bool passes;
    };
    const Case cases[] = {
        { eEq, 80, 80, 80, true },
        { eEq, 80, 80, 81, false },
        { eNeq, 23, 23, 23, false },
        { eNeq, 23, 23, 24, true },
        { eLt, 1024, 1024, 1023, true },
        { eLt, 1024, 1024, 1024, false },
        { eGt, 1023, 1023, 1024, true },
        { eGt, 1023, 1023, 1023, false },
        { eRange, 20, 21, 21, true },
        { eRange, 20, 21, 22, false },
        // "lt 0" admits no port at all, rather than wrapping to every port.
        { eLt, 0, 0, 0, false },
        { eLt, 0, 0, 65535, false },
        { eGt, 65535, 65535, 65535, false },
    };
    for (const Case& c : cases) {
        CExtTcpStatement statement(true, any, wild, any, wild);
        statement.setDestinationPortRange(c.op, c.first, c.second);
        auto packet = ::Test::tcpPacket("1.1.1.1", 1025, "2.2.2.2", c.port);
        EXPECT_EQ(statement.match(packet.get()), c.passes) << c.op << " " << c.first << " port " << c.port;
    }
    // Operators are turned into an inclusive range: lt 1024 becomes 0 to 1023. The typed 1024 is
    // kept apart as the argument, since the text has to show it.
    CExtTcpStatement lt(true, any, wild, any, wild);
    lt.setSourcePortRange(eLt, 1024, 1024);
    EXPECT_EQ(lt.getSourcePortLow(), 0u);
    EXPECT_EQ(lt.getSourcePortHigh(), 1023u);
    EXPECT_EQ(lt.getSourcePortArgs().first, 1024u);
    CExtTcpStatement gt(true, any, wild, any, wild);
    // The other direction: gt 1023 becomes 1024 to 65535, with 1023 kept as the argument.
    gt.setSourcePortRange(eGt, 1023, 1023);
    EXPECT_EQ(gt.getSourcePortLow(), 1024u);
    EXPECT_EQ(gt.getSourcePortHigh(), 65535u);
    EXPECT_EQ(gt.getSourcePortArgs().first, 1023u);
    CExtTcpStatement zero(true, any, wild, any, wild);
    // No port fits this statement, but it still prints the operand as typed.
    zero.setSourcePortRange(eLt, 0, 0);
    EXPECT_EQ(zero.getText(), "permit tcp any lt 0 any");
    // An operator number without a name gives an empty text, whereas a port without a name gives
    // back its own digits.
    EXPECT_EQ(getPortOperatorName(9), "");
    EXPECT_EQ(getPortName("53"), "domain");
    EXPECT_EQ(getPortName("8080"), "8080");
}

TEST(ExtStatements, EstablishedAdmitsOnlyAcknowledgingOrResettingSegments)
{
    const auto any = addr("0.0.0.0");
    const auto wild = addr(kAny);
    CExtTcpStatement established(true, any, wild, any, wild, true);
    // A SYN without ACK opens a connection, which is what established keeps out.
    auto syn = ::Test::tcpPacket("1.1.1.1", 23, "2.2.2.2", 1025, Tcp::CTcpHeader::eSyn);
    auto synAck = ::Test::tcpPacket("1.1.1.1", 23, "2.2.2.2", 1025, Tcp::CTcpHeader::eSyn | Tcp::CTcpHeader::eAck);
    // RST passes without ACK, so either of the two flags is enough.
    auto rst = ::Test::tcpPacket("1.1.1.1", 23, "2.2.2.2", 1025, Tcp::CTcpHeader::eRst);
    EXPECT_FALSE(established.match(syn.get()));
    EXPECT_TRUE(established.match(synAck.get()));
    EXPECT_TRUE(established.match(rst.get()));
    // The same SYN passes without the flag, so the refusal above is due to established and not to
    // the addresses.
    CExtTcpStatement plain(true, any, wild, any, wild);
    EXPECT_TRUE(plain.match(syn.get()));
}

} // namespace AccessListCases
