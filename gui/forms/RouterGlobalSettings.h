/*
 * Declares a plain QWidget page whose labels, edits and buttons are public pointers, so code that
 * holds the page can reach each control without accessor methods.
 */
#pragma once

#include <QtWidgets/QWidget>

class CLostFocusLineEdit;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The router's global settings: display and host names, and the buttons that erase, save, load, merge and
// export its configurations.
class CRouterGlobalSettings : public QWidget
{
    Q_OBJECT
public:
    // With a parent, Qt deletes the page together with that parent; with the default nullptr it is
    // a separate top-level widget that its creator must delete.
    explicit CRouterGlobalSettings(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CRouterGlobalSettingsLayout;
    QHBoxLayout* m_globalLayout;
    QLabel* m_widgetLabel;
    QFrame* m_line1;
    QGridLayout* layout66;
    QLabel* m_hostNameLabel;
    CLostFocusLineEdit* m_QELHostnameEdit;
    QLabel* m_hostNameLabel_2;
    CLostFocusLineEdit* m_hostNameEdit;
    QGridLayout* layout14;
    QPushButton* m_saveStartButton;
    QPushButton* m_loadStartButton;
    QFrame* line8;
    QPushButton* m_nvramSaveBtn;
    QLabel* m_nvramLabel;
    QLabel* m_widgetLabel_2_2_2;
    QLabel* m_widgetLabel_2_3;
    QPushButton* m_nvramEraseBtn;
    QPushButton* m_loadRunButton;
    QPushButton* m_saveRunButton;

protected slots:
    // Being virtual, it can be extended by a subclass, though a call made inside this class's
    // constructor would not reach the override.
    virtual void languageChange();
};
