/*
 * Lays out a page for the fields of an OSPF LSA header and writes their captions. The constructor
 * places the boxes by fixed rectangles, five rows of four bytes or 20 bytes in all, and then calls
 * languageChange() for the texts, so the widgets must exist before that call. No packet is read
 * here; the boxes hold captions only.
 */
#include "gui/simulation/PDUOSPF_LSAHeaderForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QTextEdit>

CBasePDUOSPF_LSAHeader::CBasePDUOSPF_LSAHeader(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUOSPF_LSAHeader");
    HeaderPage::setSizes(this, { 420, 300 }, { 420, 300 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    textLabel24 = HeaderPage::captionLabel(this, "textLabel24", { 10, 20, 16, 20 });
    textLabel26_2 = HeaderPage::captionLabel(this, "textLabel26_2", { 10, 0, 390, 20 });
    // A rectangle is x, y, width, height, at 80 pixels to a byte. The two-byte age is 160 wide and
    // ends at 10 + 160 = 170, where the options box starts; the next row starts at 40 + 35 = 75.
    m_txtLSAAge = HeaderPage::fieldBox(this, "m_txtLSAAge", { 10, 40, 160, 35 });
    // The width limits allow a quarter more than the drawn width: 160 to 200, 80 to 100 and 320 to
    // 400.
    m_txtLSAAge->setMaximumSize(200, 45);
    m_txtOptions = HeaderPage::fieldBox(this, "m_txtOptions", { 170, 40, 80, 35 });
    m_txtOptions->setMaximumSize(100, 45);
    textLabel25 = HeaderPage::captionLabel(this, "textLabel25", { 170, 20, 20, 20 });
    m_txtLSType = HeaderPage::fieldBox(this, "m_txtLSType", { 250, 40, 80, 35 });
    m_txtLSType->setMaximumSize(100, 45);
    textLabel26 = HeaderPage::captionLabel(this, "textLabel26", { 320, 20, 30, 20 });
    m_txtLinkStateID = HeaderPage::fieldBox(this, "m_txtLinkStateID", { 10, 75, 320, 35 });
    m_txtLinkStateID->setMaximumSize(400, 45);
    m_txtAdvertRouter = HeaderPage::fieldBox(this, "m_txtAdvertRouter", { 10, 110, 320, 35 });
    m_txtAdvertRouter->setMaximumSize(400, 45);
    m_txtLSSeqNum = HeaderPage::fieldBox(this, "m_txtLSSeqNum", { 10, 145, 320, 35 });
    m_txtLSSeqNum->setMaximumSize(400, 45);
    m_txtLsCheckSum = HeaderPage::fieldBox(this, "m_txtLsCheckSum", { 10, 180, 160, 35 });
    m_txtLsCheckSum->setMaximumSize(200, 45);
    m_txtLength = HeaderPage::fieldBox(this, "m_txtLength", { 170, 180, 160, 35 });
    m_txtLength->setMaximumSize(200, 45);
    // Named with its class because a virtual call made in a constructor would not reach a derived
    // override anyway.
    CBasePDUOSPF_LSAHeader::languageChange();
    HeaderPage::finishPage(this, { 420, 300 });
}

// A further call puts the captions back, so a derived page that has written values into the boxes
// needs its own override.
void CBasePDUOSPF_LSAHeader::languageChange()
{
    setWindowTitle(tr("CBasePDUOSPF_LSAHeader"));
    textLabel24->setText(tr("0"));
    textLabel26_2->setText(tr("<u>OSPF LSA Header</u>"));
    HeaderPage::setTitle(m_txtLSAAge, tr("LSA AGE"));
    HeaderPage::setTitle(m_txtOptions, tr("OPTIONS"));
    textLabel25->setText(tr("2"));
    HeaderPage::setTitle(m_txtLSType, tr("LS TYPE"));
    textLabel26->setText(tr("Bytes"));
    HeaderPage::setTitle(m_txtLinkStateID, tr("LINK STATE ID"));
    HeaderPage::setTitle(m_txtAdvertRouter, tr("ADVERTISING ROUTER"));
    HeaderPage::setTitle(m_txtLSSeqNum, tr("LS SEQUENCE NUM"));
    HeaderPage::setTitle(m_txtLsCheckSum, tr("LS CHECKSUM"));
    HeaderPage::setTitle(m_txtLength, tr("LENGTH"));
}
