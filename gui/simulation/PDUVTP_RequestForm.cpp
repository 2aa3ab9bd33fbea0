/*
 * Builds the page for a VTP advertisement request: the constructor places ruler labels and boxes
 * at fixed pixel positions, calls languageChange to write the captions, and then finishes the
 * page. The ruler spans four bytes over about 320 px, so a box roughly 80 px wide stands for one
 * byte. languageChange holds nothing but text and can be run again, which replaces whatever the
 * boxes hold by then.
 */
#include "gui/simulation/PDUVTP_RequestForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QTextEdit>

CBasePDUVTP_Request::CBasePDUVTP_Request(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUVTP_Request");
    HeaderPage::setSizes(this, { 420, 320 }, { 500, 500 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    textLabel1 = HeaderPage::captionLabel(this, "textLabel1", { 10, 20, 20, 20 });
    m_headerType = HeaderPage::titleLabel(this, "m_headerType", { 15, 0, 390, 16 });
    m_headerType->setMaximumSize(500, 500);
    // The four numbers are x, y, width and height, and the boxes tile: 10 + 78 = 88 is where the
    // code box starts, and 40 + 35 = 75 is where the domain name row starts. Moving one box means
    // moving its neighbours.
    m_txtVersion = HeaderPage::fieldBox(this, "m_txtVersion", { 10, 40, 78, 35 });
    m_txtVersion->setMaximumSize(100, 45);
    m_txtCode = HeaderPage::fieldBox(this, "m_txtCode", { 88, 40, 78, 35 });
    m_txtCode->setMaximumSize(100, 45);
    m_txtReserved = HeaderPage::fieldBox(this, "m_txtReserved", { 166, 40, 78, 35 });
    m_txtReserved->setMaximumSize(100, 45);
    m_txtStartValue = HeaderPage::fieldBox(this, "m_txtStartValue", { 10, 255, 320, 35 });
    m_txtStartValue->setMinimumSize(320, 35);
    // QWIDGETSIZE_MAX is Qt's value for no limit, so this box has a floor of 320 by 35 and no
    // ceiling, unlike the other boxes here.
    m_txtStartValue->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_TxtDomainName = HeaderPage::fieldBox(this, "m_TxtDomainName", { 10, 75, 320, 180 });
    m_TxtDomainName->setMaximumSize(400, 180);
    m_txtDomain = HeaderPage::fieldBox(this, "m_txtDomain", { 244, 40, 87, 35 });
    m_txtDomain->setMaximumSize(130, 45);
    textLabel2 = HeaderPage::captionLabel(this, "textLabel2", { 170, 20, 16, 20 });
    textLabel3 = HeaderPage::captionLabel(this, "textLabel3", { 320, 20, 49, 20 });
    // Has to follow the creation of the last label, because languageChange writes through every
    // one of these pointers. The qualified name spells out what C++ does anyway: a virtual call
    // made in a constructor does not reach a subclass's override.
    CBasePDUVTP_Request::languageChange();
    HeaderPage::finishPage(this, { 420, 320 });
}

void CBasePDUVTP_Request::languageChange()
{
    setWindowTitle(tr("CBasePDUVTP_Request"));
    textLabel1->setText(tr("0"));
    m_headerType->setText(tr("VTP Request"));
    m_txtVersion->setText(HeaderPage::document(tr("VERSION"), QStringLiteral("MS Shell Dlg")));
    m_txtCode->setText(HeaderPage::document(tr("CODE"), QStringLiteral("MS Shell Dlg")));
    m_txtReserved->setText(HeaderPage::document(tr("RESERVED"), QStringLiteral("MS Shell Dlg")));
    m_txtStartValue->setText(HeaderPage::document(tr("START VALUE"), QStringLiteral("MS Shell Dlg")));
    m_TxtDomainName->setText(
        HeaderPage::document(tr("MANAGEMENT DOMAIN NAME"), QStringLiteral("MS Shell Dlg")));
    m_txtDomain->setText(HeaderPage::document(tr("MGT DOMAIN LEN"), QStringLiteral("MS Shell Dlg")));
    textLabel2->setText(tr("2"));
    textLabel3->setText(tr("Bytes"));
}
