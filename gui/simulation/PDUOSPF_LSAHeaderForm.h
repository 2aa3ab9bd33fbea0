/*
 * Declares the form whose constructor creates the labels and boxes and whose languageChange()
 * gives them their texts.
 */
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QTextEdit;

// An OSPF LSA header, ruled in bytes.
class CBasePDUOSPF_LSAHeader : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUOSPF_LSAHeader(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    // The constructor sets these pointers before it first calls languageChange(), which uses them
    // without a null check.
    QLabel* textLabel24;
    QLabel* textLabel26_2;
    QTextEdit* m_txtLSAAge;
    QTextEdit* m_txtOptions;
    QLabel* textLabel25;
    QTextEdit* m_txtLSType;
    QLabel* textLabel26;
    QTextEdit* m_txtLinkStateID;
    QTextEdit* m_txtAdvertRouter;
    QTextEdit* m_txtLSSeqNum;
    QTextEdit* m_txtLsCheckSum;
    QTextEdit* m_txtLength;

protected slots:
    virtual void languageChange();
};
