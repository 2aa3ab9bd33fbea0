/*
 * Lays out the interface of a page that shows a UDP header as text boxes. The boxes are public
 * pointers, so code outside the class can fill them, and languageChange is virtual so that a
 * subclass can supply other captions.
 */
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

// The UDP header: ports, length, checksum and the data row.
class CBasePDUUDP : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUUDP(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLineEdit* m_bitsLabel3;
    QLineEdit* m_bitsLabel3_2_2;
    QLineEdit* m_bitsLabel1;
    QLineEdit* m_unitsLabel;
    QLabel* m_headerType;
    QTextEdit* m_txtLength;
    QTextEdit* m_txtChecksum;
    QTextEdit* m_txtData;
    QTextEdit* m_txtDestPort;
    QTextEdit* m_txtSourcePort;

protected slots:
    virtual void languageChange();
};
