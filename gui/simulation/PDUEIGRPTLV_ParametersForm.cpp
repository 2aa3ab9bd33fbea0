/*
 * Draws the EIGRP parameters TLV as three rows of boxes: type and length, then the K values, which
 * run over into a last row shared with the reserved field and the hold time. The constructor
 * places the boxes, calls languageChange to caption them, then finishes the page.
 */
#include "gui/simulation/PDUEIGRPTLV_ParametersForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QTextEdit>

CBasePDUEIGRPTLV_Parameters::CBasePDUEIGRPTLV_Parameters(
    QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUEIGRPTLV_Parameters");
    HeaderPage::setSizes(this, { 380, 60 }, { 380, 60 });
    HeaderPage::setBackground(this, QColor(248, 248, 248));
    HeaderPage::setFormFamily(this, QStringLiteral("Verdana"));
    m_txtType = HeaderPage::fieldBox(this, "m_txtType", { 5, 0, 160, 20 });
    m_txtDestLength = HeaderPage::fieldBox(this, "m_txtDestLength", { 165, 0, 160, 20 });
    m_txtK1 = HeaderPage::fieldBox(this, "m_txtK1", { 5, 20, 80, 20 });
    m_txtK2 = HeaderPage::fieldBox(this, "m_txtK2", { 85, 20, 80, 20 });
    m_txtK3 = HeaderPage::fieldBox(this, "m_txtK3", { 165, 20, 80, 20 });
    m_txtK4 = HeaderPage::fieldBox(this, "m_txtK4", { 245, 20, 80, 20 });
    // Four boxes of 80 pixels fill the row up to x = 325, so K5 wraps to the next one. That row
    // adds up to the same width: 80 + 80 + 160 = 320.
    m_txtK5 = HeaderPage::fieldBox(this, "m_txtK5", { 5, 40, 80, 20 });
    m_txtReserved = HeaderPage::fieldBox(this, "m_txtReserved", { 85, 40, 80, 20 });
    m_txtHoldTime = HeaderPage::fieldBox(this, "m_txtHoldTime", { 165, 40, 160, 20 });
    CBasePDUEIGRPTLV_Parameters::languageChange();
    HeaderPage::finishPage(this, { 380, 60 });
}

void CBasePDUEIGRPTLV_Parameters::languageChange()
{
    setWindowTitle(tr("CBasePDUEIGRPTLV_Parameters"));
    HeaderPage::setTitle(m_txtType, tr("TYPE"));
    HeaderPage::setTitle(m_txtDestLength, tr("LENGTH"));
    // The trailing space is part of the source text that tr looks up. Removing it here without
    // updating the translation files would lose the translated caption.
    HeaderPage::setTitle(m_txtK1, tr("K1 "));
    HeaderPage::setTitle(m_txtK2, tr("K2 "));
    HeaderPage::setTitle(m_txtK3, tr("K3 "));
    HeaderPage::setTitle(m_txtK4, tr("K4 "));
    HeaderPage::setTitle(m_txtK5, tr("K5 "));
    HeaderPage::setTitle(m_txtReserved, tr("RES "));
    m_txtReserved->setToolTip(tr("Reserved"));
    HeaderPage::setTitle(m_txtHoldTime, tr("HOLD TIME"));
}
