#pragma once

#include <QtWidgets/QWidget>

class CLostFocusLineEdit;
class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The FTP service page: the server switched on or off and the port it listens on.
class CServerServiceFtp : public QWidget
{
    Q_OBJECT
public:
    explicit CServerServiceFtp(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CServerServiceFtpLayout;
    QHBoxLayout* layout24;
    QLabel* m_widgetHeading;
    QFrame* m_line1;
    QHBoxLayout* m_ftpLayout;
    QLabel* m_ftpEnableLabel;
    QCheckBox* m_enableCheckBox;
    QFrame* m_line2;
    QHBoxLayout* m_listenPortLayout;
    QLabel* m_listenPortLabel;
    CLostFocusLineEdit* m_portEdit;
    QFrame* m_line3;

protected slots:
    virtual void languageChange();
};
