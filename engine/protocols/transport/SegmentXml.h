#pragma once

#include <QtXml/QDomElement>

#include <cstdint>

class QDomDocument;

namespace Traffic {
class CSegmentHeader;
}

// The saved form the TCP and UDP headers share: TYPE, SRC, DST, CHK, LENGTH, then the payload's "PDU".
namespace Transport::Xml {

// The segment's element with LENGTH (in decimal) placed after CHK and before the payload.
QDomElement writeSegment(const Traffic::CSegmentHeader& header, QDomDocument& doc, std::uint32_t length);
// Reads the children by position. Ports outside 0..65535, a checksum or LENGTH that is no unsigned decimal
// up to `maxLength`, or a payload that cannot be re-created answer false; the header then keeps what it held.
bool readSegment(Traffic::CSegmentHeader& header, const QDomElement& element, std::uint32_t maxLength,
    std::uint32_t& length);

} // namespace Transport::Xml
