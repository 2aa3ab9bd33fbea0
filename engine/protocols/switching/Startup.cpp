/*
 * Makes the switching processes available to the rest of the engine. Each class is registered
 * under a string name with a lambda that builds it for a device; those for the VLAN manager and
 * the spanning tree also set up the new object. addSwitchingStartupHooks ties these registrations,
 * port security and the vlan.dat content to stages of the engine's start-up.
 */
#include "engine/protocols/switching/Startup.h"

#include "engine/core/Engine.h"
#include "engine/protocols/switching/VlanDat.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/switching/MacSwitcher.h"
#include "engine/protocols/switching/PortSecurity.h"
#include "engine/protocols/switching/Repeater.h"
#include "engine/protocols/switching/Stp.h"
#include "engine/protocols/switching/Vlan.h"

namespace Switching {

void registerProcessClasses()
{
    Device::registerProcessClass(
        "Repeating::CRepeaterProcess", [](Device::CDevice* device, Port::CPort*) -> CProcess* {
            return new Repeating::CRepeaterProcess(device);
        });
    Device::registerProcessClass(
        "Repeating::CLoopBreaker", [](Device::CDevice* device, Port::CPort*) -> CProcess* {
            return new Repeating::CLoopBreaker(device);
        });
    Device::registerProcessClass(
        "Repeating::CForwardingProcess", [](Device::CDevice* device, Port::CPort*) -> CProcess* {
            return new Repeating::CForwardingProcess(device);
        });
    Device::registerProcessClass("Switching::CMacSwitcher",
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CMacSwitcher(device); });
    // The VLAN database reports its tables' changes to the device's switcher, made before it.
    Device::registerProcessClass(
        "Switching::CVlanManager", [](Device::CDevice* device, Port::CPort*) -> CProcess* {
            auto* manager = new CVlanManager(device);
            // The lookup finds only a switcher the device already has, so the switcher must be
            // created first; without one the owner is not set.
            if (CMacSwitcher* switcher = device ? device->getProcess<CMacSwitcher>() : nullptr)
                manager->setMacTableOwner(switcher);
            // The base address is handed over only by a CHalvoDevice whose address has a text
            // form; otherwise the manager keeps what it was built with.
            if (const auto* halvo = dynamic_cast<const Device::CHalvoDevice*>(device);
                halvo && !halvo->getBaseMacAddress().toString().empty())
                manager->setBaseMacAddress(halvo->getBaseMacAddress());
            return manager;
        });
    Device::registerProcessClass(
        "Stp::CStpMainProcess", [](Device::CDevice* device, Port::CPort*) -> CProcess* {
            auto* stp = new Stp::CStpMainProcess(device);
            // Without this address CStpMainProcess falls back to the burned-in address of the
            // device's first port.
            if (const auto* halvo = dynamic_cast<const Device::CHalvoDevice*>(device);
                halvo && !halvo->getBaseMacAddress().toString().empty())
                stp->setBaseMacAddress(halvo->getBaseMacAddress());
            return stp;
        });
}

void addSwitchingStartupHooks(Simulation::CEngineStartup& startup)
{
    // Only function pointers are handed over here; the registrations themselves run when the
    // start-up calls the hooks.
    startup.addStartupHook(
        Simulation::EStartupStage::eProcessClasses, "switching processes", &registerProcessClasses);
    startup.addStartupHook(Simulation::EStartupStage::eModules, "port security", &registerPortSecurity);
    startup.addStartupHook(
        Simulation::EStartupStage::ePduClasses, "vlan.dat content", &CVlanDatFileContent::registerFactory);
}

} // namespace Switching
