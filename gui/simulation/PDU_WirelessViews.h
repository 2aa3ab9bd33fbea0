#pragma once

#include "gui/simulation/PDU_WirelessForms.h"

namespace Telnet {
class CTelnetPacket;
}
namespace Tftp {
class CTftpHeader;
}
namespace Wireless {
class CWirelessHeader;
}
namespace Arp {
class CArpPacket;
}
namespace Lnq {
class CLnqFrame;
}

// The Telnet, TFTP, wireless, ARP and LNQ views. Each names itself after its class when given no name.
class CPDU_TelnetData : public CBasePDU_TelnetData
{
    Q_OBJECT
public:
    CPDU_TelnetData(QWidget* parent, const Telnet::CTelnetPacket* packet, const char* name = nullptr,
        Qt::WindowFlags flags = {});
};

class CPDU_TFTP : public CBasePDU_TFTP
{
    Q_OBJECT
public:
    CPDU_TFTP(QWidget* parent, const Tftp::CTftpHeader* header, const char* name = nullptr,
        Qt::WindowFlags flags = {});
};

class CPDU_Wireless : public CBasePDU_Wireless
{
    Q_OBJECT
public:
    CPDU_Wireless(QWidget* parent, const Wireless::CWirelessHeader* header, const char* name = nullptr,
        Qt::WindowFlags flags = {});
};

class CPDUARP : public CBasePDUARP
{
    Q_OBJECT
public:
    CPDUARP(QWidget* parent, const Arp::CArpPacket* packet, const char* name = nullptr,
        Qt::WindowFlags flags = {});

protected slots:
    void languageChange() override;
};

// The page shows the form's diagram alone: every LNQ frame reads the same.
class CPDULNQ : public CBasePDULNQ
{
    Q_OBJECT
public:
    CPDULNQ(
        QWidget* parent, const Lnq::CLnqFrame* frame, const char* name = nullptr, Qt::WindowFlags flags = {});

protected slots:
    void languageChange() override;
};
