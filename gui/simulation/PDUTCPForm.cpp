#include "gui/simulation/PDUTCPForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

CBasePDUTCP::CBasePDUTCP(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUTCP");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    HeaderPage::setSizes(this, { 400, 350 }, { 400, 350 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    HeaderPage::setFormFamily(this, QStringLiteral("Verdana"));
    m_bitsLabel1 = HeaderPage::rulerLabel(this, "m_bitsLabel1", { -5, 25, 20, 15 });
    m_bitsLabel3 = HeaderPage::rulerLabel(this, "m_bitsLabel3", { 155, 25, 20, 15 });
    m_bitsLabel3_2_2 = HeaderPage::rulerLabel(this, "m_bitsLabel3_2_2", { 320, 25, 20, 15 });
    m_unitsLabel = HeaderPage::unitsLabel(this, "m_unitsLabel", { 345, 25, 40, 15 });
    m_headerType = HeaderPage::titleLabel(this, "m_headerType", { 5, 0, 310, 16 });
    m_txtSourcePort = HeaderPage::fieldBox(this, "m_txtSourcePort", { 5, 40, 160, 35 });
    HeaderPage::setPolicy(m_txtSourcePort, QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_txtDestPort = HeaderPage::fieldBox(this, "m_txtDestPort", { 165, 40, 160, 35 });
    HeaderPage::setPolicy(m_txtDestPort, QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_txtDestPort->setMaximumSize(320, 35);
    m_txtSeqNum = HeaderPage::fieldBox(this, "m_txtSeqNum", { 5, 75, 320, 35 });
    m_txtAckNum = HeaderPage::fieldBox(this, "m_txtAckNum", { 5, 110, 320, 35 });
    m_txtWindow = HeaderPage::fieldBox(this, "m_txtWindow", { 165, 145, 160, 35 });
    m_txtReserved_2 = HeaderPage::fieldBox(this, "m_txtReserved_2", { 105, 145, 60, 35 });
    m_txtReserved_2->setMaximumSize(120, 45);
    m_txtReserved = HeaderPage::fieldBox(this, "m_txtReserved", { 45, 145, 60, 35 });
    m_txtReserved->setMaximumSize(120, 45);
    m_txtOffset = HeaderPage::fieldBox(this, "m_txtOffset", { 5, 145, 40, 35 });
    m_txtOffset->setMaximumSize(80, 45);
    m_txtChecksum = HeaderPage::fieldBox(this, "m_txtChecksum", { 5, 180, 160, 35 });
    m_txtChecksum->setMaximumSize(320, 45);
    m_txtUrgentPointer = HeaderPage::fieldBox(this, "m_txtUrgentPointer", { 165, 180, 160, 35 });
    m_txtUrgentPointer->setMaximumSize(320, 45);
    m_txtPadding = HeaderPage::fieldBox(this, "m_txtPadding", { 245, 215, 80, 35 });
    m_txtPadding->setMaximumSize(320, 45);
    m_txtOption = HeaderPage::fieldBox(this, "m_txtOption", { 5, 215, 240, 35 });
    m_txtOption->setMaximumSize(320, 45);
    m_txtData = HeaderPage::fieldBox(this, "m_txtData", { 5, 250, 320, 45 });
    CBasePDUTCP::languageChange();
    HeaderPage::finishPage(this, { 400, 350 });
}

void CBasePDUTCP::languageChange()
{
    setWindowTitle(tr("CBasePDUTCP"));
    m_bitsLabel1->setText(tr("0"));
    m_bitsLabel3->setText(tr("16"));
    m_bitsLabel3_2_2->setText(tr("31"));
    m_unitsLabel->setText(tr("Bits"));
    m_headerType->setText(tr("TCP"));
    HeaderPage::setTitle(m_txtSourcePort, tr("SOURCE PORT\n"));
    HeaderPage::setTitle(m_txtDestPort, tr("DESTINATION PORT "));
    HeaderPage::setTitle(m_txtSeqNum, tr("SEQUENCE NUMBER"));
    HeaderPage::setTitle(m_txtAckNum, tr("ACKNOWLEDGEMENT NUMBER"));
    HeaderPage::setTitle(m_txtWindow, tr("WINDOW"));
    HeaderPage::setTitle(m_txtReserved_2, tr("FLAGS."));
    HeaderPage::setTitle(m_txtReserved, tr("RES."));
    m_txtReserved->setToolTip(tr("RESERVED"));
    HeaderPage::setTitle(m_txtOffset, tr("OFF."));
    m_txtOffset->setToolTip(tr("OFFSET"));
    HeaderPage::setTitle(m_txtChecksum, tr("CHECKSUM"));
    HeaderPage::setTitle(m_txtUrgentPointer, tr("URGENT POINTER"));
    HeaderPage::setTitle(m_txtPadding, tr("PADDING"));
    HeaderPage::setTitle(m_txtOption, tr("OPTION "));
    HeaderPage::setTitle(m_txtData, tr("DATA (VARIABLE)"));
}
