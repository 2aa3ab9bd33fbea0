/*
 * Declares a page widget that exposes its ruler labels and field boxes as public pointers, with
 * one virtual slot that a subclass may override.
 */
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

// An HDLC frame as one row of bit fields at 5 pixels a bit.
class CBasePDUHDLC : public QWidget
{
    Q_OBJECT
public:
    // A single argument is enough to call this, so explicit prevents an implicit conversion from
    // QWidget*.
    explicit CBasePDUHDLC(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLineEdit* m_bitsLabel1;
    QLineEdit* m_bitsLabel5;
    QLineEdit* m_bitsLabel2;
    QLineEdit* m_bitsLabel3_2;
    QLineEdit* m_bitsLabel5_2_2;
    QTextEdit* m_txtData;
    QLineEdit* m_unitsLabel;
    QLineEdit* m_bitsLabel3;
    QLineEdit* m_bitsLabel5_2;
    QLabel* m_headerType;
    QTextEdit* m_txtFlag;
    QTextEdit* m_txtAddr;
    QTextEdit* m_txtControl;
    QTextEdit* m_txtFCS;
    QTextEdit* m_txtEndFlag;

protected slots:
    virtual void languageChange();
};
