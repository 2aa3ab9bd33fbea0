#pragma once

#include <QtWidgets/QWidget>

class CLostFocusLineEdit;
class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QSpacerItem;
class QVBoxLayout;

// The server's global settings: display name, default gateway and which services run.
class CServerGlobalSettings : public QWidget
{
    Q_OBJECT
public:
    explicit CServerGlobalSettings(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CServerGlobalSettingsLayout;
    QHBoxLayout* m_titleLayout;
    QLabel* m_widgetLabel;
    QFrame* m_line1;
    QHBoxLayout* m_serverNameLayout;
    QLabel* m_hostNameLabel;
    CLostFocusLineEdit* m_hostNameEdit;
    QFrame* m_line2;
    QHBoxLayout* m_gatewayLayout;
    QLabel* m_gatewayLabel;
    CLostFocusLineEdit* m_gatewayEdit;
    QFrame* m_line3;
    QLabel* m_summaryLabel;
    QHBoxLayout* m_ServicesOuterLayout;
    QVBoxLayout* m_servicesInnerLayout;
    QFrame* m_line5;
    QHBoxLayout* m_httpLayout;
    QLabel* m_httpLabel;
    QCheckBox* m_httpCheckBox;
    QFrame* m_line6;
    QHBoxLayout* m_ftpLayout;
    QLabel* m_ftpLabel;
    QCheckBox* m_ftpCheckBox;
    QFrame* m_line7;
    QHBoxLayout* m_tftpLayout;
    QLabel* m_tftpLabel;
    QCheckBox* m_tftpCheckBox;
    QFrame* m_line8;
    QFrame* m_line4;

protected slots:
    virtual void languageChange();
};
