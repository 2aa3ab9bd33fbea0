/*
 * Creates the router command sets and registers them by image id, as a callback that the engine
 * start-up runs at its command-sets stage. The hook function only enters the callbacks and builds
 * nothing itself.
 */
#include "cli/router/Startup.h"

#include "cli/engine/CommandSet.h"
#include "cli/router/Router5450.h"
#include "cli/router/RouterImages.h"
#include "cli/sets/ImageRegistry.h"
#include "cli/sets/Rommon.h"
#include "engine/core/Engine.h"
#include "engine/devices/Device.h"

#include <array>

namespace CommandSet {

void createRouterCommandSets()
{
    // The ROM monitor first of all sets.
    registerCommandSet(Device::eRouter, "rom", createRouterRommonCommandSet());
    registerCommandSet(Device::eRouter, "5450_31.6", createRouter5450CommandSet());
    using SetUp = CQelCommandSet* (*)();
    // The array order is the order of creation, so a new image that derives from another belongs
    // after it.
    static const std::array<SetUp, 6> rows = { &createRouter5450NewCommandSet, &createRouter4370CommandSet,
        &createRouter4370NewCommandSet, &createRouter6093CommandSet, &createRouter6093NewCommandSet,
        &createGenericRouterCommandSet };
    for (SetUp setUp : rows) {
        // A creator may return null; that image is skipped and the rest still register. The id
        // comes from the set's own name here, not from a literal as above.
        if (CQelCommandSet* set = setUp())
            registerCommandSet(Device::eRouter, set->getName(), set);
    }
}

void addRouterCommandSetStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(
        Simulation::EStartupStage::eCommandSets, "router command sets", &createRouterCommandSets);
    startup.addShutdownHook("operating-system images", &unregisterOsImages);
}

} // namespace CommandSet
