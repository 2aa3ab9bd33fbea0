#pragma once

#include "engine/core/IpAddress.h"

#include <QtWidgets/QWidget>

class QGridLayout;
class QLabel;
class QLineEdit;

// The network and transport fields of a complex PDU: destination address, TTL, sequence number and ports.
class CBaseGenericL3Config : public QWidget
{
    Q_OBJECT
public:
    explicit CBaseGenericL3Config(QWidget* parent = nullptr, const QString& name = QString(), Qt::WindowFlags flags = {});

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
    QGridLayout* CBaseGenericL3ConfigLayout;

protected slots:
    virtual void languageChange();
};

class CGenericL3Config : public CBaseGenericL3Config
{
    Q_OBJECT
public:
    explicit CGenericL3Config(QWidget* parent = nullptr, const QString& name = QString(), Qt::WindowFlags flags = {});

    // Invalid when the field does not hold four numbers below 256 separated by dots.
    CIpAddress destinationAddress() const;
    void setDestinationAddress(const CIpAddress& address);
    // Each field read as an unsigned decimal number; 0 when it is not one.
    unsigned ttl() const;
    unsigned sequenceNumber() const;
    unsigned sourcePort() const;
    unsigned destinationPort() const;

    // True when every shown field holds an acceptable value; otherwise one box tells the first fault.
    bool validate();

protected slots:
    void languageChange() override { }
};
