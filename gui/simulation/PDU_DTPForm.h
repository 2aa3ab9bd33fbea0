/*
 * Declares the page widgets for a DTP frame, HTTP data and an OSPF database description. Their
 * boxes are public so that other code can fill them, while the titles come from each class's
 * languageChange(), which its constructor calls once the boxes exist.
 */
#pragma once

#include <QtWidgets/QWidget>

// Only pointers are declared below, so these names suffice; code that calls methods on a box has
// to include the Qt header itself.
class QLabel;
class QLineEdit;
class QTextEdit;

// A trunk negotiation frame: the version byte and four type-length-value records.
class CBasePDU_DTP : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDU_DTP(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    // These pointers have no initialisers and get their values in the constructor body, so nothing
    // may use them before that point.
    QLabel* m_headerType;
    QLineEdit* m_bitsLabel1;
    QTextEdit* m_txtVersion;
    QTextEdit* m_txtType1;
    QTextEdit* m_txtLenght;
    QLineEdit* m_bitsLabel1_3;
    QLineEdit* m_bitsLabel1_2;
    QTextEdit* m_txtDomainName;
    QTextEdit* m_txtLengthPlus;
    QTextEdit* m_txtType2;
    QTextEdit* m_txtLengthtype2;
    QTextEdit* m_txtLengthtype3;
    QTextEdit* m_txtType3;
    QTextEdit* m_txtStatus;
    // Continues m_txtLengthtype3 on the next row.
    QTextEdit* textEdit44;
    QTextEdit* m_DtpType;
    QTextEdit* m_txtType4;
    QTextEdit* m_txtMacstart;
    QTextEdit* m_txtLenghtType4;
    QTextEdit* m_txtNeighborAdd;

protected slots:
    // Overriding this does not change the titles written during construction, because the
    // constructor calls this class's version by name.
    virtual void languageChange();
};

// The data of an HTTP message, as one box.
class CBasePDU_HTTP : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDU_HTTP(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* textLabel5;
    QTextEdit* m_txtHttpData;

protected slots:
    virtual void languageChange();
};

// An OSPF database description: the common OSPF header and the description fields.
class CBasePDU_OSPFDataBaseDesc : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDU_OSPFDataBaseDesc(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* textLabel7;
    QLabel* textLabel9_2;
    QTextEdit* m_txtVersionNum;
    QTextEdit* m_txtType2;
    QTextEdit* m_txtPacketLen;
    QTextEdit* m_txtRouterID;
    QTextEdit* m_txtAreaID;
    QTextEdit* m_txtCheckSum;
    QTextEdit* m_txtAuthType;
    QTextEdit* m_txtAuthentication;
    QTextEdit* m_txtInterface;
    QTextEdit* m_txtOption;
    QTextEdit* m_txtIMMS;
    QTextEdit* m_txtDDSequenceNum;
    QLabel* textLabel8;
    QLabel* textLabel9;

protected slots:
    virtual void languageChange();
};
