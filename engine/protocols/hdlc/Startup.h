#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Hdlc {

// Installs the serial port stacks of routers in front of the stacks installed before.
void registerProcessClasses();
// Adds registerProcessClasses to the process-classes stage; add it after the routing hooks.
void addHdlcStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Hdlc
