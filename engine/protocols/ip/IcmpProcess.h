#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Process.h"
#include "engine/core/Timer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CJob;
namespace CommandSet {
class CTerminalLine;
}

namespace Icmp {

class CIcmpJob;

// Callbacks of the jobs, each given the starting command's user object (the terminal line).
using CJobCallback = void (*)(void* user);
using CTraceCallback = void (*)(CommandSet::CTerminalLine* line);

// The ICMP engine of a device: answers echo requests, hands echo replies and errors to the job that sent the
// echo, starts the ping and traceroute jobs and numbers their messages.
class CIcmpProcess : public CProcess
{
public:
    CIcmpProcess();
    explicit CIcmpProcess(Device::CDevice* device);
    // Deletes every job without calling back: the device's lines go with it.
    ~CIcmpProcess() override;

    void setDevice(Device::CDevice* device) { m_device = device; }

    // Exactly one lower process.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent*) override { }
    // Pings once for a user-created ICMP PDU (an IP header carrying the echo).
    bool processUserTraffic(Traffic::CUserTraffic* traffic) override;
    // Forgets every job. A job still held by a terminal line is abandoned first, which tells the line
    // through its abort callback; then the jobs are deleted and both counters start again at 1.
    void reset() override;

    // The returned job is not started: the caller installs it on its line and calls CJob::start.
    CJob* startPing(const CIpAddress& destination, const CIpAddress& source, int count, void* user,
        CJobCallback timeoutCallback, CJobCallback replyCallback, CJobCallback finishedCallback,
        CJobCallback abortCallback, CJobCallback unreachableCallback, int timeout, int interval, int dataSize);
    CJob* startTraceRoute(const CIpAddress& destination, const CIpAddress& source, int probesPerHop, int minimumTtl,
        int maximumTtl, CommandSet::CTerminalLine* line, CTraceCallback timeoutCallback,
        CTraceCallback hopCallback, CTraceCallback completeCallback, CTraceCallback abortCallback, int timeout,
        int delay, int dataSize);

    // Throws when the job is not one of the higher processes.
    void addEntryToMapTable(CIcmpJob* job, std::uint16_t identifier);
    // Takes a finished job out and deletes it 1 ms later; false when it is not registered.
    bool removeJob(CIcmpJob* job);
    CIcmpJob* findJob(std::uint16_t identifier) const;
    std::size_t getJobCount() const { return m_jobsById.size(); }
    std::size_t getJobsToDeleteCount() const { return m_jobsToDelete.size(); }
    std::uint16_t getSequenceCounter() const { return m_sequenceCounter; }

private:
    CJob* registerJob(CIcmpJob* job);
    void deleteJobs();
    void forgetJobs(bool tellLines);
    bool answerEcho(class CIcmpMessage* request, Port::CPort* port, Param::CParam* param,
        Traffic::CFrameInstance* frame);
    bool deliver(class CIcmpMessage* message, Port::CPort* port, Param::CParam* param,
        Traffic::CFrameInstance* frame);

    std::uint16_t m_sequenceCounter = 1;
    std::map<std::uint16_t, CIcmpJob*> m_jobsById; // owned
    std::map<CIcmpJob*, std::uint16_t> m_idsByJob;
    std::uint16_t m_identifierCounter = 1;
    std::vector<std::unique_ptr<CIcmpJob>> m_jobsToDelete;
    CTimerHandle m_deletionTimer;
};

} // namespace Icmp
