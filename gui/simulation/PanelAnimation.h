#pragma once

// What the simulation panel asks of the packet animation: the play speed, a redraw of the current step with or
// without movement, and removing every picture. The animation controller answers it unless tests install
// another.
class CPanelAnimation
{
public:
    virtual ~CPanelAnimation() = default;
    virtual double getSpeed() const = 0;
    virtual void setSpeed(double speed) = 0;
    virtual void refreshAnimated() = 0;
    virtual void refreshStill() = 0;
    virtual void refreshView() = 0;
    virtual void clear() = 0;
};

// Never null. The caller keeps ownership of what it installs; null puts the animation controller back.
CPanelAnimation* panelAnimation();
void setPanelAnimation(CPanelAnimation* animation);
