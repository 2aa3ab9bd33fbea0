/*
 * Turns the diagram forms into pages for a given packet. The base constructor builds the boxes and
 * writes the general titles; the derived constructor then replaces texts through setValue. The
 * wireless and ARP pages read their packet, while the other three ignore the pointer. No page
 * keeps it, so the values are those at the time of construction.
 */
#include "gui/simulation/PDU_WirelessViews.h"

#include "engine/protocols/ip/ArpPacket.h"
#include "engine/protocols/wireless/WirelessHeader.h"
#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QTextEdit>

using HeaderPage::setValue;

namespace {

QString airMac(const CMacAddress& address)
{
    return QString::fromStdString(address.toString());
}

// Lower-case digits without padding or prefix: 2048 gives 800, and the 0x comes from the text
// pattern of the caller.
QString airHex(std::uint32_t value)
{
    return QString::number(value, 16);
}

} // namespace

CPDU_TelnetData::CPDU_TelnetData(
    QWidget* parent, const Telnet::CTelnetPacket* /*packet*/, const char* name, Qt::WindowFlags flags)
    : CBasePDU_TelnetData(parent, name ? name : "CPDU_TelnetData", flags)
{
    setValue(m_txtTelnetData, QString(), tr("<center>TELNET DATA"));
}

CPDU_TFTP::CPDU_TFTP(
    QWidget* parent, const Tftp::CTftpHeader* /*header*/, const char* name, Qt::WindowFlags flags)
    : CBasePDU_TFTP(parent, name ? name : "CPDU_TFTP", flags)
{
    setValue(m_txtTftpData, QString(), tr("<center>TFTP DATA"));
}

// The header is read without a null check, so it must be valid during this call.
CPDU_Wireless::CPDU_Wireless(
    QWidget* parent, const Wireless::CWirelessHeader* header, const char* name, Qt::WindowFlags flags)
    : CBasePDU_Wireless(parent, name ? name : "CPDU_Wireless", flags)
{
    setValue(m_txtFrameControl, QString(), tr("<center>FRAME CONTROL"));
    setValue(m_txtDurationID, QString(), tr("<center>DURATION / ID"));
    // The whole address goes into the 4-byte piece; the 2-byte piece beside or below it stays
    // blank.
    setValue(m_txtAddress1, airMac(header->getAddress1()), tr("<center>ADDRESS 1: %1"));
    setValue(m_txtAddress2, airMac(header->getAddress2()), tr("<center>ADDRESS 2: %1"));
    setValue(m_txtAddress3, airMac(header->getAddress3()), tr("<center>ADDRESS 3: %1"));
    setValue(m_txtSeqControl, QString(), tr("<center>SEQUENCE CONTROL"));
    setValue(m_txtAddress4, airMac(header->getAddress4()), tr("<center>ADDRESS 4: %1"));
    setValue(m_txtData, QString(), tr("<center>DATA (VARIABLE LENGTH)"));
    setValue(m_txtFCS, QString(), tr("<center>FCS"));
}

// The packet must not be null; it is not needed after the constructor returns.
CPDUARP::CPDUARP(QWidget* parent, const Arp::CArpPacket* packet, const char* name, Qt::WindowFlags flags)
    : CBasePDUARP(parent, name ? name : "CPDUARP", flags)
{
    setValue(m_txtHWType, airHex(packet->getHardwareType()), tr("<center>HARDWARE TYPE: 0x%1"));
    setValue(m_txtProtocolType, airHex(packet->getProtocolType()), tr("<center>PROTOCOL TYPE: 0x%1"));
    setValue(m_txtHLEN, airHex(packet->getHardwareAddressLength()), tr("<center>HLEN: 0x%1"));
    setValue(m_txtPLEN, airHex(packet->getProtocolAddressLength()), tr("<center>PLEN: 0x%1"));
    setValue(m_txtOperation, airHex(packet->getOperation()), tr("<center>OPCODE: 0x%1"));
    setValue(m_txtSHA, airMac(packet->getSourceMac()), tr("<center>SOURCE MAC: %1 (48 bits)"));
    // Just the address, because the form's title with the arrow remains in m_txtSIP01, the first
    // half of this field.
    setValue(m_txtSIP, QString::fromStdString(packet->getSourceIp().toString()), tr("<center>%1"));
    setValue(m_txtTHA, airMac(packet->getTargetMac()), tr("<center>TARGET MAC: %1 (48 bits)"));
    setValue(m_txtTIP, QString::fromStdString(packet->getTargetIp().toString()),
        tr("<center>TARGET IP: %1 (32 bits)"));
}

// Sets nothing but the window title, so a later call leaves the packet values alone; the form's
// version would write its sample texts over them. It does not run during construction, where the
// form calls its own version.
void CPDUARP::languageChange()
{
    setWindowTitle(tr("CPDUARP"));
}

CPDULNQ::CPDULNQ(QWidget* parent, const Lnq::CLnqFrame* /*frame*/, const char* name, Qt::WindowFlags flags)
    : CBasePDULNQ(parent, name ? name : "CPDULNQ", flags)
{
}

// Leaves the diagram's texts as the form's constructor wrote them.
void CPDULNQ::languageChange()
{
    setWindowTitle(tr("CPDULNQ"));
}
