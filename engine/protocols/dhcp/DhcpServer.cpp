/*
 * Runs the server side of DHCP for a device: it takes messages from the process below, picks the
 * pool that matches the receiving port's network and sends the answer back down. processReceive
 * sorts messages by op and passes them to a handler; Discover and Request both go through
 * chooseAddress and end in reply. A Discover records no binding, only a Request does, and a
 * Release removes it. Each outcome is noted on the frame as a step, with a dropped mark on
 * refusal. Enabling takes effect on the UDP table only once a lower process is attached.
 */
#include "engine/protocols/dhcp/DhcpServer.h"

#include "engine/catalogue/steps/Dhcp.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/devices/Network.h"
#include "engine/devices/Server.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/PortEvent.h"
#include "engine/protocols/dhcp/DhcpPacket.h"
#include "engine/protocols/transport/UdpProcess.h"

#include <QtCore/QString>

#include <stdexcept>
#include <typeinfo>

namespace Dhcp {

using namespace Catalogue::Dhcp;

namespace {

void dropped(Traffic::CFrameInstance* frame)
{
    if (frame)
        frame->setDropped(true);
}

void accepted(Traffic::CFrameInstance* frame)
{
    if (frame)
        frame->setAccepted(true);
}

// Compares the valid flag as well as the number, so an unset address is never taken for a set one
// with the same value.
bool sameAddress(const CIpAddress& a, const CIpAddress& b)
{
    return a.toInt() == b.toInt() && a.isValid() == b.isValid();
}

} // namespace

CDhcpServerProcess::CDhcpServerProcess(Device::CDevice* device)
    : CProcess(device)
{
}

CDhcpServerProcess::~CDhcpServerProcess() = default;

void CDhcpServerProcess::reset()
{
    m_excluded.clear();
    // Destroys the pools, so pointers obtained earlier from createPool, findPool or getPoolAt
    // dangle afterwards.
    m_pools.clear();
}

void CDhcpServerProcess::setEnabled(bool on)
{
    // Stored before the early return, so the flag is kept even when there is no UDP process to
    // register with yet.
    m_enabled = on;
    if (m_lowerProcesses.empty())
        return;
    if (auto* udp = dynamic_cast<Udp::CUdpProcess*>(m_lowerProcesses.front())) {
        // Removing first keeps a second "on" from registering twice.
        udp->removeEntryFromMapTable(this, kServerPort);
        if (on)
            udp->addEntryToMapTable(this, kServerPort);
    }
}

CDhcpPool* CDhcpServerProcess::createPool(const std::string& name)
{
    if (CDhcpPool* pool = findPool(name))
        return pool;
    // Pools are held by pointer, so one handed out earlier stays valid while the list grows; it
    // ends with removePool or reset.
    m_pools.push_back(std::make_unique<CDhcpPool>(name));
    return m_pools.back().get();
}

CDhcpPool* CDhcpServerProcess::findPool(const std::string& name) const
{
    for (const auto& pool : m_pools) {
        if (pool->getName() == name)
            return pool.get();
    }
    return nullptr;
}

bool CDhcpServerProcess::removePool(const std::string& name)
{
    for (auto it = m_pools.begin(); it != m_pools.end(); ++it) {
        if ((*it)->getName() == name) {
            m_pools.erase(it);
            return true;
        }
    }
    return false;
}

CDhcpPool* CDhcpServerProcess::getPoolAt(int index) const
{
    if (index < 0 || index >= getPoolCount())
        throw std::out_of_range("DHCP pool index");
    return m_pools[static_cast<std::size_t>(index)].get();
}

void CDhcpServerProcess::addExcludedRange(const CIpAddress& low, const CIpAddress& high)
{
    // Only an identical pair counts as listed. Overlapping ranges are kept side by side, so
    // removing one still leaves the addresses covered by the other excluded.
    for (const auto& range : m_excluded) {
        if (range.first == low && range.second == high)
            return;
    }
    m_excluded.emplace_back(low, high);
}

void CDhcpServerProcess::removeExcludedRange(const CIpAddress& low, const CIpAddress& high)
{
    for (auto it = m_excluded.begin(); it != m_excluded.end(); ++it) {
        // Both ends must match a listed pair; part of a range cannot be taken out, and an unknown
        // pair changes nothing.
        if (it->first == low && it->second == high) {
            m_excluded.erase(it);
            return;
        }
    }
}

std::pair<CIpAddress, CIpAddress> CDhcpServerProcess::getExcludedRangeAt(int index) const
{
    if (index < 0 || index >= getExcludedRangeCount())
        throw std::out_of_range("DHCP excluded range index");
    return m_excluded[static_cast<std::size_t>(index)];
}

bool CDhcpServerProcess::isExcluded(const CIpAddress& address) const
{
    for (const auto& range : m_excluded) {
        // Compared as numbers with both ends included. A pair whose low end is above its high end
        // therefore excludes nothing.
        if (range.first.toInt() <= address.toInt() && address.toInt() <= range.second.toInt())
            return true;
    }
    return false;
}

namespace {

// The pool serves the port's network: address AND mask and the mask, each by value and valid flag.
bool servesPort(const CDhcpPool& pool, const Port::CHostPort* port)
{
    const CIpAddress mask = port->getSubnetMask();
    const CIpAddress address = port->getIpAddress();
    return pool.getNetwork().toInt() == (address.toInt() & mask.toInt())
        && pool.getNetwork().isValid() == (address.isValid() && mask.isValid())
        && sameAddress(pool.getSubnetMask(), mask);
}

} // namespace

CDhcpPool* CDhcpServerProcess::poolFor(const Port::CHostPort* port) const
{
    if (!port)
        return nullptr;
    // The first match in creation order wins when several pools describe the same network.
    for (const auto& pool : m_pools) {
        if (servesPort(*pool, port))
            return pool.get();
    }
    return nullptr;
}

CIpAddress CDhcpServerProcess::chooseAddress(
    const CIpAddress& requested, CDhcpPool& pool, const std::string& clientMac)
{
    // The network that holds this server's device, not whatever the window shows.
    const CNetwork* network = m_device ? m_device->getNetwork() : nullptr;
    CIpAddress candidate;
    CIpAddress firstFromPool; // the pool's first answer: seeing it again means one full pass
    // Wraps the pool's cursor so that the search ends. Addresses refused below are still unbound,
    // so the pool would offer them again and again. If it can give only .11, .12 and .13 and all
    // are refused, the fourth call yields .11 again and returns an invalid address.
    auto next = [&]() {
        CIpAddress address = pool.getNextAddress();
        if (!address.isValid())
            return address;
        if (!firstFromPool.isValid())
            firstFromPool = address;
        else if (sameAddress(address, firstFromPool))
            return CIpAddress();
        return address;
    };
    // A requested address inside the network is tried without asking the pool, so its cursor does
    // not move. Whether another client has it bound is not checked here; handleRequest does that
    // beforehand.
    if (requested.isValid() && requested.isSameNetwork(pool.getNetwork(), pool.getSubnetMask()))
        candidate = requested;
    else
        candidate = next();
    while (candidate.isValid()) {
        if (isExcluded(candidate)) {
            candidate = next();
            continue;
        }
        // Catches addresses in use without a binding, such as ones set by hand. A port with the
        // client's own hardware address is no obstacle, so a client can ask again for the address
        // it already uses. Without a network this check is skipped.
        const Port::CHostPort* holder = network ? network->findHostPortByIp(candidate) : nullptr;
        if (holder && holder->getMacAddress().toString() != clientMac) {
            candidate = next();
            continue;
        }
        return candidate;
    }
    return CIpAddress();
}

bool CDhcpServerProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam*, CProcess*, Traffic::CFrameInstance* frame)
{
    // False is returned only for a signal that is not a DHCP packet. A refused request or an
    // unknown op still returns true, and the refusal shows only on the frame.
    auto* packet = dynamic_cast<CDhcpPacket*>(signal);
    if (!packet) {
        Traffic::addStep(frame, CDhcpServerProcess_not_dhcp);
        dropped(frame);
        return false;
    }
    Traffic::addStep(frame, CDhcpServerProcess_dhcp_packet);
    // Null for a port that is not a host port. The handlers cope with that: poolFor finds no pool
    // for it, and handleRelease stops early.
    auto* hostPort = dynamic_cast<Port::CHostPort*>(port);
    switch (packet->getOp()) {
    case eDiscover:
        Traffic::addStep(frame, CDhcpServerProcess_dhcp_discover);
        // Means that the server has taken the message up. The handler may still mark the frame as
        // dropped when it can give no address.
        accepted(frame);
        handleDiscover(packet, hostPort, frame);
        break;
    case eRequest:
        Traffic::addStep(frame, CDhcpServerProcess_dhcp_request);
        accepted(frame);
        handleRequest(packet, hostPort, frame);
        break;
    case eRelease:
        Traffic::addStep(frame, CDhcpServerProcess_dhcp_release);
        accepted(frame);
        handleRelease(packet, hostPort, frame);
        break;
    default:
        Traffic::addStep(frame, CDhcpServerProcess_bad_dhcp_packet);
        dropped(frame);
        break;
    }
    return true;
}

void CDhcpServerProcess::handleDiscover(CDhcpPacket* packet, Port::CHostPort* port, Traffic::CFrameInstance* frame)
{
    // A pool found here also means that port is not null, which the later uses of port rely on.
    CDhcpPool* pool = poolFor(port);
    if (!pool) {
        Traffic::addStep(frame, CDhcpServerProcess_no_pool);
        dropped(frame);
        return;
    }
    const std::string mac = packet->getClientHardwareAddress().toString();
    const CIpAddress bound = pool->getBoundIpAddress(packet->getClientHardwareAddress());
    CIpAddress offered;
    if (!bound.isValid()) {
        Traffic::addStep(frame, CDhcpServerProcess_no_binding);
        // The address is not reserved for the client. The pool's cursor has moved on, though, so
        // another new client asking next is normally offered a different one.
        offered = chooseAddress(CIpAddress(), *pool, mac);
        if (offered.isValid())
            Traffic::addStep(frame, CDhcpServerProcess_bind_available);
    } else {
        // The earlier address is offered again unless it has since been excluded, taken by another
        // device or left outside the pool's network; then the search goes on in the pool. The old
        // binding stays until a Request replaces it.
        offered = chooseAddress(bound, *pool, mac);
        if (sameAddress(offered, bound))
            Traffic::addStep(frame, CDhcpServerProcess_has_binding_already);
        else if (offered.isValid())
            Traffic::addStep(frame, CDhcpServerProcess_offer_another_ip);
    }
    if (!offered.isValid()) {
        Traffic::addStep(frame, CDhcpServerProcess_no_available_ip);
        dropped(frame);
        return;
    }
    Traffic::addStep(frame, CDhcpServerProcess_send_offer);
    if (port->isLinkUp())
        reply(eOffer, *packet, offered, *pool, port, frame);
}

void CDhcpServerProcess::handleRequest(CDhcpPacket* packet, Port::CHostPort* port, Traffic::CFrameInstance* frame)
{
    CDhcpPool* pool = poolFor(port);
    if (!pool) {
        Traffic::addStep(frame, CDhcpServerProcess_no_pool);
        dropped(frame);
        return;
    }
    const CIpAddress requested = packet->getYourAddress();
    const std::string mac = packet->getClientHardwareAddress().toString();
    const std::string holder = pool->getBoundMacAddress(requested).toString();
    // Goes on when the address is bound to this client or to nobody. With no binding, the lookup
    // returns a hardware address made from an empty text, which the validity test recognises.
    if (holder == mac || !CMacAddress::isValid(holder)) {
        const CIpAddress chosen = chooseAddress(requested, *pool, mac);
        if (!chosen.isValid()) {
            Traffic::addStep(frame, CDhcpServerProcess_no_available_ip);
            dropped(frame);
            return;
        }
        // chooseAddress may fall back to another address, but a Request is granted exactly or not
        // at all. A client asking for an excluded .20 is therefore dropped even if .21 is free.
        if (!sameAddress(chosen, requested)) {
            Traffic::addStep(frame, CDhcpServerProcess_requested_ip_not_available);
            dropped(frame);
            return;
        }
        if (holder == mac) {
            Traffic::addStep(frame, CDhcpServerProcess_has_binding_already);
        } else {
            Traffic::addStep(frame, CDhcpServerProcess_bind_request);
            // Also drops the client's earlier binding in this pool, so moving to a new address
            // frees the old one.
            pool->addBinding(requested, packet->getClientHardwareAddress());
        }
    } else {
        Traffic::addStep(frame, CDhcpServerProcess_has_binding_to_someone_else);
        dropped(frame);
        return;
    }
    Traffic::addStep(frame, CDhcpServerProcess_send_ack);
    reply(eAck, *packet, requested, *pool, port, frame);
}

void CDhcpServerProcess::handleRelease(CDhcpPacket* packet, Port::CHostPort* port, Traffic::CFrameInstance* frame)
{
    Traffic::addStep(frame, CDhcpServerProcess_release_lease);
    if (!port)
        return;
    // Goes through all matching pools, not just the first as poolFor does. A client without a
    // binding changes nothing, and no answer is sent.
    for (const auto& pool : m_pools) {
        if (servesPort(*pool, port))
            pool->releaseBinding(packet->getClientHardwareAddress());
    }
}

void CDhcpServerProcess::reply(std::uint8_t op, const CDhcpPacket& received, const CIpAddress& address,
    const CDhcpPool& pool, Port::CHostPort* port, Traffic::CFrameInstance* frame)
{
    // Owned here and destroyed when this method returns; the processes below receive only a plain
    // pointer.
    auto answer = std::make_unique<CDhcpPacket>();
    answer->setOp(op);
    answer->setHops(0);
    // Transaction id, flags and hardware address come from the received message, so that the
    // client can recognise the answer as its own.
    answer->setTransactionId(received.getTransactionId());
    answer->setSeconds(0);
    answer->setClientAddress(CIpAddress::nullAddress());
    answer->setYourAddress(address);
    answer->setServerAddress(port->getIpAddress());
    answer->setSubnetMask(pool.getSubnetMask());
    answer->setFlags(received.getFlags());
    answer->setGatewayAddress(
        pool.getDefaultRouter().isValid() ? pool.getDefaultRouter() : CIpAddress::nullAddress());
    answer->setClientHardwareAddress(received.getClientHardwareAddress());
    answer->setDnsServer(pool.getDnsServer());
    // Sent to the broadcast address, because a client still asking for an address cannot yet be
    // reached at one of its own.
    Param::CUdpParam param(port->getIpAddress(), CIpAddress::broadcastAddress(), static_cast<int>(kServerPort),
        static_cast<int>(kClientPort));
    processSend(answer.get(), port, &param, this, frame);
}

bool CDhcpServerProcess::processSend(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    if (m_lowerProcesses.empty())
        return false;
    // Passes itself on as the caller in place of the one it was given. The result of the lower
    // process is not looked at: true means only that there was one to hand the packet to.
    m_lowerProcesses.front()->processSend(signal, port, param, this, frame);
    return true;
}

void CDhcpServerProcess::processEvent(Device::CDeviceEvent* event)
{
    // A server's own pool follows the address of its port.
    if (!dynamic_cast<Device::CServer*>(m_device) || !event
        || typeid(*event) != typeid(Port::CPortIpChangedEvent))
        return;
    auto* port = dynamic_cast<Port::CHostPort*>(static_cast<Port::CPortEvent*>(event)->getPort());
    // Only the pool with this name follows the port; other pools keep their settings.
    CDhcpPool* pool = findPool("serverPool");
    if (!port || !pool)
        return;
    const CIpAddress mask = port->getSubnetMask();
    const CIpAddress network(port->getIpAddress().toInt() & mask.toInt());
    pool->setNetwork(network);
    pool->setMask(mask);
    pool->setStartIp(network);
    pool->setEndIp(CIpAddress(network.toInt() | ~mask.toInt()));
}

} // namespace Dhcp
