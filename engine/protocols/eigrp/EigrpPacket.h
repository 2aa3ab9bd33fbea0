#pragma once

#include "engine/core/EventFilter.h"
#include "engine/core/IpAddress.h"
#include "engine/core/Pdu.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Eigrp {

// A type-length-value record of an EIGRP packet. A plain one is a bare 4-byte header.
class CEigrpTlv
{
public:
    CEigrpTlv() = default;
    CEigrpTlv(const CEigrpTlv&) = default;
    CEigrpTlv& operator=(const CEigrpTlv&) = delete;
    virtual ~CEigrpTlv() = default;

    virtual int getLength() const { return 4; }
    virtual CEigrpTlv* clone() const { return new CEigrpTlv(*this); }

    std::uint16_t getLengthField() const { return m_length; }
    void setLengthField(std::uint16_t length) { m_length = length; }
    std::uint16_t getType() const { return m_type; }

protected:
    std::uint16_t m_length = 0;
    std::uint16_t m_type = 0;
};

// The hello's parameters: the sender's K values and its hold time in milliseconds.
class CEigrpParameters : public CEigrpTlv
{
public:
    CEigrpParameters(std::uint8_t k1, std::uint8_t k2, std::uint8_t k3, std::uint8_t k4, std::uint8_t k5,
        std::uint16_t holdTime);
    CEigrpParameters(const CEigrpParameters& other);

    int getLength() const override { return m_length; }
    CEigrpTlv* clone() const override { return new CEigrpParameters(*this); }

    std::uint8_t getK1() const { return m_k1; }
    std::uint8_t getK2() const { return m_k2; }
    std::uint8_t getK3() const { return m_k3; }
    std::uint8_t getK4() const { return m_k4; }
    std::uint8_t getK5() const { return m_k5; }
    std::uint8_t getReserved() const { return m_reserved; }
    std::uint16_t getHoldTime() const { return m_holdTime; }

private:
    std::uint8_t m_k1;
    std::uint8_t m_k2;
    std::uint8_t m_k3;
    std::uint8_t m_k4;
    std::uint8_t m_k5;
    std::uint8_t m_reserved = 0;
    std::uint16_t m_holdTime;
};

// The releases of the sender's system and of its EIGRP.
class CEigrpSoftwareVersion : public CEigrpTlv
{
public:
    CEigrpSoftwareVersion();
    CEigrpSoftwareVersion(const CEigrpSoftwareVersion& other);

    int getLength() const override { return m_length; }
    CEigrpTlv* clone() const override { return new CEigrpSoftwareVersion(*this); }

    std::uint16_t getOsRelease() const { return m_osRelease; }
    std::uint16_t getEigrpRelease() const { return m_eigrpRelease; }

private:
    std::uint16_t m_osRelease = 0x1F06;
    std::uint16_t m_eigrpRelease = 0x0102;
};

// The route record of an internal destination: the path's cumulative delay, minimum bandwidth and MTU, hop
// count, reliability and load.
class CEigrpInternal : public CEigrpTlv
{
public:
    static constexpr std::uint32_t kUnreachable = 0xFFFFFFFFu;
    static constexpr std::uint16_t kCandidateDefault = 2;

    CEigrpInternal(const CIpAddress& nextHop, const CIpAddress& destination, std::uint8_t prefixLength);
    CEigrpInternal(const CEigrpInternal& other);

    int getLength() const override { return m_length; }
    CEigrpTlv* clone() const override { return new CEigrpInternal(*this); }

    // The composite metric with the given weights; 0xFFFFFFFF when unreachable.
    std::uint32_t computeMetric(
        std::uint8_t k1, std::uint8_t k2, std::uint8_t k3, std::uint8_t k4, std::uint8_t k5) const;
    // Bandwidth 0 and the all-ones delay.
    void makeUnreachable()
    {
        m_bandwidth = 0;
        m_delay = kUnreachable;
    }

    const CIpAddress& getNextHop() const { return m_nextHop; }
    std::uint32_t getDelay() const { return m_delay; }
    std::uint32_t getBandwidth() const { return m_bandwidth; }
    std::uint32_t getMtu() const { return m_mtu; }
    std::uint8_t getHopCount() const { return m_hopCount; }
    std::uint8_t getReliability() const { return m_reliability; }
    std::uint8_t getLoad() const { return m_load; }
    std::uint16_t getFlags() const { return m_flags; }
    std::uint8_t getPrefixLength() const { return m_prefixLength; }
    const CIpAddress& getDestination() const { return m_destination; }
    void setNextHop(const CIpAddress& nextHop) { m_nextHop = nextHop; }
    void setDelay(std::uint32_t delay) { m_delay = delay; }
    void setBandwidth(std::uint32_t bandwidth) { m_bandwidth = bandwidth; }
    void setMtu(std::uint32_t mtu) { m_mtu = mtu; }
    void setHopCount(std::uint8_t hops) { m_hopCount = hops; }
    void setReliability(std::uint8_t reliability) { m_reliability = reliability; }
    void setLoad(std::uint8_t load) { m_load = load; }
    void setFlags(std::uint16_t flags) { m_flags = flags; }

private:
    CIpAddress m_nextHop;
    std::uint32_t m_delay = 0;
    std::uint32_t m_bandwidth = 0;
    std::uint32_t m_mtu = 0;
    std::uint8_t m_hopCount = 0;
    std::uint8_t m_reliability = 0;
    std::uint8_t m_load = 0;
    std::uint16_t m_flags = 0;
    std::uint8_t m_prefixLength;
    CIpAddress m_destination;
};

// The composite metric of bandwidth (kbit/s), delay (µs), load and reliability with five weights.
std::uint32_t compositeMetric(std::uint32_t bandwidth, std::uint32_t delay, std::uint8_t load,
    std::uint8_t reliability, std::uint8_t k1, std::uint8_t k2, std::uint8_t k3, std::uint8_t k4, std::uint8_t k5);

// An EIGRP packet as an object: the fixed header and its TLVs, which it owns.
class CEigrpPacket : public Traffic::CPdu
{
public:
    static constexpr std::uint8_t kUpdate = 1;
    static constexpr std::uint8_t kQuery = 3;
    static constexpr std::uint8_t kReply = 4;
    static constexpr std::uint8_t kHello = 5;
    static constexpr std::uint32_t kInitFlag = 1;

    CEigrpPacket(std::uint8_t opcode, std::uint32_t sequence, std::uint32_t ack, std::uint32_t asNumber);
    CEigrpPacket(const CEigrpPacket& other);
    CEigrpPacket& operator=(const CEigrpPacket&) = delete;
    ~CEigrpPacket() override;

    CEigrpPacket* clone() const override { return new CEigrpPacket(*this); }
    int getSize() const override;

    std::uint8_t getVersion() const { return m_version; }
    std::uint8_t getOpcode() const { return m_opcode; }
    std::uint16_t getChecksum() const { return m_checksum; }
    std::uint32_t getFlags() const { return m_flags; }
    std::uint32_t getSequence() const { return m_sequence; }
    std::uint32_t getAck() const { return m_ack; }
    std::uint32_t getAsNumber() const { return m_asNumber; }
    void setFlags(std::uint32_t flags) { m_flags = flags; }
    void setSequence(std::uint32_t sequence) { m_sequence = sequence; }
    void setAck(std::uint32_t ack) { m_ack = ack; }

    // Takes the TLV over.
    void addTlv(CEigrpTlv* tlv);
    // Deletes the TLV when it is one of this packet's.
    void removeTlv(CEigrpTlv* tlv);
    int getTlvCount() const { return m_first ? 1 + static_cast<int>(m_rest.size()) : 0; }
    // std::out_of_range outside the list.
    CEigrpTlv* getTlvAt(int index) const;

    // "UPDATE", "QUERY", "REPLY", "HELLO", "ACK", or empty for an unknown opcode.
    std::string getOpcodeName() const;

private:
    std::uint8_t m_version = 2;
    std::uint8_t m_opcode;
    std::uint16_t m_checksum = 0;
    std::uint32_t m_flags = 0;
    std::uint32_t m_sequence;
    std::uint32_t m_ack;
    std::uint32_t m_asNumber;
    // Most packets carry one TLV: the first stays in the packet, so that a copy needs no list of its own.
    CEigrpTlv* m_first = nullptr; // owned
    std::vector<CEigrpTlv*> m_rest; // owned, empty while there is no first
};

// The event list's EIGRP filter: EIGRP packets under the link layer, one 802.1Q tag and the IP header; and
// collision jam signals.
class CEigrpFilter : public Traffic::CPacketFilter
{
public:
    CEigrpFilter();
    bool accepts(const Traffic::CEvent* event) const override;
};

} // namespace Eigrp
