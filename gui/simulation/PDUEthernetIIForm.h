/*
 * Declares the Ethernet II page as a widget whose boxes are public, so their texts can be replaced
 * from outside.
 */
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

// An Ethernet II frame in two rows under a byte ruler.
class CBasePDUEthernetII : public QWidget
{
    Q_OBJECT
public:
    // With defaults for all its arguments, explicit is what stops a bare QWidget* from converting
    // into a page.
    explicit CBasePDUEthernetII(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLineEdit* m_bitsLabel2;
    QLineEdit* m_bitsLabel5;
    QLineEdit* m_bitsLabel4;
    QLineEdit* m_unitsLabel;
    QTextEdit* m_txtSrcAddr;
    QTextEdit* m_txtDestAddr;
    QTextEdit* m_txtPreamble;
    QLineEdit* m_bitsLabel1;
    QLineEdit* m_bitsLabel6;
    QLabel* m_headerType;
    QTextEdit* m_txtFCS;
    QTextEdit* m_txtType;
    QTextEdit* m_txtData;

protected slots:
    virtual void languageChange();
};
