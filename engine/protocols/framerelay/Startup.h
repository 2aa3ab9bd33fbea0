#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace FrameRelay {

// Registers "FrameRelay::CLmiSignaling", which the cloud builds under its serial ports.
void registerProcessClasses();
void addFrameRelayStartupHooks(Simulation::CEngineStartup& startup);

} // namespace FrameRelay
