/*
 * Fills the header pages for OSPF link-state packets, VTP frames and DHCP packets from the
 * engine's objects. Each constructor first lets its base form build the fields, then reads the
 * packet through its getters and hands setValue() a field, the value as text and a pattern whose
 * %1 marks the value's place. The helpers at the top turn addresses, authentication bytes and name
 * lengths into text. Nothing here keeps the packet pointer, so the values are those at
 * construction.
 */
#include "gui/simulation/PDULinkStateViews.h"

#include "engine/protocols/dhcp/DhcpPacket.h"
#include "engine/protocols/ospf/OspfLsa.h"
#include "engine/protocols/ospf/OspfPacket.h"
#include "engine/protocols/vtp/VtpFrames.h"
#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QTextEdit>

using HeaderPage::setValue;

namespace {

QString stateDotted(const CIpAddress& address)
{
    return QString::fromStdString(address.toString());
}

// At most the eight bytes, up to the first zero.
QString stateAuthentication(const std::array<std::uint8_t, 8>& bytes)
{
    // The eight bytes need not hold a closing zero, so the loop is bounded by the array and not by
    // a C-string read. Bytes that start 61 62 00 63 in hex give "ab": what follows the first zero
    // is dropped, and a leading zero gives an empty text.
    QString text;
    for (std::uint8_t byte : bytes) {
        if (byte == 0)
            break;
        // Latin-1 maps each byte to exactly one character, so bytes above 7f are not joined or
        // rejected as they could be under UTF-8.
        text.append(QChar(QLatin1Char(static_cast<char>(byte))));
    }
    return text;
}

// Length of a name in hex digits without a prefix; the patterns supply the 0x. A name of 20 ASCII
// letters gives "14". The count is taken after decoding from UTF-8, in QChar units, which equals
// the byte count for ASCII names.
QString lengthInHex(const std::string& text)
{
    return QString::number(QString::fromStdString(text).size(), 16);
}

} // namespace

// The packet must not be null, since it is read without a check. Only the fields of the common
// OSPF header are written here; an LSA header has a view of its own, CPDUOSPF_LSAHeader.
CPDUOSPF_LinkState_Acknwld::CPDUOSPF_LinkState_Acknwld(
    QWidget* parent, const Ospf::COspfLSAckPacket* packet, const char* name, Qt::WindowFlags flags)
    : CBasePDUOSPF_LinkState_Acknwld(parent, name, flags)
{
    setValue(m_txtVersionNum, QString::number(packet->getVersion()), tr("<center>VERSION NUM: %1"));
    setValue(m_txtType5, QString::number(packet->getType()), tr("<center>TYPE: %1"));
    setValue(m_txtPacketLen, QString::number(packet->getSize()), tr("<center>PACKET LEN: %1"));
    setValue(m_txtRouterID, stateDotted(packet->getRouterId()), tr("<center>ROUTER ID: %1"));
    setValue(m_txtAreaID, stateDotted(packet->getAreaId()), tr("<center>AREA ID: %1"));
    setValue(m_txtCheckSum, QString::number(packet->getChecksum()), tr("<center>CHECK SUM: %1"));
    setValue(m_txtAuthType, QString::number(packet->getAuthType()), tr("<center>AUTH TYPE: %1"));
    setValue(m_txtAuthentication, stateAuthentication(packet->getAuthenticationBytes()),
        tr("<center>AUTHENTICATION: %1"));
}

// Shows one LSA header by itself, so several headers need several views. Numbers are decimal here,
// the sequence number and checksum included.
CPDUOSPF_LSAHeader::CPDUOSPF_LSAHeader(
    const Ospf::COspfLSAHeader* header, QWidget* parent, const char* name, Qt::WindowFlags flags)
    : CBasePDUOSPF_LSAHeader(parent, name, flags)
{
    setValue(m_txtLSAAge, QString::number(header->getAge()), tr("<center>LSA AGE: %1"));
    setValue(m_txtOptions, QString::number(header->getOptions()), tr("<center>OPTIONS: %1"));
    setValue(m_txtLSType, QString::number(header->getType()), tr("<center>LS TYPE: %1"));
    setValue(m_txtLinkStateID, stateDotted(header->getLinkStateId()), tr("<center>LINK STATE ID: %1"));
    setValue(
        m_txtAdvertRouter, stateDotted(header->getAdvertisingRouter()), tr("<center>ADVERTISING ROUTER: %1"));
    setValue(m_txtLSSeqNum, QString::number(header->getSequenceNumber()), tr("<center>LS SEQUENCE NUM: %1"));
    setValue(m_txtLsCheckSum, QString::number(header->getChecksum()), tr("<center>LS CHECKSUM: %1"));
    setValue(m_txtLength, QString::number(header->getLength()), tr("<center>LENGTH: %1"));
}

// Writes the LSA's header fields and its link count. The links themselves go into
// CPDUOSPF_RouterLinks, one view for each link.
CPDUOSPF_RouterLSA::CPDUOSPF_RouterLSA(
    QWidget* parent, const Ospf::COspfRouterLSA* lsa, const char* name, Qt::WindowFlags flags)
    : CBasePDUOSPF_RouterLSA(parent, name, flags)
{
    setValue(m_txtLsaAge, QString::number(lsa->getAge()), tr("<center>LSA AGE: %1"));
    setValue(m_txtOptions, QString::number(lsa->getHeader().getOptions()), tr("<center>OPTIONS: %1"));
    setValue(m_txtLsType1, QString::number(lsa->getType()), tr("<center>LS TYPE: %1"));
    setValue(m_txtLinkStateID, stateDotted(lsa->getLinkStateId()), tr("<center>LINK STATE ID: %1"));
    setValue(
        m_txtAdvertRouter, stateDotted(lsa->getAdvertisingRouter()), tr("<center>ADVERTISING ROUTER: %1"));
    setValue(m_txtLSSeqNum, QString::number(lsa->getSequenceNumber()), tr("<center>LS SEQUENCE NUM: %1"));
    setValue(m_txtLSCheckSum, QString::number(lsa->getChecksum()), tr("<center>CHECK SUM: %1"));
    setValue(m_txtLength, QString::number(lsa->getLength()), tr("<center>LENGTH: %1"));
    setValue(m_txtLinks, QString::number(lsa->getLinkCount()), tr("<center>LINKS COUNT: %1"));
}

// One link of a router LSA. Link id and link data are shown in address form whatever the link type
// is, with no case split on getType().
CPDUOSPF_RouterLinks::CPDUOSPF_RouterLinks(
    QWidget* parent, const Ospf::COspfRouterLink* link, const char* name, Qt::WindowFlags flags)
    : CBasePDUOSPF_RouterLinks(parent, name, flags)
{
    setValue(m_txtLinkID, stateDotted(link->getLinkId()), tr("<center>LINK ID: %1"));
    setValue(m_txtLinkData, stateDotted(link->getLinkData()), tr("<center>LINK DATA: %1"));
    setValue(m_TypeID, QString::number(link->getType()), tr("<center>TYPE: %1"));
    // TOS is a fixed 0, not read from the link. The bare %1 pattern holds no words, so it does not
    // go through tr().
    setValue(m_txtTOS, QStringLiteral("0"), QStringLiteral("%1"));
    setValue(m_txtMetric, QString::number(link->getMetric()), tr("<center>METRIC: %1"));
}

// Writes the header fields, the mask and how many routers are attached; CPDUOSPF_NetworkAttRouter
// takes the same LSA to show a single one of those routers.
CPDUOSPF_NetworkLSA::CPDUOSPF_NetworkLSA(
    QWidget* parent, const Ospf::COspfNetworkLSA* lsa, const char* name, Qt::WindowFlags flags)
    : CBasePDUOSPF_NetworkLSA(parent, name, flags)
{
    setValue(m_txtLSAAge, QString::number(lsa->getAge()), tr("<center>LSA AGE: %1"));
    setValue(m_txtOption, QString::number(lsa->getHeader().getOptions()), tr("<center>OPTIONS: %1"));
    setValue(m_txtLSType, QString::number(lsa->getType()), tr("<center>LS TYPE: %1"));
    setValue(m_txtLinkStateID, stateDotted(lsa->getLinkStateId()), tr("<center>LINK STATE ID: %1"));
    setValue(
        m_txtAdvertRouter, stateDotted(lsa->getAdvertisingRouter()), tr("<center>ADVERTISING ROUTER: %1"));
    setValue(m_txtLsSeqNum, QString::number(lsa->getSequenceNumber()), tr("<center>LS SEQUENCE NUM: %1"));
    setValue(m_txtLsCheckSum, QString::number(lsa->getChecksum()), tr("<center>CHECK SUM: %1"));
    setValue(m_txtLength, QString::number(lsa->getLength()), tr("<center>LENGTH: %1"));
    setValue(m_txtNetMask, stateDotted(lsa->getNetworkMask()), tr("<center>NETWORK MASK: %1"));
    setValue(m_txtAttachRouter, QString::number(lsa->getAttachedRouterCount()),
        tr("<center>ATTACHED ROUTER COUNT: %1"));
}

// Shows one attached router, picked by a zero-based index: with three routers attached, 0, 1 and 2
// fill the field, while 3 and -1 fail the test below.
CPDUOSPF_NetworkAttRouter::CPDUOSPF_NetworkAttRouter(
    QWidget* parent, const Ospf::COspfNetworkLSA* lsa, int index, const char* name, Qt::WindowFlags flags)
    : CBasePDUOSPF_NetwkAttRouter(parent, name, flags)
{
    // An index outside the list leaves the field name rather than reading past the end.
    if (index >= 0 && index < lsa->getAttachedRouterCount())
        setValue(m_txtAttachedRouter, stateDotted(lsa->getAttachedRouter(index)), tr("<center>NEIGHBOR: %1"));
}

CPDUVTP_Summary::CPDUVTP_Summary(
    QWidget* parent, const Vtp::CVtpSummaryFrame* frame, const char* name, Qt::WindowFlags flags)
    : CBasePDUVTP_Summary(parent, name, flags)
{
    setValue(m_txtVtpVersion, QString::number(frame->getVersion()), tr("<center>VER: %1"));
    setValue(m_txtVtpCode, QString::number(frame->getCode()), tr("<center>CODE: %1"));
    setValue(m_txtVtpFollower, QString::number(frame->getFollowers()), tr("<center>FOLLOWERS:%1"));
    // The length is worked out from the domain name and not read from the frame, so the two boxes
    // go together: "LAB" gives 0x3.
    setValue(m_txtVtpMgtLen, lengthInHex(frame->getDomainName()), tr("<center>MGT DOMAIN LEN: 0x%1"));
    setValue(m_TxtVtpMangDomain, QString::fromStdString(frame->getDomainName()),
        tr("<center>MANAGEMENT DOMAIN NAME: %1"));
    setValue(m_txtConfRevNo, QString::number(frame->getConfigRevision()),
        tr("<center>CONFIGURATION REVISION NUMBER: %1"));
    setValue(m_TxtUpdateId, stateDotted(frame->getUpdaterIp()), tr("<center>UPDATER ID: %1"));
    setValue(m_TxtUpdateTime, QString::fromStdString(frame->getUpdateTimestamp()),
        tr("<center>UPDATE TIMESTAMP: %1"));
    setValue(m_txtMd5Digest, QString::fromStdString(frame->getMd5DigestText()), tr("<center>MD5 DIGEST: %1"));
}

// Writes only the fields ahead of the VLAN entries; an entry is shown by CPDUVTP_VLAN_Information.
CPDUVTP_Subset::CPDUVTP_Subset(
    QWidget* parent, const Vtp::CVtpSubsetFrame* frame, const char* name, Qt::WindowFlags flags)
    : CBasePDUVTP_Subset(parent, name, flags)
{
    setValue(m_txtVersion, QString::number(frame->getVersion()), tr("<center>VER: %1"));
    setValue(m_txtCode, QString::number(frame->getCode()), tr("<center>CODE: %1"));
    setValue(m_txtSequence, QString::number(frame->getSequenceNumber()), tr("<center>SEQUENCE NUM:%1"));
    setValue(m_txtDomainLen, lengthInHex(frame->getDomainName()), tr("<center>MGT DOMAIN LEN: 0x%1"));
    setValue(m_txtMangementName, QString::fromStdString(frame->getDomainName()),
        tr("<center>MANAGEMENT DOMAIN NAME: %1"));
    setValue(m_txtConfigRevNo, QString::number(frame->getConfigRevision()),
        tr("<center>CONFIGURATION REVISION NUMBER: %1"));
}

// Shows one VLAN entry. Status and type are decimal, but name length, VLAN number and MTU are hex,
// each matched by a 0x in its pattern, so base and pattern must change together.
CPDUVTP_VLAN_Information::CPDUVTP_VLAN_Information(
    QWidget* parent, const Vtp::CVtpVlanInfo* entry, const char* name, Qt::WindowFlags flags)
    : CBasePDUVTP_VLAN_Information(parent, name, flags)
{
    setValue(m_txtStatus, QString::number(entry->getStatus()), tr("<center>STATUS: %1"));
    setValue(m_txtVlanType, QString::number(entry->getType()), tr("<center>VLAN TYPE: %1"));
    setValue(m_txtVlaneNameLen, lengthInHex(entry->getName()), tr("<center>VLAN NAME LEN: 0x%1"));
    // VLAN 100 reads 0x64, and an MTU of 1500 on the next line reads 0x5dc.
    setValue(m_txtVlanID, QString::number(entry->getVlanNumber(), 16), tr("<center>VLAN ID: 0x%1"));
    setValue(m_txtMtuSize, QString::number(entry->getSize(), 16), tr("<center>MTU SIZE: 0x%1"));
    setValue(m_txtVlanName, QString::fromStdString(entry->getName()), tr("<center>VLAN NAME: %1"));
}

// Here m_txtDomain takes the length of the domain name and m_TxtDomainName the name itself; the
// two are easy to swap.
CPDUVTP_Request::CPDUVTP_Request(
    QWidget* parent, const Vtp::CVtpRequestFrame* frame, const char* name, Qt::WindowFlags flags)
    : CBasePDUVTP_Request(parent, name, flags)
{
    setValue(m_txtVersion, QString::number(frame->getVersion()), tr("<center>VER: %1"));
    setValue(m_txtCode, QString::number(frame->getCode()), tr("<center>CODE: %1"));
    setValue(m_txtDomain, lengthInHex(frame->getDomainName()), tr("<center>MGT DOMAIN LEN: 0x%1"));
    setValue(m_TxtDomainName, QString::fromStdString(frame->getDomainName()),
        tr("<center>MANAGEMENT DOMAIN NAME: %1"));
    setValue(m_txtStartValue, QString::number(frame->getStartValue()), tr("<center>START VALUE: %1"));
}

CPDUDHCP::CPDUDHCP(QWidget* parent, const Dhcp::CDhcpPacket* packet, const char* name, Qt::WindowFlags flags)
    : CBasePDUDHCP(parent, name, flags)
{
    // The op code is turned into hex to match the 0x in its pattern.
    setValue(m_txtOP, QString::number(packet->getOp(), 16), tr("<center>OP: 0x%1"));
    setValue(m_txtCAddr, stateDotted(packet->getClientAddress()), tr("<center>CLIENT ADDRESS: %1"));
    setValue(m_txtYCAddr, stateDotted(packet->getYourAddress()), tr("<center>\"YOUR\" CLIENT ADDRESS: %1"));
    setValue(m_txtSAddr, stateDotted(packet->getServerAddress()), tr("<center>SERVER ADDRESS: %1"));
    setValue(m_txtCHWAddr, QString::fromStdString(packet->getClientHardwareAddress().toString()),
        tr("<center>CLIENT HARDWARE ADDRESS: %1"));
}

// Replaces the form's version and touches the caption alone, so the values written by the
// constructor stay when the language changes. It is not yet in force while the base constructor
// runs: a call made there goes to the base's own version.
void CPDUDHCP::languageChange()
{
    setWindowTitle(tr("CPDUDHCP"));
}
