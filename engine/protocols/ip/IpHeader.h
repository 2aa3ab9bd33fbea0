#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Pdu.h"

#include <cstdint>

namespace Ip {

// The IPv4 header around every IP payload. Fields are typed values; nothing turns it into bytes, only the
// size is computed (32 for the header itself).
class CIpHeader : public Traffic::CHeader
{
public:
    static constexpr int kHeaderSize = 32;

    CIpHeader() = default;
    // Takes the payload over (null allowed).
    CIpHeader(std::uint16_t protocol, const CIpAddress& source, const CIpAddress& destination,
        Traffic::CPdu* payload);
    CIpHeader(const CIpHeader& other) = default; // clones the payload

    CIpHeader* clone() const override;
    int getSize() const override;
    // "PDU": TYPE "CIpHeader", SRCADDR, DSTADDR, PROTOCOL (empty for 0), TTL, then the payload's element.
    QDomElement serialize(QDomDocument& doc) const override;
    // Reads the children by position (names are not looked at). A number that is not an unsigned 16-bit
    // decimal, or a saved payload of an unknown class or one that does not read, answers false; the
    // payload is then left as it was.
    bool deserialize(const QDomElement& element) override;
    virtual QString className() const { return QStringLiteral("CIpHeader"); }

    bool isIcmp() const { return m_protocol == 1; }
    bool isTcp() const { return m_protocol == 6; }
    bool isUdp() const { return m_protocol == 17; }

    std::uint8_t getVersion() const { return m_version; }
    void setVersion(std::uint8_t value) { m_version = value; }
    std::uint8_t getHeaderLength() const { return m_headerLength; }
    void setHeaderLength(std::uint8_t value) { m_headerLength = value; }
    std::uint8_t getTypeOfService() const { return m_typeOfService; }
    void setTypeOfService(std::uint8_t value) { m_typeOfService = value; }
    std::uint16_t getTotalLength() const { return m_totalLength; }
    void setTotalLength(std::uint16_t value) { m_totalLength = value; }
    std::uint16_t getIdentification() const { return m_identification; }
    void setIdentification(std::uint16_t value) { m_identification = value; }
    std::uint8_t getFlags() const { return m_flags; }
    void setFlags(std::uint8_t value) { m_flags = value; }
    std::uint16_t getFragmentOffset() const { return m_fragmentOffset; }
    void setFragmentOffset(std::uint16_t value) { m_fragmentOffset = value; }
    std::uint16_t getTtl() const { return m_ttl; }
    void setTtl(std::uint16_t value) { m_ttl = value; }
    std::uint16_t getProtocol() const { return m_protocol; }
    void setProtocol(std::uint16_t value) { m_protocol = value; }
    std::uint16_t getChecksum() const { return m_checksum; }
    void setChecksum(std::uint16_t value) { m_checksum = value; }
    std::uint32_t getOptions() const { return m_options; }
    void setOptions(std::uint32_t value) { m_options = value; }
    std::uint32_t getPadding() const { return m_padding; }
    void setPadding(std::uint32_t value) { m_padding = value; }
    CIpAddress getSourceAddress() const { return m_source; }
    void setSourceAddress(const CIpAddress& address) { m_source = address; }
    CIpAddress getDestinationAddress() const { return m_destination; }
    void setDestinationAddress(const CIpAddress& address) { m_destination = address; }

private:
    std::uint8_t m_version = 4;
    std::uint8_t m_headerLength = 5;
    std::uint8_t m_typeOfService = 0;
    std::uint16_t m_totalLength = 0;
    std::uint16_t m_identification = 0;
    std::uint8_t m_flags = 0;
    std::uint16_t m_fragmentOffset = 0;
    std::uint16_t m_ttl = 255;
    std::uint16_t m_protocol = 0;
    std::uint16_t m_checksum = 0;
    std::uint32_t m_options = 0;
    std::uint32_t m_padding = 0;
    CIpAddress m_source;
    CIpAddress m_destination;
};

} // namespace Ip
