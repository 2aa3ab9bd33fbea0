/*
 * Fills the IP, ICMP, TCP and UDP header pages with the values of one header each. The base form
 * is constructed first; then the page's constructor reads the header through its getters, turns
 * the values into text and hands them to setValue() with a caption template whose %1 marks the
 * value's place. The header is read once and no pointer to it is kept, so a page does not follow
 * later changes. The languageChange() overrides do not call the base version and leave the boxes
 * alone.
 */
#include "gui/simulation/PDUNetworkViews.h"

#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/transport/TcpHeader.h"
#include "engine/protocols/transport/UdpHeader.h"
#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QTextEdit>

using HeaderPage::setValue;

namespace {

// Gives lowercase digits with no prefix and no padding: 17 becomes "11" and 0 becomes "0". The
// "0x" stands in the caption templates, so adding it here would show it twice.
QString hexOf(std::uint32_t value)
{
    return QString::number(value, 16);
}

QString dottedOf(const CIpAddress& address)
{
    return QString::fromStdString(address.toString());
}

} // namespace

// The header must not be null, since it is read without a check, but it need only live until the
// constructor returns.
CPDUIP::CPDUIP(QWidget* parent, const Ip::CIpHeader* header, const char* name, Qt::WindowFlags flags)
    : CBasePDUIP(parent, name, flags)
{
    setValue(m_txtVer, QString::number(header->getVersion()), tr("<center>%1"));
    // An empty value goes with a template that has no %1, so the IHL, total length and checksum
    // boxes show a caption and no number.
    setValue(m_txtIHL, QString(), tr("<center>IHL"));
    setValue(m_txtDSCP, hexOf(header->getTypeOfService()), tr("<center>DSCP: 0x%1"));
    setValue(m_txtTotalLength, QString(), tr("<center>TL"));
    setValue(m_txtID, hexOf(header->getIdentification()), tr("<center>ID: 0x%1"));
    setValue(m_txtFlag, hexOf(header->getFlags()), tr("<center>0x%1"));
    setValue(m_txtFragOffset, hexOf(header->getFragmentOffset()), tr("<center>FRAG OFFSET: 0x%1"));
    setValue(m_txtTTL, QString::number(header->getTtl()), tr("<center>TTL: %1"));
    // Hexadecimal, unlike the version and the TTL: UDP, protocol 17, shows as PRO: 0x11.
    setValue(m_txtProtocol, hexOf(header->getProtocol()), tr("<center>PRO: 0x%1"));
    setValue(m_txtHeaderChecksum, QString(), tr("<center>CHKSUM"));
    setValue(m_txtSrcIP, dottedOf(header->getSourceAddress()), tr("<center>SRC IP: %1"));
    setValue(m_txtDestIP, dottedOf(header->getDestinationAddress()), tr("<center>DST IP: %1"));
    setValue(m_txtOptions, hexOf(header->getOptions()), tr("<center>OPT: 0x%1"));
    setValue(m_txtPadding, hexOf(header->getPadding()), tr("<center>0x%1"));
    m_txtVer->setToolTip(tr("Version Field of IP Header"));
    m_txtFlag->setToolTip(tr("Flags Field of IP Header"));
    m_txtPadding->setToolTip(tr("Padding Field of IP Header"));
    m_txtDSCP->setToolTip(tr("Differentiated Services Code Point"));
}

void CPDUIP::languageChange()
{
    // Only the title is renewed. The page keeps no copy of its values outside the boxes, so it
    // could not write them again.
    setWindowTitle(tr("CPDUIP"));
}

CPDUICMPHeader::CPDUICMPHeader(
    QWidget* parent, const Icmp::CIcmpMessage* message, const char* name, Qt::WindowFlags flags)
    : CBasePDUICMPHeader(parent, name, flags)
{
    setValue(m_txtType, hexOf(message->getType()), tr("<center>TYPE: 0x%1"));
    setValue(m_txtCode, hexOf(message->getCode()), tr("<center>CODE: 0x%1"));
    setValue(m_txtChecksum, QString(), tr("<center>CHECKSUM"));
}

// The empty body takes the place of the base version, so the captions stay in the language they
// were built in.
void CPDUICMPHeader::languageChange()
{
}

CPDUTCP::CPDUTCP(QWidget* parent, const Tcp::CTcpHeader* header, const char* name, Qt::WindowFlags flags)
    : CBasePDUTCP(parent, name, flags)
{
    setValue(m_txtSourcePort, QString::number(header->getSourcePort()), tr("<CENTER>SRC PORT: %1"));
    setValue(m_txtDestPort, QString::number(header->getDestinationPort()), tr("<CENTER>DEST PORT: %1"));
    setValue(m_txtSeqNum, QString::number(header->getSequenceNumber()), tr("<CENTER>SEQUENCE NUM: %1"));
    setValue(m_txtAckNum, QString::number(header->getAcknowledgementNumber()), tr("<CENTER>ACK NUM: %1"));
    // The flags in the order people read them, not the order of the bits.
    QString list;
    // Each set flag adds its name and a separator, so SYN with ACK gives "SYN + ACK + ", one
    // separator too many.
    if (header->isPsh())
        list += QStringLiteral("PSH + ");
    if (header->isSyn())
        list += QStringLiteral("SYN + ");
    if (header->isRst())
        list += QStringLiteral("RST + ");
    if (header->isFin())
        list += QStringLiteral("FIN + ");
    if (header->isAck())
        list += QStringLiteral("ACK + ");
    // chop(3) cuts the last " + " and leaves "SYN + ACK". With none of the five flags set there is
    // nothing to cut, and a fixed text fills the box.
    if (list.isEmpty())
        list = QStringLiteral("NO FLAGS");
    else
        list.chop(3);
    setValue(m_txtReserved_2, list, QStringLiteral("<CENTER>%1"));
    setValue(m_txtChecksum, hexOf(header->getChecksum()), tr("<CENTER>CHECKSUM: 0x%1"));
    setValue(m_txtData, QString(), tr("<CENTER>DATA (VARIABLE)"));
}

void CPDUTCP::languageChange()
{
}

CPDUUDP::CPDUUDP(QWidget* parent, const Udp::CUdpHeader* header, const char* name, Qt::WindowFlags flags)
    : CBasePDUUDP(parent, name, flags)
{
    setValue(m_txtSourcePort, QString::number(header->getSourcePort()), tr("<CENTER>SRC PORT: %1"));
    setValue(m_txtDestPort, QString::number(header->getDestinationPort()), tr("<CENTER>DEST PORT: %1"));
    // The size is cast to the 32-bit type that hexOf() takes; a size of 28 shows as LENGTH: 0x1c.
    setValue(m_txtLength, hexOf(static_cast<std::uint32_t>(header->getSize())), tr("<CENTER>LENGTH: 0x%1"));
    setValue(m_txtChecksum, hexOf(header->getChecksum()), tr("<CENTER>CHECKSUM: 0x%1"));
    setValue(m_txtData, QString(), tr("<CENTER>DATA (VARIABLE)"));
}

void CPDUUDP::languageChange()
{
}
