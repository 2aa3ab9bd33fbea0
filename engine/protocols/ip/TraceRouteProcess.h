/*
 * Declares a traceroute job that advances by timers and reports through callbacks. The callbacks
 * receive only the terminal line, so the probe count, round-trip time and reply address are kept
 * in the job for them to read through the getters. init comes before start; finish or abandon ends
 * a trace early.
 */
#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Timer.h"
#include "engine/protocols/ip/IcmpJob.h"
#include "engine/protocols/ip/IcmpProcess.h"

#include <cstdint>

namespace Device {
class CDevice;
}

// The general template is declared without a body, so only the specialisation below can be used.
template <class D> class CTraceRouteProcess;

// The traceroute job: echo requests with growing time to live, a fixed number of probes per hop, each
// reported with its round-trip time and the address that answered. It writes the hop numbers on its line.
template <> class CTraceRouteProcess<Device::CDevice> : public Icmp::CIcmpJob
{
public:
    using Callback = Icmp::CTraceCallback;

    // The hop range includes both ends, and a minimum above the maximum completes at once. Any
    // callback may be null.
    CTraceRouteProcess(Device::CDevice* device, Port::CPort* port, const CIpAddress& destination,
        const CIpAddress& source, int probesPerHop, int minimumTtl, int maximumTtl, CommandSet::CTerminalLine* line,
        Callback timeoutCallback, Callback hopCallback, Callback completeCallback, Callback abortCallback,
        int timeout, int delay, int dataSize);

    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    // The argument is ignored; output goes to the line given to the constructor.
    void start(CommandSet::CTerminalLine* line = nullptr) override;
    void finish() override;
    void abandon() override;

    int getTimeout() const { return m_timeout; }
    int getProbesSentAtHop() const { return m_probesSentAtHop; }
    const CIpAddress& getReplyAddress() const { return m_replyAddress; }
    std::uint32_t getLastRoundTripTime() const { return m_lastRoundTrip; }
    int getCurrentTtl() const { return m_currentTtl; }
    // True once the destination has answered. A trace that ran out of hops or was aborted earlier
    // completes with false here.
    bool isFinished() const { return m_finished; }
    bool isBroadcast() const { return m_broadcast; }

private:
    void sendProbe();
    void timedOut();
    void nextStep();
    void nextHop();
    void call(Callback callback) const
    {
        if (callback)
            callback(m_line);
    }

    Callback m_timeoutCallback;
    Callback m_hopCallback;
    Callback m_completeCallback;
    Callback m_abortCallback;
    Port::CPort* m_port;
    // Not deleted here. May be null, in which case no hop numbers are printed and the callbacks
    // get null.
    CommandSet::CTerminalLine* m_line;
    CIpAddress m_source;
    CIpAddress m_destination;
    CIpAddress m_replyAddress;
    int m_timeout;
    int m_delay;
    int m_dataSize;
    int m_probesPerHop;
    // Includes the probe still waiting for its answer; zero means the next probe opens a new hop.
    int m_probesSentAtHop = 0;
    bool m_finished = false;
    std::uint32_t m_lastRoundTrip = 0;
    std::uint64_t m_sendTime = 0;
    int m_minimumTtl;
    int m_maximumTtl;
    int m_currentTtl = 0;
    // Holds either the timeout of the current probe or the delay before the next one.
    CTimerHandle m_pending;
    bool m_broadcast;
    // Set on completion and on abort, unlike m_finished.
    bool m_done = false;
};
