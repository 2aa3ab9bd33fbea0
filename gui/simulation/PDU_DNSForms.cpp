/*
 * Builds three pages for the parts of a DNS message: the header, a question and an answer. Each
 * constructor places its widgets at fixed pixel positions and then calls its own languageChange
 * for the captions, so the widgets must all exist before that call. The pages share a drawn width
 * of 320 px but not a scale: the header spreads 16 bits over it, at 20 px to the bit, while the
 * question and answer spread four bytes, at 80 px to the byte. A box copied from one page to
 * another therefore changes its meaning.
 */
#include "gui/simulation/PDU_DNSForms.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QTextEdit>

using HeaderPage::captionLabel;
using HeaderPage::fieldBox;

CBasePDU_DNSHeader::CBasePDU_DNSHeader(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDU_DNSHeader");
    HeaderPage::setSizes(this, { 600, 320 }, { 600, 320 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    // Ruler figures on this page follow x = 10 + 20 * bit. Bit 0 gives 10, bit 5 gives 110, bit 9
    // gives 190 and bit 12 gives 250.
    textLabel5 = captionLabel(this, "textLabel5", { 10, 20, 16, 20 });
    textLabel13 = captionLabel(this, "textLabel13", { 10, 0, 80, 20 });
    m_txtID = fieldBox(this, "m_txtID", { 10, 40, 320, 35 });
    // The maximum widths keep the same proportions at 35 px to the bit: 16 * 35 = 560 here, 4 * 35
    // = 140 for the opcode, 3 * 35 = 105 for Z and 35 for a single flag. The flag row therefore
    // adds up to 560 as well, and changing one limit breaks that match.
    m_txtID->setMaximumSize(560, 45);
    // The flag row is created out of visual order, so read it by x. From the left it is QR,
    // OPCODE, AA, TC, RD, RA, Z and RCODE, with 1 + 4 + 1 + 1 + 1 + 1 + 3 + 4 = 16 bits. The last
    // box ends at 250 + 80 = 330, level with the full-width rows.
    m_txtRcode = fieldBox(this, "m_txtRcode", { 250, 75, 80, 35 });
    m_txtRcode->setMaximumSize(140, 45);
    m_txtZ = fieldBox(this, "m_txtZ", { 190, 75, 60, 35 });
    m_txtZ->setMaximumSize(105, 45);
    m_txtRA = fieldBox(this, "m_txtRA", { 170, 75, 20, 35 });
    m_txtRA->setMaximumSize(35, 45);
    m_txtTC = fieldBox(this, "m_txtTC", { 130, 75, 20, 35 });
    m_txtTC->setMaximumSize(35, 45);
    m_txtAA = fieldBox(this, "m_txtAA", { 110, 75, 20, 35 });
    m_txtAA->setMaximumSize(35, 45);
    m_txtOpcode = fieldBox(this, "m_txtOpcode", { 30, 75, 80, 35 });
    m_txtOpcode->setMaximumSize(140, 45);
    m_txtQR = fieldBox(this, "m_txtQR", { 10, 75, 20, 35 });
    m_txtQR->setMaximumSize(35, 45);
    // The four record counts are 16 bits each and so take a full row. The rows are 35 px apart, at
    // 110, 145, 180 and 215.
    m_txtQDcount = fieldBox(this, "m_txtQDcount", { 10, 110, 320, 35 });
    m_txtQDcount->setMaximumSize(560, 45);
    m_txtAnCount = fieldBox(this, "m_txtAnCount", { 10, 145, 320, 35 });
    m_txtAnCount->setMaximumSize(560, 45);
    m_txtNSCount = fieldBox(this, "m_txtNSCount", { 10, 180, 320, 35 });
    m_txtNSCount->setMaximumSize(560, 45);
    m_txtArCount = fieldBox(this, "m_txtArCount", { 10, 215, 320, 35 });
    m_txtArCount->setMaximumSize(560, 45);
    textLabel6 = captionLabel(this, "textLabel6", { 30, 20, 16, 20 });
    textLabel7 = captionLabel(this, "textLabel7", { 110, 20, 16, 20 });
    textLabel9 = captionLabel(this, "textLabel9", { 190, 20, 16, 20 });
    textLabel8 = captionLabel(this, "textLabel8", { 170, 20, 16, 20 });
    textLabel10 = captionLabel(this, "textLabel10", { 250, 20, 20, 20 });
    // The figure 15 is set at 300 rather than the 310 the ruler's rule would give, which keeps it
    // clear of the unit label that starts at 320.
    textLabel11 = captionLabel(this, "textLabel11", { 300, 20, 16, 20 });
    textLabel12 = captionLabel(this, "textLabel12", { 320, 20, 55, 20 });
    // Fills the gap from 150 to 170 between the TC and RA boxes, although it is created last.
    m_txtRD = fieldBox(this, "m_txtRD", { 150, 75, 20, 35 });
    m_txtRD->setMaximumSize(35, 45);
    // Has to come after the RD box, the last widget created, because languageChange writes to that
    // one too.
    CBasePDU_DNSHeader::languageChange();
    HeaderPage::finishPage(this, { 600, 320 });
}

void CBasePDU_DNSHeader::languageChange()
{
    setWindowTitle(tr("CBasePDU_DNSHeader"));
    textLabel5->setText(tr("0"));
    textLabel13->setText(tr("DNS Header"));
    HeaderPage::setTitle(m_txtID, tr("ID"));
    HeaderPage::setTitle(m_txtRcode, tr("RCODE"));
    HeaderPage::setTitle(m_txtZ, tr("Z"));
    // A one-bit box is 20 px wide, so the titles of the flags carry a newline between their two
    // letters. Translations should keep it.
    HeaderPage::setTitle(m_txtRA, tr("R\nA"));
    HeaderPage::setTitle(m_txtTC, tr("T\nC\n"));
    HeaderPage::setTitle(m_txtAA, tr("A\nA"));
    HeaderPage::setTitle(m_txtOpcode, tr("OPCODE"));
    HeaderPage::setTitle(m_txtQR, tr("Q\nR\n"));
    HeaderPage::setTitle(m_txtQDcount, tr("QDCOUNT"));
    HeaderPage::setTitle(m_txtAnCount, tr("ANCOUNT"));
    HeaderPage::setTitle(m_txtNSCount, tr("NSCOUNT"));
    HeaderPage::setTitle(m_txtArCount, tr("ARCOUNT"));
    textLabel6->setText(tr("1"));
    textLabel7->setText(tr("5"));
    textLabel9->setText(tr("9"));
    textLabel8->setText(tr("8"));
    textLabel10->setText(tr("12"));
    textLabel11->setText(tr("15"));
    textLabel12->setText(tr("Bits"));
    HeaderPage::setTitle(m_txtRD, tr("R\nD"));
}

CBasePDU_DNSQuestion::CBasePDU_DNSQuestion(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDU_DNSQuestion");
    HeaderPage::setSizes(this, { 450, 200 }, { 450, 200 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    textLabel14 = captionLabel(this, "textLabel14", { 10, 20, 16, 20 });
    // The name has no fixed length, so its box is simply two rows high: 40 + 70 = 110, where the
    // type and class row begins.
    m_txtName = fieldBox(this, "m_txtName", { 10, 40, 320, 70 });
    m_txtName->setMaximumSize(400, 90);
    // Type and class are two bytes each, so each box is 2 * 80 = 160 px wide and the pair fills
    // the row. Their limits of 200 likewise add up to the 400 allowed for the name.
    m_txtType = fieldBox(this, "m_txtType", { 10, 110, 160, 35 });
    m_txtType->setMaximumSize(200, 45);
    m_txtClass = fieldBox(this, "m_txtClass", { 170, 110, 160, 35 });
    m_txtClass->setMaximumSize(200, 45);
    textLabel16 = captionLabel(this, "textLabel16", { 320, 20, 30, 20 });
    // Marks byte 2 at 10 + 2 * 80 = 170, the left edge of the class box.
    textLabel15 = captionLabel(this, "textLabel15", { 170, 20, 16, 20 });
    textLabel17 = captionLabel(this, "textLabel17", { 10, 0, 90, 20 });
    // Writes the captions once all the boxes and labels exist; an earlier call would use pointers
    // that are not yet set.
    CBasePDU_DNSQuestion::languageChange();
    HeaderPage::finishPage(this, { 450, 200 });
}

void CBasePDU_DNSQuestion::languageChange()
{
    setWindowTitle(tr("CBasePDU_DNSQuestion"));
    textLabel14->setText(tr("0"));
    HeaderPage::setTitle(m_txtName, tr("NAME"));
    HeaderPage::setTitle(m_txtType, tr("TYPE"));
    HeaderPage::setTitle(m_txtClass, tr("CLASS"));
    textLabel16->setText(tr("Bytes"));
    textLabel15->setText(tr("2"));
    textLabel17->setText(tr("DNS QUESTION"));
}

CBasePDU_DNSAnswer::CBasePDU_DNSAnswer(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDU_DNSAnswer");
    HeaderPage::setSizes(this, { 500, 400 }, { 500, 400 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    textLabel18 = captionLabel(this, "textLabel18", { 10, 0, 70, 20 });
    textLabel19 = captionLabel(this, "textLabel19", { 10, 20, 16, 20 });
    // The first two rows repeat the geometry of the question page, so a change there usually
    // belongs here too. The rows for the time to live, length and address follow at 145, 180 and
    // 215.
    m_txtName = fieldBox(this, "m_txtName", { 10, 40, 320, 70 });
    m_txtName->setMaximumSize(400, 90);
    m_txtType = fieldBox(this, "m_txtType", { 10, 110, 160, 35 });
    m_txtType->setMaximumSize(200, 45);
    m_txtClass = fieldBox(this, "m_txtClass", { 170, 110, 160, 35 });
    m_txtClass->setMaximumSize(200, 45);
    m_txtTtl = fieldBox(this, "m_txtTtl", { 10, 145, 320, 35 });
    m_txtTtl->setMaximumSize(400, 45);
    m_txtLenght = fieldBox(this, "m_txtLenght", { 10, 180, 160, 35 });
    m_txtLenght->setMaximumSize(200, 45);
    HeaderPage::setPointSize(m_txtLenght, 10);
    // The length takes the first two bytes of this row, so there is room for only two of the
    // address's four bytes. This box is the first half, and m_txtAddPlus on the next row is the
    // second.
    m_txtAddress = fieldBox(this, "m_txtAddress", { 170, 180, 160, 35 });
    m_txtAddress->setMaximumSize(200, 45);
    // Both halves of the address are given the same colour, which shows that they are one field
    // split across two rows. Change the two together.
    HeaderPage::setHighlight(m_txtAddress, QColor(255, 255, 205));
    m_txtAddPlus = fieldBox(this, "m_txtAddPlus", { 10, 215, 160, 35 });
    // No upper limit is set on the second half, while the first is held to 200 by 45.
    m_txtAddPlus->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    HeaderPage::setHighlight(m_txtAddPlus, QColor(255, 255, 205));
    textLabel20 = captionLabel(this, "textLabel20", { 170, 20, 16, 20 });
    textLabel21 = captionLabel(this, "textLabel21", { 320, 20, 30, 20 });
    // Fills in the captions and leaves m_txtAddPlus without text, since the first half carries the
    // caption for both.
    CBasePDU_DNSAnswer::languageChange();
    HeaderPage::finishPage(this, { 500, 400 });
}

void CBasePDU_DNSAnswer::languageChange()
{
    setWindowTitle(tr("CBasePDU_DNSAnswer"));
    textLabel18->setText(tr("DNS Answer"));
    textLabel19->setText(tr("0"));
    HeaderPage::setTitle(m_txtName, tr("NAME"));
    HeaderPage::setTitle(m_txtType, tr("TYPE"));
    HeaderPage::setTitle(m_txtClass, tr("CLASS"));
    HeaderPage::setTitle(m_txtTtl, tr("TTL"));
    HeaderPage::setTitle(m_txtLenght, tr("LENGTH"));
    // The arrow in the caption points on to the rest of the field, which continues in the box on
    // the next row.
    HeaderPage::setTitle(m_txtAddress, tr("ADDRESS =>"));
    textLabel20->setText(tr("2"));
    textLabel21->setText(tr("Bytes"));
}
