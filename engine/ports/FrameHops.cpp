/*
 * Follows a frame from port to port through its frame instances. The sender's instance is marked
 * as sent, createNextHop opens a second instance for the far device and leaves it pending, and
 * that one ends either in commitAndHandBack on arrival or in handBack when it never arrives. Both
 * endings may free the instance, so a caller must not use it afterwards.
 */
#include "engine/ports/FrameHops.h"

#include "engine/catalogue/FlowChartNode.h"
#include "engine/catalogue/steps/Port.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Pdu.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/ports/Port.h"

#include <algorithm>
#include <limits>

namespace Port::Hops {
namespace {

void addStepNamingPort(Traffic::CFrameInstance* frame, const Traffic::CFlowChartNode& step, const CPort* port)
{
    // The step may yield no decision, and then there is no text to put the port name into.
    if (Traffic::CDecision* decision = frame->addNodeDecision(&step))
        decision->addReplacement("[[PORT_NAME]]", QString::fromStdString(port->getName()));
}

} // namespace

bool isSimulationMode()
{
    const Simulation::CSimulation* simulation = Simulation::getSimulation();
    return simulation && simulation->isSimulationMode();
}

bool isConstantDelay()
{
    const Simulation::CSimulation* simulation = Simulation::getSimulation();
    return simulation && simulation->isConstantDelay();
}

int trafficType(const Traffic::CFrameInstance* frame)
{
    const Traffic::CUserTraffic* traffic = frame ? frame->getUserTraffic() : nullptr;
    return traffic ? traffic->getType() : -1;
}

void markSent(Traffic::CFrameInstance* frame, Traffic::CSignal* signal, CPort* port)
{
    addStepNamingPort(frame, ::Catalogue::Port::CPort_send, port);
    // The packet copy is passed on only for a recorded frame with a signal; the forwarded mark is
    // set either way.
    frame->setForwarded(true, frame->isRecorded() && signal ? signal->asPdu() : nullptr);
    frame->addOutgoingPort(port);
}

void markReceived(Traffic::CFrameInstance* frame, CPort* port)
{
    addStepNamingPort(frame, ::Catalogue::Port::CPort_receive, port);
    frame->setPort(port);
}

void markCollided(Traffic::CFrameInstance* frame)
{
    frame->setCollided(true);
}

void addCollisionStep(Traffic::CFrameInstance* frame, CPort*)
{
    frame->addNodeDecision(&::Catalogue::Port::CPort_collideFrame);
}

Traffic::CFrameInstance* createNextHop(const Traffic::CFrameInstance* sending, Device::CDevice* from,
    CPort* to, const Traffic::CSignal* arriving, std::int64_t delay)
{
    // Clamped before narrowing, since a plain cast would wrap: -5 becomes 0 rather than
    // 4294967291, and 5000000000 becomes 4294967295.
    const auto hopDelay = static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(delay, 0, std::numeric_limits<std::uint32_t>::max()));
    // A hop is recorded when the event it continues is (whoever opened that one will read its hops) and
    // always in simulation mode.
    const bool recorded = sending->isRecorded() || isSimulationMode();
    auto* next = new Traffic::CFrameInstance(sending->getUserTraffic(), to->getDevice(), from,
        recorded && arriving ? arriving->asPdu() : nullptr, nullptr, to, hopDelay, recorded);
    // Either mark on the sender becomes the collision mark here; the collided mark itself is not
    // copied.
    if (sending->isCollision() || sending->isCollided())
        next->setCollision(true);
    // Without a simulation the new instance is known only to the caller, which must still end it
    // through one of the two hand-back functions.
    if (Simulation::CSimulation* simulation = Simulation::getSimulation()) {
        simulation->registerFrameInstance(next);
        simulation->addPendingEvent(next);
    }
    return next;
}

void commitAndHandBack(Traffic::CFrameInstance* frame)
{
    if (!frame)
        return;
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    if (!simulation) {
        delete frame; // nothing registered it
        return;
    }
    // Commit comes first, because the instance is given up by the next call.
    simulation->commitPendingEvent(frame);
    simulation->deleteFrameInstance(frame);
}

void handBack(Traffic::CFrameInstance* frame)
{
    if (!frame)
        return;
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    if (!simulation) {
        delete frame;
        return;
    }
    // With no commit before it, the hop leaves no event behind.
    simulation->deleteFrameInstance(frame);
}

} // namespace Port::Hops
