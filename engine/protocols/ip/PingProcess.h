#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Timer.h"
#include "engine/protocols/ip/IcmpJob.h"
#include "engine/protocols/ip/IcmpProcess.h"

#include <cstdint>
#include <vector>

namespace Device {
class CDevice;
}

template <class D> class CPingProcess;

// The ping job: sends a number of echo requests, one after the other, and measures the answers on the
// device clock. It prints nothing itself: the starting command's callbacks read its results.
template <> class CPingProcess<Device::CDevice> : public Icmp::CIcmpJob
{
public:
    using Callback = Icmp::CJobCallback;

    CPingProcess(Device::CDevice* device, Port::CPort* port, const CIpAddress& destination,
        const CIpAddress& source, int count, void* user, Callback timeoutCallback, Callback replyCallback,
        Callback finishedCallback, Callback abortCallback, Callback unreachableCallback, int timeout,
        int interval, int dataSize, Traffic::CUserTraffic* traffic);
    // Releases the reference on the user-traffic record.
    ~CPingProcess() override;

    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    // Passes the echo to the ICMP process.
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void start(CommandSet::CTerminalLine* line = nullptr) override;
    void finish() override;
    void abandon() override;

    const CIpAddress& getDestination() const { return m_destination; }
    const CIpAddress& getReplyAddress() const { return m_replyAddress; }
    bool isBroadcast() const { return m_broadcast; }
    std::uint32_t getSentCount() const { return m_sent; }
    std::uint32_t getReceivedCount() const { return m_received; }
    std::uint32_t getLastRoundTripTime() const { return m_lastRoundTrip; }
    std::uint32_t getMinimumRoundTripTime() const { return m_minimumRoundTrip; }
    std::uint32_t getMaximumRoundTripTime() const { return m_maximumRoundTrip; }
    std::uint32_t getTotalRoundTripTime() const { return m_totalRoundTrip; }
    std::uint32_t getLastTtl() const { return m_lastTtl; }
    int getTimeout() const { return m_timeout; }
    int getInterval() const { return m_interval; }
    int getDataSize() const { return m_dataSize; }
    int getCount() const { return m_count; }

private:
    void sendEcho();
    void timedOut();
    void complete();
    void call(Callback callback) const
    {
        if (callback)
            callback(m_user);
    }

    Callback m_timeoutCallback;
    Callback m_replyCallback;
    Callback m_finishedCallback;
    Callback m_abortCallback;
    Callback m_unreachableCallback;
    Port::CPort* m_port;
    void* m_user;
    CIpAddress m_source;
    CIpAddress m_destination;
    CIpAddress m_replyAddress;
    int m_count;
    int m_timeout;
    int m_interval;
    int m_dataSize;
    std::uint32_t m_sent = 0;
    std::uint32_t m_received = 0;
    std::uint32_t m_lastRoundTrip = 0;
    std::uint32_t m_minimumRoundTrip = 0xFFFFFFFF;
    std::uint32_t m_maximumRoundTrip = 0;
    std::uint32_t m_totalRoundTrip = 0;
    std::uint32_t m_lastTtl = 0;
    Traffic::CUserTraffic* m_traffic; // counted while the job lives; null for a command's ping
    CTimerHandle m_pending;
    std::uint64_t m_sendTime = 0;
    bool m_broadcast = false;
    bool m_done = false; // completed or aborted: nothing runs any more
};
