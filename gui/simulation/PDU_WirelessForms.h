/*
 * Declares the five diagram pages for Telnet, TFTP, 802.11, ARP and LNQ. They share one pattern: a
 * constructor that creates the widgets and stores them in public pointers, and a virtual
 * languageChange that writes the texts. A derived page fills the boxes through these pointers once
 * the base constructor has finished, and may override languageChange to keep its own texts.
 */
#pragma once

#include <QtWidgets/QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QTextEdit;

// A telnet packet, as one data box.
class CBasePDU_TelnetData : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDU_TelnetData(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* textLabel4;
    QTextEdit* m_txtTelnetData;

protected slots:
    // The constructor runs this class's version even if a derived page overrides it.
    virtual void languageChange();
};

// A TFTP message, as one data box.
class CBasePDU_TFTP : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDU_TFTP(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* textLabel6;
    QTextEdit* m_txtTftpData;

protected slots:
    virtual void languageChange();
};

// An 802.11 frame header: four addresses drawn as coloured bands, closed by lines.
class CBasePDU_Wireless : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDU_Wireless(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* textLabel1;
    QLabel* textLabel2;
    QLabel* textLabel3;
    // Second piece of address 3, without a title; put values in m_txtAddress3.
    QTextEdit* m_txtAddressP3;
    // The lines mark borders between fields and depend on the coordinates of the bands, so change
    // both together.
    QFrame* line1_2_3;
    QFrame* line1_3_3;
    QFrame* line1_3_3_2;
    QFrame* line1_3_3_3;
    QFrame* line1_3_3_4;
    QFrame* line1_3_3_5;
    QFrame* line1_3_3_6;
    QLabel* textLabel4;
    QTextEdit* m_txtAddress3;
    // Second piece of address 1, without a title.
    QTextEdit* m_txtAddressPlus;
    QTextEdit* m_txtAddress1;
    QTextEdit* m_txtAddress2;
    // First piece of address 2. It is a separate box from m_txtAddress2, which has the title.
    QTextEdit* m_txtAdress;
    QFrame* line1_2_4;
    QTextEdit* m_txtSeqControl;
    QTextEdit* m_txtAddPlus;
    QTextEdit* m_txtAddress4;
    QTextEdit* m_txtDurationID;
    QFrame* line1_2_2;
    QFrame* line1_2;
    QTextEdit* m_txtFrameControl;
    // First piece of the data, in the row above m_txtData.
    QTextEdit* m_txtData1;
    QTextEdit* m_txtFCS;
    QTextEdit* m_txtData;

protected slots:
    virtual void languageChange();
};

// An ARP packet, 32 bits a row; the addresses run on as coloured bands.
class CBasePDUARP : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDUARP(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLineEdit* m_bitsLabel3;
    QLineEdit* m_bitsLabel2;
    QLineEdit* m_bitsLabel3_2_2;
    QLineEdit* m_bitsLabel1;
    QLineEdit* m_unitsLabel;
    QLabel* m_headerType;
    QTextEdit* m_txtHWType;
    QTextEdit* m_txtHLEN;
    QTextEdit* m_txtPLEN;
    QTextEdit* m_txtOperation;
    QTextEdit* m_txtProtocolType;
    QTextEdit* m_txtTIP;
    QTextEdit* m_txtSHA;
    QTextEdit* m_txtTHA;
    // First half of the source IP, with the title; m_txtSIP is the second half and has room for
    // the address.
    QTextEdit* m_txtSIP01;
    // End of the source MAC, which has just a tooltip.
    QTextEdit* m_txtSHAEnd;
    // Start of the target MAC. The text belongs in m_txtTHA, the wider piece.
    QTextEdit* m_txtTHA01;
    QTextEdit* m_txtSIP;
    QFrame* line1_3;
    QFrame* line1_3_3;
    QFrame* line1;
    QFrame* line1_4;
    QFrame* line1_4_2;
    QFrame* line1_4_3;
    QFrame* line1_2;
    QFrame* line1_3_2;

protected slots:
    virtual void languageChange();
};

// An LNQ frame and, below it, the layout of one address inside its value.
class CBasePDULNQ : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDULNQ(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    // Members ending in _2 after a label name serve the lower diagram, except m_bitsLabel2, which
    // is byte 1 of the upper one.
    QLineEdit* m_bitsLabel2_2;
    QTextEdit* m_txtType;
    QLineEdit* m_bitsLabel2;
    QTextEdit* m_txtChecksum;
    QTextEdit* m_txtVER;
    QLineEdit* m_unitsLabel;
    QLineEdit* m_bitsLabel1;
    QLineEdit* m_bitsLabel5;
    QLineEdit* m_bitsLabel4;
    QTextEdit* m_txtTTL;
    QLineEdit* m_unitsLabel_2;
    QLineEdit* m_bitsLabel3_2;
    QLineEdit* m_bitsLabel3;
    QLineEdit* m_bitsLabel6;
    QTextEdit* m_txtLen;
    QLineEdit* m_bitsLabel1_2;
    QLabel* m_headerType;
    // From here to m_txtAddress the boxes belong to the lower diagram, in byte order; m_txtValue
    // is the upper field they explain.
    QTextEdit* m_txtPro;
    QTextEdit* m_txtLength;
    QTextEdit* m_txtProtocol;
    QTextEdit* m_txtAddrLen;
    QTextEdit* m_txtAddress;
    QTextEdit* m_txtValue;
    QLabel* m_headerType_2;

protected slots:
    virtual void languageChange();
};
