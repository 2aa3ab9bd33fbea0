#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Process.h"
#include "engine/core/Timer.h"

namespace FrameRelay {

class CDlciTable;
class CFrameRelayProcess;

// Learns the address behind each circuit of a Frame Relay interface: asks every 30000 ms on each DLCI that
// has no map entry yet, answers requests on DLCIs it knows, and keeps a dynamic map entry for every sender.
class CInvArpProcess : public CProcess
{
public:
    static constexpr std::int64_t kPeriod = 30000; // ms

    CInvArpProcess(Device::CDevice* device, CFrameRelayProcess* frameRelay);
    ~CInvArpProcess() override;

    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    // An address change of a router port forgets what was learned on it.
    void processEvent(Device::CDeviceEvent* event) override;
    void reset() override;

    void start();
    bool isRunning() const { return m_timer.isPending(); }

private:
    void onTimer();
    void send(Port::CPort* port, std::uint16_t dlci, const CIpAddress& target, int operation);
    void learn(const CIpAddress& address, std::uint16_t dlci, Port::CPort* port);

    CFrameRelayProcess* m_frameRelay; // not owned
    CDlciTable* m_table = nullptr;
    CTimerHandle m_timer;
};

} // namespace FrameRelay
