/*
 * Draws a fixed diagram of an Ethernet II frame from small read-out boxes placed by pixel
 * coordinates. The constructor creates each label and box through the HeaderPage helpers and keeps
 * the pointers; languageChange then writes every text through those pointers. Geometry therefore
 * lives in the constructor and wording in languageChange, and the boxes must exist before the
 * texts are set.
 */
#include "gui/simulation/PDUEthernetIIForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

CBasePDUEthernetII::CBasePDUEthernetII(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUEthernetII");
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    HeaderPage::setSizes(this, { 460, 135 }, { 460, 125 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    // The top row uses 20 pixels a byte from x 5: the preamble is 8 bytes, 160 pixels, so the
    // destination address starts at 165, and 6 bytes later the source address starts at 285. The
    // second row starts again at x 5 and fills the same 400 pixels.
    m_bitsLabel2 = HeaderPage::rulerLabel(this, "m_bitsLabel2", { 80, 20, 20, 15 });
    m_bitsLabel5 = HeaderPage::rulerLabel(this, "m_bitsLabel5", { 280, 20, 20, 15 });
    m_bitsLabel4 = HeaderPage::rulerLabel(this, "m_bitsLabel4", { 160, 20, 20, 15 });
    m_unitsLabel = HeaderPage::unitsLabel(this, "m_unitsLabel", { 415, 20, 40, 15 });
    m_txtSrcAddr = HeaderPage::fieldBox(this, "m_txtSrcAddr", { 285, 35, 120, 45 });
    m_txtDestAddr = HeaderPage::fieldBox(this, "m_txtDestAddr", { 165, 35, 120, 45 });
    m_txtPreamble = HeaderPage::fieldBox(this, "m_txtPreamble", { 5, 35, 160, 45 });
    m_bitsLabel1 = HeaderPage::rulerLabel(this, "m_bitsLabel1", { 0, 20, 20, 15 });
    m_bitsLabel6 = HeaderPage::rulerLabel(this, "m_bitsLabel6", { 390, 20, 20, 15 });
    m_headerType = HeaderPage::titleLabel(this, "m_headerType", { 5, 0, 310, 16 });
    m_txtFCS = HeaderPage::fieldBox(this, "m_txtFCS", { 325, 80, 80, 45 });
    m_txtType = HeaderPage::fieldBox(this, "m_txtType", { 5, 80, 80, 45 });
    m_txtData = HeaderPage::fieldBox(this, "m_txtData", { 85, 80, 240, 45 });
    // The box is drawn 240 pixels wide; this limit lets it grow to 320 at most and keeps its
    // height at 45.
    m_txtData->setMaximumSize(320, 45);
    CBasePDUEthernetII::languageChange();
    HeaderPage::finishPage(this, { 460, 135 });
}

void CBasePDUEthernetII::languageChange()
{
    setWindowTitle(tr("CBasePDUEthernetII"));
    m_bitsLabel2->setText(tr("4"));
    m_bitsLabel5->setText(tr("14"));
    m_bitsLabel4->setText(tr("8"));
    m_unitsLabel->setText(tr("Bytes"));
    HeaderPage::setTitle(m_txtSrcAddr, tr("Source Address\nFFFF.FFFF.FFFF\n"));
    HeaderPage::setTitle(m_txtDestAddr, tr("Dest. Address\nFFFF.FFFF.FFFF"));
    HeaderPage::setTitle(m_txtPreamble, tr("PREAMBLE\n1010 1010\n"));
    m_bitsLabel1->setText(tr("0"));
    m_bitsLabel6->setText(tr("19"));
    m_headerType->setText(tr("Ethernet II"));
    HeaderPage::setTitle(m_txtFCS, tr("FCS"));
    HeaderPage::setTitle(m_txtType, tr("TYPE"));
    HeaderPage::setTitle(m_txtData, tr("DATA (VARIABLE LENGTH)\n"));
}
