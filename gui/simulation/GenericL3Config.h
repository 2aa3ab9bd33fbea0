#pragma once

#include "engine/core/IpAddress.h"

#include <QtWidgets/QWidget>

class QGridLayout;
class QLabel;
class QLineEdit;

// The network and transport settings of a complex PDU: destination, TTL, sequence number and ports.
class CBaseGenericL3Config : public QWidget
{
    Q_OBJECT
public:
    explicit CBaseGenericL3Config(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* m_ipAddressLabel;
    QLineEdit* m_txtIPAddress;
    QLabel* m_TTLLabel;
    QLineEdit* m_txtTTL;
    QLabel* m_seqNumLabel;
    QLineEdit* m_txtSeqNum;
    QLabel* m_srcPortLabel;
    QLineEdit* m_txtSrcPort;
    QLabel* m_destPortLabel;
    QLineEdit* m_txtDestPort;
    QGridLayout* m_grid;

protected slots:
    virtual void languageChange();
};

// The page the complex PDU dialog fills and reads back; it checks its own visible fields.
class CGenericL3Config : public CBaseGenericL3Config
{
    Q_OBJECT
public:
    explicit CGenericL3Config(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    // Invalid when the text is not a dotted-decimal address.
    CIpAddress getDestinationAddress() const;
    void setDestinationAddress(const CIpAddress& address);
    // Each field as an unsigned decimal number, 0 when it is not one.
    unsigned getTtl() const;
    unsigned getSequenceNumber() const;
    unsigned getSourcePort() const;
    unsigned getDestinationPort() const;
    // True when every visible field holds an acceptable value; otherwise one message and false.
    bool validate();

protected slots:
    void languageChange() override;
};
