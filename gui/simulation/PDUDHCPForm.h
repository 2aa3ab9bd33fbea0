/*
 * Declares the DHCP header page, whose constructor creates the child widgets and whose
 * languageChange() captions them.
 */
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

// A DHCP message in 32-bit rows; the long fields keep one row and name their length.
class CBasePDUDHCP : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUDHCP(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    // These pointers are set in the constructor. The page owns the widgets as their Qt parent, so
    // a holder of a pointer must not delete it.
    QLineEdit* m_bitsLabel3;
    QTextEdit* m_txtRAAddr;
    QTextEdit* m_txtTID;
    QTextEdit* m_txtCHWAddr;
    QTextEdit* m_txtHWType;
    QLineEdit* m_bitsLabel4;
    QTextEdit* m_txtHWLen;
    QTextEdit* m_txtFile;
    QTextEdit* m_txtYCAddr;
    QTextEdit* m_txtOP;
    QLineEdit* m_bitsLabel2;
    QTextEdit* m_txtHops;
    QTextEdit* m_txtServerHostName;
    QTextEdit* m_txtOptions;
    QLineEdit* m_bitsLabel1;
    QTextEdit* m_txtSECS;
    QTextEdit* m_txtFlags;
    QTextEdit* m_txtCAddr;
    QTextEdit* m_txtSAddr;
    QLineEdit* m_unitsLabel;
    QLabel* m_headerType;

protected slots:
    virtual void languageChange();
};
