#pragma once

#include "engine/core/Process.h"

#include <string>

namespace Wireless {

// Joins an access point's wired and wireless sides into one segment: lower process i serves device port i,
// and every frame goes out of every other port whose link is up, and a station's frame back onto the air.
class CAccessPointSwitcher : public CProcess
{
public:
    explicit CAccessPointSwitcher(Device::CDevice* device = nullptr);

    void init() override { }
    // Drops a collided frame; repeats the others.
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    // True when every send made succeeded.
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent*) override { }
    std::string getName() const { return "CAccessPointSwitcher"; }
};

} // namespace Wireless
