/*
 * Fills protocol objects by hand, builds header page widgets from them and measures whether the
 * text in the page boxes is cut off or lies over a neighbour. A table of cases gives a group of
 * protocols one closure that appends finished pages to a list; the test runs the closures in turn,
 * shows the pages and measures them. The protocol objects are locals of the closures and are gone
 * when measuring starts, so a page has to write its texts while it is constructed. Words are
 * measured on the box as it stands, wrapped lines on a clone of its document.
 */
#include "engine/protocols/dhcp/DhcpPacket.h"
#include "engine/protocols/dns/DnsMessages.h"
#include "engine/protocols/dtp/DtpProcess.h"
#include "engine/protocols/eigrp/EigrpPacket.h"
#include "engine/protocols/ethernet/Dot1qHeader.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/framerelay/FrameRelayFrames.h"
#include "engine/protocols/hdlc/HdlcFrames.h"
#include "engine/protocols/http/HttpMessages.h"
#include "engine/protocols/ip/ArpPacket.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/ospf/OspfLsa.h"
#include "engine/protocols/ospf/OspfPacket.h"
#include "engine/protocols/ppp/PppFrames.h"
#include "engine/protocols/rip/RipPacket.h"
#include "engine/protocols/switching/StpFrame.h"
#include "engine/protocols/telnet/TelnetPacket.h"
#include "engine/protocols/tftp/TftpMessages.h"
#include "engine/protocols/transport/TcpHeader.h"
#include "engine/protocols/transport/UdpHeader.h"
#include "engine/protocols/vtp/VtpFrames.h"
#include "engine/protocols/wireless/WirelessHeader.h"
#include "gui/simulation/HeaderPageKit.h"
#include "gui/simulation/PDULinkStateViews.h"
#include "gui/simulation/PDULinkViews.h"
#include "gui/simulation/PDUNetworkViews.h"
#include "gui/simulation/PDURoutingViews.h"
#include "gui/simulation/PDU_DNSViews.h"
#include "gui/simulation/PDU_OSPFHelloViews.h"
#include "gui/simulation/PDU_WirelessViews.h"
#include "tests/gui/support/GuiKit.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QFontMetricsF>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtWidgets/QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace PDUValuesFitCases {

namespace {

using CPages = std::vector<std::unique_ptr<QWidget>>;

// Constructs the page and gives the list sole ownership of it. View has to be named by the caller
// because it cannot be deduced, while the arguments are forwarded unchanged. A null pointer
// argument must be written nullptr: a plain 0 would be deduced as int on its way through Args and
// would no longer convert to a pointer.
template <class View, class... Args> void page(CPages& pages, Args&&... args)
{
    pages.push_back(std::make_unique<View>(std::forward<Args>(args)...));
}

const CMacAddress kWideMac("FFFF.FFFF.FFFF");
const CMacAddress kMac("0001.4321.ABCD");
const CIpAddress kWideIp("255.255.255.255");
const CIpAddress kIp("192.168.100.200");

// Every header page kind, filled once with everyday values and once with the widest its fields take.
struct CFitCase
{
    // Points at a string literal, so it stays valid for the whole run. The test puts it into its
    // failure trace to tell which group of pages was being measured.
    const char* kind;
    // Appends pages to the list it is given and must add at least one, since the test stops on an
    // empty list.
    std::function<void(CPages&)> make;
};

// The table is built on the first call and shared by reference afterwards. Building it stores
// closures without creating a widget; widgets appear when a closure runs, which has to be after
// the fixture has started the GUI.
const std::vector<CFitCase>& fitCases()
{
    static const std::vector<CFitCase> cases = {
        { "Ethernet II",
            [](CPages& pages) {
                // The two check values differ in printed length: 0x12345 gives five hex digits,
                // 0x80000000 gives eight, the most a 32-bit value can need.
                Ethernet::CEthernetIIHeader typical(nullptr, kMac, kWideMac, 0x0800, 0x12345);
                Ethernet::CEthernetIIHeader widest(nullptr, kWideMac, kWideMac, 0xffff, 0x80000000u);
                page<CPDUEthernetII>(pages, nullptr, &typical);
                page<CPDUEthernetII>(pages, nullptr, &widest);
            } },
        { "802.3 and 802.3z",
            [](CPages& pages) {
                // These two page kinds are filled with wide values alone, without an everyday
                // counterpart.
                Ethernet::CIEEE802Dot3Header dot3(nullptr, kWideMac, kWideMac, 0xffff, 0x80000000u);
                Ethernet::CIEEE802Dot3zHeader dot3z(
                    nullptr, kWideMac, kWideMac, 0xffff, 0x80000000u, QStringLiteral("ext"));
                page<CPDUEthernet802_3>(pages, nullptr, &dot3);
                page<CPDUEthernet802_3z>(pages, nullptr, &dot3z);
            } },
        { "802.1Q",
            [](CPages& pages) {
                Switching::CDot1qHeader typical(nullptr, kMac, kWideMac, 1, 0x0800);
                // 4095 is 0xfff, the largest number that fits the twelve bits of a VLAN id.
                Switching::CDot1qHeader widest(nullptr, kWideMac, kWideMac, 4095, 0xffff);
                page<CPDUEthernet802_1q>(pages, nullptr, &typical);
                page<CPDUEthernet802_1q>(pages, nullptr, &widest);
            } },
        { "IP and ICMP",
            [](CPages& pages) {
                // The message is handed to the IP header as its payload and is not deleted here.
                // Its own page is built further down from the same pointer, while the header is
                // still in scope.
                auto* echo = new Icmp::CIcmpMessage(8, 0, 0);
                Ip::CIpHeader typical(1, CIpAddress("10.0.0.2"), CIpAddress("10.0.0.1"), echo);
                typical.setTtl(128);
                Ip::CIpHeader widest(0xffff, kWideIp, kIp, nullptr);
                // The values that follow are chosen for printed length, not for validity: in a
                // real IPv4 header the TTL has eight bits and the version four, yet 0xffff and 255
                // are passed.
                widest.setTtl(0xffff);
                widest.setTypeOfService(0xff);
                widest.setIdentification(0xffff);
                widest.setFlags(0xff);
                widest.setFragmentOffset(0xffff);
                widest.setOptions(0xffffffffu);
                widest.setPadding(0xffffffffu);
                widest.setVersion(255);
                Icmp::CIcmpMessage wideIcmp(0xff, 0xff, 0xffff);
                page<CPDUIP>(pages, nullptr, &typical);
                page<CPDUIP>(pages, nullptr, &widest);
                page<CPDUICMPHeader>(pages, nullptr, echo);
                page<CPDUICMPHeader>(pages, nullptr, &wideIcmp);
            } },
        { "TCP and UDP",
            [](CPages& pages) {
                Tcp::CTcpHeader typical(nullptr, 1025, 80, 1, 0, Tcp::CTcpHeader::eSyn);
                // 4294967295 is the longest decimal text of an unsigned 32-bit number, ten digits.
                // The flag value 0x1f sets five bits at once, so the flags box has to hold five
                // names joined by plus signs.
                Tcp::CTcpHeader widest(nullptr, 65535, 65535, 4294967295u, 4294967295u, 0x1f);
                widest.setChecksum(0xffffffffu);
                Udp::CUdpHeader udp(nullptr, 65535, 65535);
                udp.setLength(0xffff);
                udp.setChecksum(0xffffffffu);
                page<CPDUTCP>(pages, nullptr, &typical);
                page<CPDUTCP>(pages, nullptr, &widest);
                page<CPDUUDP>(pages, nullptr, &udp);
            } },
        { "ARP",
            [](CPages& pages) {
                Arp::CArpPacket request;
                Arp::CArpPacket widest(0xffff, kWideMac, kWideMac, kWideIp, kWideIp);
                page<CPDUARP>(pages, nullptr, &request);
                page<CPDUARP>(pages, nullptr, &widest);
            } },
        { "RIP",
            [](CPages& pages) {
                Rip::CRipPacket two(2);
                two.setCommand(Rip::CRipPacket::kResponse);
                Rip::CRipPacket widest(255);
                widest.setCommand(255);
                const Rip::CRipRoutePacket route(0xffff, 0xffff, kWideIp, kWideIp, kWideIp, 0xffffffffu);
                page<CPDURIPv2>(pages, nullptr, &two);
                page<CPDURIPv2>(pages, nullptr, &widest);
                // One route is shown under both versions because the page writes different texts:
                // version 2 prints the route tag and subnet mask, version 1 puts groups of zeros
                // into those two boxes.
                page<CPDURIPRoute>(pages, nullptr, &route, 2);
                page<CPDURIPRoute>(pages, nullptr, &route, 1);
            } },
        { "OSPF",
            [](CPages& pages) {
                Ospf::COspfHelloPacket hello;
                hello.setRouterId(kWideIp);
                hello.setAreaId(kWideIp);
                hello.setNetworkMask(kWideIp);
                hello.setHelloInterval(0xffff);
                hello.setRouterDeadInterval(0xffffffffu);
                hello.setOptions(0xff);
                hello.setRouterPriority(0xff);
                hello.setDesignatedRouter(kWideIp);
                hello.setBackupDesignatedRouter(kWideIp);
                hello.setPacketLength(0xffff);
                // Eight characters fill the OSPF authentication field completely; the page would
                // show no more of a longer password.
                hello.setPassword("longpass");
                hello.addNeighbor(kWideIp);
                page<CPDU_OSPFHello>(pages, nullptr, &hello);
                // The last argument is an index into the neighbours of the hello packet, so the
                // neighbour must have been added before this page is built.
                page<CPDU_OSPF_Neighbor>(pages, nullptr, &hello, 0);
                Ospf::COspfDDPacket dd;
                dd.setRouterId(kWideIp);
                dd.setAreaId(kWideIp);
                dd.setInterfaceMtu(0xffff);
                dd.setOptions(0xff);
                dd.setSequenceNumber(0xffffffffu);
                page<CPDU_OSPFDatabaseDescription>(pages, nullptr, &dd);
                Ospf::COspfLSAHeader header;
                header.setAge(0xffff);
                header.setOptions(0xff);
                header.setType(0xff);
                header.setLinkStateId(kWideIp);
                header.setAdvertisingRouter(kWideIp);
                // 0x80000000 read as a signed 32-bit number is -2147483648. With its minus sign it
                // takes eleven characters, one more than the largest unsigned value.
                header.setSequenceNumber(static_cast<std::int32_t>(0x80000000u));
                header.setChecksum(0xffff);
                header.setLength(0xffff);
                // This page takes the protocol object first and the null pointer second, the
                // reverse of the other pages in the table.
                page<CPDUOSPF_LSAHeader>(pages, &header, nullptr);
                Ospf::COspfLSRPacket request;
                request.addRequest(Ospf::COspfLSR(header));
                page<CPDU_OSPF_LinkStateRequest>(pages, nullptr, &request);
                // The entry is held in a named local because the page takes its address.
                const Ospf::COspfLSR entry = request.getRequest(0);
                page<CPDU_OSPFRqstHeader>(pages, nullptr, &entry);
                Ospf::COspfLSUPacket update;
                page<CPDU_OSPFLinkState_Update>(pages, nullptr, &update);
                Ospf::COspfLSAckPacket ack;
                ack.setRouterId(kWideIp);
                ack.addHeader(header);
                page<CPDUOSPF_LinkState_Acknwld>(pages, nullptr, &ack);
                Ospf::COspfRouterLSA router;
                router.setLinkStateId(kWideIp);
                router.setSequenceNumber(static_cast<std::int32_t>(0x80000000u));
                // The metric 65535 is the largest sixteen-bit value and prints as five decimal
                // digits.
                router.addLink(Ospf::COspfRouterLink(kWideIp, kWideIp, 3, 65535));
                page<CPDUOSPF_RouterLSA>(pages, nullptr, &router);
                const Ospf::COspfRouterLink link = router.getLink(0);
                page<CPDUOSPF_RouterLinks>(pages, nullptr, &link);
                Ospf::COspfNetworkLSA network;
                network.addAttachedRouter(kWideIp);
                page<CPDUOSPF_NetworkLSA>(pages, nullptr, &network);
                page<CPDUOSPF_NetworkAttRouter>(pages, nullptr, &network, 0);
            } },
        { "EIGRP",
            [](CPages& pages) {
                Eigrp::CEigrpPacket typical(5, 12, 11, 100);
                Eigrp::CEigrpPacket widest(0xff, 0xffffffffu, 0xffffffffu, 0xffffffffu);
                widest.setFlags(0xffffffffu);
                // The prefix 32 is the longest an IPv4 mask can have; the page prints it in hex as
                // 0x20.
                Eigrp::CEigrpInternal internal(kWideIp, kWideIp, 32);
                internal.setFlags(0xffff);
                internal.setReliability(255);
                internal.setLoad(255);
                internal.setDelay(0xffffffffu);
                internal.setBandwidth(0xffffffffu);
                internal.setMtu(0xffffffffu);
                internal.setHopCount(255);
                Eigrp::CEigrpParameters parameters(255, 255, 255, 255, 255, 65535);
                Eigrp::CEigrpSoftwareVersion software;
                page<CPDUEIGRP>(pages, nullptr, &typical);
                page<CPDUEIGRP>(pages, nullptr, &widest);
                page<CPDUEIGRPTLV_Internal>(pages, nullptr, &internal);
                page<CPDUEIGRPTLV_Parameters>(pages, nullptr, &parameters);
                page<CPDUEIGRPTLV_SoftwareVersion>(pages, nullptr, &software);
            } },
        { "DHCP",
            [](CPages& pages) {
                Dhcp::CDhcpPacket offer;
                offer.setOp(2);
                offer.setYourAddress(CIpAddress("192.168.0.10"));
                offer.setServerAddress(CIpAddress("192.168.0.1"));
                Dhcp::CDhcpPacket widest;
                widest.setOp(255);
                widest.setHardwareType(255);
                widest.setHardwareLength(255);
                widest.setHops(255);
                widest.setTransactionId(0xffffffffu);
                widest.setSeconds(0xffff);
                widest.setFlags(0xffff);
                widest.setClientAddress(kWideIp);
                widest.setYourAddress(kWideIp);
                widest.setServerAddress(kWideIp);
                widest.setGatewayAddress(kWideIp);
                widest.setClientHardwareAddress(kWideMac);
                page<CPDUDHCP>(pages, nullptr, &offer);
                page<CPDUDHCP>(pages, nullptr, &widest);
            } },
        { "DNS",
            [](CPages& pages) {
                Dns::CDnsHeader message(true);
                // The host name contains no space, so the measuring treats it as one word that has
                // to fit on a single line unbroken.
                message.addQuery(Dns::CDnsQuery("www.corvalumenix.lab"));
                message.addAnswer(Dns::CDnsResponse("www.corvalumenix.lab", kWideIp));
                page<CPDU_DNSHeader>(pages, nullptr, &message);
                // The question and answer pages get pointers obtained from the message, so they
                // have to be built while it is in scope.
                page<CPDU_DNSQuestion>(pages, nullptr, message.getQueryAt(0));
                page<CPDU_DNSAnswer>(pages, nullptr, message.getAnswerAt(0));
            } },
        { "HDLC, PPP and Frame Relay",
            [](CPages& pages) {
                Hdlc::CHdlcFrame hdlc(0xff, 0xffff, nullptr);
                Ppp::CPppFrame ppp(0xff, 0xffff, nullptr);
                // 0xffff does not fit the ten bits of a common DLCI. It is there to give four hex
                // digits, against 0x66 for the everyday 102 below.
                FrameRelay::CFrameRelayHeader relay(0xffff, false, 0xffff, nullptr);
                FrameRelay::CFrameRelayHeader typical(102, false, 0x0800, nullptr);
                page<CPDUHDLC>(pages, nullptr, &hdlc);
                page<CPDUPPP>(pages, nullptr, &ppp);
                page<CPDUFrameRelay>(pages, nullptr, &relay);
                page<CPDUFrameRelay>(pages, nullptr, &typical);
            } },
        { "wireless",
            [](CPages& pages) {
                Wireless::CWirelessHeader typical;
                Wireless::CWirelessHeader widest(
                    nullptr, 0xffff, kWideMac, kWideMac, kWideMac, kWideMac, 255, 0xffff);
                page<CPDU_Wireless>(pages, nullptr, &typical);
                page<CPDU_Wireless>(pages, nullptr, &widest);
            } },
        { "STP, VTP and DTP",
            [](CPages& pages) {
                // 61440 is 15 * 4096, the highest bridge priority in steps of 4096. One identifier
                // serves as root and as bridge, so both boxes get their longest text.
                const Stp::CStpId root(61440, kWideMac);
                Stp::CStpFrame bpdu(root, 0xffffffffu, root, 0xffff, true, true, 0xffff, 0xffff);
                page<CPDU_STPBPDU>(pages, nullptr, &bpdu);
                Vtp::CMd5Digest digest {};
                // With the bytes at 0xff the digest prints as 32 letters F in a row, a single long
                // word without a place to wrap.
                digest.fill(0xff);
                Vtp::CVtpSummaryFrame summary(
                    255, "corvalumenix", 255, 0xffffffffu, kWideIp, "930301000000", digest);
                page<CPDUVTP_Summary>(pages, nullptr, &summary);
                Vtp::CVtpSubsetFrame subset(255, "corvalumenix", 255, 0xffffffffu);
                // The new entry is handed to the subset frame and not deleted here; the VLAN page
                // below fetches it back by index while the frame still exists.
                subset.addVlanInfo(new Vtp::CVtpVlanInfo(4094, "VLAN4094", 255, 255));
                page<CPDUVTP_Subset>(pages, nullptr, &subset);
                page<CPDUVTP_VLAN_Information>(pages, nullptr, subset.getVlanInfoAt(0));
                Vtp::CVtpRequestFrame request(255, "corvalumenix", 0xffffffffu);
                page<CPDUVTP_Request>(pages, nullptr, &request);
                Dtp::CDtpFrame dtp;
                dtp.setDomain("corvalumenix");
                // Mode 0 has the longest mode name. It follows the caption without a space, as in
                // "DTP TYPE:Dynamic Desirable", so "TYPE:Dynamic" counts as one word.
                dtp.setMode(0);
                dtp.setNeighbor(kWideMac);
                page<CPDU_DTP>(pages, nullptr, &dtp);
            } },
        { "Telnet, TFTP and HTTP",
            [](CPages& pages) {
                // The Telnet and TFTP pages write fixed captions whatever the payload says, so it
                // is those captions that get measured.
                Telnet::CTelnetPacket telnet("show ip route");
                page<CPDU_TelnetData>(pages, nullptr, &telnet);
                Tftp::CTftpRequest read(1, "startup-config");
                page<CPDU_TFTP>(pages, nullptr, &read);
                Http::CHttpRequest http(0, "index.html", "", "");
                page<CPDU_HTTP>(pages, nullptr, &http);
            } },
    };
    return cases;
}

// What part of a written box's text its rectangle cannot show: each word must fit the line the box gives
// it, and the lines must fit its height unless the text is taller than the box even unwrapped.
QString clippedText(const QTextEdit* box)
{
    // contentsRect() leaves out the frame. The document keeps its margin on both sides, so 100
    // pixels inside with a margin of 4 leave 92 for a word.
    const QRect inside = box->contentsRect();
    const qreal margin = box->document()->documentMargin();
    const qreal room = inside.width() - 2 * margin;
    QStringList clipped;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // A fragment has one character format throughout, so bold text is measured in its bold
            // font and not in the default font of the box.
            const QTextFragment fragment = it.fragment();
            const QFontMetricsF metrics(fragment.charFormat().font());
            // Qt stores a <br> inside a block as U+2028, which has to be named because \s does not
            // cover it here. Empty parts arise where a break is followed by a space, and are
            // dropped.
            for (const QString& word : fragment.text().split(
                     QRegularExpression(QStringLiteral("[\\s\\x{2028}]")), Qt::SkipEmptyParts))
                if (metrics.horizontalAdvance(word) > room + 0.5)
                    clipped << word;
        }
    // The clone can be laid out at other widths without disturbing the live box, and unique_ptr
    // deletes it since it has no parent.
    std::unique_ptr<QTextDocument> document(box->document()->clone());
    document->setDefaultFont(box->font());
    // A text width of -1 turns wrapping off, so this height comes from the fixed line breaks
    // alone.
    document->setTextWidth(-1);
    const qreal unwrapped = document->size().height();
    document->setTextWidth(inside.width());
    // Both conditions are needed. In a box 20 high, a text that is 30 high wrapped and unwrapped
    // is not reported, since no width would help; one that grows from 15 to 30 by wrapping is. The
    // half pixel absorbs fractional layout sizes.
    if (document->size().height() > inside.height() + 0.5 && document->size().height() > unwrapped + 0.5)
        clipped << QStringLiteral("(lines below the box)");
    // An empty result means that everything fits, which is what the test compares against.
    return clipped.join(QLatin1Char(' '));
}

// Qt widgets need a running application object, so the GUI is started before a test body creates
// its first page.
class PDUValuesFitTest : public ::testing::Test
{
protected:
    void SetUp() override { GuiKit::startOnce(); }
};

TEST_F(PDUValuesFitTest, EveryValueOfEveryHeaderPageFitsItsBoxAtTheDefaultFont)
{
    for (const CFitCase& c : fitCases()) {
        SCOPED_TRACE(c.kind);
        CPages pages;
        c.make(pages);
        // A fatal failure leaves the whole test, so the cases after an empty one are not measured.
        ASSERT_FALSE(pages.empty());
        for (const auto& view : pages) {
            SCOPED_TRACE(view->metaObject()->className());
            // Showing the page polishes it and applies pending resizes; fonts and geometry may not
            // be final before that.
            view->show();
            std::vector<const QTextEdit*> boxes;
            for (const QTextEdit* box : view->findChildren<QTextEdit*>(Qt::FindDirectChildrenOnly)) {
                // Boxes without recorded markup hold no written text to measure. A box that may
                // scroll sideways is skipped too, because it can bring hidden text into view.
                if (HeaderPage::markupOf(box).isEmpty()
                    || box->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
                    continue;
                boxes.push_back(box);
                // Comparing with an empty string, not a flag, makes a failure print the words that
                // did not fit. Line breaks become bars so that the message stays on one line.
                EXPECT_EQ(clippedText(box).toStdString(), "")
                    << box->objectName().toStdString() << ": "
                    << box->toPlainText().replace(QLatin1Char('\n'), QLatin1Char('|')).toStdString() << " in "
                    << box->width() << " px";
                // Both rectangles are in page coordinates because the box is a direct child of the
                // page.
                EXPECT_TRUE(view->rect().contains(box->geometry())) << box->objectName().toStdString();
            }
            // Without this a page whose boxes were all skipped would pass with nothing measured.
            EXPECT_FALSE(boxes.empty());
            // A widened box pushes its neighbours along: none comes to lie over another further than the
            // shared borders of the drawing.
            const QList<QTextEdit*> all = view->findChildren<QTextEdit*>(Qt::FindDirectChildrenOnly);
            // Starting the inner index at i + 1 compares a pair once and no box with itself. The
            // boxes skipped above take part here too.
            for (qsizetype i = 0; i < all.size(); ++i)
                for (qsizetype j = i + 1; j < all.size(); ++j) {
                    // Boxes that lie apart have an empty intersection and pass. A shared strip 1
                    // wide and 40 high passes by its width, while an overlap of 10 by 20 fails on
                    // both sides.
                    const QRect common = all[i]->geometry() & all[j]->geometry();
                    EXPECT_TRUE(common.width() <= 2 || common.height() <= 2)
                        << all[i]->objectName().toStdString() << " over "
                        << all[j]->objectName().toStdString();
                }
        }
    }
}

} // namespace

} // namespace PDUValuesFitCases
