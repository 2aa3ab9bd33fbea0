#include "cli/router/Startup.h"

#include "cli/engine/CommandSet.h"
#include "cli/router/Router5450.h"
#include "cli/sets/ImageRegistry.h"
#include "engine/core/Engine.h"
#include "engine/devices/Device.h"

namespace CommandSet {

void createRouterCommandSets()
{
    // The ROM monitor, the derived images and the image with its own trees join here in table order.
    registerCommandSet(Device::eRouter, "5450_31.6", createRouter5450CommandSet());
}

void addRouterCommandSetStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(
        Simulation::EStartupStage::eCommandSets, "router command sets", &createRouterCommandSets);
    startup.addShutdownHook("operating-system images", &unregisterOsImages);
}

} // namespace CommandSet
