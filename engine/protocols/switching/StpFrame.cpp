/*
 * Builds the identifiers and messages that spanning tree bridges exchange. An identifier pairs a
 * priority with a MAC address, and its operators give the ordering by which one bridge outranks
 * another. A frame is filled once by its constructor, as a notification or as a configuration
 * message, and is afterwards read through getters.
 */
#include "engine/protocols/switching/StpFrame.h"

namespace Stp {

CStpId::CStpId()
    : m_address(std::string())
    , m_priority(0)
{
}

CStpId::CStpId(std::uint32_t priority, const CMacAddress& address)
    : m_address(address)
    , m_priority(priority)
{
}

bool CStpId::operator==(const CStpId& other) const
{
    return m_priority == other.m_priority && m_address == other.m_address;
}

bool CStpId::operator<(const CStpId& other) const
{
    // The address only breaks ties: priority 4097 sorts below 32769 whatever the two addresses
    // are.
    if (m_priority != other.m_priority)
        return m_priority < other.m_priority;
    return m_address < other.m_address;
}

bool CStpId::operator>(const CStpId& other) const
{
    if (m_priority != other.m_priority)
        return m_priority > other.m_priority;
    return m_address > other.m_address;
}

QString CStpId::toString() const
{
    return QString::number(m_priority) + QStringLiteral(" / ") + QString::fromStdString(m_address.toString());
}

// Everything but the type and the VLAN keeps its zero or empty default, so the identifiers and
// timers of a notification carry no information.
CStpFrame::CStpFrame(std::int32_t vlan)
    : m_messageType(kTcn)
    , m_vlan(vlan)
{
}

// The flags combine by OR: tca and tc together give 0x81, neither gives 0.
CStpFrame::CStpFrame(const CStpId& rootId, std::uint32_t rootPathCost, const CStpId& bridgeId,
    std::uint16_t portId, bool tca, bool tc, std::uint16_t messageAge, std::int32_t vlan)
    : m_messageType(kConfiguration)
    , m_flags(static_cast<std::uint8_t>((tca ? kTcaFlag : 0) | (tc ? kTcFlag : 0)))
    , m_rootId(rootId)
    , m_rootPathCost(rootPathCost)
    , m_bridgeId(bridgeId)
    , m_portId(portId)
    , m_messageAge(messageAge)
    , m_maxAge(20)
    , m_helloTime(2)
    , m_forwardDelay(15)
    , m_vlan(vlan)
{
}

} // namespace Stp
