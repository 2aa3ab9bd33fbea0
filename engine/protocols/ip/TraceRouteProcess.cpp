/*
 * Traces a route with one-shot timers on a single handle: sendProbe sends an echo request with the
 * current time to live, and an answer or a timeout leads to nextStep. That schedules another probe
 * for the same hop or passes to nextHop, which schedules the next hop or ends the trace. init has
 * to find the ICMP process before start, or probes go nowhere and time out. Callbacks run after
 * the job's results are stored, and m_done stops whatever arrives after the end.
 */
#include "engine/protocols/ip/TraceRouteProcess.h"

#include "engine/catalogue/steps/Ping.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/devices/TerminalLine.h"
#include "engine/protocols/ip/HostPortAccess.h"
#include "engine/protocols/ip/IcmpMessage.h"

#include <string>

using namespace Catalogue::Ping;
using Traffic::addStep;
using TraceJob = CTraceRouteProcess<Device::CDevice>;

CTraceRouteProcess<Device::CDevice>::CTraceRouteProcess(Device::CDevice* device, Port::CPort* port,
    const CIpAddress& destination, const CIpAddress& source, int probesPerHop, int minimumTtl, int maximumTtl,
    CommandSet::CTerminalLine* line, Callback timeoutCallback, Callback hopCallback, Callback completeCallback,
    Callback abortCallback, int timeout, int delay, int dataSize)
    : CIcmpJob(device)
    , m_timeoutCallback(timeoutCallback)
    , m_hopCallback(hopCallback)
    , m_completeCallback(completeCallback)
    , m_abortCallback(abortCallback)
    , m_port(port)
    , m_line(line)
    , m_source(source)
    , m_destination(destination)
    , m_timeout(timeout)
    , m_delay(delay)
    , m_dataSize(dataSize)
    , m_probesPerHop(probesPerHop)
    , m_minimumTtl(minimumTtl)
    , m_maximumTtl(maximumTtl)
    , m_broadcast(destination.isBroadcast() || destination.isMulticast())
{
}

void CTraceRouteProcess<Device::CDevice>::init()
{
    // Expects the ICMP process as the first lower process; any other type or an empty list leaves
    // null.
    m_icmpProcess = m_lowerProcesses.empty() ? nullptr : dynamic_cast<Icmp::CIcmpProcess*>(m_lowerProcesses.front());
}

bool CTraceRouteProcess<Device::CDevice>::processSend(Traffic::CSignal* signal, Port::CPort* port,
    Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    if (m_icmpProcess)
        m_icmpProcess->processSend(signal, port, param, this, frame);
    return true;
}

void CTraceRouteProcess<Device::CDevice>::start(CommandSet::CTerminalLine*)
{
    // Starts one below the range, because sendProbe raises the value before the first probe of a
    // hop: a minimum of 1 gives 0 here and 1 on the wire.
    m_currentTtl = m_minimumTtl - 1;
    // A range that holds no hop is a trace with nothing to probe.
    if (m_minimumTtl > m_maximumTtl || m_probesPerHop <= 0) {
        // The complete callback still runs, so the starter learns of the end although no probe was
        // sent.
        m_done = true;
        call(m_completeCallback);
        if (m_icmpProcess)
            m_icmpProcess->removeJob(this);
        return;
    }
    sendProbe();
}

void CTraceRouteProcess<Device::CDevice>::sendProbe()
{
    if (m_done)
        return;
    Device::CDevice* device = getDevice();
    // Only the first probe of a hop raises the time to live and prints the hop number. From a
    // minimum of 1 with three probes per hop, the values sent are 1, 1, 1, 2, 2, 2.
    if (m_probesSentAtHop == 0 && m_currentTtl <= m_maximumTtl) {
        ++m_currentTtl;
        if (m_line) {
            m_line->println("");
            m_line->print("  " + std::to_string(m_currentTtl) + "   ");
        }
    }
    Icmp::CIcmpMessage probe(
        Icmp::CIcmpMessage::eEchoRequest, 0, Ip::isCommandLanguageDevice(device) ? 1 : 0);
    Param::CIpParam param;
    param.setSource(m_source);
    param.setDestination(m_destination);
    param.setValue(m_currentTtl);

    Traffic::CFrameInstance* frame
        = Traffic::openOwnEvent(device, 0, Traffic::kRandomColor, QString::fromStdString(m_destination.toString()));
    addStep(frame, CTraceRouteProcess_next_trace);
    addStep(frame, CTraceRouteProcess_echo_request);
    // Started before sending, so an answer that arrives inside processSend can cancel it.
    m_pending.start(new CTimer<TraceJob>(m_timeout, this, &TraceJob::timedOut, true));
    m_sendTime = device ? device->getUpTime() : 0;
    ++m_probesSentAtHop;
    // A broadcast or multicast probe is recorded as dropped and not sent. processReceive refuses
    // answers for such a trace, so each of its probes ends in timedOut.
    if (m_broadcast)
        frame->setDropped(true, &probe);
    else
        processSend(&probe, m_port, &param, this, frame);
    Traffic::closeOwnEvent(frame);
    Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
}

bool CTraceRouteProcess<Device::CDevice>::processReceive(Traffic::CSignal* signal, Port::CPort*,
    Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    if (m_broadcast || m_done)
        return false;
    auto* message = dynamic_cast<Icmp::CIcmpMessage*>(signal);
    if (!message)
        return false;
    // Any ICMP message ends the wait, even of a type not reported below; the trace then moves on
    // without a hop callback.
    m_pending.cancel();
    Device::CDevice* device = getDevice();
    m_lastRoundTrip = static_cast<std::uint32_t>((device ? device->getUpTime() : 0) - m_sendTime);
    const std::uint8_t type = message->getType();
    if (type == Icmp::CIcmpMessage::eEchoReply || type == Icmp::CIcmpMessage::eDestinationUnreachable
        || type == Icmp::CIcmpMessage::eTimeExceeded) {
        addStep(frame, CTraceRouteProcess_echo_reply);
        if (frame)
            frame->setAccepted(true);
        auto* ipParam = dynamic_cast<Param::CIpParam*>(param);
        m_replyAddress = ipParam ? ipParam->getSenderAddress() : CIpAddress();
        // An echo reply alone marks the destination as reached. Time exceeded and destination
        // unreachable are reported as hops, and the trace goes on.
        if (type == Icmp::CIcmpMessage::eEchoReply) {
            addStep(frame, CTraceRouteProcess_trace_finished);
            m_finished = true;
        }
        call(m_hopCallback);
    }
    // Does nothing if the hop callback has ended the job.
    nextStep();
    return true;
}

void CTraceRouteProcess<Device::CDevice>::timedOut()
{
    if (m_done)
        return;
    call(m_timeoutCallback);
    nextStep();
}

void CTraceRouteProcess<Device::CDevice>::nextStep()
{
    if (m_done)
        return;
    // With three probes per hop, counts of 1 and 2 lead to another probe and 3 goes to the next
    // hop. m_finished is not tested here, so the hop that reached the destination still gets all
    // its probes.
    if (m_probesSentAtHop < m_probesPerHop)
        m_pending.start(new CTimer<TraceJob>(m_delay, this, &TraceJob::sendProbe, true));
    else
        nextHop();
}

void CTraceRouteProcess<Device::CDevice>::nextHop()
{
    if (m_currentTtl < m_maximumTtl && !m_finished) {
        m_pending.start(new CTimer<TraceJob>(m_delay, this, &TraceJob::sendProbe, true));
        // The zero tells the next sendProbe to raise the time to live.
        m_probesSentAtHop = 0;
        return;
    }
    // Reached at the destination or after the last hop. The flag is set before the callback, so
    // finish called from inside it has no effect, and the job is removed last, once its results
    // have been read.
    m_done = true;
    m_pending.cancel();
    call(m_completeCallback);
    if (m_icmpProcess)
        m_icmpProcess->removeJob(this);
}

// Aborts the trace, reports it through the abort callback and then removes the job from the ICMP
// process.
void CTraceRouteProcess<Device::CDevice>::finish()
{
    if (m_done)
        return;
    m_done = true;
    m_pending.cancel();
    call(m_abortCallback);
    if (m_icmpProcess)
        m_icmpProcess->removeJob(this);
}

// Aborts in the same way but leaves the ICMP process's list of jobs alone.
void CTraceRouteProcess<Device::CDevice>::abandon()
{
    if (m_done)
        return;
    m_done = true;
    m_pending.cancel();
    call(m_abortCallback);
}
