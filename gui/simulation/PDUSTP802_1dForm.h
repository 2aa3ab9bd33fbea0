#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

// A spanning-tree frame and the IEEE 802.1D BPDU it carries, under two byte rulers.
class CBasePDUSTP802_1d : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUSTP802_1d(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QTextEdit* m_txtVer;
    QLineEdit* m_bitsLabel5_2_2_2_2;
    QLineEdit* m_bitsLabel1;
    QLineEdit* m_bitsLabel5;
    QTextEdit* m_txtMsgAge;
    QTextEdit* m_txtHelloTime;
    QTextEdit* m_txtRPC;
    QLineEdit* m_bitsLabel5_2_2_2;
    QLineEdit* m_unitsLabel;
    QLineEdit* m_bitsLabel3;
    QTextEdit* m_txtFlags;
    QLineEdit* m_bitsLabel2;
    QTextEdit* m_txtIEEE_BPDU;
    QTextEdit* m_txtFC;
    QLineEdit* m_bitsLabel3_2;
    QLineEdit* m_bitsLabel5_2_2;
    QLineEdit* m_bitsLabel2_2;
    QLineEdit* m_bitsLabel5_2;
    QTextEdit* m_txtDestAddr;
    QTextEdit* m_txtBridgeID;
    QTextEdit* m_txtProID;
    QLineEdit* m_bitsLabel5_2_2_2_2_2_2;
    QTextEdit* m_txtMaxAge;
    QTextEdit* m_txtMSG;
    QTextEdit* m_txtSrcAddr;
    QLineEdit* m_bitsLabel1_2;
    QTextEdit* m_txtForwardDelay;
    QTextEdit* m_txtRootID;
    QTextEdit* m_txtLLC;
    QTextEdit* m_txtPortID;
    QLineEdit* m_bitsLabel5_2_2_2_2_2;
    QLineEdit* m_unitsLabel_2;
    QLabel* m_headerType;
    QLabel* m_headerType_2;

protected slots:
    virtual void languageChange();
};
