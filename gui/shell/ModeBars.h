#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

// The thin bar shown in real-time mode: the clock and the power cycle button.
class CBaseRealtimeToolbar : public QWidget
{
    Q_OBJECT
public:
    explicit CBaseRealtimeToolbar(QWidget* parent = nullptr, const QString& name = QString(), Qt::WindowFlags flags = {});

    QLabel* m_timeLbl;
    QFrame* line1;
    QPushButton* m_resetNetwork;

protected slots:
    virtual void languageChange();
};

class CRealtimeToolbar : public CBaseRealtimeToolbar
{
    Q_OBJECT
public:
    explicit CRealtimeToolbar(QWidget* parent = nullptr, const QString& name = QString(), Qt::WindowFlags flags = {});

    // Shows the simulated time in milliseconds as "Time: hh:mm:ss".
    void showTime(qint64 milliseconds);

protected:
    // The power cycle button raises while the mouse is over it.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The thin bar shown along the logical workspace: cluster navigation and the layout buttons.
class CBaseLogicalToolbar : public QWidget
{
    Q_OBJECT
public:
    explicit CBaseLogicalToolbar(QWidget* parent = nullptr, const QString& name = QString(), Qt::WindowFlags flags = {});

    QPushButton* m_navigationBtn;
    QPushButton* m_BtnLevelOne;
    QPushButton* m_BtnLevelTwo;
    QPushButton* m_BtnLevelThree;
    QPushButton* m_BtnLevelFour;
    QFrame* line9;
    QPushButton* m_createClusterBtn;
    QFrame* line9_2;
    QPushButton* m_moveBtn;
    QPushButton* m_setBGImageBtn;
    QFrame* line9_3;
    QPushButton* m_btnMiniCanvas;

protected slots:
    virtual void languageChange();
};

class CLogicalToolbar : public CBaseLogicalToolbar
{
    Q_OBJECT
public:
    explicit CLogicalToolbar(QWidget* parent = nullptr, const QString& name = QString(), Qt::WindowFlags flags = {});

    // The cluster id each level shows ("1-1" at the root); empty for a level not reached.
    QString levelId(int level) const { return level >= 1 && level <= 4 ? m_levelIds[level - 1] : QString(); }
    // The workspace font's size and family on the bar's buttons.
    void updateFonts();

public slots:
    // A cluster is shown (its id, then its name): the breadcrumb reaches its level, the levels before it
    // shortened to their first word.
    void slotClusterForward(const QString& cluster, const QString& name);
    // The shown cluster offers a move.
    void slotClusterCreated();
    // Nothing left to move.
    void slotClusterLastDeleted();
    // The root level alone, and the root shown.
    void showLevel1Cluster();
    void showLevel2Cluster();
    void showLevel3Cluster();
    void showLevel4Cluster();

signals:
    void createCluster();
    void moveItem();
    // A level button: the id of the cluster shown at that level.
    void showCluster(const QString& id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* levelButton(int level) const;
    void showLevel(int level);
    void requestCluster();

    QString m_levelIds[4] = { QStringLiteral("1-1") };
    // The whole names, so that a level shortened to its first word gets them back.
    QString m_levelNames[4] = { QStringLiteral("Root") };
    QString m_lastId;
};

// The two-way switches beside the workspace: real time or simulation, logical or physical view. Each is a
// pair of flat buttons; the side that is on is checked.
class CModeSwitch : public QWidget
{
    Q_OBJECT
public:
    // The buttons stand one above the other when `vertical`, else side by side.
    CModeSwitch(QWidget* parent, const QString& name, const QString& first, const QString& second,
        const QColor& firstColour, const QColor& secondColour, bool vertical);

    bool isFirstOn() const { return m_firstOn; }
    QToolButton* firstButton() const { return m_first; }
    QToolButton* secondButton() const { return m_second; }

signals:
    void switched(bool firstOn);

protected:
    void setFirstOn(bool on);

private:
    QToolButton* m_first;
    QToolButton* m_second;
    QColor m_firstColour;
    QColor m_secondColour;
    bool m_firstOn = true;
};

// The Realtime/Simulation switch: a picture of the mode the network runs in and one shaped picture button
// that leads to the other (Shift+R, Shift+S). The mode itself is the simulation controller's.
class CRSSwitch : public QWidget
{
    Q_OBJECT
public:
    // With the mode argument 100 the switch starts in real time, otherwise in simulation mode.
    explicit CRSSwitch(QWidget* parent = nullptr, const QString& name = QString(), int mode = 100);

    bool isRealtime() const { return m_realtime; }
    QPushButton* realtimeButton() const { return m_realtimeButton; }
    QPushButton* simulationButton() const { return m_simulationButton; }
    QLabel* realtimePicture() const { return m_realtimePicture; }
    QLabel* simulationPicture() const { return m_simulationPicture; }

    // The visible part of a change: pictures, buttons, bars and the panel.
    void showRealtimeMode();
    void showSimulationMode();

public slots:
    virtual void realtimeButton_released();
    virtual void simulationButton_released();
    virtual void languageChange();

private:
    QGroupBox* m_groupBox;
    QLabel* m_realtimePicture;
    QLabel* m_simulationPicture;
    QPushButton* m_realtimeButton;
    QPushButton* m_simulationButton;
    bool m_realtime = true;
};

// The logical view is the only one built so far: asking for the physical view says so and stays logical.
class CPLSwitch : public CModeSwitch
{
    Q_OBJECT
public:
    explicit CPLSwitch(QWidget* parent = nullptr, const QString& name = QString());

    bool isLogical() const { return isFirstOn(); }

public slots:
    void logicalButton_released();
    void physicalButton_released();
};
