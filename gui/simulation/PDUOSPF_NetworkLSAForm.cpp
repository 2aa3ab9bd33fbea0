/*
 * Builds the page of an OSPF network LSA, with captions and no packet values. Five rows hold the
 * 20-byte LSA header, and below them come the network mask and a box for the number of attached
 * routers. The constructor places everything by fixed rectangles and then calls languageChange(),
 * which writes through the widget pointers and so must come after the last of them is set.
 */
#include "gui/simulation/PDUOSPF_NetworkLSAForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QTextEdit>

CBasePDUOSPF_NetworkLSA::CBasePDUOSPF_NetworkLSA(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUOSPF_NetworkLSA");
    HeaderPage::setSizes(this, { 430, 400 }, { 430, 400 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    textLabel13_2 = HeaderPage::captionLabel(this, "textLabel13_2", { 10, 20, 16, 20 });
    textLabel13 = HeaderPage::captionLabel(this, "textLabel13", { 10, 20, 16, 20 });
    textLabel12_2 = HeaderPage::captionLabel(this, "textLabel12_2", { 10, 0, 150, 20 });
    // The grid gives a byte 80 pixels: age takes 10 to 170, options 170 to 250 and type 250 to
    // 330, which fills a four-byte row.
    m_txtLSAAge = HeaderPage::fieldBox(this, "m_txtLSAAge", { 10, 40, 160, 35 });
    m_txtLSAAge->setMaximumSize(200, 45);
    // Created early but shown in the fifth row, at 40 + 4 * 35 = 180. Moving a box means changing
    // its rectangle, not its place in this list.
    m_txtLsCheckSum = HeaderPage::fieldBox(this, "m_txtLsCheckSum", { 10, 180, 160, 35 });
    m_txtLsCheckSum->setMaximumSize(200, 45);
    m_txtLength = HeaderPage::fieldBox(this, "m_txtLength", { 170, 180, 160, 35 });
    m_txtLength->setMaximumSize(200, 45);
    m_txtOption = HeaderPage::fieldBox(this, "m_txtOption", { 170, 40, 80, 35 });
    m_txtOption->setMaximumSize(100, 45);
    m_txtLSType = HeaderPage::fieldBox(this, "m_txtLSType", { 250, 40, 80, 35 });
    m_txtLSType->setMaximumSize(100, 45);
    // Overwrite mode concerns typed text only; setText() in languageChange() works the same with
    // or without it.
    m_txtLSType->setOverwriteMode(true);
    textLabel14_2 = HeaderPage::captionLabel(this, "textLabel14_2", { 170, 20, 16, 20 });
    textLabel15_2 = HeaderPage::captionLabel(this, "textLabel15_2", { 330, 20, 30, 20 });
    m_txtLinkStateID = HeaderPage::fieldBox(this, "m_txtLinkStateID", { 10, 75, 320, 35 });
    m_txtLinkStateID->setMaximumSize(400, 45);
    m_txtAdvertRouter = HeaderPage::fieldBox(this, "m_txtAdvertRouter", { 10, 110, 320, 35 });
    m_txtAdvertRouter->setMaximumSize(400, 45);
    m_txtLsSeqNum = HeaderPage::fieldBox(this, "m_txtLsSeqNum", { 10, 145, 320, 35 });
    m_txtLsSeqNum->setMaximumSize(400, 45);
    // The LSA's own body starts here, right below the header, whose last row ends at 180 + 35 =
    // 215.
    m_txtNetMask = HeaderPage::fieldBox(this, "m_txtNetMask", { 10, 215, 320, 35 });
    m_txtNetMask->setMaximumSize(400, 45);
    m_txtAttachRouter = HeaderPage::fieldBox(this, "m_txtAttachRouter", { 10, 250, 320, 35 });
    m_txtAttachRouter->setMaximumSize(400, 45);
    CBasePDUOSPF_NetworkLSA::languageChange();
    HeaderPage::finishPage(this, { 430, 400 });
}

// Unlike the pages that use setTitle(), this one gives each box a document with a named font.
// setText() replaces the whole content, so a value written into a box is lost when this runs
// again.
void CBasePDUOSPF_NetworkLSA::languageChange()
{
    setWindowTitle(tr("CBasePDUOSPF_NetworkLSA"));
    textLabel13_2->setText(tr("0"));
    textLabel13->setText(tr("0"));
    textLabel12_2->setText(tr("<u>OSPF Network LSA</u>"));
    m_txtLSAAge->setText(HeaderPage::document(tr("LSA AGE"), QStringLiteral("MS Shell Dlg")));
    m_txtLsCheckSum->setText(HeaderPage::document(tr("LS CHECKSUM"), QStringLiteral("MS Shell Dlg")));
    m_txtLength->setText(HeaderPage::document(tr("LENGTH"), QStringLiteral("MS Shell Dlg")));
    m_txtOption->setText(HeaderPage::document(tr("OPTIONS"), QStringLiteral("MS Shell Dlg")));
    // The 2 is fixed text: it is the LS type that OSPF gives to network LSAs.
    m_txtLSType->setText(HeaderPage::document(tr("LS TYPE: 2"), QStringLiteral("MS Shell Dlg")));
    textLabel14_2->setText(tr("2"));
    textLabel15_2->setText(tr("Bytes"));
    m_txtLinkStateID->setText(HeaderPage::document(tr("LINK STATE ID"), QStringLiteral("MS Shell Dlg")));
    m_txtAdvertRouter->setText(
        HeaderPage::document(tr("ADVERTISING ROUTER"), QStringLiteral("MS Shell Dlg")));
    m_txtLsSeqNum->setText(HeaderPage::document(tr("LS SEQUENCE NUM"), QStringLiteral("MS Shell Dlg")));
    m_txtNetMask->setText(HeaderPage::document(tr("NETWORK MASK"), QStringLiteral("MS Shell Dlg")));
    // This box is captioned as a count; the single router has a page of its own,
    // CBasePDUOSPF_NetwkAttRouter.
    m_txtAttachRouter->setText(
        HeaderPage::document(tr("ATTACHED ROUTER COUNT"), QStringLiteral("MS Shell Dlg")));
}
