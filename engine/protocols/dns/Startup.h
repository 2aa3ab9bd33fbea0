#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Dns {

// Registers the DNS client with the process factory, so that the devices made from then on get it.
void registerProcessClasses();
void addDnsStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Dns
