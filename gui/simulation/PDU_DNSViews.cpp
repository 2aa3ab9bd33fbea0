/*
 * Fills the header pages with values from protocol objects. In each view the base constructor
 * first builds the page, and the body then writes over the boxes with setValue, which takes a box,
 * a value and a pattern where %1 marks the value's place. Patterns without %1 are fixed text and
 * go with an empty value. Nothing is kept of the object, so later changes to it do not show, and
 * on the DNS pages another languageChange would bring the plain captions back.
 */
#include "gui/simulation/PDU_DNSViews.h"

#include "engine/protocols/dns/DnsMessages.h"
#include "engine/protocols/dtp/DtpProcess.h"
#include "engine/protocols/http/HttpMessages.h"
#include "engine/protocols/ospf/OspfPacket.h"
#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QTextEdit>

using HeaderPage::setValue;

// The header pointer is dereferenced without a check and must not be null. It is needed only while
// the constructor runs.
CPDU_DNSHeader::CPDU_DNSHeader(
    QWidget* parent, const Dns::CDnsHeader* header, const char* name, Qt::WindowFlags flags)
    : CBasePDU_DNSHeader(parent, name, flags)
{
    // Shows the field's name alone, with no identifier value.
    setValue(m_txtID, QString(), tr("<center>ID"));
    setValue(m_txtQDcount, QString::number(static_cast<unsigned>(header->getQueryCount())),
        tr("<center>QDCOUNT: %1"));
    setValue(m_txtAnCount, QString::number(static_cast<unsigned>(header->getAnswerCount())),
        tr("<center>ANCOUNT: %1"));
    // The zeros in this row and the next are part of the text and are not read from the header.
    // Only the query and answer counts above are real values.
    setValue(m_txtNSCount, QString(), tr("<center>NSCOUNT: 0"));
    setValue(m_txtArCount, QString(), tr("<center>ARCOUNT: 0"));
}

CPDU_DNSQuestion::CPDU_DNSQuestion(
    QWidget* parent, const Dns::CDnsQuery* query, const char* name, Qt::WindowFlags flags)
    : CBasePDU_DNSQuestion(parent, name, flags)
{
    setValue(m_txtName, QString::fromStdString(query->getName()), tr("<center>NAME: %1"));
    // Type and class are fixed text, 0x0001 for an address record and 0x0001 for the Internet
    // class. Another record type would need these lines to read it from the query.
    setValue(m_txtType, QString(), tr("<center>TYPE: 0x0001"));
    setValue(m_txtClass, QString(), tr("<center>CLASS: 0x0001"));
}

CPDU_DNSAnswer::CPDU_DNSAnswer(
    QWidget* parent, const Dns::CDnsResponse* answer, const char* name, Qt::WindowFlags flags)
    : CBasePDU_DNSAnswer(parent, name, flags)
{
    setValue(m_txtName, QString::fromStdString(answer->getName()), tr("<center>NAME: %1"));
    setValue(m_txtType, QString(), tr("<center>TYPE: 0x0001"));
    setValue(m_txtClass, QString(), tr("<center>CLASS: 0x0001"));
    setValue(m_txtTtl, QString(), tr("<center>TTL"));
    // The length is fixed at 4, the number of bytes in an IPv4 address.
    setValue(m_txtLenght, QString(), tr("<center>LENGTH: 4"));
    // The whole address goes into the first of the two address boxes and replaces the caption with
    // the arrow. The continuation box is not written.
    setValue(
        m_txtAddress, QString::fromStdString(answer->getAddress().toString()), tr("<center>ADDRESS: %1"));
}

// The domain, version, neighbour, mode and status come from the frame, which must not be null,
// while three of the four lengths are constants.
CPDU_DTP::CPDU_DTP(QWidget* parent, const Dtp::CDtpFrame* frame, const char* name, Qt::WindowFlags flags)
    : CBasePDU_DTP(parent, name, flags)
{
    const QString domain = QString::fromStdString(frame->getDomain());
    setValue(m_txtVersion, QString::number(frame->getVersion()), tr("<center>VERSION: %1"));
    // The length is printed in base 16 without a prefix, so a domain name of 10 characters shows
    // as a and one of 16 shows as 10.
    setValue(
        m_txtLenght, QString::number(static_cast<unsigned>(domain.size()), 16), tr("<center>LENGTH: %1"));
    setValue(m_txtDomainName, domain, tr("<center>DOMAIN NAME: %1"));
    setValue(m_txtLengthtype2, QStringLiteral("1"), tr("<center>LENGTH: %1"));
    setValue(m_txtLengthtype3, QStringLiteral("1"), tr("<center>LENGTH: %1"));
    // Six is the number of bytes in the MAC address shown in the neighbour box.
    setValue(m_txtLenghtType4, QStringLiteral("6"), tr("<center>LENGTH: %1"));
    setValue(m_txtNeighborAdd, QString::fromStdString(frame->getNeighbor().toString()),
        tr("<center>NEIGHBOR MAC ADDRESS: %1"));
    QString mode;
    // Turns the mode number into a name. A number outside 0 to 3 leaves mode empty, so the box
    // shows its caption with nothing after it.
    switch (frame->getMode()) {
    case 0:
        mode = tr("Dynamic Desirable");
        break;
    case 1:
        mode = tr("Dynamic Auto");
        break;
    case 2:
        mode = tr("Trunk");
        break;
    case 3:
        mode = tr("Access");
        break;
    default:
        break;
    }
    setValue(m_DtpType, mode, tr("<center>DTP TYPE:%1"));
    // The frame's status byte is 1 for an access port.
    setValue(m_txtStatus, frame->getStatus() == 1 ? tr("Access") : tr("Trunk"), tr("<center>STATUS: %1"));
}

// The header is accepted but not read, so the page shows the same text for every HTTP message.
CPDU_HTTP::CPDU_HTTP(
    QWidget* parent, const Http::CHttpHeader* /*header*/, const char* name, Qt::WindowFlags flags)
    : CBasePDU_HTTP(parent, name, flags)
{
    setValue(m_txtHttpData, QString(), tr("<center>HTTP DATA"));
}

namespace {

// The eight authentication bytes as text, up to the first zero byte.
QString authenticationText(const std::array<std::uint8_t, 8>& bytes)
{
    QString text;
    for (std::uint8_t byte : bytes) {
        // A zero byte ends the text, as in a C string: a, b, c, 0 gives abc, and a leading zero
        // gives an empty string. Without a zero all eight bytes are used, so no terminator is
        // required.
        if (byte == 0)
            break;
        // Going through Latin-1 maps each byte to the character with the same code, so bytes above
        // 127 give one character each and are not decoded as UTF-8.
        text.append(QChar(QLatin1Char(static_cast<char>(byte))));
    }
    return text;
}

} // namespace

// Writes the common OSPF header fields first and then those of the database description itself.
// The packet is read throughout and must not be null.
CPDU_OSPFDatabaseDescription::CPDU_OSPFDatabaseDescription(
    QWidget* parent, const Ospf::COspfDDPacket* packet, const char* name, Qt::WindowFlags flags)
    : CBasePDU_OSPFDataBaseDesc(parent, name, flags)
{
    setValue(m_txtVersionNum, QString::number(packet->getVersion()), tr("<center>VERSION NUM: %1"));
    setValue(m_txtType2, QString::number(packet->getType()), tr("<center>TYPE: %1"));
    setValue(m_txtPacketLen, QString::number(static_cast<unsigned>(packet->getSize())),
        tr("<center>PACKET LEN: %1"));
    setValue(
        m_txtRouterID, QString::fromStdString(packet->getRouterId().toString()), tr("<center>ROUTER ID: %1"));
    setValue(m_txtAreaID, QString::fromStdString(packet->getAreaId().toString()), tr("<center>AREA ID: %1"));
    // The checksum appears in decimal, like the other plain numbers on this page.
    setValue(m_txtCheckSum, QString::number(packet->getChecksum()), tr("<center>CHECK SUM: %1"));
    setValue(m_txtAuthType, QString::number(packet->getAuthType()), tr("<center>AUTH TYPE: %1"));
    setValue(m_txtAuthentication, authenticationText(packet->getAuthenticationBytes()),
        tr("<center>AUTHENTICATION: %1"));
    setValue(m_txtInterface, QString::number(packet->getInterfaceMtu()), tr("<center>INTERFACE MTU: %1"));
    setValue(m_txtOption, QString::number(packet->getOptions()), tr("<center>OPTIONS: %1"));
    // The cast makes the number signed, so a value with the top bit set is shown as negative:
    // 0x80000001 appears as -2147483647.
    setValue(m_txtDDSequenceNum, QString::number(static_cast<std::int32_t>(packet->getSequenceNumber())),
        tr("<center>DD SEQUENCE NUM: %1"));
}
