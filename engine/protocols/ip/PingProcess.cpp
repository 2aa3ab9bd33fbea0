/*
 * Runs a ping as a chain of one-shot timers on one handle: sendEcho sends a request and starts the
 * timeout, and either processReceive or timedOut then schedules the next echo or calls complete.
 * Outgoing echoes pass through processSend to the ICMP process that init found, so init has to run
 * before start. Results are stored in members before each callback, because the callbacks get just
 * the user pointer and read the rest from the job. Once m_done is set by complete, finish or
 * abandon, the remaining handlers return without acting.
 */
#include "engine/protocols/ip/PingProcess.h"

#include "engine/catalogue/steps/Ping.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/ports/Port.h"
#include "engine/protocols/ip/HostPortAccess.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"

using namespace Catalogue::Ping;
using Traffic::addStep;
using Job = CPingProcess<Device::CDevice>;

CPingProcess<Device::CDevice>::CPingProcess(Device::CDevice* device, Port::CPort* port,
    const CIpAddress& destination, const CIpAddress& source, int count, void* user, Callback timeoutCallback,
    Callback replyCallback, Callback finishedCallback, Callback abortCallback, Callback unreachableCallback,
    int timeout, int interval, int dataSize, Traffic::CUserTraffic* traffic)
    : CIcmpJob(device)
    , m_timeoutCallback(timeoutCallback)
    , m_replyCallback(replyCallback)
    , m_finishedCallback(finishedCallback)
    , m_abortCallback(abortCallback)
    , m_unreachableCallback(unreachableCallback)
    , m_port(port)
    , m_user(user)
    , m_source(source)
    , m_destination(destination)
    , m_count(count)
    , m_timeout(timeout)
    , m_interval(interval)
    , m_dataSize(dataSize)
    , m_traffic(traffic)
{
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    // When no reference can be taken, the job goes on without the record and creates one for each
    // echo, as it does for a command's ping.
    if (m_traffic && (!simulation || !simulation->addReference(m_traffic)))
        m_traffic = nullptr; // a record nobody counts could go before the job
}

CPingProcess<Device::CDevice>::~CPingProcess()
{
    // The timer holds a raw pointer to this job, so it has to be cancelled before the job goes.
    m_pending.cancel();
    if (Simulation::CSimulation* simulation = Simulation::getSimulation())
        simulation->releaseReference(m_traffic);
}

void CPingProcess<Device::CDevice>::init()
{
    // The first lower process has to be the ICMP process. With another type or an empty list the
    // pointer is null and echoes are not passed on.
    m_icmpProcess = m_lowerProcesses.empty() ? nullptr : dynamic_cast<Icmp::CIcmpProcess*>(m_lowerProcesses.front());
}

bool CPingProcess<Device::CDevice>::processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param,
    CProcess*, Traffic::CFrameInstance* frame)
{
    // Passes this job as the caller in place of the one received. The result is true even when
    // there is no ICMP process to take the echo.
    if (m_icmpProcess)
        m_icmpProcess->processSend(signal, port, param, this, frame);
    return true;
}

void CPingProcess<Device::CDevice>::start(CommandSet::CTerminalLine*)
{
    sendEcho();
}

// Sends one echo: starts the timeout, picks the record, works out the ports, then opens one frame
// for each port and sends through it.
void CPingProcess<Device::CDevice>::sendEcho()
{
    if (m_done)
        return;
    Device::CDevice* device = getDevice();
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    ++m_sent;
    // Started before the echo leaves, so that an answer handled inside processSend finds a running
    // timer to cancel.
    m_pending.start(new CTimer<Job>(m_timeout, this, &Job::timedOut, true));

    Traffic::CUserTraffic* traffic = m_traffic;
    if (!traffic) {
        traffic = new Traffic::CUserTraffic(Traffic::kRandomColor, 0, device, nullptr,
            QString::fromStdString(m_destination.toString()), nullptr, nullptr);
        if (simulation)
            simulation->registerObject(traffic);
    }
    // Held for this echo, so that a record no frame instance took still goes.
    const bool held = simulation && simulation->addReference(traffic);
    traffic->setState(Traffic::eStateInProgress);
    Simulation::postEngineEvent(Simulation::eRefreshUserPdusEvent);

    CIpAddress destination = m_destination;
    if (destination.isValid() && destination.toInt() == 0)
        destination = CIpAddress::broadcastAddress();
    std::vector<Port::CPort*> ports;
    // Worked out afresh for each echo, from the port addresses as they are now.
    m_broadcast = false;
    if (destination.isBroadcast() || destination.isMulticast()) {
        m_broadcast = true;
        for (int i = 0; device && i < device->getPortCount(); ++i) {
            if (Ip::isUsableHostPort(device->getPortAt(i)))
                ports.push_back(device->getPortAt(i));
        }
    } else {
        for (int i = 0; device && i < device->getPortCount(); ++i) {
            Port::CPort* port = device->getPortAt(i);
            const CIpAddress mask = Ip::portMask(port);
            if (!Ip::isUsableHostPort(port) || mask.toInt() == 0xFFFFFFFFu)
                continue;
            const CIpAddress own = Ip::portAddress(port);
            if (destination.toInt() == own.getNetworkAddress(mask).toInt()
                || destination.toInt() == own.getBroadcastAddress(mask).toInt()) {
                destination = CIpAddress::broadcastAddress();
                m_broadcast = true;
                ports.push_back(port);
                break;
            }
        }
        if (!m_broadcast)
            ports.push_back(m_port);
    }

    Icmp::CIcmpMessage echo(Icmp::CIcmpMessage::eEchoRequest, 0, 0);
    Param::CIpParam param;
    param.setSource(m_source);
    param.setDestination(destination);
    // A user's record supplies the time to live from its IP header. Its port supplies the source
    // address only when the job was given no valid source.
    if (m_traffic) {
        if (const auto* header = dynamic_cast<const Ip::CIpHeader*>(m_traffic->getPdu()))
            param.setValue(header->getTtl());
        auto* chosen = dynamic_cast<Port::CPort*>(m_traffic->getPort());
        if (!m_source.isValid() && Ip::portAddress(chosen).isValid())
            param.setSource(Ip::portAddress(chosen));
    }
    // One send time serves the frames of all ports. Clearing the reply address makes the broadcast
    // result in complete depend on the latest echo alone.
    m_sendTime = device ? device->getUpTime() : 0;
    m_replyAddress = CIpAddress();

    for (Port::CPort* port : ports) {
        Traffic::CFrameInstance* frame = Ip::openFrame(traffic, device);
        addStep(frame, CPingProcess_next_ping);
        addStep(frame, CPingProcess_echo_request);
        processSend(&echo, port, &param, this, frame);
        Ip::closeFrame(frame);
    }
    // Drops the hold taken above. Without a simulation nobody else counts a record created here,
    // so it is deleted directly.
    if (held)
        simulation->releaseReference(traffic);
    else if (!simulation && traffic != m_traffic)
        delete traffic;
    Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
}

// Takes an answer for the current echo. False means the message was not taken as an answer, true
// that it was handled.
bool CPingProcess<Device::CDevice>::processReceive(Traffic::CSignal* signal, Port::CPort*, Param::CParam* param,
    CProcess*, Traffic::CFrameInstance* frame)
{
    auto* message = dynamic_cast<Icmp::CIcmpMessage*>(signal);
    if (!message || m_done)
        return false;
    // An expired time to live marks the frame dropped but leaves the timeout running, so the echo
    // is still reported through timedOut.
    if (message->getType() == Icmp::CIcmpMessage::eTimeExceeded) {
        addStep(frame, CPingProcess_ttl_exceeded);
        if (frame)
            frame->setDropped(true);
        return false;
    }
    const bool reply = message->getType() == Icmp::CIcmpMessage::eEchoReply;
    if (!reply && message->getType() != Icmp::CIcmpMessage::eDestinationUnreachable)
        return false;
    // Several hosts can answer a broadcast, so its timer keeps running, and timedOut moves the job
    // on.
    if (!m_broadcast)
        m_pending.cancel();
    addStep(frame, CPingProcess_echo_reply);
    Device::CDevice* device = getDevice();
    const std::uint64_t now = device ? device->getUpTime() : 0;
    m_lastRoundTrip = static_cast<std::uint32_t>(now - m_sendTime);
    auto* ipParam = dynamic_cast<Param::CIpParam*>(param);
    m_replyAddress = ipParam ? ipParam->getSenderAddress() : CIpAddress();
    m_lastTtl = ipParam ? static_cast<std::uint32_t>(ipParam->getValue()) : 0;
    if (reply) {
        // Only echo replies count towards the statistics: the average divides by the replies received.
        if (m_lastRoundTrip < m_minimumRoundTrip)
            m_minimumRoundTrip = m_lastRoundTrip;
        if (m_lastRoundTrip > m_maximumRoundTrip)
            m_maximumRoundTrip = m_lastRoundTrip;
        // Replies of 4, 10 and 7 give a minimum of 4, a maximum of 10 and a total of 21, so the
        // average over three replies is 7. The minimum starts at the largest value so that the
        // first reply replaces it.
        m_totalRoundTrip += m_lastRoundTrip;
        if (frame)
            frame->setAccepted(true);
        ++m_received;
        call(m_replyCallback);
    } else if (message->getCode() == Icmp::CIcmpMessage::eHostUnreachable && m_unreachableCallback) {
        if (frame)
            frame->setUnexpected(true);
        // An unreachable answer ends the wait for this echo but is not counted as received, so a
        // unicast ping with one is set to failed at the end.
        call(m_unreachableCallback);
    }
    // The callback may have ended the job, so the flag is tested again before a new timer starts.
    if (m_broadcast || m_done)
        return true;
    // With a count of 4, the answer to the fourth echo finds m_sent at 4 and completes. A count of
    // 0 still sends one echo, as start does not test it.
    if (m_sent < static_cast<std::uint32_t>(m_count))
        m_pending.start(new CTimer<Job>(m_interval, this, &Job::sendEcho, true));
    else
        complete();
    return true;
}

void CPingProcess<Device::CDevice>::timedOut()
{
    if (m_done)
        return;
    // For a broadcast this runs after each echo, even when hosts have answered it.
    call(m_timeoutCallback);
    if (m_done)
        return;
    if (m_sent < static_cast<std::uint32_t>(m_count))
        m_pending.start(new CTimer<Job>(m_interval, this, &Job::sendEcho, true));
    else
        complete();
}

void CPingProcess<Device::CDevice>::complete()
{
    // Set before the callback, so that a call to finish or abandon from inside it does nothing.
    m_done = true;
    m_pending.cancel();
    if (m_traffic) {
        // A broadcast succeeds when its last echo got an answer with a valid sender. A unicast
        // ping needs a reply to each echo: 3 of 4 is a failure.
        const bool success = m_broadcast ? m_replyAddress.isValid() : m_received == m_sent;
        m_traffic->setState(success ? Traffic::eStateSuccessful : Traffic::eStateFailed);
    }
    Simulation::postEngineEvent(Simulation::eRefreshUserPdusEvent);
    call(m_finishedCallback);
    // Removal comes last, after the callback has read the results, so nothing here uses the job
    // once the ICMP process has let go of it.
    if (m_icmpProcess)
        m_icmpProcess->removeJob(this);
}

// Aborts a running job and takes it off the ICMP process. The abort callback runs in place of the
// finished one, and the record's state is left as it is.
void CPingProcess<Device::CDevice>::finish()
{
    if (m_done)
        return;
    m_done = true;
    m_pending.cancel();
    call(m_abortCallback);
    if (m_icmpProcess)
        m_icmpProcess->removeJob(this);
}

// Aborts like finish but does not call removeJob, so the ICMP process's own list is not changed
// from here.
void CPingProcess<Device::CDevice>::abandon()
{
    if (m_done)
        return;
    m_done = true;
    m_pending.cancel();
    call(m_abortCallback);
}
