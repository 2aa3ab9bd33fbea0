#include "gui/simulation/PDURIPv2Form.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

CBasePDURIPv2::CBasePDURIPv2(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDURIPv2");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    HeaderPage::setSizes(this, { 300, 55 }, { 380, 50 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    HeaderPage::setFormFamily(this, QStringLiteral("Verdana"));
    m_bitsLabel3 = HeaderPage::rulerLabel(this, "m_bitsLabel3", { 155, 20, 20, 15 });
    m_bitsLabel3_2 = HeaderPage::rulerLabel(this, "m_bitsLabel3_2", { 195, 20, 20, 15 });
    m_unitsLabel = HeaderPage::unitsLabel(this, "m_unitsLabel", { 335, 20, 40, 15 });
    m_bitsLabel2_2 = HeaderPage::rulerLabel(this, "m_bitsLabel2_2", { 35, 20, 20, 15 });
    m_bitsLabel1 = HeaderPage::rulerLabel(this, "m_bitsLabel1", { -5, 20, 20, 15 });
    m_bitsLabel4 = HeaderPage::rulerLabel(this, "m_bitsLabel4", { 310, 20, 20, 15 });
    m_txtVersion = HeaderPage::fieldBox(this, "m_txtVersion", { 85, 35, 80, 20 });
    m_bitsLabel2 = HeaderPage::rulerLabel(this, "m_bitsLabel2", { 75, 20, 20, 15 });
    m_headerType = HeaderPage::titleLabel(this, "m_headerType", { 5, 0, 310, 16 });
    m_txtZero = HeaderPage::fieldBox(this, "m_txtZero", { 165, 35, 160, 20 });
    m_txtCMD = HeaderPage::fieldBox(this, "m_txtCMD", { 5, 35, 80, 20 });
    CBasePDURIPv2::languageChange();
    HeaderPage::finishPage(this, { 380, 55 });
}

void CBasePDURIPv2::languageChange()
{
    setWindowTitle(tr("CBasePDURIPv2"));
    m_bitsLabel3->setText(tr("16"));
    m_bitsLabel3_2->setText(tr("19"));
    m_unitsLabel->setText(tr("Bits"));
    m_bitsLabel2_2->setText(tr("4"));
    m_bitsLabel1->setText(tr("0"));
    m_bitsLabel4->setText(tr("31"));
    HeaderPage::setTitle(m_txtVersion, tr("VERSION"));
    m_bitsLabel2->setText(tr("8"));
    m_headerType->setText(tr("RIPv2"));
    HeaderPage::setTitle(m_txtZero, tr("ZERO"));
    HeaderPage::setTitle(m_txtCMD, tr("CMD"));
}
