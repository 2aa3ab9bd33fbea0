#include "engine/core/Simulation.h"
#include "tests/engine/protocols/eigrp/EigrpFixture.h"
#include "tests/support/InstalledSimulation.h"

#include <gtest/gtest.h>

namespace EventCases {

namespace {

class EigrpEvents : public ::testing::Test, public Test::CEigrpFixture
{
};

// In real-time mode no event list shows a packet, so EIGRP's own packets (a hello, a neighbour's update and
// its acknowledgement) go down without a frame instance; in simulation mode each opens its event.
TEST_F(EigrpEvents, OwnPacketsCarryAnEventOnlyInSimulationMode)
{
    ::Test::CInstalledSimulation ownSimulation;
    for (const bool simulating : { false, true }) {
        SCOPED_TRACE(simulating ? "simulation mode" : "real-time mode");
        ownSimulation.simulation.setSimulationMode(simulating);
        capture(0).sent.clear();
        process()->findHelloSender(ports[0])->sendHello();
        adjacency(0, simulating ? "10.0.0.3" : "10.0.0.2");
        ASSERT_GE(capture(0).sent.size(), 2u);
        for (const ::Test::CSent& sent : capture(0).sent)
            EXPECT_EQ(sent.frame != nullptr, simulating);
    }
    ownSimulation.simulation.setSimulationMode(false);
}

} // namespace

} // namespace EventCases
