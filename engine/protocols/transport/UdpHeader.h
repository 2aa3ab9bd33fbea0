#pragma once

#include "engine/core/Pdu.h"

#include <cstdint>

namespace Udp {

// A UDP datagram's header. Its length is its size when it was built around a payload, 0 when built empty.
class CUdpHeader : public Traffic::CSegmentHeader
{
public:
    static constexpr int kOwnSize = 2; // on top of the segment header's 12

    CUdpHeader() = default;
    // Takes the payload over (null allowed).
    CUdpHeader(Traffic::CPdu* payload, std::uint32_t sourcePort, std::uint32_t destinationPort);
    CUdpHeader(const CUdpHeader& other) = default; // clones the payload

    CUdpHeader* clone() const override;
    QString getClassName() const override;
    int getSize() const override;
    // "PDU": TYPE "CUdpHeader", SRC, DST, CHK, LENGTH, then the payload's element.
    QDomElement serialize(QDomDocument& doc) const override;
    // By position. Ports above 65535, a LENGTH that is not an unsigned 32-bit decimal or a payload that
    // cannot be re-created answer false and leave the header as it was.
    bool deserialize(const QDomElement& element) override;

    std::uint32_t getLength() const { return m_length; }
    void setLength(std::uint32_t length) { m_length = length; }

private:
    std::uint32_t m_length = 0;
};

} // namespace Udp
