#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace App {

// Every layer's start-up and shut-down hooks, in the one order the program and the tests share: the protocol
// families register their classes before the catalogue builds its models, and the command sets come last.
void addEngineStartupHooks(Simulation::CEngineStartup& startup);

} // namespace App
