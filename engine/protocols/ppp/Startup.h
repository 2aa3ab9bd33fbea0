#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Ppp {

// Registers "Ppp::CPppProcess" and "Ppp::CPhoneSignaling" with the device kinds' process factory.
void registerProcessClasses();
void addPppStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Ppp
