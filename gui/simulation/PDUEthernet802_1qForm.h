/*
 * Declares the page for a tagged Ethernet frame. It has the fields of the 802.3 page plus boxes
 * for the TPID and TCI, and does not derive from that page, so a change to the shared fields has
 * to be made in both.
 */
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

// An Ethernet frame with its IEEE 802.1Q tag at the head of the second row.
class CBasePDUEthernet802_1q : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUEthernet802_1q(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLineEdit* m_bitsLabel6;
    QLineEdit* m_bitsLabel5;
    QLineEdit* m_bitsLabel3;
    QTextEdit* m_txtSrcAddr;
    QLineEdit* m_unitsLabel;
    QTextEdit* m_txtSFD;
    QLineEdit* m_bitsLabel4;
    QTextEdit* m_txtData;
    QTextEdit* m_txtType;
    QTextEdit* m_txtPreamble;
    QLineEdit* m_bitsLabel2;
    QTextEdit* m_txtDestAddr;
    QTextEdit* m_txtFCS;
    QTextEdit* m_txtTPID;
    QLineEdit* m_bitsLabel1;
    QTextEdit* m_txtTCI;
    QLabel* m_headerType;

protected slots:
    virtual void languageChange();
};
