#pragma once

#include <QtWidgets/QWidget>

class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;

// The thin bar of simulation mode: the clock, power cycling, the play controls and the Event List toggle.
class CBaseSimulationToolbar : public QWidget
{
    Q_OBJECT
public:
    explicit CBaseSimulationToolbar(QWidget* parent = nullptr, const QString& name = QString(), Qt::WindowFlags flags = {});

    QLabel* m_timeLbl;
    QFrame* line1_3;
    QPushButton* m_resetNetwork;
    QFrame* line1;
    QLabel* m_playControlsLabel;
    QPushButton* m_backBtn;
    QPushButton* m_playBtn;
    QPushButton* m_forwardBtn;
    QFrame* line1_2;
    QPushButton* m_eventListBtn;

    QHBoxLayout* CBaseSimulationToolbarLayout;

protected slots:
    virtual void languageChange();
};

class CSimulationToolbar : public CBaseSimulationToolbar
{
    Q_OBJECT
public:
    explicit CSimulationToolbar(QWidget* parent = nullptr, const QString& name = QString(), Qt::WindowFlags flags = {});

    // The workspace font's family and size on the bar's buttons.
    void updateFonts();
    // The clock of the current scheduler, with milliseconds.
    void showClock();
    // The play button stays down while the panel plays.
    void showPlaying(bool playing);

public slots:
    void setEventListToggle(bool on);
    void m_eventListBtn_toggled(bool on);
    void m_backBtn_clicked();
    void m_playBtn_clicked();
    void m_forwardBtn_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
};

// The bars raise a flat push button while the mouse is over it; true when the event was one of those.
bool raiseHoveredButton(QObject* watched, QEvent* event);
