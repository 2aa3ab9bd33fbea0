/*
 * Walks a chain of nested PDUs from the outermost inwards and shows each one it knows. For a known
 * type, buildDetails() usually does two things: it files a name and a summary with fileHeader()
 * under the label of the PDU's layer and direction, and it adds one or more views to the box's
 * layout. It then steps to the payload and goes round again. The walk ends at a type it does not
 * know, at a PDU that is not a header, at an empty payload, at the depth limit, or after the LNQ
 * and RIP pages, which return at once.
 */
#include "gui/simulation/PDUInfo.h"

#include "engine/core/Pdu.h"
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
#include "gui/simulation/PDULinkStateViews.h"
#include "gui/simulation/PDULinkViews.h"
#include "gui/simulation/PDUNetworkViews.h"
#include "gui/simulation/PDURoutingViews.h"
#include "gui/simulation/PDU_DNSViews.h"
#include "gui/simulation/PDU_OSPFHelloViews.h"
#include "gui/simulation/PDU_WirelessViews.h"

#include <QtWidgets/QLayout>

#include <typeinfo>

namespace {

// At most twenty PDUs of one chain are shown.
constexpr int kDeepestPdu = 20;

// Matches the dynamic type itself, so an object of a class derived from T is not taken. The PDU
// must not be null, since typeid on a null pointer's target throws; the walk's loop condition sees
// to that. The static_cast needs no check of its own once the types are equal.
template <class T> const T* exactly(const Traffic::CSignal* pdu)
{
    return typeid(*pdu) == typeid(T) ? static_cast<const T*>(pdu) : nullptr;
}

// Accepts T and whatever derives from it. The walk uses it where a header class stands for a
// family of messages that share one page, or share having none.
template <class T> const T* kindOf(const Traffic::CSignal* pdu)
{
    return dynamic_cast<const T*>(pdu);
}

QString walkMac(const CMacAddress& address)
{
    return QString::fromStdString(address.toString());
}

QString walkIp(const CIpAddress& address)
{
    return QString::fromStdString(address.toString());
}

// Written with the translation context of CPDUInfo, since a free function has no tr() of its own.
QString addresses(const CMacAddress& source, const CMacAddress& destination)
{
    return CPDUInfo::tr("%1 >> %2").arg(walkMac(source), walkMac(destination));
}

} // namespace

// Appends one entry to the two lists kept for a layer and direction. Both grow in the same call,
// so equal positions in them belong together. Several PDUs may share a layer: an ARP packet inside
// an Ethernet II frame gives layer 2 two entries, the frame first.
void CPDUInfo::fileHeader(int layer, bool inbound, const QString& name, const QString& summary)
{
    QLabel* in[] = { m_inLayer1, m_inLayer2, m_inLayer3, m_inLayer4, m_inLayer5, m_inLayer6, m_inLayer7 };
    QLabel* out[]
        = { m_outLayer1, m_outLayer2, m_outLayer3, m_outLayer4, m_outLayer5, m_outLayer6, m_outLayer7 };
    // Layers count from 1 and the arrays from 0, so layer 2 inbound is in[1], which is m_inLayer2.
    // Any other number is dropped silently, and the check has to come before the arrays are
    // indexed.
    if (layer < 1 || layer > 7)
        return;
    CLayerInfo& info = m_layers[inbound ? in[layer - 1] : out[layer - 1]];
    info.summaries.push_back(summary);
    info.headerNames.push_back(name);
}

// The box must already have a layout, because each view is added to it without a check. The views
// are made as children of the box, which therefore owns them. The PDUs are only read here. Views
// appear in the order of the chain, with the repeated parts of a PDU, such as neighbours or
// routes, right after its main view.
void CPDUInfo::buildDetails(const Traffic::CSignal* pdu, QWidget* box, int depth, bool inbound)
{
    QLayout* column = box->layout();
    auto add = [column](QWidget* view) { column->addWidget(view); };
    // depth is the caller's starting count: started at 1, the loop handles twenty PDUs, and
    // started above the limit, none. A null PDU, given at first or met as a payload, ends the walk
    // here.
    for (; pdu && depth <= kDeepestPdu; ++depth) {
        // Stays true for each type that has a branch, even one that shows nothing, so that the
        // walk passes through such a PDU to its payload. Only the last branch clears it.
        bool goOn = true;
        if (const auto* two = exactly<Ethernet::CEthernetIIHeader>(pdu)) {
            fileHeader(2, inbound, tr("Ethernet II Header"),
                addresses(two->getSourceMac(), two->getDestinationMac()));
            add(new CPDUEthernetII(box, two));
        } else if (const auto* dot3 = exactly<Ethernet::CIEEE802Dot3Header>(pdu)) {
            fileHeader(2, inbound, tr("IEEE 802.3 Header"),
                addresses(dot3->getSourceMac(), dot3->getDestinationMac()));
            add(new CPDUEthernet802_3(box, dot3));
        } else if (const auto* dot3z = exactly<Ethernet::CIEEE802Dot3zHeader>(pdu)) {
            fileHeader(2, inbound, tr("IEEE 802.3z Header"),
                addresses(dot3z->getSourceMac(), dot3z->getDestinationMac()));
            add(new CPDUEthernet802_3z(box, dot3z));
        } else if (kindOf<Ethernet::CLLCHeader>(pdu)) {
            // No page of its own: the walk goes on with what it carries.
        } else if (const auto* dtp = exactly<Dtp::CDtpFrame>(pdu)) {
            fileHeader(2, inbound, tr("DTP"), QString());
            add(new CPDU_DTP(box, dtp));
        } else if (const auto* air = exactly<Wireless::CWirelessHeader>(pdu)) {
            fileHeader(2, inbound, tr("Wireless"), QString());
            add(new CPDU_Wireless(box, air, "CPDU_Wireless"));
        } else if (const auto* bpdu = exactly<Stp::CStpFrame>(pdu)) {
            fileHeader(2, inbound, tr("STP BPDU"), QString());
            add(new CPDU_STPBPDU(box, bpdu));
        } else if (const auto* summary = exactly<Vtp::CVtpSummaryFrame>(pdu)) {
            // For VTP frames the details go into the header name and the summary stays empty, the
            // reverse of the address-bearing headers above.
            fileHeader(2, inbound,
                tr("VTP Summary Frame: domain=%1, config revision=%2, followers=%3")
                    .arg(QString::fromStdString(summary->getDomainName()))
                    .arg(summary->getConfigRevision())
                    .arg(summary->getFollowers()),
                QString());
            add(new CPDUVTP_Summary(box, summary));
        } else if (const auto* request = exactly<Vtp::CVtpRequestFrame>(pdu)) {
            fileHeader(2, inbound,
                tr("VTP Request Frame: domain=%1").arg(QString::fromStdString(request->getDomainName())),
                QString());
            add(new CPDUVTP_Request(box, request));
        } else if (const auto* subset = exactly<Vtp::CVtpSubsetFrame>(pdu)) {
            fileHeader(2, inbound,
                tr("VTP Subset Frame: domain=%1, config revision=%2")
                    .arg(QString::fromStdString(subset->getDomainName()))
                    .arg(subset->getConfigRevision()),
                QString());
            add(new CPDUVTP_Subset(box, subset));
            // One view per VLAN record, in the order of the frame, below the subset view.
            for (int i = 0; i < subset->getVlanInfoCount(); ++i)
                add(new CPDUVTP_VLAN_Information(box, subset->getVlanInfoAt(i)));
        } else if (const auto* tagged = exactly<Switching::CDot1qHeader>(pdu)) {
            fileHeader(2, inbound, tr("Dot1q Header"),
                addresses(tagged->getSourceMac(), tagged->getDestinationMac()));
            add(new CPDUEthernet802_1q(box, tagged));
        } else if (const auto* lnq = exactly<Lnq::CLnqFrame>(pdu)) {
            fileHeader(2, inbound, tr("LNQ Frame"), QString());
            add(new CPDULNQ(box, lnq));
            // Leaves the walk altogether, so nothing the frame might carry is looked at.
            return;
        } else if (const auto* dhcp = exactly<Dhcp::CDhcpPacket>(pdu)) {
            fileHeader(7, inbound, tr("DHCP Frame"),
                tr("Server: %1, Client: %2")
                    .arg(walkIp(dhcp->getServerAddress()), walkIp(dhcp->getClientAddress())));
            add(new CPDUDHCP(box, dhcp));
        } else if (const auto* hdlc = exactly<Hdlc::CHdlcFrame>(pdu)) {
            fileHeader(2, inbound, tr("HDLC Frame"), tr("HDLC"));
            add(new CPDUHDLC(box, hdlc));
        } else if (const auto* ppp = exactly<Ppp::CPppFrame>(pdu)) {
            fileHeader(2, inbound, tr("PPP Frame"), tr("PPP"));
            add(new CPDUPPP(box, ppp));
        } else if (const auto* relay = exactly<FrameRelay::CFrameRelayHeader>(pdu)) {
            fileHeader(2, inbound, tr("Frame Relay"), tr("FRAME RELAY"));
            add(new CPDUFrameRelay(box, relay));
        } else if (exactly<Hdlc::CSlarpData>(pdu) || exactly<Ppp::CChapPacket>(pdu)) {
            // No page of their own.
        } else if (const auto* hello = exactly<Ospf::COspfHelloPacket>(pdu)) {
            fileHeader(3, inbound, tr("OSPF HELLO"), QString());
            add(new CPDU_OSPFHello(box, hello));
            // The neighbour view gets the whole hello packet and an index, not a record of its
            // own.
            for (int i = 0; i < hello->getNeighborCount(); ++i)
                add(new CPDU_OSPF_Neighbor(box, hello, i));
        } else if (const auto* dd = exactly<Ospf::COspfDDPacket>(pdu)) {
            fileHeader(3, inbound, tr("OSPF DATABASE"), QString());
            add(new CPDU_OSPFDatabaseDescription(box, dd));
            for (int i = 0; i < dd->getHeaderCount(); ++i) {
                // The view is given the address of a local copy that ends with this pass of the
                // loop. It has to take all it shows while it is being constructed and must not
                // keep the pointer. The same holds for the request, router link and acknowledgment
                // loops below.
                const Ospf::COspfLSAHeader header = dd->getHeader(i);
                add(new CPDUOSPF_LSAHeader(&header, box));
            }
        } else if (const auto* lsr = exactly<Ospf::COspfLSRPacket>(pdu)) {
            fileHeader(3, inbound, tr("OSPF LINKSTATE"), QString());
            add(new CPDU_OSPF_LinkStateRequest(box, lsr));
            for (int i = 0; i < lsr->getRequestCount(); ++i) {
                const Ospf::COspfLSR wanted = lsr->getRequest(i);
                add(new CPDU_OSPFRqstHeader(box, &wanted));
            }
        } else if (const auto* lsu = exactly<Ospf::COspfLSUPacket>(pdu)) {
            fileHeader(3, inbound, tr("OSPF LINK STATE UPDATE"), QString());
            add(new CPDU_OSPFLinkState_Update(box, lsu));
            for (int i = 0; i < lsu->getLsaCount(); ++i) {
                const Ospf::COspfLSA* lsa = lsu->getLsa(i);
                // Both the type number and the class have to agree before an LSA is shown: type 1
                // with a router LSA here, type 2 with a network LSA below. A null entry or any
                // other type adds no view, and the loop goes on with the next LSA.
                if (const auto* router
                    = lsa && lsa->getType() == 1 ? dynamic_cast<const Ospf::COspfRouterLSA*>(lsa) : nullptr) {
                    add(new CPDUOSPF_RouterLSA(box, router));
                    // The links of one router LSA follow it directly, before the next LSA of the
                    // update, so the column reads LSA, its links, LSA, its links.
                    for (int j = 0; j < router->getLinkCount(); ++j) {
                        const Ospf::COspfRouterLink link = router->getLink(j);
                        add(new CPDUOSPF_RouterLinks(box, &link));
                    }
                } else if (const auto* network = lsa && lsa->getType() == 2
                        ? dynamic_cast<const Ospf::COspfNetworkLSA*>(lsa)
                        : nullptr) {
                    add(new CPDUOSPF_NetworkLSA(box, network));
                    for (int j = 0; j < network->getAttachedRouterCount(); ++j)
                        add(new CPDUOSPF_NetworkAttRouter(box, network, j));
                }
            }
        } else if (const auto* ack = exactly<Ospf::COspfLSAckPacket>(pdu)) {
            fileHeader(3, inbound, tr("OSPF ACKNOWLEDGMENT"), QString());
            add(new CPDUOSPF_LinkState_Acknwld(box, ack));
            for (int i = 0; i < ack->getHeaderCount(); ++i) {
                const Ospf::COspfLSAHeader header = ack->getHeader(i);
                add(new CPDUOSPF_LSAHeader(&header, box));
            }
        } else if (const auto* arp = exactly<Arp::CArpPacket>(pdu)) {
            // ARP is filed under layer 2, beside the frame that carries it, although its summary
            // shows IP addresses.
            fileHeader(2, inbound, tr("ARP Packet"),
                tr("Src. IP: %1, Dest. IP: %2").arg(walkIp(arp->getSourceIp()), walkIp(arp->getTargetIp())));
            add(new CPDUARP(box, arp, "CPDUARP"));
        } else if (const auto* ip = exactly<Ip::CIpHeader>(pdu)) {
            fileHeader(3, inbound, tr("IP Header"),
                tr("Src. IP: %1, Dest. IP: %2")
                    .arg(walkIp(ip->getSourceAddress()), walkIp(ip->getDestinationAddress())));
            add(new CPDUIP(box, ip));
        } else if (const auto* rip = exactly<Rip::CRipPacket>(pdu)) {
            fileHeader(7, inbound, tr("RIP"),
                tr("Version: %1, Command: %2").arg(rip->getVersion()).arg(rip->getCommand(), 16));
            add(new CPDURIPv2(box, rip));
            // A route that comes back null is left out. The version goes along with each route
            // because the route view is built from both.
            for (int i = 0; i < rip->getRouteCount(); ++i)
                if (const Rip::CRipRoutePacket* route = rip->getRouteAt(i))
                    add(new CPDURIPRoute(box, route, rip->getVersion()));
            // RIP ends the walk like LNQ: after the routes no payload is followed.
            return;
        } else if (const auto* telnet = exactly<Telnet::CTelnetPacket>(pdu)) {
            fileHeader(7, inbound, tr("TELNET"), QString());
            add(new CPDU_TelnetData(box, telnet));
        } else if (const auto* dns = exactly<Dns::CDnsHeader>(pdu)) {
            fileHeader(7, inbound, tr("DNS"), QString());
            add(new CPDU_DNSHeader(box, dns, "CPDU_DNSHeader"));
            // Questions come before answers, all below the header view; a message without any
            // shows the header view alone.
            for (int i = 0; i < dns->getQueryCount(); ++i)
                add(new CPDU_DNSQuestion(box, dns->getQueryAt(i)));
            for (int i = 0; i < dns->getAnswerCount(); ++i)
                add(new CPDU_DNSAnswer(box, dns->getAnswerAt(i)));
        } else if (const auto* tftp = kindOf<Tftp::CTftpHeader>(pdu)) {
            // Found with kindOf, so messages of classes derived from the TFTP header share this
            // page. HTTP below works the same way.
            fileHeader(7, inbound, tr("TFTP"), QString());
            add(new CPDU_TFTP(box, tftp));
        } else if (const auto* http = kindOf<Http::CHttpHeader>(pdu)) {
            fileHeader(7, inbound, tr("HTTP"), QString());
            add(new CPDU_HTTP(box, http));
        } else if (const auto* eigrp = exactly<Eigrp::CEigrpPacket>(pdu)) {
            fileHeader(3, inbound, tr("EIGRP"), tr("Version: %1").arg(eigrp->getVersion()));
            add(new CPDUEIGRP(box, eigrp));
            for (int i = 0; i < eigrp->getTlvCount(); ++i) {
                const Eigrp::CEigrpTlv* tlv = eigrp->getTlvAt(i);
                // Each TLV is shown by its class, the first match winning. A TLV of another class,
                // or a null one, fails all three casts and is passed over without ending the walk.
                if (const auto* internal = dynamic_cast<const Eigrp::CEigrpInternal*>(tlv))
                    add(new CPDUEIGRPTLV_Internal(box, internal));
                else if (const auto* parameters = dynamic_cast<const Eigrp::CEigrpParameters*>(tlv))
                    add(new CPDUEIGRPTLV_Parameters(box, parameters));
                else if (const auto* software = dynamic_cast<const Eigrp::CEigrpSoftwareVersion*>(tlv))
                    add(new CPDUEIGRPTLV_SoftwareVersion(box, software));
            }
        } else if (const auto* udp = exactly<Udp::CUdpHeader>(pdu)) {
            fileHeader(4, inbound, tr("UDP"),
                tr("Src Port: %1, Dst Port: %2").arg(udp->getSourcePort()).arg(udp->getDestinationPort()));
            add(new CPDUUDP(box, udp));
        } else if (const auto* tcp = exactly<Tcp::CTcpHeader>(pdu)) {
            fileHeader(4, inbound, tr("TCP"),
                tr("Src Port: %1, Dst Port: %2").arg(tcp->getSourcePort()).arg(tcp->getDestinationPort()));
            add(new CPDUTCP(box, tcp));
        } else if (const auto* icmp = exactly<Icmp::CIcmpMessage>(pdu)) {
            // Filed under layer 3 next to IP, so an echo in an IP packet gives that layer two
            // entries, IP first.
            fileHeader(3, inbound, tr("ICMP Message"), tr("Type: %1").arg(icmp->getType()));
            add(new CPDUICMPHeader(box, icmp));
        } else {
            // An unknown type adds no view and no entry, and whatever it carries is not shown
            // either.
            goOn = false;
        }
        // Only a CHeader has a payload to follow, so a known PDU of another kind has been shown by
        // now and is the last one. The cast is skipped when goOn is false.
        const auto* header = goOn ? dynamic_cast<const Traffic::CHeader*>(pdu) : nullptr;
        if (!header)
            return;
        // For an ICMP message in IP in Ethernet II, this step runs after the frame and again after
        // the IP header, and the entries land under layers 2, 3 and 3.
        pdu = header->getPayload();
    }
}
