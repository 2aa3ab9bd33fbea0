#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace CommandSet {

// Adds the command sets of this folder to the engine start-up: in the command-sets stage the PC's command
// prompt is registered (every PC made afterwards runs it); at shut-down its image is unregistered. The
// application calls it once before Simulation::startEngine.
void addCommandSetStartupHooks(Simulation::CEngineStartup& startup);

} // namespace CommandSet
