/*
 * Gives the VTP request page its interface. The label and box pointers are public and are set in
 * the constructor, so a subclass or outside code can overwrite the captions with packet values
 * afterwards.
 */
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QTextEdit;

// A VTP advertisement request, ruled in bytes.
class CBasePDUVTP_Request : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUVTP_Request(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* textLabel1;
    QLabel* m_headerType;
    QTextEdit* m_txtVersion;
    QTextEdit* m_txtCode;
    QTextEdit* m_txtReserved;
    QTextEdit* m_txtStartValue;
    QTextEdit* m_TxtDomainName;
    QTextEdit* m_txtDomain;
    QLabel* textLabel2;
    QLabel* textLabel3;

protected slots:
    virtual void languageChange();
};
