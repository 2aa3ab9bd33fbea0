#pragma once

#include "gui/simulation/SimulationPanelForm.h"

class CFilterMenu;
class CPDUInfo;
class QDockWidget;
class QTimer;
class QTreeWidgetItem;
namespace Traffic {
class CFrameInstance;
}

// The event list of simulation mode: one row per visible event of the simulation controller, the eye on the
// events of the current step, and the controls that step forward and back, play, reset and filter. One per
// process, in the main window's "Simulation Panel" dock.
class CSimulationPanel : public CBaseSimulationPanel
{
    Q_OBJECT
public:
    explicit CSimulationPanel(QWidget* parent = nullptr, const QString& name = QString(), Qt::WindowFlags flags = {});
    ~CSimulationPanel() override;

    // Rebuilds the rows from the controller's visible list.
    void refreshEventList();
    // Starts the recording again with an empty list (simulation mode only).
    virtual void clearEventList();
    virtual void togglePlay();
    bool isPlaying() const;
    void stopPlayback();
    // Takes over the installed document's filters.
    void updateFilters();
    // One forward step: capture, list, and what a full buffer asks for.
    void stepForward();
    // Hides the PDU information window and deletes it: the events it explains are going.
    void closePDUInfoWindow();
    // The workspace font's family and size on the list and the buttons.
    void updateFonts();

    CFilterMenu* filterMenu() const { return m_filterMenu; }
    QTimer* playTimer() const { return m_playTimer; }
    QTimer* captureTimer() const { return m_captureTimer; }

public slots:
    virtual void m_resetSimulationBtn_clicked();
    virtual void resetNetworkBtn_clicked();
    void updateFilterDisplay(const QString& text);
    void showPDUInfoWindow(Traffic::CFrameInstance* frame);
    virtual void playBtn_toggled(bool on);
    virtual void forwardBtn_clicked();
    virtual void backBtn_clicked();
    virtual void m_eventListView_clicked(int button, QTreeWidgetItem* item, const QPoint& point, int column);
    virtual void m_eventListView_doubleClicked(QTreeWidgetItem* item, const QPoint& point, int column);
    virtual void m_clearEventListBtn_clicked();
    virtual void timerDone();
    virtual void captureTimerDone();
    void updateCaptureMsg();
    void updateCaptureMsg(bool capturing);
    virtual void m_playSpeedSlider_valueChanged(int value);
    virtual void m_constantDelayCBox_clicked();
    void m_editFiltersBtn_clicked();
    void m_showAllBtn_clicked();

signals:
    void eventListShown(bool shown);

protected:
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

protected slots:
    void languageChange() override;

private:
    // The play interval of the current speed, in whole milliseconds.
    static int playInterval();
    void setLamp(const QColor& colour);
    // Sizes the shown PDU window so that its texts show and places it on the main window's screen.
    void fitPduWindow(QDockWidget* dock, CPDUInfo* info, const QSize& drawn, QWidget* window);

    QTimer* m_playTimer;
    QTimer* m_captureTimer;
    CFilterMenu* m_filterMenu = nullptr;
    bool m_pduWindowPlaced = false;
};

// The text of the Type column for a user-traffic type code; empty for an unknown code.
QString trafficTypeText(int type);
