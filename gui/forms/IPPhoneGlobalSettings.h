#pragma once

#include <QtWidgets/QWidget>

class CLostFocusLineEdit;
class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The IP phone's global settings: display name and default gateway.
class CIPPhoneGlobalSettings : public QWidget
{
    Q_OBJECT
public:
    explicit CIPPhoneGlobalSettings(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CIPPhoneGlobalSettingsLayout;
    QHBoxLayout* layout20;
    QLabel* textLabel1_4;
    QFrame* line5;
    QHBoxLayout* layout11;
    QLabel* m_deviceTypeLabel;
    CLostFocusLineEdit* m_hostNameEdit;
    QFrame* line6;
    QHBoxLayout* m_gatewayLayout;
    QLabel* m_hostNameLabel_2;
    CLostFocusLineEdit* m_gatewayEdit;

protected slots:
    virtual void languageChange();
};
