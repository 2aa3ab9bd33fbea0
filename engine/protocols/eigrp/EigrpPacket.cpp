/*
 * Builds, copies and measures EIGRP packets and their TLVs, computes the route metric and picks
 * EIGRP frames for the event list. A packet holds its TLVs by raw pointer, so copying clones each
 * one and destruction deletes each one. The first TLV has its own slot and the others sit in a
 * vector; adding, removing and indexing make the two behave as one list.
 */
#include "engine/protocols/eigrp/EigrpPacket.h"

#include "engine/protocols/ethernet/Dot1qHeader.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/ip/IpHeader.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace Eigrp {

CEigrpParameters::CEigrpParameters(std::uint8_t k1, std::uint8_t k2, std::uint8_t k3, std::uint8_t k4,
    std::uint8_t k5, std::uint16_t holdTime)
    : m_k1(k1)
    , m_k2(k2)
    , m_k3(k3)
    , m_k4(k4)
    , m_k5(k5)
    , m_holdTime(holdTime)
{
    m_type = 1;
    // 4 bytes of header, five K values, one reserved byte and 2 bytes of hold time make 12.
    // getLength returns this, so it counts towards the packet's size.
    m_length = 12;
}

CEigrpParameters::CEigrpParameters(const CEigrpParameters& other) = default;

CEigrpSoftwareVersion::CEigrpSoftwareVersion()
{
    m_type = 4;
    // The 4-byte header and two 2-byte releases.
    m_length = 8;
}

CEigrpSoftwareVersion::CEigrpSoftwareVersion(const CEigrpSoftwareVersion& other) = default;

CEigrpInternal::CEigrpInternal(const CIpAddress& nextHop, const CIpAddress& destination, std::uint8_t prefixLength)
    : m_nextHop(nextHop)
    , m_prefixLength(prefixLength)
    , m_destination(destination)
{
    m_type = 0x0102;
    // Set to 29 whatever the prefix length, so the size of an update depends only on how many
    // routes it holds.
    m_length = 29;
}

CEigrpInternal::CEigrpInternal(const CEigrpInternal& other) = default;

std::uint32_t compositeMetric(std::uint32_t bandwidth, std::uint32_t delay, std::uint8_t load,
    std::uint8_t reliability, std::uint8_t k1, std::uint8_t k2, std::uint8_t k3, std::uint8_t k4, std::uint8_t k5)
{
    // makeUnreachable sets bandwidth 0, so such routes end here, and the division below cannot
    // meet a zero.
    if (bandwidth == 0)
        return CEigrpInternal::kUnreachable;
    // With k1 = k3 = 1 and the other weights 0, a bandwidth of 1544 and a delay of 20000 give b =
    // 6476, d = 2000 and s = 8476, and so a metric of 8476 * 256 = 2169856.
    const std::uint32_t b = 10000000u / bandwidth;
    const std::uint32_t d = delay / 10u;
    // The load is at most 255, so its divisor is at least 1.
    std::uint32_t s = k1 * b + (k2 * b) / (256u - load) + k3 * d;
    if (k5 != 0) {
        const std::uint32_t divisor = static_cast<std::uint32_t>(reliability) + k4;
        // Nothing to divide by: no path we could weigh.
        if (divisor == 0)
            return CEigrpInternal::kUnreachable;
        // The product with k5 can pass 32 bits, so it is formed in 64.
        s = static_cast<std::uint32_t>(static_cast<std::uint64_t>(s) * k5 / divisor);
    }
    // The largest s that still fits is 16777215, giving 4294967040; anything above counts as
    // unreachable instead of wrapping round to a good metric.
    const std::uint64_t m = static_cast<std::uint64_t>(s) * 256u;
    return m >= 0xFFFFFFFFull ? CEigrpInternal::kUnreachable : static_cast<std::uint32_t>(m);
}

std::uint32_t CEigrpInternal::computeMetric(
    std::uint8_t k1, std::uint8_t k2, std::uint8_t k3, std::uint8_t k4, std::uint8_t k5) const
{
    return compositeMetric(m_bandwidth, m_delay, m_load, m_reliability, k1, k2, k3, k4, k5);
}

CEigrpPacket::CEigrpPacket(std::uint8_t opcode, std::uint32_t sequence, std::uint32_t ack, std::uint32_t asNumber)
    : m_opcode(opcode)
    , m_sequence(sequence)
    , m_ack(ack)
    , m_asNumber(asNumber)
{
}

CEigrpPacket::CEigrpPacket(const CEigrpPacket& other)
    : Traffic::CPdu(other)
    , m_version(other.m_version)
    , m_opcode(other.m_opcode)
    , m_checksum(other.m_checksum)
    , m_flags(other.m_flags)
    , m_sequence(other.m_sequence)
    , m_ack(other.m_ack)
    , m_asNumber(other.m_asNumber)
{
    // The virtual clone keeps the TLV's real type, which copying through the base class would
    // lose.
    if (other.m_first)
        m_first = other.m_first->clone();
    m_rest.reserve(other.m_rest.size());
    for (const CEigrpTlv* tlv : other.m_rest)
        m_rest.push_back(tlv->clone());
}

CEigrpPacket::~CEigrpPacket()
{
    delete m_first;
    for (CEigrpTlv* tlv : m_rest)
        delete tlv;
}

int CEigrpPacket::getSize() const
{
    // The fixed header is 20 bytes. A hello from sendHello adds 12 and 8, making 40.
    int size = 20;
    if (m_first)
        size += m_first->getLength();
    for (const CEigrpTlv* tlv : m_rest)
        size += tlv->getLength();
    return size;
}

CEigrpTlv* CEigrpPacket::getTlvAt(int index) const
{
    if (index < 0 || index >= getTlvCount())
        throw std::out_of_range("CEigrpPacket::getTlvAt(): out of range");
    // Index 0 is the separate slot, so index 3 is m_rest[2].
    return index == 0 ? m_first : m_rest[static_cast<std::size_t>(index - 1)];
}

void CEigrpPacket::addTlv(CEigrpTlv* tlv)
{
    if (!tlv)
        return;
    if (!m_first)
        m_first = tlv;
    else
        m_rest.push_back(tlv);
}

void CEigrpPacket::removeTlv(CEigrpTlv* tlv)
{
    if (!tlv)
        return;
    if (tlv == m_first) {
        delete m_first;
        m_first = nullptr;
        // The next TLV moves up into the empty slot, because getTlvCount reports 0 whenever there
        // is no first.
        if (!m_rest.empty()) {
            m_first = m_rest.front();
            m_rest.erase(m_rest.begin());
        }
        return;
    }
    const auto it = std::find(m_rest.begin(), m_rest.end(), tlv);
    // A TLV of another packet is left alone and not deleted.
    if (it == m_rest.end())
        return;
    delete *it;
    m_rest.erase(it);
}

std::string CEigrpPacket::getOpcodeName() const
{
    switch (m_opcode) {
    case kUpdate:
        return "UPDATE";
    case kQuery:
        return "QUERY";
    case kReply:
        return "REPLY";
    case kHello:
        // Both share one opcode; a nonzero ack number is what marks an acknowledgement.
        return m_ack == 0 ? "HELLO" : "ACK";
    default:
        return std::string();
    }
}

CEigrpFilter::CEigrpFilter()
    : CPacketFilter("EIGRP")
{
}

bool CEigrpFilter::accepts(const Traffic::CEvent* event) const
{
    const Traffic::CSignal* pdu = getFramePdu(event);
    if (!pdu)
        return false;
    if (dynamic_cast<const Ethernet::CJamSignal*>(pdu))
        return true;
    // A tagged frame is itself an Ethernet header: take the tag before the plain frame.
    if (!dynamic_cast<const Switching::CDot1qHeader*>(pdu))
        pdu = Traffic::peelHeader<Ethernet::CEthernetIIHeader>(pdu);
    pdu = Traffic::peelHeader<Switching::CDot1qHeader>(pdu);
    pdu = Traffic::peelHeader<Ip::CIpHeader>(pdu);
    // The null test comes first because typeid throws on a dereferenced null pointer. The match is
    // exact: a class derived from CEigrpPacket would not pass.
    return pdu && typeid(*pdu) == typeid(CEigrpPacket);
}

} // namespace Eigrp
