#pragma once

#include "engine/core/Process.h"
#include "engine/core/Timer.h"
#include "engine/ports/SendQueue.h"

#include <deque>
#include <memory>

namespace Traffic {
class CUserTraffic;
}

namespace FrameRelay {

class CFrameRelayProcess;

// The bottom of a Frame Relay serial port, on routers and on the cloud. A router enquires every 5000 ms and
// keeps the line protocol up while status messages of its LMI type arrive less than 15000 ms apart; the cloud
// answers each enquiry with the status of the port's circuits. Both queue frames while the port is busy.
class CLmiSignaling : public CProcess
{
public:
    static constexpr std::size_t kQueueLimit = 10;
    static constexpr std::int64_t kEnquiryPeriod = 5000; // ms
    static constexpr std::int64_t kStatusTimeout = 15000; // ms

    explicit CLmiSignaling(Port::CPort* port, Device::CDevice* device = nullptr);
    ~CLmiSignaling() override;

    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent* event) override;
    void reset() override;

    void start();
    void stop();
    void setSubInterfacesProtocolUp(bool up);

    Port::CPort* getPort() const { return m_port; }
    std::size_t getQueueSize() const { return m_queue.size(); }
    std::uint32_t getEnquiriesSent() const { return m_enquiriesSent; }
    std::uint32_t getStatusReceived() const { return m_statusReceived; }

private:
    bool isCloud() const;
    CFrameRelayProcess* frameRelay() const;
    void setAllProtocolUp(bool up);
    void onEnquiryTimer();
    void onStatusTimeout();

    Port::CPort* m_port;
    Port::CPortSendQueue m_queue;
    CTimerHandle m_statusTimer;
    CTimerHandle m_enquiryTimer;
    std::uint32_t m_enquiriesSent = 0;
    std::uint32_t m_statusReceived = 0;
};

} // namespace FrameRelay
