#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Vtp {

// Puts "Vtp::CVtpProcess" into the process factory.
void registerProcessClasses();
void addVtpStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Vtp
