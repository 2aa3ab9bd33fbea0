#pragma once

#include "engine/core/Process.h"

namespace Arp {

class CArpProcess;

// Between an IP layer and a port's frame encapsulation: turns the next hop into the frame's destination
// MAC address (broadcast, multicast group, or from the ARP table), and leaves unknown next hops to the
// device's ARP process.
class CArpLookUp : public CProcess
{
public:
    CArpLookUp(Device::CDevice* device, CArpProcess* arpProcess);

    // Exactly one higher and one lower process.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent*) override { }

    CArpProcess* getArpProcess() const { return m_arpProcess; }

private:
    CArpProcess* m_arpProcess; // not owned
    CProcess* m_higher = nullptr;
    CProcess* m_lower = nullptr;
};

} // namespace Arp
