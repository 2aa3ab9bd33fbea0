#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Pdu.h"

#include <cstdint>
#include <vector>

namespace Rip {

// One route entry of a RIP message; 20 bytes on the wire.
class CRipRoutePacket : public Traffic::CPdu
{
public:
    static constexpr std::uint16_t kIpFamily = 2;
    static constexpr int kEntrySize = 20;

    CRipRoutePacket() = default;
    CRipRoutePacket(std::uint16_t family, std::uint16_t tag, const CIpAddress& network, const CIpAddress& mask,
        const CIpAddress& nextHop, std::uint32_t metric);
    CRipRoutePacket(const CRipRoutePacket&) = default;

    CRipRoutePacket* clone() const override { return new CRipRoutePacket(*this); }
    QString getClassName() const override;
    int getSize() const override;

    std::uint16_t getAddressFamily() const { return m_family; }
    void setAddressFamily(std::uint16_t family) { m_family = family; }
    std::uint16_t getRouteTag() const { return m_tag; }
    void setRouteTag(std::uint16_t tag) { m_tag = tag; }
    CIpAddress getNetwork() const { return m_network; }
    void setNetwork(const CIpAddress& network) { m_network = network; }
    CIpAddress getSubnetMask() const { return m_mask; }
    void setSubnetMask(const CIpAddress& mask) { m_mask = mask; }
    CIpAddress getNextHop() const { return m_nextHop; }
    void setNextHop(const CIpAddress& nextHop) { m_nextHop = nextHop; }
    std::uint32_t getMetric() const { return m_metric; }
    void setMetric(std::uint32_t metric) { m_metric = metric; }

private:
    std::uint16_t m_family = 0;
    std::uint16_t m_tag = 0;
    CIpAddress m_network { 0u };
    CIpAddress m_mask { 0u };
    CIpAddress m_nextHop { 0u };
    std::uint32_t m_metric = 0;
};

// A RIP request (command 1) or response (command 2), owning at most 25 entries. The entries are held by
// value in room for all 25, so that an entry's address stays put while others are added; a copy (one for each
// hop) has room for the entries it holds, one allocation the size of what it carries, and makes the room for
// all 25 at its first addition.
class CRipPacket : public Traffic::CPdu
{
public:
    static constexpr std::uint8_t kRequest = 1;
    static constexpr std::uint8_t kResponse = 2;
    static constexpr int kMaxEntries = 25;

    explicit CRipPacket(std::uint8_t version = 1);
    CRipPacket(const CRipPacket& other);
    CRipPacket& operator=(const CRipPacket&) = delete;
    ~CRipPacket() override;

    CRipPacket* clone() const override { return new CRipPacket(*this); }
    QString getClassName() const override;
    int getSize() const override;

    // Takes the entry; false (and the entry stays the caller's) when the message is full.
    bool addRoute(CRipRoutePacket* route);
    // A copy of the entry; false when the message is full.
    bool addRoute(const CRipRoutePacket& route);
    // By identity; the entry is deleted and those after it move up one place.
    void removeRoute(CRipRoutePacket* route);

    void setCommand(std::uint8_t command) { m_command = command; }
    std::uint8_t getCommand() const { return m_command; }
    std::uint8_t getVersion() const { return m_version; }
    std::uint16_t getZeroField() const { return 0; }
    int getRouteCount() const { return static_cast<int>(m_routes.size()); }
    // Null outside the list.
    CRipRoutePacket* getRouteAt(int index) const;
    // One entry, family 0, metric 16: the only request a router answers.
    bool isWholeTableRequest() const;

    // The request a port sends when it joins: the whole table.
    static CRipPacket* wholeTableRequest(std::uint8_t version);

private:
    std::uint8_t m_command = 0;
    std::uint8_t m_version;
    std::vector<CRipRoutePacket, Util::CSmallAllocator<CRipRoutePacket>> m_routes;
};

} // namespace Rip
