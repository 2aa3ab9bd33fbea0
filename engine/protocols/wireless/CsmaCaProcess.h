#pragma once

#include "engine/core/Process.h"
#include "engine/core/Pdu.h"
#include "engine/core/Timer.h"

#include <cstddef>
#include <deque>
#include <memory>

namespace Traffic {
class CUserTraffic;
}

namespace Wireless {

// The medium access of a wireless port: every frame is queued, and the head goes to the port 1 to 5 ms later
// once no port in range is sending or receiving, polling again while the medium is busy. One frame is on the
// port at a time; it leaves the queue when the port reports the end of its transmission.
class CCsmaCaProcess : public CProcess
{
public:
    static constexpr std::size_t kQueueLimit = 100;
    static constexpr std::int64_t kPollDelay = 1; // ms, plus 0 to 4 of jitter

    explicit CCsmaCaProcess(Device::CDevice* device = nullptr);
    ~CCsmaCaProcess() override;

    // Exactly one higher and one lower process; the lower one is the port.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    // Queues a copy and answers false: the caller learns nothing of the later transmission.
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent* event) override;
    // Stops polling and empties the queue.
    void reset() override;

    std::size_t getQueueSize() const { return m_queue.size(); }
    bool isPolling() const { return m_sendTimer.isPending(); }
    Port::CPort* getPort() const { return m_port; }

private:
    struct CEntry
    {
        std::unique_ptr<Traffic::CSignal> signal; // our copy
        Traffic::CUserTraffic* traffic = nullptr; // the record the copy's events belong to, or null
        bool counted = false; // we hold a reference on it
    };

    void startSendTimer();
    void onSendTimer();
    void sendHead();
    void popFront();

    Port::CPort* m_port = nullptr; // not owned
    std::deque<CEntry> m_queue;
    CTimerHandle m_sendTimer;
};

} // namespace Wireless
