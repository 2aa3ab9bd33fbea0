/*
 * Keeps lists of named start-up and shut-down hooks and runs them around the creation of the
 * simulation controller. startEngine seeds the random source, runs the start-up hooks by stage,
 * and only then creates the controller and passes it to setSimulation. stopEngine runs the
 * shut-down hooks and leaves the controller in place.
 */
#include "engine/core/Engine.h"

#include "engine/core/Random.h"
#include "engine/core/Simulation.h"

#include <QtCore/QLoggingCategory>

#include <algorithm>
#include <ctime>

namespace Simulation {
namespace {

Q_LOGGING_CATEGORY(lcEngine, "cx.engine", QtWarningMsg)

// The controller lives until the process ends; this keeps it reachable.
CSimulation* g_engineSimulation = nullptr;

} // namespace

void CEngineStartup::addStartupHook(EStartupStage stage, std::string name, Hook hook)
{
    m_startup.push_back({ stage, std::move(name), std::move(hook) });
}

void CEngineStartup::addShutdownHook(std::string name, Hook hook)
{
    // The stage is a filler: runShutdown goes by insertion order and never reads it.
    m_shutdown.push_back({ EStartupStage::ePduClasses, std::move(name), std::move(hook) });
}

std::vector<const CEngineStartup::CHook*> CEngineStartup::sortedStartup() const
{
    // These point into m_startup and hold only until the next addStartupHook, which may reallocate
    // it.
    std::vector<const CHook*> hooks;
    for (const CHook& hook : m_startup)
        hooks.push_back(&hook);
    // Must be stable to keep the order added within a stage: hooks A, B, C of stages 2, 0, 2 run
    // as B, A, C.
    std::stable_sort(
        hooks.begin(), hooks.end(), [](const CHook* a, const CHook* b) { return a->stage < b->stage; });
    return hooks;
}

std::vector<std::string> CEngineStartup::startupOrder() const
{
    std::vector<std::string> names;
    for (const CHook* hook : sortedStartup())
        names.push_back(hook->name);
    return names;
}

void CEngineStartup::runStartup(std::uint32_t seed) const
{
    Util::seedRandom(seed);
    // A failing registration is a fault of the program: it ends the start, as it propagates.
    for (const CHook* hook : sortedStartup()) {
        qCDebug(lcEngine).noquote() << "Registering" << QString::fromStdString(hook->name);
        if (hook->hook)
            hook->hook();
    }
}

void CEngineStartup::runShutdown() const
{
    for (const CHook& hook : m_shutdown) {
        if (hook.hook)
            hook.hook();
    }
}

CEngineStartup& engineStartup()
{
    static CEngineStartup startup;
    return startup;
}

void startEngine()
{
    if (g_engineSimulation) {
        qCWarning(lcEngine) << "The engine is started already.";
        return;
    }
    engineStartup().runStartup(static_cast<std::uint32_t>(std::time(nullptr)));
    // Not reached when a hook throws; the pointer then stays null, and another call would run the
    // hooks again.
    g_engineSimulation = new CSimulation;
    setSimulation(g_engineSimulation);
}

void stopEngine()
{
    engineStartup().runShutdown();
}

} // namespace Simulation
