#pragma once

#include "engine/core/Process.h"

#include <map>

namespace Tcp {

class CTcpConnection;
class CTcpProcess;

// Sends the TCP PDUs the user creates: it opens a real connection from the user's source port to the
// user's destination and judges the record by the handshake, "Successful" when the connection is
// established (and then closes it), "Failed" otherwise. Owned by its TCP process; not in the process graph.
class CTcpUserTrafficProcess : public CProcess
{
public:
    static constexpr std::uint32_t kConnectTimeout = 60000; // ms

    CTcpUserTrafficProcess(Device::CDevice* device, CTcpProcess* tcp);
    // Releases the records still waiting.
    ~CTcpUserTrafficProcess() override;

    void setDevice(Device::CDevice* device) { m_device = device; }

    void init() override { }
    bool processReceive(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    // The first event of a pending connection decides its record.
    void processEvent(Device::CDeviceEvent* event) override;
    // True when a connection was opened for the record.
    bool processUserTraffic(Traffic::CUserTraffic* traffic) override;
    // Lets go of the pending records; their states stay as they are.
    void reset() override;

    std::size_t getPendingCount() const { return m_pending.size(); }

private:
    CTcpProcess* m_tcp;
    std::map<CTcpConnection*, Traffic::CUserTraffic*> m_pending; // one counted reference each
};

} // namespace Tcp
