/*
 * Carries packets of several protocols over one serial port and keeps its line protocol.
 * processSend() derives the frame type from the calling process, wraps the packet and queues it;
 * processReceive() uses the type to find the process to hand the payload to. SLARP keepalives use
 * the same send path but are consumed here on arrival, where they raise the protocol and arm the
 * timeout that lowers it. Higher processes must be linked before addEntryToMapTable() and init().
 */
#include "engine/protocols/hdlc/HdlcProcess.h"

#include "engine/catalogue/steps/Hdlc.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Simulation.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortEvent.h"
#include "engine/protocols/hdlc/HdlcFrames.h"

#include <iostream>
#include <string>

namespace Hdlc {

namespace Steps = Catalogue::Hdlc;

namespace {

[[noreturn]] void fail(const std::string& text)
{
    std::cerr << text << '\n';
    throw Util::CEngineException(text);
}

} // namespace

CHdlcProcess::CHdlcProcess(Device::CDevice* device, Port::CPort* port)
    : CPortKeepAliveProcess(device)
    , m_port(port)
    , m_queue(*this, Steps::CHdlcProcess_add_frame_to_buffer, Steps::CHdlcProcess_take_out_from_buffer)
{
    // A base class member, so it cannot be set in the initialiser list.
    m_keepAlivePeriod = kPeriod;
}

CHdlcProcess::~CHdlcProcess()
{
    // Cancels the timers that point to this object.
    reset();
}

void CHdlcProcess::init()
{
    if (m_higherProcesses.empty())
        fail("Exception in CHdlcProcess::init() :: no higher process connection.");
    if (m_lowerProcesses.size() != 1)
        fail("Exception in CHdlcProcess::init() :: There is more than one lower process.");
    if (!m_port)
        m_port = dynamic_cast<Port::CPort*>(m_lowerProcesses.front());
}

void CHdlcProcess::addEntryToMapTable(CProcess* higher, std::uint16_t type)
{
    if (!higher || !hasHigherProcess(higher))
        fail("Exception in CHdlcProcess::addEntryToMapTable() : the process is not found in the higher process "
             "vector.");
    // Kept in both directions: sending looks up the type by process, receiving the process by
    // type. Mapping a type again hands its incoming frames to the later process.
    m_typeByProcess[higher] = type;
    m_processByType[type] = higher;
}

std::uint16_t CHdlcProcess::findTypeForProcess(CProcess* process) const
{
    const auto it = m_typeByProcess.find(process);
    return it == m_typeByProcess.end() ? 0 : it->second;
}

CProcess* CHdlcProcess::findProcessForType(std::uint16_t type) const
{
    const auto it = m_processByType.find(type);
    return it == m_processByType.end() ? nullptr : it->second;
}

bool CHdlcProcess::isLinkUp() const
{
    return m_port && m_port->isLinkUp();
}

bool CHdlcProcess::isProtocolUp() const
{
    return m_port && m_port->isProtocolUp();
}

void CHdlcProcess::setProtocolUp(bool up)
{
    if (m_port)
        m_port->setProtocolUp(up);
}

void CHdlcProcess::start()
{
    // Repeated medium-up events end here, so they neither send extra keepalives nor restart the
    // period.
    if (m_running)
        return;
    m_running = true;
    onKeepAliveTimer();
}

// Leaves the line protocol as it is; callers that want another state set it themselves.
void CHdlcProcess::stopKeepAlive()
{
    if (!m_running)
        return;
    m_running = false;
    m_keepAliveTimer.cancel();
    m_receiveTimer.cancel();
}

void CHdlcProcess::setKeepAliveEnabled(bool enabled)
{
    if (enabled == m_keepAliveEnabled)
        return;
    // onKeepAliveTimer() tests the flag, so the base class call comes before start().
    CPortKeepAliveProcess::setKeepAliveEnabled(enabled);
    if (enabled) {
        setProtocolUp(false);
        start();
    } else {
        stopKeepAlive();
        setProtocolUp(true);
    }
}

void CHdlcProcess::onKeepAliveTimer()
{
    if (!m_keepAliveEnabled)
        return;
    if (isLinkUp() && m_running)
        sendSlarp(CSlarpData::eKeepAlive);
    // Re-armed even when the link was down and nothing was sent, so the cycle lasts until
    // stopKeepAlive() or until keepalives are turned off.
    m_keepAliveTimer.start(new CTimer<CHdlcProcess>(m_keepAlivePeriod, this, &CHdlcProcess::onKeepAliveTimer, true));
}

void CHdlcProcess::sendSlarp(std::uint32_t code)
{
    CSlarpData slarp(code, true);
    processSend(&slarp, m_port, nullptr, this, nullptr);
}

bool CHdlcProcess::processSend(
    Traffic::CSignal* signal, Port::CPort*, Param::CParam*, CProcess* caller, Traffic::CFrameInstance* frame)
{
    if (!caller) {
        std::cerr << "Source Process is not set \n\n";
        return false;
    }
    auto* pdu = dynamic_cast<Traffic::CPdu*>(signal);
    if (!pdu || !m_port)
        return false;
    const bool slarp = dynamic_cast<CSlarpData*>(signal) != nullptr;
    // A frame sent by this process itself is SLARP; for others the type comes from the map, 0 if
    // they were never added.
    const std::uint16_t type = caller == this ? CHdlcFrame::kSlarpType : findTypeForProcess(caller);
    // SLARP passes while the protocol is down, since keepalives are what bring it up at the far
    // end.
    if (!isProtocolUp() && !slarp) {
        Traffic::dropWithStep(frame, Steps::CHdlcProcess_port_down_out, signal);
        return false;
    }
    if (!isLinkUp())
        return false;
    Traffic::addStep(frame, Steps::CHdlcProcess_encapsulate);
    CHdlcFrame hdlc(0x8F, type, pdu);
    bool sent = false;
    // Measured before adding: at size 10 the frame is still queued, at 11 it is not.
    if (m_queue.size() <= kQueueLimit)
        sent = m_queue.send(*m_port, hdlc, frame);
    // The local frame owns its payload and would delete it on leaving. The packet belongs to the
    // caller, and the one from sendSlarp() lives on the stack, so it is taken out first.
    hdlc.detachPayload();
    return sent;
}

bool CHdlcProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    auto* hdlc = dynamic_cast<CHdlcFrame*>(signal);
    if (!hdlc) {
        Traffic::dropWithStep(frame, Steps::CHdlcProcess_not_hdlc_frame, signal);
        return false;
    }
    if (hdlc->isSlarp()) {
        const auto* slarp = dynamic_cast<const CSlarpData*>(hdlc->getPayload());
        if (!slarp)
            return true;
        if (slarp->isKeepAlive()) {
            // With keepalive off the line protocol follows the link alone.
            if (!m_keepAliveEnabled)
                return true;
            // The wait of 15000 ms is three default periods: one lost keepalive leaves a gap of
            // 10000 ms and the protocol stays up.
            if (slarp->isLineUp()) {
                setProtocolUp(true);
                m_receiveTimer.start(new CTimer<CHdlcProcess>(
                    kReceiveTimeout, this, &CHdlcProcess::onReceiveTimeout, true));
            } else {
                setProtocolUp(false);
            }
        } else if (slarp->isRequest()) {
            sendSlarp(CSlarpData::eReply);
        }
        return true;
    }
    if (!isProtocolUp()) {
        Traffic::dropWithStep(frame, Steps::CHdlcProcess_port_down_in, signal);
        return false;
    }
    CProcess* higher = findProcessForType(hdlc->getType());
    if (!higher) {
        Traffic::dropWithStep(frame, Steps::CHdlcProcess_no_higher_process, signal);
        return false;
    }
    Traffic::addStep(frame, Steps::CHdlcProcess_decapsulate);
    return higher->processReceive(hdlc->getPayload(), port ? port : m_port, param, this, frame);
}

void CHdlcProcess::onReceiveTimeout()
{
    setProtocolUp(false);
}

void CHdlcProcess::processEvent(Device::CDeviceEvent* event)
{
    auto* portEvent = dynamic_cast<Port::CPortEvent*>(event);
    if (!portEvent || !m_port || portEvent->getPort() != m_port)
        return;
    switch (portEvent->getKind()) {
    // The sent frame is removed before the next one is tried; after a reception the queue just
    // gets another chance to send.
    case Port::eTransmissionOver:
        m_queue.popFront();
        [[fallthrough]];
    case Port::eReceptionOver:
        m_queue.sendFront(m_port);
        break;
    case Port::eMediumUp:
        // With keepalives on, medium-up merely starts the cycle, and the protocol waits for the
        // far end's keepalive.
        if (m_keepAliveEnabled)
            start();
        else
            setProtocolUp(true);
        break;
    case Port::eLinkDown:
    case Port::eMediumDown:
        reset();
        break;
    default:
        break;
    }
}

void CHdlcProcess::reset()
{
    stopKeepAlive();
    // Frames still waiting are discarded, so they do not go out when the link returns.
    m_queue.clear();
}

} // namespace Hdlc
