#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

// The four-byte RIP header.
class CBasePDURIPv2 : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDURIPv2(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLineEdit* m_bitsLabel3;
    QLineEdit* m_bitsLabel3_2;
    QLineEdit* m_unitsLabel;
    QLineEdit* m_bitsLabel2_2;
    QLineEdit* m_bitsLabel1;
    QLineEdit* m_bitsLabel4;
    QTextEdit* m_txtVersion;
    QLineEdit* m_bitsLabel2;
    QLabel* m_headerType;
    QTextEdit* m_txtZero;
    QTextEdit* m_txtCMD;

protected slots:
    virtual void languageChange();
};
