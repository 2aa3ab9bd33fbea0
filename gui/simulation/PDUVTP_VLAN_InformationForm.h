/*
 * Gives the VLAN information page its interface. The public box pointers are set up by the
 * constructor and can be filled from outside, and a subclass may override languageChange to supply
 * different captions.
 */
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QTextEdit;

// One VLAN-information record of a VTP subset advertisement.
class CBasePDUVTP_VLAN_Information : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUVTP_VLAN_Information(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* textLabel11;
    QLabel* textLabel1;
    QLabel* textLabel2;
    QLabel* textLabel3;
    QTextEdit* m_txtVlanInfo;
    QTextEdit* m_txtStatus;
    QTextEdit* m_txtVlanType;
    QTextEdit* m_txtVlaneNameLen;
    QTextEdit* m_txtMtuSize;
    QTextEdit* m_txtVlanID;
    QTextEdit* m_txtIndex;
    QTextEdit* m_txtVlanName;

protected slots:
    virtual void languageChange();
};
