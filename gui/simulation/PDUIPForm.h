/*
 * Declares the IP page widget, whose public pointers give outside code direct access to each
 * header field's box.
 */
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

// The IPv4 header in 32-bit rows under a bit ruler; the only page that widens with its window.
class CBasePDUIP : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUIP(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QTextEdit* m_txtID;
    // The numbers in the label names are not bit positions: this one reads 4 and stands to the
    // left of m_bitsLabel2, which reads 8.
    QLineEdit* m_bitsLabel2_2;
    QTextEdit* m_txtPadding;
    QTextEdit* m_txtFlag;
    QLineEdit* m_unitsLabel;
    QTextEdit* m_txtIHL;
    QLineEdit* m_bitsLabel3;
    QTextEdit* m_txtHeaderChecksum;
    QTextEdit* m_txtSrcIP;
    QTextEdit* m_txtFragOffset;
    QLineEdit* m_bitsLabel3_2;
    QTextEdit* m_txtProtocol;
    QTextEdit* m_txtOptions;
    QLineEdit* m_bitsLabel2;
    QTextEdit* m_txtTTL;
    QTextEdit* m_txtTotalLength;
    QLineEdit* m_bitsLabel4;
    QTextEdit* m_txtVer;
    QLineEdit* m_bitsLabel1;
    QLabel* m_headerType;
    QTextEdit* m_txtDestIP;
    QTextEdit* m_txtData;
    QTextEdit* m_txtDSCP;

protected slots:
    // As a virtual slot, a connected signal reaches a subclass's override too.
    virtual void languageChange();
};
