#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/MacAddress.h"
#include "engine/core/Pdu.h"

#include <cstdint>

namespace Arp {

// The ARP PDU for Ethernet and IPv4, inside a frame of type 0x0806. It has no payload, saves as a bare PDU
// and answers "CPdu" as its class name like the base.
class CArpPacket : public Traffic::CPdu
{
public:
    static constexpr int kSize = 28;
    static constexpr std::uint16_t kRequest = 1;
    static constexpr std::uint16_t kReply = 2;

    CArpPacket() = default; // a request; random MAC addresses, invalid IP addresses
    // Both MAC addresses come first, then both IP addresses.
    CArpPacket(std::uint16_t operation, const CMacAddress& sourceMac, const CMacAddress& targetMac,
        const CIpAddress& sourceIp, const CIpAddress& targetIp);
    CArpPacket(const CArpPacket& other);

    CArpPacket* clone() const override;
    int getSize() const override;
    virtual QString className() const { return QStringLiteral("CArpPacket"); }

    std::uint16_t getHardwareType() const { return m_hardwareType; }
    std::uint16_t getProtocolType() const { return m_protocolType; }
    std::uint8_t getHardwareAddressLength() const { return m_hardwareAddressLength; }
    std::uint8_t getProtocolAddressLength() const { return m_protocolAddressLength; }
    std::uint16_t getOperation() const { return m_operation; }
    const CMacAddress& getSourceMac() const { return m_sourceMac; }
    const CMacAddress& getTargetMac() const { return m_targetMac; }
    const CIpAddress& getSourceIp() const { return m_sourceIp; }
    const CIpAddress& getTargetIp() const { return m_targetIp; }

private:
    std::uint16_t m_hardwareType = 1;
    std::uint16_t m_protocolType = 0x0800;
    std::uint8_t m_hardwareAddressLength = 6;
    std::uint8_t m_protocolAddressLength = 4;
    std::uint16_t m_operation = kRequest;
    CMacAddress m_sourceMac;
    CMacAddress m_targetMac;
    CIpAddress m_sourceIp;
    CIpAddress m_targetIp;
};

} // namespace Arp
