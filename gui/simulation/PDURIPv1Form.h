#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

// A whole RIPv1 message with its first route entry.
class CBasePDURIPv1 : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDURIPv1(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QTextEdit* m_txtCMD;
    QLineEdit* m_bitsLabel3;
    QTextEdit* m_txtZero1;
    QTextEdit* m_txtMetric;
    QTextEdit* m_txtZero3;
    QTextEdit* m_txtAddrFamily;
    QLineEdit* m_bitsLabel1;
    QTextEdit* m_txtVersion;
    QLineEdit* m_bitsLabel2_2;
    QTextEdit* m_txtIP;
    QTextEdit* m_txtAdditional;
    QTextEdit* m_txtZero4;
    QLineEdit* m_unitsLabel;
    QTextEdit* m_txtZero2;
    QLineEdit* m_bitsLabel4;
    QLineEdit* m_bitsLabel3_2;
    QLineEdit* m_bitsLabel2;
    QLabel* m_headerType;

protected slots:
    virtual void languageChange();
};
