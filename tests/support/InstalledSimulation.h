#pragma once

#include "engine/catalogue/FlowChartNode.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Simulation.h"

namespace Test {

// A simulation controller of the test's own, installed while it lives; the one installed before comes back.
struct CInstalledSimulation
{
    CInstalledSimulation() { Simulation::setSimulation(&simulation); }
    ~CInstalledSimulation() { Simulation::setSimulation(previous); }
    CInstalledSimulation(const CInstalledSimulation&) = delete;
    CInstalledSimulation& operator=(const CInstalledSimulation&) = delete;

    Simulation::CSimulation* previous = Simulation::getSimulation();
    Simulation::CSimulation simulation;
};

// How many steps at `node` the frame events from the `from`-th on hold.
inline int countSteps(const Simulation::CSimulation& simulation, int from, const Traffic::CFlowChartNode& node)
{
    int count = 0;
    const Traffic::CEventList& events = simulation.getAllEvents();
    for (int i = from; i < events.getCount(); ++i) {
        const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(events.getEventAt(i));
        for (int j = 0; frame && j < frame->getDecisionCount(); ++j)
            count += frame->getDecisionAt(j)->getNode() == &node;
    }
    return count;
}

} // namespace Test
