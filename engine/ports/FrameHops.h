#pragma once

// What ports and cables do with frame instances and the simulation controller, in one place.

#include <cstdint>

namespace Device {
class CDevice;
}
namespace Traffic {
class CSignal;
class CFrameInstance;
} // namespace Traffic

namespace Port {

class CPort;

namespace Hops {

bool isSimulationMode();
bool isConstantDelay();
// The type code of the traffic record the frame instance belongs to; -1 without one.
int trafficType(const Traffic::CFrameInstance* frame);

// The port sends the frame: its step, the outbound copy and the outgoing port.
void markSent(Traffic::CFrameInstance* frame, Traffic::CSignal* signal, CPort* port);
// The frame has arrived at the port: its step and the arrival port.
void markReceived(Traffic::CFrameInstance* frame, CPort* port);
void markCollided(Traffic::CFrameInstance* frame);
// The frame met another one on the medium and is dropped.
void addCollisionStep(Traffic::CFrameInstance* frame, CPort* port);

// The far device's record of a hop: the same traffic, the packet as it arrives, `delay` ms on the link,
// registered and pending until it arrives. The collision marks of the sending instance carry over.
Traffic::CFrameInstance* createNextHop(const Traffic::CFrameInstance* sending, Device::CDevice* from,
    CPort* to, const Traffic::CSignal* arriving, std::int64_t delay);
// The hop has arrived: it becomes an event and goes back to the simulation.
void commitAndHandBack(Traffic::CFrameInstance* frame);
// The hop never arrived (cancelled, refused): it leaves the pending list unrecorded and goes back.
void handBack(Traffic::CFrameInstance* frame);

} // namespace Hops
} // namespace Port
