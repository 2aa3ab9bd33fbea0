#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Param.h"
#include "engine/core/Process.h"
#include "engine/core/Timer.h"
#include "engine/devices/LineServices.h"

#include <memory>
#include <string>

namespace Udp {
class CUdpProcess;
}

namespace Dns {

class CDnsCallback;
class CDnsClient;

// One look-up on the network: a UDP port of its own, a query to the name server (out of every usable port
// when there is none), resent every 3000 ms, five times at most, then one report to its callback. Its client
// deletes it later; it never deletes itself.
class CDnsResolverProcess : public CProcess, public CJob
{
public:
    static constexpr std::uint32_t kServerPort = 53;
    static constexpr std::int64_t kRetryInterval = 3000;
    static constexpr std::uint32_t kResends = 5;

    CDnsResolverProcess(Device::CDevice* device, CDnsClient* client, const CIpAddress& server);
    ~CDnsResolverProcess() override;

    // Binds a free UDP port; without one the job stays unbound and start refuses.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    void processEvent(Device::CDeviceEvent*) override { }

    // False, taking nothing, when the job has no port. Otherwise the job owns the callback.
    bool start(const std::string& name, CDnsCallback* callback);
    // A look-up is started by the client, not through the job interface.
    void start(CommandSet::CTerminalLine*) override { }
    // Aborts the look-up.
    void finish() override;
    // Gives the port back and asks the client to delete the job; a second call changes nothing.
    void stop();

    bool isBound() const { return m_ownPort != 0; }
    std::uint32_t getOwnPort() const { return m_ownPort; }
    std::uint32_t getTries() const { return m_tries; }

private:
    bool sendQuery();
    void sendOne(Port::CPort* port);
    void onTimer();

    CDnsClient* m_client; // not owned
    Udp::CUdpProcess* m_udp = nullptr; // not owned
    CIpAddress m_server;
    Param::CUdpParam m_udpParam;
    std::uint32_t m_ownPort = 0;
    bool m_bound = false;
    std::string m_name;
    std::unique_ptr<CDnsCallback> m_callback;
    CTimerHandle m_retryTimer;
    std::uint32_t m_tries = 0;
};

} // namespace Dns
