#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Documents {

// Adds the documents' part of the engine start-up: once the command log has been switched on, the stored
// logging preference is applied over it. The application calls it once, after COptions::instance and before
// Simulation::startEngine.
void addDocumentStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Documents
