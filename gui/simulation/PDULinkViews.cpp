/*
 * Fills the link-layer header pages for Ethernet, Frame Relay, HDLC and PPP. Each constructor has
 * the base form build the fields, then writes them in the order they have in the frame; header
 * numbers pass through linkHex() and MAC addresses through macOf(). Boxes for preamble, flags and
 * data get an empty value and a pattern without %1, because their text is fixed. The
 * languageChange() overrides set the caption only.
 */
#include "gui/simulation/PDULinkViews.h"

#include "engine/protocols/ethernet/Dot1qHeader.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/framerelay/FrameRelayFrames.h"
#include "engine/protocols/hdlc/HdlcFrames.h"
#include "engine/protocols/ppp/PppFrames.h"
#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QTextEdit>

using HeaderPage::setValue;

namespace {

// Check sequences and fields are shown unsigned, like the serial frames do.
QString linkHex(std::uint32_t value)
{
    // The unsigned parameter makes a value with its top bit set print as plain digits, not with a
    // minus sign. Digits are lower case and not padded: 0x0800 comes out as "800".
    return QString::number(value, 16);
}

QString macOf(const CMacAddress& address)
{
    return QString::fromStdString(address.toString());
}

// The fields the three 802.3 kinds share.
template <class TView> void write802_3(TView* view, const Ethernet::CIEEE802Dot3Header* header)
{
    // TView must have accessible fields of these names and its own tr(), so that the texts are
    // looked up under the view's class. The FCS is left to the callers, whose patterns differ.
    setValue(view->m_txtPreamble, QString(), TView::tr("<CENTER>PREAMBLE:<br> 1010 1010"));
    setValue(view->m_txtSFD, QString(), TView::tr("<CENTER>S<br>F<br>D"));
    setValue(view->m_txtDestAddr, macOf(header->getDestinationMac()), TView::tr("<CENTER>DEST ADDR:<br>%1"));
    setValue(view->m_txtSrcAddr, macOf(header->getSourceMac()), TView::tr("<CENTER>SRC ADDR:<br>%1"));
    setValue(view->m_txtLength, linkHex(header->getLength()), TView::tr("<CENTER>LENGTH / TYPE:<br>0x%1"));
    setValue(view->m_txtData, QString(), TView::tr("<CENTER>DATA (VARIABLE LENGTH)"));
}

} // namespace

CPDUEthernetII::CPDUEthernetII(
    QWidget* parent, const Ethernet::CEthernetIIHeader* header, const char* name, Qt::WindowFlags flags)
    : CBasePDUEthernetII(parent, name, flags)
{
    // This pattern ends in 1011, the closing bits of the start delimiter, which the 802.3 pages
    // show in a box of their own.
    setValue(m_txtPreamble, QString(), tr("<center>PREAMBLE:<br> 101010...1011"));
    setValue(m_txtDestAddr, macOf(header->getDestinationMac()), tr("<center>DEST MAC: %1"));
    setValue(m_txtSrcAddr, macOf(header->getSourceMac()), tr("<center>SRC MAC: %1"));
    setValue(m_txtType, linkHex(header->getType()), tr("<center>TYPE:<br> 0x%1"));
    setValue(m_txtData, QString(), tr("<center>DATA (VARIABLE LENGTH)"));
    setValue(m_txtFCS, linkHex(header->getFcs()), tr("<center>FCS:<br> 0x%1"));
}

// Replaces the form's version so that the values stay in their fields when the language changes;
// the caption is the only text redone.
void CPDUEthernetII::languageChange()
{
    setWindowTitle(tr("CPDUEthernetII"));
}

CPDUEthernet802_3::CPDUEthernet802_3(
    QWidget* parent, const Ethernet::CIEEE802Dot3Header* header, const char* name, Qt::WindowFlags flags)
    : CBasePDUEthernet802_3(parent, name, flags)
{
    write802_3(this, header);
    setValue(m_txtFCS, linkHex(header->getFcs()), tr("<CENTER>FCS: <br> 0x%1"));
}

void CPDUEthernet802_3::languageChange()
{
    setWindowTitle(tr("CPDUEthernet802_3"));
}

CPDUEthernet802_3z::CPDUEthernet802_3z(
    QWidget* parent, const Ethernet::CIEEE802Dot3zHeader* header, const char* name, Qt::WindowFlags flags)
    : CBasePDUEthernet802_3z(parent, name, flags)
{
    // The 802.3z header pointer converts to the plain 802.3 one here, so the shared fields are
    // read through the base type; FCS and extension follow.
    write802_3(this, header);
    setValue(m_txtFCS, linkHex(header->getFcs()), tr("<CENTER>FCS: <br>0x%1"));
    setValue(m_txtExtension, QString(), tr("<CENTER>EXTENSION"));
}

void CPDUEthernet802_3z::languageChange()
{
    setWindowTitle(tr("CPDUEthernet802_3z"));
}

CPDUEthernet802_1q::CPDUEthernet802_1q(
    QWidget* parent, const Switching::CDot1qHeader* header, const char* name, Qt::WindowFlags flags)
    : CBasePDUEthernet802_1q(parent, name, flags)
{
    // Rebuilds the 16-bit tag control field: priority in bits 13 to 15, CFI in bit 12, VLAN below.
    // Priority 5, CFI 0 and VLAN 100 give a000 | 0 | 64 = a064 in hex. The mask drops what a
    // priority above 7 would push past bit 15; a VLAN number must stay below 4096, or it would run
    // into the CFI bit.
    const std::uint32_t tci = ((std::uint32_t(header->getPriority()) << 13)
                                  | (std::uint32_t(header->getCfi()) << 12) | header->getVlan())
        & 0xffffu;
    setValue(m_txtPreamble, QString(), tr("<center>PREAMBLE:<br> 1010 1010"));
    setValue(m_txtSFD, QString(), tr("<center>S<br>F<br>D"));
    setValue(m_txtDestAddr, macOf(header->getDestinationMac()), tr("<center>DEST ADDR:<br>%1"));
    setValue(m_txtSrcAddr, macOf(header->getSourceMac()), tr("<center>SRC ADDR:<br>%1"));
    setValue(m_txtTPID, linkHex(header->getTpid()), tr("<center>TPID:<br>0x%1"));
    setValue(m_txtTCI, linkHex(tci), tr("<center>TCI:<br>0x%1"));
    // The tagged frame's own type or length.
    setValue(m_txtType, linkHex(header->getType()), tr("<center>TYPE:<br>0x%1"));
    setValue(m_txtData, QString(), tr("<center>DATA (VARIABLE LENGTH)"));
    setValue(m_txtFCS, linkHex(header->getFcs()), tr("<center>FCS:<br>0x%1"));
}

void CPDUEthernet802_1q::languageChange()
{
    setWindowTitle(tr("CPDUEthernet802_1q"));
}

CPDUFrameRelay::CPDUFrameRelay(
    QWidget* parent, const FrameRelay::CFrameRelayHeader* header, const char* name, Qt::WindowFlags flags)
    : CBasePDUFrameRelay(parent, name, flags)
{
    setValue(m_txtFlag, QString(), tr("<CENTER>FLG:<br>0111 1110"));
    // The address box shows the DLCI alone, without the other bits of a Frame Relay address field:
    // DLCI 102 reads 0x66.
    setValue(m_txtAddr, linkHex(header->getDlci()), tr("<CENTER>ADDRESS:<br>0x%1"));
    setValue(m_txtData, QString(), tr("<CENTER>DATA: (VARIABLE LENGTH)"));
    setValue(m_txtFCS, linkHex(header->getFcs()), tr("<CENTER>FCS:<br>0x%1"));
    setValue(m_txtEndFlag, QString(), tr("<CENTER>FLG:<br>0111 1110"));
}

void CPDUFrameRelay::languageChange()
{
    setWindowTitle(tr("CPDUFrameRelay"));
}

CPDUHDLC::CPDUHDLC(QWidget* parent, const Hdlc::CHdlcFrame* frame, const char* name, Qt::WindowFlags flags)
    : CBasePDUHDLC(parent, name, flags)
{
    // The same fixed flag pattern opens and closes the frame, so this text and the one for
    // m_txtEndFlag must be changed together.
    setValue(m_txtFlag, QString(), tr("<CENTER>FLG:<br>0111 1110"));
    setValue(m_txtAddr, linkHex(frame->getAddress()), tr("<CENTER>ADR:<br>0x%1"));
    setValue(m_txtControl, linkHex(frame->getControl()), tr("<CENTER>CONTROL:<br>0x%1"));
    setValue(m_txtData, QString(), tr("<CENTER>DATA: (VARIABLE LENGTH)"));
    setValue(m_txtFCS, linkHex(frame->getFcs()), tr("<CENTER>FCS:<br>0x%1"));
    setValue(m_txtEndFlag, QString(), tr("<CENTER>FLG:<br>0111 1110"));
}

void CPDUHDLC::languageChange()
{
    setWindowTitle(tr("CPDUHDLC"));
}

CPDUPPP::CPDUPPP(QWidget* parent, const Ppp::CPppFrame* frame, const char* name, Qt::WindowFlags flags)
    : CBasePDUPPP(parent, name, flags)
{
    setValue(m_txtFlag, QString(), tr("<CENTER>FLG:<br>0111 1110"));
    setValue(m_txtAddr, linkHex(frame->getAddress()), tr("<CENTER>ADR:<br>0x%1"));
    setValue(m_txtCTR, linkHex(frame->getControl()), tr("<CENTER>CTR:<br>0x%1"));
    // The protocol number is not padded either: 0x0021 reads 0x21.
    setValue(m_txtProtocol, linkHex(frame->getProtocol()), tr("<CENTER>PROTOCOL:<br>0x%1"));
    setValue(m_txtLCP, QString(), tr("<CENTER>LCP: (VARIABLE LENGTH)"));
    setValue(m_txtFCS, linkHex(frame->getFcs()), tr("<CENTER>FCS:<br>0x%1"));
    setValue(m_txtEndFlag, QString(), tr("<CENTER>FLG:<br>0111 1110"));
}

void CPDUPPP::languageChange()
{
    setWindowTitle(tr("CPDUPPP"));
}
