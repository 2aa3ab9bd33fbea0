#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Simulation {

// The stages of the engine start-up, run in this order after the random source is seeded; the simulation
// controller is created last.
enum class EStartupStage : int {
    ePduClasses, // the saved PDU classes of the later layers (registerPduCreator)
    eProcessClasses, // the protocol processes the device kinds build by class name (registerProcessClass)
    eModules, // the hardware module catalogue
    eDeviceModels, // the device-model catalogue, which builds on the modules
    eCommandSets, // the command sets of the operating-system images
    eCommandLog, // the command log is switched on
    ePreferences, // the stored preferences take over from the defaults of the stages before (the log's switch)
};

// The ordered registrations of the engine start-up. Each library above the core that fills a catalogue adds
// its registration here explicitly, from the application's set-up before startEngine, never from a static
// initialiser (static libraries drop those). Within a stage, hooks run in the order added.
class CEngineStartup
{
public:
    using Hook = std::function<void()>;

    void addStartupHook(EStartupStage stage, std::string name, Hook hook);
    // Run by stopEngine, in the order added (the command sets are deleted there).
    void addShutdownHook(std::string name, Hook hook);

    // Seeds the random source, runs the start-up hooks stage by stage.
    void runStartup(std::uint32_t seed) const;
    void runShutdown() const;

    // Names of the start-up hooks in the order they run.
    std::vector<std::string> startupOrder() const;

private:
    struct CHook
    {
        EStartupStage stage;
        std::string name;
        Hook hook;
    };
    std::vector<const CHook*> sortedStartup() const;

    std::vector<CHook> m_startup;
    std::vector<CHook> m_shutdown;
};

// The process-wide start-up list that startEngine and stopEngine run.
CEngineStartup& engineStartup();

// Once, from the main function, after the preferences and before the main window: seeds the random source
// with the calendar time, runs the registrations, then creates the simulation controller (real-time mode) and
// stores it with setSimulation. A second call does nothing.
void startEngine();
// From the main window's close, with the current scheduler paused: runs the shut-down hooks. The controller
// and the catalogues stay until the process ends.
void stopEngine();

} // namespace Simulation
