/*
 * Gives the VTP subset page its interface. Its widgets are public pointers that are valid once the
 * constructor has run, and languageChange can be overridden to change the captions.
 */
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QTextEdit;

// A VTP subset advertisement, ruled in bytes.
class CBasePDUVTP_Subset : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUVTP_Subset(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* textLabel4;
    QLabel* textLabel11;
    QTextEdit* m_txtMangementName;
    QTextEdit* m_txtCode;
    QTextEdit* m_txtSequence;
    QLabel* textLabel5;
    QLabel* textLabel6;
    QTextEdit* m_txtVersion;
    QTextEdit* m_txtDomainLen;
    QTextEdit* m_txtConfigRevNo;

protected slots:
    virtual void languageChange();
};
