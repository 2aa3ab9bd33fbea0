/*
 * Declares the widget layer of a panel whose behaviour a subclass can add: the controls are public
 * raw pointers, and languageChange() is a virtual slot that can be overridden. Pointers are the
 * one use made of the Qt widget classes, so forward declarations do, and a source file that works
 * with a control includes that widget's header itself.
 */
#pragma once

#include <QtWidgets/QWidget>

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;
class QTreeWidget;
class QVBoxLayout;

// The simulation panel's widgets: the event list with its capture row, the play controls and the filter box.
class CBaseSimulationPanel : public QWidget
{
    Q_OBJECT
public:
    explicit CBaseSimulationPanel(QWidget* parent = nullptr, const QString& name = QString(), Qt::WindowFlags flags = {});

    QGroupBox* m_eventListFiltersBtnGroup_2;
    QLabel* m_filterDescLbl;
    QLabel* m_filtersLbl;
    QPushButton* m_editFiltersBtn;
    QPushButton* m_showAllBtn;
    QGroupBox* m_playControlsGroupBox;
    QPushButton* m_backBtn;
    QPushButton* m_playBtn;
    QPushButton* m_forwardBtn;
    QSlider* m_playSpeedSlider;
    QGroupBox* m_eventListGroupBox;
    QPushButton* m_clearEventListBtn;
    QPushButton* m_resetSimulationBtn;
    QCheckBox* m_constantDelayCBox;
    QLabel* m_capTillLbl;
    QLabel* m_ledLbl;
    QTreeWidget* m_eventListView;

    QGridLayout* CBaseSimulationPanelLayout;
    QButtonGroup* m_filterButtons;

protected slots:
    virtual void languageChange();
};
