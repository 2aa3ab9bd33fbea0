/*
 * Declares the acknowledgment's header form; its boxes are public, so other code can reach them
 * once the constructor has run.
 */
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QTextEdit;

// The OSPF packet header of a link-state acknowledgment.
class CBasePDUOSPF_LinkState_Acknwld : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUOSPF_LinkState_Acknwld(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* textLabel21;
    QLabel* textLabel23_2;
    QTextEdit* m_txtVersionNum;
    QTextEdit* m_txtType5;
    QTextEdit* m_txtPacketLen;
    QLabel* textLabel22;
    QLabel* textLabel23;
    QTextEdit* m_txtRouterID;
    QTextEdit* m_txtAreaID;
    QTextEdit* m_txtAuthType;
    QTextEdit* m_txtCheckSum;
    QTextEdit* m_txtAuthentication;

protected slots:
    // Virtual so that a derived page can replace it, though the constructor still runs this
    // class's version.
    virtual void languageChange();
};
