/*
 * Declares the BPDU diagram page. The widgets are public so that code outside the class can put
 * values in the boxes; the constructor sets the pointers, and languageChange expects them all to
 * be valid.
 */
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QTextEdit;

// A spanning-tree BPDU, 32 bits a row; the long fields run on as coloured bands over the next rows.
class CBasePDU_STPBPDU : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDU_STPBPDU(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    // The captions are numbered without regard to position: textLabel23 is bit 0 and textLabel26
    // is bit 31.
    QLabel* textLabel22;
    QLabel* textLabel28;
    QLabel* textLabel27;
    QLabel* textLabel30;
    QLabel* textLabel26;
    QLabel* textLabel25;
    QLabel* textLabel24;
    QLabel* textLabel29;
    QLabel* textLabel23;
    QTextEdit* m_txtProtocolID;
    QTextEdit* m_txtVersion;
    QTextEdit* m_txtMessageType;
    QTextEdit* m_txtFlags_3;
    QTextEdit* m_txtFlags;
    QTextEdit* m_txtFlags_2;
    QTextEdit* m_txtFlags_4;
    QTextEdit* m_txtFlags_5;
    QTextEdit* m_txtFlags_6;
    QTextEdit* m_txtFlags_7;
    // These three boxes are one field in reading order, and the title is in the middle one. The
    // bridge ID below is built the same way.
    QTextEdit* m_txtroot;
    QTextEdit* m_txtRootID;
    QTextEdit* m_txtRootleft;
    QTextEdit* m_txtRootPathCost;
    QTextEdit* m_txtRtPathLeft;
    QTextEdit* m_txtBridge;
    QTextEdit* m_txtBrideID;
    QTextEdit* m_txtBridgeleft;
    QTextEdit* m_txtPortID;
    QTextEdit* m_txtMessageAge;
    QTextEdit* m_txtMessage;
    QTextEdit* m_txtMaxAge;
    QTextEdit* m_txtHellotime;
    QTextEdit* m_txthellO;
    QTextEdit* m_txtForward;

protected slots:
    virtual void languageChange();
};
