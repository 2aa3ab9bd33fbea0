#pragma once

#include "gui/simulation/PDU_DNSForms.h"
#include "gui/simulation/PDU_DTPForm.h"

namespace Dns {
class CDnsHeader;
class CDnsQuery;
class CDnsResponse;
} // namespace Dns
namespace Dtp {
class CDtpFrame;
}
namespace Http {
class CHttpHeader;
}
namespace Ospf {
class COspfDDPacket;
}

// The views of the DNS, DTP, HTTP and OSPF database description headers: each writes its header's values
// into its page once, while it is built, and keeps nothing of the header.
class CPDU_DNSHeader : public CBasePDU_DNSHeader
{
    Q_OBJECT
public:
    CPDU_DNSHeader(QWidget* parent, const Dns::CDnsHeader* header, const char* name = nullptr,
        Qt::WindowFlags flags = {});
};

class CPDU_DNSQuestion : public CBasePDU_DNSQuestion
{
    Q_OBJECT
public:
    CPDU_DNSQuestion(
        QWidget* parent, const Dns::CDnsQuery* query, const char* name = nullptr, Qt::WindowFlags flags = {});
};

class CPDU_DNSAnswer : public CBasePDU_DNSAnswer
{
    Q_OBJECT
public:
    CPDU_DNSAnswer(QWidget* parent, const Dns::CDnsResponse* answer, const char* name = nullptr,
        Qt::WindowFlags flags = {});
};

class CPDU_DTP : public CBasePDU_DTP
{
    Q_OBJECT
public:
    CPDU_DTP(
        QWidget* parent, const Dtp::CDtpFrame* frame, const char* name = nullptr, Qt::WindowFlags flags = {});
};

class CPDU_HTTP : public CBasePDU_HTTP
{
    Q_OBJECT
public:
    CPDU_HTTP(QWidget* parent, const Http::CHttpHeader* header, const char* name = nullptr,
        Qt::WindowFlags flags = {});
};

class CPDU_OSPFDatabaseDescription : public CBasePDU_OSPFDataBaseDesc
{
    Q_OBJECT
public:
    CPDU_OSPFDatabaseDescription(QWidget* parent, const Ospf::COspfDDPacket* packet,
        const char* name = nullptr, Qt::WindowFlags flags = {});
};
