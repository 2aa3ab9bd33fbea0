/*
 * Draws an IPv4 header as rows of 32 bits, with options, padding and data below the fixed part.
 * The constructor places each box by pixel coordinates and keeps its pointer; languageChange then
 * writes the ruler numbers and field titles through these pointers. Creation order does not follow
 * the header's order, so a field's place has to be read from its coordinates.
 */
#include "gui/simulation/PDUIPForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

CBasePDUIP::CBasePDUIP(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUIP");
    // The page may take extra width but keeps its height. The boxes have fixed coordinates and no
    // layout is installed here, so extra width does not move them.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    HeaderPage::setSizes(this, { 380, 180 }, { 32767, 180 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    // Rows are 20 pixels high from y 35, and a bit is 10 pixels wide from x 5. The identification
    // therefore covers bits 0 to 15 of the second row, 5 to 165; the flags take 3 bits up to 195
    // and the fragment offset the other 13 up to 325.
    m_txtID = HeaderPage::fieldBox(this, "m_txtID", { 5, 55, 160, 20 });
    m_bitsLabel2_2 = HeaderPage::rulerLabel(this, "m_bitsLabel2_2", { 35, 20, 20, 15 });
    m_txtPadding = HeaderPage::fieldBox(this, "m_txtPadding", { 245, 135, 80, 20 });
    m_txtFlag = HeaderPage::fieldBox(this, "m_txtFlag", { 165, 55, 30, 20 });
    m_unitsLabel = HeaderPage::unitsLabel(this, "m_unitsLabel", { 335, 20, 40, 15 });
    m_txtIHL = HeaderPage::fieldBox(this, "m_txtIHL", { 45, 35, 40, 20 });
    m_bitsLabel3 = HeaderPage::rulerLabel(this, "m_bitsLabel3", { 155, 20, 20, 15 });
    m_txtHeaderChecksum = HeaderPage::fieldBox(this, "m_txtHeaderChecksum", { 165, 75, 160, 20 });
    m_txtSrcIP = HeaderPage::fieldBox(this, "m_txtSrcIP", { 5, 95, 320, 20 });
    m_txtFragOffset = HeaderPage::fieldBox(this, "m_txtFragOffset", { 195, 55, 130, 20 });
    m_bitsLabel3_2 = HeaderPage::rulerLabel(this, "m_bitsLabel3_2", { 195, 20, 20, 15 });
    m_txtProtocol = HeaderPage::fieldBox(this, "m_txtProtocol", { 85, 75, 80, 20 });
    m_txtOptions = HeaderPage::fieldBox(this, "m_txtOptions", { 5, 135, 240, 20 });
    // The box starts at 24 bits, 240 pixels, beside the padding; the limit of 320 lets it be
    // widened to a whole 32-bit row.
    m_txtOptions->setMaximumSize(320, 20);
    m_bitsLabel2 = HeaderPage::rulerLabel(this, "m_bitsLabel2", { 75, 20, 20, 15 });
    m_txtTTL = HeaderPage::fieldBox(this, "m_txtTTL", { 5, 75, 80, 20 });
    m_txtTotalLength = HeaderPage::fieldBox(this, "m_txtTotalLength", { 165, 35, 160, 20 });
    m_bitsLabel4 = HeaderPage::rulerLabel(this, "m_bitsLabel4", { 310, 20, 20, 15 });
    m_txtVer = HeaderPage::fieldBox(this, "m_txtVer", { 5, 35, 40, 20 });
    m_bitsLabel1 = HeaderPage::rulerLabel(this, "m_bitsLabel1", { -5, 20, 20, 15 });
    m_headerType = HeaderPage::titleLabel(this, "m_headerType", { 5, 0, 310, 16 });
    m_txtDestIP = HeaderPage::fieldBox(this, "m_txtDestIP", { 5, 115, 320, 20 });
    m_txtData = HeaderPage::fieldBox(this, "m_txtData", { 5, 155, 320, 20 });
    m_txtDSCP = HeaderPage::fieldBox(this, "m_txtDSCP", { 85, 35, 80, 20 });
    // Every pointer must be set by now, since the call writes through all of them.
    CBasePDUIP::languageChange();
    HeaderPage::finishPage(this, { 400, 180 });
}

void CBasePDUIP::languageChange()
{
    // Each tr() looks up its translation when it runs, so calling this again after a language
    // change rewrites all texts, including those another caller put in the boxes.
    setWindowTitle(tr("CBasePDUIP"));
    HeaderPage::setTitle(m_txtID, tr("IDENTIFICATION"));
    m_bitsLabel2_2->setText(tr("4"));
    HeaderPage::setTitle(m_txtPadding, tr("PADDING"));
    HeaderPage::setTitle(m_txtFlag, tr("FLG"));
    m_unitsLabel->setText(tr("Bits"));
    HeaderPage::setTitle(m_txtIHL, tr("IHL"));
    m_bitsLabel3->setText(tr("16"));
    HeaderPage::setTitle(m_txtHeaderChecksum, tr("HEADER CHECKSUM"));
    HeaderPage::setTitle(m_txtSrcIP, tr("SRC IP: 255.255.255.255"));
    HeaderPage::setTitle(m_txtFragOffset, tr("FRAGMENT OFFSET"));
    m_bitsLabel3_2->setText(tr("19"));
    HeaderPage::setTitle(m_txtProtocol, tr("PROTOCOL"));
    HeaderPage::setTitle(m_txtOptions, tr("OPTIONS"));
    m_bitsLabel2->setText(tr("8"));
    HeaderPage::setTitle(m_txtTTL, tr("TTL"));
    HeaderPage::setTitle(m_txtTotalLength, tr("TOTAL LENGTH"));
    m_bitsLabel4->setText(tr("31"));
    HeaderPage::setTitle(m_txtVer, tr("VER"));
    m_bitsLabel1->setText(tr("0"));
    m_headerType->setText(tr("IP"));
    HeaderPage::setTitle(m_txtDestIP, tr("DST IP: 255.255.255.255"));
    HeaderPage::setTitle(m_txtData, tr("DATA (VARIABLE LENGTH)"));
    HeaderPage::setTitle(m_txtDSCP, tr("DSCP"));
}
