/*
 * Writes and reads the saved XML of a transport segment header on top of the element the base
 * header produces. writeSegment puts LENGTH in front of the payload, and readSegment finds the
 * same children by position, so both depend on one fixed child order. Reading is all or nothing:
 * values go into locals and reach the header only after every check has passed.
 */
#include "engine/protocols/transport/SegmentXml.h"

#include "engine/core/Pdu.h"
#include "engine/core/PduTable.h"
#include "engine/protocols/ip/PduXml.h"

#include <QtXml/QDomDocument>

#include <limits>

namespace Transport::Xml {

namespace {

constexpr std::uint32_t kMaxPort = 65535;

} // namespace

QDomElement writeSegment(const Traffic::CSegmentHeader& header, QDomDocument& doc, std::uint32_t length)
{
    // The qualified call runs the base version even for a derived header; a derived serialize that
    // calls this function would otherwise recurse.
    QDomElement element = header.Traffic::CSegmentHeader::serialize(doc);
    const QDomElement lengthElement
        = Ip::Xml::textElement(doc, QStringLiteral("LENGTH"), QString::number(length));
    // The segment writes its payload right after CHK; LENGTH goes in between.
    const QDomElement payload = Ip::Xml::childAt(element, 4);
    // Before the insertion, children 0 to 3 are TYPE, SRC, DST and CHK and 4 is the payload, if
    // any. Afterwards LENGTH is 4 and the payload 5, where readSegment looks.
    if (payload.isNull())
        element.appendChild(lengthElement);
    else
        element.insertBefore(lengthElement, payload);
    return element;
}

bool readSegment(Traffic::CSegmentHeader& header, const QDomElement& element, std::uint32_t maxLength,
    std::uint32_t& length)
{
    if (element.isNull() || element.tagName() != QLatin1String("PDU"))
        return false;
    std::uint32_t source = header.getSourcePort();
    std::uint32_t destination = header.getDestinationPort();
    std::uint32_t checksum = header.getChecksum();
    std::uint32_t readLength = length;
    if (!Ip::Xml::readNumber(Ip::Xml::childAt(element, 1), kMaxPort, source)
        || !Ip::Xml::readNumber(Ip::Xml::childAt(element, 2), kMaxPort, destination)
        || !Ip::Xml::readNumber(Ip::Xml::childAt(element, 3), std::numeric_limits<std::uint32_t>::max(), checksum)
        || !Ip::Xml::readNumber(Ip::Xml::childAt(element, 4), maxLength, readLength))
        return false;
    // A missing or differently named child 5 is no error: the header then keeps the payload it
    // already has.
    const QDomElement payload = Ip::Xml::childAt(element, 5);
    if (!payload.isNull() && payload.tagName() == QLatin1String("PDU")) {
        // Re-created apart first, so that a failing chain leaves the header as it was. An empty "PDU" is
        // the plain PDU a user-created datagram carries.
        Traffic::CPdu* pdu = Traffic::createPduFromXml(payload);
        if (!pdu)
            return false;
        header.setPayload(pdu);
    }
    header.setSourcePort(source);
    header.setDestinationPort(destination);
    header.setChecksum(checksum);
    length = readLength;
    return true;
}

} // namespace Transport::Xml
