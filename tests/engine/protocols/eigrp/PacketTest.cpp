/*
 * Checks the packet layer of EIGRP without a router: packets are built in memory and asked for
 * their name, size, TLV list and metric. The tests share no state, so each builds what it needs. A
 * packet takes the TLVs handed to it with new, and its copies must stand on their own. The last
 * test wraps packets in an IP header and a frame to see which ones the filter lets through.
 */
#include "engine/core/FrameInstance.h"
#include "engine/core/UserTraffic.h"
#include "engine/protocols/eigrp/EigrpPacket.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace PacketCases {

namespace {

using namespace Eigrp;

CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

TEST(EigrpPacket, NamesSizesAndTlvOwnership)
{
    struct Case
    {
        std::uint8_t opcode;
        std::uint32_t ack;
        const char* name;
    };
    // Opcode 5 has two names, chosen by the acknowledgement number: with 0 it is a HELLO, with 7
    // an ACK.
    for (const Case& c : { Case { 1, 0, "UPDATE" }, Case { 3, 0, "QUERY" }, Case { 4, 0, "REPLY" },
             Case { 5, 0, "HELLO" }, Case { 5, 7, "ACK" }, Case { 2, 0, "" }, Case { 6, 0, "" } })
        EXPECT_EQ(CEigrpPacket(c.opcode, 1, c.ack, 100).getOpcodeName(), c.name) << int(c.opcode);

    CEigrpPacket hello(CEigrpPacket::kHello, 3, 0, 100);
    EXPECT_EQ(hello.getSize(), 20);
    hello.addTlv(new CEigrpParameters(1, 0, 1, 0, 0, 15000));
    hello.addTlv(new CEigrpSoftwareVersion());
    // The bare header takes 20 bytes and these two TLVs add 20 together, so the size follows the
    // list and is not fixed when the packet is built.
    EXPECT_EQ(hello.getSize(), 40);
    EXPECT_EQ(hello.getVersion(), 2);

    CEigrpPacket update(CEigrpPacket::kUpdate, 4, 0, 100);
    update.addTlv(new CEigrpInternal(ip("0.0.0.0"), ip("10.1.1.0"), 24));
    update.addTlv(new CEigrpInternal(ip("0.0.0.0"), ip("10.2.2.0"), 24));
    EXPECT_EQ(update.getSize(), 20 + 2 * 29);
    {
        // The inner scope destroys the copy before the original is read again. If both shared
        // their TLVs, the read after the scope would touch freed memory.
        std::unique_ptr<CEigrpPacket> copy(update.clone());
        ASSERT_EQ(copy->getTlvCount(), 2);
        EXPECT_NE(copy->getTlvAt(0), update.getTlvAt(0));
    }
    EXPECT_EQ(static_cast<CEigrpInternal*>(update.getTlvAt(1))->getDestination(), ip("10.2.2.0"));
    // This TLV lives on the stack and was never added. Removal has to look it up and leave it
    // alone; deleting whatever it is given would corrupt memory here.
    CEigrpTlv stranger;
    update.removeTlv(&stranger);
    EXPECT_EQ(update.getTlvCount(), 2);
    update.removeTlv(update.getTlvAt(0));
    EXPECT_EQ(update.getTlvCount(), 1);
    EXPECT_THROW(update.getTlvAt(1), std::out_of_range);

    CEigrpTlv plain;
    // The length field can be set to any number, but getLength() still gives the real 4 bytes, so
    // a false field cannot distort a packet's size.
    plain.setLengthField(99);
    EXPECT_EQ(plain.getLength(), 4);
}

TEST(EigrpPacket, TlvsKeepTheirOrderThroughCopiesAndRemovals)
{
    const auto destinations = [](const CEigrpPacket& packet) {
        std::string text;
        // The cast is unchecked, so this helper may be used only on packets whose TLVs are
        // CEigrpInternal.
        for (int i = 0; i < packet.getTlvCount(); ++i)
            text += (i ? " " : "") + static_cast<const CEigrpInternal*>(packet.getTlvAt(i))->getDestination().toString();
        return text;
    };
    CEigrpPacket update(CEigrpPacket::kUpdate, 4, 0, 100);
    EXPECT_EQ(update.getTlvCount(), 0);
    EXPECT_THROW(update.getTlvAt(0), std::out_of_range);
    update.addTlv(nullptr);
    EXPECT_EQ(update.getTlvCount(), 0);
    for (const char* destination : { "10.1.0.0", "10.2.0.0", "10.3.0.0", "10.4.0.0" })
        update.addTlv(new CEigrpInternal(ip("0.0.0.0"), ip(destination), 16));
    EXPECT_EQ(destinations(update), "10.1.0.0 10.2.0.0 10.3.0.0 10.4.0.0");
    EXPECT_THROW(update.getTlvAt(-1), std::out_of_range);
    EXPECT_THROW(update.getTlvAt(4), std::out_of_range);

    update.removeTlv(update.getTlvAt(0));
    EXPECT_EQ(destinations(update), "10.2.0.0 10.3.0.0 10.4.0.0");
    update.removeTlv(update.getTlvAt(1));
    EXPECT_EQ(destinations(update), "10.2.0.0 10.4.0.0");
    std::unique_ptr<CEigrpPacket> copy(update.clone());
    EXPECT_EQ(destinations(*copy), "10.2.0.0 10.4.0.0");
    EXPECT_EQ(copy->getSize(), update.getSize());
    update.removeTlv(update.getTlvAt(0));
    // Index 0 again, because the last TLV moved into the place of the one just removed.
    update.removeTlv(update.getTlvAt(0));
    EXPECT_EQ(update.getTlvCount(), 0);
    EXPECT_EQ(update.getSize(), 20);
    update.addTlv(new CEigrpInternal(ip("0.0.0.0"), ip("10.5.0.0"), 16));
    EXPECT_EQ(destinations(update), "10.5.0.0");
    // The copy was made before the list was emptied and refilled, and must show neither change.
    EXPECT_EQ(destinations(*copy), "10.2.0.0 10.4.0.0");
}

TEST(EigrpPacket, CompositeMetric)
{
    struct Case
    {
        std::uint32_t bandwidth, delay;
        std::uint8_t reliability, load;
        // In the order K1 to K5.
        std::uint8_t k[5];
        std::uint32_t metric;
    };
    // With K1 = K3 = 1 the metric is 256 * (10000000 / bandwidth + delay / 10), in whole numbers:
    // 1544 and 20000 give 256 * (6476 + 2000) = 2169856. With K5 = 1 the sum is divided by
    // reliability + K4 before it is scaled, so 110 / 255 is 0 and the expected metric is 0;
    // scaling first would give 110.
    const Case cases[] = {
        { 100000, 100, 255, 1, { 1, 0, 1, 0, 0 }, 28160 }, // a connected Fast Ethernet network
        { 10000, 1000, 255, 1, { 1, 0, 1, 0, 0 }, 281600 },
        { 1544, 20000, 255, 1, { 1, 0, 1, 0, 0 }, 2169856 },
        { 0, 100, 255, 1, { 1, 0, 1, 0, 0 }, 0xFFFFFFFFu }, // no bandwidth: unreachable whatever the delay
        { 1, 0xFFFFFFFFu, 255, 1, { 1, 0, 1, 0, 0 }, 0xFFFFFFFFu }, // the product saturates exactly
        { 100000, 100, 255, 1, { 1, 0, 1, 0, 1 }, 256 * (110 / 255) },
        { 100000, 100, 0, 1, { 1, 0, 1, 0, 1 }, 0xFFFFFFFFu }, // reliability + K4 = 0: nothing to divide by
    };
    for (const Case& c : cases) {
        CEigrpInternal tlv(ip("0.0.0.0"), ip("10.0.0.0"), 8);
        tlv.setBandwidth(c.bandwidth);
        tlv.setDelay(c.delay);
        tlv.setReliability(c.reliability);
        tlv.setLoad(c.load);
        EXPECT_EQ(tlv.computeMetric(c.k[0], c.k[1], c.k[2], c.k[3], c.k[4]), c.metric)
            << c.bandwidth << " " << c.delay << " " << int(c.reliability);
    }
}

TEST(EigrpPacket, FilterTakesEigrpInsideIpAndJamSignals)
{
    CEigrpFilter filter;
    const auto acceptsFrameWith = [&filter](const Traffic::CSignal& pdu) {
        // The frame keeps a pointer to the PDU, so the PDU must outlive the call. The temporary
        // jam signal below does, as it lasts until the end of its full expression.
        Traffic::CFrameInstance frame(nullptr, nullptr, nullptr, &pdu, nullptr, nullptr, 0);
        return filter.accepts(&frame);
    };
    Ip::CIpHeader eigrpInIp(88, ip("10.0.0.1"), ip("224.0.0.10"), new CEigrpPacket(CEigrpPacket::kHello, 1, 0, 1));
    EXPECT_TRUE(acceptsFrameWith(eigrpInIp));
    Ip::CIpHeader icmpInIp(1, ip("10.0.0.1"), ip("10.0.0.2"), new Icmp::CIcmpMessage(8, 0, 0));
    EXPECT_FALSE(acceptsFrameWith(icmpInIp));
    EXPECT_TRUE(acceptsFrameWith(Ethernet::CJamSignal()));
}

} // namespace

} // namespace PacketCases
