#pragma once

#include <QtWidgets/QWidget>

class CLostFocusLineEdit;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// The DNS service page: the service on or off, a name and address to add as a record, the records, and Remove.
class CServerServiceDns : public QWidget
{
    Q_OBJECT
public:
    explicit CServerServiceDns(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QGridLayout* CServerServiceDnsLayout;
    QLabel* textLabel3;
    CLostFocusLineEdit* m_DomainNameDns;
    CLostFocusLineEdit* m_DnsIPAdd;
    QLabel* textLabel4;
    QPushButton* m_DnsAdd;
    QFrame* line5;
    QTreeWidget* m_DnsListView;
    QPushButton* m_DnsRemove;
    QLabel* textLabel1;
    QFrame* line4_2;
    QLabel* textLabel2;
    QRadioButton* m_DnsServiceOn;
    QRadioButton* m_DnsServiceOff;
    QFrame* line4;

protected slots:
    virtual void languageChange();
};
