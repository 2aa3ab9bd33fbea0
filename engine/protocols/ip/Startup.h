#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Ip {

// Registers the saved PDU classes of the IP stack ("CIpHeader", "CIcmpMessage") with the PDU table.
void registerPduClasses();
// Adds registerPduClasses to the PDU stage of the engine start-up. The application calls it once before
// Simulation::startEngine.
void addIpStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Ip
