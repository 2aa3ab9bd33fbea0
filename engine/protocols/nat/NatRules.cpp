/*
 * Turns a packet from an inside host into a new translation entry: a rule checks its access list,
 * takes a global address from a router port or a pool, and with overload picks a port too. Both
 * kinds of createTranslation end in translate, which builds the entry without filing it, so adding
 * it to the table is left to the caller. What is free is judged from the table, so an entry has to
 * be filed before the next one is created. A pool keeps its search position and overload address
 * between calls.
 */
#include "engine/protocols/nat/NatRules.h"

#include "engine/devices/Device.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/acl/AccessList.h"
#include "engine/protocols/acl/AclProcess.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/nat/NatProcess.h"
#include "engine/protocols/nat/NatTable.h"
#include "engine/protocols/transport/TcpHeader.h"
#include "engine/protocols/transport/UdpHeader.h"

namespace Nat {

// A null packet or another payload gives false and leaves both outputs untouched, so test the
// result before using them.
bool packetPorts(const Ip::CIpHeader* packet, std::uint32_t& source, std::uint32_t& destination)
{
    const Traffic::CPdu* payload = packet ? packet->getPayload() : nullptr;
    if (const auto* tcp = dynamic_cast<const Tcp::CTcpHeader*>(payload)) {
        source = tcp->getSourcePort();
        destination = tcp->getDestinationPort();
        return true;
    }
    if (const auto* udp = dynamic_cast<const Udp::CUdpHeader*>(payload)) {
        source = udp->getSourcePort();
        destination = udp->getDestinationPort();
        return true;
    }
    if (const auto* icmp = dynamic_cast<const Icmp::CIcmpMessage*>(payload)) {
        source = destination = icmp->getSequenceNumber();
        return true;
    }
    return false;
}

CIpAddress CNatPool::allocateAddress(const CNatTable& table)
{
    if (!m_start.isValid() || !m_end.isValid() || m_end.toInt() < m_start.toInt())
        return CIpAddress();
    // Counted in 64 bits: a range over the whole address space has 2^32 members, which would wrap
    // to 0 in 32 bits.
    const std::uint64_t count = std::uint64_t(m_end.toInt()) - m_start.toInt() + 1;
    // The setters leave m_next alone, so a shortened range can strand it past the end; the search
    // then starts at the first address. With count 3 and cursor 2 the offsets tried are 2, 0, 1.
    const std::uint64_t cursor = m_next < count ? m_next : 0;
    for (std::uint64_t step = 0; step < count; ++step) {
        const std::uint64_t i = (cursor + step) % count;
        const CIpAddress candidate(static_cast<unsigned int>(m_start.toInt() + i));
        const bool host = m_netmask.isBroadcast() || candidate.isValidHostForMask(m_netmask);
        if (host && !table.hasInsideGlobal(candidate)) {
            // Keeps the offset of the address itself, not the one after: the next search passes
            // over it while a translation uses it and can hand it out again once it is free.
            m_next = static_cast<std::uint32_t>(i);
            return candidate;
        }
    }
    return CIpAddress();
}

bool CNatPool::equals(const CNatPool& other) const
{
    return m_name == other.m_name && m_start == other.m_start && m_end == other.m_end && m_netmask == other.m_netmask;
}

// The table pointer is fetched once and not owned, so the process must have its table before rules
// are made and keep the same one while they live.
CNatList::CNatList(CNatProcess* process, Acl::CAclProcess* acl, const std::string& accessList, bool overload)
    : m_accessList(accessList)
    , m_overload(overload)
    , m_process(process)
    , m_acl(acl)
    , m_table(process ? process->getTranslationTable() : nullptr)
{
}

bool CNatList::equals(const CNatList& other) const
{
    return m_accessList == other.m_accessList && m_overload == other.m_overload;
}

std::uint32_t CNatList::allocatePort(
    std::uint32_t protocol, const CIpAddress& insideLocal, const CIpAddress& insideGlobal, std::uint32_t wanted) const
{
    if (!m_table)
        return 0;
    const CNatEntry* holder = m_table->findByInsideGlobalPort(protocol, insideGlobal, wanted);
    // One host may share a global port among several conversations, since the outside end tells
    // them apart.
    if (!holder || holder->getInsideLocal() == insideLocal)
        return wanted;
    // If another host holds 5000, the search gives 1024, or 1025 when that is taken too. The
    // 32-bit counter can pass 65535, which ends the loop.
    for (std::uint32_t port = 1024; port <= 65535; ++port) {
        if (!m_table->findByInsideGlobalPort(protocol, insideGlobal, port))
            return port;
    }
    return 0;
}

bool CNatList::permitted(const Ip::CIpHeader* packet) const
{
    // Looked up by name for each packet, so edits to the list apply at once; a missing list
    // permits nothing.
    const Acl::CAccessList* list = m_acl ? m_acl->findAccessList(m_accessList) : nullptr;
    return list && list->permits(packet);
}

CNatEntry* CNatList::translate(const Ip::CIpHeader* packet, const CIpAddress& global) const
{
    if (!m_overload) {
        // Without overload an address serves one inside host, so an interface rule yields nothing
        // more while its address is in use.
        if (!m_table || m_table->hasInsideGlobal(global))
            return nullptr;
        return new CNatEntry(packet->getSourceAddress(), global, CIpAddress(), CIpAddress());
    }
    std::uint32_t source = 0;
    std::uint32_t destination = 0;
    if (!packetPorts(packet, source, destination))
        return nullptr;
    const std::uint32_t protocol = packet->getProtocol();
    const std::uint32_t port = allocatePort(protocol, packet->getSourceAddress(), global, source);
    if (port == 0)
        return nullptr;
    // An echo reply carries the translated sequence number in both positions.
    const std::uint32_t outsideGlobalPort = protocol == 1 ? port : destination;
    // A TCP packet from port 5000 to 80, given port 1024, is filed with 5000 and 1024 inside and
    // 80 for both outside ports. An echo with sequence 7 given 1024 keeps 7 as outside local port
    // but gets 1024 as outside global port.
    return new CExtNatEntry(protocol, packet->getSourceAddress(), source, global, port, packet->getDestinationAddress(),
        destination, packet->getDestinationAddress(), outsideGlobalPort);
}

CNatListInterface::CNatListInterface(
    CNatProcess* process, Acl::CAclProcess* acl, const std::string& accessList, Port::CPort* port, bool overload)
    : CNatList(process, acl, accessList, overload)
    , m_interface(port)
    , m_interfaceName(port ? port->getName() : std::string())
{
}

CNatEntry* CNatListInterface::createTranslation(const Ip::CIpHeader* packet)
{
    auto* routed = dynamic_cast<Port::CRouterPort*>(getInterface());
    if (!routed || !packet)
        return nullptr;
    const CIpAddress address = routed->getIpAddress();
    if (!address.isValid() || !routed->isProtocolUp() || !permitted(packet))
        return nullptr;
    return translate(packet, address);
}

Port::CPort* CNatListInterface::getInterface() const
{
    Device::CDevice* device = m_process ? m_process->getDevice() : nullptr;
    return device ? device->getPort(m_interfaceName) : m_interface;
}

void CNatListInterface::forgetPort(const Port::CPort* port)
{
    if (m_interface == port)
        m_interface = nullptr;
}

std::string CNatListInterface::toString() const
{
    return m_accessList + " interface " + m_interfaceName + (m_overload ? " overload" : "");
}

bool CNatListInterface::equals(const CNatList& other) const
{
    const auto* o = dynamic_cast<const CNatListInterface*>(&other);
    return o && CNatList::equals(other) && o->m_interfaceName == m_interfaceName;
}

CNatListPool::CNatListPool(
    CNatProcess* process, Acl::CAclProcess* acl, const std::string& accessList, const std::string& pool, bool overload)
    : CNatList(process, acl, accessList, overload)
    , m_pool(pool)
{
}

CNatEntry* CNatListPool::createTranslation(const Ip::CIpHeader* packet)
{
    // Found by name on each use, so the rule holds no pointer to a pool that may since have been
    // removed.
    CNatPool* pool = m_process ? m_process->findPool(m_pool) : nullptr;
    if (!pool || !packet || !m_table || !permitted(packet))
        return nullptr;
    CIpAddress address;
    if (m_overload) {
        address = pool->getOverloadAddress();
        // The first address allocated is kept on the pool and shared by later overload
        // translations, without asking the table again; ports separate the hosts.
        if (!address.isValid()) {
            address = pool->allocateAddress(*m_table);
            if (address.isValid())
                pool->setOverloadAddress(address);
        }
    } else {
        address = pool->allocateAddress(*m_table);
    }
    if (!address.isValid())
        return nullptr;
    return translate(packet, address);
}

std::string CNatListPool::toString() const
{
    return m_accessList + " pool " + m_pool + (m_overload ? " overload" : "");
}

bool CNatListPool::equals(const CNatList& other) const
{
    const auto* o = dynamic_cast<const CNatListPool*>(&other);
    return o && CNatList::equals(other) && o->m_pool == m_pool;
}

} // namespace Nat
