/*
 * Draws a VTP subset advertisement as rows of boxes under a byte ruler. The constructor creates
 * the widgets at fixed positions and only then calls languageChange, which fills in the window
 * title, the ruler figures and the box captions. The first row holds four fields of one byte each,
 * and the domain name and the revision number below it take the full 320 px width.
 */
#include "gui/simulation/PDUVTP_SubsetForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QTextEdit>

CBasePDUVTP_Subset::CBasePDUVTP_Subset(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUVTP_Subset");
    HeaderPage::setSizes(this, { 380, 300 }, { 500, 500 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    textLabel4 = HeaderPage::captionLabel(this, "textLabel4", { 10, 20, 16, 20 });
    textLabel11 = HeaderPage::captionLabel(this, "textLabel11", { 10, 0, 400, 20 });
    m_txtMangementName = HeaderPage::fieldBox(this, "m_txtMangementName", { 10, 75, 320, 180 });
    m_txtMangementName->setMaximumSize(400, 180);
    m_txtCode = HeaderPage::fieldBox(this, "m_txtCode", { 88, 40, 78, 35 });
    m_txtCode->setMaximumSize(100, 45);
    // The box starts at 165, one pixel inside the code box, which ends at 88 + 78 = 166. Qt stacks
    // later siblings on top, so this box covers the shared column of pixels.
    m_txtSequence = HeaderPage::fieldBox(this, "m_txtSequence", { 165, 40, 78, 35 });
    m_txtSequence->setMaximumSize(100, 45);
    textLabel5 = HeaderPage::captionLabel(this, "textLabel5", { 170, 20, 16, 20 });
    textLabel6 = HeaderPage::captionLabel(this, "textLabel6", { 330, 20, 30, 20 });
    m_txtVersion = HeaderPage::fieldBox(this, "m_txtVersion", { 10, 40, 78, 35 });
    m_txtVersion->setMaximumSize(100, 45);
    m_txtDomainLen = HeaderPage::fieldBox(this, "m_txtDomainLen", { 242, 40, 88, 35 });
    // The cap equals the drawn height of 35, so this box can widen to 130 but not grow taller,
    // while its neighbours may reach 45.
    m_txtDomainLen->setMaximumSize(130, 35);
    m_txtDomainLen->setReadOnly(false);
    m_txtConfigRevNo = HeaderPage::fieldBox(this, "m_txtConfigRevNo", { 10, 255, 320, 35 });
    m_txtConfigRevNo->setMaximumSize(400, 45);
    // The captions go in only now because languageChange dereferences all the labels and boxes
    // created above.
    CBasePDUVTP_Subset::languageChange();
    HeaderPage::finishPage(this, { 380, 300 });
}

void CBasePDUVTP_Subset::languageChange()
{
    setWindowTitle(tr("CBasePDUVTP_Subset"));
    textLabel4->setText(tr("0"));
    textLabel11->setText(tr("VTP Subset Advertisement"));
    HeaderPage::setTitle(m_txtMangementName, tr("MANAGEMENT DOMAIN NAME"));
    HeaderPage::setTitle(m_txtCode, tr("CODE"));
    HeaderPage::setTitle(m_txtSequence, tr("SEQUENCE NUM"));
    textLabel5->setText(tr("2"));
    textLabel6->setText(tr("Bytes"));
    HeaderPage::setTitle(m_txtVersion, tr("VERSION"));
    // Unlike the other boxes, this one gets its caption through document with a font family named
    // explicitly, so a font change made in setTitle would not reach it.
    m_txtDomainLen->setText(HeaderPage::document(tr("MGT DOMAIN LEN"), QStringLiteral("Verdana")));
    HeaderPage::setTitle(m_txtConfigRevNo, tr("CONFIGURATION REVISION NUMBER"));
}
