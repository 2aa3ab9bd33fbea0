#pragma once

#include "gui/simulation/PDUEIGRPForm.h"
#include "gui/simulation/PDUEIGRPTLV_InternalForm.h"
#include "gui/simulation/PDUEIGRPTLV_ParametersForm.h"
#include "gui/simulation/PDUEIGRPTLV_SoftwareVersionForm.h"
#include "gui/simulation/PDURIPRouteForm.h"
#include "gui/simulation/PDURIPv2Form.h"

namespace Rip {
class CRipPacket;
class CRipRoutePacket;
} // namespace Rip
namespace Eigrp {
class CEigrpPacket;
class CEigrpInternal;
class CEigrpParameters;
class CEigrpSoftwareVersion;
} // namespace Eigrp

// The RIP and EIGRP views: a message's header, and one page per route entry or TLV.
class CPDURIPv2 : public CBasePDURIPv2
{
    Q_OBJECT
public:
    CPDURIPv2(QWidget* parent, const Rip::CRipPacket* packet, const char* name = nullptr,
        Qt::WindowFlags flags = {});

protected slots:
    void languageChange() override;
};

class CPDURIPRoute : public CBasePDURIPRoute
{
    Q_OBJECT
public:
    // The version is the carrying message's: version 1 entries have no tag and no mask.
    CPDURIPRoute(QWidget* parent, const Rip::CRipRoutePacket* route, int version, const char* name = nullptr,
        Qt::WindowFlags flags = {});

protected slots:
    void languageChange() override;
};

class CPDUEIGRP : public CBasePDUEIGRP
{
    Q_OBJECT
public:
    CPDUEIGRP(QWidget* parent, const Eigrp::CEigrpPacket* packet, const char* name = nullptr,
        Qt::WindowFlags flags = {});

protected slots:
    void languageChange() override;
};

class CPDUEIGRPTLV_Internal : public CBasePDUEIGRPTLV_Internal
{
    Q_OBJECT
public:
    CPDUEIGRPTLV_Internal(QWidget* parent, const Eigrp::CEigrpInternal* tlv, const char* name = nullptr,
        Qt::WindowFlags flags = {});

protected slots:
    void languageChange() override;
};

class CPDUEIGRPTLV_Parameters : public CBasePDUEIGRPTLV_Parameters
{
    Q_OBJECT
public:
    CPDUEIGRPTLV_Parameters(QWidget* parent, const Eigrp::CEigrpParameters* tlv, const char* name = nullptr,
        Qt::WindowFlags flags = {});

protected slots:
    void languageChange() override;
};

class CPDUEIGRPTLV_SoftwareVersion : public CBasePDUEIGRPTLV_SoftwareVersion
{
    Q_OBJECT
public:
    CPDUEIGRPTLV_SoftwareVersion(QWidget* parent, const Eigrp::CEigrpSoftwareVersion* tlv,
        const char* name = nullptr, Qt::WindowFlags flags = {});

protected slots:
    void languageChange() override;
};
