/*
 * Implements the wireless header that travels around an Ethernet frame or a management payload,
 * and the address helpers used with it. The frame-control word drives the sorting: its high byte
 * gives the frame type and its low byte holds the direction flags.
 */
#include "engine/protocols/wireless/WirelessHeader.h"

#include <QtXml/QDomDocument>

namespace Wireless {

CMacAddress broadcastMac()
{
    return CMacAddress(std::string("FFFF.FFFF.FFFF"));
}

CMacAddress emptyMac()
{
    return CMacAddress(std::string("0.0.0.0"));
}

bool isValidMac(const CMacAddress& address)
{
    // Validity is judged on the address's text form.
    return CMacAddress::isValid(address.toString());
}

CWirelessHeader::CWirelessHeader(Traffic::CPdu* payload, std::uint16_t frameControl, const CMacAddress& address1,
    const CMacAddress& address2, const CMacAddress& address3, const CMacAddress& address4, std::uint8_t sequence,
    std::uint16_t duration)
    : Traffic::CHeader(payload)
    , m_frameControl(frameControl)
    , m_duration(duration)
    , m_address1(address1)
    , m_address2(address2)
    , m_address3(address3)
    , m_sequence(sequence)
    , m_address4(address4)
{
}

CWirelessHeader::CWirelessHeader()
    : CWirelessHeader(nullptr, 0, emptyMac(), emptyMac(), emptyMac(), emptyMac())
{
}

CWirelessHeader* CWirelessHeader::clone() const
{
    return new CWirelessHeader(*this);
}

QString CWirelessHeader::getClassName() const
{
    return QStringLiteral("CWirelessHeader");
}

int CWirelessHeader::getSize() const
{
    return Traffic::CHeader::getSize() + 34;
}

QDomElement CWirelessHeader::serialize(QDomDocument& doc) const
{
    QDomElement element = Traffic::CHeader::serialize(doc);
    // The base class has already written a TYPE element; its text is swapped for this class's
    // name, so that the saved chain names the wireless header.
    QDomElement type = element.firstChildElement(QStringLiteral("TYPE"));
    if (!type.isNull())
        type.replaceChild(doc.createTextNode(getClassName()), type.firstChild());
    if (getPayload())
        element.appendChild(getPayload()->serialize(doc));
    return element;
}

bool CWirelessHeader::setFrameControl(std::uint16_t value, bool replace)
{
    // Adding a flag leaves the type alone: 0x2000 with 0x0080 ORed in gives 0x2080. The cast is
    // needed because | works on int.
    m_frameControl = replace ? value : static_cast<std::uint16_t>(m_frameControl | value);
    return true;
}

CManagementFrame* CManagementFrame::clone() const
{
    return new CManagementFrame(*this);
}

} // namespace Wireless
