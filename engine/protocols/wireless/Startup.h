#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Wireless {

// Registers the wireless header with the saved-chain reader.
void registerPduClasses();
// Registers the wireless encapsulation, CSMA/CA, the access-point switcher and the server and client
// processes with the device kinds' process factory.
void registerProcessClasses();
// Adds both to their stages of the engine start-up.
void addWirelessStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Wireless
