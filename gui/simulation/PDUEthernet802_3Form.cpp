/*
 * Draws an untagged Ethernet 802.3 frame as two rows of boxes under a byte ruler. The constructor
 * makes the widgets, calls languageChange for the text, then finishes the page. Some captions go
 * through HeaderPage::setTitle, while others are written straight to the text box.
 */
#include "gui/simulation/PDUEthernet802_3Form.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

CBasePDUEthernet802_3::CBasePDUEthernet802_3(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUEthernet802_3");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    HeaderPage::setSizes(this, { 460, 135 }, { 460, 125 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    m_bitsLabel3 = HeaderPage::rulerLabel(this, "m_bitsLabel3", { 140, 20, 20, 15 });
    m_bitsLabel1 = HeaderPage::rulerLabel(this, "m_bitsLabel1", { 0, 20, 20, 15 });
    m_unitsLabel = HeaderPage::unitsLabel(this, "m_unitsLabel", { 420, 20, 40, 15 });
    m_bitsLabel4 = HeaderPage::rulerLabel(this, "m_bitsLabel4", { 160, 20, 20, 15 });
    m_txtLength = HeaderPage::fieldBox(this, "m_txtLength", { 5, 80, 80, 45 });
    // The first row is to scale at 20 pixels per byte: 7 bytes of preamble, 1 of SFD and 6 for
    // each address give 140 + 20 + 120 + 120 = 400 pixels, from x = 5 to 405.
    m_txtPreamble = HeaderPage::fieldBox(this, "m_txtPreamble", { 5, 35, 140, 45 });
    m_bitsLabel6 = HeaderPage::rulerLabel(this, "m_bitsLabel6", { 390, 20, 20, 15 });
    m_txtFCS = HeaderPage::fieldBox(this, "m_txtFCS", { 325, 80, 80, 45 });
    m_bitsLabel2 = HeaderPage::rulerLabel(this, "m_bitsLabel2", { 80, 20, 20, 15 });
    // Data has no fixed length, so its width is simply what the neighbours leave in a 400-pixel
    // row: 400 - 80 - 80 = 240.
    m_txtData = HeaderPage::fieldBox(this, "m_txtData", { 85, 80, 240, 45 });
    m_txtData->setMaximumSize(320, 45);
    m_txtSrcAddr = HeaderPage::fieldBox(this, "m_txtSrcAddr", { 285, 35, 120, 45 });
    m_bitsLabel5 = HeaderPage::rulerLabel(this, "m_bitsLabel5", { 280, 20, 20, 15 });
    m_txtSFD = HeaderPage::fieldBox(this, "m_txtSFD", { 145, 35, 20, 45 });
    m_txtDestAddr = HeaderPage::fieldBox(this, "m_txtDestAddr", { 165, 35, 120, 45 });
    // This governs what Qt does as a user types, such as starting a bullet list on an asterisk in
    // the left column. Text set from code is not affected.
    m_txtDestAddr->setAutoFormatting(QTextEdit::AutoAll);
    m_headerType = HeaderPage::titleLabel(this, "m_headerType", { 5, 0, 310, 16 });
    CBasePDUEthernet802_3::languageChange();
    HeaderPage::finishPage(this, { 460, 135 });
}

// Each setText or setHtml call on a text box replaces its whole content, so a value written into
// such a box earlier is lost when this runs again.
void CBasePDUEthernet802_3::languageChange()
{
    setWindowTitle(tr("CBasePDUEthernet802_3"));
    m_bitsLabel3->setText(tr("7"));
    m_bitsLabel1->setText(tr("0"));
    m_unitsLabel->setText(tr("Bytes"));
    m_bitsLabel4->setText(tr("8"));
    HeaderPage::setTitle(m_txtLength, tr("LENGTH/\nTYPE\n"));
    m_txtPreamble->setText(HeaderPage::centred(HeaderPage::centred(tr("PREAMBLE\n1010 1010"))));
    m_bitsLabel6->setText(tr("19"));
    HeaderPage::setTitle(m_txtFCS, tr("FCS"));
    m_bitsLabel2->setText(tr("4"));
    HeaderPage::setTitle(m_txtData, tr("DATA (VARIABLE LENGTH)\n"));
    m_txtSrcAddr->setHtml(HeaderPage::centred(tr("Source Address\nFFFF.FFFF.FFFF\n")));
    m_bitsLabel5->setText(tr("14"));
    // QTextEdit::setText guesses between plain and rich text. The br tags make it choose rich
    // text, which stacks the letters in the 20-pixel box.
    m_txtSFD->setText(tr("S<br>F<br>D"));
    m_txtDestAddr->setHtml(HeaderPage::centred(tr("Dest. Address:<br>FFFF.FFFF.FFFF")));
    m_headerType->setText(tr("Ethernet 802.3"));
}
