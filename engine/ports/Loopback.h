#pragma once

#include "engine/core/Process.h"
#include "engine/ports/RouterPort.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Device {
class CDevice;
}

namespace Port {

// A router's null interface "Null0": a sink for routes that drop traffic. No cable, no process, not in the
// router's port list.
class CRouterNullPort : public CRouterPort
{
public:
    CRouterNullPort();
};

} // namespace Port

namespace Loopback {

// Turns what is sent to a loopback interface back to its sender, as the same object. A loopback whose line
// protocol is down loses the packet: the answer is then false and the frame instance records the drop.
class CLoopback : public CProcess
{
public:
    explicit CLoopback(Device::CDevice* router);

    void init() override { }
    void processEvent(Device::CDeviceEvent*) override { }
    bool processReceive(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*,
        Traffic::CFrameInstance*) override
    {
        return false;
    }
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
};

// The loopback interfaces of a router by number; it owns them. A switch-off removes them all: the
// configuration read at the next boot makes them again.
class CLoopbackManager : public CProcess
{
public:
    explicit CLoopbackManager(Device::CDevice* router);
    ~CLoopbackManager() override;

    void init() override { }
    void processEvent(Device::CDeviceEvent*) override { }
    bool processReceive(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*,
        Traffic::CFrameInstance*) override
    {
        return false;
    }
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*,
        Traffic::CFrameInstance*) override
    {
        return false;
    }
    void reset() override;

    // "Loopback<n>", added to the router and switched on; false when n exists.
    bool addLoopback(std::uint32_t number);
    // Removed from the router and deleted; false when n does not exist.
    bool removeLoopback(std::uint32_t number);
    Port::CRouterPort* getLoopback(std::uint32_t number) const;
    // Ascending number order; null at or past the end.
    Port::CRouterPort* getLoopbackAt(int index) const;
    int getLoopbackCount() const { return static_cast<int>(m_loopbacks.size()); }

private:
    std::map<std::uint32_t, std::unique_ptr<Port::CRouterPort>> m_loopbacks;
};

} // namespace Loopback
