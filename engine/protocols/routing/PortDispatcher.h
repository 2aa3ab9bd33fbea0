#pragma once

#include "engine/core/Process.h"

namespace Routing {

// Joins a router's ports to the IP processes above them: packets from any port go up unchanged, packets
// for a port go down to the process mapped to it; on the way it keeps the ports' traffic counters.
class CPortDispatcher : public CPortMappedProcess
{
public:
    explicit CPortDispatcher(Device::CDevice* device);
    ~CPortDispatcher() override;

    // Exactly one higher process.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent*) override { }

private:
    CProcess* m_higher = nullptr; // not owned
};

} // namespace Routing
