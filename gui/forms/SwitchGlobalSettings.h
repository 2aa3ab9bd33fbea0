#pragma once

#include <QtWidgets/QWidget>

class CLostFocusLineEdit;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The switch's global settings: display and host names, and the buttons that erase, save, load, merge and
// export its configurations.
class CSwitchGlobalSettings : public QWidget
{
    Q_OBJECT
public:
    explicit CSwitchGlobalSettings(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CSwitchGlobalSettingsLayout;
    QHBoxLayout* m_titleLayout;
    QLabel* m_widgetHeading;
    QFrame* m_line1;
    QGridLayout* layout67;
    QLabel* m_hostNameLabel_2;
    QLabel* m_hostnameLabel;
    CLostFocusLineEdit* m_QELHostnameEdit;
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
    virtual void languageChange();
};
