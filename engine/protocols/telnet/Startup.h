#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Telnet {

// Registers the telnet server's process class, which routers and switches build by name.
void registerProcessClasses();
void addTelnetStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Telnet
