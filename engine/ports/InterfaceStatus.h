#pragma once

#include "engine/core/Process.h"

namespace Port {

// Writes the operating system's log lines for interface changes ("%LINK-5-CHANGED", "%LINEPROTO-5-UPDOWN") on
// the terminal lines of its device, a listener of the device's events. It sits outside the packet path: no
// higher and no lower process.
class CInterfaceStatus : public CProcess
{
public:
    explicit CInterfaceStatus(Device::CDevice* device);

    void init() override { }
    bool processReceive(
        Traffic::CSignal*, CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    bool processSend(Traffic::CSignal*, CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    // Link and line-protocol changes of a port; every other event is ignored.
    void processEvent(Device::CDeviceEvent* event) override;
};

} // namespace Port
