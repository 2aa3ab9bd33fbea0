/*
 * Gives the VTP summary page its interface. The widgets are public and are created in the
 * constructor, so packet values can be written over the captions later. Running languageChange
 * again would put the captions back in place of those values.
 */
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QTextEdit;

// A VTP summary advertisement, ruled in bytes.
class CBasePDUVTP_Summary : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUVTP_Summary(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* textLabel1;
    QLabel* m_headerType;
    QTextEdit* m_txtConfRevNo;
    QTextEdit* m_TxtUpdateId;
    QTextEdit* m_TxtUpdateTime;
    QTextEdit* m_txtMd5Digest;
    QTextEdit* m_txtVtpVersion;
    QTextEdit* m_txtVtpCode;
    QTextEdit* m_txtVtpFollower;
    QTextEdit* m_txtVtpMgtLen;
    QTextEdit* m_TxtVtpMangDomain;
    QLabel* textLabel2_2;
    QLabel* textLabel2;
    QLabel* textLabel2_3;
    QLabel* textLabel3;

protected slots:
    virtual void languageChange();
};
