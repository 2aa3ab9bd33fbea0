#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace CommandSet {

// Builds the router images that exist so far, in the order of the image table (each derived image after its
// parent), and registers each under type code 0 and its image id.
void createRouterCommandSets();

// Adds createRouterCommandSets to the command-sets stage of the engine start-up, and the withdrawal of the
// registered images to its shut-down. The application calls it once before Simulation::startEngine, after
// the command-line engine's hooks and before those of the switch and PC sets.
void addRouterCommandSetStartupHooks(Simulation::CEngineStartup& startup);

} // namespace CommandSet
