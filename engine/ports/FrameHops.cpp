// Until the simulation controller and frame instances exist: real-time mode, no frame instance is ever made.
#include "engine/ports/FrameHops.h"
namespace Port::Hops {
bool isSimulationMode()
{
    return false;
}
bool isConstantDelay()
{
    return true;
}
int trafficType(const Traffic::CFrameInstance*)
{
    return -1;
}
void addCollisionStep(Traffic::CFrameInstance*, CPort*)
{
}
void markSent(Traffic::CFrameInstance*, Traffic::CSignal*, CPort*)
{
}
void markReceived(Traffic::CFrameInstance*, CPort*)
{
}
void markCollided(Traffic::CFrameInstance*)
{
}
Traffic::CFrameInstance* createNextHop(
    const Traffic::CFrameInstance*, Device::CDevice*, CPort*, const Traffic::CSignal*, std::int64_t)
{
    return nullptr;
}
void commitAndHandBack(Traffic::CFrameInstance*)
{
}
void handBack(Traffic::CFrameInstance*)
{
}
} // namespace Port::Hops
