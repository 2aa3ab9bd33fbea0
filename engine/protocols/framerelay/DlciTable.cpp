/*
 * Holds the Frame Relay circuits of a device and chooses the circuit for each packet. The table
 * keeps two lists, map entries (address to DLCI) and PVCs (port to DLCI); the methods that add or
 * remove a single item return the port that stands in the way, or null. CDlciLookUp must be linked
 * to its neighbours by init first. It then sends by map entry or by a point-to-point port's PVC,
 * and on receipt uses the DLCI to find the port on which the packet is handed up.
 */
#include "engine/protocols/framerelay/DlciTable.h"

#include "engine/catalogue/steps/FrameRelay.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/core/Simulation.h"
#include "engine/devices/Device.h"
#include "engine/ports/Port.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SubInterface.h"
#include "engine/protocols/framerelay/FrameRelayProcess.h"
#include "engine/protocols/ip/IpHeader.h"

#include <algorithm>
#include <iostream>

namespace FrameRelay {

namespace Steps = Catalogue::FrameRelay;

bool isPointToPoint(const Port::CPort* port)
{
    const auto* router = port ? port->asRouterPort() : nullptr;
    return router && router->isPointToPointFrameRelay();
}

namespace {

bool isSub(const Port::CPort* port)
{
    return dynamic_cast<const Port::CSubInterface*>(port) != nullptr;
}

} // namespace

CDlciMapEntry::CDlciMapEntry(
    const CIpAddress& address, std::uint16_t dlci, bool broadcast, int encapsulation, Port::CPort* port, bool dynamic)
    : m_address(address)
    , m_dlci(dlci)
    , m_broadcast(broadcast)
    , m_encapsulation(encapsulation)
    , m_port(port)
    , m_dynamic(dynamic)
{
}

// Port and origin are left out, so a learned entry equals a configured one with the same four
// values, even on another port.
bool CDlciMapEntry::operator==(const CDlciMapEntry& other) const
{
    return m_address == other.m_address && m_dlci == other.m_dlci && m_broadcast == other.m_broadcast
        && m_encapsulation == other.m_encapsulation;
}

std::string CDlciMapEntry::getOptionsText() const
{
    std::string text = m_address.toString() + " " + std::to_string(m_dlci);
    if (m_broadcast)
        text += " broadcast";
    if (m_encapsulation == eHalvo)
        text += " halvo";
    else if (m_encapsulation == eIetf)
        text += " ietf";
    return text;
}

CDlciTable::~CDlciTable()
{
    m_entries.clear();
    m_pvcs.clear();
    m_lmi.clear();
}

void CDlciTable::clear()
{
    m_entries.clear();
    m_pvcs.clear();
}

Port::CPort* CDlciTable::addMapEntry(CDlciMapEntry* entry)
{
    if (!entry)
        return nullptr;
    for (const auto& pvc : m_pvcs) {
        if (pvc.second == entry->getDlci() && pvc.first != entry->getPort())
            return pvc.first;
    }
    for (const auto& existing : m_entries) {
        if ((existing->getDlci() == entry->getDlci() && existing->getPort() != entry->getPort())
            || (existing->getAddress() == entry->getAddress() && existing->getPort() == entry->getPort()))
            return existing->getPort();
    }
    m_entries.emplace_back(entry);
    return nullptr;
}

// Gives the DLCI to the port and returns null, or returns the port that keeps it. The refusals
// come before the first change, so a refused call leaves the table as it was.
Port::CPort* CDlciTable::addPvc(Port::CPort* port, std::uint16_t dlci)
{
    auto existing = m_pvcs.end();
    for (auto it = m_pvcs.begin(); it != m_pvcs.end(); ++it) {
        if (it->second != dlci)
            continue;
        if (it->first == port)
            return nullptr;
        // A sub-interface does not take a circuit from another one, and a point-to-point holder
        // does not give it up. Otherwise, as when a sub-interface claims it from a main interface,
        // the row is remembered and moved below.
        if ((isSub(it->first) && isSub(port)) || isPointToPoint(it->first))
            return it->first;
        existing = it;
        break;
    }
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        const CDlciMapEntry& entry = **it;
        if (entry.getDlci() != dlci || entry.getPort() == port)
            continue;
        // Of the entries on other ports, only a dynamic one on a port that is no sub-interface
        // yields, and only to a sub-interface. Erasing invalidates the iterator, so the loop has
        // to end at once.
        if (isSub(entry.getPort()) || !isSub(port) || !entry.isDynamic())
            return entry.getPort();
        m_entries.erase(it);
        break;
    }
    if (isPointToPoint(port)) {
        for (auto it = m_pvcs.begin(); it != m_pvcs.end(); ++it) {
            if (it->first == port) {
                // A point-to-point port has one PVC, so its row is overwritten: holding 101 and
                // given 102, it ends with 102 alone. The write comes before the erase, which may
                // shift the elements and invalidate this iterator.
                it->second = dlci;
                if (existing != m_pvcs.end() && existing != it)
                    m_pvcs.erase(existing);
                return nullptr;
            }
        }
    }
    if (existing != m_pvcs.end())
        existing->first = port;
    else
        m_pvcs.emplace_back(port, dlci);
    return nullptr;
}

// Null means removed or not found; dlci is written only on removal, so a value set beforehand
// tells the two apart.
Port::CPort* CDlciTable::removeMapEntry(Port::CPort* port, const CIpAddress& address, int* dlci)
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if ((*it)->getAddress() != address)
            continue;
        if ((*it)->getPort() != port)
            return (*it)->getPort();
        if (dlci)
            *dlci = (*it)->getDlci();
        m_entries.erase(it);
        return nullptr;
    }
    return nullptr;
}

Port::CPort* CDlciTable::removePvc(Port::CPort* port, std::uint16_t dlci)
{
    auto dynamic = m_entries.end();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if ((*it)->getDlci() != dlci)
            continue;
        if (!(*it)->isDynamic())
            return (*it)->getPort();
        // Only remembered for now: if another port turns out to hold the PVC, the call is refused
        // and the learned entry has to survive.
        dynamic = it;
        break;
    }
    const auto pvc = std::find_if(m_pvcs.begin(), m_pvcs.end(), [dlci](const auto& p) { return p.second == dlci; });
    if (pvc == m_pvcs.end())
        return nullptr;
    if (pvc->first != port)
        return pvc->first;
    m_pvcs.erase(pvc);
    if (dynamic != m_entries.end())
        m_entries.erase(dynamic);
    return nullptr;
}

void CDlciTable::removePortEntries(Port::CPort* port)
{
    std::erase_if(m_entries, [port](const auto& entry) { return entry->getPort() == port; });
    std::erase_if(m_pvcs, [port](const auto& pvc) { return pvc.first == port; });
}

// A null port clears the learned entries of every port; PVCs and configured entries stay.
void CDlciTable::removeDynamicEntries(Port::CPort* port)
{
    std::erase_if(m_entries,
        [port](const auto& entry) { return entry->isDynamic() && (!port || entry->getPort() == port); });
}

CDlciMapEntry* CDlciTable::findMapEntry(const CIpAddress& address, Port::CPort* port) const
{
    for (const auto& entry : m_entries) {
        if (entry->getAddress() == address && (!port || entry->getPort() == port))
            return entry.get();
    }
    return nullptr;
}

bool CDlciTable::hasMapEntry(const CDlciMapEntry& entry) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [&entry](const auto& e) { return *e == entry; });
}

bool CDlciTable::hasMapEntryWithDlci(std::uint16_t dlci) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [dlci](const auto& e) { return e->getDlci() == dlci; });
}

// Looks at map entries alone; a DLCI held only as a PVC gives null here and is found by
// findPvcPort.
Port::CPort* CDlciTable::findPortByDlci(std::uint16_t dlci) const
{
    for (const auto& entry : m_entries) {
        if (entry->getDlci() == dlci)
            return entry->getPort();
    }
    return nullptr;
}

Port::CPort* CDlciTable::findPvcPort(std::uint16_t dlci) const
{
    for (const auto& pvc : m_pvcs) {
        if (pvc.second == dlci)
            return pvc.first;
    }
    return nullptr;
}

int CDlciTable::getMapEntryCount(Port::CPort* port) const
{
    if (!port)
        return static_cast<int>(m_entries.size());
    return static_cast<int>(
        std::count_if(m_entries.begin(), m_entries.end(), [port](const auto& e) { return e->getPort() == port; }));
}

// Without a port the index runs over the whole list and throws when out of range; with one it
// counts only that port's entries and gives null past the last. With entries on ports A, B, A,
// index 1 on A is the third entry, since the index drops only on a match.
CDlciMapEntry* CDlciTable::getMapEntryAt(int index, Port::CPort* port) const
{
    if (!port) {
        if (index < 0 || index >= static_cast<int>(m_entries.size()))
            throw Util::CEngineException("out of range");
        return m_entries[static_cast<std::size_t>(index)].get();
    }
    for (const auto& entry : m_entries) {
        if (entry->getPort() == port && index-- == 0)
            return entry.get();
    }
    return nullptr;
}

int CDlciTable::getPvcCount(Port::CPort* port) const
{
    if (!port)
        return static_cast<int>(m_pvcs.size());
    return static_cast<int>(std::count_if(m_pvcs.begin(), m_pvcs.end(), [port](const auto& p) { return p.first == port; }));
}

// Counts as getMapEntryAt does, but answers 0 when the given port has too few PVCs.
std::uint16_t CDlciTable::getPvcAt(int index, Port::CPort* port) const
{
    if (!port) {
        if (index < 0 || index >= static_cast<int>(m_pvcs.size()))
            throw Util::CEngineException("out of range");
        return m_pvcs[static_cast<std::size_t>(index)].second;
    }
    for (const auto& pvc : m_pvcs) {
        if (pvc.first == port && index-- == 0)
            return pvc.second;
    }
    return 0;
}

CDlciLookUp::CDlciLookUp(Device::CDevice* device)
    : CProcess(device)
    , m_table(std::make_unique<CDlciTable>())
{
}

CDlciLookUp::~CDlciLookUp() = default;

void CDlciLookUp::init()
{
    if (m_higherProcesses.empty() || m_lowerProcesses.size() != 1) {
        const char* text = "Invalid number of higher and/or lower processes.";
        std::cerr << text << '\n';
        throw Util::CEngineException(text);
    }
    m_higher = m_higherProcesses.front();
    // Stays null when the lower process is of another class; sendOn then answers false.
    m_frameRelay = dynamic_cast<CFrameRelayProcess*>(m_lowerProcesses.front());
}

bool CDlciLookUp::sendOn(
    Traffic::CSignal* signal, Port::CPort* port, std::uint16_t dlci, int encapsulation, Traffic::CFrameInstance* frame)
{
    if (!m_frameRelay)
        return false;
    Param::CFrameRelayParam param;
    param.setDlci(dlci);
    // The interface default is resolved only at sending, so a change of the process's
    // encapsulation also applies to entries already in the table.
    param.setMapValue(encapsulation == CDlciMapEntry::eInterfaceDefault ? m_frameRelay->getEncapsulation() : encapsulation);
    return m_frameRelay->processSend(signal, port, &param, this, frame);
}

bool CDlciLookUp::processSend(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    CIpAddress address;
    // An ARP parameter's address is taken before an IP parameter's destination; the packet's own
    // header is the last resort.
    if (auto* next = dynamic_cast<Param::CArpParam*>(param))
        address = next->getAddress();
    else if (auto* ip = dynamic_cast<Param::CIpParam*>(param))
        address = ip->getDestination();
    else if (auto* packet = dynamic_cast<Ip::CIpHeader*>(signal))
        address = packet->getDestinationAddress();
    const std::uint16_t firstPvc = m_table->getPvcCount(port) > 0 ? m_table->getPvcAt(0, port) : 0;
    const bool pointToPoint = isPointToPoint(port) && m_table->getPvcCount(port) > 0;
    const int defaultEncapsulation = m_frameRelay ? m_frameRelay->getEncapsulation() : 0;
    if (address.isBroadcast() || address.isMulticastOrReserved()) {
        Simulation::CSimulation* simulation = Simulation::getSimulation();
        bool any = false;
        bool sentOne = false;
        auto copy = [&](std::uint16_t dlci, int encapsulation) {
            Traffic::CFrameInstance* instance = frame;
            // The first copy travels in the caller's frame and later ones get a frame of their
            // own: three broadcast entries use the given frame and two new ones.
            if (sentOne && frame) {
                instance = new Traffic::CFrameInstance(
                    frame->getUserTraffic(), getDevice(), nullptr, nullptr, nullptr, nullptr, 0, frame->isRecorded());
                if (simulation)
                    simulation->registerFrameInstance(instance);
            }
            Traffic::addStep(instance, Steps::CDlciLookUp_broadcast);
            // sendOn stands first so that it runs for each copy; with any in front, one success
            // would stop the rest from being sent.
            any = sendOn(signal, port, dlci, encapsulation, instance) || any;
            if (instance != frame) {
                if (simulation) {
                    simulation->addEvent(instance);
                    simulation->deleteFrameInstance(instance);
                } else {
                    delete instance;
                }
            }
            // Marks an attempt, not a success: when the sends fail, the result is false without
            // being reported as a missing mapping.
            sentOne = true;
        };
        // A point-to-point sub-interface reaches its one circuit through its PVC alone, so the entry that
        // inverse ARP may have learned there is not a second way out.
        if (!pointToPoint) {
            for (int i = 0; i < m_table->getMapEntryCount(port); ++i) {
                const CDlciMapEntry* entry = m_table->getMapEntryAt(i, port);
                if (entry && entry->isBroadcast())
                    copy(entry->getDlci(), entry->getEncapsulation());
            }
        }
        if (pointToPoint)
            copy(firstPvc, defaultEncapsulation);
        if (!sentOne) {
            Traffic::addStep(frame, Steps::CDlciLookUp_not_found);
            if (frame)
                frame->setDropped(true, signal);
            return false;
        }
        return any;
    }
    Traffic::addStep(frame, Steps::CDlciLookUp_unicast);
    // A map entry wins even on a point-to-point port; only without one does such a port fall back
    // to its PVC, which needs no address.
    if (const CDlciMapEntry* entry = m_table->findMapEntry(address, port)) {
        Traffic::addStep(frame, Steps::CDlciLookUp_found);
        return sendOn(signal, port, entry->getDlci(), entry->getEncapsulation(), frame);
    }
    if (pointToPoint)
        return sendOn(signal, port, firstPvc, defaultEncapsulation, frame);
    Traffic::addStep(frame, Steps::CDlciLookUp_not_found);
    if (frame)
        frame->setDropped(true, signal);
    return false;
}

bool CDlciLookUp::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    auto* circuit = dynamic_cast<Param::CFrameRelayParam*>(param);
    // A frame may arrive on a main interface for a sub-interface's circuit: with DLCI 102 mapped
    // on the sub-interface, the packet goes up as received there. Without a mapping, only a
    // point-to-point port can take it itself.
    Port::CPort* owner = circuit ? m_table->findPortByDlci(static_cast<std::uint16_t>(circuit->getDlci())) : nullptr;
    if (!owner && isPointToPoint(port))
        owner = port;
    if (!owner || !m_higher) {
        Traffic::addStep(frame, Steps::CDlciLookUp_dlci_not_found);
        if (frame)
            frame->setDropped(true);
        return false;
    }
    return m_higher->processReceive(signal, owner, nullptr, this, frame);
}

} // namespace FrameRelay
