/*
 * Draws five diagram pages: Telnet, TFTP, 802.11, ARP and LNQ. Each constructor names and sizes
 * its form, places the boxes by fixed coordinates, calls its own languageChange for the texts and
 * ends with finishPage. Three local helpers make the boxes: airBox for a whole field, airBand for
 * a piece of a field that runs over a row end, and airTinted for a whole field on a colour. Where
 * bands are used, thin edge lines are placed on the borders between different fields, and none
 * where two pieces of one field meet.
 */
#include "gui/simulation/PDU_WirelessForms.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

using HeaderPage::edgeLine;

namespace {

// QWIDGETSIZE_MAX is the limit a Qt widget starts with, so passing this means no cap at all.
const QSize airUnlimited(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

// The cap is applied after the geometry, and Qt shrinks a widget that exceeds it, so maximum must
// be at least as large as the size in geometry.
QTextEdit* airBox(QWidget* form, const char* name, const QRect& geometry, QSize maximum)
{
    QTextEdit* box = HeaderPage::fieldBox(form, name, geometry);
    box->setMaximumSize(maximum);
    return box;
}

// For fields split over two rows. Give both pieces the same colour, as nothing else shows that
// they belong together.
QTextEdit* airBand(
    QWidget* form, const char* name, const QRect& geometry, QSize maximum, const QColor& colour)
{
    QTextEdit* box = airBox(form, name, geometry, maximum);
    HeaderPage::setHighlight(box, colour);
    return box;
}

// A box that keeps its outline on a coloured ground.
QTextEdit* airTinted(
    QWidget* form, const char* name, const QRect& geometry, QSize maximum, const QColor& colour)
{
    // Goes through setBoxColour where airBand uses setHighlight; pick this one for a field that is
    // complete in one box and needs no edge lines.
    QTextEdit* box = airBox(form, name, geometry, maximum);
    HeaderPage::setBoxColour(box, colour);
    return box;
}

} // namespace

CBasePDU_TelnetData::CBasePDU_TelnetData(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDU_TelnetData");
    HeaderPage::setSizes(this, { 450, 150 }, { 450, 150 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    textLabel4 = HeaderPage::captionLabel(this, "textLabel4", { 10, 0, 49, 20 });
    // The box is 320 by 45, but its cap of 400 by 90 leaves room for a later resize.
    m_txtTelnetData = airBox(this, "m_txtTelnetData", { 10, 20, 320, 45 }, { 400, 90 });
    // Must follow the creation of the widgets, whose pointers it uses. The qualified call runs
    // this class's version, as any virtual call from this constructor would.
    CBasePDU_TelnetData::languageChange();
    HeaderPage::finishPage(this, { 450, 150 });
}

void CBasePDU_TelnetData::languageChange()
{
    setWindowTitle(tr("CBasePDU_TelnetData"));
    textLabel4->setText(tr("Telnet"));
    HeaderPage::setTitle(m_txtTelnetData, tr("TELNET DATA"));
}

CBasePDU_TFTP::CBasePDU_TFTP(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDU_TFTP");
    HeaderPage::setSizes(this, { 450, 150 }, { 450, 150 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    textLabel6 = HeaderPage::captionLabel(this, "textLabel6", { 10, 0, 49, 20 });
    // Same position and limits as the Telnet box, so the two pages look alike apart from their
    // texts.
    m_txtTftpData = airBox(this, "m_txtTftpData", { 10, 20, 320, 45 }, { 400, 90 });
    CBasePDU_TFTP::languageChange();
    HeaderPage::finishPage(this, { 450, 150 });
}

void CBasePDU_TFTP::languageChange()
{
    setWindowTitle(tr("CBasePDU_TFTP"));
    textLabel6->setText(tr("TFTP"));
    HeaderPage::setTitle(m_txtTftpData, tr("TFTP DATA"));
}

// Rows are 4 bytes wide at 80 pixels a byte, from x = 10 to x = 330, and 35 pixels apart. A 6-byte
// address therefore takes 320 + 160 pixels, one and a half rows, and addresses 1 and 2 share the
// row between them.
CBasePDU_Wireless::CBasePDU_Wireless(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    // One colour per address in order, and one for the data; both bands of a field must use the
    // same one.
    const QColor first(255, 255, 205);
    const QColor second(222, 255, 205);
    const QColor third(205, 230, 255);
    const QColor fourth(195, 195, 255);
    const QColor data(255, 170, 255);
    HeaderPage::nameForm(this, name, "CBasePDU_Wireless");
    HeaderPage::setSizes(this, { 440, 440 }, { 500, 400 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    textLabel1 = HeaderPage::captionLabel(this, "textLabel1", { 10, 20, 20, 20 });
    textLabel2 = HeaderPage::captionLabel(this, "textLabel2", { 170, 20, 16, 20 });
    textLabel3 = HeaderPage::captionLabel(this, "textLabel3", { 320, 20, 30, 20 });
    // Last 2 bytes of address 3; m_txtAddress3 in the row above holds the first 4. The sequence
    // control field fills the rest of this row.
    m_txtAddressP3 = airBand(this, "m_txtAddressP3", { 10, 215, 160, 35 }, { 200, 45 }, third);
    // Borders between neighbouring fields. For example, y = 110 has a line from x = 170 on,
    // between address 1 and address 2, but none from 10 to 170, where address 1 runs on into
    // m_txtAddressPlus. Move these together with the bands they separate.
    line1_2_3 = edgeLine(this, "line1_2_3", { 169, 110, 1, 35 });
    line1_3_3 = edgeLine(this, "line1_3_3", { 170, 110, 160, 1 });
    line1_3_3_2 = edgeLine(this, "line1_3_3_2", { 170, 285, 160, 1 });
    line1_3_3_3 = edgeLine(this, "line1_3_3_3", { 10, 145, 160, 1 });
    line1_3_3_4 = edgeLine(this, "line1_3_3_4", { 10, 180, 320, 1 });
    line1_3_3_5 = edgeLine(this, "line1_3_3_5", { 10, 250, 160, 1 });
    line1_3_3_6 = edgeLine(this, "line1_3_3_6", { 10, 320, 160, 1 });
    textLabel4 = HeaderPage::captionLabel(this, "textLabel4", { 10, 0, 90, 20 });
    m_txtAddress3 = airBand(this, "m_txtAddress3", { 10, 180, 320, 35 }, { 400, 45 }, third);
    // Last 2 bytes of address 1, directly below the start of its first 4.
    m_txtAddressPlus = airBand(this, "m_txtAddressPlus", { 10, 110, 160, 35 }, airUnlimited, first);
    m_txtAddress1 = airBand(this, "m_txtAddress1", { 10, 75, 320, 35 }, { 400, 45 }, first);
    m_txtAddress2 = airBand(this, "m_txtAddress2", { 10, 145, 320, 35 }, { 400, 45 }, second);
    // Makes the box editable. It comes after airBand so that it has the last word over the setup
    // done by the helpers; nothing in this file reads back what is typed.
    m_txtAddress2->setReadOnly(false);
    // First 2 bytes of address 2, which begins in the middle of the row; the other 4 bytes are
    // m_txtAddress2 below it.
    m_txtAdress = airBand(this, "m_txtAdress", { 170, 110, 160, 35 }, airUnlimited, second);
    m_txtAdress->setReadOnly(false);
    // Drops any font set on the box itself, so that it uses the inherited one again.
    m_txtAdress->setFont(QFont());
    line1_2_4 = edgeLine(this, "line1_2_4", { 170, 285, 1, 35 });
    m_txtSeqControl = airBox(this, "m_txtSeqControl", { 170, 215, 161, 36 }, { 200, 45 });
    // Last 2 bytes of address 4; the data starts right beside it.
    m_txtAddPlus = airBand(this, "m_txtAddPlus", { 10, 285, 160, 35 }, airUnlimited, fourth);
    m_txtAddPlus->setReadOnly(false);
    m_txtAddress4 = airBand(this, "m_txtAddress4", { 10, 250, 320, 35 }, { 400, 45 }, fourth);
    m_txtDurationID = airBox(this, "m_txtDurationID", { 170, 40, 161, 35 }, { 200, 45 });
    // The two side edges run from y = 75 to y = 355, over the eight rows of bands, and lie one
    // pixel outside them: the bands cover x = 10 to 329, the edges are at 9 and 330.
    line1_2_2 = edgeLine(this, "line1_2_2", { 330, 75, 1, 280 });
    line1_2 = edgeLine(this, "line1_2", { 9, 75, 1, 280 });
    // One pixel wider on the left than the bands, so that its outline is flush with the side edge
    // at x = 9. The FCS box is widened on both sides in the same way.
    m_txtFrameControl = airBox(this, "m_txtFrameControl", { 9, 40, 162, 35 }, { 200, 45 });
    // The data starts in the second half of this row and goes on in m_txtData, which has the
    // title.
    m_txtData1 = airBand(this, "m_txtData1", { 170, 285, 160, 35 }, airUnlimited, data);
    m_txtData1->setReadOnly(false);
    m_txtData1->setFont(QFont());
    m_txtFCS = airBox(this, "m_txtFCS", { 9, 355, 322, 45 }, { 400, 45 });
    m_txtData = airBand(this, "m_txtData", { 10, 320, 320, 35 }, { 400, 45 }, data);
    CBasePDU_Wireless::languageChange();
    HeaderPage::finishPage(this, { 440, 440 });
}

// Sets the title of each field once, on its 4-byte piece where it is split. The bands
// m_txtAddressPlus, m_txtAdress, m_txtAddressP3, m_txtAddPlus and m_txtData1 stay without text.
void CBasePDU_Wireless::languageChange()
{
    setWindowTitle(tr("CBasePDU_Wireless"));
    textLabel1->setText(tr("0"));
    textLabel2->setText(tr("2"));
    textLabel3->setText(tr("Bytes"));
    textLabel4->setText(tr("802.11 Wireless"));
    HeaderPage::setTitle(m_txtAddress3, tr("ADDRESS 3"));
    HeaderPage::setTitle(m_txtAddress1, tr("ADDRESS 1"));
    // The one title here that picks its own font family, which is why it goes through document
    // instead of setTitle.
    m_txtAddress2->setText(HeaderPage::document(tr("ADDRESS 2"), QStringLiteral("Verdana")));
    HeaderPage::setTitle(m_txtSeqControl, tr("SEQUENCE CONTROL"));
    HeaderPage::setTitle(m_txtAddress4, tr("ADDRESS 4"));
    HeaderPage::setTitle(m_txtDurationID, tr("DURATION / ID"));
    HeaderPage::setTitle(m_txtFrameControl, tr("FRAME CONTROL"));
    HeaderPage::setTitle(m_txtFCS, tr("FCS"));
    HeaderPage::setTitle(m_txtData, tr("DATA (VARIABLE LENGTH)"));
}

// A row is 32 bits at 10 pixels a bit, from x = 5 to x = 325, and 20 pixels high. The 48-bit
// source MAC takes a row and a half, so the source IP begins in mid-row and wraps, and the target
// MAC does too.
CBasePDUARP::CBasePDUARP(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUARP");
    HeaderPage::setSizes(this, { 380, 190 }, { 32767, 180 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    // Each 20-pixel label is centred on its mark: bit 16 starts at 5 + 160 = 165, so its label
    // starts at 155. Bit 0 needs x = -5 for this, which cuts off the label's first 5 pixels.
    m_bitsLabel3 = HeaderPage::rulerLabel(this, "m_bitsLabel3", { 155, 25, 20, 15 });
    m_bitsLabel2 = HeaderPage::rulerLabel(this, "m_bitsLabel2", { 75, 25, 20, 15 });
    m_bitsLabel3_2_2 = HeaderPage::rulerLabel(this, "m_bitsLabel3_2_2", { 310, 25, 20, 15 });
    m_bitsLabel1 = HeaderPage::rulerLabel(this, "m_bitsLabel1", { -5, 25, 20, 15 });
    m_unitsLabel = HeaderPage::unitsLabel(this, "m_unitsLabel", { 335, 25, 40, 15 });
    m_headerType = HeaderPage::titleLabel(this, "m_headerType", { 5, 0, 310, 16 });
    m_txtHWType = airBox(this, "m_txtHWType", { 5, 40, 160, 20 }, { 160, 20 });
    m_txtHLEN = airBox(this, "m_txtHLEN", { 5, 60, 80, 20 }, { 80, 20 });
    m_txtPLEN = airBox(this, "m_txtPLEN", { 85, 60, 80, 20 }, { 80, 20 });
    m_txtOperation = airBox(this, "m_txtOperation", { 165, 60, 160, 20 }, { 160, 20 });
    m_txtProtocolType = airBox(this, "m_txtProtocolType", { 165, 40, 160, 20 }, { 160, 20 });
    // Fits in one row, so it is a tinted box and not a band.
    m_txtTIP = airTinted(this, "m_txtTIP", { 5, 160, 320, 20 }, { 320, 20 }, QColor(205, 205, 255));
    // First 32 bits of the source MAC; m_txtSHAEnd below holds the other 16.
    m_txtSHA = airBand(this, "m_txtSHA", { 5, 80, 320, 20 }, { 320, 20 }, QColor(255, 255, 205));
    m_txtTHA = airBand(this, "m_txtTHA", { 5, 140, 320, 20 }, { 320, 20 }, QColor(222, 255, 205));
    // First half of the source IP, at the right end of its row. m_txtSIP continues it at the left
    // of the next row.
    m_txtSIP01 = airBand(this, "m_txtSIP01", { 165, 100, 160, 20 }, { 160, 20 }, QColor(255, 205, 255));
    m_txtSHAEnd = airBand(this, "m_txtSHAEnd", { 5, 100, 160, 20 }, { 160, 20 }, QColor(255, 255, 205));
    // First 16 bits of the target MAC; the remaining 32 are m_txtTHA in the row below.
    m_txtTHA01 = airBand(this, "m_txtTHA01", { 165, 120, 160, 20 }, { 160, 20 }, QColor(222, 255, 205));
    m_txtSIP = airBand(this, "m_txtSIP", { 5, 120, 160, 20 }, { 160, 20 }, QColor(255, 205, 255));
    // The lines are created after the bands because Qt puts a new child above its older siblings;
    // created first, they would lie underneath. None is placed at y = 100 under the source MAC or
    // at y = 140 under m_txtTHA01, where a field goes on. The sides are also left open where the
    // source IP leaves its row and enters the next.
    line1_3 = edgeLine(this, "line1_3", { 5, 120, 320, 1 });
    line1_3_3 = edgeLine(this, "line1_3_3", { 165, 100, 160, 1 });
    line1 = edgeLine(this, "line1", { 324, 80, 1, 20 });
    line1_4 = edgeLine(this, "line1_4", { 324, 120, 1, 40 });
    line1_4_2 = edgeLine(this, "line1_4_2", { 5, 80, 1, 40 });
    line1_4_3 = edgeLine(this, "line1_4_3", { 5, 140, 1, 20 });
    line1_2 = edgeLine(this, "line1_2", { 165, 100, 1, 40 });
    line1_3_2 = edgeLine(this, "line1_3_2", { 5, 140, 160, 1 });
    CBasePDUARP::languageChange();
    HeaderPage::finishPage(this, { 380, 190 });
}

// The addresses shown here are sample texts that a derived page can replace with real values.
void CBasePDUARP::languageChange()
{
    setWindowTitle(tr("CBasePDUARP"));
    m_bitsLabel3->setText(tr("16"));
    m_bitsLabel2->setText(tr("8"));
    m_bitsLabel3_2_2->setText(tr("31"));
    m_bitsLabel1->setText(tr("0"));
    m_unitsLabel->setText(tr("Bits"));
    m_headerType->setText(tr("ARP"));
    HeaderPage::setTitle(m_txtHWType, tr("HARDWARE TYPE\n"));
    HeaderPage::setTitle(m_txtHLEN, tr("HLEN"));
    m_txtHLEN->setToolTip(tr("Hardware Address Length"));
    HeaderPage::setTitle(m_txtPLEN, tr("PLEN"));
    m_txtPLEN->setToolTip(tr("Protocol Address Length"));
    HeaderPage::setTitle(m_txtOperation, tr("OPERATION"));
    HeaderPage::setTitle(m_txtProtocolType, tr("PROTOCOL TYPE"));
    HeaderPage::setTitle(m_txtTIP, tr("TARGET IP: 255.255.255.255"));
    m_txtTIP->setToolTip(tr("Target IP Address"));
    HeaderPage::setTitle(m_txtSHA, tr("SOURCE MAC (48 bits)"));
    m_txtSHA->setToolTip(tr("Source MAC Address"));
    HeaderPage::setTitle(m_txtTHA, tr("TMAC: FFFF.FFFF.FFFF"));
    m_txtTHA->setToolTip(tr("Target MAC Address"));
    // The arrow points to the rest of the field, which starts at the left of the next row.
    HeaderPage::setTitle(m_txtSIP01, tr("SOURCE IP (32 bits) ==>"));
    m_txtSIP01->setToolTip(tr("Source IP Address"));
    // The untitled pieces get the tooltip of their field, so hovering over either half gives the
    // same answer.
    m_txtSHAEnd->setToolTip(tr("Source MAC Address"));
    m_txtTHA01->setToolTip(tr("Target MAC Address"));
    HeaderPage::setTitle(m_txtSIP, tr("SIP: 255.255.255.255"));
    m_txtSIP->setToolTip(tr("Source IP Address"));
}

// Two diagrams in one form, both at 20 pixels a byte: the frame from x = 5, and below it the
// inside of the value field from x = 40. Fields of variable length have a width chosen for the
// drawing, so the scale holds just for the fixed ones.
CBasePDULNQ::CBasePDULNQ(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    // Ties the two diagrams together: the value box above and all boxes of the lower diagram share
    // this colour.
    const QColor value(255, 255, 200);
    HeaderPage::nameForm(this, name, "CBasePDULNQ");
    HeaderPage::setSizes(this, { 455, 180 }, { 455, 170 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    // The labels with suffix _2 belong to the lower diagram. Every ruler label starts 10 pixels
    // left of its mark: byte 1 of the lower diagram is at x = 60, so the label is at 50.
    m_bitsLabel2_2 = HeaderPage::rulerLabel(this, "m_bitsLabel2_2", { 50, 110, 20, 15 });
    m_txtType = airBox(this, "m_txtType", { 85, 35, 40, 45 }, { 40, 45 });
    m_bitsLabel2 = HeaderPage::rulerLabel(this, "m_bitsLabel2", { 15, 20, 20, 15 });
    m_txtChecksum = airBox(this, "m_txtChecksum", { 45, 35, 40, 45 }, { 40, 45 });
    m_txtVER = airBox(this, "m_txtVER", { 5, 35, 20, 45 }, { 20, 45 });
    m_unitsLabel = HeaderPage::unitsLabel(this, "m_unitsLabel", { 420, 20, 40, 15 });
    m_bitsLabel1 = HeaderPage::rulerLabel(this, "m_bitsLabel1", { -5, 20, 20, 15 });
    m_bitsLabel5 = HeaderPage::rulerLabel(this, "m_bitsLabel5", { 115, 20, 20, 15 });
    m_bitsLabel4 = HeaderPage::rulerLabel(this, "m_bitsLabel4", { 75, 20, 20, 15 });
    m_txtTTL = airBox(this, "m_txtTTL", { 25, 35, 20, 45 }, { 20, 45 });
    m_unitsLabel_2 = HeaderPage::unitsLabel(this, "m_unitsLabel_2", { 420, 110, 40, 15 });
    // The lower ruler stops at byte 2, because the protocol field that starts there has no fixed
    // length and later offsets depend on it.
    m_bitsLabel3_2 = HeaderPage::rulerLabel(this, "m_bitsLabel3_2", { 70, 110, 20, 15 });
    m_bitsLabel3 = HeaderPage::rulerLabel(this, "m_bitsLabel3", { 35, 20, 20, 15 });
    m_bitsLabel6 = HeaderPage::rulerLabel(this, "m_bitsLabel6", { 155, 20, 20, 15 });
    m_txtLen = airBox(this, "m_txtLen", { 125, 35, 40, 45 }, { 40, 45 });
    m_bitsLabel1_2 = HeaderPage::rulerLabel(this, "m_bitsLabel1_2", { 30, 110, 20, 15 });
    m_headerType = HeaderPage::titleLabel(this, "m_headerType", { 5, 0, 310, 16 });
    m_txtPro = airTinted(this, "m_txtPro", { 40, 125, 20, 45 }, { 20, 45 }, value);
    m_txtLength = airTinted(this, "m_txtLength", { 60, 125, 20, 45 }, { 20, 45 }, value);
    m_txtProtocol = airTinted(this, "m_txtProtocol", { 80, 125, 150, 45 }, { 300, 45 }, value);
    m_txtAddrLen = airTinted(this, "m_txtAddrLen", { 230, 125, 40, 45 }, { 40, 45 }, value);
    m_txtAddress = airTinted(this, "m_txtAddress", { 270, 125, 140, 45 }, { 200, 45 }, value);
    // Starts at byte 8, after 1 + 1 + 2 + 2 + 2 bytes of fixed fields: 5 + 8 * 20 = 165.
    m_txtValue = airTinted(this, "m_txtValue", { 165, 35, 175, 45 }, { 300, 45 }, value);
    m_headerType_2 = HeaderPage::titleLabel(this, "m_headerType_2", { 30, 90, 310, 16 });
    CBasePDULNQ::languageChange();
    HeaderPage::finishPage(this, { 455, 180 });
}

void CBasePDULNQ::languageChange()
{
    setWindowTitle(tr("CBasePDULNQ"));
    m_bitsLabel2_2->setText(tr("1"));
    HeaderPage::setTitle(m_txtType, tr("TYPE"));
    m_bitsLabel2->setText(tr("1"));
    HeaderPage::setTitle(m_txtChecksum, tr("CHK<br>SUM"));
    // One-byte boxes are just 20 pixels wide, so their titles are broken after each letter to
    // stand upright.
    HeaderPage::setTitle(m_txtVER, tr("V<br>E<br>R"));
    m_unitsLabel->setText(tr("Bytes"));
    m_bitsLabel1->setText(tr("0"));
    m_bitsLabel5->setText(tr("6"));
    m_bitsLabel4->setText(tr("4"));
    HeaderPage::setTitle(m_txtTTL, tr("T<br>T<br>L"));
    m_unitsLabel_2->setText(tr("Bytes"));
    m_bitsLabel3_2->setText(tr("2"));
    m_bitsLabel3->setText(tr("2"));
    m_bitsLabel6->setText(tr("8"));
    HeaderPage::setTitle(m_txtLen, tr("LEN"));
    m_bitsLabel1_2->setText(tr("0"));
    m_headerType->setText(tr("LNQ"));
    HeaderPage::setTitle(m_txtPro, tr("P<br>R<br>O"));
    HeaderPage::setTitle(m_txtLength, tr("L<br>E<br>N"));
    HeaderPage::setTitle(m_txtProtocol, tr("PROTOCOL (VARIABLE)"));
    // The line feed after the break is a blank in rich text, not a second break.
    m_txtAddrLen->setText(QStringLiteral("<p align=\"center\">%1</p>").arg(tr("ADR<br>\nLEN")));
    HeaderPage::setTitle(m_txtAddress, tr("ADDRESS (VARIABLE)"));
    HeaderPage::setTitle(m_txtValue, tr("VALUE (VARIABLE LENGTH)"));
    m_headerType_2->setText(tr("LNQ Value Field:"));
}
