/*
 * Draws a generic EIGRP TLV as two rows of boxes, with no title or ruler of its own. The
 * constructor makes the three boxes, has languageChange caption them, then finishes the page.
 */
#include "gui/simulation/PDUEIGRPTLVForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QTextEdit>

CBasePDUEIGRPTLV::CBasePDUEIGRPTLV(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUEIGRPTLV");
    HeaderPage::setSizes(this, { 380, 40 }, { 380, 40 });
    HeaderPage::setBackground(this, QColor(248, 248, 248));
    HeaderPage::setFormFamily(this, QStringLiteral("Verdana"));
    // The boxes span x = 5 to 325, like the fixed header page. At that page's 10 pixels per bit,
    // 160 pixels stand for the 16-bit type.
    m_txtType = HeaderPage::fieldBox(this, "m_txtType", { 5, 0, 160, 20 });
    m_txtDestLength = HeaderPage::fieldBox(this, "m_txtDestLength", { 165, 0, 160, 20 });
    m_txtDestValue = HeaderPage::fieldBox(this, "m_txtDestValue", { 5, 20, 320, 20 });
    CBasePDUEIGRPTLV::languageChange();
    HeaderPage::finishPage(this, { 380, 40 });
}

void CBasePDUEIGRPTLV::languageChange()
{
    setWindowTitle(tr("CBasePDUEIGRPTLV"));
    HeaderPage::setTitle(m_txtType, tr("TYPE"));
    HeaderPage::setTitle(m_txtDestLength, tr("LENGTH"));
    HeaderPage::setTitle(m_txtDestValue, tr("VALUE"));
}
