/*
 * Declares the network LSA form, which repeats the LSA header's boxes as its own fields instead of
 * embedding CBasePDUOSPF_LSAHeader.
 */
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QTextEdit;

// An OSPF network LSA: the LSA header, the mask and the attached-router count.
class CBasePDUOSPF_NetworkLSA : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUOSPF_NetworkLSA(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    // The constructor fills these pointers in; languageChange() needs them all, so a new widget
    // must be created before that call.
    QLabel* textLabel13_2;
    QLabel* textLabel13;
    QLabel* textLabel12_2;
    QTextEdit* m_txtLSAAge;
    QTextEdit* m_txtLsCheckSum;
    QTextEdit* m_txtLength;
    QTextEdit* m_txtOption;
    QTextEdit* m_txtLSType;
    QLabel* textLabel14_2;
    QLabel* textLabel15_2;
    QTextEdit* m_txtLinkStateID;
    QTextEdit* m_txtAdvertRouter;
    QTextEdit* m_txtLsSeqNum;
    QTextEdit* m_txtNetMask;
    QTextEdit* m_txtAttachRouter;

protected slots:
    virtual void languageChange();
};
