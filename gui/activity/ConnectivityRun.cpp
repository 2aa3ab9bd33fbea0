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
    const bool wasRunning = !scheduler->isPaused();
    if (wasRunning)
        scheduler->pause();
    for (int attempt = 0; attempt < 3; ++attempt) {
        {
            Simulation::CEngineLock lock;
            traffic->start();
        }
        scheduler->advance(5000);
    }
    if (wasRunning)
        scheduler->resume();
    const int state = traffic->getState();
    if (!wasSimulating)
        simulation->setSimulationMode(false);
    Simulation::CEngineLock lock;
    simulation->releaseReference(traffic);
    return state;
}
