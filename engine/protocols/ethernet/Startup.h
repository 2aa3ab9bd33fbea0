#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Ethernet {

// Registers "Ethernet::CCsmaCdProcess" and "Ethernet::CEthernetEncapProcess" with the device kinds' process
// factory.
void registerProcessClasses();
// Adds registerProcessClasses to the process-classes stage of the engine start-up.
void addEthernetStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Ethernet
