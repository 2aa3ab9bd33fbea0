#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Switching {

// Registers the hub, repeater, modem and switch processes with the device kinds' process factory
// ("Repeating::CRepeaterProcess", "Repeating::CLoopBreaker", "Repeating::CForwardingProcess",
// "Switching::CMacSwitcher", "Switching::CVlanManager", "Stp::CStpMainProcess").
void registerProcessClasses();
// The switching engine's start-up registrations: the processes above, and switch ports make the engine's
// port security.
void addSwitchingStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Switching
