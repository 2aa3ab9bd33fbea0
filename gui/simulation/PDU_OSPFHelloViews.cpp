/*
 * Fills the header pages with values from decoded OSPF packets and STP frames. The base form's
 * constructor runs first and writes the bare field names; the view's constructor then replaces
 * them with a name and value through HeaderPage::setValue(). The OSPF packet views share
 * writeOspfHeader() for the common header and add what is their own. Packets are read during
 * construction only and no pointer to them is kept, so a later change to a packet does not show in
 * an open view.
 */
#include "gui/simulation/PDU_OSPFHelloViews.h"

#include "engine/protocols/ospf/OspfPacket.h"
#include "engine/protocols/switching/StpFrame.h"
#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QTextEdit>

using HeaderPage::setValue;

namespace {

QString helloDotted(const CIpAddress& address)
{
    return QString::fromStdString(address.toString());
}

// Turns the eight authentication bytes into text up to the first zero byte, as in a zero-padded
// password. Bytes 'a', 'b', 'c', 0 give "abc", eight non-zero bytes give eight characters, and a
// leading zero gives an empty text.
QString helloAuthentication(const std::array<std::uint8_t, 8>& bytes)
{
    QString text;
    for (std::uint8_t byte : bytes) {
        if (byte == 0)
            break;
        // Latin-1 maps each byte to one character, so values above 127 neither combine nor fail as
        // they could when decoded as UTF-8.
        text.append(QChar(QLatin1Char(static_cast<char>(byte))));
    }
    return text;
}

// Gathers the header boxes under common names, because the forms name them differently: the type
// box is m_txtType1, m_txtType3 or m_txtType4. The views fill it by position and the members share
// one type, so a swapped pair compiles and shows values in the wrong boxes. Keep the order here
// and in the callers the same.
struct COspfHeaderBoxes
{
    QTextEdit* version;
    QTextEdit* type;
    QTextEdit* length;
    QTextEdit* routerId;
    QTextEdit* areaId;
    QTextEdit* checksum;
    QTextEdit* authType;
    QTextEdit* authentication;
};

// The common OSPF header, in the view's own translation context.
template <class TView> void writeOspfHeader(const COspfHeaderBoxes& boxes, const Ospf::COspfPacket* packet)
{
    // TView::tr() looks the text up under the view's class, so each view needs its own translation
    // of these patterns. The %1 marks where the value goes.
    setValue(boxes.version, QString::number(packet->getVersion()), TView::tr("<center>VERSION NUM: %1"));
    setValue(boxes.type, QString::number(packet->getType()), TView::tr("<center>TYPE: %1"));
    setValue(boxes.length, QString::number(packet->getSize()), TView::tr("<center>PACKET LEN: %1"));
    setValue(boxes.routerId, helloDotted(packet->getRouterId()), TView::tr("<center>ROUTER ID: %1"));
    setValue(boxes.areaId, helloDotted(packet->getAreaId()), TView::tr("<center>AREA ID: %1"));
    setValue(boxes.checksum, QString::number(packet->getChecksum()), TView::tr("<center>CHECK SUM: %1"));
    setValue(boxes.authType, QString::number(packet->getAuthType()), TView::tr("<center>AUTH TYPE: %1"));
    setValue(boxes.authentication, helloAuthentication(packet->getAuthenticationBytes()),
        TView::tr("<center>AUTHENTICATION: %1"));
}

} // namespace

// The packet must not be null, as it is dereferenced without a check.
CPDU_OSPFHello::CPDU_OSPFHello(
    QWidget* parent, const Ospf::COspfHelloPacket* packet, const char* name, Qt::WindowFlags flags)
    : CBasePDU_OSPFHELLO(parent, name ? name : "CPDUOSPFHELLO", flags)
{
    writeOspfHeader<CPDU_OSPFHello>({ m_txtVersionNum, m_txtType1, m_txtPacketLen, m_txtRouterID, m_txtAreaID,
                                        m_txtCheckSum, m_txtAutType, m_txtAuthetication },
        packet);
    setValue(m_txtNetworkMask, helloDotted(packet->getNetworkMask()), tr("<center>NETWORK MASK: %1"));
    setValue(
        m_txtHelloInterval, QString::number(packet->getHelloInterval()), tr("<center>HELLO INTERVAL: %1"));
    setValue(m_txtOption, QString::number(packet->getOptions()), tr("<center>OPTIONS: %1"));
    setValue(m_txtRouter, QString::number(packet->getRouterPriority()), tr("<center>ROUTER PRIORITY: %1"));
    setValue(m_txtRouterDead, QString::number(packet->getRouterDeadInterval()),
        tr("<center>ROUTER DEAD INTERVAL: %1"));
    setValue(m_txtDesignatedRouter, helloDotted(packet->getDesignatedRouter()),
        tr("<center>DESIGNATED ROUTER: %1"));
    setValue(m_txtBackupDesg, helloDotted(packet->getBackupDesignatedRouter()),
        tr("<center>BACKUP DESIGNATED ROUTER: %1"));
    // Only the number of neighbours appears here; the addresses are shown one at a time by
    // CPDU_OSPF_Neighbor.
    setValue(m_txtNeighbor, QString::number(packet->getNeighborCount()), tr("<center>NEIGHBOR COUNT: %1"));
}

// Indexes count from 0: with two neighbours, 0 and 1 show an address, while -1 and 2 keep the
// title from the base form.
CPDU_OSPF_Neighbor::CPDU_OSPF_Neighbor(
    QWidget* parent, const Ospf::COspfHelloPacket* packet, int index, const char* name, Qt::WindowFlags flags)
    : CBasePDU_OSPF_Neighbor(parent, name ? name : "CBasePDU_OSPF_Neighbor", flags)
{
    // An index outside the list leaves the field name rather than reading past the end.
    if (index >= 0 && index < packet->getNeighborCount())
        setValue(m_txtNeighbor, helloDotted(packet->getNeighbor(index)), tr("<center>NEIGHBOR: %1"));
}

// Shows the common header alone. The requested entries are separate COspfLSR objects, each shown
// by a CPDU_OSPFRqstHeader.
CPDU_OSPF_LinkStateRequest::CPDU_OSPF_LinkStateRequest(
    QWidget* parent, const Ospf::COspfLSRPacket* packet, const char* name, Qt::WindowFlags flags)
    : CBasePDU_OSPFLinkStRequest(parent, name ? name : "CPDU_OSPF_LinkStateRequest", flags)
{
    writeOspfHeader<CPDU_OSPF_LinkStateRequest>(
        { m_txtVersionNum, m_txtType3, m_txtPacketLen, m_txtRouterID, m_txtAreaID, m_CheckSum, m_txtAuthType,
            m_Authentication },
        packet);
}

// Takes a single request entry rather than a packet, so it writes no common header.
CPDU_OSPFRqstHeader::CPDU_OSPFRqstHeader(
    QWidget* parent, const Ospf::COspfLSR* request, const char* name, Qt::WindowFlags flags)
    : CBasePDU_OSPFRequestHeader(parent, name ? name : "CPDU_OSPFRqstHeader", flags)
{
    setValue(m_txtLSType, QString::number(request->getType()), tr("<center>LS TYPE: %1"));
    setValue(m_txtLinkStateID, helloDotted(request->getLinkStateId()), tr("<center>LINK STATE ID: %1"));
    setValue(m_txtAdvertRouter, helloDotted(request->getAdvertisingRouter()),
        tr("<center>ADVERTISING ROUTER: %1"));
}

CPDU_OSPFLinkState_Update::CPDU_OSPFLinkState_Update(
    QWidget* parent, const Ospf::COspfLSUPacket* packet, const char* name, Qt::WindowFlags flags)
    : CBasePDU_OSPFLinkState_Update(parent, name ? name : "CPDU_OSPFLinkState_Update", flags)
{
    writeOspfHeader<CPDU_OSPFLinkState_Update>(
        { m_txtVersionNum, m_txtType4, m_txtPacketLen, m_txtRouterID, m_txtAreaID, m_txtCheckSum,
            m_txtAuthType, m_txtAuthentication },
        packet);
}

CPDU_STPBPDU::CPDU_STPBPDU(
    QWidget* parent, const Stp::CStpFrame* frame, const char* name, Qt::WindowFlags flags)
    : CBasePDU_STPBPDU(parent, name ? name : "CPDU_STPBPDU", flags)
{
    // Numbers are shown in decimal just as the frame returns them, with no unit added to the
    // timers.
    setValue(m_txtProtocolID, QString::number(frame->getProtocolId()), tr("<center>PROTOCOL ID: %1"));
    setValue(m_txtVersion, QString::number(frame->getVersion()), tr("<center>VERSION: %1"));
    setValue(m_txtMessageType, QString::number(frame->getMessageType()), tr("<center>MESSAGE TYPE: %1"));
    setValue(m_txtRootID, frame->getRootId().toString(), tr("<center>ROOT ID: %1"));
    setValue(m_txtRootPathCost, QString::number(frame->getRootPathCost()), tr("<center>ROOT PATH COST : %1"));
    setValue(m_txtBrideID, frame->getBridgeId().toString(), tr("<center>BRIDGE ID: %1"));
    setValue(m_txtPortID, QString::number(frame->getPortId()), tr("<center>PORT ID: %1"));
    setValue(m_txtMessageAge, QString::number(frame->getMessageAge()), tr("<center>MESSAGE AGE: %1"));
    setValue(m_txtMaxAge, QString::number(frame->getMaxAge()), tr("<center>MAX AGE: %1"));
    setValue(m_txtHellotime, QString::number(frame->getHelloTime()), tr("<center>HELLO TIME: %1"));
    setValue(m_txtForward, QString::number(frame->getForwardDelay()), tr("<center>FORWARD DELAY: %1"));
    // The two flag bits are tested separately, so both boxes can be marked at once, and a clear
    // bit leaves its box as the base form made it. The patterns have no %1 because the mark itself
    // is the whole message.
    if (frame->getFlags() & Stp::CStpFrame::kTcFlag)
        setValue(m_txtFlags, QString(), tr("<b>T C"));
    if (frame->getFlags() & Stp::CStpFrame::kTcaFlag)
        setValue(m_txtFlags_7, QString(), tr("<b>T C A"));
}
