#pragma once

#include "engine/core/Process.h"
#include "engine/protocols/ip/Job.h"

namespace Icmp {

class CIcmpProcess;

// A job that runs above a device's ICMP process (ping, traceroute): the ICMP process numbers it, hands it
// the answers carrying its identifier and deletes it after it has removed itself.
class CIcmpJob : public CProcess, public CJob
{
public:
    explicit CIcmpJob(Device::CDevice* device)
        : CProcess(device)
    {
    }

    // Ends the job without statistics because its ICMP process forgets it: timers stop and the line that
    // holds the job is told (abort callback), so that nothing refers to the job once it is deleted.
    virtual void abandon() = 0;
    void processEvent(Device::CDeviceEvent*) override { }

protected:
    CIcmpProcess* m_icmpProcess = nullptr; // found by init
};

} // namespace Icmp
