#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Dtp {

// Puts "Dtp::CDtpProcess" into the process factory.
void registerProcessClasses();
void addDtpStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Dtp
