/*
 * Ties access lists into engine startup: a hook in the process-class stage registers a factory
 * that builds the ACL process by class name.
 */
#include "engine/protocols/acl/Startup.h"

#include "engine/core/Engine.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/acl/AclProcess.h"

namespace Acl {

void registerProcessClasses()
{
    // The port argument is ignored; the process needs only its device.
    Device::registerProcessClass(
        "Acl::CAclProcess", [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CAclProcess(device); });
}

void addAclStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(Simulation::EStartupStage::eProcessClasses, "access lists", &registerProcessClasses);
}

} // namespace Acl
