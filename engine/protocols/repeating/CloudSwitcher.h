#pragma once

#include "engine/core/Process.h"

namespace Repeating {

// The WAN cloud's one switching process. By the kind of port a frame arrives on it switches Frame Relay
// frames between sub-links by DLCI, sets up and carries dial-up calls between telephone ports, and bridges
// Ethernet frames between DSL or coaxial ports and Ethernet ports along the modem connections. Its lower
// process i serves the cloud's port i; it has no higher process.
class CCloudSwitcher : public CProcess
{
public:
    explicit CCloudSwitcher(Device::CDevice* device = nullptr);

    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return true;
    }
    // A telephone port that loses its link hangs its call up.
    void processEvent(Device::CDeviceEvent* event) override;

private:
    bool sendOut(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, Traffic::CFrameInstance* frame);
    bool switchFrameRelay(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, Traffic::CFrameInstance* frame);
    bool toEthernet(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, Traffic::CFrameInstance* frame);
    bool fromEthernet(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, Traffic::CFrameInstance* frame);
    bool signalCall(Traffic::CSignal* signal, Port::CPort* port);
};

// The pass-through layer under a DSL modem's WAN port and under the cloud's DSL telephone ports.
class CDslSignaling : public CProcess
{
public:
    explicit CDslSignaling(Device::CDevice* device = nullptr)
        : CProcess(device)
    {
    }
    void init() override { }
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent*) override { }
};

// The same under a cable modem's coaxial port and the cloud's coaxial ports.
class CCableSignaling : public CDslSignaling
{
public:
    using CDslSignaling::CDslSignaling;
};

} // namespace Repeating
