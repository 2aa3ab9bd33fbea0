#pragma once

#include <QtWidgets/QWidget>

class QTextEdit;

// The parameters TLV of an EIGRP packet: the K values and the hold time.
class CBasePDUEIGRPTLV_Parameters : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUEIGRPTLV_Parameters(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QTextEdit* m_txtType;
    QTextEdit* m_txtDestLength;
    QTextEdit* m_txtK1;
    QTextEdit* m_txtK2;
    QTextEdit* m_txtK3;
    QTextEdit* m_txtK4;
    QTextEdit* m_txtK5;
    QTextEdit* m_txtReserved;
    QTextEdit* m_txtHoldTime;

protected slots:
    virtual void languageChange();
};
