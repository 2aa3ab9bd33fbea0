/*
 * Declares the page for an 802.11 frame. Field boxes are QTextEdit, while the ruler numbers and
 * the unit are QLineEdit; the forward declarations are enough for the pointers here, but code that
 * uses the widgets has to include their headers.
 */
#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

// An IEEE 802.11 frame under a byte ruler.
class CBasePDUEthernet802_11 : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUEthernet802_11(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QTextEdit* m_txtCRC;
    QLineEdit* m_bitsLabel6;
    QLineEdit* m_unitsLabel;
    QLineEdit* m_bitsLabel3;
    QTextEdit* m_txtSQC;
    QTextEdit* m_txtAddr1;
    QTextEdit* m_txtFrameBody;
    QTextEdit* m_txtAddr4;
    QTextEdit* m_txtFC;
    QTextEdit* m_txtAddr2;
    QLineEdit* m_bitsLabel2;
    QTextEdit* m_txtAddr3;
    QTextEdit* m_txtDID;
    QLineEdit* m_bitsLabel4;
    QLineEdit* m_bitsLabel1;
    QLineEdit* m_bitsLabel5;
    QLabel* m_headerType;

protected slots:
    // A derived class that overrides this should still call it, or the captions, ruler and title
    // keep their former text.
    virtual void languageChange();
};
