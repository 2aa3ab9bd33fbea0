/*
 * Draws one VLAN information record as boxes under a byte ruler, at 80 px to the byte. The
 * constructor creates and positions the widgets, tunes a few of them for tight or long text, and
 * then has languageChange write the captions. The rows are four one-byte fields, two fields of two
 * bytes, one field of four bytes, and the name, which fills the rest of the page.
 */
#include "gui/simulation/PDUVTP_VLAN_InformationForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QTextEdit>

CBasePDUVTP_VLAN_Information::CBasePDUVTP_VLAN_Information(
    QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUVTP_VLAN_Information");
    HeaderPage::setSizes(this, { 440, 380 }, { 500, 500 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    textLabel11 = HeaderPage::captionLabel(this, "textLabel11", { 10, 0, 400, 20 });
    textLabel1 = HeaderPage::captionLabel(this, "textLabel1", { 10, 20, 16, 20 });
    // The figure 2 stands at 10 + 2 * 80 = 170, which is also the left edge of the VLAN type box,
    // the third byte of the row.
    textLabel2 = HeaderPage::captionLabel(this, "textLabel2", { 170, 20, 16, 20 });
    textLabel3 = HeaderPage::captionLabel(this, "textLabel3", { 320, 20, 49, 20 });
    m_txtVlanInfo = HeaderPage::fieldBox(this, "m_txtVlanInfo", { 10, 40, 80, 35 });
    // The floor of 20 is below the drawn height of 35, so the box may shrink vertically, and the
    // next line removes the upper limit. The index box is treated the same way.
    m_txtVlanInfo->setMinimumSize(80, 20);
    m_txtVlanInfo->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_txtStatus = HeaderPage::fieldBox(this, "m_txtStatus", { 90, 40, 80, 35 });
    m_txtStatus->setMaximumSize(100, 45);
    m_txtVlanType = HeaderPage::fieldBox(this, "m_txtVlanType", { 170, 40, 80, 35 });
    m_txtVlanType->setMaximumSize(100, 45);
    m_txtVlaneNameLen = HeaderPage::fieldBox(this, "m_txtVlaneNameLen", { 250, 40, 80, 35 });
    m_txtVlaneNameLen->setMaximumSize(130, 45);
    // This one box gets its own smaller point size; its caption has to fit in 80 px.
    HeaderPage::setPointSize(m_txtVlaneNameLen, 7);
    // A width of 160 is two bytes at 80 px each. This is the right half of the second row, and the
    // VLAN ID box created next is the left half, from 10 to 170.
    m_txtMtuSize = HeaderPage::fieldBox(this, "m_txtMtuSize", { 170, 75, 160, 35 });
    m_txtMtuSize->setMaximumSize(200, 45);
    m_txtVlanID = HeaderPage::fieldBox(this, "m_txtVlanID", { 10, 75, 160, 35 });
    m_txtVlanID->setMaximumSize(200, 45);
    // Lets a value too long for the box be reached by scrolling. The name box gets the same
    // treatment.
    HeaderPage::showScrollBarsAsNeeded(m_txtVlanID);
    m_txtIndex = HeaderPage::fieldBox(this, "m_txtIndex", { 10, 110, 320, 35 });
    m_txtIndex->setMinimumSize(320, 20);
    m_txtIndex->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The row starts where the index row ends, at 110 + 35 = 145, and runs down to 325.
    m_txtVlanName = HeaderPage::fieldBox(this, "m_txtVlanName", { 10, 145, 320, 180 });
    m_txtVlanName->setMaximumSize(400, 180);
    HeaderPage::showScrollBarsAsNeeded(m_txtVlanName);
    // Needs all the widgets above to exist, because it writes to each of them. The class qualifier
    // keeps the call on this class's version, as it would be in a constructor in any case.
    CBasePDUVTP_VLAN_Information::languageChange();
    HeaderPage::finishPage(this, { 440, 380 });
}

void CBasePDUVTP_VLAN_Information::languageChange()
{
    setWindowTitle(tr("CBasePDUVTP_VLAN_Information"));
    textLabel11->setText(tr("VTP VLAN Information"));
    textLabel1->setText(tr("0"));
    textLabel2->setText(tr("2"));
    textLabel3->setText(tr("Bytes"));
    m_txtVlanInfo->setText(HeaderPage::document(tr("VLAN INFO LEN"), QStringLiteral("MS Shell Dlg")));
    m_txtStatus->setText(HeaderPage::document(tr("STATUS"), QStringLiteral("MS Shell Dlg")));
    m_txtVlanType->setText(HeaderPage::document(tr("VLAN TYPE"), QStringLiteral("MS Shell Dlg")));
    m_txtVlaneNameLen->setText(HeaderPage::document(tr("VLAN NAME LEN"), QStringLiteral("MS Shell Dlg")));
    m_txtMtuSize->setText(HeaderPage::document(tr("MTU SIZE"), QStringLiteral("MS Shell Dlg")));
    m_txtVlanID->setText(HeaderPage::document(tr("VLAN ID"), QStringLiteral("MS Shell Dlg")));
    m_txtIndex->setText(HeaderPage::document(tr("802.10 INDEX"), QStringLiteral("MS Shell Dlg")));
    m_txtVlanName->setText(HeaderPage::document(tr("VLAN NAME"), QStringLiteral("MS Shell Dlg")));
}
