/*
 * Bounces what is sent to a loopback port back to its sender, and keeps a router's numbered
 * loopback ports. CLoopbackManager owns the ports in a map sorted by number, while the router is
 * told of each one by raw pointer, so a port is taken out of the router before it is deleted.
 * Adding, removing and clearing hold the engine lock; the two lookups do not take it.
 */
#include "engine/ports/Loopback.h"

#include "engine/core/FrameInstance.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"

#include <iterator>

namespace Port {

CRouterNullPort::CRouterNullPort()
    : CRouterPort(eNullInterface)
{
    setName("Null0");
}

} // namespace Port

namespace Loopback {

CLoopback::CLoopback(Device::CDevice* router)
    : CProcess(router)
{
}

bool CLoopback::processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
    Traffic::CFrameInstance* frame)
{
    if (!port || !port->isProtocolUp()) {
        // The packet is lost: say so, rather than let the sender count it as sent.
        if (frame)
            frame->setDropped(true, signal);
        return false;
    }
    // The sender's processReceive runs inside its own send call, before this returns, so its state
    // must be ready for the answer by then.
    if (caller)
        caller->processReceive(signal, port, param, this, frame);
    return true;
}

CLoopbackManager::CLoopbackManager(Device::CDevice* router)
    : CProcess(router)
{
}

CLoopbackManager::~CLoopbackManager()
{
    reset();
}

void CLoopbackManager::reset()
{
    Simulation::CEngineLock lock;
    while (!m_loopbacks.empty()) {
        std::unique_ptr<Port::CRouterPort> port = std::move(m_loopbacks.begin()->second);
        m_loopbacks.erase(m_loopbacks.begin());
        // The port is deleted at the end of this round, when neither the map nor the router lists
        // it.
        if (Device::CDevice* router = getDevice())
            router->removePort(port.get());
    }
}

bool CLoopbackManager::addLoopback(std::uint32_t number)
{
    Simulation::CEngineLock lock;
    if (m_loopbacks.count(number))
        return false;
    auto port = std::make_unique<Port::CRouterPort>(Port::eLoopback);
    port->setNumberText(std::to_string(number));
    port->setName("Loopback" + port->getNumberText());
    Port::CRouterPort* added = port.get();
    m_loopbacks.emplace(number, std::move(port));
    if (Device::CDevice* router = getDevice())
        router->addPort(added);
    // Comes last because the status it re-evaluates depends on the port having a powered device.
    added->setPower(true);
    return true;
}

bool CLoopbackManager::removeLoopback(std::uint32_t number)
{
    Simulation::CEngineLock lock;
    const auto it = m_loopbacks.find(number);
    if (it == m_loopbacks.end())
        return false;
    std::unique_ptr<Port::CRouterPort> port = std::move(it->second);
    m_loopbacks.erase(it);
    if (Device::CDevice* router = getDevice())
        router->removePort(port.get());
    return true;
}

Port::CRouterPort* CLoopbackManager::getLoopback(std::uint32_t number) const
{
    const auto it = m_loopbacks.find(number);
    return it == m_loopbacks.end() ? nullptr : it->second.get();
}

Port::CRouterPort* CLoopbackManager::getLoopbackAt(int index) const
{
    if (index < 0 || index >= getLoopbackCount())
        return nullptr;
    // Walks the map from its lowest number: with loopbacks 5 and 10, index 1 gives 10.
    return std::next(m_loopbacks.begin(), index)->second.get();
}

} // namespace Loopback
