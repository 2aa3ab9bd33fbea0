#include "gui/simulation/PDUUDPForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

CBasePDUUDP::CBasePDUUDP(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUUDP");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    HeaderPage::setSizes(this, { 380, 110 }, { 380, 110 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    m_bitsLabel3 = HeaderPage::rulerLabel(this, "m_bitsLabel3", { 155, 25, 20, 15 });
    m_bitsLabel3_2_2 = HeaderPage::rulerLabel(this, "m_bitsLabel3_2_2", { 310, 25, 20, 15 });
    m_bitsLabel1 = HeaderPage::rulerLabel(this, "m_bitsLabel1", { -5, 25, 20, 15 });
    m_unitsLabel = HeaderPage::unitsLabel(this, "m_unitsLabel", { 335, 25, 40, 15 });
    m_headerType = HeaderPage::titleLabel(this, "m_headerType", { 5, 0, 310, 16 });
    m_txtLength = HeaderPage::fieldBox(this, "m_txtLength", { 5, 60, 160, 20 });
    m_txtChecksum = HeaderPage::fieldBox(this, "m_txtChecksum", { 165, 60, 160, 20 });
    m_txtData = HeaderPage::fieldBox(this, "m_txtData", { 5, 80, 320, 20 });
    m_txtDestPort = HeaderPage::fieldBox(this, "m_txtDestPort", { 165, 40, 160, 20 });
    m_txtSourcePort = HeaderPage::fieldBox(this, "m_txtSourcePort", { 5, 40, 160, 20 });
    CBasePDUUDP::languageChange();
    HeaderPage::finishPage(this, { 380, 110 });
}

void CBasePDUUDP::languageChange()
{
    setWindowTitle(tr("CBasePDUUDP"));
    m_bitsLabel3->setText(tr("16"));
    m_bitsLabel3_2_2->setText(tr("31"));
    m_bitsLabel1->setText(tr("0"));
    m_unitsLabel->setText(tr("Bits"));
    m_headerType->setText(tr("UDP"));
    HeaderPage::setTitle(m_txtLength, tr("LENGTH"));
    HeaderPage::setTitle(m_txtChecksum, tr("CHECKSUM"));
    HeaderPage::setTitle(m_txtData, tr("DATA (VARIABLE)"));
    HeaderPage::setTitle(m_txtDestPort, tr("DESTINATION PORT "));
    HeaderPage::setTitle(m_txtSourcePort, tr("SOURCE PORT\n"));
}
