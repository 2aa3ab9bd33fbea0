/*
 * Checks how the engine starts and stops: hooks run by stage, the random source is seeded once per
 * start, and a process gets one controller. The first two tests each drive a CEngineStartup of
 * their own and look at what its hooks recorded in local variables. The last goes through the
 * process-wide engineStartup(), startEngine() and stopEngine(), and leaves its controller behind.
 */
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Simulation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace EngineCases {

using Simulation::CEngineStartup;
using Simulation::EStartupStage;

namespace {

// Each call moves the shared random source on, so draws(3) followed by draws(5) gives the same
// values as one draws(8) from the same seed.
std::vector<int> draws(int count)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(Util::random());
    return values;
}

} // namespace

TEST(EngineStartup, RunsTheRegistrationsStageByStageWhateverTheOrderTheyWereAdded)
{
    CEngineStartup startup;
    std::vector<std::string> ran;
    const auto note = [&ran](const char* name) { return [&ran, name] { ran.push_back(name); }; };
    // The stages are registered out of order, with another stage between the two eModules hooks:
    // stages are sorted, while hooks of one stage keep the order they were added in.
    startup.addStartupHook(EStartupStage::eCommandLog, "command log", note("command log"));
    startup.addStartupHook(EStartupStage::eDeviceModels, "devices", note("devices"));
    startup.addStartupHook(EStartupStage::eModules, "modules", note("modules"));
    startup.addStartupHook(EStartupStage::eCommandSets, "command sets", note("command sets"));
    startup.addStartupHook(EStartupStage::eModules, "more modules", note("more modules"));
    startup.addStartupHook(EStartupStage::ePduClasses, "pdus", note("pdus"));
    startup.addShutdownHook("delete command sets", note("delete command sets"));

    const std::vector<std::string> expected
        = { "pdus", "modules", "more modules", "devices", "command sets", "command log" };
    // The order can be asked for before any hook has run.
    EXPECT_EQ(startup.startupOrder(), expected);
    startup.runStartup(1);
    EXPECT_EQ(ran, expected);
    ran.clear();
    startup.runShutdown();
    EXPECT_EQ(ran, (std::vector<std::string> { "delete command sets" }));
}

TEST(EngineStartup, SeedsTheRandomSourceOnceSoThatRunsInOtherSecondsDiffer)
{
    CEngineStartup startup;
    std::vector<int> drawnDuringStartup;
    startup.addStartupHook(EStartupStage::eModules, "draws", [&] { drawnDuringStartup = draws(3); });

    startup.runStartup(1700000000);
    const std::vector<int> first = draws(5);
    // Seeding again replays the sequence: values 0 to 2 are what the hook drew, values 3 to 7 what
    // was drawn after start-up.
    Util::seedRandom(1700000000);
    std::vector<int> same = draws(8);
    EXPECT_EQ(drawnDuringStartup, std::vector<int>(same.begin(), same.begin() + 3));
    EXPECT_EQ(first, std::vector<int>(same.begin() + 3, same.end())) << "the hooks do not seed again";

    // The same hook runs again and overwrites drawnDuringStartup, now from a seed one higher.
    startup.runStartup(1700000001);
    EXPECT_NE(drawnDuringStartup, std::vector<int>(same.begin(), same.begin() + 3));
}

TEST(EngineStartup, StartEngineCreatesOneControllerInRealTimeMode)
{
    if (Simulation::getSimulation())
        GTEST_SKIP() << "the engine starts once per process";
    std::vector<std::string> ran;
    Simulation::engineStartup().addStartupHook(
        EStartupStage::eCommandSets, "command sets", [&] { ran.push_back("command sets"); });
    Simulation::engineStartup().addShutdownHook("delete command sets", [&] { ran.push_back("deleted"); });

    Simulation::startEngine();
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    ASSERT_NE(simulation, nullptr);
    EXPECT_FALSE(simulation->isSimulationMode());
    EXPECT_TRUE(simulation->isConstantDelay());
    EXPECT_TRUE(simulation->getAllEvents().isEmpty());
    EXPECT_EQ(ran, (std::vector<std::string> { "command sets" }));

    Simulation::startEngine(); // a second start changes nothing
    EXPECT_EQ(Simulation::getSimulation(), simulation);
    EXPECT_EQ(ran.size(), 1u);

    Simulation::stopEngine();
    EXPECT_EQ(ran, (std::vector<std::string> { "command sets", "deleted" }));
    EXPECT_EQ(Simulation::getSimulation(), simulation) << "the controller stays until the process ends";
}

} // namespace EngineCases
