/*
 * Draws the first 32 bits of an ICMP message as one row of three boxes under a bit ruler. The
 * constructor places the widgets and stores their pointers, then languageChange gives them their
 * texts, so it must run last of the two.
 */
#include "gui/simulation/PDUICMPHeaderForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

CBasePDUICMPHeader::CBasePDUICMPHeader(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUICMPHeader");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    HeaderPage::setSizes(this, { 380, 60 }, { 380, 60 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    // The scale is 10 pixels a bit from x 5. Bit 16 lies at 5 + 160 = 165, where the checksum box
    // begins, and its 20-pixel label starts at 155 to be centred there. The label for 31 is
    // centred on the last bit itself, 315 to 325, and not on the row's end.
    m_bitsLabel3 = HeaderPage::rulerLabel(this, "m_bitsLabel3", { 155, 25, 20, 15 });
    m_bitsLabel2 = HeaderPage::rulerLabel(this, "m_bitsLabel2", { 75, 25, 20, 15 });
    m_bitsLabel3_2_2 = HeaderPage::rulerLabel(this, "m_bitsLabel3_2_2", { 310, 25, 20, 15 });
    m_bitsLabel1 = HeaderPage::rulerLabel(this, "m_bitsLabel1", { -5, 25, 20, 15 });
    m_unitsLabel = HeaderPage::unitsLabel(this, "m_unitsLabel", { 335, 25, 40, 15 });
    m_headerType = HeaderPage::titleLabel(this, "m_headerType", { 5, 0, 310, 16 });
    m_txtChecksum = HeaderPage::fieldBox(this, "m_txtChecksum", { 165, 40, 160, 20 });
    m_txtCode = HeaderPage::fieldBox(this, "m_txtCode", { 85, 40, 80, 20 });
    m_txtType = HeaderPage::fieldBox(this, "m_txtType", { 5, 40, 80, 20 });
    CBasePDUICMPHeader::languageChange();
    HeaderPage::finishPage(this, { 380, 60 });
}

void CBasePDUICMPHeader::languageChange()
{
    setWindowTitle(tr("CBasePDUICMPHeader"));
    m_bitsLabel3->setText(tr("16"));
    m_bitsLabel2->setText(tr("8"));
    m_bitsLabel3_2_2->setText(tr("31"));
    m_bitsLabel1->setText(tr("0"));
    m_unitsLabel->setText(tr("Bits"));
    m_headerType->setText(tr("ICMP"));
    HeaderPage::setTitle(m_txtChecksum, tr("CHECKSUM"));
    HeaderPage::setTitle(m_txtCode, tr("CODE"));
    HeaderPage::setTitle(m_txtType, tr("TYPE"));
}
