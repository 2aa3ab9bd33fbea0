#pragma once

#include <QtWidgets/QWidget>

class QLabel;
class QTextEdit;

// A DNS message: the identifier, the flag and code row and the four record counts.
class CBasePDU_DNSHeader : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDU_DNSHeader(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* textLabel5;
    QLabel* textLabel13;
    QTextEdit* m_txtID;
    QTextEdit* m_txtRcode;
    QTextEdit* m_txtZ;
    QTextEdit* m_txtRA;
    QTextEdit* m_txtTC;
    QTextEdit* m_txtAA;
    QTextEdit* m_txtOpcode;
    QTextEdit* m_txtQR;
    QTextEdit* m_txtQDcount;
    QTextEdit* m_txtAnCount;
    QTextEdit* m_txtNSCount;
    QTextEdit* m_txtArCount;
    QLabel* textLabel6;
    QLabel* textLabel7;
    QLabel* textLabel9;
    QLabel* textLabel8;
    QLabel* textLabel10;
    QLabel* textLabel11;
    QLabel* textLabel12;
    QTextEdit* m_txtRD;

protected slots:
    virtual void languageChange();
};

// One question record: the name, its type and class.
class CBasePDU_DNSQuestion : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDU_DNSQuestion(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* textLabel14;
    QTextEdit* m_txtName;
    QTextEdit* m_txtType;
    QTextEdit* m_txtClass;
    QLabel* textLabel16;
    QLabel* textLabel15;
    QLabel* textLabel17;

protected slots:
    virtual void languageChange();
};

// One answer record: the question's fields, the time to live and the address.
class CBasePDU_DNSAnswer : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDU_DNSAnswer(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* textLabel18;
    QLabel* textLabel19;
    QTextEdit* m_txtName;
    QTextEdit* m_txtType;
    QTextEdit* m_txtClass;
    QTextEdit* m_txtTtl;
    QTextEdit* m_txtLenght;
    QTextEdit* m_txtAddress;
    QTextEdit* m_txtAddPlus;
    QLabel* textLabel20;
    QLabel* textLabel21;

protected slots:
    virtual void languageChange();
};
