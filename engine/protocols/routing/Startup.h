#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Routing {

// Registers "Routing::CRoutingProcess" and "Routing::CPortDispatcher" with the device kinds' process factory
// and installs the Ethernet router port stacks.
void registerProcessClasses();
// Adds registerProcessClasses to the process-classes stage of the engine start-up.
void addRoutingStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Routing
