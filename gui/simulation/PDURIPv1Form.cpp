#include "gui/simulation/PDURIPv1Form.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

CBasePDURIPv1::CBasePDURIPv1(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDURIPv1");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    HeaderPage::setSizes(this, { 300, 205 }, { 380, 195 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    m_txtCMD = HeaderPage::fieldBox(this, "m_txtCMD", { 5, 35, 80, 20 });
    m_bitsLabel3 = HeaderPage::rulerLabel(this, "m_bitsLabel3", { 155, 20, 20, 15 });
    m_txtZero1 = HeaderPage::fieldBox(this, "m_txtZero1", { 165, 35, 160, 20 });
    m_txtMetric = HeaderPage::fieldBox(this, "m_txtMetric", { 5, 135, 320, 20 });
    m_txtZero3 = HeaderPage::fieldBox(this, "m_txtZero3", { 5, 95, 320, 20 });
    m_txtAddrFamily = HeaderPage::fieldBox(this, "m_txtAddrFamily", { 5, 55, 160, 20 });
    m_bitsLabel1 = HeaderPage::rulerLabel(this, "m_bitsLabel1", { -5, 20, 20, 15 });
    m_txtVersion = HeaderPage::fieldBox(this, "m_txtVersion", { 85, 35, 80, 20 });
    m_bitsLabel2_2 = HeaderPage::rulerLabel(this, "m_bitsLabel2_2", { 35, 20, 20, 15 });
    m_txtIP = HeaderPage::fieldBox(this, "m_txtIP", { 5, 75, 320, 20 });
    m_txtAdditional = HeaderPage::fieldBox(this, "m_txtAdditional", { 5, 155, 320, 40 });
    m_txtZero4 = HeaderPage::fieldBox(this, "m_txtZero4", { 5, 115, 320, 20 });
    m_unitsLabel = HeaderPage::unitsLabel(this, "m_unitsLabel", { 335, 20, 40, 15 });
    m_txtZero2 = HeaderPage::fieldBox(this, "m_txtZero2", { 165, 55, 160, 20 });
    m_bitsLabel4 = HeaderPage::rulerLabel(this, "m_bitsLabel4", { 310, 20, 20, 15 });
    m_bitsLabel3_2 = HeaderPage::rulerLabel(this, "m_bitsLabel3_2", { 195, 20, 20, 15 });
    m_bitsLabel2 = HeaderPage::rulerLabel(this, "m_bitsLabel2", { 75, 20, 20, 15 });
    m_headerType = HeaderPage::titleLabel(this, "m_headerType", { 5, 0, 310, 16 });
    CBasePDURIPv1::languageChange();
    HeaderPage::finishPage(this, { 380, 205 });
}

void CBasePDURIPv1::languageChange()
{
    setWindowTitle(tr("CBasePDURIPv1"));
    HeaderPage::setTitle(m_txtCMD, tr("CMD"));
    m_bitsLabel3->setText(tr("16"));
    HeaderPage::setTitle(m_txtZero1, tr("ZERO"));
    HeaderPage::setTitle(m_txtMetric, tr("METRIC"));
    HeaderPage::setTitle(m_txtZero3, tr("ZERO"));
    HeaderPage::setTitle(m_txtAddrFamily, tr("ADDRESS FAMILY"));
    m_bitsLabel1->setText(tr("0"));
    HeaderPage::setTitle(m_txtVersion, tr("VERSION"));
    m_bitsLabel2_2->setText(tr("4"));
    HeaderPage::setTitle(m_txtIP, tr("IP ADDR: 255.255.255.255"));
    HeaderPage::setTitle(m_txtAdditional, tr("ADDITIONAL ROUTES (UP TO 24 MORE SAME AS PREVIOUS 20 BYTES)"));
    HeaderPage::setTitle(m_txtZero4, tr("ZERO"));
    m_unitsLabel->setText(tr("Bits"));
    HeaderPage::setTitle(m_txtZero2, tr("ZERO"));
    m_bitsLabel4->setText(tr("31"));
    m_bitsLabel3_2->setText(tr("19"));
    m_bitsLabel2->setText(tr("8"));
    m_headerType->setText(tr("RIPv1"));
}
