#pragma once

#include "engine/core/IpAddress.h"

#include <cstdint>

namespace Ospf {

// Protocol constants shared by the LSA records, the database and the flooding code.
inline constexpr int kLsaHeaderSize = 20;
inline constexpr std::uint16_t kMaxAge = 3600; // seconds of LS age
inline constexpr std::uint16_t kMaxAgeDiff = 900; // ages closer than this are one instance
inline constexpr std::uint32_t kLsInfinity = 0xFFFFFF; // metric meaning unreachable
inline constexpr std::int32_t kInitialSequenceNumber = static_cast<std::int32_t>(0x80000001u);
inline constexpr std::int32_t kMaxSequenceNumber = 0x7FFFFFFF;

inline constexpr std::uint8_t kRouterLsa = 1;
inline constexpr std::uint8_t kNetworkLsa = 2;
inline constexpr std::uint8_t kAsExternalLsa = 5;

// Writes an address as its four octets in dotted order; an invalid one writes zeros.
void putAddress(std::uint8_t* buffer, const CIpAddress& address);
void put16(std::uint8_t* buffer, std::uint32_t value);
void put32(std::uint8_t* buffer, std::uint32_t value);

// The 20-byte header that identifies one instance of an LSA.
class COspfLSAHeader
{
public:
    COspfLSAHeader() = default;
    COspfLSAHeader(const COspfLSAHeader&) = default;
    COspfLSAHeader& operator=(const COspfLSAHeader&) = default;
    virtual ~COspfLSAHeader() = default;

    std::uint16_t getAge() const { return m_age; }
    void setAge(std::uint16_t age) { m_age = age; }
    std::uint8_t getOptions() const { return m_options; }
    void setOptions(std::uint8_t options) { m_options = options; }
    std::uint8_t getType() const { return m_type; }
    void setType(std::uint8_t type) { m_type = type; }
    CIpAddress getLinkStateId() const { return m_linkStateId; }
    void setLinkStateId(const CIpAddress& id) { m_linkStateId = id; }
    CIpAddress getAdvertisingRouter() const { return m_advertisingRouter; }
    void setAdvertisingRouter(const CIpAddress& router) { m_advertisingRouter = router; }
    std::int32_t getSequenceNumber() const { return m_sequenceNumber; }
    void setSequenceNumber(std::int32_t number) { m_sequenceNumber = number; }
    std::uint16_t getChecksum() const { return m_checksum; }
    void setChecksum(std::uint16_t checksum) { m_checksum = checksum; }
    std::uint16_t getLength() const { return m_length; }
    void setLength(std::uint16_t length) { m_length = length; }

    // Which of two instances of one LSA is the more recent (sequence, checksum, MaxAge, age).
    bool isNewerThan(const COspfLSAHeader& other) const;
    // Inline: acknowledgements compare it against every LSA waiting for retransmission.
    bool isSameInstance(const COspfLSAHeader& other) const
    {
        const int ageDifference = int(m_age) - int(other.m_age);
        return m_sequenceNumber == other.m_sequenceNumber && m_checksum == other.m_checksum
            && ageDifference < int(kMaxAgeDiff) && -ageDifference < int(kMaxAgeDiff);
    }
    // Writes the 20-byte image into buffer.
    void encode(std::uint8_t* buffer) const;

private:
    std::uint16_t m_age = 0;
    std::uint8_t m_options = 0;
    std::uint8_t m_type = 0; // 1 router, 2 network, 5 AS-external
    CIpAddress m_linkStateId;
    CIpAddress m_advertisingRouter;
    std::int32_t m_sequenceNumber = 0;
    std::uint16_t m_checksum = 0;
    std::uint16_t m_length = kLsaHeaderSize; // bytes of the whole LSA
};

// One entry of a link-state request: the three fields that name an LSA.
class COspfLSR
{
public:
    COspfLSR() = default;
    explicit COspfLSR(const COspfLSAHeader& header);
    COspfLSR(const COspfLSR&) = default;
    COspfLSR& operator=(const COspfLSR&) = default;
    virtual ~COspfLSR() = default;

    std::uint32_t getType() const { return m_type; }
    CIpAddress getLinkStateId() const { return m_linkStateId; }
    CIpAddress getAdvertisingRouter() const { return m_advertisingRouter; }
    // Writes the 12-byte image into buffer.
    void encode(std::uint8_t* buffer) const;

private:
    std::uint32_t m_type = 0;
    CIpAddress m_linkStateId;
    CIpAddress m_advertisingRouter;
};

} // namespace Ospf
