#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Http {

// Registers the web client and server process classes, which the PCs and servers build by name.
void registerProcessClasses();
void addHttpStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Http
