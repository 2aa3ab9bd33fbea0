/*
 * Draws the EIGRP software-version TLV as two rows of two equal boxes. The constructor makes the
 * boxes, calls languageChange to caption them, then finishes the page.
 */
#include "gui/simulation/PDUEIGRPTLV_SoftwareVersionForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QTextEdit>

CBasePDUEIGRPTLV_SoftwareVersion::CBasePDUEIGRPTLV_SoftwareVersion(
    QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUEIGRPTLV_SoftwareVersion");
    HeaderPage::setSizes(this, { 380, 40 }, { 380, 40 });
    HeaderPage::setBackground(this, QColor(248, 248, 248));
    HeaderPage::setFormFamily(this, QStringLiteral("Verdana"));
    // Made first but shown on the right: x = 165 is where the 160-pixel box starting at x = 5
    // ends. The rectangles set the layout, not the order of these calls.
    m_txtEIGRPVer = HeaderPage::fieldBox(this, "m_txtEIGRPVer", { 165, 20, 160, 20 });
    m_txtQELVer = HeaderPage::fieldBox(this, "m_txtQELVer", { 5, 20, 160, 20 });
    m_txtType = HeaderPage::fieldBox(this, "m_txtType", { 5, 0, 160, 20 });
    m_txtDestLength = HeaderPage::fieldBox(this, "m_txtDestLength", { 165, 0, 160, 20 });
    // Runs after all four boxes exist, since it passes each pointer on to be captioned.
    CBasePDUEIGRPTLV_SoftwareVersion::languageChange();
    HeaderPage::finishPage(this, { 380, 40 });
}

void CBasePDUEIGRPTLV_SoftwareVersion::languageChange()
{
    setWindowTitle(tr("CBasePDUEIGRPTLV_SoftwareVersion"));
    HeaderPage::setTitle(m_txtEIGRPVer, tr("EIGRP VER"));
    HeaderPage::setTitle(m_txtQELVer, tr("QEL VER"));
    HeaderPage::setTitle(m_txtType, tr("TYPE"));
    HeaderPage::setTitle(m_txtDestLength, tr("LENGTH"));
}
