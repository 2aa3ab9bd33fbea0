#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace CommandSet {

// Builds the switch images in the order of the image table (the base image first, each derived image after
// its parent) and registers each under type code 1 and its image id.
void createSwitchCommandSets();

// Adds createSwitchCommandSets to the command-sets stage of the engine start-up. The application calls it
// once before Simulation::startEngine, after the router sets' hooks and before the PC set's.
void addSwitchCommandSetStartupHooks(Simulation::CEngineStartup& startup);

} // namespace CommandSet
