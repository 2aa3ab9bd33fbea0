/*
 * Draws an Ethernet frame with an 802.1Q tag as two rows of boxes under a byte ruler. The first
 * row holds the preamble, SFD and both addresses to scale; the second starts with the tag and
 * holds the rest of the frame. The constructor makes the widgets, calls languageChange for the
 * text, then finishes the page.
 */
#include "gui/simulation/PDUEthernet802_1qForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

CBasePDUEthernet802_1q::CBasePDUEthernet802_1q(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUEthernet802_1q");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    HeaderPage::setSizes(this, { 460, 135 }, { 460, 125 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    m_bitsLabel6 = HeaderPage::rulerLabel(this, "m_bitsLabel6", { 390, 20, 20, 15 });
    // At 20 pixels per byte, byte 14 starts at 5 + 14 * 20 = 285, the left edge of the source
    // address. The label box begins 5 pixels before that, at 280, as the labels for 0, 4, 7 and 8
    // do for their bytes.
    m_bitsLabel5 = HeaderPage::rulerLabel(this, "m_bitsLabel5", { 280, 20, 20, 15 });
    m_bitsLabel3 = HeaderPage::rulerLabel(this, "m_bitsLabel3", { 140, 20, 20, 15 });
    m_txtSrcAddr = HeaderPage::fieldBox(this, "m_txtSrcAddr", { 285, 35, 120, 45 });
    m_unitsLabel = HeaderPage::unitsLabel(this, "m_unitsLabel", { 420, 20, 40, 15 });
    m_txtSFD = HeaderPage::fieldBox(this, "m_txtSFD", { 145, 35, 20, 45 });
    m_bitsLabel4 = HeaderPage::rulerLabel(this, "m_bitsLabel4", { 160, 20, 20, 15 });
    // The data box is 160 pixels wide, against 240 on the untagged 802.3 page: the two 40-pixel
    // tag boxes take the other 80. The row still totals 40 + 40 + 80 + 160 + 80 = 400, level with
    // the one above.
    m_txtData = HeaderPage::fieldBox(this, "m_txtData", { 165, 80, 160, 45 });
    m_txtData->setMaximumSize(320, 45);
    m_txtType = HeaderPage::fieldBox(this, "m_txtType", { 85, 80, 80, 45 });
    m_txtPreamble = HeaderPage::fieldBox(this, "m_txtPreamble", { 5, 35, 140, 45 });
    m_bitsLabel2 = HeaderPage::rulerLabel(this, "m_bitsLabel2", { 80, 20, 20, 15 });
    m_txtDestAddr = HeaderPage::fieldBox(this, "m_txtDestAddr", { 165, 35, 120, 45 });
    m_txtFCS = HeaderPage::fieldBox(this, "m_txtFCS", { 325, 80, 80, 45 });
    // The tag's two halves, 2 bytes each, come right after the source address that ends the first
    // row and before the type, which is where 802.1Q inserts them.
    m_txtTPID = HeaderPage::fieldBox(this, "m_txtTPID", { 5, 80, 40, 45 });
    m_bitsLabel1 = HeaderPage::rulerLabel(this, "m_bitsLabel1", { 0, 20, 20, 15 });
    m_txtTCI = HeaderPage::fieldBox(this, "m_txtTCI", { 45, 80, 40, 45 });
    m_headerType = HeaderPage::titleLabel(this, "m_headerType", { 5, 0, 310, 16 });
    CBasePDUEthernet802_1q::languageChange();
    HeaderPage::finishPage(this, { 460, 135 });
}

void CBasePDUEthernet802_1q::languageChange()
{
    setWindowTitle(tr("CBasePDUEthernet802_1q"));
    m_bitsLabel6->setText(tr("19"));
    m_bitsLabel5->setText(tr("14"));
    m_bitsLabel3->setText(tr("7"));
    HeaderPage::setTitle(m_txtSrcAddr, tr("Source Address\n1010 1010\n"));
    m_unitsLabel->setText(tr("Bytes"));
    // The box is only 20 pixels wide, one byte on the ruler, so the letters are separated by
    // line-break tags to stack them.
    HeaderPage::setTitle(m_txtSFD, tr("S<br>F<br>D"));
    m_bitsLabel4->setText(tr("8"));
    HeaderPage::setTitle(m_txtData, tr("DATA (VARIABLE \nLENGTH)\n"));
    HeaderPage::setTitle(m_txtType, tr("TYPE / \nLENGTH"));
    HeaderPage::setTitle(m_txtPreamble, tr("PREAMBLE\n1010 1010\n"));
    m_bitsLabel2->setText(tr("4"));
    HeaderPage::setTitle(m_txtDestAddr, tr("Dest. Address\nFFFF.FFFF.FFFF"));
    HeaderPage::setTitle(m_txtFCS, tr("FCS"));
    HeaderPage::setTitle(m_txtTPID, tr("TPID"));
    m_bitsLabel1->setText(tr("0"));
    HeaderPage::setTitle(m_txtTCI, tr("TCI"));
    m_headerType->setText(tr("Ethernet 802.1q"));
}
