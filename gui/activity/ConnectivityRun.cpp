#include "gui/activity/ConnectivityRun.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"

int runConnectivityTest(Traffic::CUserTraffic* traffic, Simulation::CScheduler* scheduler)
{
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    if (!simulation || !scheduler) {
        delete traffic;
        return Traffic::eStateFailed;
    }
    const bool wasSimulating = simulation->isSimulationMode();
    // Read before simulation mode pauses it: one that stood still (the tests step theirs) stands still
    // throughout, even while the mode is left, so that no wall time reaches its clock.
    const bool wasRunning = !scheduler->isPaused();
    if (!wasSimulating)
        simulation->setSimulationMode(true);
    {
        // Frames hold the record by count; ours keeps it until the state is read.
        Simulation::CEngineLock lock;
        simulation->registerObject(traffic);
        simulation->addReference(traffic);
    }
    // The test runs in simulated time alone: a running scheduler would follow the wall clock meanwhile and
    // race the advance from its own thread.
    scheduler->pause();
    for (int attempt = 0; attempt < 3; ++attempt) {
        {
            Simulation::CEngineLock lock;
            traffic->start();
        }
        scheduler->advance(5000);
    }
    const int state = traffic->getState();
    if (!wasSimulating)
        simulation->setSimulationMode(false, wasRunning);
    if (wasRunning)
        scheduler->resume();
    else
        scheduler->pause();
    Simulation::CEngineLock lock;
    simulation->releaseReference(traffic);
    return state;
}
