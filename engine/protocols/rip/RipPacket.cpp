#include "engine/protocols/rip/RipPacket.h"

#include <algorithm>

namespace Rip {

CRipRoutePacket::CRipRoutePacket(std::uint16_t family, std::uint16_t tag, const CIpAddress& network,
    const CIpAddress& mask, const CIpAddress& nextHop, std::uint32_t metric)
    : m_family(family)
    , m_tag(tag)
    , m_network(network)
    , m_mask(mask)
    , m_nextHop(nextHop)
    , m_metric(metric)
{
}

QString CRipRoutePacket::getClassName() const
{
    return QStringLiteral("CRipRoutePacket");
}

int CRipRoutePacket::getSize() const
{
    return kEntrySize;
}

CRipPacket::CRipPacket(std::uint8_t version)
    : m_version(version)
{
    m_routes.reserve(kMaxEntries);
}

CRipPacket::CRipPacket(const CRipPacket& other)
    : CPdu(other)
    , m_command(other.m_command)
    , m_version(other.m_version)
{
    // A copy travels and is read, not added to: room for what it holds is enough (see addRoute).
    m_routes.reserve(other.m_routes.size());
    for (const CRipRoutePacket& route : other.m_routes)
        m_routes.push_back(route);
}

CRipPacket::~CRipPacket() = default;

QString CRipPacket::getClassName() const
{
    return QStringLiteral("CRipPacket");
}

int CRipPacket::getSize() const
{
    // Held by value, so every entry is exactly a route entry.
    return 4 + static_cast<int>(m_routes.size()) * CRipRoutePacket::kEntrySize;
}

bool CRipPacket::addRoute(const CRipRoutePacket& route)
{
    if (static_cast<int>(m_routes.size()) >= kMaxEntries)
        return false;
    // A copy holds only its entries: its first addition makes the room for all 25, once.
    if (m_routes.capacity() < static_cast<std::size_t>(kMaxEntries))
        m_routes.reserve(kMaxEntries);
    m_routes.push_back(route);
    return true;
}

bool CRipPacket::addRoute(CRipRoutePacket* route)
{
    if (!route || !addRoute(*route))
        return false;
    delete route;
    return true;
}

void CRipPacket::removeRoute(CRipRoutePacket* route)
{
    const auto it = std::find_if(
        m_routes.begin(), m_routes.end(), [route](const CRipRoutePacket& held) { return &held == route; });
    if (it == m_routes.end())
        return;
    // Entries cannot be assigned: those after it are copied out and back, one place up.
    const auto at = static_cast<std::size_t>(it - m_routes.begin());
    const std::vector<CRipRoutePacket> after(it + 1, m_routes.end());
    while (m_routes.size() > at)
        m_routes.pop_back();
    for (const CRipRoutePacket& route : after)
        m_routes.push_back(route);
}

CRipRoutePacket* CRipPacket::getRouteAt(int index) const
{
    return index >= 0 && index < getRouteCount()
        ? const_cast<CRipRoutePacket*>(&m_routes[static_cast<std::size_t>(index)])
        : nullptr;
}

bool CRipPacket::isWholeTableRequest() const
{
    return m_routes.size() == 1 && m_routes.front().getAddressFamily() == 0 && m_routes.front().getMetric() == 16;
}

CRipPacket* CRipPacket::wholeTableRequest(std::uint8_t version)
{
    auto* request = new CRipPacket(version);
    request->setCommand(kRequest);
    auto* entry = new CRipRoutePacket;
    entry->setMetric(16);
    request->addRoute(entry);
    return request;
}

} // namespace Rip
