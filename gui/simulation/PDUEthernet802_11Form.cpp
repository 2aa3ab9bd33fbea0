/*
 * Draws an IEEE 802.11 frame as two rows of boxes under a byte ruler. The constructor makes the
 * title, ruler and field boxes at fixed positions, calls languageChange for the text, then
 * finishes the page. The first row is drawn to the ruler's scale; the second holds the
 * variable-length body and is not to scale throughout.
 */
#include "gui/simulation/PDUEthernet802_11Form.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

CBasePDUEthernet802_11::CBasePDUEthernet802_11(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUEthernet802_11");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    HeaderPage::setSizes(this, { 455, 135 }, { 500, 125 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    // The second row is fitted to the width of the first: 40 + 120 + 190 + 90 = 440 pixels. The
    // CRC box takes what is left over, so its width does not give a byte count.
    m_txtCRC = HeaderPage::fieldBox(this, "m_txtCRC", { 355, 80, 90, 45 });
    m_txtCRC->setMaximumSize(320, 45);
    // The ruler runs at 20 pixels per byte from x = 5. Byte 22 falls at 5 + 22 * 20 = 445, the
    // right edge of the row, and this box is centred there: 435 + 10.
    m_bitsLabel6 = HeaderPage::rulerLabel(this, "m_bitsLabel6", { 435, 20, 20, 15 });
    m_unitsLabel = HeaderPage::unitsLabel(this, "m_unitsLabel", { 460, 20, 40, 15 });
    m_bitsLabel3 = HeaderPage::rulerLabel(this, "m_bitsLabel3", { 75, 20, 20, 15 });
    m_txtSQC = HeaderPage::fieldBox(this, "m_txtSQC", { 5, 80, 40, 45 });
    // Six bytes at 20 pixels each make the 120-pixel address box. It starts after two 2-byte
    // fields, at 5 + 4 * 20 = 85, under ruler label 4.
    m_txtAddr1 = HeaderPage::fieldBox(this, "m_txtAddr1", { 85, 35, 120, 45 });
    m_txtFrameBody = HeaderPage::fieldBox(this, "m_txtFrameBody", { 165, 80, 190, 45 });
    // The limit leaves room to widen the 190-pixel box up to 300, while the height cannot grow
    // past the row's 45.
    m_txtFrameBody->setMaximumSize(300, 45);
    m_txtAddr4 = HeaderPage::fieldBox(this, "m_txtAddr4", { 45, 80, 120, 45 });
    m_txtFC = HeaderPage::fieldBox(this, "m_txtFC", { 5, 35, 40, 45 });
    m_txtAddr2 = HeaderPage::fieldBox(this, "m_txtAddr2", { 205, 35, 120, 45 });
    m_bitsLabel2 = HeaderPage::rulerLabel(this, "m_bitsLabel2", { 35, 20, 20, 15 });
    m_txtAddr3 = HeaderPage::fieldBox(this, "m_txtAddr3", { 325, 35, 120, 45 });
    m_txtDID = HeaderPage::fieldBox(this, "m_txtDID", { 45, 35, 40, 45 });
    m_bitsLabel4 = HeaderPage::rulerLabel(this, "m_bitsLabel4", { 195, 20, 20, 15 });
    m_bitsLabel1 = HeaderPage::rulerLabel(this, "m_bitsLabel1", { -5, 20, 20, 15 });
    m_bitsLabel5 = HeaderPage::rulerLabel(this, "m_bitsLabel5", { 315, 20, 20, 15 });
    m_headerType = HeaderPage::titleLabel(this, "m_headerType", { 5, 0, 310, 16 });
    CBasePDUEthernet802_11::languageChange();
    HeaderPage::finishPage(this, { 500, 135 });
}

// The ruler numbers are text set apart from the geometry. Moving a field in the constructor means
// changing both its label's position there and the number here.
void CBasePDUEthernet802_11::languageChange()
{
    setWindowTitle(tr("CBasePDUEthernet802_11"));
    HeaderPage::setTitle(m_txtCRC, tr("CRC"));
    m_bitsLabel6->setText(tr("22"));
    m_unitsLabel->setText(tr("Bytes"));
    m_bitsLabel3->setText(tr("4"));
    HeaderPage::setTitle(m_txtSQC, tr("SQC"));
    HeaderPage::setTitle(m_txtAddr1, tr("ADDR1\nFFFF.FFFF.FFFF"));
    HeaderPage::setTitle(m_txtFrameBody, tr("FRAME BODY (VARIABLE \nLENGTH)"));
    HeaderPage::setTitle(m_txtAddr4, tr("ADDR4"));
    HeaderPage::setTitle(m_txtFC, tr("FC"));
    HeaderPage::setTitle(m_txtAddr2, tr("ADDR2"));
    m_bitsLabel2->setText(tr("2"));
    HeaderPage::setTitle(m_txtAddr3, tr("ADDR3"));
    HeaderPage::setTitle(m_txtDID, tr("DID"));
    m_bitsLabel4->setText(tr("10"));
    m_bitsLabel1->setText(tr("0"));
    m_bitsLabel5->setText(tr("16"));
    m_headerType->setText(tr("Ethernet 802.11"));
}
