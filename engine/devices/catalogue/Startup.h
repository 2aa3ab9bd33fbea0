#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Device {

// Adds the catalogue's registrations to the engine start-up: the module catalogue in the modules stage, then
// the device models in the device-models stage (device models name registered modules as their chassis
// defaults), after which the network file reads and writes devices through the catalogue. The application
// calls it once before Simulation::startEngine.
void addCatalogueStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Device
