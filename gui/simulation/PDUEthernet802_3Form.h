/*
 * Declares a page widget with public pointers to its ruler labels, title and field boxes, so code
 * outside the class can reach a single box directly.
 */
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

// An IEEE 802.3 frame, with its start frame delimiter, under a byte ruler.
class CBasePDUEthernet802_3 : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUEthernet802_3(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    // These pointers have no initialiser here, so each one is usable only after a constructor has
    // set it.
    QLineEdit* m_bitsLabel3;
    QLineEdit* m_bitsLabel1;
    QLineEdit* m_unitsLabel;
    QLineEdit* m_bitsLabel4;
    QTextEdit* m_txtLength;
    QTextEdit* m_txtPreamble;
    QLineEdit* m_bitsLabel6;
    QTextEdit* m_txtFCS;
    QLineEdit* m_bitsLabel2;
    QTextEdit* m_txtData;
    QTextEdit* m_txtSrcAddr;
    QLineEdit* m_bitsLabel5;
    QTextEdit* m_txtSFD;
    QTextEdit* m_txtDestAddr;
    QLabel* m_headerType;

protected slots:
    virtual void languageChange();
};
