/*
 * Checks the UDP and TCP headers as data, the TCP buffer, the two capture filters and the creation
 * of the transport processes, mostly without running a simulated network. Headers are built with a
 * payload made by new and handed over, then asked for size, flags or saved XML. The saved form
 * goes back through the class table that createPduFromXml uses, so the fixture registers the IP
 * and transport PDU classes before its tests. The last test stands outside the fixture: it
 * registers the process classes itself and then builds a whole PC.
 */
#include "engine/core/FrameInstance.h"
#include "engine/core/PduTable.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Pc.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/ip/Startup.h"
#include "engine/protocols/ip/ArpPacket.h"
#include "engine/protocols/transport/Startup.h"
#include "engine/protocols/transport/TcpHeader.h"
#include "engine/protocols/transport/TcpProcess.h"
#include "engine/protocols/transport/TransportFilters.h"
#include "engine/protocols/transport/UdpHeader.h"
#include "engine/protocols/transport/UdpProcess.h"
#include "tests/support/SimTime.h"
#include "tests/support/XmlRoundTrip.h"

#include <gtest/gtest.h>

#include <memory>

namespace HeadersCases {

namespace {

// Registers the PDU classes for each test, because createPduFromXml finds the class to build by
// the name in the TYPE element.
class HeadersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Ip::registerPduClasses();
        Transport::registerPduClasses();
    }

    // Reads the text as a saved PDU chain through the class table.
    static std::unique_ptr<Traffic::CPdu> read(const QString& text)
    {
        // The element belongs to this document, so the document has to live until the PDU is
        // built. A null result means that the chain was refused, which is what the tests of bad
        // input look for.
        QDomDocument doc;
        const QDomElement element = ::Test::parseElement(doc, text);
        return std::unique_ptr<Traffic::CPdu>(Traffic::createPduFromXml(element));
    }
};

TEST_F(HeadersTest, SizesAndLengthsFollowThePayload)
{
    Udp::CUdpHeader empty;
    EXPECT_EQ(empty.getLength(), 0u);
    EXPECT_EQ(empty.getSize(), 14);
    // An IP header without payload counts 32 and the UDP header 14, which makes 46. With a payload
    // the length field is filled in at construction and equals the size, while the default header
    // above keeps length 0 although its size is 14.
    Udp::CUdpHeader around(new Ip::CIpHeader(6, CIpAddress("1.1.1.1"), CIpAddress("2.2.2.2"), nullptr), 68, 67);
    EXPECT_EQ(around.getSize(), 32 + 14);
    EXPECT_EQ(around.getLength(), 46u);
    Tcp::CTcpHeader tcp(new Udp::CUdpHeader, 1, 2, 3, 4, 18);
    EXPECT_EQ(tcp.getSize(), 14 + 32);
    EXPECT_EQ(Tcp::CTcpHeader().getSize(), 32);
}

TEST_F(HeadersTest, FlagTextNamesTheSetFlagsInOrder)
{
    // The flags are bits: FIN 1, SYN 2, RST 4, PUSH 8 and ACK 16. So 18 is 2 + 16 and reads
    // SYN+ACK, and 31 has all five. The names run from the lowest bit to the highest, and no bits
    // give an empty text.
    const struct {
        std::uint8_t flags;
        const char* text;
    } rows[] = { { 18, "SYN+ACK" }, { 20, "RST+ACK" }, { 17, "FIN+ACK" }, { 24, "PUSH+ACK" }, { 4, "RST" },
        { 0, "" }, { 31, "FIN+SYN+RST+PUSH+ACK" } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.flags);
        Tcp::CTcpHeader header(nullptr, 0, 0, 0, 0, row.flags);
        EXPECT_EQ(header.getFlagText().toStdString(), row.text);
    }
    Tcp::CTcpHeader header(nullptr, 0, 0, 0, 0, 16);
    // The second argument chooses between adding and replacing. With false, 8 is added to the 16
    // already there and gives 24; with true the old bits go and 8 alone is left.
    header.setFlags(8, false);
    EXPECT_EQ(header.getFlags(), 24);
    header.setFlags(8, true);
    EXPECT_EQ(header.getFlags(), 8);
    Tcp::CTcpHeader ack(nullptr, 0, 0, 0, 0, 16);
    EXPECT_TRUE(ack.isPureAck());
    // A pure ACK needs both the ACK flag alone and no payload, so a payload ends it although the
    // flags stay 16.
    ack.setPayload(new Traffic::CPdu);
    EXPECT_FALSE(ack.isPureAck());
}

TEST_F(HeadersTest, SavedHeadersReadBackByPosition)
{
    auto* inner = new Udp::CUdpHeader(new Traffic::CPdu, 1025, 5000);
    inner->setChecksum(77);
    Ip::CIpHeader ip(17, CIpAddress("10.0.0.1"), CIpAddress("10.0.0.2"), inner);
    EXPECT_TRUE(::Test::selfReadingRoundTrip(ip));

    Tcp::CTcpHeader tcp(new Traffic::CPdu, 1025, 80, 7, 9, 24);
    tcp.setLength(5);
    tcp.setChecksum(3);
    QDomDocument doc;
    // The children are read by position: TYPE, SRC, DST, CHK, LENGTH, then the payload as a nested
    // PDU. A new element put between them would shift the later ones and break reading.
    const QDomElement element = tcp.serialize(doc);
    // LENGTH sits between CHK and the payload.
    EXPECT_EQ(element.childNodes().at(3).toElement().tagName(), QStringLiteral("CHK"));
    EXPECT_EQ(element.childNodes().at(4).toElement().tagName(), QStringLiteral("LENGTH"));
    EXPECT_EQ(element.childNodes().at(4).toElement().text(), QStringLiteral("5"));
    EXPECT_EQ(element.childNodes().at(5).toElement().tagName(), QStringLiteral("PDU"));
    std::unique_ptr<Traffic::CPdu> back(Traffic::createPduFromXml(element));
    auto* readTcp = dynamic_cast<Tcp::CTcpHeader*>(back.get());
    ASSERT_NE(readTcp, nullptr);
    EXPECT_EQ(readTcp->getSourcePort(), 1025u);
    EXPECT_EQ(readTcp->getDestinationPort(), 80u);
    EXPECT_EQ(readTcp->getChecksum(), 3u);
    EXPECT_EQ(readTcp->getLength(), 5);
    EXPECT_NE(readTcp->getPayload(), nullptr);
    // Counters and flags are not saved.
    EXPECT_EQ(readTcp->getSequenceNumber(), 0u);
    EXPECT_EQ(readTcp->getAcknowledgementNumber(), 0u);
    EXPECT_EQ(readTcp->getFlags(), 0);
    EXPECT_TRUE(::Test::selfReadingRoundTrip(tcp));
}

TEST_F(HeadersTest, BadSavedHeadersFailTheRead)
{
    // The %1 is the place of the payload. Empty, it gives a header without one; a bare PDU element
    // without TYPE is accepted as a payload too. The rows below each spoil one thing in such a
    // text.
    const QString good = QStringLiteral("<PDU><TYPE>CUdpHeader</TYPE><SRC>1</SRC><DST>2</DST><CHK>0</CHK>"
                                        "<LENGTH>14</LENGTH>%1</PDU>");
    EXPECT_NE(read(good.arg(QString())), nullptr);
    EXPECT_NE(read(good.arg(QStringLiteral("<PDU/>"))), nullptr);
    const struct {
        const char* what;
        QString text;
    } rows[] = {
        { "length not a number", QStringLiteral("<PDU><TYPE>CUdpHeader</TYPE><SRC>1</SRC><DST>2</DST><CHK>0</CHK>"
                                                "<LENGTH>ten</LENGTH></PDU>") },
        { "tcp length above a byte", QStringLiteral("<PDU><TYPE>CTcpHeader</TYPE><SRC>1</SRC><DST>2</DST><CHK>0</CHK>"
                                                    "<LENGTH>256</LENGTH></PDU>") },
        { "negative length", QStringLiteral("<PDU><TYPE>CTcpHeader</TYPE><SRC>1</SRC><DST>2</DST><CHK>0</CHK>"
                                            "<LENGTH>-1</LENGTH></PDU>") },
        { "source port out of range", QStringLiteral("<PDU><TYPE>CTcpHeader</TYPE><SRC>65536</SRC><DST>2</DST>"
                                                     "<CHK>0</CHK><LENGTH>0</LENGTH></PDU>") },
        { "destination port out of range", QStringLiteral("<PDU><TYPE>CUdpHeader</TYPE><SRC>1</SRC><DST>70000</DST>"
                                                          "<CHK>0</CHK><LENGTH>0</LENGTH></PDU>") },
        { "unknown payload class", good.arg(QStringLiteral("<PDU><TYPE>CArpPacket</TYPE></PDU>")) },
        { "payload that does not read", good.arg(QStringLiteral("<PDU><TYPE>CTcpHeader</TYPE><SRC>x</SRC></PDU>")) },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(read(row.text), nullptr);
    }
    // A chain nested past the bound.
    QString deep = QStringLiteral("<PDU/>");
    // Each pass wraps the chain in one more header. Starting from one element, it ends with
    // kMaxPduNesting + 3 nested PDU elements, clearly beyond the limit.
    for (int i = 0; i < Traffic::kMaxPduNesting + 2; ++i)
        deep = good.arg(deep);
    EXPECT_EQ(read(deep), nullptr);

    // A failed read leaves the header as it was.
    Tcp::CTcpHeader header(new Traffic::CPdu, 5, 6, 0, 0, 0);
    QDomDocument doc;
    // Row 3 is the one with source port 65536, so the order of the rows matters here. Port 5 and
    // the payload must survive, which means that values are checked before the header is changed.
    EXPECT_FALSE(header.deserialize(::Test::parseElement(doc, rows[3].text)));
    EXPECT_EQ(header.getSourcePort(), 5u);
    EXPECT_NE(header.getPayload(), nullptr);
}

TEST_F(HeadersTest, TheBufferHoldsPdusItDoesNotOwn)
{
    Traffic::CPdu a, b, c;
    Tcp::CTcpHeader segment;
    // The PDUs are locals and the buffer holds bare pointers to them, so it must not delete them
    // on removal, on clear or at its own end.
    Tcp::CTcpBuffer buffer(1);
    EXPECT_EQ(buffer.front(), nullptr);
    buffer.insertAt(0, &a);
    // An append is taken while the size is not above the capacity: with capacity 1 it works at
    // size 1 and fails at size 2. The later insertAt still succeeds at size 2, so that limit does
    // not bind it.
    EXPECT_TRUE(buffer.append(&b));
    EXPECT_FALSE(buffer.append(&c)); // already more than its capacity would take
    EXPECT_EQ(buffer.size(), 2);
    EXPECT_EQ(buffer.frontAsTcpHeader(), nullptr);
    buffer.insertAt(0, &segment);
    EXPECT_EQ(buffer.frontAsTcpHeader(), &segment);
    EXPECT_EQ(buffer.at(2), &b);
    EXPECT_EQ(buffer.at(3), nullptr);
    buffer.removeAt(1);
    buffer.removeFront();
    EXPECT_EQ(buffer.front(), &b);
    EXPECT_EQ(buffer.getClassName(), QStringLiteral("CTcpBuffer"));
    buffer.clear();
    EXPECT_EQ(buffer.size(), 0);
}

TEST_F(HeadersTest, FiltersFindTheirSegmentUnderTheLinkAndIpHeaders)
{
    const CMacAddress mac("0001.0001.0001");
    // The IP header says protocol 6 for both kinds of frame, even around a UDP header. The filters
    // must therefore go by the class of the transport header and not by the protocol number.
    auto frameOf = [&](Traffic::CPdu* transport) {
        return std::make_unique<Ethernet::CEthernetIIHeader>(
            new Ip::CIpHeader(6, CIpAddress("1.1.1.1"), CIpAddress("2.2.2.2"), transport), mac, mac, 0x0800);
    };
    Tcp::CTcpFilter tcp;
    Udp::CUdpSegmentFilter udp;
    EXPECT_EQ(tcp.getName(), QStringLiteral("TCP"));
    EXPECT_EQ(udp.getName(), QStringLiteral("UDP"));
    auto event = [](const Traffic::CSignal* pdu) {
        return std::make_unique<Traffic::CFrameInstance>(nullptr, nullptr, nullptr, pdu, nullptr, nullptr, 0);
    };
    const auto tcpFrame = frameOf(new Tcp::CTcpHeader);
    const auto udpFrame = frameOf(new Udp::CUdpHeader);
    Ethernet::CJamSignal jam;
    Ethernet::CEthernetIIHeader arp(new Arp::CArpPacket, mac, mac, 0x0806);
    EXPECT_TRUE(tcp.accepts(event(tcpFrame.get()).get()));
    EXPECT_FALSE(tcp.accepts(event(udpFrame.get()).get()));
    EXPECT_TRUE(udp.accepts(event(udpFrame.get()).get()));
    EXPECT_FALSE(udp.accepts(event(tcpFrame.get()).get()));
    // A jam signal has no headers to look into, and both filters let it through. The ARP frame has
    // no IP header and is refused by both.
    EXPECT_TRUE(tcp.accepts(event(&jam).get()));
    EXPECT_TRUE(udp.accepts(event(&jam).get()));
    EXPECT_FALSE(tcp.accepts(event(&arp).get()));
    EXPECT_FALSE(udp.accepts(event(&arp).get()));
}

TEST(TransportStartup, TheDeviceKindsGetTheRealTransportLayers)
{
    // The names below are looked up among the registered classes, so registration has to come
    // first. The casts then prove that the real classes were built.
    Transport::registerProcessClasses();
    std::unique_ptr<CProcess> tcp(Device::createProcess("Tcp::CTcpProcess", nullptr));
    std::unique_ptr<CProcess> udp(Device::createProcess("Udp::CUdpProcess", nullptr));
    EXPECT_NE(dynamic_cast<Tcp::CTcpProcess*>(tcp.get()), nullptr);
    EXPECT_NE(dynamic_cast<Udp::CUdpProcess*>(udp.get()), nullptr);

    // A PC builds them, and its DHCP client is bound to port 68.
    ::Test::CSimTime time;
    // The simulated time is declared before the PC and so outlives it.
    Device::CPc pc(QStringLiteral("PC0"));
    auto* pcTcp = pc.getProcess<Tcp::CTcpProcess>();
    auto* pcUdp = pc.getProcess<Udp::CUdpProcess>();
    ASSERT_NE(pcTcp, nullptr);
    ASSERT_NE(pcUdp, nullptr);
    EXPECT_EQ(pcTcp->getDevice(), &pc);
    EXPECT_NE(pcUdp->getProcessForPort(68), nullptr);
    EXPECT_EQ(pc.getUserTrafficProcess(Traffic::eTcpTraffic), pcTcp);
    EXPECT_EQ(pc.getUserTrafficProcess(Traffic::eUdpTraffic), pcUdp);
}

} // namespace

} // namespace HeadersCases
