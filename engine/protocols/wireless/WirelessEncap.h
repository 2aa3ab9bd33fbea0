#pragma once

#include "engine/core/Process.h"

namespace Wireless {

// Wraps the Ethernet frames of its data user (higher process 0) in wireless data frames, passes the wireless
// protocol process's (higher process 1) management frames through, and sorts what arrives between the two.
// It keeps no state of its own.
class CWirelessEncap : public CProcess
{
public:
    explicit CWirelessEncap(Device::CDevice* device = nullptr);

    // Exactly one lower process (the port's CSMA/CA).
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent*) override { }
};

} // namespace Wireless
