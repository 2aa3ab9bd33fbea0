/*
 * Answers the IP layer's questions about ports and devices, and opens and closes the frames it
 * records. Port queries go through hostView, which yields null for a null port or one without an
 * address view, so callers need no check of their own. Device checks treat a null device as no
 * match. A frame from openFrame must be ended with closeFrame.
 */
#include "engine/protocols/ip/HostPortAccess.h"

#include "engine/core/FrameInstance.h"
#include "engine/core/Simulation.h"
#include "engine/devices/Device.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Port.h"
#include "engine/ports/SubInterface.h"

namespace Ip {

Port::CHostPort* hostView(Port::CPort* port)
{
    return port ? port->asHostPort() : nullptr;
}

const Port::CHostPort* hostView(const Port::CPort* port)
{
    return port ? port->asHostPort() : nullptr;
}

CIpAddress portAddress(const Port::CPort* port)
{
    const Port::CHostPort* view = hostView(port);
    return view ? view->getIpAddress() : CIpAddress();
}

CIpAddress portMask(const Port::CPort* port)
{
    const Port::CHostPort* view = hostView(port);
    return view ? view->getSubnetMask() : CIpAddress();
}

// No address view gives kDefaultArpTimeout, a negative setting gives 0, and other values pass
// unchanged. The sign is tested before the cast because -1 as an unsigned 64-bit value would
// become a huge time-out.
std::uint64_t portArpTimeout(const Port::CPort* port)
{
    const Port::CHostPort* view = hostView(port);
    if (!view)
        return kDefaultArpTimeout;
    return view->getArpTimeout() < 0 ? 0 : static_cast<std::uint64_t>(view->getArpTimeout());
}

bool isUsableHostPort(const Port::CPort* port)
{
    const Port::CHostPort* view = hostView(port);
    // The view is tested first, so port is known to be non-null when it is dereferenced.
    return view && port->isProtocolUp() && view->getIpAddress().isValid();
}

bool isEndHost(const Device::CDevice* device)
{
    if (!device)
        return false;
    const int type = device->getDeviceType();
    return type == Device::ePc || type == Device::eServer || type == Device::ePrinter;
}

bool isSwitch(const Device::CDevice* device)
{
    if (!device)
        return false;
    const int type = device->getDeviceType();
    return type == Device::eSwitch || type == Device::eBridge || type == Device::eIpPhone;
}

bool isRouter(const Device::CDevice* device)
{
    if (!device)
        return false;
    const int type = device->getDeviceType();
    return type == Device::eRouter || type == Device::eWirelessRouter;
}

bool isCommandLanguageDevice(const Device::CDevice* device)
{
    return isRouter(device) || isSwitch(device);
}

Port::CPort* activeVlanInterface(const Device::CDevice* device)
{
    const auto* holder = dynamic_cast<const Port::CVlanDatabaseHolder*>(device);
    const Port::CVlanDatabase* database = holder ? holder->getVlanDatabase() : nullptr;
    Port::CPort* active = database ? database->getActiveVlanInterface() : nullptr;
    return isUsableHostPort(active) ? active : nullptr;
}

Port::CPort* receivingVlanInterface(const Device::CDevice* device)
{
    const auto* holder = dynamic_cast<const Port::CVlanDatabaseHolder*>(device);
    const Port::CVlanDatabase* database = holder ? holder->getVlanDatabase() : nullptr;
    Port::CPort* active = database ? database->getActiveVlanInterface() : nullptr;
    // Unlike activeVlanInterface this asks for no valid address, so a switch still waiting for one
    // can receive its DHCP answer.
    return hostView(active) && active->isProtocolUp() ? active : nullptr;
}

Traffic::CFrameInstance* openFrame(Traffic::CUserTraffic* traffic, Device::CDevice* device)
{
    auto* frame = new Traffic::CFrameInstance(traffic, device, nullptr, nullptr, nullptr, nullptr, 0);
    if (Simulation::CSimulation* simulation = Simulation::getSimulation())
        simulation->registerFrameInstance(frame);
    return frame;
}

void closeFrame(Traffic::CFrameInstance* frame)
{
    if (!frame)
        return;
    if (Simulation::CSimulation* simulation = Simulation::getSimulation()) {
        // The event is added while the frame still exists; after that the frame is the
        // simulation's to dispose of, and the caller must not use it again. Without a simulation
        // it is deleted directly.
        simulation->addEvent(frame);
        simulation->deleteFrameInstance(frame);
        return;
    }
    delete frame;
}

} // namespace Ip
