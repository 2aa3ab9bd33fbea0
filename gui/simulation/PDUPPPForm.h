#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

// A PPP frame as one row of bit fields at 5 pixels a bit.
class CBasePDUPPP : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUPPP(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLineEdit* m_bitsLabel3;
    QLineEdit* m_bitsLabel3_2_2;
    QLineEdit* m_bitsLabel1;
    QLineEdit* m_bitsLabel3_2;
    QLineEdit* m_bitsLabel2;
    QLabel* m_headerType;
    QLineEdit* m_bitsLabel5;
    QLineEdit* m_bitsLabel5_2_2;
    QLineEdit* m_bitsLabel5_2_2_2;
    QLineEdit* m_unitsLabel;
    QTextEdit* m_txtFlag;
    QTextEdit* m_txtAddr;
    QTextEdit* m_txtLCP;
    QTextEdit* m_txtFCS;
    QTextEdit* m_txtEndFlag;
    QTextEdit* m_txtProtocol;
    QTextEdit* m_txtCTR;

protected slots:
    virtual void languageChange();
};
