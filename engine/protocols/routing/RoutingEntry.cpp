#include "engine/protocols/routing/RoutingEntry.h"

#include <algorithm>
#include <stdexcept>

namespace Routing {

CRoutingEntry::CRoutingEntry() = default;

CRoutingEntry::CRoutingEntry(char code, const CIpAddress& network, const CIpAddress& mask, int metric,
    const CIpAddress& nextHop, Port::CPort* port)
    : CRoutingEntry(code, network, mask, metric, nextHop, port, 0)
{
}

CRoutingEntry::CRoutingEntry(char code, const CIpAddress& network, const CIpAddress& mask, int metric,
    const CIpAddress& nextHop, Port::CPort* port, int distance)
    : m_network(network.getNetworkAddress(mask))
    , m_mask(mask)
    , m_nextHop(nextHop)
    , m_port(port)
    , m_distance(static_cast<unsigned int>(distance))
    , m_metric(static_cast<unsigned int>(metric))
    , m_type(code)
{
}

CRoutingEntry::CRoutingEntry(
    char code, const CIpAddress& network, const CIpAddress& mask, int metric, Port::CPort* port)
    : CRoutingEntry(code, network, mask, metric, CIpAddress(), port, 0)
{
}

CRoutingEntry::CRoutingEntry(const CRoutingEntry& other)
    : m_network(other.m_network)
    , m_mask(other.m_mask)
    , m_nextHop(other.m_nextHop)
    , m_port(other.m_port)
    , m_distance(other.m_distance)
    , m_metric(other.m_metric)
    , m_type(other.m_type)
    , m_possiblyDown(other.m_possiblyDown)
    , m_candidateDefault(other.m_candidateDefault)
{
}

CRoutingEntry::~CRoutingEntry() = default;

int CRoutingEntry::compare(const CRoutingEntry* other) const
{
    if (m_distance > other->m_distance)
        return -1;
    if (m_distance < other->m_distance)
        return 1;
    if (m_metric < other->m_metric)
        return 1;
    if (m_metric == other->m_metric)
        return 0;
    return -1;
}

CRoutingEntry* CRoutingEntry::clone() const
{
    return new CRoutingEntry(*this);
}

void CRoutingEntry::assign(const CRoutingEntry& other)
{
    m_type = other.m_type;
    m_network = other.m_network;
    m_mask = other.m_mask;
    m_port = other.m_port;
    m_distance = other.m_distance;
    m_nextHop = other.m_nextHop;
    m_metric = other.m_metric;
    m_possiblyDown = other.m_possiblyDown;
    m_owner = other.m_owner;
    m_timeStamp = other.m_timeStamp;
    m_candidateDefault = other.m_candidateDefault;
}

void CRoutingEntry::setNetwork(const CIpAddress& address)
{
    m_network = m_mask.toInt() != 0 ? address.getNetworkAddress(m_mask) : address;
}

void CRoutingEntry::setSubnetMask(const CIpAddress& mask)
{
    m_mask = mask;
    m_network = m_network.getNetworkAddress(mask);
}

bool CRoutingEntry::equals(const CRoutingEntry& other) const
{
    return m_network == other.m_network && m_type == other.m_type && m_mask == other.m_mask
        && m_port == other.m_port && m_distance == other.m_distance && m_nextHop == other.m_nextHop
        && m_metric == other.m_metric;
}

CStaticRoute::CStaticRoute()
{
    setType(kStatic);
}

CStaticRoute::CStaticRoute(
    const CIpAddress& network, const CIpAddress& mask, const CIpAddress& nextHop, Port::CPort* port, int distance)
    : CRoutingEntry(kStatic, network, mask, 0, nextHop, port, distance)
{
}

CStaticRoute::~CStaticRoute() = default;

CRoutingNetwork::CRoutingNetwork(const CIpAddress& network, const CIpAddress& mask)
    : m_mask(mask)
    , m_network(network)
{
}

CRoutingNetwork::~CRoutingNetwork()
{
    CRoutingNetwork::removeAllEntries();
}

void CRoutingNetwork::removeAllEntries()
{
    while (!m_routes.empty()) {
        const std::size_t before = m_routes.size();
        removeEntry(m_routes.front());
        if (m_routes.size() == before) // cannot happen: the front route always matches itself
            m_routes.erase(m_routes.begin());
    }
}

void CRoutingNetwork::removeEntry(const CRoutingEntry* route)
{
    for (auto it = m_routes.begin(); it != m_routes.end(); ++it) {
        CRoutingEntry* held = *it;
        bool match = false;
        if (held->getType() == CRoutingEntry::kStatic) {
            match = held == route
                || (held->getNetwork() == route->getNetwork() && held->getSubnetMask() == route->getSubnetMask()
                    && held->getNextHop() == route->getNextHop() && held->getPort() == route->getPort()
                    && held->getAdminDistance() == route->getAdminDistance());
        } else {
            match = held == route;
        }
        if (!match)
            continue;
        if (held->m_heldIn == m_table)
            held->m_heldIn = nullptr;
        m_routes.erase(it);
        if (m_ownsAll || held->isTableOwned())
            delete held;
        return;
    }
}

CRoutingEntry* CRoutingNetwork::getEntryAt(int index) const
{
    if (index < 0 || index >= getEntryCount())
        throw std::out_of_range("CRoutingNetwork::getEntryAt: index out of range");
    return m_routes[static_cast<std::size_t>(index)];
}

CRoutingEntry* CRoutingNetwork::getNextEntry()
{
    if (m_routes.empty())
        return nullptr;
    if (m_nextRoute < 0 || m_nextRoute >= getEntryCount())
        m_nextRoute = 0;
    return m_routes[static_cast<std::size_t>(m_nextRoute++)];
}

CRoutingEntry* CRoutingNetwork::findEntryByNextHop(const CIpAddress& address) const
{
    for (CRoutingEntry* route : m_routes)
        if (route->getNextHop() == address)
            return route;
    return nullptr;
}

bool CRoutingNetwork::containsEntry(const CRoutingEntry* route) const
{
    return std::any_of(m_routes.begin(), m_routes.end(), [route](const CRoutingEntry* held) {
        return held->getNetwork() == route->getNetwork() && held->getSubnetMask() == route->getSubnetMask()
            && held->getAdminDistance() == route->getAdminDistance() && held->getMetric() == route->getMetric()
            && held->getNextHop() == route->getNextHop() && held->getPort() == route->getPort();
    });
}

bool CRoutingNetwork::holds(const CRoutingEntry* route) const
{
    return std::find(m_routes.begin(), m_routes.end(), route) != m_routes.end();
}

CNetworkRoutes::CNetworkRoutes(const CIpAddress& network, const CIpAddress& mask)
    : m_network(network)
    , m_mask(mask)
{
}

CNetworkRoutes::~CNetworkRoutes()
{
    removeAllRoutes();
}

void CNetworkRoutes::addRoute(CRoutingEntry* route)
{
    if (m_count < kInline) {
        m_inline[m_count++] = route;
        return;
    }
    if (m_count == kInline)
        m_more.assign(m_inline, m_inline + kInline);
    m_more.push_back(route);
    ++m_count;
}

void CNetworkRoutes::removeAt(int index)
{
    if (m_count <= kInline) {
        std::copy(m_inline + index + 1, m_inline + m_count, m_inline + index);
        m_inline[--m_count] = nullptr;
        return;
    }
    m_more.erase(m_more.begin() + index);
    if (--m_count == kInline) {
        std::copy(m_more.begin(), m_more.end(), m_inline);
        m_more.clear();
    }
}

void CNetworkRoutes::removeRoute(CRoutingEntry* route)
{
    CRoutingEntry* const* all = routes();
    const auto it = std::find(all, all + m_count, route);
    if (it == all + m_count)
        return;
    removeAt(static_cast<int>(it - all));
    delete route;
}

void CNetworkRoutes::removeAllRoutes()
{
    while (m_count > 0) {
        CRoutingEntry* route = routes()[0];
        removeAt(0);
        delete route;
    }
}

CRoutingEntry* CNetworkRoutes::getRouteAt(int index) const
{
    if (index < 0 || index >= getRouteCount())
        throw std::out_of_range("CNetworkRoutes::getRouteAt: index out of range");
    return routes()[index];
}

CRoutingEntry* CNetworkRoutes::findRouteByNextHop(const CIpAddress& address) const
{
    CRoutingEntry* const* all = routes();
    for (int i = 0; i < m_count; ++i)
        if (all[i]->getNextHop() == address)
            return all[i];
    return nullptr;
}

} // namespace Routing
