/*
 * Declares four form base classes that share one pattern: a constructor that builds and names the
 * controls, a virtual languageChange that sets their texts, and public pointers through which
 * derived pages and windows reach the controls. The pointers are valid once the base constructor
 * has returned, and the form owns what they point to, so nobody else should delete it.
 */
#pragma once

#include <QtWidgets/QWidget>

// Forward declarations suffice for pointers; code that calls into the controls needs their own
// headers.
class CLostFocusLineEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// The forms of the device windows' settings pages: the widgets with their names and texts, laid out. The pages
// derive from them and add the behaviour.

class CRouterGlobalSettings : public QWidget
{
    Q_OBJECT
public:
    CRouterGlobalSettings(QWidget* parent, const char* name);
    // The constructor's call runs this version even in a derived page, because virtual calls do
    // not reach overrides during base construction.
    virtual void languageChange();

    QLabel* m_widgetLabel;
    QLabel* m_hostNameLabel;
    QLineEdit* m_hostNameEdit; // the display name
    // Caption of m_QELHostnameEdit.
    QLabel* m_hostNameLabel_2;
    CLostFocusLineEdit* m_QELHostnameEdit; // the host name
    // Caption of the running configuration's row; m_widgetLabel_2_3 is the startup
    // configuration's.
    QLabel* m_widgetLabel_2_2_2;
    QPushButton* m_loadRunButton;
    QPushButton* m_saveRunButton;
    QLabel* m_widgetLabel_2_3;
    QPushButton* m_loadStartButton;
    QPushButton* m_saveStartButton;
    QLabel* m_nvramLabel;
    QPushButton* m_nvramSaveBtn;
    QPushButton* m_nvramEraseBtn;
    QFrame* m_line1;
    QFrame* line8;
};

class CBaseRouterRipCfg : public QWidget
{
    Q_OBJECT
public:
    CBaseRouterRipCfg(QWidget* parent, const char* name);
    virtual void languageChange();

    QLabel* m_widgetLabel;
    QLabel* m_networkLabel;
    QLineEdit* m_networkEdit;
    QPushButton* m_addButton;
    QTreeWidget* m_networkListView;
    QPushButton* m_removeButton;
    QFrame* m_line1;
    QFrame* m_line2;
};

class CBaseRouterStaticCfg : public QWidget
{
    Q_OBJECT
public:
    CBaseRouterStaticCfg(QWidget* parent, const char* name);
    virtual void languageChange();

    QLabel* m_widgetLabel;
    QLabel* m_gatewayLabel;
    QLineEdit* m_gatewayEdit;
    QLabel* m_networkLabel;
    QLineEdit* m_networkEdit;
    QLabel* m_maskLabel;
    QLineEdit* m_maskEdit;
    QLabel* m_nextHopLable;
    QLineEdit* m_nextHopEdit;
    QPushButton* m_addButton;
    // One column, one row per route.
    QTreeWidget* m_networkListView;
    QPushButton* m_removeButton;
    QFrame* m_line1;
    QFrame* m_line2;
};

class CSwitchVlanConfig : public QWidget
{
    Q_OBJECT
public:
    CSwitchVlanConfig(QWidget* parent, const char* name);
    virtual void languageChange();

    QLabel* m_widgetHeading;
    QLabel* m_vlanNameLabel;
    QLineEdit* m_vlanNameEdit;
    QLabel* m_vlanNumberLabel;
    QLineEdit* m_vlanNumberEdit;
    QPushButton* m_addButton;
    QPushButton* m_removeButton;
    // Two columns: VLAN number, then name.
    QTreeWidget* m_vlanTable;
    QFrame* m_line1;
    QFrame* m_line2;
    QFrame* m_line3;
    QFrame* m_line4;
};
