#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Nat {

// Registers "Nat::CNatProcess" with the device kinds' process factory; a router's NAT process uses the
// router's access-list process.
void registerProcessClasses();
void addNatStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Nat
