/*
 * Hands the engine paired hooks, under one name, that register the PC command set and later
 * unregister it.
 */
#include "cli/sets/Startup.h"

#include "cli/sets/PcPrompt.h"
#include "engine/core/Engine.h"

namespace CommandSet {

void addCommandSetStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(Simulation::EStartupStage::eCommandSets, "PC command prompt", &registerPcCommandSet);
    startup.addShutdownHook("PC command prompt", &unregisterPcCommandSet);
}

} // namespace CommandSet
