/*
 * Defines the DHCP message that travels between client and server as one value object, together
 * with the numbers that tell its kinds apart. The sender fills it through the setters, and the
 * receiver switches on the op byte and then reads the fields that matter for that kind. Nothing is
 * checked on the way in, so range and consistency checks belong to the code that reads it.
 */
#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/MacAddress.h"
#include "engine/core/Pdu.h"

#include <cstdint>
#include <string>

namespace Dhcp {

// Message kinds carried in the op byte.
enum EDhcpOp : std::uint8_t {
    // The numbers follow the standard DHCP message types, which is why 4 and 6 are gaps. The
    // server process handles 1, 3 and 7 and drops the rest.
    eDiscover = 1,
    eOffer = 2,
    eRequest = 3,
    eAck = 5,
    eRelease = 7,
};

// The message of client and server, riding in UDP (client port 68, server port 67). The subnet mask and the
// DNS server stand in for the options of a real message.
class CDhcpPacket : public Traffic::CPdu
{
public:
    CDhcpPacket();
    CDhcpPacket(const CDhcpPacket&) = default;

    // The caller owns the returned copy. It is made by the defaulted copy constructor, so a member
    // added later is copied without a change here.
    CDhcpPacket* clone() const override { return new CDhcpPacket(*this); }
    // 34 plus the three texts; the mask and DNS server are not counted.
    int getSize() const override;

    std::uint8_t getOp() const { return m_op; }
    // Takes a raw byte, not the enum, so a reader must be ready for values outside EDhcpOp.
    void setOp(std::uint8_t op) { m_op = op; }
    std::uint8_t getHardwareType() const { return m_hardwareType; }
    void setHardwareType(std::uint8_t value) { m_hardwareType = value; }
    std::uint8_t getHardwareLength() const { return m_hardwareLength; }
    void setHardwareLength(std::uint8_t value) { m_hardwareLength = value; }
    std::uint8_t getHops() const { return m_hops; }
    void setHops(std::uint8_t value) { m_hops = value; }
    // The server copies this from the received message into its reply, so an answer can be matched
    // to its request.
    std::uint32_t getTransactionId() const { return m_transactionId; }
    void setTransactionId(std::uint32_t value) { m_transactionId = value; }
    std::uint16_t getSeconds() const { return m_seconds; }
    void setSeconds(std::uint16_t value) { m_seconds = value; }
    std::uint16_t getFlags() const { return m_flags; }
    void setFlags(std::uint16_t value) { m_flags = value; }
    CIpAddress getClientAddress() const { return m_clientAddress; }
    void setClientAddress(const CIpAddress& value) { m_clientAddress = value; }
    // Used in both directions: the server puts the offered or granted address here, and on a
    // Request it reads the wanted address from here.
    CIpAddress getYourAddress() const { return m_yourAddress; }
    void setYourAddress(const CIpAddress& value) { m_yourAddress = value; }
    CIpAddress getServerAddress() const { return m_serverAddress; }
    void setServerAddress(const CIpAddress& value) { m_serverAddress = value; }
    // In the server's replies this holds the pool's default router, or the null address when the
    // pool has none.
    CIpAddress getGatewayAddress() const { return m_gatewayAddress; }
    void setGatewayAddress(const CIpAddress& value) { m_gatewayAddress = value; }
    CIpAddress getSubnetMask() const { return m_subnetMask; }
    void setSubnetMask(const CIpAddress& value) { m_subnetMask = value; }
    CMacAddress getClientHardwareAddress() const { return m_clientHardwareAddress; }
    void setClientHardwareAddress(const CMacAddress& value) { m_clientHardwareAddress = value; }
    std::string getServerName() const { return m_serverName; }
    void setServerName(const std::string& value) { m_serverName = value; }
    std::string getFileName() const { return m_fileName; }
    void setFileName(const std::string& value) { m_fileName = value; }
    std::string getOptions() const { return m_options; }
    void setOptions(const std::string& value) { m_options = value; }
    CIpAddress getDnsServer() const { return m_dnsServer; }
    void setDnsServer(const CIpAddress& value) { m_dnsServer = value; }

private:
    std::uint8_t m_op = 0;
    std::uint8_t m_hardwareType = 0;
    std::uint8_t m_hardwareLength = 0;
    std::uint8_t m_hops = 0;
    std::uint32_t m_transactionId = 0;
    std::uint16_t m_seconds = 0;
    std::uint16_t m_flags = 0;
    CIpAddress m_clientAddress;
    CIpAddress m_yourAddress;
    CIpAddress m_serverAddress;
    CIpAddress m_gatewayAddress;
    // Default-constructed, unlike the other addresses, which the constructor sets to the null
    // address.
    CIpAddress m_subnetMask;
    CMacAddress m_clientHardwareAddress;
    std::string m_serverName;
    std::string m_fileName;
    std::string m_options;
    CIpAddress m_dnsServer;
};

} // namespace Dhcp
