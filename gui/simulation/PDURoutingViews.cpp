#include "gui/simulation/PDURoutingViews.h"

#include "engine/protocols/eigrp/EigrpPacket.h"
#include "engine/protocols/rip/RipPacket.h"
#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QTextEdit>

using HeaderPage::setValue;

namespace {

QString routingHex(std::uint32_t value)
{
    return QString::number(value, 16);
}

QString routingDotted(const CIpAddress& address)
{
    return QString::fromStdString(address.toString());
}

// The type and length every TLV page starts with.
template <class TView> void writeTlvHead(TView* view, const Eigrp::CEigrpTlv* tlv)
{
    setValue(view->m_txtType, routingHex(tlv->getType()), TView::tr("<center> TYPE: 0x%1"));
    setValue(view->m_txtDestLength, routingHex(tlv->getLengthField()), TView::tr("<center> LENGTH: 0x%1"));
}

} // namespace

CPDURIPv2::CPDURIPv2(QWidget* parent, const Rip::CRipPacket* packet, const char* name, Qt::WindowFlags flags)
    : CBasePDURIPv2(parent, name, flags)
{
    m_headerType->setText(QStringLiteral("RIP v.") + routingHex(packet->getVersion()));
    setValue(m_txtCMD, routingHex(packet->getCommand()), tr("<center>CMD: 0x%1"));
    setValue(m_txtVersion, routingHex(packet->getVersion()), tr("<center>VER: 0x%1"));
    setValue(m_txtZero, QString(), tr("<center>0000 0000 0000 0000"));
}

void CPDURIPv2::languageChange()
{
    setWindowTitle(tr("CPDURIPv2"));
}

CPDURIPRoute::CPDURIPRoute(
    QWidget* parent, const Rip::CRipRoutePacket* route, int version, const char* name, Qt::WindowFlags flags)
    : CBasePDURIPRoute(parent, name, flags)
{
    const bool first = (version & 0xff) == 1;
    setValue(m_txtAddressFamily, routingHex(route->getAddressFamily()), tr("<center>ADDR FAMILY: 0x%1"));
    if (first)
        setValue(m_txtRouteTag, QString(), tr("<center>0000 0000 0000 0000"));
    else
        setValue(m_txtRouteTag, routingHex(route->getRouteTag()), tr("<center>ROUTE TAG: 0x%1"));
    setValue(m_txtNetworkAddr, routingDotted(route->getNetwork()), tr("<center>NETWORK: %1"));
    if (first)
        setValue(m_txtSubnetMask, QString(), tr("<center>0000 0000 0000 0000"));
    else
        setValue(m_txtSubnetMask, routingDotted(route->getSubnetMask()), tr("<center>SUBNET: %1"));
    setValue(m_txtNextHop, routingDotted(route->getNextHop()), tr("<center>NEXT HOP: %1"));
    setValue(m_txtMetric, routingHex(route->getMetric()), tr("<center>METRIC: 0x%1"));
}

void CPDURIPRoute::languageChange()
{
    setWindowTitle(tr("CPDURIPRoute"));
}

CPDUEIGRP::CPDUEIGRP(
    QWidget* parent, const Eigrp::CEigrpPacket* packet, const char* name, Qt::WindowFlags flags)
    : CBasePDUEIGRP(parent, name, flags)
{
    setValue(m_txtVersion, routingHex(packet->getVersion()), tr("<center>VER: 0x%1"));
    setValue(m_txtOP, routingHex(packet->getOpcode()), tr("<center>OPC: 0x%1"));
    setValue(m_txtChecksum, routingHex(packet->getChecksum()), tr("<center>CHECKSUM: 0x%1"));
    setValue(m_txtFlags, routingHex(packet->getFlags()), tr("<center>FLAGS: 0x%1"));
    setValue(m_txtSeqNum, QString::number(packet->getSequence()), tr("<center>SEQ. NUM: %1"));
    setValue(m_txtAckNum, QString::number(packet->getAck()), tr("<center>ACKNUM: %1"));
    setValue(m_txtASNum, QString::number(packet->getAsNumber()), tr("<center>AUTONOMOUS SN: %1"));
}

void CPDUEIGRP::languageChange()
{
    setWindowTitle(tr("CPDUEIGRP"));
}

CPDUEIGRPTLV_Internal::CPDUEIGRPTLV_Internal(
    QWidget* parent, const Eigrp::CEigrpInternal* tlv, const char* name, Qt::WindowFlags flags)
    : CBasePDUEIGRPTLV_Internal(parent, name, flags)
{
    writeTlvHead(this, tlv);
    setValue(m_txtNextHop, routingDotted(tlv->getNextHop()), tr("<center> NEXT HOP: %1"));
    setValue(m_txtDelay, QString::number(tlv->getDelay()), tr("<center> DELAY: %1"));
    setValue(m_txtBandwidth, QString::number(tlv->getBandwidth()), tr("<center> BANDWIDTH: %1"));
    setValue(m_txtMTU, QString::number(tlv->getMtu()), tr("<center> MTU: %1"));
    setValue(m_txtHopCount, QString::number(tlv->getHopCount()), tr("<center> HOP CNT: %1"));
    setValue(m_txtReliability, routingHex(tlv->getReliability()), tr("<center> REL: 0x%1"));
    setValue(m_txtLoad, QString::number(tlv->getLoad()), tr("<center> LOAD: %1"));
    // The reserved word is shown unsigned, like every other field.
    setValue(m_txtReserved, routingHex(tlv->getFlags()), tr("<center> RESERVED: 0x%1"));
    setValue(m_txtPrefix, routingHex(tlv->getPrefixLength()), tr("<center> PREFIX: 0x%1"));
    setValue(m_txtDestination, routingDotted(tlv->getDestination()), tr("<center> DESTINATION: %1"));
}

void CPDUEIGRPTLV_Internal::languageChange()
{
}

CPDUEIGRPTLV_Parameters::CPDUEIGRPTLV_Parameters(
    QWidget* parent, const Eigrp::CEigrpParameters* tlv, const char* name, Qt::WindowFlags flags)
    : CBasePDUEIGRPTLV_Parameters(parent, name, flags)
{
    writeTlvHead(this, tlv);
    setValue(m_txtK1, routingHex(tlv->getK1()), tr("<center> K1: 0x%1"));
    setValue(m_txtK2, routingHex(tlv->getK2()), tr("<center> K2: 0x%1"));
    setValue(m_txtK3, routingHex(tlv->getK3()), tr("<center> K3: 0x%1"));
    setValue(m_txtK4, routingHex(tlv->getK4()), tr("<center> K4: 0x%1"));
    setValue(m_txtK5, routingHex(tlv->getK5()), tr("<center> K5: 0x%1"));
    setValue(m_txtReserved, routingHex(tlv->getReserved()), tr("<center> RES: 0x%1"));
    setValue(m_txtHoldTime, QString::number(tlv->getHoldTime()), tr("<center> HOLD TIME: %1"));
}

void CPDUEIGRPTLV_Parameters::languageChange()
{
}

CPDUEIGRPTLV_SoftwareVersion::CPDUEIGRPTLV_SoftwareVersion(
    QWidget* parent, const Eigrp::CEigrpSoftwareVersion* tlv, const char* name, Qt::WindowFlags flags)
    : CBasePDUEIGRPTLV_SoftwareVersion(parent, name, flags)
{
    writeTlvHead(this, tlv);
    setValue(m_txtQELVer, routingHex(tlv->getOsRelease()), tr("<center> QEL VER: 0x%1"));
    setValue(m_txtEIGRPVer, routingHex(tlv->getEigrpRelease()), tr("<center> EIGRP VER: 0x%1"));
}

void CPDUEIGRPTLV_SoftwareVersion::languageChange()
{
}
