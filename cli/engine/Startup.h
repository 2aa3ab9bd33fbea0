#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace CommandSet {

// Adds the command line's registrations to the engine start-up: in the command-sets stage the factory that
// gives every new device its console and virtual lines, in the command-log stage the command log is switched
// on; at shut-down every registered command set is deleted. The application calls it once before
// Simulation::startEngine, after the catalogue's hooks.
void addCommandLineStartupHooks(Simulation::CEngineStartup& startup);

// Makes the console and virtual lines of the command-line engine. Tests install one for their lifetime.
class CLineFactory;
CLineFactory& commandLineLineFactory();

} // namespace CommandSet
