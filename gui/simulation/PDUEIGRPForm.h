/*
 * Declares the page for the fixed EIGRP header. The widget pointers are public, have no
 * initialisers and hold nothing usable until the constructor has assigned them.
 */
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

// The fixed header of an EIGRP packet.
class CBasePDUEIGRP : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUEIGRP(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QTextEdit* m_txtAckNum;
    QLineEdit* m_bitsLabel2_2;
    QLineEdit* m_bitsLabel2;
    QLineEdit* m_bitsLabel4;
    QTextEdit* m_txtVersion;
    QLineEdit* m_bitsLabel3_2;
    QLineEdit* m_unitsLabel;
    QTextEdit* m_txtFlags;
    QTextEdit* m_txtASNum;
    QTextEdit* m_txtOP;
    QTextEdit* m_txtSeqNum;
    QLineEdit* m_bitsLabel3;
    QLineEdit* m_bitsLabel1;
    QLabel* m_headerType;
    QTextEdit* m_txtChecksum;

protected slots:
    // Virtual, so a derived page can add its own text; an override that skips this version leaves
    // the captions here in the old language.
    virtual void languageChange();
};
