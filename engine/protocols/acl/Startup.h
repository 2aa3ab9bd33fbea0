#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Acl {

// Registers "Acl::CAclProcess" with the device kinds' process factory.
void registerProcessClasses();
void addAclStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Acl
