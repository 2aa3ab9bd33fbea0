/*
 * Builds the page of the OSPF packet header that a link-state acknowledgment starts with, using
 * captions and no packet values. The boxes stand on a grid of 80 pixels to a byte, four bytes to a
 * row, under the marks 0 and 2. The constructor creates the widgets, has languageChange() write
 * the texts, and calls finishPage() last.
 */
#include "gui/simulation/PDUOSPF_LinkState_AcknwldForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QTextEdit>

CBasePDUOSPF_LinkState_Acknwld::CBasePDUOSPF_LinkState_Acknwld(
    QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUOSPF_LinkState_Acknwld");
    HeaderPage::setSizes(this, { 450, 300 }, { 450, 300 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    textLabel21 = HeaderPage::captionLabel(this, "textLabel21", { 10, 20, 16, 20 });
    textLabel23_2 = HeaderPage::captionLabel(this, "textLabel23_2", { 10, 0, 400, 20 });
    m_txtVersionNum = HeaderPage::fieldBox(this, "m_txtVersionNum", { 10, 40, 80, 35 });
    m_txtVersionNum->setMaximumSize(100, 45);
    m_txtType5 = HeaderPage::fieldBox(this, "m_txtType5", { 90, 40, 80, 35 });
    m_txtType5->setMaximumSize(100, 45);
    // The type box is the one box on this page that gets this scroll bar setting.
    HeaderPage::showScrollBarsAsNeeded(m_txtType5);
    m_txtPacketLen = HeaderPage::fieldBox(this, "m_txtPacketLen", { 170, 40, 160, 35 });
    m_txtPacketLen->setMaximumSize(200, 45);
    textLabel22 = HeaderPage::captionLabel(this, "textLabel22", { 170, 20, 16, 20 });
    textLabel23 = HeaderPage::captionLabel(this, "textLabel23", { 320, 20, 30, 20 });
    m_txtRouterID = HeaderPage::fieldBox(this, "m_txtRouterID", { 10, 75, 320, 35 });
    // This box may not shrink below its drawn 320 by 35 but may grow freely, since QWIDGETSIZE_MAX
    // is Qt's value for no maximum. The other boxes have an upper limit instead.
    m_txtRouterID->setMinimumSize(320, 35);
    m_txtRouterID->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_txtAreaID = HeaderPage::fieldBox(this, "m_txtAreaID", { 10, 110, 320, 35 });
    m_txtAreaID->setMaximumSize(400, 45);
    // The rectangle sets the place, not the order of creation: the checksum box, created next,
    // runs from 10 to 170, where this one begins.
    m_txtAuthType = HeaderPage::fieldBox(this, "m_txtAuthType", { 170, 145, 160, 35 });
    m_txtAuthType->setMaximumSize(200, 45);
    m_txtCheckSum = HeaderPage::fieldBox(this, "m_txtCheckSum", { 10, 145, 160, 35 });
    m_txtCheckSum->setMaximumSize(200, 45);
    // Ten pixels taller than the rows above and already at its height limit of 45, so it can only
    // grow wider.
    m_txtAuthentication = HeaderPage::fieldBox(this, "m_txtAuthentication", { 10, 180, 320, 45 });
    m_txtAuthentication->setMaximumSize(400, 45);
    CBasePDUOSPF_LinkState_Acknwld::languageChange();
    HeaderPage::finishPage(this, { 450, 300 });
}

void CBasePDUOSPF_LinkState_Acknwld::languageChange()
{
    setWindowTitle(tr("CBasePDUOSPF_LinkState_Acknowledgment"));
    textLabel21->setText(tr("0"));
    textLabel23_2->setText(tr("<u>OSPF Link State Acknowledgment</u>"));
    HeaderPage::setTitle(m_txtVersionNum, tr("VERSION NUM"));
    m_txtVersionNum->setToolTip(tr("VERSION NUM"));
    // OSPF numbers this packet type 5, so the number is a fixed part of the caption.
    HeaderPage::setTitle(m_txtType5, tr("TYPE: 5"));
    HeaderPage::setTitle(m_txtPacketLen, tr("PACKET LEN"));
    textLabel22->setText(tr("2"));
    textLabel23->setText(tr("Bytes"));
    HeaderPage::setTitle(m_txtRouterID, tr("ROUTER ID"));
    // The last four boxes get a whole document built with a named font, and setText() replaces all
    // they held. The boxes above go through setTitle().
    m_txtAreaID->setText(HeaderPage::document(tr("AREA ID"), QStringLiteral("MS Shell Dlg")));
    m_txtAuthType->setText(HeaderPage::document(tr("AUTH TYPE"), QStringLiteral("MS Shell Dlg")));
    m_txtCheckSum->setText(HeaderPage::document(tr("CHECKSUM"), QStringLiteral("MS Shell Dlg")));
    m_txtAuthentication->setText(HeaderPage::document(tr("AUTHENTICATION"), QStringLiteral("MS Shell Dlg")));
}
