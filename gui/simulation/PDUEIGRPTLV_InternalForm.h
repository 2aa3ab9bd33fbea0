/*
 * Declares the page for the internal-route TLV, one box per field. The members are listed in the
 * order the constructor makes them, not in the order they appear on the page, where the length box
 * sits beside the type.
 */
#pragma once

#include <QtWidgets/QWidget>

class QTextEdit;

// The internal-route TLV of an EIGRP packet.
class CBasePDUEIGRPTLV_Internal : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUEIGRPTLV_Internal(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QTextEdit* m_txtType;
    QTextEdit* m_txtBandwidth;
    QTextEdit* m_txtMTU;
    QTextEdit* m_txtHopCount;
    QTextEdit* m_txtReliability;
    QTextEdit* m_txtLoad;
    QTextEdit* m_txtReserved;
    QTextEdit* m_txtPrefix;
    QTextEdit* m_txtDestination;
    QTextEdit* m_txtDelay;
    QTextEdit* m_txtNextHop;
    QTextEdit* m_txtDestLength;

protected slots:
    virtual void languageChange();
};
