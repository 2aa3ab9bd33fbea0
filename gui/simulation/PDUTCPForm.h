#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

// The TCP header in 32-bit rows, 35 pixels high, under a bit ruler.
class CBasePDUTCP : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUTCP(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLineEdit* m_bitsLabel1;
    QLineEdit* m_bitsLabel3;
    QLineEdit* m_bitsLabel3_2_2;
    QLineEdit* m_unitsLabel;
    QLabel* m_headerType;
    QTextEdit* m_txtSourcePort;
    QTextEdit* m_txtDestPort;
    QTextEdit* m_txtSeqNum;
    QTextEdit* m_txtAckNum;
    QTextEdit* m_txtWindow;
    QTextEdit* m_txtReserved_2;
    QTextEdit* m_txtReserved;
    QTextEdit* m_txtOffset;
    QTextEdit* m_txtChecksum;
    QTextEdit* m_txtUrgentPointer;
    QTextEdit* m_txtPadding;
    QTextEdit* m_txtOption;
    QTextEdit* m_txtData;

protected slots:
    virtual void languageChange();
};
