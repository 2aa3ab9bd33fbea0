#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Repeating {

// Registers "Repeating::CCloudSwitcher", "Repeating::CDslSignaling" and "Repeating::CCableSignaling".
void registerProcessClasses();
void addCloudStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Repeating
