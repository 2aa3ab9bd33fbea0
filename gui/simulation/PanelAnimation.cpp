/*
 * Picks who answers the simulation panel: the installed animation if there is one, otherwise the
 * animation controller's.
 */
#include "gui/simulation/PanelAnimation.h"

#include "gui/simulation/AnimationController.h"

namespace {

CPanelAnimation* g_animation = nullptr;

} // namespace

CPanelAnimation* panelAnimation()
{
    return g_animation ? g_animation : controllerPanelAnimation();
}

void setPanelAnimation(CPanelAnimation* animation)
{
    g_animation = animation;
}
