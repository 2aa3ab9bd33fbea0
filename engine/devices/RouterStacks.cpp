#include "engine/devices/RouterStacks.h"

#include <atomic>

namespace Device {
namespace {

std::atomic<CRouterPortStacks*> g_stacks { nullptr };

} // namespace

void setRouterPortStacks(CRouterPortStacks* stacks)
{
    g_stacks.store(stacks);
}

CRouterPortStacks* routerPortStacks()
{
    return g_stacks.load();
}

} // namespace Device
