/*
 * Declares the page for a TLV whose value is shown as one undivided box. The constructor sets the
 * three pointers.
 */
#pragma once

#include <QtWidgets/QWidget>

class QTextEdit;

// Any EIGRP TLV: type, length and value.
class CBasePDUEIGRPTLV : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUEIGRPTLV(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QTextEdit* m_txtType;
    QTextEdit* m_txtDestLength;
    QTextEdit* m_txtDestValue;

protected slots:
    virtual void languageChange();
};
