/*
 * Puts LSA headers and request entries into byte form and decides which of two instances of an LSA
 * is newer. Multi-byte numbers go out high byte first through put16 and put32. The caller supplies
 * the buffer, which needs 20 bytes for a header and 12 for a request.
 */
#include "engine/protocols/ospf/OspfLsaHeader.h"

#include <cstdlib>

namespace Ospf {

void putAddress(std::uint8_t* buffer, const CIpAddress& address)
{
    for (int i = 0; i < 4; ++i)
        buffer[i] = address.getOctet(i);
}

void put16(std::uint8_t* buffer, std::uint32_t value)
{
    buffer[0] = static_cast<std::uint8_t>(value >> 8);
    buffer[1] = static_cast<std::uint8_t>(value);
}

void put32(std::uint8_t* buffer, std::uint32_t value)
{
    put16(buffer, value >> 16);
    put16(buffer + 2, value);
}

bool COspfLSAHeader::isNewerThan(const COspfLSAHeader& other) const
{
    if (m_sequenceNumber != other.m_sequenceNumber)
        return m_sequenceNumber > other.m_sequenceNumber;
    if (m_checksum != other.m_checksum)
        return m_checksum > other.m_checksum;
    if (m_age == kMaxAge && other.m_age != kMaxAge)
        return true;
    if (other.m_age == kMaxAge && m_age != kMaxAge)
        return false;
    // With all else equal, the younger instance wins only if the ages differ by more than
    // kMaxAgeDiff. Within that gap neither is newer, so the comparison returns false in both
    // directions.
    return int(other.m_age) - int(m_age) > int(kMaxAgeDiff);
}

void COspfLSAHeader::encode(std::uint8_t* buffer) const
{
    put16(buffer, m_age);
    buffer[2] = m_options;
    buffer[3] = m_type;
    putAddress(buffer + 4, m_linkStateId);
    putAddress(buffer + 8, m_advertisingRouter);
    put32(buffer + 12, static_cast<std::uint32_t>(m_sequenceNumber));
    put16(buffer + 16, m_checksum);
    put16(buffer + 18, m_length);
}

COspfLSR::COspfLSR(const COspfLSAHeader& header)
    : m_type(header.getType())
    , m_linkStateId(header.getLinkStateId())
    , m_advertisingRouter(header.getAdvertisingRouter())
{
}

void COspfLSR::encode(std::uint8_t* buffer) const
{
    // The type fills four bytes in a request, against one in the LSA header.
    put32(buffer, m_type);
    putAddress(buffer + 4, m_linkStateId);
    putAddress(buffer + 8, m_advertisingRouter);
}

} // namespace Ospf
