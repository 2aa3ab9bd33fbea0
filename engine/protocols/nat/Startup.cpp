/*
 * Gives the process factory a creator that builds a NAT process for a device, through a hook run
 * at the process-classes stage.
 */
#include "engine/protocols/nat/Startup.h"

#include "engine/core/Engine.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/devices/Router.h"
#include "engine/protocols/acl/AclProcess.h"
#include "engine/protocols/nat/NatProcess.h"

namespace Nat {

void registerProcessClasses()
{
    Device::registerProcessClass("Nat::CNatProcess", [](Device::CDevice* device, Port::CPort*) -> CProcess* {
        auto* router = dynamic_cast<Device::CRouter*>(device);
        // On a device that is not a router the access-list pointer stays null, and the process is
        // still created.
        auto* acl = router ? dynamic_cast<Acl::CAclProcess*>(router->getAclProcess()) : nullptr;
        return new CNatProcess(acl, device);
    });
}

void addNatStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(Simulation::EStartupStage::eProcessClasses, "address translation", &registerProcessClasses);
}

} // namespace Nat
