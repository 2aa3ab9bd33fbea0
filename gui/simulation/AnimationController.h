#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QGraphicsScene>

#include <map>

class CImagedCanvasItem;
class CLogicalWorkspace;
class CPacketAnimationManager;
class QTimer;
namespace Device {
class CDevice;
}
namespace Traffic {
class CFrameInstance;
}

// Decides which PDUs the logical view draws at the current step of simulation mode and keeps their animations:
// one manager per frame instance, for the current events and those still on a link. It holds the play speed
// that the auto-play interval and every hop's length follow, and the marker of a device chosen for a new PDU.
// Process-wide; the GUI thread alone uses it.
class CAnimationController : public QObject
{
    Q_OBJECT
public:
    static constexpr int kAdvancePeriod = 75;
    static constexpr double kMinSpeed = 0.01;
    static constexpr double kMaxSpeed = 1.0;

    static CAnimationController* instance();

    double getSpeed() const { return m_speed; }
    // Kept within 0.01 .. 1.0.
    void setSpeed(double speed);

    // After a forward step: new PDUs on links play their hop.
    void refreshAnimated();
    // After a step back: everything is drawn in its final state.
    void refreshStill();
    // After the event list is rebuilt, and when a capture meets a full buffer.
    void refreshView();
    void clear();
    void removeFinished();

    void showFrame(Device::CDevice* device);
    void hideFrame();
    CImagedCanvasItem* selectionFrame() const { return m_frame; }

    static void playMoveSound();
    static void playCrashSound();

    // The canvas advance runs every 75 ms while on (the program); tests turn it off and advance by hand.
    void setAutoAdvance(bool on);
    bool isAutoAdvance() const { return m_autoAdvance; }
    QTimer* advanceTimer() const { return m_timer; }
    QGraphicsScene* canvas() const { return m_canvas; }

    const std::map<Traffic::CFrameInstance*, CPacketAnimationManager*>& stillAnimations() const { return m_still; }
    const std::map<Traffic::CFrameInstance*, CPacketAnimationManager*>& runningAnimations() const { return m_running; }
    // The manager of the frame instance, still or running; null when none.
    CPacketAnimationManager* managerOf(const Traffic::CFrameInstance* frame) const;

    // A manager that is deleted by its canvas leaves the maps.
    void forget(CPacketAnimationManager* manager);

private:
    CAnimationController();
    void refresh(bool animated);
    CLogicalWorkspace* shownView() const;
    void release(CPacketAnimationManager* manager);

    double m_speed = 0.5;
    QPointer<QGraphicsScene> m_canvas;
    QPointer<CLogicalWorkspace> m_frameView;
    CImagedCanvasItem* m_frame = nullptr;
    std::map<Traffic::CFrameInstance*, CPacketAnimationManager*> m_still;
    std::map<Traffic::CFrameInstance*, CPacketAnimationManager*> m_running;
    QTimer* m_timer;
    bool m_autoAdvance = true;
    bool m_releasing = false;
};

class CPanelAnimation;
// The simulation panel's view of the controller: each call passes to the instance.
CPanelAnimation* controllerPanelAnimation();
