/*
 * Finds the addresses behind unmapped Frame Relay circuits by asking on them, and answers the same
 * question from the far end. init() fetches the DLCI table, so it has to run before start();
 * start() runs the first round at once and onTimer() then re-arms itself. Frames leave through the
 * Frame Relay process, and the sender addresses of incoming requests and replies become dynamic
 * map entries, which take their circuit out of the next round.
 */
#include "engine/protocols/framerelay/InvArp.h"

#include "engine/core/Param.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SubInterface.h"
#include "engine/protocols/framerelay/DlciTable.h"
#include "engine/protocols/framerelay/FrameRelayFrames.h"
#include "engine/protocols/framerelay/FrameRelayProcess.h"
#include "engine/protocols/framerelay/LmiSignaling.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace FrameRelay {

namespace {

// A port that is no host port gives a default address, which callers filter out with isValid().
CIpAddress addressOf(const Port::CPort* port)
{
    const auto* host = dynamic_cast<const Port::CHostPort*>(port);
    return host ? host->getIpAddress() : CIpAddress();
}

} // namespace

CInvArpProcess::CInvArpProcess(Device::CDevice* device, CFrameRelayProcess* frameRelay)
    : CProcess(device)
    , m_frameRelay(frameRelay)
{
}

CInvArpProcess::~CInvArpProcess()
{
    // The pending timer holds a pointer to this object, so it must not outlive it.
    m_timer.cancel();
}

void CInvArpProcess::init()
{
    m_table = m_frameRelay ? m_frameRelay->getTable() : nullptr;
}

void CInvArpProcess::reset()
{
    m_timer.cancel();
}

void CInvArpProcess::start()
{
    m_timer.cancel();
    onTimer();
}

void CInvArpProcess::send(Port::CPort* port, std::uint16_t dlci, const CIpAddress& target, int operation)
{
    CInvArpFrame frame(addressOf(port), target, dlci, operation);
    Param::CFrameRelayParam circuit;
    circuit.setDlci(dlci);
    circuit.setMapValue(m_frameRelay ? m_frameRelay->getEncapsulation() : 0);
    processSend(&frame, port, &circuit, this, nullptr);
}

void CInvArpProcess::onTimer()
{
    if (m_table) {
        // Stands in for circuits that LMI reports but that the table ties to no port.
        Port::CPort* serial = m_frameRelay && m_frameRelay->getLmi() ? m_frameRelay->getLmi()->getPort() : nullptr;
        std::vector<std::pair<std::uint16_t, Port::CPort*>> circuits;
        auto listed = [&circuits](std::uint16_t dlci) {
            return std::any_of(circuits.begin(), circuits.end(), [dlci](const auto& c) { return c.first == dlci; });
        };
        for (int i = 0; i < m_table->getLmiPvcCount(); ++i) {
            const std::uint16_t dlci = m_table->getLmiPvcDlciAt(i);
            if (m_table->hasMapEntryWithDlci(dlci))
                continue;
            Port::CPort* port = m_table->findPvcPort(dlci);
            // A point-to-point sub-interface reaches its circuit without a map entry.
            if (isPointToPoint(port))
                continue;
            circuits.emplace_back(dlci, port ? port : serial);
        }
        // The configured circuits count only while LMI reports none; listed() keeps a DLCI found
        // twice to one request.
        if (m_table->getLmiPvcCount() == 0) {
            for (int i = 0; i < m_table->getPvcCount(); ++i) {
                const std::uint16_t dlci = m_table->getPvcAt(i);
                Port::CPort* port = m_table->findPvcPort(dlci);
                if (m_table->hasMapEntryWithDlci(dlci) || isPointToPoint(port) || listed(dlci))
                    continue;
                circuits.emplace_back(dlci, port);
            }
        }
        // Sending waits until the table walk is over. Ports without a valid address are skipped,
        // as a request has to name its sender.
        for (const auto& [dlci, port] : circuits) {
            if (port && addressOf(port).isValid())
                send(port, dlci, CIpAddress(), 1);
        }
    }
    // Re-armed even when there was no table or nothing to ask, so later circuits are still picked
    // up.
    m_timer.start(new CTimer<CInvArpProcess>(kPeriod, this, &CInvArpProcess::onTimer, true));
}

bool CInvArpProcess::processSend(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    // Passes itself as the caller, whoever called.
    return m_frameRelay ? m_frameRelay->processSend(signal, port, param, this, frame) : false;
}

void CInvArpProcess::learn(const CIpAddress& address, std::uint16_t dlci, Port::CPort* port)
{
    // An address already mapped on this port keeps its entry, so repeated frames add no
    // duplicates.
    if (!m_frameRelay || m_table->findMapEntry(address, port))
        return;
    auto* entry = new CDlciMapEntry(address, dlci, true, CDlciMapEntry::eInterfaceDefault, port, true);
    if (m_frameRelay->addMapEntry(entry))
        delete entry;
}

bool CInvArpProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance*)
{
    if (!m_table || !port || !addressOf(port).isValid())
        return false;
    auto* frame = dynamic_cast<CInvArpFrame*>(signal);
    if (!frame)
        return true;
    auto* circuit = dynamic_cast<Param::CFrameRelayParam*>(param);
    // The frame holds the DLCI of the sender's end, which can differ from ours: sent on 102, it
    // may arrive on 201. The circuit it arrived on therefore wins.
    const std::uint16_t dlci = circuit ? static_cast<std::uint16_t>(circuit->getDlci()) : frame->getDlci();
    const CIpAddress sender = frame->getSenderAddress();
    if (!sender.isValid())
        return true;
    if (frame->isRequest()) {
        bool known = false;
        for (int i = 0; i < m_table->getMapEntryCount(port) && !known; ++i)
            known = m_table->getMapEntryAt(i, port)->getDlci() == dlci;
        for (int i = 0; i < m_table->getPvcCount(port) && !known; ++i)
            known = m_table->getPvcAt(i, port) == dlci;
        // The LMI list names no port, so just the main interface may claim a DLCI from it; a
        // sub-interface needs the DLCI among its own entries.
        if (!known && !dynamic_cast<Port::CSubInterface*>(port)) {
            for (int i = 0; i < m_table->getLmiPvcCount() && !known; ++i)
                known = m_table->getLmiPvcDlciAt(i) == dlci;
        }
        if (!known)
            return true;
        learn(sender, dlci, port);
        // Operation 0 is a reply. Replies are learned below but not answered, which ends the
        // exchange after two frames.
        send(port, dlci, sender, 0);
        return true;
    }
    learn(sender, dlci, port);
    return true;
}

void CInvArpProcess::processEvent(Device::CDeviceEvent* event)
{
    auto* changed = dynamic_cast<Port::CPortIpChangedEvent*>(event);
    if (changed && m_table && dynamic_cast<Port::CRouterPort*>(changed->getPort()))
        m_table->removeDynamicEntries(changed->getPort());
}

} // namespace FrameRelay
