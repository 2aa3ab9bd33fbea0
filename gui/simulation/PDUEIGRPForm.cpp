/*
 * Draws the fixed EIGRP header as captioned boxes under a bit ruler. The constructor makes the
 * child widgets at fixed pixel positions through the HeaderPage helpers, calls languageChange to
 * fill in the text, then finishes the page. No packet is read here: the boxes get captions only,
 * and the public pointers let other code reach them.
 */
#include "gui/simulation/PDUEIGRPForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

CBasePDUEIGRP::CBasePDUEIGRP(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUEIGRP");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    HeaderPage::setSizes(this, { 300, 135 }, { 380, 90 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    // One bit is 10 pixels wide and bit 0 starts at x = 5, so a 32-bit row runs from 5 to 325. The
    // checksum starts at bit 16, giving 5 + 16 * 10 = 165, and its 16 bits take 160 pixels.
    m_txtAckNum = HeaderPage::fieldBox(this, "m_txtAckNum", { 5, 95, 320, 20 });
    // The ruler box is centred on the start of its bit: 35 + 20 / 2 = 45, which is 5 + 4 * 10 for
    // bit 4.
    m_bitsLabel2_2 = HeaderPage::rulerLabel(this, "m_bitsLabel2_2", { 35, 20, 20, 15 });
    m_bitsLabel2 = HeaderPage::rulerLabel(this, "m_bitsLabel2", { 75, 20, 20, 15 });
    m_bitsLabel4 = HeaderPage::rulerLabel(this, "m_bitsLabel4", { 310, 20, 20, 15 });
    m_txtVersion = HeaderPage::fieldBox(this, "m_txtVersion", { 5, 35, 80, 20 });
    m_bitsLabel3_2 = HeaderPage::rulerLabel(this, "m_bitsLabel3_2", { 195, 20, 20, 15 });
    m_unitsLabel = HeaderPage::unitsLabel(this, "m_unitsLabel", { 335, 20, 40, 15 });
    m_txtFlags = HeaderPage::fieldBox(this, "m_txtFlags", { 5, 55, 320, 20 });
    m_txtASNum = HeaderPage::fieldBox(this, "m_txtASNum", { 5, 115, 320, 20 });
    m_txtOP = HeaderPage::fieldBox(this, "m_txtOP", { 85, 35, 80, 20 });
    m_txtSeqNum = HeaderPage::fieldBox(this, "m_txtSeqNum", { 5, 75, 320, 20 });
    m_bitsLabel3 = HeaderPage::rulerLabel(this, "m_bitsLabel3", { 155, 20, 20, 15 });
    // The same centring puts label 0 at x = -5, partly outside the form, so that its middle falls
    // on x = 5.
    m_bitsLabel1 = HeaderPage::rulerLabel(this, "m_bitsLabel1", { -5, 20, 20, 15 });
    m_headerType = HeaderPage::titleLabel(this, "m_headerType", { 5, 0, 310, 16 });
    m_txtChecksum = HeaderPage::fieldBox(this, "m_txtChecksum", { 165, 35, 160, 20 });
    // Has to follow the last widget made, because it uses all of the member pointers. In a
    // constructor the call cannot reach a derived class's override, and the qualified name makes
    // that plain.
    CBasePDUEIGRP::languageChange();
    HeaderPage::finishPage(this, { 380, 135 });
}

void CBasePDUEIGRP::languageChange()
{
    setWindowTitle(tr("CBasePDUEIGRP"));
    HeaderPage::setTitle(m_txtAckNum, tr("ACK NUMBER"));
    m_bitsLabel2_2->setText(tr("4"));
    m_bitsLabel2->setText(tr("8"));
    m_bitsLabel4->setText(tr("31"));
    HeaderPage::setTitle(m_txtVersion, tr("VERSION"));
    m_bitsLabel3_2->setText(tr("19"));
    m_unitsLabel->setText(tr("Bits"));
    HeaderPage::setTitle(m_txtFlags, tr("FLAGS"));
    HeaderPage::setTitle(m_txtASNum, tr("AUTONOMOUS SYSTEM NUMBER"));
    HeaderPage::setTitle(m_txtOP, tr("OPCODE"));
    HeaderPage::setTitle(m_txtSeqNum, tr("SEQUENCE NUMBER"));
    m_bitsLabel3->setText(tr("16"));
    m_bitsLabel1->setText(tr("0"));
    m_headerType->setText(tr("EIGRP"));
    HeaderPage::setTitle(m_txtChecksum, tr("CHECKSUM"));
}
