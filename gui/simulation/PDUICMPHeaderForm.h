/*
 * Declares the ICMP page widget with its boxes as public pointers.
 */
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

// The ICMP header: type, code and checksum in one 32-bit row.
class CBasePDUICMPHeader : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUICMPHeader(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLineEdit* m_bitsLabel3;
    QLineEdit* m_bitsLabel2;
    QLineEdit* m_bitsLabel3_2_2;
    QLineEdit* m_bitsLabel1;
    QLineEdit* m_unitsLabel;
    QLabel* m_headerType;
    QTextEdit* m_txtChecksum;
    QTextEdit* m_txtCode;
    QTextEdit* m_txtType;

protected slots:
    // The constructor calls this by its qualified name, so a subclass's override takes effect only
    // on later calls.
    virtual void languageChange();
};
