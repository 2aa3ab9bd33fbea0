#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Hdlc {

// Installs the serial port stacks of routers in front of the stacks installed before.
void registerProcessClasses();
// Lets the event list's ICMP filter look through HDLC, PPP and Frame Relay headers.
void registerSerialHeaderPeelers();
// Adds registerProcessClasses (with the peelers) to the process-classes stage; add it after the routing hooks.
void addHdlcStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Hdlc
