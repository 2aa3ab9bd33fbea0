/*
 * Builds header pages from small protocol objects and compares the texts in their named boxes with
 * exact expected strings. The usual path is to fill an object, construct the page on it and read
 * the page's box members directly, either as plain text or as the markup that was written. A page
 * takes its values at construction, so after changing an object the tests build a new page.
 * Several tests then call the page's languageChange slot, which keeps the values on some page
 * kinds and puts the design texts back on others.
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
#include "engine/protocols/lnq/LnqFrames.h"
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

#include <QtTest/QTest>
#include <QtWidgets/QTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace PDUViewCases {

namespace {

// Returns the text as a reader sees it: tags are gone, entities are resolved and a <br> has become
// a newline. The markup "<center>FCS:<br> 0xffffffff" therefore reads "FCS:\n0xffffffff", without
// the space after the break.
QString plain(const QTextEdit* box)
{
    return box->toPlainText();
}

// Calls the slot by name through the meta-object, which works for any page class and whatever the
// slot's C++ access is. invokeMethod() returns false if there is no such slot. The fatal assertion
// then leaves this helper, but the calling test goes on.
void languageChange(QWidget* page)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(page, "languageChange"));
}

// Starts the GUI before a test body runs, because the tests create widgets as local variables and
// those need an application object.
class PDUViewsTest : public ::testing::Test
{
protected:
    void SetUp() override { GuiKit::startOnce(); }
};

// Checks the three DNS pages: counts come from the message, names are shown literally, and fields
// without a value keep their bare caption.
TEST_F(PDUViewsTest, DnsPagesShowTheCountsNamesAndAddressAsText)
{
    Dns::CDnsHeader empty(false);
    CPDU_DNSHeader emptyView(nullptr, &empty);
    EXPECT_EQ(plain(emptyView.m_txtQDcount), QStringLiteral("QDCOUNT: 0"));
    EXPECT_EQ(plain(emptyView.m_txtAnCount), QStringLiteral("ANCOUNT: 0"));
    EXPECT_EQ(plain(emptyView.m_txtNSCount), QStringLiteral("NSCOUNT: 0"));
    EXPECT_EQ(plain(emptyView.m_txtArCount), QStringLiteral("ARCOUNT: 0"));
    EXPECT_EQ(plain(emptyView.m_txtID), QStringLiteral("ID"));
    EXPECT_EQ(plain(emptyView.m_txtOpcode), QStringLiteral("OPCODE"));
    // markupOf() gives the string as it was written, with the center tag left open, where plain()
    // gives the rendered text.
    EXPECT_EQ(HeaderPage::markupOf(emptyView.m_txtQDcount), QStringLiteral("<center>QDCOUNT: 0"));

    // The message is on the heap so that it can be destroyed at a chosen moment, after the three
    // views are built and before their texts are read. A view that read its message late would
    // then touch freed memory.
    auto message = std::make_unique<Dns::CDnsHeader>(true);
    message->addQuery(Dns::CDnsQuery("<img src=x>"));
    message->addAnswer(Dns::CDnsResponse("www.lab", CIpAddress("10.0.0.9")));
    CPDU_DNSHeader header(nullptr, message.get());
    CPDU_DNSQuestion question(nullptr, message->getQueryAt(0));
    CPDU_DNSAnswer answer(nullptr, message->getAnswerAt(0));
    message.reset(); // the views keep nothing of the message
    EXPECT_EQ(plain(header.m_txtQDcount), QStringLiteral("QDCOUNT: 1"));
    EXPECT_EQ(plain(header.m_txtAnCount), QStringLiteral("ANCOUNT: 1"));
    EXPECT_EQ(plain(question.m_txtName), QStringLiteral("NAME: <img src=x>"));
    // The angle brackets of the name are escaped in the markup, while the caption's own center tag
    // is not. That is why the plain text above shows the name exactly as given.
    EXPECT_EQ(HeaderPage::markupOf(question.m_txtName), QStringLiteral("<center>NAME: &lt;img src=x&gt;"));
    // toHtml() writes literal text with entities, so a real "<img" in it would mean that the name
    // had been parsed as an image tag.
    EXPECT_FALSE(question.m_txtName->toHtml().contains(QStringLiteral("<img")));
    EXPECT_EQ(plain(question.m_txtType), QStringLiteral("TYPE: 0x0001"));
    EXPECT_EQ(plain(question.m_txtClass), QStringLiteral("CLASS: 0x0001"));
    EXPECT_EQ(plain(answer.m_txtName), QStringLiteral("NAME: www.lab"));
    EXPECT_EQ(plain(answer.m_txtTtl), QStringLiteral("TTL"));
    // The length is that of the answer's data, the four bytes of an IPv4 address.
    EXPECT_EQ(plain(answer.m_txtLenght), QStringLiteral("LENGTH: 4"));
    EXPECT_EQ(plain(answer.m_txtAddress), QStringLiteral("ADDRESS: 10.0.0.9"));
    EXPECT_EQ(plain(answer.m_txtAddPlus), QString());
    // This box holds no text. It merely extends the drawing of the address field, so its missing
    // frame and its background colour are checked in place of a value.
    EXPECT_EQ(answer.m_txtAddPlus->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(answer.m_txtAddPlus->palette().color(QPalette::Base), QColor(255, 255, 205));
    EXPECT_STREQ(answer.metaObject()->className(), "CPDU_DNSAnswer");

    // A later languageChange() puts the design texts back.
    languageChange(&question);
    EXPECT_EQ(plain(question.m_txtName), QStringLiteral("NAME"));
}

// Runs the DTP page over a table of domains, modes and states, then checks how the page limits its
// size.
TEST_F(PDUViewsTest, DtpPageShowsTheRecordsAndTheModeNames)
{
    struct CCase
    {
        std::string domain;
        std::int32_t mode;
        std::uint8_t status;
        const char* length;
        const char* type;
        const char* state;
    };
    // The length is the number of characters in hex: "0123456789" and "<b>lab</b>" both have ten
    // and give "a". The state text follows the status field and not the mode, so mode 0 can go
    // with Access. Mode 7 is outside the four named modes and leaves the name empty.
    const CCase cases[] = {
        { "0123456789", 0, 1, "LENGTH: a", "DTP TYPE:Dynamic Desirable", "STATUS: Access" },
        { "", 1, 0, "LENGTH: 0", "DTP TYPE:Dynamic Auto", "STATUS: Trunk" },
        { "lab", 2, 0, "LENGTH: 3", "DTP TYPE:Trunk", "STATUS: Trunk" },
        { "lab", 3, 1, "LENGTH: 3", "DTP TYPE:Access", "STATUS: Access" },
        { "<b>lab</b>", 7, 0, "LENGTH: a", "DTP TYPE:", "STATUS: Trunk" },
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.domain);
        Dtp::CDtpFrame frame;
        frame.setDomain(c.domain);
        frame.setMode(c.mode);
        frame.setStatus(c.status);
        frame.setNeighbor(CMacAddress("0001.4321.ABCD"));
        CPDU_DTP view(nullptr, &frame);
        EXPECT_EQ(plain(view.m_txtVersion), QStringLiteral("VERSION: 1"));
        EXPECT_EQ(plain(view.m_txtLenght), QString::fromLatin1(c.length));
        EXPECT_EQ(
            plain(view.m_txtDomainName), QStringLiteral("DOMAIN NAME: ") + QString::fromStdString(c.domain));
        EXPECT_EQ(plain(view.m_DtpType), QString::fromLatin1(c.type));
        EXPECT_EQ(plain(view.m_txtStatus), QString::fromLatin1(c.state));
        EXPECT_EQ(plain(view.m_txtLengthtype2), QStringLiteral("LENGTH: 1"));
        EXPECT_EQ(plain(view.m_txtLengthtype3), QStringLiteral("LENGTH: 1"));
        // The fourth record holds the neighbour's MAC address, hence six bytes, while the two
        // records before it hold one byte each.
        EXPECT_EQ(plain(view.m_txtLenghtType4), QStringLiteral("LENGTH: 6"));
        EXPECT_EQ(plain(view.m_txtNeighborAdd), QStringLiteral("NEIGHBOR MAC ADDRESS: 0001.4321.ABCD"));
        EXPECT_EQ(plain(view.m_txtType3), QStringLiteral("TYPE: 3"));
        EXPECT_EQ(plain(view.m_txtLengthPlus), QString());
        EXPECT_EQ(view.m_txtLenght->palette().color(QPalette::Base), QColor(255, 255, 127));
        EXPECT_EQ(view.textEdit44->palette().color(QPalette::Base), QColor(170, 255, 127));
        EXPECT_EQ(view.m_txtMacstart->palette().color(QPalette::Base), QColor(170, 0, 255));
        // A domain that looks like markup must show up as text. If it had been parsed, the
        // document would contain a real bold tag or have lost the brackets.
        EXPECT_FALSE(view.m_txtDomainName->toHtml().contains(QStringLiteral("<b>")));
    }
    Dtp::CDtpFrame frame;
    CPDU_DTP view(nullptr, &frame);
    // The page keeps its limits, both widened by what its values need.
    const int widened = view.minimumWidth() - 380;
    EXPECT_GE(widened, 0);
    // resize() clamps to the widget's limits, so asking for far too much and then far too little
    // reveals both of them.
    view.resize(5000, 5000);
    EXPECT_EQ(view.size(), QSize(500 + widened, 500));
    view.resize(10, 10);
    EXPECT_EQ(view.size(), QSize(380 + widened, 290));
}

// The HTTP page writes a fixed caption and nothing from the header it is given.
TEST_F(PDUViewsTest, HttpPageShowsOnlyItsDataBox)
{
    Http::CHttpHeader header(200);
    CPDU_HTTP view(nullptr, &header);
    EXPECT_EQ(plain(view.m_txtHttpData), QStringLiteral("HTTP DATA"));
    EXPECT_EQ(view.size(), QSize(450, 120));
}

// Builds the database description page twice from one packet, first without LSA headers and then
// with three, to see the packet length follow the contents.
TEST_F(PDUViewsTest, DatabaseDescriptionShowsTheOspfHeaderAndItsFields)
{
    Ospf::COspfDDPacket packet;
    packet.setRouterId(CIpAddress("1.1.1.1"));
    packet.setAreaId(CIpAddress("0.0.0.0"));
    packet.setInterfaceMtu(1500);
    packet.setOptions(2);
    packet.setSequenceNumber(0x80000001u);
    packet.setAuthenticationBytes("abcdefgh");
    {
        // The inner scope ends this view before the packet is changed; the second view below is
        // built afresh to pick up the changes.
        CPDU_OSPFDatabaseDescription view(nullptr, &packet);
        EXPECT_EQ(plain(view.m_txtType2), QStringLiteral("TYPE: 2"));
        // 32 is the 24-byte OSPF header plus the 8-byte body of a database description without LSA
        // headers.
        EXPECT_EQ(plain(view.m_txtPacketLen), QStringLiteral("PACKET LEN: 32"));
        EXPECT_EQ(plain(view.m_txtRouterID), QStringLiteral("ROUTER ID: 1.1.1.1"));
        EXPECT_EQ(plain(view.m_txtAreaID), QStringLiteral("AREA ID: 0.0.0.0"));
        // "CHECK SUM: " is eleven characters long, so this compares the caption and leaves the
        // computed number open.
        EXPECT_EQ(plain(view.m_txtCheckSum).left(11), QStringLiteral("CHECK SUM: "));
        EXPECT_EQ(plain(view.m_txtAuthentication), QStringLiteral("AUTHENTICATION: abcdefgh"));
        EXPECT_EQ(plain(view.m_txtInterface), QStringLiteral("INTERFACE MTU: 1500"));
        EXPECT_EQ(plain(view.m_txtOption), QStringLiteral("OPTIONS: 2"));
        // The page prints the sequence number as signed: 0x80000001 is -2147483648 + 1, which
        // gives -2147483647.
        EXPECT_EQ(plain(view.m_txtDDSequenceNum), QStringLiteral("DD SEQUENCE NUM: -2147483647"));
        EXPECT_EQ(plain(view.m_txtIMMS), QStringLiteral("I+M+MS"));
        EXPECT_EQ(plain(view.m_txtVersionNum), QStringLiteral("VERSION NUM: 2"));
    }
    for (int i = 0; i < 3; ++i)
        packet.addHeader(Ospf::COspfLSAHeader());
    packet.setPassword("ab");
    CPDU_OSPFDatabaseDescription view(nullptr, &packet);
    // An LSA header takes 20 bytes, so three of them bring the length from 32 to 92.
    EXPECT_EQ(plain(view.m_txtPacketLen), QStringLiteral("PACKET LEN: 92"));
    // A password shorter than the eight-byte field is shown without padding.
    EXPECT_EQ(plain(view.m_txtAuthentication), QStringLiteral("AUTHENTICATION: ab"));
}

// Checks the IP page and the ICMP page of one echo request, then an IP header left mostly at its
// defaults.
TEST_F(PDUViewsTest, IpAndIcmpPagesOfAnEchoShowTheirFields)
{
    // The message is passed to the IP header as payload and not deleted here. The ICMP page reads
    // the same object, so it has to be built while the header exists.
    auto* echo = new Icmp::CIcmpMessage(8, 0, 0);
    Ip::CIpHeader ip(1, CIpAddress("10.0.0.2"), CIpAddress("10.0.0.1"), echo);
    ip.setTtl(128);
    ip.setTypeOfService(0xb8);
    ip.setIdentification(0x1f);
    CPDUIP ipView(nullptr, &ip);
    CPDUICMPHeader icmpView(nullptr, echo);
    EXPECT_EQ(plain(ipView.m_txtVer), QStringLiteral("4"));
    // The header length, total length and checksum boxes show their captions alone, with no number
    // from the header.
    EXPECT_EQ(plain(ipView.m_txtIHL), QStringLiteral("IHL"));
    EXPECT_EQ(plain(ipView.m_txtDSCP), QStringLiteral("DSCP: 0xb8"));
    EXPECT_EQ(plain(ipView.m_txtTotalLength), QStringLiteral("TL"));
    EXPECT_EQ(plain(ipView.m_txtID), QStringLiteral("ID: 0x1f"));
    EXPECT_EQ(plain(ipView.m_txtTTL), QStringLiteral("TTL: 128"));
    // The protocol is printed in hex without padding, while the TTL above is decimal. For protocol
    // 1 the base cannot be seen except by its 0x prefix.
    EXPECT_EQ(plain(ipView.m_txtProtocol), QStringLiteral("PRO: 0x1"));
    EXPECT_EQ(plain(ipView.m_txtHeaderChecksum), QStringLiteral("CHKSUM"));
    EXPECT_EQ(plain(ipView.m_txtSrcIP), QStringLiteral("SRC IP: 10.0.0.2"));
    EXPECT_EQ(plain(ipView.m_txtDestIP), QStringLiteral("DST IP: 10.0.0.1"));
    EXPECT_EQ(plain(ipView.m_txtOptions), QStringLiteral("OPT: 0x0"));
    EXPECT_EQ(plain(ipView.m_txtPadding), QStringLiteral("0x0"));
    EXPECT_EQ(HeaderPage::markupOf(ipView.m_txtTTL), QStringLiteral("<center>TTL: 128"));
    EXPECT_EQ(ipView.m_txtDSCP->toolTip(), QStringLiteral("Differentiated Services Code Point"));
    EXPECT_EQ(ipView.m_txtVer->toolTip(), QStringLiteral("Version Field of IP Header"));
    EXPECT_EQ(plain(icmpView.m_txtType), QStringLiteral("TYPE: 0x8"));
    EXPECT_EQ(plain(icmpView.m_txtCode), QStringLiteral("CODE: 0x0"));
    EXPECT_EQ(plain(icmpView.m_txtChecksum), QStringLiteral("CHECKSUM"));

    // Their languageChange() keeps the values; the IP page's caption is its own.
    languageChange(&ipView);
    languageChange(&icmpView);
    EXPECT_EQ(ipView.windowTitle(), QStringLiteral("CPDUIP"));
    EXPECT_EQ(plain(ipView.m_txtTTL), QStringLiteral("TTL: 128"));
    EXPECT_EQ(plain(icmpView.m_txtType), QStringLiteral("TYPE: 0x8"));

    Ip::CIpHeader unset;
    unset.setProtocol(6);
    unset.setFlags(0xff);
    unset.setOptions(0xffffffffu);
    CPDUIP unsetView(nullptr, &unset);
    EXPECT_EQ(plain(unsetView.m_txtSrcIP), QStringLiteral("SRC IP: 0.0.0.0"));
    EXPECT_EQ(plain(unsetView.m_txtProtocol), QStringLiteral("PRO: 0x6"));
    // A real flags field has three bits, but the page prints the stored byte as it is, so 0xff
    // appears whole.
    EXPECT_EQ(plain(unsetView.m_txtFlag), QStringLiteral("0xff"));
    EXPECT_EQ(plain(unsetView.m_txtOptions), QStringLiteral("OPT: 0xffffffff"));
}

// The flags text follows a fixed order of names, PSH, SYN, RST, FIN, ACK, whatever the order of
// the bits.
TEST_F(PDUViewsTest, TcpFlagsReadInTheirOwnOrder)
{
    using Tcp::CTcpHeader;
    struct CCase
    {
        std::uint8_t flags;
        const char* text;
    };
    // The rows cover two and three flags, none, a single one and the full set. In the second row
    // ACK is named first in the expression but comes last in the text. Having no flag gives a text
    // of its own and not an empty box.
    const CCase cases[] = {
        { CTcpHeader::eSyn | CTcpHeader::eAck, "SYN + ACK" },
        { CTcpHeader::eAck | CTcpHeader::ePsh | CTcpHeader::eFin, "PSH + FIN + ACK" },
        { 0, "NO FLAGS" },
        { CTcpHeader::eRst, "RST" },
        { 0x1f, "PSH + SYN + RST + FIN + ACK" },
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.text);
        // 4000000000 is above 2147483647, so a signed conversion would turn it into -294967296.
        // The expected text further down catches that.
        CTcpHeader header(nullptr, 1025, 80, 4000000000u, 7, c.flags);
        header.setChecksum(0xffffffffu);
        CPDUTCP view(nullptr, &header);
        // The flags text is written into the box named m_txtReserved_2.
        EXPECT_EQ(plain(view.m_txtReserved_2), QString::fromLatin1(c.text));
        // This page writes its center tag in capitals. The comparison is case-sensitive because
        // markupOf() returns the string unchanged.
        EXPECT_EQ(HeaderPage::markupOf(view.m_txtReserved_2),
            QStringLiteral("<CENTER>") + QString::fromLatin1(c.text));
        EXPECT_EQ(plain(view.m_txtSourcePort), QStringLiteral("SRC PORT: 1025"));
        EXPECT_EQ(plain(view.m_txtDestPort), QStringLiteral("DEST PORT: 80"));
        EXPECT_EQ(plain(view.m_txtSeqNum), QStringLiteral("SEQUENCE NUM: 4000000000"));
        EXPECT_EQ(plain(view.m_txtAckNum), QStringLiteral("ACK NUM: 7"));
        EXPECT_EQ(plain(view.m_txtChecksum), QStringLiteral("CHECKSUM: 0xffffffff"));
        EXPECT_EQ(plain(view.m_txtData), QStringLiteral("DATA (VARIABLE)"));
        EXPECT_EQ(plain(view.m_txtWindow), QStringLiteral("WINDOW"));
    }
}

// Checks that the UDP length covers header and payload and is printed in hex.
TEST_F(PDUViewsTest, UdpPageShowsTheSizeWithItsPayloadInHex)
{
    // 26 bytes of request on 14 of header: 40 in all.
    Udp::CUdpHeader header(new Http::CHttpRequest(0, std::string(25, 'p'), "", ""), 1029, 53);
    // Pins the size first, so that a changed message size is told apart from wrong formatting. The
    // test stops here in that case, because the expected 0x28, which is 2 * 16 + 8 = 40, would no
    // longer apply.
    ASSERT_EQ(header.getSize(), 40);
    CPDUUDP view(nullptr, &header);
    EXPECT_EQ(plain(view.m_txtLength), QStringLiteral("LENGTH: 0x28"));
    EXPECT_EQ(plain(view.m_txtSourcePort), QStringLiteral("SRC PORT: 1029"));
    EXPECT_EQ(plain(view.m_txtDestPort), QStringLiteral("DEST PORT: 53"));
    EXPECT_EQ(plain(view.m_txtChecksum), QStringLiteral("CHECKSUM: 0x0"));
    EXPECT_EQ(plain(view.m_txtData), QStringLiteral("DATA (VARIABLE)"));
}

// Checks the four Ethernet page kinds. Their captions and line breaks differ slightly, so the
// expected strings cannot be shared between them.
TEST_F(PDUViewsTest, EthernetFramesShowAddressesTypesAndUnsignedChecks)
{
    const CMacAddress source("0001.4321.ABCD");
    const CMacAddress destination("FFFF.FFFF.FFFF");
    Ethernet::CEthernetIIHeader two(nullptr, source, destination, 0x0800, 0xffffffffu);
    CPDUEthernetII twoView(nullptr, &two);
    // The preamble is a fixed pattern and the newline comes from a <br> in the markup.
    EXPECT_EQ(plain(twoView.m_txtPreamble), QStringLiteral("PREAMBLE:\n101010...1011"));
    EXPECT_EQ(plain(twoView.m_txtDestAddr), QStringLiteral("DEST MAC: FFFF.FFFF.FFFF"));
    EXPECT_EQ(plain(twoView.m_txtSrcAddr), QStringLiteral("SRC MAC: 0001.4321.ABCD"));
    // Hex values are printed without leading zeros, so the type 0x0800 appears as 0x800.
    EXPECT_EQ(plain(twoView.m_txtType), QStringLiteral("TYPE:\n0x800"));
    EXPECT_EQ(plain(twoView.m_txtData), QStringLiteral("DATA (VARIABLE LENGTH)"));
    // The check value has its top bit set. Printing it as 0xffffffff shows that it is treated as
    // unsigned.
    EXPECT_EQ(plain(twoView.m_txtFCS), QStringLiteral("FCS:\n0xffffffff"));
    EXPECT_EQ(HeaderPage::markupOf(twoView.m_txtFCS), QStringLiteral("<center>FCS:<br> 0xffffffff"));

    Ethernet::CIEEE802Dot3Header dot3(nullptr, source, destination, 0x26, 0);
    CPDUEthernet802_3 dot3View(nullptr, &dot3);
    // The narrow delimiter box puts its letters on separate lines, hence the newlines between
    // them.
    EXPECT_EQ(plain(dot3View.m_txtSFD), QStringLiteral("S\nF\nD"));
    EXPECT_EQ(plain(dot3View.m_txtDestAddr), QStringLiteral("DEST ADDR:\nFFFF.FFFF.FFFF"));
    EXPECT_EQ(plain(dot3View.m_txtLength), QStringLiteral("LENGTH / TYPE:\n0x26"));
    // Here a space stands before the line break, unlike in the Ethernet II page, and the plain
    // text keeps it.
    EXPECT_EQ(plain(dot3View.m_txtFCS), QStringLiteral("FCS: \n0x0"));

    Ethernet::CIEEE802Dot3zHeader dot3z(
        nullptr, source, destination, 0x26, 0x80000000u, QStringLiteral("ext"));
    CPDUEthernet802_3z dot3zView(nullptr, &dot3z);
    EXPECT_EQ(plain(dot3zView.m_txtFCS), QStringLiteral("FCS: \n0x80000000"));
    // The frame was given the extension text "ext", but the box shows its caption alone.
    EXPECT_EQ(plain(dot3zView.m_txtExtension), QStringLiteral("EXTENSION"));
    EXPECT_EQ(plain(dot3zView.m_txtSrcAddr), QStringLiteral("SRC ADDR:\n0001.4321.ABCD"));

    // The tagged frame shows its VLAN in the TCI and its own type, not a constant.
    Switching::CDot1qHeader tagged(nullptr, source, destination, 10, 0x0806);
    CPDUEthernet802_1q taggedView(nullptr, &tagged);
    EXPECT_EQ(plain(taggedView.m_txtTPID), QStringLiteral("TPID:\n0x8100"));
    // The VLAN id is printed in hex, so 10 becomes 0xa.
    EXPECT_EQ(plain(taggedView.m_txtTCI), QStringLiteral("TCI:\n0xa"));
    EXPECT_EQ(plain(taggedView.m_txtType), QStringLiteral("TYPE:\n0x806"));
    EXPECT_EQ(plain(taggedView.m_txtFCS), QStringLiteral("FCS:\n0x0"));
    // A second frame with another VLAN and another type guards against a tag value that happens to
    // match the first one.
    Switching::CDot1qHeader vlanOne(nullptr, source, destination, 1, 0x0800);
    CPDUEthernet802_1q vlanOneView(nullptr, &vlanOne);
    EXPECT_EQ(plain(vlanOneView.m_txtTCI), QStringLiteral("TCI:\n0x1"));

    // languageChange() sets the caption only.
    languageChange(&taggedView);
    EXPECT_EQ(taggedView.windowTitle(), QStringLiteral("CPDUEthernet802_1q"));
    // The value must survive the language change, since this page's slot does not rewrite its
    // boxes.
    EXPECT_EQ(plain(taggedView.m_txtTCI), QStringLiteral("TCI:\n0xa"));
}

// Checks the HDLC, PPP and Frame Relay pages, which print hex numbers without leading zeros.
TEST_F(PDUViewsTest, SerialFramesShowTheirFieldsUnpadded)
{
    Hdlc::CHdlcFrame hdlc(0x0f, 0x0800, nullptr);
    CPDUHDLC hdlcView(nullptr, &hdlc);
    // The flag is shown in binary; 0111 1110 is 0x7e, the HDLC frame delimiter, and it appears at
    // both ends.
    EXPECT_EQ(plain(hdlcView.m_txtFlag), QStringLiteral("FLG:\n0111 1110"));
    EXPECT_EQ(plain(hdlcView.m_txtAddr), QStringLiteral("ADR:\n0xf"));
    EXPECT_EQ(plain(hdlcView.m_txtData), QStringLiteral("DATA: (VARIABLE LENGTH)"));
    EXPECT_EQ(plain(hdlcView.m_txtEndFlag), QStringLiteral("FLG:\n0111 1110"));
    // Only the caption and the hex prefix are fixed here; the test leaves the control value itself
    // open.
    EXPECT_TRUE(plain(hdlcView.m_txtControl).startsWith(QStringLiteral("CONTROL:\n0x")));

    Ppp::CPppFrame ppp(0xff, 0x0021, nullptr);
    CPDUPPP pppView(nullptr, &ppp);
    EXPECT_EQ(plain(pppView.m_txtAddr), QStringLiteral("ADR:\n0xff"));
    // The control byte is not passed to the constructor above. The page shows 0x3, the value PPP
    // uses for unnumbered information.
    EXPECT_EQ(plain(pppView.m_txtCTR), QStringLiteral("CTR:\n0x3"));
    EXPECT_EQ(plain(pppView.m_txtProtocol), QStringLiteral("PROTOCOL:\n0x21"));
    EXPECT_EQ(plain(pppView.m_txtLCP), QStringLiteral("LCP: (VARIABLE LENGTH)"));
    EXPECT_EQ(plain(pppView.m_txtFCS), QStringLiteral("FCS:\n0x0"));

    FrameRelay::CFrameRelayHeader relay(102, false, 0x0800, nullptr);
    CPDUFrameRelay relayView(nullptr, &relay);
    // The circuit number 102 is 6 * 16 + 6, so it shows as 0x66.
    EXPECT_EQ(plain(relayView.m_txtAddr), QStringLiteral("ADDRESS:\n0x66"));
    EXPECT_EQ(plain(relayView.m_txtFCS), QStringLiteral("FCS:\n0x0"));
    languageChange(&relayView);
    EXPECT_EQ(relayView.windowTitle(), QStringLiteral("CPDUFrameRelay"));
    EXPECT_EQ(plain(relayView.m_txtAddr), QStringLiteral("ADDRESS:\n0x66"));
}

// Checks that the RIP message page names its version and that the route page changes two of its
// boxes with the version.
TEST_F(PDUViewsTest, RipMessagesShowTheirVersionAndEntriesByVersion)
{
    Rip::CRipPacket two(2);
    two.setCommand(Rip::CRipPacket::kResponse);
    CPDURIPv2 twoView(nullptr, &two);
    EXPECT_EQ(twoView.m_headerType->text(), QStringLiteral("RIP v.2"));
    EXPECT_EQ(plain(twoView.m_txtCMD), QStringLiteral("CMD: 0x2"));
    EXPECT_EQ(plain(twoView.m_txtVersion), QStringLiteral("VER: 0x2"));
    EXPECT_EQ(plain(twoView.m_txtZero), QStringLiteral("0000 0000 0000 0000"));
    Rip::CRipPacket ten(10);
    CPDURIPv2 tenView(nullptr, &ten);
    // The version in the title is hex as well: 10 appears as "a". With version 2 alone the base
    // would not show.
    EXPECT_EQ(tenView.m_headerType->text(), QStringLiteral("RIP v.a"));

    // The metric 16, which RIP uses for an unreachable network, is expected as 0x10, and the tag
    // 0x1f checks the printing of a letter digit.
    const Rip::CRipRoutePacket route(
        2, 0x1f, CIpAddress("10.1.0.0"), CIpAddress("255.255.0.0"), CIpAddress("10.0.0.1"), 16);
    CPDURIPRoute second(nullptr, &route, 2);
    EXPECT_EQ(plain(second.m_txtAddressFamily), QStringLiteral("ADDR FAMILY: 0x2"));
    EXPECT_EQ(plain(second.m_txtRouteTag), QStringLiteral("ROUTE TAG: 0x1f"));
    EXPECT_EQ(plain(second.m_txtNetworkAddr), QStringLiteral("NETWORK: 10.1.0.0"));
    EXPECT_EQ(plain(second.m_txtSubnetMask), QStringLiteral("SUBNET: 255.255.0.0"));
    EXPECT_EQ(plain(second.m_txtNextHop), QStringLiteral("NEXT HOP: 10.0.0.1"));
    EXPECT_EQ(plain(second.m_txtMetric), QStringLiteral("METRIC: 0x10"));
    // Only the low byte of the version counts: 0x101 is version 1.
    CPDURIPRoute first(nullptr, &route, 0x101);
    // RIP version 1 has no route tag or subnet mask, so the page shows zeros there although the
    // route carries both. The next hop is still printed from the route.
    EXPECT_EQ(plain(first.m_txtRouteTag), QStringLiteral("0000 0000 0000 0000"));
    EXPECT_EQ(plain(first.m_txtSubnetMask), QStringLiteral("0000 0000 0000 0000"));
    EXPECT_EQ(plain(first.m_txtNextHop), QStringLiteral("NEXT HOP: 10.0.0.1"));
    languageChange(&first);
    EXPECT_EQ(first.windowTitle(), QStringLiteral("CPDURIPRoute"));
    EXPECT_EQ(plain(first.m_txtMetric), QStringLiteral("METRIC: 0x10"));
}

// Checks the EIGRP packet page and three TLV pages. The base changes from field to field, so the
// expected strings also record which fields are hex and which are decimal.
TEST_F(PDUViewsTest, EigrpPacketsAndTheirTlvsShowWhatTheyCarry)
{
    // The four numbers turn up as opcode 5, sequence 12, acknowledgement 11 and autonomous system
    // 100. They differ from one another, so swapped arguments would be noticed.
    Eigrp::CEigrpPacket packet(5, 12, 11, 100);
    CPDUEIGRP view(nullptr, &packet);
    EXPECT_EQ(plain(view.m_txtVersion), QStringLiteral("VER: 0x2"));
    EXPECT_EQ(plain(view.m_txtOP), QStringLiteral("OPC: 0x5"));
    EXPECT_EQ(plain(view.m_txtChecksum), QStringLiteral("CHECKSUM: 0x0"));
    EXPECT_EQ(plain(view.m_txtFlags), QStringLiteral("FLAGS: 0x0"));
    EXPECT_EQ(plain(view.m_txtSeqNum), QStringLiteral("SEQ. NUM: 12"));
    EXPECT_EQ(plain(view.m_txtAckNum), QStringLiteral("ACKNUM: 11"));
    EXPECT_EQ(plain(view.m_txtASNum), QStringLiteral("AUTONOMOUS SN: 100"));

    // The next hop comes first and the destination second, as the two address checks below show.
    // The prefix length 24 is expected as 0x18.
    Eigrp::CEigrpInternal internal(CIpAddress("0.0.0.0"), CIpAddress("192.168.1.0"), 24);
    internal.setFlags(0xffff);
    internal.setReliability(255);
    internal.setLoad(1);
    internal.setDelay(0xffffffffu);
    internal.setBandwidth(256);
    internal.setMtu(1500);
    internal.setHopCount(3);
    CPDUEIGRPTLV_Internal internalView(nullptr, &internal);
    EXPECT_EQ(plain(internalView.m_txtType), QStringLiteral("TYPE: 0x102"));
    EXPECT_EQ(plain(internalView.m_txtDestLength), QStringLiteral("LENGTH: 0x1d"));
    EXPECT_EQ(plain(internalView.m_txtNextHop), QStringLiteral("NEXT HOP: 0.0.0.0"));
    // A delay with its bits all set must read 4294967295; a signed conversion would print -1.
    EXPECT_EQ(plain(internalView.m_txtDelay), QStringLiteral("DELAY: 4294967295"));
    EXPECT_EQ(plain(internalView.m_txtBandwidth), QStringLiteral("BANDWIDTH: 256"));
    EXPECT_EQ(plain(internalView.m_txtMTU), QStringLiteral("MTU: 1500"));
    EXPECT_EQ(plain(internalView.m_txtHopCount), QStringLiteral("HOP CNT: 3"));
    // Reliability is printed in hex but the load next to it in decimal.
    EXPECT_EQ(plain(internalView.m_txtReliability), QStringLiteral("REL: 0xff"));
    EXPECT_EQ(plain(internalView.m_txtLoad), QStringLiteral("LOAD: 1"));
    EXPECT_EQ(plain(internalView.m_txtReserved), QStringLiteral("RESERVED: 0xffff"));
    EXPECT_EQ(plain(internalView.m_txtPrefix), QStringLiteral("PREFIX: 0x18"));
    EXPECT_EQ(plain(internalView.m_txtDestination), QStringLiteral("DESTINATION: 192.168.1.0"));
    // The markup has a space after the center tag. Rendering drops it, so it shows here and not in
    // the plain text.
    EXPECT_EQ(HeaderPage::markupOf(internalView.m_txtLoad), QStringLiteral("<center> LOAD: 1"));

    // The first five numbers are the K values and the sixth is the hold time. The reserved byte is
    // not passed and shows as zero.
    Eigrp::CEigrpParameters parameters(1, 0, 1, 0, 0, 15000);
    CPDUEIGRPTLV_Parameters parametersView(nullptr, &parameters);
    EXPECT_EQ(plain(parametersView.m_txtType), QStringLiteral("TYPE: 0x1"));
    // 0xc is 12 bytes: 4 for type and length, 5 for the K values, 1 reserved and 2 for the hold
    // time.
    EXPECT_EQ(plain(parametersView.m_txtDestLength), QStringLiteral("LENGTH: 0xc"));
    EXPECT_EQ(plain(parametersView.m_txtK1), QStringLiteral("K1: 0x1"));
    EXPECT_EQ(plain(parametersView.m_txtK2), QStringLiteral("K2: 0x0"));
    EXPECT_EQ(plain(parametersView.m_txtK3), QStringLiteral("K3: 0x1"));
    EXPECT_EQ(plain(parametersView.m_txtReserved), QStringLiteral("RES: 0x0"));
    EXPECT_EQ(plain(parametersView.m_txtHoldTime), QStringLiteral("HOLD TIME: 15000"));

    // Nothing is set on this object, so the version numbers below are the ones it is created with.
    Eigrp::CEigrpSoftwareVersion software;
    CPDUEIGRPTLV_SoftwareVersion softwareView(nullptr, &software);
    EXPECT_EQ(plain(softwareView.m_txtType), QStringLiteral("TYPE: 0x4"));
    EXPECT_EQ(plain(softwareView.m_txtQELVer), QStringLiteral("QEL VER: 0x1f06"));
    EXPECT_EQ(plain(softwareView.m_txtEIGRPVer), QStringLiteral("EIGRP VER: 0x102"));
    languageChange(&softwareView);
    // This page's slot keeps the values, unlike the slot of the LSA header page.
    EXPECT_EQ(plain(softwareView.m_txtQELVer), QStringLiteral("QEL VER: 0x1f06"));
}

// Checks the OSPF link-state pages: a bare LSA header, router and network LSAs with their entries,
// and an acknowledgement.
TEST_F(PDUViewsTest, LinkStatePagesShowHeadersLsasAndAcknowledgements)
{
    Ospf::COspfLSAHeader header;
    header.setAge(3600);
    header.setOptions(2);
    header.setType(1);
    header.setLinkStateId(CIpAddress("1.1.1.1"));
    header.setAdvertisingRouter(CIpAddress("1.1.1.1"));
    header.setSequenceNumber(static_cast<std::int32_t>(0x80000001u));
    header.setChecksum(0xffff);
    header.setLength(48);
    // The page gets a copy that is destroyed before its texts are read, which shows that it keeps
    // no pointer into it. The original stays alive because the acknowledgement below needs it.
    auto copy = std::make_unique<Ospf::COspfLSAHeader>(header);
    // This constructor takes the header first and the null pointer second, the reverse of the
    // other pages in this test.
    CPDUOSPF_LSAHeader headerView(copy.get(), nullptr);
    copy.reset();
    EXPECT_EQ(plain(headerView.m_txtLSAAge), QStringLiteral("LSA AGE: 3600"));
    EXPECT_EQ(plain(headerView.m_txtOptions), QStringLiteral("OPTIONS: 2"));
    EXPECT_EQ(plain(headerView.m_txtLSType), QStringLiteral("LS TYPE: 1"));
    EXPECT_EQ(plain(headerView.m_txtLinkStateID), QStringLiteral("LINK STATE ID: 1.1.1.1"));
    EXPECT_EQ(plain(headerView.m_txtAdvertRouter), QStringLiteral("ADVERTISING ROUTER: 1.1.1.1"));
    EXPECT_EQ(plain(headerView.m_txtLSSeqNum), QStringLiteral("LS SEQUENCE NUM: -2147483647"));
    // The checksum is printed in decimal on this page, so 0xffff reads 65535.
    EXPECT_EQ(plain(headerView.m_txtLsCheckSum), QStringLiteral("LS CHECKSUM: 65535"));
    EXPECT_EQ(plain(headerView.m_txtLength), QStringLiteral("LENGTH: 48"));
    // The form's languageChange() stays in force and puts the field names back.
    languageChange(&headerView);
    // The slot puts back texts from the form, so the test asks just that the value 3600 is gone
    // and leaves the field name open.
    EXPECT_FALSE(plain(headerView.m_txtLSAAge).contains(QStringLiteral("3600")));

    Ospf::COspfRouterLSA router;
    router.setLinkStateId(CIpAddress("2.2.2.2"));
    router.setSequenceNumber(static_cast<std::int32_t>(0x80000001u));
    for (int i = 0; i < 3; ++i)
        router.addLink(Ospf::COspfRouterLink(CIpAddress("10.0.0.0"), CIpAddress("255.255.255.0"), 3, 10));
    CPDUOSPF_RouterLSA routerView(nullptr, &router);
    EXPECT_EQ(plain(routerView.m_txtLinks), QStringLiteral("LINKS COUNT: 3"));
    EXPECT_EQ(plain(routerView.m_txtLsType1), QStringLiteral("LS TYPE: 1"));
    EXPECT_EQ(plain(routerView.m_txtLSSeqNum), QStringLiteral("LS SEQUENCE NUM: -2147483647"));
    EXPECT_EQ(plain(routerView.m_txtLinkStateID), QStringLiteral("LINK STATE ID: 2.2.2.2"));
    EXPECT_TRUE(plain(routerView.m_txtLSCheckSum).startsWith(QStringLiteral("CHECK SUM: ")));
    // An LSA without links has to produce a count of 0 and not a blank box.
    Ospf::COspfRouterLSA empty;
    CPDUOSPF_RouterLSA emptyView(nullptr, &empty);
    EXPECT_EQ(plain(emptyView.m_txtLinks), QStringLiteral("LINKS COUNT: 0"));

    // The link is kept in a named local so that its address can be given to the page.
    const Ospf::COspfRouterLink link = router.getLink(0);
    CPDUOSPF_RouterLinks linkView(nullptr, &link);
    EXPECT_EQ(plain(linkView.m_txtLinkID), QStringLiteral("LINK ID: 10.0.0.0"));
    EXPECT_EQ(plain(linkView.m_txtLinkData), QStringLiteral("LINK DATA: 255.255.255.0"));
    EXPECT_EQ(plain(linkView.m_TypeID), QStringLiteral("TYPE: 3"));
    // This box shows the bare number, without the caption its neighbours have.
    EXPECT_EQ(plain(linkView.m_txtTOS), QStringLiteral("0"));
    EXPECT_EQ(plain(linkView.m_txtMetric), QStringLiteral("METRIC: 10"));

    Ospf::COspfNetworkLSA network;
    network.addAttachedRouter(CIpAddress("1.1.1.1"));
    network.addAttachedRouter(CIpAddress("2.2.2.2"));
    CPDUOSPF_NetworkLSA networkView(nullptr, &network);
    EXPECT_EQ(plain(networkView.m_txtLSType), QStringLiteral("LS TYPE: 2"));
    EXPECT_EQ(plain(networkView.m_txtAttachRouter), QStringLiteral("ATTACHED ROUTER COUNT: 2"));
    EXPECT_EQ(plain(networkView.m_txtNetMask), QStringLiteral("NETWORK MASK: 0.0.0.0"));
    // The index counts from zero, so 1 selects the second router that was added, 2.2.2.2.
    CPDUOSPF_NetworkAttRouter second(nullptr, &network, 1);
    EXPECT_EQ(plain(second.m_txtAttachedRouter), QStringLiteral("NEIGHBOR: 2.2.2.2"));
    // Index 2 is one past the last of the two routers. The page must still construct, and it
    // leaves its box without a "NEIGHBOR:" entry.
    CPDUOSPF_NetworkAttRouter outside(nullptr, &network, 2);
    EXPECT_FALSE(plain(outside.m_txtAttachedRouter).contains(QStringLiteral("NEIGHBOR:")));

    Ospf::COspfLSAckPacket ack;
    ack.setRouterId(CIpAddress("2.2.2.2"));
    ack.addHeader(header);
    ack.addHeader(header);
    // Eleven characters, of which the page shows the first eight, "<b>12345". The cut has to count
    // typed characters before escaping, or the entity of the bracket would use up part of the
    // eight.
    ack.setPassword("<b>12345678");
    CPDUOSPF_LinkState_Acknwld ackView(nullptr, &ack);
    EXPECT_EQ(plain(ackView.m_txtType5), QStringLiteral("TYPE: 5"));
    EXPECT_EQ(plain(ackView.m_txtPacketLen), QStringLiteral("PACKET LEN: 64"));
    EXPECT_EQ(plain(ackView.m_txtRouterID), QStringLiteral("ROUTER ID: 2.2.2.2"));
    EXPECT_EQ(plain(ackView.m_txtAuthentication), QStringLiteral("AUTHENTICATION: <b>12345"));
    ack.setPassword("");
    // The first view was filled before the password was cleared, so a new one is needed. An empty
    // password leaves the caption with nothing after it.
    CPDUOSPF_LinkState_Acknwld blankView(nullptr, &ack);
    EXPECT_EQ(plain(blankView.m_txtAuthentication), QStringLiteral("AUTHENTICATION: "));
}

// Checks the VTP summary, subset, VLAN and request pages, with a domain that looks like markup and
// with an empty one.
TEST_F(PDUViewsTest, VtpPagesShowDomainsAsTypedAndVlanEntries)
{
    // The digest starts out as zeros. Setting just the first and last byte shows in the text that
    // the bytes keep their order and that 0x01 is padded to two digits, giving AB at the front and
    // 01 at the end.
    Vtp::CMd5Digest digest {};
    digest[0] = 0xab;
    digest[15] = 0x01;
    Vtp::CVtpSummaryFrame summary(2, "<b>lab</b>", 1, 3, CIpAddress("10.0.0.5"), "930301000000", digest);
    CPDUVTP_Summary summaryView(nullptr, &summary);
    EXPECT_EQ(plain(summaryView.m_txtVtpVersion), QStringLiteral("VER: 2"));
    EXPECT_EQ(plain(summaryView.m_txtVtpCode), QStringLiteral("CODE: 1"));
    EXPECT_EQ(plain(summaryView.m_txtVtpFollower), QStringLiteral("FOLLOWERS:1"));
    // The length counts the characters as typed: "<b>lab</b>" has 3 + 3 + 4 = 10, printed as 0xa.
    // Counting the escaped form would give more.
    EXPECT_EQ(plain(summaryView.m_txtVtpMgtLen), QStringLiteral("MGT DOMAIN LEN: 0xa"));
    EXPECT_EQ(plain(summaryView.m_TxtVtpMangDomain), QStringLiteral("MANAGEMENT DOMAIN NAME: <b>lab</b>"));
    EXPECT_FALSE(summaryView.m_TxtVtpMangDomain->toHtml().contains(QStringLiteral("<b>")));
    EXPECT_EQ(plain(summaryView.m_txtConfRevNo), QStringLiteral("CONFIGURATION REVISION NUMBER: 3"));
    EXPECT_EQ(plain(summaryView.m_TxtUpdateId), QStringLiteral("UPDATER ID: 10.0.0.5"));
    EXPECT_EQ(plain(summaryView.m_TxtUpdateTime), QStringLiteral("UPDATE TIMESTAMP: 930301000000"));
    EXPECT_EQ(
        plain(summaryView.m_txtMd5Digest), QStringLiteral("MD5 DIGEST: AB000000000000000000000000000001"));

    Vtp::CVtpSubsetFrame subset(2, "", 1, 5);
    // The entry is created with new and handed to the frame. The VLAN page below reads it back by
    // index, so the frame has to be in scope at that point.
    subset.addVlanInfo(new Vtp::CVtpVlanInfo(10, "VLAN0010", 1, 0));
    CPDUVTP_Subset subsetView(nullptr, &subset);
    EXPECT_EQ(plain(subsetView.m_txtCode), QStringLiteral("CODE: 2"));
    EXPECT_EQ(plain(subsetView.m_txtSequence), QStringLiteral("SEQUENCE NUM:1"));
    // An empty domain still prints a length, 0x0, and below it a caption with nothing behind it.
    EXPECT_EQ(plain(subsetView.m_txtDomainLen), QStringLiteral("MGT DOMAIN LEN: 0x0"));
    EXPECT_EQ(plain(subsetView.m_txtMangementName), QStringLiteral("MANAGEMENT DOMAIN NAME: "));
    EXPECT_EQ(plain(subsetView.m_txtConfigRevNo), QStringLiteral("CONFIGURATION REVISION NUMBER: 5"));
    CPDUVTP_VLAN_Information vlanView(nullptr, subset.getVlanInfoAt(0));
    EXPECT_EQ(plain(vlanView.m_txtVlanID), QStringLiteral("VLAN ID: 0xa"));
    // The name length is not passed in; it follows from "VLAN0010", which has eight characters.
    EXPECT_EQ(plain(vlanView.m_txtVlaneNameLen), QStringLiteral("VLAN NAME LEN: 0x8"));
    EXPECT_EQ(plain(vlanView.m_txtMtuSize), QStringLiteral("MTU SIZE: 0x14"));
    EXPECT_EQ(plain(vlanView.m_txtVlanName), QStringLiteral("VLAN NAME: VLAN0010"));
    EXPECT_EQ(plain(vlanView.m_txtStatus), QStringLiteral("STATUS: 0"));
    EXPECT_EQ(plain(vlanView.m_txtVlanType), QStringLiteral("VLAN TYPE: 1"));

    Vtp::CVtpRequestFrame request(2, "lab", 1);
    CPDUVTP_Request requestView(nullptr, &request);
    EXPECT_EQ(plain(requestView.m_txtDomain), QStringLiteral("MGT DOMAIN LEN: 0x3"));
    EXPECT_EQ(plain(requestView.m_TxtDomainName), QStringLiteral("MANAGEMENT DOMAIN NAME: lab"));
    EXPECT_EQ(plain(requestView.m_txtStartValue), QStringLiteral("START VALUE: 1"));
    // The three message pages show their own codes: 1 for the summary, 2 for the subset and 3 for
    // the request.
    EXPECT_EQ(plain(requestView.m_txtCode), QStringLiteral("CODE: 3"));
}

// Checks a DHCP offer in which two addresses are set, and that the language change leaves the
// values alone.
TEST_F(PDUViewsTest, DhcpPageShowsTheAddressesAndKeepsThemOnLanguageChange)
{
    Dhcp::CDhcpPacket offer;
    offer.setOp(2);
    offer.setYourAddress(CIpAddress("192.168.0.10"));
    offer.setServerAddress(CIpAddress("192.168.0.1"));
    CPDUDHCP view(nullptr, &offer);
    EXPECT_EQ(plain(view.m_txtOP), QStringLiteral("OP: 0x2"));
    EXPECT_EQ(plain(view.m_txtCAddr), QStringLiteral("CLIENT ADDRESS: 0.0.0.0"));
    EXPECT_EQ(plain(view.m_txtYCAddr), QStringLiteral("\"YOUR\" CLIENT ADDRESS: 192.168.0.10"));
    EXPECT_EQ(plain(view.m_txtSAddr), QStringLiteral("SERVER ADDRESS: 192.168.0.1"));
    // No hardware address is set here, so the caption is checked and the value left open.
    EXPECT_TRUE(plain(view.m_txtCHWAddr).startsWith(QStringLiteral("CLIENT HARDWARE ADDRESS: ")));
    // The transaction id is not set by this test, so its text has no known expected value. It is
    // remembered before the language change and compared with the text afterwards.
    const QString tid = plain(view.m_txtTID);
    languageChange(&view);
    EXPECT_EQ(view.windowTitle(), QStringLiteral("CPDUDHCP"));
    EXPECT_EQ(plain(view.m_txtOP), QStringLiteral("OP: 0x2"));
    EXPECT_EQ(plain(view.m_txtTID), tid);
}

// Checks the OSPF hello, request and update pages, including what a page is called when no object
// name is given.
TEST_F(PDUViewsTest, OspfHelloRequestAndUpdateShowTheCommonHeader)
{
    Ospf::COspfHelloPacket hello;
    hello.setRouterId(CIpAddress("1.1.1.1"));
    hello.setAreaId(CIpAddress("0.0.0.0"));
    hello.setNetworkMask(CIpAddress("255.255.255.0"));
    hello.setHelloInterval(10);
    hello.setRouterDeadInterval(40);
    hello.setPassword("longpassword");
    // Built while the packet has no neighbours. The neighbours added later do not reach this view,
    // which is why a second one is built below.
    CPDU_OSPFHello lonely(nullptr, &hello);
    EXPECT_EQ(lonely.objectName(), QStringLiteral("CPDUOSPFHELLO"));
    EXPECT_EQ(plain(lonely.m_txtVersionNum), QStringLiteral("VERSION NUM: 2"));
    EXPECT_EQ(plain(lonely.m_txtType1), QStringLiteral("TYPE: 1"));
    // The expected length is taken from the packet itself, so this ties the page to getSize() and
    // not to a fixed number.
    EXPECT_EQ(plain(lonely.m_txtPacketLen), QStringLiteral("PACKET LEN: %1").arg(hello.getSize()));
    EXPECT_EQ(plain(lonely.m_txtRouterID), QStringLiteral("ROUTER ID: 1.1.1.1"));
    EXPECT_EQ(plain(lonely.m_txtAreaID), QStringLiteral("AREA ID: 0.0.0.0"));
    // The authentication box shows the first eight characters, so "longpassword" is cut to
    // "longpass".
    EXPECT_EQ(plain(lonely.m_txtAuthetication), QStringLiteral("AUTHENTICATION: longpass"));
    EXPECT_EQ(plain(lonely.m_txtNetworkMask), QStringLiteral("NETWORK MASK: 255.255.255.0"));
    EXPECT_EQ(plain(lonely.m_txtHelloInterval), QStringLiteral("HELLO INTERVAL: 10"));
    EXPECT_EQ(plain(lonely.m_txtRouterDead), QStringLiteral("ROUTER DEAD INTERVAL: 40"));
    EXPECT_EQ(plain(lonely.m_txtDesignatedRouter), QStringLiteral("DESIGNATED ROUTER: 0.0.0.0"));
    EXPECT_EQ(plain(lonely.m_txtNeighbor), QStringLiteral("NEIGHBOR COUNT: 0"));
    EXPECT_TRUE(plain(lonely.m_txtCheckSum).startsWith(QStringLiteral("CHECK SUM: ")));
    hello.addNeighbor(CIpAddress("2.2.2.2"));
    hello.addNeighbor(CIpAddress("3.3.3.3"));
    // With cryptographic authentication the password text disappears: the new view is expected to
    // show the caption with nothing after it.
    hello.setCryptoAuth(1, 7);
    CPDU_OSPFHello seen(nullptr, &hello, "given");
    EXPECT_EQ(seen.objectName(), QStringLiteral("given"));
    EXPECT_EQ(plain(seen.m_txtNeighbor), QStringLiteral("NEIGHBOR COUNT: 2"));
    EXPECT_EQ(plain(seen.m_txtAuthetication), QStringLiteral("AUTHENTICATION: "));
    CPDU_OSPF_Neighbor second(nullptr, &hello, 1);
    EXPECT_EQ(second.objectName(), QStringLiteral("CBasePDU_OSPF_Neighbor"));
    EXPECT_EQ(plain(second.m_txtNeighbor), QStringLiteral("NEIGHBOR: 3.3.3.3"));

    Ospf::COspfLSRPacket request;
    // The request entry is built from an LSA header, and of its fields the type, link state id and
    // advertising router come back on the entry page. These three identify an LSA in OSPF.
    Ospf::COspfLSAHeader wanted;
    wanted.setType(2);
    wanted.setLinkStateId(CIpAddress("10.0.0.2"));
    wanted.setAdvertisingRouter(CIpAddress("2.2.2.2"));
    request.addRequest(Ospf::COspfLSR(wanted));
    CPDU_OSPF_LinkStateRequest requestView(nullptr, &request);
    EXPECT_EQ(requestView.objectName(), QStringLiteral("CPDU_OSPF_LinkStateRequest"));
    EXPECT_EQ(plain(requestView.m_txtType3), QStringLiteral("TYPE: 3"));
    EXPECT_EQ(plain(requestView.m_Authentication), QStringLiteral("AUTHENTICATION: "));
    const Ospf::COspfLSR entry = request.getRequest(0);
    CPDU_OSPFRqstHeader entryView(nullptr, &entry);
    EXPECT_EQ(plain(entryView.m_txtLSType), QStringLiteral("LS TYPE: 2"));
    EXPECT_EQ(plain(entryView.m_txtLinkStateID), QStringLiteral("LINK STATE ID: 10.0.0.2"));
    EXPECT_EQ(plain(entryView.m_txtAdvertRouter), QStringLiteral("ADVERTISING ROUTER: 2.2.2.2"));

    Ospf::COspfLSUPacket update;
    CPDU_OSPFLinkState_Update updateView(nullptr, &update);
    EXPECT_EQ(plain(updateView.m_txtType4), QStringLiteral("TYPE: 4"));
    // The LSA box of the update page shows its caption without a number.
    EXPECT_EQ(plain(updateView.m_txtLSA), QStringLiteral("# LSAs"));
}

// Checks the spanning tree page for a frame without flags, one with both flags and a topology
// change notification.
TEST_F(PDUViewsTest, BpduShowsBridgeIdentifiersAndOnlyTheFlagsItCarries)
{
    const Stp::CStpId root(4096, CMacAddress("0001.0001.0001"));
    const Stp::CStpId bridge(32768, CMacAddress("0002.0002.0002"));
    // Root and bridge differ here, so mixed-up identifiers would be noticed. The port id 0x8001 is
    // 32768 + 1 and is expected in decimal as 32769.
    Stp::CStpFrame plainFrame(root, 19, bridge, 0x8001, false, false, 1, 1);
    CPDU_STPBPDU plainView(nullptr, &plainFrame);
    EXPECT_EQ(plainView.objectName(), QStringLiteral("CPDU_STPBPDU"));
    EXPECT_EQ(plain(plainView.m_txtProtocolID), QStringLiteral("PROTOCOL ID: 0"));
    EXPECT_EQ(plain(plainView.m_txtMessageType), QStringLiteral("MESSAGE TYPE: 0"));
    EXPECT_EQ(plain(plainView.m_txtRootID), QStringLiteral("ROOT ID: 4096 / 0001.0001.0001"));
    EXPECT_EQ(plain(plainView.m_txtRootPathCost), QStringLiteral("ROOT PATH COST : 19"));
    EXPECT_EQ(plain(plainView.m_txtBrideID), QStringLiteral("BRIDGE ID: 32768 / 0002.0002.0002"));
    EXPECT_EQ(plain(plainView.m_txtPortID), QStringLiteral("PORT ID: 32769"));
    EXPECT_EQ(plain(plainView.m_txtMessageAge), QStringLiteral("MESSAGE AGE: 1"));
    // Maximum age 20, hello time 2 and forward delay 15 are not passed to the constructor; they
    // are the usual spanning tree defaults.
    EXPECT_EQ(plain(plainView.m_txtMaxAge), QStringLiteral("MAX AGE: 20"));
    EXPECT_EQ(plain(plainView.m_txtHellotime), QStringLiteral("HELLO TIME: 2"));
    EXPECT_EQ(plain(plainView.m_txtForward), QStringLiteral("FORWARD DELAY: 15"));
    // A flag that is not set keeps the letters of the form, one below the other.
    EXPECT_EQ(plain(plainView.m_txtFlags), QStringLiteral("T\nC"));
    EXPECT_EQ(plain(plainView.m_txtFlags_7), QStringLiteral("T\nC\nA"));
    EXPECT_EQ(plain(plainView.m_txtroot), QString());
    EXPECT_EQ(plainView.m_txtroot->palette().color(QPalette::Base), QColor(255, 255, 200));
    EXPECT_EQ(plainView.m_txtroot->frameShape(), QFrame::NoFrame);

    Stp::CStpFrame flagged(root, 0, root, 0x8002, true, true, 0, 1);
    // A set flag replaces the stacked letters with bold ones. The markup is compared because the
    // plain text would not show the bold tag.
    CPDU_STPBPDU flaggedView(nullptr, &flagged);
    EXPECT_EQ(HeaderPage::markupOf(flaggedView.m_txtFlags), QStringLiteral("<b>T C"));
    EXPECT_EQ(HeaderPage::markupOf(flaggedView.m_txtFlags_7), QStringLiteral("<b>T C A"));
    EXPECT_EQ(plain(flaggedView.m_txtFlags_2), QStringLiteral("PORT\nROLE"));
    // This constructor makes a notification, which the page shows as message type 128, that is
    // 0x80, where an ordinary frame shows 0.
    Stp::CStpFrame notification(1);
    CPDU_STPBPDU notificationView(nullptr, &notification);
    EXPECT_EQ(plain(notificationView.m_txtMessageType), QStringLiteral("MESSAGE TYPE: 128"));
}

// Checks the ARP page for a packet with default values and for one that has its addresses filled
// in.
TEST_F(PDUViewsTest, ArpPageShowsTheDefaultsInHexAndTheAddresses)
{
    Arp::CArpPacket request;
    // No name is given, so the page takes its class name as object name; the second view below
    // passes one of its own.
    CPDUARP view(nullptr, &request);
    EXPECT_EQ(view.objectName(), QStringLiteral("CPDUARP"));
    // The defaults describe Ethernet and IPv4: hardware type 1, protocol 0x800, six-byte hardware
    // and four-byte protocol addresses. The operation 1 is a request.
    EXPECT_EQ(plain(view.m_txtHWType), QStringLiteral("HARDWARE TYPE: 0x1"));
    EXPECT_EQ(plain(view.m_txtProtocolType), QStringLiteral("PROTOCOL TYPE: 0x800"));
    EXPECT_EQ(plain(view.m_txtHLEN), QStringLiteral("HLEN: 0x6"));
    EXPECT_EQ(plain(view.m_txtPLEN), QStringLiteral("PLEN: 0x4"));
    EXPECT_EQ(plain(view.m_txtOperation), QStringLiteral("OPCODE: 0x1"));
    EXPECT_EQ(plain(view.m_txtSIP), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(plain(view.m_txtTIP), QStringLiteral("TARGET IP: 0.0.0.0 (32 bits)"));
    // The source address is split over two boxes: this one holds the caption with an arrow, and
    // the address stands alone in m_txtSIP.
    EXPECT_EQ(plain(view.m_txtSIP01), QStringLiteral("SOURCE IP (32 bits) ==>"));
    // This box and the next are continuation areas of the MAC fields and must stay without text.
    EXPECT_EQ(plain(view.m_txtSHAEnd), QString());
    EXPECT_EQ(plain(view.m_txtTHA01), QString());
    EXPECT_EQ(view.m_txtHLEN->toolTip(), QStringLiteral("Hardware Address Length"));

    Arp::CArpPacket reply(0xffff, CMacAddress("0001.4321.ABCD"), CMacAddress("FFFF.FFFF.FFFF"),
        CIpAddress("10.0.0.2"), CIpAddress("10.0.0.1"));
    CPDUARP replyView(nullptr, &reply, "named");
    EXPECT_EQ(replyView.objectName(), QStringLiteral("named"));
    // The operation is printed as stored, so a number that is no known ARP operation is shown in
    // hex as well.
    EXPECT_EQ(plain(replyView.m_txtOperation), QStringLiteral("OPCODE: 0xffff"));
    EXPECT_EQ(plain(replyView.m_txtSHA), QStringLiteral("SOURCE MAC: 0001.4321.ABCD (48 bits)"));
    EXPECT_EQ(plain(replyView.m_txtTHA), QStringLiteral("TARGET MAC: FFFF.FFFF.FFFF (48 bits)"));
    EXPECT_EQ(plain(replyView.m_txtSIP), QStringLiteral("10.0.0.2"));
    EXPECT_EQ(plain(replyView.m_txtTIP), QStringLiteral("TARGET IP: 10.0.0.1 (32 bits)"));
    languageChange(&replyView);
    EXPECT_EQ(replyView.windowTitle(), QStringLiteral("CPDUARP"));
    // The slot sets the caption again and leaves the address in place.
    EXPECT_EQ(plain(replyView.m_txtSIP), QStringLiteral("10.0.0.2"));
    EXPECT_EQ(replyView.m_txtSHA->toolTip(), QStringLiteral("Source MAC Address"));
}

// Checks pages whose boxes mostly hold fixed captions; the wireless page is the one here that also
// prints addresses.
TEST_F(PDUViewsTest, TelnetTftpWirelessAndLnqPagesShowTheirFixedTexts)
{
    // The payload looks like markup and has text in it, yet the page shows neither: its box keeps
    // the fixed caption.
    Telnet::CTelnetPacket telnet("<b>secret</b>");
    CPDU_TelnetData telnetView(nullptr, &telnet);
    EXPECT_EQ(telnetView.objectName(), QStringLiteral("CPDU_TelnetData"));
    EXPECT_EQ(plain(telnetView.m_txtTelnetData), QStringLiteral("TELNET DATA"));

    Tftp::CTftpRequest read(1, "startup-config");
    // A request and an error are different message classes, but the same page accepts both and
    // shows the same caption.
    Tftp::CTftpError error(1, "File not found");
    CPDU_TFTP readView(nullptr, &read);
    CPDU_TFTP errorView(nullptr, &error, "given");
    EXPECT_EQ(readView.objectName(), QStringLiteral("CPDU_TFTP"));
    EXPECT_EQ(errorView.objectName(), QStringLiteral("given"));
    EXPECT_EQ(plain(readView.m_txtTftpData), QStringLiteral("TFTP DATA"));
    EXPECT_EQ(plain(errorView.m_txtTftpData), QStringLiteral("TFTP DATA"));

    Wireless::CWirelessHeader header;
    CPDU_Wireless wireless(nullptr, &header);
    EXPECT_EQ(wireless.objectName(), QStringLiteral("CPDU_Wireless"));
    EXPECT_EQ(plain(wireless.m_txtFrameControl), QStringLiteral("FRAME CONTROL"));
    // The expected address is read from the header itself, so the check does not depend on which
    // address a default header holds.
    EXPECT_EQ(plain(wireless.m_txtAddress1),
        QStringLiteral("ADDRESS 1: ") + QString::fromStdString(header.getAddress1().toString()));
    EXPECT_EQ(plain(wireless.m_txtAddress4),
        QStringLiteral("ADDRESS 4: ") + QString::fromStdString(header.getAddress4().toString()));
    EXPECT_EQ(plain(wireless.m_txtFCS), QStringLiteral("FCS"));
    // These boxes are continuation areas of the drawing and must be empty. The object name is
    // added to the message because the loop would otherwise not tell which box failed.
    for (QTextEdit* empty : { wireless.m_txtAddressPlus, wireless.m_txtAdress, wireless.m_txtAddressP3,
             wireless.m_txtAddPlus, wireless.m_txtData1 })
        EXPECT_EQ(plain(empty), QString()) << empty->objectName().toStdString();
    EXPECT_EQ(wireless.size(), QSize(440, 440));
    // The form's languageChange() puts the design texts back.
    languageChange(&wireless);
    // Here the slot drops the address and returns to the bare field name, unlike the ARP page,
    // which keeps its values.
    EXPECT_EQ(plain(wireless.m_txtAddress1), QStringLiteral("ADDRESS 1"));

    Lnq::CLnqFrame first;
    Lnq::CLnqFrame second;
    CPDULNQ firstView(nullptr, &first);
    CPDULNQ secondView(nullptr, &second);
    EXPECT_EQ(firstView.objectName(), QStringLiteral("CPDULNQ"));
    EXPECT_EQ(plain(firstView.m_txtValue), QStringLiteral("VALUE (VARIABLE LENGTH)"));
    // Two separate frames must give the same version text, which is the stacked caption and not a
    // value that varies with the frame.
    EXPECT_EQ(plain(firstView.m_txtVER), plain(secondView.m_txtVER));
    EXPECT_EQ(plain(firstView.m_txtVER), QStringLiteral("V\nE\nR"));
    EXPECT_EQ(firstView.size(), QSize(455, 180));
    languageChange(&firstView);
    EXPECT_EQ(firstView.windowTitle(), QStringLiteral("CPDULNQ"));
}

} // namespace

} // namespace PDUViewCases
