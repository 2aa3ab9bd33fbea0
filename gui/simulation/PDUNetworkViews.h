/*
 * Declares four pages that each put one protocol header's values into a base form. A page gets its
 * data through the constructor alone and adds no fields, so showing another header takes a new
 * page.
 */
#pragma once

#include "gui/simulation/PDUICMPHeaderForm.h"
#include "gui/simulation/PDUIPForm.h"
#include "gui/simulation/PDUTCPForm.h"
#include "gui/simulation/PDUUDPForm.h"

namespace Ip {
// Forward declarations are enough here because the constructors take pointers; the .cpp includes
// the full types.
class CIpHeader;
}
namespace Icmp {
class CIcmpMessage;
}
namespace Tcp {
class CTcpHeader;
}
namespace Udp {
class CUdpHeader;
}

// The network and transport header views. Their languageChange() keeps the values they wrote.
class CPDUIP : public CBasePDUIP
{
    Q_OBJECT
public:
    CPDUIP(
        QWidget* parent, const Ip::CIpHeader* header, const char* name = nullptr, Qt::WindowFlags flags = {});

protected slots:
    // While the base constructor runs, C++ still calls the base version of this slot, because the
    // derived part does not exist yet.
    void languageChange() override;
};

class CPDUICMPHeader : public CBasePDUICMPHeader
{
    Q_OBJECT
public:
    CPDUICMPHeader(QWidget* parent, const Icmp::CIcmpMessage* message, const char* name = nullptr,
        Qt::WindowFlags flags = {});

protected slots:
    void languageChange() override;
};

class CPDUTCP : public CBasePDUTCP
{
    Q_OBJECT
public:
    CPDUTCP(QWidget* parent, const Tcp::CTcpHeader* header, const char* name = nullptr,
        Qt::WindowFlags flags = {});

protected slots:
    void languageChange() override;
};

class CPDUUDP : public CBasePDUUDP
{
    Q_OBJECT
public:
    CPDUUDP(QWidget* parent, const Udp::CUdpHeader* header, const char* name = nullptr,
        Qt::WindowFlags flags = {});

protected slots:
    void languageChange() override;
};
