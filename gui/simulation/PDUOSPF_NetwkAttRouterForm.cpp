/*
 * Draws a page with a single four-byte box for one attached router. The constructor creates the
 * ruler, title and box, then has languageChange() write their texts before finishPage() ends the
 * setup.
 */
#include "gui/simulation/PDUOSPF_NetwkAttRouterForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

CBasePDUOSPF_NetwkAttRouter::CBasePDUOSPF_NetwkAttRouter(
    QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUOSPF_NetwkAttRouter");
    HeaderPage::setSizes(this, { 450, 100 }, { 450, 100 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    m_bitsLabel1 = HeaderPage::rulerLabel(this, "m_bitsLabel1", { 5, 20, 20, 15 });
    // The box is 400 wide, so a byte takes 100 pixels. This mark is centred at 195 + 10 = 205,
    // close to the box's middle at 210, which is byte 2.
    m_bitsLabel1_2 = HeaderPage::rulerLabel(this, "m_bitsLabel1_2", { 195, 20, 20, 15 });
    m_headerType = HeaderPage::titleLabel(this, "m_headerType", { 10, 0, 310, 16 });
    m_bitsLabel1_2_2 = HeaderPage::rulerLabel(this, "m_bitsLabel1_2_2", { 390, 15, 40, 17 });
    // The box ends at 40 + 45 = 85, inside the page height of 100.
    m_txtAttachedRouter = HeaderPage::fieldBox(this, "m_txtAttachedRouter", { 10, 40, 400, 45 });
    CBasePDUOSPF_NetwkAttRouter::languageChange();
    HeaderPage::finishPage(this, { 450, 100 });
}

void CBasePDUOSPF_NetwkAttRouter::languageChange()
{
    setWindowTitle(tr("Attached Router"));
    m_bitsLabel1->setText(tr("0"));
    m_bitsLabel1_2->setText(tr("2"));
    m_headerType->setText(tr("<u>ATTACHED ROUTER</u>"));
    m_bitsLabel1_2_2->setText(tr("Bytes"));
    HeaderPage::setTitle(m_txtAttachedRouter, tr("ATTACHED ROUTER"));
}
