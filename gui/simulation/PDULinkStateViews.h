/*
 * Declares views that put the values of one protocol object into the fields of a ready-made form.
 * The work happens in the constructors: the caller passes a parent widget and a pointer to the
 * engine object, and the classes add no data members, so they hold on to nothing from that object.
 * Compound data is spread over several views, for example a router LSA and each of its links.
 */
#pragma once

#include "gui/simulation/PDUDHCPForm.h"
#include "gui/simulation/PDUOSPF_LSAHeaderForm.h"
#include "gui/simulation/PDUOSPF_LinkState_AcknwldForm.h"
#include "gui/simulation/PDUOSPF_NetwkAttRouterForm.h"
#include "gui/simulation/PDUOSPF_NetworkLSAForm.h"
#include "gui/simulation/PDUOSPF_RouterLSAForm.h"
#include "gui/simulation/PDUOSPF_RouterLinksForm.h"
#include "gui/simulation/PDUVTP_RequestForm.h"
#include "gui/simulation/PDUVTP_SubsetForm.h"
#include "gui/simulation/PDUVTP_SummaryForm.h"
#include "gui/simulation/PDUVTP_VLAN_InformationForm.h"

namespace Ospf {
// The constructors take these by pointer only, so declaring the names keeps the engine headers out
// of code that includes this one.
class COspfLSAckPacket;
class COspfLSAHeader;
class COspfRouterLSA;
class COspfRouterLink;
class COspfNetworkLSA;
} // namespace Ospf
namespace Vtp {
class CVtpSummaryFrame;
class CVtpSubsetFrame;
class CVtpVlanInfo;
class CVtpRequestFrame;
} // namespace Vtp
namespace Dhcp {
class CDhcpPacket;
}

// The OSPF link-state, VTP and DHCP views. The OSPF and VTP ones keep the form's languageChange(), which
// puts the field names back.
class CPDUOSPF_LinkState_Acknwld : public CBasePDUOSPF_LinkState_Acknwld
{
    Q_OBJECT
public:
    CPDUOSPF_LinkState_Acknwld(QWidget* parent, const Ospf::COspfLSAckPacket* packet,
        const char* name = nullptr, Qt::WindowFlags flags = {});
};

class CPDUOSPF_LSAHeader : public CBasePDUOSPF_LSAHeader
{
    Q_OBJECT
public:
    // The header comes first: the walk hands over a copy that dies when this returns.
    CPDUOSPF_LSAHeader(const Ospf::COspfLSAHeader* header, QWidget* parent, const char* name = nullptr,
        Qt::WindowFlags flags = {});
};

// Header and link count of a router LSA; pair it with one CPDUOSPF_RouterLinks for each link.
class CPDUOSPF_RouterLSA : public CBasePDUOSPF_RouterLSA
{
    Q_OBJECT
public:
    CPDUOSPF_RouterLSA(QWidget* parent, const Ospf::COspfRouterLSA* lsa, const char* name = nullptr,
        Qt::WindowFlags flags = {});
};

class CPDUOSPF_RouterLinks : public CBasePDUOSPF_RouterLinks
{
    Q_OBJECT
public:
    CPDUOSPF_RouterLinks(QWidget* parent, const Ospf::COspfRouterLink* link, const char* name = nullptr,
        Qt::WindowFlags flags = {});
};

class CPDUOSPF_NetworkLSA : public CBasePDUOSPF_NetworkLSA
{
    Q_OBJECT
public:
    CPDUOSPF_NetworkLSA(QWidget* parent, const Ospf::COspfNetworkLSA* lsa, const char* name = nullptr,
        Qt::WindowFlags flags = {});
};

// Takes the whole network LSA and an index, unlike CPDUOSPF_RouterLinks, which is given its link
// directly.
class CPDUOSPF_NetworkAttRouter : public CBasePDUOSPF_NetwkAttRouter
{
    Q_OBJECT
public:
    // The index is below the LSA's attached-router count.
    CPDUOSPF_NetworkAttRouter(QWidget* parent, const Ospf::COspfNetworkLSA* lsa, int index,
        const char* name = nullptr, Qt::WindowFlags flags = {});
};

class CPDUVTP_Summary : public CBasePDUVTP_Summary
{
    Q_OBJECT
public:
    CPDUVTP_Summary(QWidget* parent, const Vtp::CVtpSummaryFrame* frame, const char* name = nullptr,
        Qt::WindowFlags flags = {});
};

class CPDUVTP_Subset : public CBasePDUVTP_Subset
{
    Q_OBJECT
public:
    CPDUVTP_Subset(QWidget* parent, const Vtp::CVtpSubsetFrame* frame, const char* name = nullptr,
        Qt::WindowFlags flags = {});
};

// One VLAN entry, so a subset frame with four VLANs takes four of these beside one CPDUVTP_Subset.
class CPDUVTP_VLAN_Information : public CBasePDUVTP_VLAN_Information
{
    Q_OBJECT
public:
    CPDUVTP_VLAN_Information(QWidget* parent, const Vtp::CVtpVlanInfo* entry, const char* name = nullptr,
        Qt::WindowFlags flags = {});
};

class CPDUVTP_Request : public CBasePDUVTP_Request
{
    Q_OBJECT
public:
    CPDUVTP_Request(QWidget* parent, const Vtp::CVtpRequestFrame* frame, const char* name = nullptr,
        Qt::WindowFlags flags = {});
};

class CPDUDHCP : public CBasePDUDHCP
{
    Q_OBJECT
public:
    CPDUDHCP(QWidget* parent, const Dhcp::CDhcpPacket* packet, const char* name = nullptr,
        Qt::WindowFlags flags = {});

protected slots:
    // The only override in this header: it replaces the form's version so that a language change
    // leaves the DHCP values in their fields.
    void languageChange() override;
};
