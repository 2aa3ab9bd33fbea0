/*
 * Builds the pages that draw packet headers and compares them with a table of expected names,
 * captions and child order. allPages() holds one entry per page class; the first test walks that
 * table and applies the shared rules to each entry, looking up exceptions in the box sets by a
 * Class.member key. The later tests pin sizes, fonts, tool tips and typing behaviour of single
 * pages. The helpers textOf(), overwrite() and languageChange() form a round trip: texts are
 * noted, written over, then restored and compared. The last test stacks four pages and grabs a
 * picture.
 */
#include "engine/protocols/ethernet/Dot1qHeader.h"
#include "gui/simulation/HeaderPageKit.h"
#include "gui/simulation/PDUDHCPForm.h"
#include "gui/simulation/PDUEIGRPForm.h"
#include "gui/simulation/PDUEIGRPTLVForm.h"
#include "gui/simulation/PDUEIGRPTLV_InternalForm.h"
#include "gui/simulation/PDUEIGRPTLV_ParametersForm.h"
#include "gui/simulation/PDUEIGRPTLV_SoftwareVersionForm.h"
#include "gui/simulation/PDUEthernet802_11Form.h"
#include "gui/simulation/PDUEthernet802_1qForm.h"
#include "gui/simulation/PDUEthernet802_3Form.h"
#include "gui/simulation/PDUEthernet802_3zForm.h"
#include "gui/simulation/PDUEthernetIIForm.h"
#include "gui/simulation/PDUFrameRelayForm.h"
#include "gui/simulation/PDUHDLCForm.h"
#include "gui/simulation/PDUICMPHeaderForm.h"
#include "gui/simulation/PDUIPForm.h"
#include "gui/simulation/PDUOSPF_LSAHeaderForm.h"
#include "gui/simulation/PDUOSPF_LinkState_AcknwldForm.h"
#include "gui/simulation/PDUOSPF_NetwkAttRouterForm.h"
#include "gui/simulation/PDUOSPF_NetworkLSAForm.h"
#include "gui/simulation/PDUOSPF_RouterLSAForm.h"
#include "gui/simulation/PDUOSPF_RouterLinksForm.h"
#include "gui/simulation/PDUPPPForm.h"
#include "gui/simulation/PDURIPRouteForm.h"
#include "gui/simulation/PDURIPv1Form.h"
#include "gui/simulation/PDURIPv2Form.h"
#include "gui/simulation/PDUSTP802_1dForm.h"
#include "gui/simulation/PDUTCPForm.h"
#include "gui/simulation/PDUUDPForm.h"
#include "gui/simulation/PDUVTP_RequestForm.h"
#include "gui/simulation/PDUVTP_SubsetForm.h"
#include "gui/simulation/PDUVTP_SummaryForm.h"
#include "gui/simulation/PDUVTP_VLAN_InformationForm.h"
#include "gui/simulation/PDULinkViews.h"
#include "gui/simulation/PDU_DNSForms.h"
#include "gui/simulation/PDU_DTPForm.h"
#include "gui/simulation/PDU_OSPFPacketForms.h"
#include "gui/simulation/PDU_OSPF_NeighborForm.h"
#include "gui/simulation/PDU_STPBPDUForm.h"
#include "gui/simulation/PDU_WirelessForms.h"
#include "tests/gui/support/GuiKit.h"

#include <QtCore/QMetaMethod>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

namespace HeaderPageCases {

namespace {

// What one page class must look like: a new page class or a changed child means a change to its
// entry in allPages().
struct CPageCase
{
    // Serves as the meta-object class name, as the object name a page takes when none is given,
    // and as the first half of the keys in the box sets.
    const char* className;
    // Returns a new page without a parent, so the caller owns it. A null name leaves the page to
    // take its class name.
    std::function<QWidget*(const char*)> make;
    // Often the class name, but it cannot be derived from it: CBasePDUOSPF_NetwkAttRouter has the
    // caption Attached Router.
    const char* caption;
    // Object names of the direct child widgets in the order they are created, which is also the
    // order Tab visits them. Swapping two names here makes the test fail even if both exist.
    std::vector<QString> members;
};

// Takes the class once and uses it both as text, through #Form, and as a type in the lambda, so
// name and constructor cannot drift apart. The remaining arguments become the list of members. The
// lambda captures nothing, as the caption and members are stored beside it.
#define HEADER_PAGE(Form, caption, ...)                                                                      \
    CPageCase                                                                                                \
    {                                                                                                        \
#Form, [](const char* name) -> QWidget* { return new Form(nullptr, name); }, caption,                \
        {                                                                                                    \
            __VA_ARGS__                                                                                      \
        }                                                                                                    \
    }

// Built on the first call and kept for the rest of the run, so the reference returned stays valid.
// To add a page, list its children in creation order.
const std::vector<CPageCase>& allPages()
{
    static const std::vector<CPageCase> pages = {
        HEADER_PAGE(CBasePDUIP, "CBasePDUIP", "m_txtID", "m_bitsLabel2_2", "m_txtPadding", "m_txtFlag",
            "m_unitsLabel", "m_txtIHL", "m_bitsLabel3", "m_txtHeaderChecksum", "m_txtSrcIP",
            "m_txtFragOffset", "m_bitsLabel3_2", "m_txtProtocol", "m_txtOptions", "m_bitsLabel2", "m_txtTTL",
            "m_txtTotalLength", "m_bitsLabel4", "m_txtVer", "m_bitsLabel1", "m_headerType", "m_txtDestIP",
            "m_txtData", "m_txtDSCP"),
        HEADER_PAGE(CBasePDUICMPHeader, "CBasePDUICMPHeader", "m_bitsLabel3", "m_bitsLabel2",
            "m_bitsLabel3_2_2", "m_bitsLabel1", "m_unitsLabel", "m_headerType", "m_txtChecksum", "m_txtCode",
            "m_txtType"),
        HEADER_PAGE(CBasePDUUDP, "CBasePDUUDP", "m_bitsLabel3", "m_bitsLabel3_2_2", "m_bitsLabel1",
            "m_unitsLabel", "m_headerType", "m_txtLength", "m_txtChecksum", "m_txtData", "m_txtDestPort",
            "m_txtSourcePort"),
        HEADER_PAGE(CBasePDUEthernetII, "CBasePDUEthernetII", "m_bitsLabel2", "m_bitsLabel5", "m_bitsLabel4",
            "m_unitsLabel", "m_txtSrcAddr", "m_txtDestAddr", "m_txtPreamble", "m_bitsLabel1", "m_bitsLabel6",
            "m_headerType", "m_txtFCS", "m_txtType", "m_txtData"),
        HEADER_PAGE(CBasePDUEthernet802_3, "CBasePDUEthernet802_3", "m_bitsLabel3", "m_bitsLabel1",
            "m_unitsLabel", "m_bitsLabel4", "m_txtLength", "m_txtPreamble", "m_bitsLabel6", "m_txtFCS",
            "m_bitsLabel2", "m_txtData", "m_txtSrcAddr", "m_bitsLabel5", "m_txtSFD", "m_txtDestAddr",
            "m_headerType"),
        HEADER_PAGE(CBasePDUEthernet802_3z, "CBasePDUEthernet802_3z", "m_bitsLabel6", "m_txtData",
            "m_bitsLabel1", "m_txtExtension", "m_txtLength", "m_txtFCS", "m_txtDestAddr", "m_txtPreamble",
            "m_bitsLabel5", "m_bitsLabel3", "m_bitsLabel4", "m_txtSrcAddr", "m_bitsLabel2", "m_unitsLabel",
            "m_txtSFD", "m_headerType"),
        HEADER_PAGE(CBasePDUTCP, "CBasePDUTCP", "m_bitsLabel1", "m_bitsLabel3", "m_bitsLabel3_2_2",
            "m_unitsLabel", "m_headerType", "m_txtSourcePort", "m_txtDestPort", "m_txtSeqNum", "m_txtAckNum",
            "m_txtWindow", "m_txtReserved_2", "m_txtReserved", "m_txtOffset", "m_txtChecksum",
            "m_txtUrgentPointer", "m_txtPadding", "m_txtOption", "m_txtData"),
        HEADER_PAGE(CBasePDUEthernet802_1q, "CBasePDUEthernet802_1q", "m_bitsLabel6", "m_bitsLabel5",
            "m_bitsLabel3", "m_txtSrcAddr", "m_unitsLabel", "m_txtSFD", "m_bitsLabel4", "m_txtData",
            "m_txtType", "m_txtPreamble", "m_bitsLabel2", "m_txtDestAddr", "m_txtFCS", "m_txtTPID",
            "m_bitsLabel1", "m_txtTCI", "m_headerType"),
        HEADER_PAGE(CBasePDUHDLC, "CBasePDUHDLC", "m_bitsLabel1", "m_bitsLabel5", "m_bitsLabel2",
            "m_bitsLabel3_2", "m_bitsLabel5_2_2", "m_txtData", "m_unitsLabel", "m_bitsLabel3",
            "m_bitsLabel5_2", "m_headerType", "m_txtFlag", "m_txtAddr", "m_txtControl", "m_txtFCS",
            "m_txtEndFlag"),
        HEADER_PAGE(CBasePDUPPP, "CBasePDUPPP", "m_bitsLabel3", "m_bitsLabel3_2_2", "m_bitsLabel1",
            "m_bitsLabel3_2", "m_bitsLabel2", "m_headerType", "m_bitsLabel5", "m_bitsLabel5_2_2",
            "m_bitsLabel5_2_2_2", "m_unitsLabel", "m_txtFlag", "m_txtAddr", "m_txtLCP", "m_txtFCS",
            "m_txtEndFlag", "m_txtProtocol", "m_txtCTR"),
        HEADER_PAGE(CBasePDUFrameRelay, "CBasePDUFrameRelay", "m_bitsLabel3", "m_unitsLabel", "m_bitsLabel1",
            "m_bitsLabel5", "m_bitsLabel5_2_2", "m_bitsLabel5_2", "m_bitsLabel2", "m_txtData", "m_txtAddr",
            "m_txtFCS", "m_txtFlag", "m_txtEndFlag", "m_headerType"),
        HEADER_PAGE(CBasePDUDHCP, "CBasePDUDHCP", "m_bitsLabel3", "m_txtRAAddr", "m_txtTID", "m_txtCHWAddr",
            "m_txtHWType", "m_bitsLabel4", "m_txtHWLen", "m_txtFile", "m_txtYCAddr", "m_txtOP",
            "m_bitsLabel2", "m_txtHops", "m_txtServerHostName", "m_txtOptions", "m_bitsLabel1", "m_txtSECS",
            "m_txtFlags", "m_txtCAddr", "m_txtSAddr", "m_unitsLabel", "m_headerType"),
        HEADER_PAGE(CBasePDURIPv1, "CBasePDURIPv1", "m_txtCMD", "m_bitsLabel3", "m_txtZero1", "m_txtMetric",
            "m_txtZero3", "m_txtAddrFamily", "m_bitsLabel1", "m_txtVersion", "m_bitsLabel2_2", "m_txtIP",
            "m_txtAdditional", "m_txtZero4", "m_unitsLabel", "m_txtZero2", "m_bitsLabel4", "m_bitsLabel3_2",
            "m_bitsLabel2", "m_headerType"),
        HEADER_PAGE(CBasePDURIPv2, "CBasePDURIPv2", "m_bitsLabel3", "m_bitsLabel3_2", "m_unitsLabel",
            "m_bitsLabel2_2", "m_bitsLabel1", "m_bitsLabel4", "m_txtVersion", "m_bitsLabel2", "m_headerType",
            "m_txtZero", "m_txtCMD"),
        HEADER_PAGE(CBasePDURIPRoute, "CBasePDURIPRoute", "m_txtNextHop", "m_txtAddressFamily", "m_txtMetric",
            "m_txtRouteTag", "m_txtNetworkAddr", "m_txtSubnetMask"),
        HEADER_PAGE(CBasePDUEIGRP, "CBasePDUEIGRP", "m_txtAckNum", "m_bitsLabel2_2", "m_bitsLabel2",
            "m_bitsLabel4", "m_txtVersion", "m_bitsLabel3_2", "m_unitsLabel", "m_txtFlags", "m_txtASNum",
            "m_txtOP", "m_txtSeqNum", "m_bitsLabel3", "m_bitsLabel1", "m_headerType", "m_txtChecksum"),
        HEADER_PAGE(CBasePDUEIGRPTLV, "CBasePDUEIGRPTLV", "m_txtType", "m_txtDestLength", "m_txtDestValue"),
        HEADER_PAGE(CBasePDUEIGRPTLV_Internal, "CBasePDUEIGRPTLV_Internal", "m_txtType", "m_txtBandwidth",
            "m_txtMTU", "m_txtHopCount", "m_txtReliability", "m_txtLoad", "m_txtReserved", "m_txtPrefix",
            "m_txtDestination", "m_txtDelay", "m_txtNextHop", "m_txtDestLength"),
        HEADER_PAGE(CBasePDUEIGRPTLV_Parameters, "CBasePDUEIGRPTLV_Parameters", "m_txtType",
            "m_txtDestLength", "m_txtK1", "m_txtK2", "m_txtK3", "m_txtK4", "m_txtK5", "m_txtReserved",
            "m_txtHoldTime"),
        HEADER_PAGE(CBasePDUEIGRPTLV_SoftwareVersion, "CBasePDUEIGRPTLV_SoftwareVersion", "m_txtEIGRPVer",
            "m_txtQELVer", "m_txtType", "m_txtDestLength"),
        HEADER_PAGE(CBasePDUOSPF_LSAHeader, "CBasePDUOSPF_LSAHeader", "textLabel24", "textLabel26_2",
            "m_txtLSAAge", "m_txtOptions", "textLabel25", "m_txtLSType", "textLabel26", "m_txtLinkStateID",
            "m_txtAdvertRouter", "m_txtLSSeqNum", "m_txtLsCheckSum", "m_txtLength"),
        HEADER_PAGE(CBasePDUOSPF_RouterLSA, "CBasePDUOSPF_RouterLSA", "textLabel1", "textLabel3_2",
            "m_txtLsaAge", "m_txtOptions", "m_txtLsType1", "textLabel2", "textLabel3", "m_txtLinkStateID",
            "m_txtAdvertRouter", "m_txtLSSeqNum", "m_txtLSCheckSum", "m_txtLength", "m_txtOVEB", "m_txtO",
            "m_txtLinks"),
        HEADER_PAGE(CBasePDUOSPF_RouterLinks, "CBasePDUOSPF_RouterLinks", "textLabel2", "textLabel3_2",
            "m_txtLinkID", "m_txtLinkData", "m_TypeID", "m_txtTOS", "m_txtMetric", "textLabel1",
            "textLabel3"),
        HEADER_PAGE(CBasePDUOSPF_NetworkLSA, "CBasePDUOSPF_NetworkLSA", "textLabel13_2", "textLabel13",
            "textLabel12_2", "m_txtLSAAge", "m_txtLsCheckSum", "m_txtLength", "m_txtOption", "m_txtLSType",
            "textLabel14_2", "textLabel15_2", "m_txtLinkStateID", "m_txtAdvertRouter", "m_txtLsSeqNum",
            "m_txtNetMask", "m_txtAttachRouter"),
        HEADER_PAGE(CBasePDUOSPF_NetwkAttRouter, "Attached Router", "m_bitsLabel1", "m_bitsLabel1_2",
            "m_headerType", "m_bitsLabel1_2_2", "m_txtAttachedRouter"),
        HEADER_PAGE(CBasePDUOSPF_LinkState_Acknwld, "CBasePDUOSPF_LinkState_Acknowledgment", "textLabel21",
            "textLabel23_2", "m_txtVersionNum", "m_txtType5", "m_txtPacketLen", "textLabel22", "textLabel23",
            "m_txtRouterID", "m_txtAreaID", "m_txtAuthType", "m_txtCheckSum", "m_txtAuthentication"),
        HEADER_PAGE(CBasePDU_OSPF_Neighbor, "CBasePDU_OSPF_Neighbor", "m_bitsLabel1", "m_bitsLabel1_2",
            "m_bitsLabel1_2_2", "m_headerType", "m_txtNeighbor"),
        HEADER_PAGE(CBasePDUVTP_Summary, "CBasePDUVTP_Summary", "textLabel1", "m_headerType",
            "m_txtConfRevNo", "m_TxtUpdateId", "m_TxtUpdateTime", "m_txtMd5Digest", "m_txtVtpVersion",
            "m_txtVtpCode", "m_txtVtpFollower", "m_txtVtpMgtLen", "m_TxtVtpMangDomain", "textLabel2_2",
            "textLabel2", "textLabel2_3", "textLabel3"),
        HEADER_PAGE(CBasePDUVTP_Subset, "CBasePDUVTP_Subset", "textLabel4", "textLabel11",
            "m_txtMangementName", "m_txtCode", "m_txtSequence", "textLabel5", "textLabel6", "m_txtVersion",
            "m_txtDomainLen", "m_txtConfigRevNo"),
        HEADER_PAGE(CBasePDUVTP_Request, "CBasePDUVTP_Request", "textLabel1", "m_headerType", "m_txtVersion",
            "m_txtCode", "m_txtReserved", "m_txtStartValue", "m_TxtDomainName", "m_txtDomain", "textLabel2",
            "textLabel3"),
        HEADER_PAGE(CBasePDUVTP_VLAN_Information, "CBasePDUVTP_VLAN_Information", "textLabel11", "textLabel1",
            "textLabel2", "textLabel3", "m_txtVlanInfo", "m_txtStatus", "m_txtVlanType", "m_txtVlaneNameLen",
            "m_txtMtuSize", "m_txtVlanID", "m_txtIndex", "m_txtVlanName"),
        HEADER_PAGE(CBasePDUEthernet802_11, "CBasePDUEthernet802_11", "m_txtCRC", "m_bitsLabel6",
            "m_unitsLabel", "m_bitsLabel3", "m_txtSQC", "m_txtAddr1", "m_txtFrameBody", "m_txtAddr4",
            "m_txtFC", "m_txtAddr2", "m_bitsLabel2", "m_txtAddr3", "m_txtDID", "m_bitsLabel4", "m_bitsLabel1",
            "m_bitsLabel5", "m_headerType"),
        HEADER_PAGE(CBasePDUSTP802_1d, "CBasePDUSTP802_1d", "m_txtVer", "m_bitsLabel5_2_2_2_2",
            "m_bitsLabel1", "m_bitsLabel5", "m_txtMsgAge", "m_txtHelloTime", "m_txtRPC", "m_bitsLabel5_2_2_2",
            "m_unitsLabel", "m_bitsLabel3", "m_txtFlags", "m_bitsLabel2", "m_txtIEEE_BPDU", "m_txtFC",
            "m_bitsLabel3_2", "m_bitsLabel5_2_2", "m_bitsLabel2_2", "m_bitsLabel5_2", "m_txtDestAddr",
            "m_txtBridgeID", "m_txtProID", "m_bitsLabel5_2_2_2_2_2_2", "m_txtMaxAge", "m_txtMSG",
            "m_txtSrcAddr", "m_bitsLabel1_2", "m_txtForwardDelay", "m_txtRootID", "m_txtLLC", "m_txtPortID",
            "m_bitsLabel5_2_2_2_2_2", "m_unitsLabel_2", "m_headerType", "m_headerType_2"),
        HEADER_PAGE(CBasePDU_DNSHeader, "CBasePDU_DNSHeader", "textLabel5", "textLabel13", "m_txtID",
            "m_txtRcode", "m_txtZ", "m_txtRA", "m_txtTC", "m_txtAA", "m_txtOpcode", "m_txtQR", "m_txtQDcount",
            "m_txtAnCount", "m_txtNSCount", "m_txtArCount", "textLabel6", "textLabel7", "textLabel9",
            "textLabel8", "textLabel10", "textLabel11", "textLabel12", "m_txtRD"),
        HEADER_PAGE(CBasePDU_DNSQuestion, "CBasePDU_DNSQuestion", "textLabel14", "m_txtName", "m_txtType",
            "m_txtClass", "textLabel16", "textLabel15", "textLabel17"),
        HEADER_PAGE(CBasePDU_DNSAnswer, "CBasePDU_DNSAnswer", "textLabel18", "textLabel19", "m_txtName",
            "m_txtType", "m_txtClass", "m_txtTtl", "m_txtLenght", "m_txtAddress", "m_txtAddPlus",
            "textLabel20", "textLabel21"),
        HEADER_PAGE(CBasePDU_DTP, "CBasePDU_DTP", "m_headerType", "m_bitsLabel1", "m_txtVersion",
            "m_txtType1", "m_txtLenght", "m_bitsLabel1_3", "m_bitsLabel1_2", "m_txtDomainName",
            "m_txtLengthPlus", "m_txtType2", "m_txtLengthtype2", "m_txtLengthtype3", "m_txtType3",
            "m_txtStatus", "textEdit44", "m_DtpType", "m_txtType4", "m_txtMacstart", "m_txtLenghtType4",
            "m_txtNeighborAdd"),
        HEADER_PAGE(CBasePDU_HTTP, "CBasePDU_HTTP", "textLabel5", "m_txtHttpData"),
        HEADER_PAGE(CBasePDU_OSPFDataBaseDesc, "CBasePDU_OSPFDatabaseDescription", "textLabel7",
            "textLabel9_2", "m_txtVersionNum", "m_txtType2", "m_txtPacketLen", "m_txtRouterID", "m_txtAreaID",
            "m_txtCheckSum", "m_txtAuthType", "m_txtAuthentication", "m_txtInterface", "m_txtOption",
            "m_txtIMMS", "m_txtDDSequenceNum", "textLabel8", "textLabel9"),
        HEADER_PAGE(CBasePDU_OSPFHELLO, "CBasePDU_OSPFHELLO", "m_bitsLabel1", "m_headerType",
            "m_bitsLabel1_2", "m_bitsLabel1_3", "m_txtVersionNum", "m_txtType1", "m_txtPacketLen",
            "m_txtRouterID", "m_txtAreaID", "m_txtCheckSum", "m_txtAutType", "m_txtAuthetication",
            "m_txtNetworkMask", "m_txtHelloInterval", "m_txtOption", "m_txtRouter", "m_txtRouterDead",
            "m_txtDesignatedRouter", "m_txtBackupDesg", "m_txtNeighbor"),
        HEADER_PAGE(CBasePDU_OSPFLinkStRequest, "CBasePDU_OSPFLinkState_Request", "textLabel10",
            "textLabel12_2", "m_txtVersionNum", "m_txtType3", "m_txtPacketLen", "m_txtRouterID",
            "m_txtAreaID", "m_CheckSum", "m_txtAuthType", "m_Authentication", "textLabel11", "textLabel12"),
        HEADER_PAGE(CBasePDU_OSPFLinkState_Update, "CBasePDU_OSPFLinkState_Update", "textLabel18",
            "textLabel20_2", "m_txtVersionNum", "m_txtType4", "m_txtPacketLen", "m_txtRouterID",
            "m_txtAreaID", "m_txtCheckSum", "m_txtAuthType", "m_txtAuthentication", "m_txtLSA", "textLabel19",
            "textLabel20"),
        HEADER_PAGE(CBasePDU_OSPFRequestHeader, "OSPF Request Header", "textLabel13", "textLabel14",
            "textLabel15", "m_txtLinkStateID", "m_txtLSType", "m_txtAdvertRouter", "textLabel12_2"),
        HEADER_PAGE(CBasePDU_STPBPDU, "CBasePDU_STPBPDU", "textLabel22", "textLabel28", "textLabel27",
            "textLabel30", "textLabel26", "textLabel25", "textLabel24", "textLabel29", "textLabel23",
            "m_txtProtocolID", "m_txtVersion", "m_txtMessageType", "m_txtFlags_3", "m_txtFlags",
            "m_txtFlags_2", "m_txtFlags_4", "m_txtFlags_5", "m_txtFlags_6", "m_txtFlags_7", "m_txtroot",
            "m_txtRootID", "m_txtRootleft", "m_txtRootPathCost", "m_txtRtPathLeft", "m_txtBridge",
            "m_txtBrideID", "m_txtBridgeleft", "m_txtPortID", "m_txtMessageAge", "m_txtMessage",
            "m_txtMaxAge", "m_txtHellotime", "m_txthellO", "m_txtForward"),
        HEADER_PAGE(CBasePDU_TelnetData, "CBasePDU_TelnetData", "textLabel4", "m_txtTelnetData"),
        HEADER_PAGE(CBasePDU_TFTP, "CBasePDU_TFTP", "textLabel6", "m_txtTftpData"),
        HEADER_PAGE(CBasePDU_Wireless, "CBasePDU_Wireless", "textLabel1", "textLabel2", "textLabel3",
            "m_txtAddressP3", "line1_2_3", "line1_3_3", "line1_3_3_2", "line1_3_3_3", "line1_3_3_4",
            "line1_3_3_5", "line1_3_3_6", "textLabel4", "m_txtAddress3", "m_txtAddressPlus", "m_txtAddress1",
            "m_txtAddress2", "m_txtAdress", "line1_2_4", "m_txtSeqControl", "m_txtAddPlus", "m_txtAddress4",
            "m_txtDurationID", "line1_2_2", "line1_2", "m_txtFrameControl", "m_txtData1", "m_txtFCS",
            "m_txtData"),
        HEADER_PAGE(CBasePDUARP, "CBasePDUARP", "m_bitsLabel3", "m_bitsLabel2", "m_bitsLabel3_2_2",
            "m_bitsLabel1", "m_unitsLabel", "m_headerType", "m_txtHWType", "m_txtHLEN", "m_txtPLEN",
            "m_txtOperation", "m_txtProtocolType", "m_txtTIP", "m_txtSHA", "m_txtTHA", "m_txtSIP01",
            "m_txtSHAEnd", "m_txtTHA01", "m_txtSIP", "line1_3", "line1_3_3", "line1", "line1_4", "line1_4_2",
            "line1_4_3", "line1_2", "line1_3_2"),
        HEADER_PAGE(CBasePDULNQ, "CBasePDULNQ", "m_bitsLabel2_2", "m_txtType", "m_bitsLabel2",
            "m_txtChecksum", "m_txtVER", "m_unitsLabel", "m_bitsLabel1", "m_bitsLabel5", "m_bitsLabel4",
            "m_txtTTL", "m_unitsLabel_2", "m_bitsLabel3_2", "m_bitsLabel3", "m_bitsLabel6", "m_txtLen",
            "m_bitsLabel1_2", "m_headerType", "m_txtPro", "m_txtLength", "m_txtProtocol", "m_txtAddrLen",
            "m_txtAddress", "m_txtValue", "m_headerType_2"),
    };
    return pages;
}

// The boxes a user can type into, and those whose scroll bars show when needed.
const std::set<QString> editableBoxes = { "CBasePDUOSPF_RouterLSA.m_txtLength",
    "CBasePDUVTP_Subset.m_txtDomainLen", "CBasePDU_OSPFHELLO.m_txtNetworkMask",
    "CBasePDU_STPBPDU.m_txtHellotime", "CBasePDU_Wireless.m_txtAdress", "CBasePDU_Wireless.m_txtAddress2",
    "CBasePDU_Wireless.m_txtAddPlus", "CBasePDU_Wireless.m_txtData1" };
// Plain text edits that keep Qt's defaults: Tab types into them.
const std::set<QString> plainBoxes = { "CBasePDUOSPF_RouterLSA.m_txtLength",
    "CBasePDU_OSPFHELLO.m_txtNetworkMask", "CBasePDU_STPBPDU.m_txtHellotime" };
// Boxes without a design text: languageChange() leaves them as they are.
const std::set<QString> untitledBoxes = { "CBasePDU_DNSAnswer.m_txtAddPlus", "CBasePDU_DTP.m_txtLengthPlus",
    "CBasePDU_DTP.textEdit44", "CBasePDU_DTP.m_txtMacstart", "CBasePDU_STPBPDU.m_txtroot",
    "CBasePDU_STPBPDU.m_txtRootleft", "CBasePDU_STPBPDU.m_txtRtPathLeft", "CBasePDU_STPBPDU.m_txtBridge",
    "CBasePDU_STPBPDU.m_txtBridgeleft", "CBasePDU_STPBPDU.m_txtMessage", "CBasePDU_STPBPDU.m_txthellO",
    "CBasePDU_Wireless.m_txtAddressPlus", "CBasePDU_Wireless.m_txtAdress", "CBasePDU_Wireless.m_txtAddressP3",
    "CBasePDU_Wireless.m_txtAddPlus", "CBasePDU_Wireless.m_txtData1", "CBasePDUARP.m_txtSHAEnd",
    "CBasePDUARP.m_txtTHA01" };
// A box counts as scrolling when at least one of its two bars is not always off. The three boxes
// in plainBoxes are listed here and in editableBoxes as well, since a text edit with Qt's defaults
// is writable and shows bars as needed; the sets must be kept in step.
const std::set<QString> scrollingBoxes = { "CBasePDUOSPF_RouterLSA.m_txtLength",
    "CBasePDUOSPF_RouterLSA.m_txtLinks", "CBasePDUOSPF_LinkState_Acknwld.m_txtType5",
    "CBasePDUVTP_VLAN_Information.m_txtVlanID", "CBasePDUVTP_VLAN_Information.m_txtVlanName",
    "CBasePDU_OSPFHELLO.m_txtNetworkMask", "CBasePDU_STPBPDU.m_txtHellotime" };

// Text boxes answer with their HTML rather than their plain text, so that alignment and fonts are
// compared along with the words. A widget of another kind gives a null string, which equals itself
// later and so keeps the lists aligned by index.
QString textOf(QWidget* child)
{
    if (auto* box = qobject_cast<QTextEdit*>(child))
        return box->toHtml();
    if (auto* line = qobject_cast<QLineEdit*>(child))
        return line->text();
    if (auto* label = qobject_cast<QLabel*>(child))
        return label->text();
    return QString();
}

// The counterpart of textOf(): it covers the same three kinds of widget, so anything whose text is
// recorded can also be written over. Extend both together, or a new kind would be compared without
// having been changed.
void overwrite(QWidget* child)
{
    if (auto* box = qobject_cast<QTextEdit*>(child))
        box->setPlainText(QStringLiteral("X"));
    else if (auto* line = qobject_cast<QLineEdit*>(child))
        line->setText(QStringLiteral("X"));
    else if (auto* label = qobject_cast<QLabel*>(child))
        label->setText(QStringLiteral("X"));
}

void languageChange(QWidget* page)
{
    // The slot is protected, so the tests reach it by name through the meta-object; invokeMethod()
    // returns false if it is missing or renamed. The page lives in the calling thread, so the slot
    // has run by the time this returns. A failed ASSERT leaves this helper but not the test that
    // called it.
    ASSERT_TRUE(QMetaObject::invokeMethod(page, "languageChange"));
}

std::vector<QWidget*> childWidgets(QWidget* page)
{
    std::vector<QWidget*> children;
    // children() lists direct children in creation order, unless one is raised or lowered, and may
    // hold objects that are not widgets, such as layouts, which the cast drops. Widgets nested
    // inside a text box do not appear.
    for (QObject* child : page->children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            children.push_back(widget);
    return children;
}

int colourCount(const QImage& image)
{
    std::set<QRgb> colours;
    // Samples one pixel in four, which is enough to tell a drawn picture from a blank one. A null
    // image has no rows and gives 0, an even fill gives 1.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

class HeaderPagesTest : public ::testing::Test
{
protected:
    // Runs before each test body, because a QWidget may not be built before the application object
    // exists.
    void SetUp() override { GuiKit::startOnce(); }
};

TEST_F(HeaderPagesTest, EveryPageKeepsTheFormRules)
{
    for (const CPageCase& pageCase : allPages()) {
        SCOPED_TRACE(pageCase.className);
        // Two instances per class: this one gets a null name and must fall back to the class name,
        // the second one is named and must keep the name given.
        std::unique_ptr<QWidget> page(pageCase.make(nullptr));
        EXPECT_EQ(page->objectName(), QString::fromLatin1(pageCase.className));
        // Fails if a class lacks its own Q_OBJECT macro, as the meta-object would then report the
        // name of the base class.
        EXPECT_STREQ(page->metaObject()->className(), pageCase.className);
        EXPECT_EQ(page->windowTitle(), QString::fromLatin1(pageCase.caption));
        std::unique_ptr<QWidget> named(pageCase.make("given"));
        EXPECT_EQ(named->objectName(), QStringLiteral("given"));
        // One slot of its own, languageChange(), and no signal.
        const QMetaObject* meta = page->metaObject();
        // The direct base must be QWidget itself: with a shared base class in between, its methods
        // would not be counted below as the page's own.
        EXPECT_EQ(meta->superClass(), &QWidget::staticMetaObject);
        // methodOffset() is the index of the first method the class adds to those it inherits, so
        // the difference counts its own signals, slots and invokable methods. Adding any of these
        // to a page changes the 1.
        EXPECT_EQ(meta->methodCount() - meta->methodOffset(), 1);
        EXPECT_EQ(meta->method(meta->methodOffset()).name(), QByteArray("languageChange"));
        EXPECT_EQ(meta->method(meta->methodOffset()).access(), QMetaMethod::Protected);

        // Children named by their members, created in declaration order, and Tab walks them in that order.
        const std::vector<QWidget*> children = childWidgets(page.get());
        // Stops this test on a mismatch, because the loop below indexes members with the positions
        // of children.
        ASSERT_EQ(children.size(), pageCase.members.size());
        for (size_t i = 0; i < children.size(); ++i)
            EXPECT_EQ(children[i]->objectName(), pageCase.members[i]);
        std::vector<QWidget*> chain;
        // The focus chain is a ring through the page and back to it. It also passes the inner
        // widgets of the text boxes, such as their viewports, so only direct children of the page
        // are kept before the order is compared.
        for (QWidget* next = page->nextInFocusChain(); next != page.get(); next = next->nextInFocusChain())
            if (next->parentWidget() == page.get())
                chain.push_back(next);
        EXPECT_EQ(chain, children);

        // Recorded before anything is written over, with one entry for each child, including those
        // without text, so titles[i] belongs to children[i].
        std::vector<QString> titles;
        for (QWidget* child : children) {
            const QString key
                = QString::fromLatin1(pageCase.className) + QLatin1Char('.') + child->objectName();
            // A pixel size of -1 is what Qt reports for a font set in points, so a font set in
            // pixels fails here.
            EXPECT_EQ(child->font().pixelSize(), -1) << key.toStdString();
            if (auto* box = qobject_cast<QTextEdit*>(child)) {
                EXPECT_EQ(box->isReadOnly(), !editableBoxes.count(key)) << key.toStdString();
                const bool scrolls = scrollingBoxes.count(key) > 0;
                // Both bars must be off for a box outside the set; for a listed one it is enough
                // that one of them is not.
                const bool off = box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                    && box->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
                EXPECT_EQ(off, !scrolls) << key.toStdString();
                // QTextEdit types a tab by default. Boxes outside plainBoxes must pass the focus
                // on, even editable ones such as CBasePDUVTP_Subset.m_txtDomainLen.
                EXPECT_EQ(box->tabChangesFocus(), !plainBoxes.count(key)) << key.toStdString();
            }
            if (auto* line = qobject_cast<QLineEdit*>(child)) {
                EXPECT_TRUE(line->isReadOnly()) << key.toStdString();
                EXPECT_FALSE(line->hasFrame()) << key.toStdString();
                EXPECT_FALSE(line->acceptDrops()) << key.toStdString();
                // Read-only lines still take the focus by click and Tab, which the focus chain
                // compared above does not check, as it holds widgets of any policy.
                EXPECT_EQ(line->focusPolicy(), Qt::StrongFocus) << key.toStdString();
            }
            titles.push_back(textOf(child));
        }
        // languageChange() puts every title back over whatever was written.
        for (QWidget* child : children)
            if (!untitledBoxes.count(
                    QString::fromLatin1(pageCase.className) + QLatin1Char('.') + child->objectName()))
                overwrite(child);
        // The caption is restored by the same slot as the child texts, so it is spoiled too.
        page->setWindowTitle(QStringLiteral("X"));
        languageChange(page.get());
        EXPECT_EQ(page->windowTitle(), QString::fromLatin1(pageCase.caption));
        // Untitled boxes were not written over, so for them this shows that languageChange() kept
        // their content; for the others it shows that the content came back, formatting included.
        for (size_t i = 0; i < children.size(); ++i)
            EXPECT_EQ(textOf(children[i]), titles[i]) << children[i]->objectName().toStdString();
        // Its size stands within its limits whatever it is resized to.
        const QSize built = page->size();
        EXPECT_GE(built.width(), page->minimumWidth());
        EXPECT_GE(built.height(), page->minimumHeight());
        // Asks for far too little; QWidget clamps the request, so the page must end at its minimum
        // in both directions.
        page->resize(1, 1);
        EXPECT_EQ(page->size(), page->minimumSize());
        page->resize(5000, 5000);
        // The order of the two calls matters: applying the minimum last lets it win where it
        // exceeds the maximum. The EIGRP page is such a case, with a maximum height of 90 and a
        // real height of 135, and QWidget clamps in the same order.
        EXPECT_EQ(
            page->size(), QSize(5000, 5000).boundedTo(page->maximumSize()).expandedTo(page->minimumSize()));
    }
}

TEST_F(HeaderPagesTest, TheValueSetterShowsMarkupAsTextWhileTitlesStayCentred)
{
    CBasePDUICMPHeader page;
    // The value looks like an image tag. setValue() has to escape it, or the box would parse it as
    // markup and its plain text would lose the characters.
    HeaderPage::setValue(page.m_txtType, QStringLiteral("<img src=x>"));
    EXPECT_EQ(page.m_txtType->toPlainText(), QStringLiteral("<img src=x>"));
    // An escaped tag no longer begins with a bare angle bracket in the HTML, so a match here would
    // mean a real image element.
    EXPECT_FALSE(page.m_txtType->toHtml().contains(QStringLiteral("<img")));
    // The third argument is a pattern whose own tags count as markup, while the value put at %1
    // stays text. The ampersand, the line break and the value's bold tags must come back
    // unchanged.
    HeaderPage::setValue(page.m_txtCode, QStringLiteral("0 & 1\n<b>2</b>"), QStringLiteral("<b>%1</b>"));
    EXPECT_EQ(page.m_txtCode->toPlainText(), QStringLiteral("0 & 1\n<b>2</b>"));
    // Restoring the titles wipes values set before, so after a language change the values have to
    // be set again.
    languageChange(&page);
    EXPECT_EQ(page.m_txtType->toPlainText(), QStringLiteral("TYPE"));
    EXPECT_EQ(page.m_txtType->alignment(), Qt::AlignHCenter);
    EXPECT_EQ(page.m_txtCode->toPlainText(), QStringLiteral("CODE"));
}

TEST_F(HeaderPagesTest, TheIpPageWidensButKeepsItsHeightAndItsRuler)
{
    std::unique_ptr<CBasePDUIP> page(new CBasePDUIP(nullptr, nullptr));
    EXPECT_EQ(page->size(), QSize(400, 180));
    // Height 100 is below the minimum, so it goes back to 180, while the width follows the request
    // up to 600.
    page->resize(600, 100);
    EXPECT_EQ(page->size(), QSize(600, 180));
    // Width 200 is raised to the minimum of 380, less than the 400 the page is built with.
    page->resize(200, 180);
    EXPECT_EQ(page->size(), QSize(380, 180));
    // These two labels are 20 wide, so x = 195 puts the middle of this one at 205, and x = -5 puts
    // that of m_bitsLabel1 at 5. The latter starts outside the page.
    EXPECT_EQ(page->m_bitsLabel3_2->geometry(), QRect(195, 20, 20, 15));
    EXPECT_EQ(page->m_bitsLabel3_2->text(), QStringLiteral("19"));
    EXPECT_EQ(page->m_bitsLabel1->geometry(), QRect(-5, 20, 20, 15));
    EXPECT_EQ(page->m_txtSrcIP->toPlainText(), QStringLiteral("SRC IP: 255.255.255.255"));
    EXPECT_EQ(page->m_txtOptions->maximumSize(), QSize(320, 20));
    // The limit of 320 is not the size in use: the box stands at 240.
    EXPECT_EQ(page->m_txtOptions->size(), QSize(240, 20));
    // This page gives its boxes no tool tips, unlike the TCP page.
    for (QWidget* child : childWidgets(page.get()))
        EXPECT_TRUE(child->toolTip().isEmpty()) << child->objectName().toStdString();
}

TEST_F(HeaderPagesTest, TheIcmpBoxesAreFixedReadOnlyAndPassTheFocusOn)
{
    CBasePDUICMPHeader page;
    // Keyboard focus needs a shown window; on a hidden page setFocus() would merely be remembered.
    page.show();
    QTextEdit* type = page.m_txtType;
    EXPECT_TRUE(type->isReadOnly());
    EXPECT_EQ(type->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(type->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(type->frameShape(), QFrame::Box);
    EXPECT_EQ(type->frameShadow(), QFrame::Plain);
    EXPECT_EQ(type->lineWidth(), 1);
    EXPECT_EQ(type->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(type->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(type->maximumSize(), QSize(80, 20));
    // family() returns the family asked for, not the one the system substitutes, so this holds on
    // machines without Verdana.
    EXPECT_EQ(type->font().family(), QStringLiteral("Verdana"));
    EXPECT_EQ(page.m_bitsLabel1->font().family(), QStringLiteral("Courier New"));
    EXPECT_TRUE(page.m_headerType->font().underline());
    // Typing changes nothing; Tab moves on to the next box.
    type->setFocus();
    QTest::keyClicks(type, "abc");
    EXPECT_EQ(type->toPlainText(), QStringLiteral("TYPE"));
    QTest::keyClick(type, Qt::Key_Tab);
    // Losing the focus shows that Tab went to the focus chain rather than to the editor.
    EXPECT_FALSE(type->hasFocus());
    EXPECT_EQ(type->toPlainText(), QStringLiteral("TYPE"));
    page.m_txtChecksum->setPlainText(QStringLiteral("X"));
    languageChange(&page);
    EXPECT_EQ(page.m_txtChecksum->toPlainText(), QStringLiteral("CHECKSUM"));
    EXPECT_EQ(page.m_txtChecksum->alignment(), Qt::AlignHCenter);
    // A request far above both limits ends at 380 by 60: here the maximum is what holds the page.
    page.resize(500, 500);
    EXPECT_EQ(page.size(), QSize(380, 60));
}

TEST_F(HeaderPagesTest, UdpTitlesKeepTheirTrailingBlankAndLineBreak)
{
    CBasePDUUDP page;
    // Looks in the HTML for the title with its trailing blank; a trimmed comparison would miss the
    // loss of it.
    EXPECT_TRUE(page.m_txtDestPort->toHtml().contains(QStringLiteral("DESTINATION PORT ")));
    // trimmed() takes off blanks and line breaks at the end, which are not part of what this line
    // checks.
    EXPECT_EQ(page.m_txtSourcePort->toPlainText().trimmed(), QStringLiteral("SOURCE PORT"));
    // The label names jump from m_bitsLabel1 to m_bitsLabel3 on this page; findChild() searches by
    // object name and returns null when there is no match.
    EXPECT_EQ(page.findChild<QWidget*>(QStringLiteral("m_bitsLabel2")), nullptr);
    EXPECT_EQ(page.size(), QSize(380, 110));
}

TEST_F(HeaderPagesTest, EthernetPagesStandAtTheirMinimumHeightWithTheirSamples)
{
    CBasePDUEthernetII two;
    EXPECT_EQ(two.size(), QSize(460, 135));
    EXPECT_EQ(two.sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    EXPECT_EQ(two.m_txtData->size(), QSize(240, 45));
    EXPECT_EQ(two.m_txtData->maximumSize(), QSize(320, 45));
    // toPlainText() gives a line break for a new paragraph and for a forced break alike, so this
    // does not tell which of them the title uses.
    EXPECT_EQ(two.m_txtPreamble->toPlainText().trimmed(), QStringLiteral("PREAMBLE\n1010 1010"));
    CBasePDUEthernet802_3 frame;
    // The delimiter reads one letter a line, and the addresses are rich text.
    EXPECT_EQ(frame.m_txtSFD->toPlainText(), QStringLiteral("S\nF\nD"));
    EXPECT_EQ(frame.m_txtDestAddr->toPlainText(), QStringLiteral("Dest. Address:\nFFFF.FFFF.FFFF"));
    EXPECT_EQ(frame.m_txtDestAddr->autoFormatting(), QTextEdit::AutoAll);
    // The same box is left-aligned here and centred on the 802.3z page checked below, so the two
    // pages cannot share one setup for it.
    EXPECT_EQ(frame.m_txtSFD->alignment(), Qt::AlignLeft);
    CBasePDUEthernet802_3z z;
    EXPECT_EQ(z.size(), QSize(455, 135));
    EXPECT_EQ(z.m_txtSFD->alignment(), Qt::AlignHCenter);
}

TEST_F(HeaderPagesTest, TheDhcpPageIsAlwaysAsHighAsItsMinimum)
{
    std::unique_ptr<CBasePDUDHCP> page(new CBasePDUDHCP(nullptr, nullptr));
    EXPECT_EQ(page->objectName(), QStringLiteral("CBasePDUDHCP"));
    EXPECT_EQ(page->windowTitle(), QStringLiteral("CBasePDUDHCP"));
    EXPECT_EQ(page->size(), QSize(380, 265));
    // Heights of 100 and 400 both end at 265, so the height is held from both sides; the width may
    // still shrink to 340.
    page->resize(380, 100);
    EXPECT_EQ(page->size(), QSize(380, 265));
    page->resize(340, 400);
    EXPECT_EQ(page->size(), QSize(340, 265));
    // The long fields are grey and name their length; the transaction id keeps its row height.
    for (QTextEdit* box : { page->m_txtTID, page->m_txtCHWAddr, page->m_txtServerHostName, page->m_txtFile,
             page->m_txtOptions })
        EXPECT_EQ(box->palette().color(QPalette::Base), QColor(200, 200, 200))
            << box->objectName().toStdString();
    // The counterpart to the loop above: a short field is not grey, so the colour belongs to the
    // listed boxes and not to the page as a whole.
    EXPECT_NE(page->m_txtOP->palette().color(QPalette::Base), QColor(200, 200, 200));
    EXPECT_TRUE(page->m_txtOptions->toPlainText().endsWith(QStringLiteral("(312 BYTES)")));
    EXPECT_EQ(page->m_txtTID->height(), 20);
    EXPECT_EQ(page->m_txtTID->maximumSize(), QSize(320, 40));
    EXPECT_EQ(page->m_txtYCAddr->toPlainText(), QStringLiteral("\"YOUR\" CLIENT ADDRESS"));
}

TEST_F(HeaderPagesTest, TheTcpRulerEndsFurtherRightAndTwoShortBoxesNameTheirFields)
{
    CBasePDUTCP page;
    EXPECT_EQ(page.size(), QSize(400, 350));
    EXPECT_EQ(page.m_bitsLabel3_2_2->text(), QStringLiteral("31"));
    EXPECT_EQ(page.m_bitsLabel3_2_2->x(), 320);
    EXPECT_EQ(page.m_unitsLabel->x(), 345);
    EXPECT_EQ(page.m_txtReserved->toolTip(), QStringLiteral("RESERVED"));
    EXPECT_EQ(page.m_txtOffset->toolTip(), QStringLiteral("OFFSET"));
    // Compares pointers to leave out the two boxes with tool tips, so a tool tip added to another
    // child fails here by name.
    for (QWidget* child : childWidgets(&page)) {
        if (child != page.m_txtReserved && child != page.m_txtOffset) {
            EXPECT_TRUE(child->toolTip().isEmpty()) << child->objectName().toStdString();
        }
    }
    EXPECT_EQ(page.font().family(), QStringLiteral("Verdana"));
    EXPECT_TRUE(page.m_headerType->font().underline());
    EXPECT_EQ(page.m_txtDestPort->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    EXPECT_EQ(page.m_txtData->geometry(), QRect(5, 250, 320, 45));
}

TEST_F(HeaderPagesTest, SerialFramePagesKeepPlainTitlesAndTheirToolTips)
{
    CBasePDUPPP ppp;
    EXPECT_EQ(ppp.size(), QSize(470, 90));
    ppp.resize(470, 10);
    EXPECT_EQ(ppp.size(), QSize(470, 90));
    EXPECT_EQ(ppp.m_txtFCS->toPlainText(), QStringLiteral("FCS\n0000 0000 0000 0000"));
    // A centred paragraph is written with this attribute in Qt's HTML, so its absence shows that
    // the title keeps the default alignment.
    EXPECT_FALSE(ppp.m_txtFCS->toHtml().contains(QStringLiteral("align=\"center\"")));
    EXPECT_EQ(ppp.m_txtFCS->toolTip(), QStringLiteral("Frame Checksum"));
    EXPECT_EQ(ppp.m_txtCTR->toolTip(), QStringLiteral("Control"));
    EXPECT_TRUE(ppp.m_txtProtocol->toolTip().isEmpty());
    EXPECT_EQ(ppp.m_txtLCP->size(), QSize(86, 45));
    CBasePDUHDLC hdlc;
    EXPECT_EQ(hdlc.size(), QSize(465, 90));
    EXPECT_EQ(hdlc.m_txtControl->toPlainText(), QStringLiteral("CONTROL"));
    EXPECT_EQ(hdlc.m_txtFlag->toolTip(), QStringLiteral("Flag"));
    EXPECT_EQ(hdlc.m_txtEndFlag->toolTip(), QStringLiteral("End Flag"));
    EXPECT_EQ(hdlc.m_txtData->maximumSize(), QSize(300, 45));
    CBasePDUFrameRelay relay;
    EXPECT_EQ(relay.size(), QSize(465, 90));
    EXPECT_EQ(relay.m_txtAddr->toolTip(), QStringLiteral("Address"));
    EXPECT_TRUE(relay.m_txtData->toolTip().isEmpty());
    // The two flag boxes differ in one character: a line break after FLA here, a blank in
    // m_txtFlag. Both are expected as they stand, and making them alike would break one of the
    // checks.
    EXPECT_EQ(relay.m_txtEndFlag->toPlainText(), QStringLiteral("FLA\n0111 1110"));
    EXPECT_EQ(relay.m_txtFlag->toPlainText(), QStringLiteral("FLA 0111 1110"));
}

TEST_F(HeaderPagesTest, EigrpPagesKeepTheirHeightsAndTheTlvPagesTheirGrey)
{
    CBasePDUEIGRP packet;
    EXPECT_EQ(packet.size(), QSize(380, 135));
    // The maximum height of 90 is below the actual height of 135. QWidget applies the maximum
    // first and the minimum after it, so the minimum decides.
    EXPECT_EQ(packet.maximumSize(), QSize(380, 90));
    CBasePDUEIGRPTLV_Internal internal;
    EXPECT_EQ(internal.size(), QSize(380, 140));
    EXPECT_EQ(internal.palette().color(QPalette::Window), QColor(248, 248, 248));
    EXPECT_EQ(internal.m_txtMTU->width(), 240);
    // The box shows a short form and the tool tip carries the full word; the two must change
    // together.
    EXPECT_EQ(internal.m_txtReliability->toPlainText(), QStringLiteral("REL"));
    EXPECT_EQ(internal.m_txtReliability->toolTip(), QStringLiteral("Reliability"));
    CBasePDUEIGRPTLV_Parameters parameters;
    EXPECT_EQ(parameters.size(), QSize(380, 60));
    EXPECT_EQ(parameters.m_txtReserved->toolTip(), QStringLiteral("Reserved"));
    CBasePDUEIGRPTLV_SoftwareVersion version;
    EXPECT_EQ(version.size(), QSize(380, 40));
    // The first child created, and so the first in the tab order, is the version box, ahead of
    // m_txtType. The temporary vector lives until the end of the full expression, so front() is
    // still valid.
    EXPECT_EQ(childWidgets(&version).front(), version.m_txtEIGRPVer);
}

TEST_F(HeaderPagesTest, OspfPagesHaveTheirOwnCaptionsAndOneTypedBox)
{
    CBasePDUOSPF_LinkState_Acknwld ack;
    EXPECT_EQ(ack.objectName(), QStringLiteral("CBasePDUOSPF_LinkState_Acknwld"));
    // Object name and caption differ: the first follows the class name with its short spelling,
    // the second has the word in full.
    EXPECT_EQ(ack.windowTitle(), QStringLiteral("CBasePDUOSPF_LinkState_Acknowledgment"));
    EXPECT_EQ(ack.m_txtVersionNum->toolTip(), QStringLiteral("VERSION NUM"));
    // The font is part of the rich text itself, so it is looked up in the HTML and not in the
    // widget's font.
    EXPECT_TRUE(ack.m_txtAreaID->toHtml().contains(QStringLiteral("MS Shell Dlg")));
    EXPECT_EQ(ack.m_txtAreaID->toPlainText().trimmed(), QStringLiteral("AREA ID"));
    CBasePDUOSPF_NetwkAttRouter attached;
    EXPECT_EQ(attached.objectName(), QStringLiteral("CBasePDUOSPF_NetwkAttRouter"));
    EXPECT_EQ(attached.windowTitle(), QStringLiteral("Attached Router"));
    EXPECT_EQ(attached.m_txtAttachedRouter->size(), QSize(400, 45));
    CBasePDUOSPF_RouterLSA router;
    router.show();
    QTextEdit* length = router.m_txtLength;
    EXPECT_EQ(length->whatsThis(), QStringLiteral("4"));
    length->setFocus();
    // Puts the cursor behind the title, so that the 7 and the tab are typed next to each other at
    // the end.
    length->moveCursor(QTextCursor::End);
    QTest::keyClicks(length, "7");
    QTest::keyClick(length, Qt::Key_Tab);
    // This box is in plainBoxes and keeps Qt's default, so Tab inserts a character here instead of
    // moving the focus as on the ICMP page.
    EXPECT_TRUE(length->toPlainText().contains(QStringLiteral("7\t")));
    EXPECT_EQ(router.m_txtLsType1->toPlainText(), QStringLiteral("LS TYPE: 1"));
    EXPECT_EQ(router.m_txtLinks->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    CBasePDUOSPF_LSAHeader header;
    // QLabel::text() returns the string as set, tags included, not the text as drawn.
    EXPECT_EQ(header.textLabel26_2->text(), QStringLiteral("<u>OSPF LSA Header</u>"));
    EXPECT_EQ(header.size(), QSize(420, 300));
}

TEST_F(HeaderPagesTest, VtpPagesKeepTheirSpellingsSizesAndOneEditableBox)
{
    CBasePDUVTP_Summary summary;
    EXPECT_EQ(summary.size(), QSize(450, 520));
    // One request tests both limits: width 1000 is cut to the maximum of 480, and height 100 is
    // raised to the minimum of 520.
    summary.resize(1000, 100);
    EXPECT_EQ(summary.size(), QSize(480, 520));
    EXPECT_EQ(summary.m_TxtUpdateId->size(), QSize(320, 35));
    EXPECT_EQ(summary.m_txtVtpMgtLen->toPlainText(), QStringLiteral("MGT DOMAIN LEN"));
    EXPECT_EQ(summary.m_txtVtpMgtLen->alignment(), Qt::AlignLeft);
    EXPECT_TRUE(summary.m_txtMd5Digest->toPlainText().contains(QStringLiteral("MD5 DIGEST")));
    EXPECT_EQ(summary.m_txtVtpCode->lineWrapColumnOrWidth(), 76);
    CBasePDUVTP_Subset subset;
    subset.show();
    subset.m_txtDomainLen->setFocus();
    subset.m_txtDomainLen->moveCursor(QTextCursor::End);
    QTest::keyClicks(subset.m_txtDomainLen, "12");
    EXPECT_TRUE(subset.m_txtDomainLen->toPlainText().contains(QStringLiteral("12")));
    // The keys are sent straight to the named widget, whichever has the focus, so an unchanged
    // text shows that the box is read-only and not that the keys went elsewhere.
    QTest::keyClicks(subset.m_txtMangementName, "12");
    EXPECT_EQ(subset.m_txtMangementName->toPlainText(), QStringLiteral("MANAGEMENT DOMAIN NAME"));
    CBasePDUVTP_Request request;
    EXPECT_EQ(request.m_TxtDomainName->toPlainText().trimmed(), QStringLiteral("MANAGEMENT DOMAIN NAME"));
    request.resize(2000, 2000);
    EXPECT_EQ(request.size(), QSize(500, 500));
    CBasePDUVTP_VLAN_Information vlan;
    EXPECT_EQ(vlan.m_txtVlaneNameLen->font().pointSize(), 7);
    EXPECT_EQ(vlan.m_txtVlanID->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

TEST_F(HeaderPagesTest, RipStpAndWirelessPagesStandAtTheirSizes)
{
    CBasePDURIPv1 one;
    EXPECT_EQ(one.size(), QSize(380, 205));
    CBasePDURIPv2 two;
    EXPECT_EQ(two.size(), QSize(380, 55));
    EXPECT_EQ(two.m_headerType->text(), QStringLiteral("RIPv2"));
    CBasePDURIPRoute route;
    EXPECT_EQ(route.size(), QSize(380, 100));
    // Width 300 is allowed and height 300 is cut to 100: the page narrows but does not grow in
    // height.
    route.resize(300, 300);
    EXPECT_EQ(route.size(), QSize(300, 100));
    CBasePDUSTP802_1d stp;
    EXPECT_EQ(stp.size(), QSize(460, 280));
    EXPECT_EQ(stp.m_txtIEEE_BPDU->width(), 365);
    // The two letters stand one below the other; trimmed() drops blanks around them but keeps the
    // break between.
    EXPECT_EQ(stp.m_txtFC->toPlainText().trimmed(), QStringLiteral("F\nC"));
    CBasePDUEthernet802_11 wireless;
    EXPECT_EQ(wireless.size(), QSize(500, 135));
    CBasePDUEthernet802_1q tagged;
    EXPECT_EQ(tagged.size(), QSize(460, 135));
    EXPECT_EQ(tagged.m_txtTPID->toPlainText(), QStringLiteral("TPID"));
}

// The Ethernet II, IP and ICMP pages stacked as the PDU window shows them, under a tagged frame's page with
// its values written in.
TEST_F(HeaderPagesTest, PictureOfTheEthernetIpAndIcmpPagesIsNotBlank)
{
    // Owns the four pages made below as its children, so none of them is deleted by hand.
    QWidget stack;
    stack.setObjectName(QStringLiteral("stack"));
    const Switching::CDot1qHeader frame(
        nullptr, CMacAddress("0001.4321.ABCD"), CMacAddress("FFFF.FFFF.FFFF"), 10, 0x0800);
    // Of the four pages only this one is given a header; the base pages show their built-in
    // titles.
    auto* tagged = new CPDUEthernet802_1q(&stack, &frame);
    auto* ethernet = new CBasePDUEthernetII(&stack);
    auto* ip = new CBasePDUIP(&stack);
    auto* icmp = new CBasePDUICMPHeader(&stack);
    // Running top of the next page. A page of height 135 moves it on by 141, with 6 for the gap.
    int y = 0;
    int width = 470;
    for (QWidget* page : std::initializer_list<QWidget*> { tagged, ethernet, ip, icmp }) {
        page->move(0, y);
        y += page->height() + 6;
        width = std::max(width, page->width());
    }
    // 0x8100 is not among the values passed to the header above; it is the tag protocol identifier
    // that IEEE 802.1Q defines, supplied by the header or the page.
    EXPECT_EQ(tagged->m_txtTPID->toPlainText(), QStringLiteral("TPID:\n0x8100"));
    stack.resize(width, y);
    stack.show();
    // Lets pending show and layout events run before the picture is taken.
    QCoreApplication::processEvents();
    const QImage picture = stack.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    // A blank picture would give 1. Requiring at least 3 sampled colours asks for more than one
    // ink on a plain background.
    EXPECT_GT(colourCount(picture), 2);
    // Unset gives an empty string and nothing is written. When it is set it must name a file with
    // an image suffix, since save() picks the format from it.
    const QString target = qEnvironmentVariable("CX_HEADER_PAGES_SCREENSHOT");
    if (!target.isEmpty()) {
        EXPECT_TRUE(picture.save(target));
    }
}

} // namespace

} // namespace HeaderPageCases
