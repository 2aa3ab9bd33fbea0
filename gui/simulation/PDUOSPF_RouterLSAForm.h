/*
 * Declares the router LSA form, with boxes for the LSA header and for the flags, zero byte and
 * link count that follow it.
 */
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QTextEdit;

// An OSPF router LSA: the LSA header and the first word of its body.
class CBasePDUOSPF_RouterLSA : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUOSPF_RouterLSA(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* textLabel1;
    QLabel* textLabel3_2;
    QTextEdit* m_txtLsaAge;
    QTextEdit* m_txtOptions;
    QTextEdit* m_txtLsType1;
    QLabel* textLabel2;
    QLabel* textLabel3;
    QTextEdit* m_txtLinkStateID;
    QTextEdit* m_txtAdvertRouter;
    QTextEdit* m_txtLSSeqNum;
    QTextEdit* m_txtLSCheckSum;
    QTextEdit* m_txtLength;
    QTextEdit* m_txtOVEB;
    QTextEdit* m_txtO;
    QTextEdit* m_txtLinks;

protected slots:
    // An override in a derived page takes effect only after construction.
    virtual void languageChange();
};
