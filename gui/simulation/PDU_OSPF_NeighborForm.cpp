/*
 * Draws the page for an OSPF neighbour: one box 400 pixels wide under a byte ruler, so four bytes
 * at 100 pixels each. The constructor builds the widgets at fixed positions, then languageChange
 * fills in their texts.
 */
#include "gui/simulation/PDU_OSPF_NeighborForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

CBasePDU_OSPF_Neighbor::CBasePDU_OSPF_Neighbor(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDU_OSPF_Neighbor");
    HeaderPage::setSizes(this, { 450, 100 }, { 450, 100 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    m_bitsLabel1 = HeaderPage::rulerLabel(this, "m_bitsLabel1", { 5, 20, 20, 15 });
    m_bitsLabel1_2 = HeaderPage::rulerLabel(this, "m_bitsLabel1_2", { 195, 20, 20, 15 });
    m_bitsLabel1_2_2 = HeaderPage::rulerLabel(this, "m_bitsLabel1_2_2", { 390, 15, 40, 17 });
    m_headerType = HeaderPage::titleLabel(this, "m_headerType", { 10, 0, 310, 16 });
    m_txtNeighbor = HeaderPage::fieldBox(this, "m_txtNeighbor", { 10, 40, 400, 45 });
    // Has to come after the widgets exist, because it writes through their pointers. The qualified
    // name spells out what C++ does anyway: a virtual call made here could not reach an override
    // in a derived page.
    CBasePDU_OSPF_Neighbor::languageChange();
    HeaderPage::finishPage(this, { 450, 100 });
}

void CBasePDU_OSPF_Neighbor::languageChange()
{
    setWindowTitle(tr("CBasePDU_OSPF_Neighbor"));
    m_bitsLabel1->setText(tr("0"));
    m_bitsLabel1_2->setText(tr("2"));
    m_bitsLabel1_2_2->setText(tr("Bytes"));
    m_headerType->setText(tr("<u>NEIGHBOR</u>"));
    HeaderPage::setTitle(m_txtNeighbor, tr("NEIGHBOR"));
}
