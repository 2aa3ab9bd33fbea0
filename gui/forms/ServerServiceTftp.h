#pragma once

#include <QtWidgets/QWidget>

class QFrame;
class QGridLayout;
class QLabel;
class QRadioButton;
class QTreeWidget;

// The TFTP service page: the service on or off and the server's files.
class CServerServiceTftp : public QWidget
{
    Q_OBJECT
public:
    explicit CServerServiceTftp(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QGridLayout* CServerServiceTftpLayout;
    QGridLayout* layout3;
    QFrame* m_line3;
    QTreeWidget* m_filePathList;
    QGridLayout* layout5;
    QLabel* m_tftpEnableLabel;
    QRadioButton* m_TftpOn;
    QRadioButton* m_TftpOff;
    QLabel* m_widgetHeading;
    QFrame* m_line2;

protected slots:
    virtual void languageChange();
};
