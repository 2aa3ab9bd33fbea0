#pragma once

#include <QtWidgets/QWidget>

class CLostFocusLineEdit;
class QFrame;
class QGridLayout;
class QLabel;
class QRadioButton;
class QTextEdit;

// The HTTP service page: the service on or off, the default page's content and a page link.
class CServerServiceHttp : public QWidget
{
    Q_OBJECT
public:
    explicit CServerServiceHttp(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QGridLayout* CServerServiceHttpLayout;
    CLostFocusLineEdit* m_PageLink;
    QTextEdit* m_PageContent;
    QLabel* textLabel2;
    QFrame* m_line2;
    QLabel* textLabel4;
    QFrame* m_line2_2;
    QGridLayout* layout4;
    QLabel* textLabel1;
    QRadioButton* m_HttpOff;
    QRadioButton* m_HttpOn;
    QLabel* textLabel3;

protected slots:
    virtual void languageChange();
};
