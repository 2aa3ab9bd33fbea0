/*
 * Checks the DHCP packet's defaults and copying, then how an address pool hands out, binds,
 * releases, stores and compares addresses. The pool works from a cursor, set by setNextIp and read
 * by getNextIp: getNextAddress starts at the address after it and leaves it on the address
 * returned. A binding ties a hardware address to an IP address, and the search passes over bound
 * ones. The last tests send a pool through XML and through the check tree that marks it against an
 * answer.
 */
#include "engine/protocols/dhcp/DhcpPacket.h"
#include "engine/protocols/dhcp/DhcpPool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace DhcpPoolCases {

namespace {

using Dhcp::CDhcpPacket;
using Dhcp::CDhcpPool;

CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

CMacAddress mac(const char* text)
{
    return CMacAddress(std::string(text));
}

TEST(DhcpPacket, DefaultsSizeAndClone)
{
    CDhcpPacket packet;
    EXPECT_EQ(packet.getSize(), 34);
    EXPECT_EQ(packet.getOp(), 0);
    // Unset address fields do not share one default: the mask starts as not valid, your-address as
    // a valid one.
    EXPECT_FALSE(packet.getSubnetMask().isValid());
    EXPECT_TRUE(packet.getYourAddress().isValid());
    EXPECT_EQ(packet.getClientHardwareAddress().toString(), "0000.0000.0000");
    EXPECT_EQ(packet.getClassName(), QStringLiteral("CPdu"));

    packet.setOp(Dhcp::eOffer);
    packet.setTransactionId(77);
    packet.setFlags(3);
    packet.setYourAddress(ip("10.0.0.5"));
    packet.setGatewayAddress(ip("10.0.0.1"));
    packet.setDnsServer(ip("10.0.0.9"));
    packet.setClientHardwareAddress(mac("0001.0002.0003"));
    packet.setServerName("abc");
    // The copy is a new object that belongs to the caller, so the unique_ptr has to free it.
    std::unique_ptr<CDhcpPacket> copy(packet.clone());
    EXPECT_EQ(copy->getOp(), Dhcp::eOffer);
    EXPECT_EQ(copy->getTransactionId(), 77u);
    EXPECT_EQ(copy->getFlags(), 3);
    EXPECT_EQ(copy->getYourAddress(), ip("10.0.0.5"));
    EXPECT_EQ(copy->getGatewayAddress(), ip("10.0.0.1"));
    EXPECT_EQ(copy->getDnsServer(), ip("10.0.0.9"));
    EXPECT_FALSE(copy->getSubnetMask().isValid());
    EXPECT_EQ(copy->getClientHardwareAddress().toString(), "0001.0002.0003");
    // The size follows the length of the server name: 34 for the default packet plus 3 for "abc"
    // gives 37. The addresses and numbers set above add nothing.
    EXPECT_EQ(copy->getSize(), 37);
}

// Gives each test a /24 pool without bindings whose cursor stands on the network address .0, so
// the first address handed out is .1.
class DhcpPoolTest : public ::testing::Test
{
protected:
    DhcpPoolTest()
    {
        pool.setNetwork(ip("192.168.1.0"));
        pool.setMask(ip("255.255.255.0"));
        pool.setNextIp(ip("192.168.1.0"));
    }
    CDhcpPool pool { "P" };
};

TEST_F(DhcpPoolTest, HandsOutInOrderSkippingBoundAddresses)
{
    EXPECT_EQ(pool.getNextAddress(), ip("192.168.1.1"));
    pool.addBinding(ip("192.168.1.3"), mac("0000.0000.0003"));
    EXPECT_EQ(pool.getNextAddress(), ip("192.168.1.2"));
    // The cursor is on .2 and .3 is bound, so the search steps over it to .4.
    EXPECT_EQ(pool.getNextAddress(), ip("192.168.1.4"));
    // The address after a new start address is the first handed out, unless the start itself is asked for.
    pool.setStartIp(ip("192.168.1.100"));
    // Setting the start address moves the cursor as well, from .4 to .100.
    EXPECT_EQ(pool.getNextIp(), ip("192.168.1.100"));
    EXPECT_EQ(pool.getNextAddress(), ip("192.168.1.101"));
    // Here the start reads back as .150 and is still the first address returned, so the cursor
    // must begin before it, not on it.
    pool.setStartHandedOutFirst(ip("192.168.1.150"));
    EXPECT_EQ(pool.getStartIp(), ip("192.168.1.150"));
    EXPECT_EQ(pool.getNextAddress(), ip("192.168.1.150"));
    EXPECT_EQ(pool.getNextAddress(), ip("192.168.1.151"));
}

TEST_F(DhcpPoolTest, GoesRoundToTheFreeAddressesBelowTheCursor)
{
    pool.setNextIp(ip("192.168.1.253"));
    EXPECT_EQ(pool.getNextAddress(), ip("192.168.1.254"));
    // .255 is the broadcast address and .0 the network: the search goes on from .1.
    EXPECT_EQ(pool.getNextAddress(), ip("192.168.1.1"));
    // The cursor goes round with the search: it now stands on .1, not on .254.
    EXPECT_EQ(pool.getNextIp(), ip("192.168.1.1"));
}

TEST_F(DhcpPoolTest, FullPoolAnswersInvalidAndKeepsItsCursor)
{
    // A /30 has two host addresses, .1 and .2. Binding both leaves nothing to hand out, and the
    // search must then stop with an address that is not valid.
    CDhcpPool small("S");
    small.setNetwork(ip("10.0.0.0"));
    small.setMask(ip("255.255.255.252"));
    small.setStartIp(ip("10.0.0.0"));
    small.addBinding(ip("10.0.0.1"), mac("0000.0000.0001"));
    small.addBinding(ip("10.0.0.2"), mac("0000.0000.0002"));
    EXPECT_FALSE(small.getNextAddress().isValid());
    // A failed search must not leave the cursor somewhere along its way, so it is still on the
    // start address.
    EXPECT_EQ(small.getNextIp(), ip("10.0.0.0"));
    small.releaseBinding(mac("0000.0000.0002"));
    EXPECT_EQ(small.getNextAddress(), ip("10.0.0.2"));
}

TEST_F(DhcpPoolTest, ReleaseMovesTheCursorBackAndRebindingReplaces)
{
    pool.setNextIp(ip("192.168.1.3"));
    pool.addBinding(ip("192.168.1.7"), mac("0000.0000.0007"));
    pool.releaseBinding(mac("0000.0000.0007"));
    // Releasing puts the cursor one below the freed address, 7 - 1 = 6, so that the next search
    // meets .7 first.
    EXPECT_EQ(pool.getNextIp(), ip("192.168.1.6"));
    EXPECT_EQ(pool.getNextAddress(), ip("192.168.1.7"));

    pool.setStartIp(ip("192.168.1.10"));
    pool.addBinding(ip("192.168.1.10"), mac("0000.0000.000a"));
    pool.releaseBinding(mac("0000.0000.000a"));
    EXPECT_EQ(pool.getNextIp(), ip("192.168.1.10")); // start minus 1 is below the range

    // A hardware address holds one binding at a time: binding it to .21 drops .20, and the count
    // stays at 1.
    pool.addBinding(ip("192.168.1.20"), mac("0000.0000.0001"));
    pool.addBinding(ip("192.168.1.21"), mac("0000.0000.0001"));
    ASSERT_EQ(pool.getBindingCount(), 1);
    EXPECT_EQ(pool.getBindingAt(0).address, ip("192.168.1.21"));
    EXPECT_EQ(pool.getBoundIpAddress(mac("0000.0000.0001")), ip("192.168.1.21"));
    EXPECT_EQ(pool.getBoundMacAddress(ip("192.168.1.21")).toString(), "0000.0000.0001");
    // Looking up an unknown client or address gives a value that is not valid; an index past the
    // last binding throws instead.
    EXPECT_FALSE(pool.getBoundIpAddress(mac("0000.0000.0002")).isValid());
    EXPECT_FALSE(CMacAddress::isValid(pool.getBoundMacAddress(ip("192.168.1.22")).toString()));
    EXPECT_THROW(pool.getBindingAt(1), std::out_of_range);
}

TEST_F(DhcpPoolTest, PoolElementRoundTripAndPositionalReading)
{
    pool.setDefaultRouter(ip("192.168.1.1"));
    pool.setStartIp(ip("192.168.1.50"));
    pool.setEndIp(ip("192.168.1.99"));
    QDomDocument doc;
    const QDomElement element = pool.serialize(doc);
    EXPECT_EQ(element.tagName(), QStringLiteral("POOL"));
    // An address not set is written empty and reads back as not set, not as 0.0.0.0.
    EXPECT_EQ(element.firstChildElement(QStringLiteral("DNS_SERVER")).text(), QString());

    // The second pool starts from its defaults, so whatever matches afterwards came out of the
    // element.
    CDhcpPool read;
    EXPECT_TRUE(read.deserialize(element));
    EXPECT_TRUE(read.isEqual(pool));
    EXPECT_FALSE(read.getDnsServer().isValid());
    EXPECT_EQ(read.getStartIp(), ip("192.168.1.50"));
    EXPECT_EQ(read.getEndIp(), ip("192.168.1.99"));
    // The cursor of a pool read from a file stands at its start address.
    EXPECT_EQ(read.getNextIp(), ip("192.168.1.50"));
    EXPECT_EQ(read.getNextAddress(), ip("192.168.1.51"));

    // Missing children and texts that are no address read as not valid; a nameless element changes nothing.
    QDomDocument bad;
    ASSERT_TRUE(bad.setContent(QStringLiteral("<POOL><NAME>X</NAME><NETWORK>nope</NETWORK></POOL>")));
    CDhcpPool partial;
    EXPECT_TRUE(partial.deserialize(bad.documentElement()));
    EXPECT_EQ(partial.getName(), "X");
    EXPECT_FALSE(partial.getNetwork().isValid());
    EXPECT_FALSE(partial.getEndIp().isValid());
    // The same object is read again, so the name X left from the first reading shows that nothing
    // was overwritten. The result is true in both cases and does not tell the caller whether
    // values were taken.
    ASSERT_TRUE(bad.setContent(QStringLiteral("<POOL><NAME/><NETWORK>1.2.3.0</NETWORK></POOL>")));
    EXPECT_TRUE(partial.deserialize(bad.documentElement()));
    EXPECT_EQ(partial.getName(), "X");
}

TEST_F(DhcpPoolTest, CheckTreeComparesAndApplies)
{
    pool.setDnsServer(ip("10.1.1.1"));
    // compare builds a tree that the caller owns; compareWith later writes its marks into that
    // same tree.
    std::unique_ptr<Activity::CTreeNode> tree(pool.compare());
    EXPECT_EQ(tree->getText(), QStringLiteral("P"));
    EXPECT_EQ(tree->getName(), QStringLiteral("Pool P"));
    ASSERT_EQ(tree->getChildCount(), 2);
    EXPECT_EQ(tree->getChild(0)->getText(), QStringLiteral("IPs"));
    EXPECT_EQ(tree->getChild(1)->getText(), QStringLiteral("DNS Server"));
    EXPECT_EQ(tree->getChild(1)->getNodeValue(), QStringLiteral("10.1.1.1"));

    // Network and mask equal the pool's, while the range end and the DNS server differ. IPs is
    // therefore marked On and DNS Server Off, which shows that the nodes are judged separately.
    CDhcpPool answer("P");
    answer.setNetwork(ip("192.168.1.0"));
    answer.setMask(ip("255.255.255.0"));
    answer.setEndIp(ip("192.168.1.9")); // the range is not compared
    answer.setDnsServer(ip("10.1.1.2"));
    pool.compareWith(tree.get(), &answer);
    EXPECT_EQ(tree->getChild(0)->getCheckType(), Activity::ECheckType::On);
    EXPECT_EQ(tree->getChild(1)->getCheckType(), Activity::ECheckType::Off);
}

} // namespace

} // namespace DhcpPoolCases
