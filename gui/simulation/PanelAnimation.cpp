#include "gui/simulation/PanelAnimation.h"

namespace {

class CSpeedKeeper : public CPanelAnimation
{
public:
    double getSpeed() const override { return m_speed; }
    void setSpeed(double speed) override { m_speed = speed; }
    void refreshAnimated() override { }
    void refreshStill() override { }
    void refreshView() override { }
    void clear() override { }

private:
    double m_speed = 0.5;
};

CSpeedKeeper g_keeper;
CPanelAnimation* g_animation = nullptr;

} // namespace

CPanelAnimation* panelAnimation()
{
    return g_animation ? g_animation : &g_keeper;
}

void setPanelAnimation(CPanelAnimation* animation)
{
    g_animation = animation;
}
