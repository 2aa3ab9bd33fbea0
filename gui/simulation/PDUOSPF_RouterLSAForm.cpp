/*
 * Builds the page of an OSPF router LSA, with captions and no packet values. Five rows of four
 * bytes hold the LSA header, and a sixth holds the flags byte, a zero byte and the two-byte number
 * of links. The links themselves are not drawn here; CBasePDUOSPF_RouterLinks shows one. The
 * constructor creates the widgets first and then calls languageChange() to write into them.
 */
#include "gui/simulation/PDUOSPF_RouterLSAForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QTextEdit>

CBasePDUOSPF_RouterLSA::CBasePDUOSPF_RouterLSA(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUOSPF_RouterLSA");
    HeaderPage::setSizes(this, { 450, 350 }, { 450, 350 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    textLabel1 = HeaderPage::captionLabel(this, "textLabel1", { 10, 20, 16, 20 });
    textLabel3_2 = HeaderPage::captionLabel(this, "textLabel3_2", { 10, 0, 380, 20 });
    m_txtLsaAge = HeaderPage::fieldBox(this, "m_txtLsaAge", { 10, 40, 160, 35 });
    m_txtLsaAge->setMaximumSize(200, 45);
    m_txtOptions = HeaderPage::fieldBox(this, "m_txtOptions", { 170, 40, 80, 35 });
    m_txtOptions->setMaximumSize(100, 45);
    m_txtLsType1 = HeaderPage::fieldBox(this, "m_txtLsType1", { 250, 40, 80, 35 });
    m_txtLsType1->setMaximumSize(100, 45);
    textLabel2 = HeaderPage::captionLabel(this, "textLabel2", { 170, 20, 16, 20 });
    textLabel3 = HeaderPage::captionLabel(this, "textLabel3", { 320, 20, 49, 20 });
    m_txtLinkStateID = HeaderPage::fieldBox(this, "m_txtLinkStateID", { 10, 75, 320, 35 });
    m_txtLinkStateID->setMaximumSize(400, 45);
    m_txtAdvertRouter = HeaderPage::fieldBox(this, "m_txtAdvertRouter", { 10, 110, 320, 35 });
    m_txtAdvertRouter->setMaximumSize(400, 45);
    m_txtLSSeqNum = HeaderPage::fieldBox(this, "m_txtLSSeqNum", { 10, 145, 320, 35 });
    m_txtLSSeqNum->setMaximumSize(400, 45);
    m_txtLSCheckSum = HeaderPage::fieldBox(this, "m_txtLSCheckSum", { 10, 180, 160, 35 });
    m_txtLSCheckSum->setMaximumSize(200, 45);
    m_txtLength = HeaderPage::fieldBox(this, "m_txtLength", { 170, 180, 160, 35 });
    m_txtLength->setMaximumSize(200, 45);
    // The length box alone gets this call, after its rectangle and limits are set.
    HeaderPage::makeEditable(m_txtLength);
    // The body's first row starts at 180 + 35 = 215 and splits into 80, 80 and 160 pixels, that is
    // one, one and two bytes.
    m_txtOVEB = HeaderPage::fieldBox(this, "m_txtOVEB", { 10, 215, 80, 35 });
    // Lifts the size limit for this box, while the other boxes on the page stop at 45 high.
    m_txtOVEB->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_txtO = HeaderPage::fieldBox(this, "m_txtO", { 90, 215, 80, 35 });
    m_txtO->setMaximumSize(100, 45);
    m_txtLinks = HeaderPage::fieldBox(this, "m_txtLinks", { 170, 215, 160, 35 });
    m_txtLinks->setMaximumSize(200, 45);
    // Sets the horizontal bar only; the vertical policy stays as fieldBox() left it.
    m_txtLinks->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    CBasePDUOSPF_RouterLSA::languageChange();
    HeaderPage::finishPage(this, { 450, 350 });
}

void CBasePDUOSPF_RouterLSA::languageChange()
{
    setWindowTitle(tr("CBasePDUOSPF_RouterLSA"));
    textLabel1->setText(tr("0"));
    textLabel3_2->setText(tr("<u>OSPF Router LSA</u>"));
    HeaderPage::setTitle(m_txtLsaAge, tr("LSA AGE"));
    HeaderPage::setTitle(m_txtOptions, tr("OPTIONS"));
    // The 1 is fixed text: it is the LS type that OSPF gives to router LSAs.
    HeaderPage::setTitle(m_txtLsType1, tr("LS TYPE: 1"));
    textLabel2->setText(tr("2"));
    textLabel3->setText(tr("Bytes"));
    HeaderPage::setTitle(m_txtLinkStateID, tr("LINK STATE ID"));
    HeaderPage::setTitle(m_txtAdvertRouter, tr("ADVERTISING ROUTER"));
    HeaderPage::setTitle(m_txtLSSeqNum, tr("LS SEQUENCE NUM"));
    HeaderPage::setTitle(m_txtLSCheckSum, tr("LS CHECKSUM"));
    // Written with a named font through setText(), while the other boxes here take their captions
    // through setTitle().
    m_txtLength->setText(HeaderPage::document(tr("LENGTH "), QStringLiteral("Verdana")));
    m_txtLength->setWhatsThis(tr("4"));
    // In OSPF this byte holds the V, E and B flag bits behind leading zero bits, so one box stands
    // for several fields.
    HeaderPage::setTitle(m_txtOVEB, tr("0+V+E+B"));
    HeaderPage::setTitle(m_txtO, tr("0"));
    HeaderPage::setTitle(m_txtLinks, tr("# LINKS"));
}
