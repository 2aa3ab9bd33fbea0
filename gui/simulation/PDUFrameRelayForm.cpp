/*
 * Draws a Frame Relay frame as a single row of boxes placed by pixel coordinates. The constructor
 * builds the ruler, the boxes and the title through the HeaderPage helpers, then calls
 * languageChange, which fills in all texts and tooltips through the stored pointers. A new box
 * needs a line in both methods: one to create it, one to word it.
 */
#include "gui/simulation/PDUFrameRelayForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

CBasePDUFrameRelay::CBasePDUFrameRelay(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUFrameRelay");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    HeaderPage::setSizes(this, { 455, 90 }, { 465, 80 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    // A 20-pixel label is centred on the field edge it marks: bit 24 lies at 5 + 24 * 5 = 125, so
    // the label starts at 115. By the same sum bit 0 starts at -5, partly outside the page.
    m_bitsLabel3 = HeaderPage::rulerLabel(this, "m_bitsLabel3", { 115, 20, 20, 15 });
    m_unitsLabel = HeaderPage::unitsLabel(this, "m_unitsLabel", { 425, 20, 40, 15 });
    m_bitsLabel1 = HeaderPage::rulerLabel(this, "m_bitsLabel1", { -5, 20, 20, 15 });
    // Edges behind the data have no fixed bit number, so these wider labels show an offset plus x,
    // the data length in bits.
    m_bitsLabel5 = HeaderPage::rulerLabel(this, "m_bitsLabel5", { 265, 20, 35, 15 });
    m_bitsLabel5_2_2 = HeaderPage::rulerLabel(this, "m_bitsLabel5_2_2", { 390, 20, 35, 15 });
    m_bitsLabel5_2 = HeaderPage::rulerLabel(this, "m_bitsLabel5_2", { 350, 20, 35, 15 });
    m_bitsLabel2 = HeaderPage::rulerLabel(this, "m_bitsLabel2", { 35, 20, 20, 15 });
    m_txtData = HeaderPage::fieldBox(this, "m_txtData", { 125, 35, 160, 45 });
    m_txtData->setMaximumSize(300, 45);
    m_txtAddr = HeaderPage::fieldBox(this, "m_txtAddr", { 45, 35, 80, 45 });
    m_txtFCS = HeaderPage::fieldBox(this, "m_txtFCS", { 285, 35, 80, 45 });
    m_txtFlag = HeaderPage::fieldBox(this, "m_txtFlag", { 5, 35, 40, 45 });
    m_txtEndFlag = HeaderPage::fieldBox(this, "m_txtEndFlag", { 365, 35, 40, 45 });
    m_headerType = HeaderPage::titleLabel(this, "m_headerType", { 5, 0, 310, 16 });
    // The qualified call runs this class's own version, and it has to follow the last box because
    // it writes through every pointer.
    CBasePDUFrameRelay::languageChange();
    HeaderPage::finishPage(this, { 465, 90 });
}

void CBasePDUFrameRelay::languageChange()
{
    setWindowTitle(tr("CBasePDUFrameRelay"));
    m_bitsLabel3->setText(tr("24"));
    m_unitsLabel->setText(tr("Bits"));
    m_bitsLabel1->setText(tr("0"));
    m_bitsLabel5->setText(tr("24+x"));
    m_bitsLabel5_2_2->setText(tr("48+x"));
    m_bitsLabel5_2->setText(tr("40+x"));
    m_bitsLabel2->setText(tr("8"));
    HeaderPage::setTitle(m_txtData, tr("DATA (VARIABLE)"));
    HeaderPage::setTitle(m_txtAddr, tr("ADDRESS\n0000000000"));
    // Tooltips are set here with the titles, so calling the slot again renews both in the current
    // language.
    m_txtAddr->setToolTip(tr("Address"));
    HeaderPage::setTitle(m_txtFCS, tr("FCS\n0000000000"));
    m_txtFCS->setToolTip(tr("Frame Checksum"));
    HeaderPage::setTitle(m_txtFlag, tr("FLA 0111 1110"));
    m_txtFlag->setToolTip(tr("Flag"));
    HeaderPage::setTitle(m_txtEndFlag, tr("FLA\n0111 1110"));
    m_txtEndFlag->setToolTip(tr("End Flag"));
    m_headerType->setText(tr("Frame Relay"));
}
