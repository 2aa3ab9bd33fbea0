/*
 * Declares the page for the software-version TLV, with separate boxes for the two version fields.
 * The constructor sets the pointers.
 */
#pragma once

#include <QtWidgets/QWidget>

class QTextEdit;

// The software-version TLV of an EIGRP packet.
class CBasePDUEIGRPTLV_SoftwareVersion : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUEIGRPTLV_SoftwareVersion(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QTextEdit* m_txtEIGRPVer;
    QTextEdit* m_txtQELVer;
    QTextEdit* m_txtType;
    QTextEdit* m_txtDestLength;

protected slots:
    virtual void languageChange();
};
