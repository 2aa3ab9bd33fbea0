/*
 * Builds addresses and complete IP packets for the access list tests, each packet being a header
 * with the matching protocol number and an ICMP, TCP or UDP message as its payload.
 */
#pragma once

#include "engine/core/IpAddress.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/transport/TcpHeader.h"
#include "engine/protocols/transport/UdpHeader.h"

#include <memory>
#include <string>

namespace Test {

inline CIpAddress addr(const char* text)
{
    return CIpAddress(std::string(text));
}

// The defaults make an echo request, type 8 and code 0, carried as IP protocol 1.
inline std::unique_ptr<Ip::CIpHeader> icmpPacket(
    const char* source, const char* destination, std::uint8_t type = 8, std::uint8_t code = 0, std::uint16_t sequence = 1)
{
    auto* icmp = new Icmp::CIcmpMessage(type, code, 0);
    icmp->setSequenceNumber(sequence);
    return std::make_unique<Ip::CIpHeader>(1, addr(source), addr(destination), icmp);
}

// The default flags value 2 is the SYN bit, so an unadorned packet opens a connection and does not
// count as established.
inline std::unique_ptr<Ip::CIpHeader> tcpPacket(const char* source, std::uint32_t sourcePort, const char* destination,
    std::uint32_t destinationPort, std::uint8_t flags = 2)
{
    return std::make_unique<Ip::CIpHeader>(6, addr(source), addr(destination),
        new Tcp::CTcpHeader(nullptr, sourcePort, destinationPort, 0, 0, flags));
}

// IP protocol 17, with no payload behind the UDP header.
inline std::unique_ptr<Ip::CIpHeader> udpPacket(
    const char* source, std::uint32_t sourcePort, const char* destination, std::uint32_t destinationPort)
{
    return std::make_unique<Ip::CIpHeader>(17, addr(source), addr(destination),
        new Udp::CUdpHeader(nullptr, sourcePort, destinationPort));
}

} // namespace Test
