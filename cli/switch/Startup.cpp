#include "cli/switch/Startup.h"

#include "cli/engine/CommandSet.h"
#include "cli/sets/ImageRegistry.h"
#include "cli/router/ShowInterfaces.h"
#include "cli/sets/Rommon.h"
#include "cli/switch/RouterSwitchModule.h"
#include "cli/switch/SwitchCommands.h"
#include "cli/switch/SwitchImages.h"
#include "engine/core/Engine.h"
#include "engine/devices/Device.h"

#include <array>

namespace CommandSet {

void createSwitchCommandSets()
{
    // A router with a switch module prints that module's ports and its VLAN interfaces as a switch does.
    setSwitchTexts({ &showSwitchPortInterface, &showVlanInterface, &showSwitchIpInterface });
    // The boot loader first of the switch sets.
    registerCommandSet(Device::eSwitch, "rom", createSwitchRommonCommandSet());
    using SetUp = CQelCommandSet* (*)();
    static const std::array<SetUp, 5> rows = { &createSwitch7134CommandSet, &createSwitch7134NewCommandSet,
        &createSwitch7182CommandSet, &createSwitch7182NewCommandSet, &createGenericSwitchCommandSet };
    for (SetUp setUp : rows) {
        CQelCommandSet* set = setUp();
        if (set)
            registerCommandSet(Device::eSwitch, set->getName(), set);
    }
}

void addSwitchCommandSetStartupHooks(Simulation::CEngineStartup& startup)
{
    // The router image with switch modules takes its switch trees from here, so they are handed over before
    // any command set is made.
    startup.addStartupHook(
        Simulation::EStartupStage::eDeviceModels, "router switch-module trees", &installRouterSwitchModuleTrees);
    startup.addStartupHook(
        Simulation::EStartupStage::eCommandSets, "switch command sets", &createSwitchCommandSets);
}

} // namespace CommandSet
