#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Device {

// The home wireless router as the device class of its type code, and its web pages as a saved file content.
void addHomeRouterStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Device
