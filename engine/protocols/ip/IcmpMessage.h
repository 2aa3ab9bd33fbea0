#pragma once

#include "engine/core/Pdu.h"

#include <cstdint>

namespace Icmp {

// The ICMP header, carried by an IP header of protocol 1. Error messages carry a copy of the offending IP
// packet as their payload and the identifier of the job whose echo caused them.
class CIcmpMessage : public Traffic::CHeader
{
public:
    static constexpr int kHeaderSize = 8;

    enum EType : std::uint8_t {
        eEchoReply = 0,
        eDestinationUnreachable = 3,
        eEchoRequest = 8,
        eTimeExceeded = 11,
    };
    enum EUnreachableCode : std::uint8_t {
        eNetworkUnreachable = 0,
        eHostUnreachable = 1,
        eProtocolUnreachable = 2,
        ePortUnreachable = 3,
    };

    CIcmpMessage() = default;
    CIcmpMessage(std::uint8_t type, std::uint8_t code, std::uint16_t checksum);
    CIcmpMessage(const CIcmpMessage& other) = default; // clones the payload

    CIcmpMessage* clone() const override;
    QString getClassName() const override;
    int getSize() const override;
    // "PDU": TYPE "CIcmpMessage", ICMPTYPE, CODE, ID, SEQ, CHK, then the payload's element.
    QDomElement serialize(QDomDocument& doc) const override;
    // By position; a number that is not an unsigned 16-bit decimal or a payload that does not read answers
    // false.
    bool deserialize(const QDomElement& element) override;

    std::uint8_t getType() const { return m_type; }
    void setType(std::uint8_t type) { m_type = type; }
    std::uint8_t getCode() const { return m_code; }
    void setCode(std::uint8_t code) { m_code = code; }
    std::uint16_t getChecksum() const { return m_checksum; }
    void setChecksum(std::uint16_t checksum) { m_checksum = checksum; }
    std::uint16_t getIdentifier() const { return m_identifier; }
    void setIdentifier(std::uint16_t identifier) { m_identifier = identifier; }
    std::uint16_t getSequenceNumber() const { return m_sequenceNumber; }
    void setSequenceNumber(std::uint16_t number) { m_sequenceNumber = number; }

private:
    std::uint8_t m_type = 0;
    std::uint8_t m_code = 0;
    // Never computed; a traceroute from a router marks its probes with 1.
    std::uint16_t m_checksum = 0;
    std::uint16_t m_identifier = 0;
    std::uint16_t m_sequenceNumber = 0;
};

} // namespace Icmp
