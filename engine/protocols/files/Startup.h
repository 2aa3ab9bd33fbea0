#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace File {

// Fills the file and content factories and registers the file manager with the process factory, so that
// the devices made from then on hold real file systems.
void registerFileClassesAndProcesses();
// Adds it to the first stage of the engine start-up, before any network is read.
void addFileStartupHooks(Simulation::CEngineStartup& startup);

} // namespace File
