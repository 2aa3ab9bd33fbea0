#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Ospf {

// Registers the router's OSPF demultiplexer by class name.
void registerProcessClasses();
void addOspfStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Ospf
