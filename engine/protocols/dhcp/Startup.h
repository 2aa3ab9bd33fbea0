#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Dhcp {

// Registers the DHCP server and client classes with the process factory, so that the devices made from then
// on get them.
void registerProcessClasses();
// Adds registerProcessClasses to the first stage of the engine start-up. The application calls it once
// before Simulation::startEngine.
void addDhcpStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Dhcp
