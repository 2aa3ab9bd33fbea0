/*
 * Declares the page widget for one frame drawing as a set of public child pointers plus one
 * overridable slot.
 */
#pragma once

#include <QtWidgets/QWidget>

// Forward declarations are enough while the class holds only pointers; code that calls through
// them must include the full Qt headers.
class QLabel;
class QLineEdit;
class QTextEdit;

// An IEEE 802.3z frame: the 802.3 layout with an extension behind the FCS.
class CBasePDUEthernet802_3z : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUEthernet802_3z(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLineEdit* m_bitsLabel6;
    QTextEdit* m_txtData;
    QLineEdit* m_bitsLabel1;
    QTextEdit* m_txtExtension;
    QTextEdit* m_txtLength;
    QTextEdit* m_txtFCS;
    QTextEdit* m_txtDestAddr;
    QTextEdit* m_txtPreamble;
    QLineEdit* m_bitsLabel5;
    QLineEdit* m_bitsLabel3;
    QLineEdit* m_bitsLabel4;
    QTextEdit* m_txtSrcAddr;
    QLineEdit* m_bitsLabel2;
    QLineEdit* m_unitsLabel;
    QTextEdit* m_txtSFD;
    QLabel* m_headerType;

protected slots:
    virtual void languageChange();
};
