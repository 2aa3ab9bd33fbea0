/*
 * Runs ICMP for one device, between its single lower process and the ping and traceroute jobs
 * above it. Starting a job links it, gives it an identifier and enters it in two maps; messages
 * the job sends are stamped with that identifier, and the replies or errors that come back find
 * the job through it. Echo requests are answered directly, without a job. The process owns its
 * jobs: a finished one moves from the maps to a deletion list, which a timer empties shortly
 * afterwards.
 */
#include "engine/protocols/ip/IcmpProcess.h"

#include "engine/catalogue/steps/Icmp.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/ports/Port.h"
#include "engine/protocols/ip/HostPortAccess.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/ip/PingProcess.h"
#include "engine/protocols/ip/TraceRouteProcess.h"

#include <iostream>
#include <typeinfo>

namespace Icmp {

namespace {

using namespace Catalogue::Icmp;
using Traffic::addStep;

// Marks the frame, if there is one, as dropped without attaching a message to it. The result is
// always false, so a receive path can drop and return in one statement.
bool dropWithoutPdu(Traffic::CFrameInstance* frame)
{
    if (frame)
        frame->setDropped(true);
    return false;
}

// The network or subnet broadcast address of a usable port (one with a real subnet).
bool isSubnetAddressOfAPort(Device::CDevice* device, const CIpAddress& address)
{
    if (!device)
        return false;
    for (int i = 0; i < device->getPortCount(); ++i) {
        Port::CPort* port = device->getPortAt(i);
        if (!Ip::isUsableHostPort(port))
            continue;
        const CIpAddress mask = Ip::portMask(port);
        // With a /32 mask the network and broadcast addresses both equal the port's own address,
        // so without this skip an ordinary echo to that address would count as one to a subnet
        // address.
        if (mask.toInt() == 0xFFFFFFFFu)
            continue;
        const CIpAddress own = Ip::portAddress(port);
        if (address.toInt() == own.getNetworkAddress(mask).toInt()
            || address.toInt() == own.getBroadcastAddress(mask).toInt())
            return true;
    }
    return false;
}

} // namespace

CIcmpProcess::CIcmpProcess() = default;

CIcmpProcess::CIcmpProcess(Device::CDevice* device)
    : CProcess(device)
{
}

CIcmpProcess::~CIcmpProcess()
{
    // The device's lines go with the device: nobody is left to tell.
    forgetJobs(false);
}

void CIcmpProcess::init()
{
    // Sending uses only the front lower process, so a second one would be silently ignored; init
    // refuses that setup.
    if (m_lowerProcesses.size() != 1)
        throw Util::CEngineException("Invalid lower process count.");
}

// The order matters: the job is linked to this process before its init runs, and it must be among
// the higher processes before addEntryToMapTable, which throws otherwise. The counter is raised
// before use, so the first job after construction or a reset gets identifier 2. The job is not
// started here.
CJob* CIcmpProcess::registerJob(CIcmpJob* job)
{
    job->addLowerProcess(this);
    job->init();
    ++m_identifierCounter;
    addEntryToMapTable(job, m_identifierCounter);
    return job;
}

CJob* CIcmpProcess::startPing(const CIpAddress& destination, const CIpAddress& source, int count, void* user,
    CJobCallback timeoutCallback, CJobCallback replyCallback, CJobCallback finishedCallback,
    CJobCallback abortCallback, CJobCallback unreachableCallback, int timeout, int interval, int dataSize)
{
    return registerJob(new CPingProcess<Device::CDevice>(getDevice(), nullptr, destination, source, count, user,
        timeoutCallback, replyCallback, finishedCallback, abortCallback, unreachableCallback, timeout, interval,
        dataSize, nullptr));
}

CJob* CIcmpProcess::startTraceRoute(const CIpAddress& destination, const CIpAddress& source, int probesPerHop,
    int minimumTtl, int maximumTtl, CommandSet::CTerminalLine* line, CTraceCallback timeoutCallback,
    CTraceCallback hopCallback, CTraceCallback completeCallback, CTraceCallback abortCallback, int timeout,
    int delay, int dataSize)
{
    return registerJob(new CTraceRouteProcess<Device::CDevice>(getDevice(), nullptr, destination, source,
        probesPerHop, minimumTtl, maximumTtl, line, timeoutCallback, hopCallback, completeCallback, abortCallback,
        timeout, delay, dataSize));
}

void CIcmpProcess::addEntryToMapTable(CIcmpJob* job, std::uint16_t identifier)
{
    if (!hasHigherProcess(job))
        throw Util::CEngineException("Exception in CIcmpProcess::addEntryToMapTable() : the process is not found "
                                     "in the higher process vector.");
    // The two maps mirror each other: replies look jobs up by identifier, sends look identifiers
    // up by job. Change them together.
    m_jobsById[identifier] = job;
    m_idsByJob[job] = identifier;
}

CIcmpJob* CIcmpProcess::findJob(std::uint16_t identifier) const
{
    const auto it = m_jobsById.find(identifier);
    return it == m_jobsById.end() ? nullptr : it->second;
}

// Ownership passes from the maps to the deletion list here. A second call for the same job finds
// no entry and returns false, so a job cannot be queued for deletion twice.
bool CIcmpProcess::removeJob(CIcmpJob* job)
{
    const auto it = m_idsByJob.find(job);
    if (it == m_idsByJob.end())
        return false;
    m_jobsById.erase(it->second);
    m_idsByJob.erase(it);
    m_jobsToDelete.emplace_back(job);
    // Never inside the job's own call: a timer deletes it once that has returned.
    m_deletionTimer.start(new CTimer<CIcmpProcess>(1, this, &CIcmpProcess::deleteJobs, true));
    return true;
}

void CIcmpProcess::deleteJobs()
{
    // Clearing the list destroys the jobs, because it holds them by unique_ptr.
    m_jobsToDelete.clear();
}

void CIcmpProcess::reset()
{
    forgetJobs(true);
}

void CIcmpProcess::forgetJobs(bool tellLines)
{
    // Finished jobs still waiting for the timer are deleted now, so the timer has nothing left to
    // do.
    m_deletionTimer.cancel();
    m_jobsToDelete.clear();
    std::vector<CIcmpJob*> jobs;
    for (const auto& [id, job] : m_jobsById)
        jobs.push_back(job);
    // The maps are emptied before any job is abandoned. Should a job call removeJob while it is
    // being abandoned, it is no longer found and not queued, which keeps the delete loop below its
    // only deletion.
    m_jobsById.clear();
    m_idsByJob.clear();
    // A line may still hold a job: it lets go through the abort callback before the job goes.
    if (tellLines) {
        for (CIcmpJob* job : jobs)
            job->abandon();
    }
    for (CIcmpJob* job : jobs)
        delete job;
    m_jobsToDelete.clear();
    m_deletionTimer.cancel();
    m_sequenceCounter = 1;
    m_identifierCounter = 1;
}

bool CIcmpProcess::processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
    Traffic::CFrameInstance* frame)
{
    // The exact class is required; a class derived from CIcmpMessage is refused too.
    if (!signal || typeid(*signal) != typeid(CIcmpMessage)) {
        std::cerr << "Exception in Icmp::CIcmpProcess::processSend() : send data is not recognized.";
        return false;
    }
    auto* message = static_cast<CIcmpMessage*>(signal);
    // A null caller, or one that is no ICMP job, casts to null and finds no entry. Only registered
    // jobs may send through here; echo replies go straight to the lower process.
    const auto it = m_idsByJob.find(static_cast<CIcmpJob*>(dynamic_cast<CIcmpJob*>(caller)));
    if (!caller || it == m_idsByJob.end()) {
        addStep(frame, CIcmpProcess_icmp_no_identification_out);
        if (frame)
            frame->setDropped(true, message);
        return false;
    }
    // One sequence counter serves all jobs, so two pings that send in turn get 1, 3, 5 and 2, 4, 6
    // rather than a run each.
    message->setSequenceNumber(m_sequenceCounter++);
    message->setIdentifier(it->second);
    if (!m_lowerProcesses.empty())
        m_lowerProcesses.front()->processSend(message, port, param, this, frame);
    // True says that the message was numbered, not that the lower process managed to send it, as
    // its result is not looked at.
    return true;
}

// Serves echo replies and errors alike, since both carry the identifier of the job that sent the
// echo. If that job has already been removed, the frame is dropped.
bool CIcmpProcess::deliver(CIcmpMessage* message, Port::CPort* port, Param::CParam* param,
    Traffic::CFrameInstance* frame)
{
    CIcmpJob* job = findJob(message->getIdentifier());
    if (!job) {
        addStep(frame, CIcmpProcess_icmp_no_identification_in);
        return dropWithoutPdu(frame);
    }
    return job->processReceive(message, port, param, this, frame);
}

bool CIcmpProcess::processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param,
    CProcess* caller, Traffic::CFrameInstance* frame)
{
    addStep(frame, CIcmpProcess_icmp_packet);
    auto* message = dynamic_cast<CIcmpMessage*>(signal);
    if (!message) {
        addStep(frame, CIcmpProcess_invalid_icmp);
        return dropWithoutPdu(frame);
    }
    switch (message->getType()) {
    case CIcmpMessage::eEchoReply:
        addStep(frame, CIcmpProcess_icmp_echo_reply);
        return deliver(message, port, param, frame);
    // Of the unreachable codes, only host unreachable reaches the job. The network, protocol and
    // port codes are recorded as a step, and the frame is marked unexpected instead of dropped.
    case CIcmpMessage::eDestinationUnreachable: {
        const Traffic::CFlowChartNode* node = nullptr;
        switch (message->getCode()) {
        case CIcmpMessage::eNetworkUnreachable:
            node = &CIcmpProcess_icmp_network_unreachable;
            break;
        case CIcmpMessage::eProtocolUnreachable:
            node = &CIcmpProcess_icmp_protocol_unreachable;
            break;
        case CIcmpMessage::ePortUnreachable:
            node = &CIcmpProcess_icmp_port_unreachable;
            break;
        case CIcmpMessage::eHostUnreachable:
            addStep(frame, CIcmpProcess_icmp_host_unreachable);
            return deliver(message, port, param, frame);
        default:
            addStep(frame, CIcmpProcess_invalid_icmp);
            return dropWithoutPdu(frame);
        }
        addStep(frame, *node);
        if (frame)
            frame->setUnexpected(true);
        return false;
    }
    case CIcmpMessage::eEchoRequest:
        return answerEcho(message, port, param, frame);
    case CIcmpMessage::eTimeExceeded:
        addStep(frame, CIcmpProcess_icmp_ttl_exceeded);
        return deliver(message, port, param, frame);
    default:
        addStep(frame, CIcmpProcess_invalid_icmp);
        return dropWithoutPdu(frame);
    }
}

bool CIcmpProcess::answerEcho(CIcmpMessage* request, Port::CPort*, Param::CParam* param,
    Traffic::CFrameInstance* frame)
{
    addStep(frame, CIcmpProcess_icmp_echo_request);
    auto* ipParam = dynamic_cast<Param::CIpParam*>(param);
    if (!ipParam)
        return dropWithoutPdu(frame);
    const CIpAddress requested = ipParam->getDestination();
    // An echo to a multicast address gets no reply, and the frame is not marked as dropped.
    if (requested.isMulticast())
        return false;
    addStep(frame, CIcmpProcess_icmp_set_reply);
    // Copying the request keeps its identifier, sequence number and payload, and the identifier is
    // what lets the asking device find its job again.
    CIcmpMessage reply(*request);
    reply.setType(CIcmpMessage::eEchoReply);

    Param::CIpParam down;
    // The reply normally comes from the address that was asked. The source stays unset when that
    // address is a broadcast or subnet address, which cannot stand for one host, and when the
    // checksum is not 0, the mark of a router's traceroute probe.
    if (!requested.isBroadcast() && request->getChecksum() == 0 && !isSubnetAddressOfAPort(getDevice(), requested))
        down.setSource(requested);
    down.setDestination(ipParam->getSenderAddress());
    addStep(frame, CIcmpProcess_icmp_send_down);
    if (m_lowerProcesses.empty())
        return false;
    // Both the reply and its parameters are locals, so the pointers handed down are valid only
    // during this call.
    return m_lowerProcesses.front()->processSend(&reply, nullptr, &down, this, frame);
}

bool CIcmpProcess::processUserTraffic(Traffic::CUserTraffic* traffic)
{
    const auto* header = traffic ? dynamic_cast<const Ip::CIpHeader*>(traffic->getPdu()) : nullptr;
    if (!header)
        return false;
    // One echo with no callbacks, as no terminal line is waiting for it; the user's traffic record
    // goes along with the job. For the same reason the job is started here rather than by a
    // caller.
    CJob* job = registerJob(new CPingProcess<Device::CDevice>(getDevice(), nullptr, header->getDestinationAddress(),
        CIpAddress(), 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1200, 300, 100, traffic));
    job->start();
    return true;
}

} // namespace Icmp
