/*
 * Draws a PPP frame as one row of boxes under a ruler in bits, from the opening flag to the end
 * flag. The constructor places the widgets by fixed rectangles, has languageChange() write the
 * captions and ends with finishPage(). The bit patterns shown are fixed text and are not read from
 * a frame.
 */
#include "gui/simulation/PDUPPPForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

CBasePDUPPP::CBasePDUPPP(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUPPP");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    HeaderPage::setSizes(this, { 470, 90 }, { 470, 80 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    // A bit takes 5 pixels from x = 5, and a mark 20 wide is centred on its bit: 16 lies at 5 + 16
    // * 5 = 85, so its label starts at 75.
    m_bitsLabel3 = HeaderPage::rulerLabel(this, "m_bitsLabel3", { 75, 20, 20, 15 });
    m_bitsLabel3_2_2 = HeaderPage::rulerLabel(this, "m_bitsLabel3_2_2", { 195, 20, 20, 15 });
    // Bit 0 lies at x = 5, so centring the label makes it start at -5, partly outside the page.
    m_bitsLabel1 = HeaderPage::rulerLabel(this, "m_bitsLabel1", { -5, 20, 20, 15 });
    m_bitsLabel3_2 = HeaderPage::rulerLabel(this, "m_bitsLabel3_2", { 115, 20, 20, 15 });
    m_bitsLabel2 = HeaderPage::rulerLabel(this, "m_bitsLabel2", { 35, 20, 20, 15 });
    m_headerType = HeaderPage::titleLabel(this, "m_headerType", { 5, 0, 310, 16 });
    m_bitsLabel5 = HeaderPage::rulerLabel(this, "m_bitsLabel5", { 275, 20, 35, 15 });
    m_bitsLabel5_2_2 = HeaderPage::rulerLabel(this, "m_bitsLabel5_2_2", { 350, 20, 35, 15 });
    m_bitsLabel5_2_2_2 = HeaderPage::rulerLabel(this, "m_bitsLabel5_2_2_2", { 395, 20, 35, 15 });
    m_unitsLabel = HeaderPage::unitsLabel(this, "m_unitsLabel", { 430, 20, 40, 15 });
    m_txtFlag = HeaderPage::fieldBox(this, "m_txtFlag", { 5, 35, 40, 45 });
    m_txtAddr = HeaderPage::fieldBox(this, "m_txtAddr", { 45, 35, 40, 45 });
    // This field has no fixed length, so its 86 pixels are not to scale and the marks after it
    // carry an x.
    m_txtLCP = HeaderPage::fieldBox(this, "m_txtLCP", { 205, 35, 86, 45 });
    m_txtLCP->setMaximumSize(200, 45);
    m_txtFCS = HeaderPage::fieldBox(this, "m_txtFCS", { 290, 35, 80, 45 });
    m_txtEndFlag = HeaderPage::fieldBox(this, "m_txtEndFlag", { 370, 35, 40, 45 });
    // The boxes are created out of frame order. By their rectangles, control (85 to 125) and
    // protocol (125 to 205) stand between the address and the LCP box.
    m_txtProtocol = HeaderPage::fieldBox(this, "m_txtProtocol", { 125, 35, 80, 45 });
    m_txtCTR = HeaderPage::fieldBox(this, "m_txtCTR", { 85, 35, 40, 45 });
    CBasePDUPPP::languageChange();
    HeaderPage::finishPage(this, { 470, 90 });
}

void CBasePDUPPP::languageChange()
{
    setWindowTitle(tr("CBasePDUPPP"));
    m_bitsLabel3->setText(tr("16"));
    m_bitsLabel3_2_2->setText(tr("40"));
    m_bitsLabel1->setText(tr("0"));
    m_bitsLabel3_2->setText(tr("24"));
    m_bitsLabel2->setText(tr("8"));
    m_headerType->setText(tr("PPP"));
    // The x is the bit length of the variable part. The FCS starts at 40+x, its 16 bits end at
    // 56+x, and the 8-bit end flag closes the frame at 64+x.
    m_bitsLabel5->setText(tr("40+x"));
    m_bitsLabel5_2_2->setText(tr("56+x"));
    m_bitsLabel5_2_2_2->setText(tr("64+x"));
    m_unitsLabel->setText(tr("Bits"));
    // 0111 1110 is the flag pattern of PPP's HDLC-like framing, and the same pattern stands in the
    // end flag box.
    HeaderPage::setTitle(m_txtFlag, tr("FLA 0111 1110"));
    m_txtFlag->setToolTip(tr("Flag"));
    HeaderPage::setTitle(m_txtAddr, tr("ADR\n1111 1111"));
    m_txtAddr->setToolTip(tr("Address"));
    HeaderPage::setTitle(m_txtLCP, tr("LCP (VARIABLE)"));
    // Goes straight to setText() as plain text, where \n starts a new line.
    m_txtFCS->setText(tr("FCS\n0000 0000 0000 0000"));
    m_txtFCS->setToolTip(tr("Frame Checksum"));
    m_txtEndFlag->setText(tr("FLA\n0111 1110"));
    m_txtEndFlag->setToolTip(tr("End Flag"));
    HeaderPage::setTitle(m_txtProtocol, tr("PROTOCOL\n"));
    HeaderPage::setTitle(m_txtCTR, tr("CTR"));
    m_txtCTR->setToolTip(tr("Control"));
}
