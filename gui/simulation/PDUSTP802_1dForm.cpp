#include "gui/simulation/PDUSTP802_1dForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

CBasePDUSTP802_1d::CBasePDUSTP802_1d(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUSTP802_1d");
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    HeaderPage::setSizes(this, { 460, 280 }, { 460, 270 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    m_txtVer = HeaderPage::fieldBox(this, "m_txtVer", { 70, 180, 20, 45 });
    m_bitsLabel5_2_2_2_2 = HeaderPage::rulerLabel(this, "m_bitsLabel5_2_2_2_2", { 280, 165, 20, 15 });
    m_bitsLabel1 = HeaderPage::rulerLabel(this, "m_bitsLabel1", { -5, 20, 20, 15 });
    m_bitsLabel5 = HeaderPage::rulerLabel(this, "m_bitsLabel5", { 255, 18, 20, 17 });
    m_txtMsgAge = HeaderPage::fieldBox(this, "m_txtMsgAge", { 230, 225, 40, 45 });
    m_txtHelloTime = HeaderPage::fieldBox(this, "m_txtHelloTime", { 310, 225, 40, 45 });
    m_txtRPC = HeaderPage::fieldBox(this, "m_txtRPC", { 290, 180, 80, 45 });
    m_bitsLabel5_2_2_2 = HeaderPage::rulerLabel(this, "m_bitsLabel5_2_2_2", { 120, 165, 20, 15 });
    m_unitsLabel = HeaderPage::unitsLabel(this, "m_unitsLabel", { 420, 20, 40, 15 });
    m_bitsLabel3 = HeaderPage::rulerLabel(this, "m_bitsLabel3", { 135, 20, 20, 15 });
    m_txtFlags = HeaderPage::fieldBox(this, "m_txtFlags", { 110, 180, 20, 45 });
    m_bitsLabel2 = HeaderPage::rulerLabel(this, "m_bitsLabel2", { 15, 20, 20, 15 });
    m_txtIEEE_BPDU = HeaderPage::fieldBox(this, "m_txtIEEE_BPDU", { 5, 80, 365, 45 });
    m_txtIEEE_BPDU->setMaximumSize(400, 45);
    m_txtFC = HeaderPage::fieldBox(this, "m_txtFC", { 5, 35, 20, 45 });
    m_bitsLabel3_2 = HeaderPage::rulerLabel(this, "m_bitsLabel3_2", { 80, 165, 20, 15 });
    m_bitsLabel5_2_2 = HeaderPage::rulerLabel(this, "m_bitsLabel5_2_2", { 100, 165, 20, 15 });
    m_bitsLabel2_2 = HeaderPage::rulerLabel(this, "m_bitsLabel2_2", { 60, 165, 20, 15 });
    m_bitsLabel5_2 = HeaderPage::rulerLabel(this, "m_bitsLabel5_2", { 315, 20, 20, 15 });
    m_txtDestAddr = HeaderPage::fieldBox(this, "m_txtDestAddr", { 25, 35, 120, 45 });
    m_txtBridgeID = HeaderPage::fieldBox(this, "m_txtBridgeID", { 30, 225, 160, 45 });
    m_txtProID = HeaderPage::fieldBox(this, "m_txtProID", { 30, 180, 40, 45 });
    m_bitsLabel5_2_2_2_2_2_2 = HeaderPage::rulerLabel(this, "m_bitsLabel5_2_2_2_2_2_2", { 380, 165, 20, 15 });
    m_txtMaxAge = HeaderPage::fieldBox(this, "m_txtMaxAge", { 270, 225, 40, 45 });
    m_txtMSG = HeaderPage::fieldBox(this, "m_txtMSG", { 90, 180, 20, 45 });
    m_txtSrcAddr = HeaderPage::fieldBox(this, "m_txtSrcAddr", { 145, 35, 120, 45 });
    m_bitsLabel1_2 = HeaderPage::rulerLabel(this, "m_bitsLabel1_2", { 20, 165, 20, 15 });
    m_txtForwardDelay = HeaderPage::fieldBox(this, "m_txtForwardDelay", { 350, 225, 40, 45 });
    m_txtRootID = HeaderPage::fieldBox(this, "m_txtRootID", { 130, 180, 160, 45 });
    m_txtLLC = HeaderPage::fieldBox(this, "m_txtLLC", { 265, 35, 60, 45 });
    m_txtPortID = HeaderPage::fieldBox(this, "m_txtPortID", { 190, 225, 40, 45 });
    m_bitsLabel5_2_2_2_2_2 = HeaderPage::rulerLabel(this, "m_bitsLabel5_2_2_2_2_2", { 360, 165, 20, 15 });
    m_unitsLabel_2 = HeaderPage::unitsLabel(this, "m_unitsLabel_2", { 420, 165, 40, 15 });
    m_headerType = HeaderPage::titleLabel(this, "m_headerType", { 5, 0, 310, 16 });
    m_headerType_2 = HeaderPage::titleLabel(this, "m_headerType_2", { 30, 140, 310, 16 });
    CBasePDUSTP802_1d::languageChange();
    HeaderPage::finishPage(this, { 460, 280 });
}

void CBasePDUSTP802_1d::languageChange()
{
    setWindowTitle(tr("CBasePDUSTP802_1d"));
    HeaderPage::setTitle(m_txtVer, tr("V<BR>E<BR>R\n"));
    m_bitsLabel5_2_2_2_2->setText(tr("11"));
    m_bitsLabel1->setText(tr("0"));
    m_bitsLabel5->setText(tr("13"));
    HeaderPage::setTitle(m_txtMsgAge, tr("MSG AGE\n"));
    HeaderPage::setTitle(m_txtHelloTime, tr("HELO TIME\n"));
    HeaderPage::setTitle(m_txtRPC, tr("ROOT PATH COST\n"));
    m_bitsLabel5_2_2_2->setText(tr("5"));
    m_unitsLabel->setText(tr("Bytes"));
    m_bitsLabel3->setText(tr("7"));
    HeaderPage::setTitle(m_txtFlags, tr("F<BR>L<BR>A\n"));
    m_bitsLabel2->setText(tr("1"));
    HeaderPage::setTitle(m_txtIEEE_BPDU, tr("IEEE BPDU (35 BYTES)\n"));
    HeaderPage::setTitle(m_txtFC, tr("F<BR>C\n"));
    m_bitsLabel3_2->setText(tr("3"));
    m_bitsLabel5_2_2->setText(tr("4"));
    m_bitsLabel2_2->setText(tr("2"));
    m_bitsLabel5_2->setText(tr("16"));
    HeaderPage::setTitle(m_txtDestAddr, tr("Dest. Address\nFFFF.FFFF.FFFF"));
    HeaderPage::setTitle(m_txtBridgeID, tr("BRIDGE ID\n"));
    HeaderPage::setTitle(m_txtProID, tr("PRO ID\n"));
    m_bitsLabel5_2_2_2_2_2_2->setText(tr("16"));
    HeaderPage::setTitle(m_txtMaxAge, tr("MAX AGE\n"));
    HeaderPage::setTitle(m_txtMSG, tr("M<BR>S<BR>G\n"));
    HeaderPage::setTitle(m_txtSrcAddr, tr("Source Address\n1010 1010\n"));
    m_bitsLabel1_2->setText(tr("0"));
    HeaderPage::setTitle(m_txtForwardDelay, tr("FWD DLY\n"));
    HeaderPage::setTitle(m_txtRootID, tr("ROOT ID\n"));
    HeaderPage::setTitle(m_txtLLC, tr("LLC"));
    HeaderPage::setTitle(m_txtPortID, tr("PORT ID\n"));
    m_bitsLabel5_2_2_2_2_2->setText(tr("15"));
    m_unitsLabel_2->setText(tr("Bytes"));
    m_headerType->setText(tr("STP 802.1d"));
    m_headerType_2->setText(tr("IEEE BPDU"));
}
