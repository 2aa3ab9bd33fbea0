/*
 * Declares the blank OSPF pages that the packet views derive from. A form creates and titles its
 * boxes in its constructor, and the derived view then writes values through the public members.
 * The member names are therefore shared with the views: renaming a box here means changing the
 * view that fills it.
 */
#pragma once

#include <QtWidgets/QWidget>

// The views call methods on these widgets and must include the full Qt headers themselves.
class QLabel;
class QLineEdit;
class QTextEdit;

// An OSPF hello: the common header and the hello fields.
class CBasePDU_OSPFHELLO : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDU_OSPFHELLO(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    // None of the widget pointers has a default value; the constructor assigns them before it
    // calls languageChange().
    QLineEdit* m_bitsLabel1;
    QLabel* m_headerType;
    QLineEdit* m_bitsLabel1_2;
    QLineEdit* m_bitsLabel1_3;
    QTextEdit* m_txtVersionNum;
    QTextEdit* m_txtType1;
    QTextEdit* m_txtPacketLen;
    QTextEdit* m_txtRouterID;
    QTextEdit* m_txtAreaID;
    QTextEdit* m_txtCheckSum;
    // The spelling of this member and the next one differs from the other forms, so code that
    // handles several forms cannot assume the same names.
    QTextEdit* m_txtAutType;
    QTextEdit* m_txtAuthetication;
    QTextEdit* m_txtNetworkMask;
    QTextEdit* m_txtHelloInterval;
    QTextEdit* m_txtOption;
    QTextEdit* m_txtRouter;
    QTextEdit* m_txtRouterDead;
    QTextEdit* m_txtDesignatedRouter;
    QTextEdit* m_txtBackupDesg;
    QTextEdit* m_txtNeighbor;

protected slots:
    virtual void languageChange();
};

// The common OSPF header of a link-state request.
class CBasePDU_OSPFLinkStRequest : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDU_OSPFLinkStRequest(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* textLabel10;
    QLabel* textLabel12_2;
    QTextEdit* m_txtVersionNum;
    // The digit in the name is the OSPF packet type, 3 for a request; the hello has m_txtType1 and
    // the update m_txtType4.
    QTextEdit* m_txtType3;
    QTextEdit* m_txtPacketLen;
    QTextEdit* m_txtRouterID;
    QTextEdit* m_txtAreaID;
    // This box and m_Authentication lack the txt prefix that the other forms use for them.
    QTextEdit* m_CheckSum;
    QTextEdit* m_txtAuthType;
    QTextEdit* m_Authentication;
    QLabel* textLabel11;
    QLabel* textLabel12;

protected slots:
    virtual void languageChange();
};

// The common OSPF header of a link-state update and its LSA count.
class CBasePDU_OSPFLinkState_Update : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDU_OSPFLinkState_Update(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* textLabel18;
    QLabel* textLabel20_2;
    QTextEdit* m_txtVersionNum;
    QTextEdit* m_txtType4;
    QTextEdit* m_txtPacketLen;
    QTextEdit* m_txtRouterID;
    QTextEdit* m_txtAreaID;
    QTextEdit* m_txtCheckSum;
    QTextEdit* m_txtAuthType;
    QTextEdit* m_txtAuthentication;
    QTextEdit* m_txtLSA;
    QLabel* textLabel19;
    QLabel* textLabel20;

protected slots:
    // A protected slot, so outside code cannot call it directly, though a signal connection can
    // still reach it.
    virtual void languageChange();
};

// One entry of a link-state request: the LSA asked for.
class CBasePDU_OSPFRequestHeader : public QWidget
{
    Q_OBJECT
public:
    explicit CBasePDU_OSPFRequestHeader(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* textLabel13;
    QLabel* textLabel14;
    QLabel* textLabel15;
    // Declared before m_txtLSType, although the page shows the LS type in the row above.
    QTextEdit* m_txtLinkStateID;
    QTextEdit* m_txtLSType;
    QTextEdit* m_txtAdvertRouter;
    QLabel* textLabel12_2;

protected slots:
    virtual void languageChange();
};
