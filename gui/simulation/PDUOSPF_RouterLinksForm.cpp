/*
 * Builds the page for one link of a router LSA, with captions and no packet values. Three rows of
 * four bytes make 12 bytes: link ID, link data, then type, TOS count and metric. The constructor
 * creates all widgets before languageChange() writes their texts.
 */
#include "gui/simulation/PDUOSPF_RouterLinksForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QTextEdit>

CBasePDUOSPF_RouterLinks::CBasePDUOSPF_RouterLinks(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUOSPF_RouterLinks");
    HeaderPage::setSizes(this, { 450, 200 }, { 450, 200 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    textLabel2 = HeaderPage::captionLabel(this, "textLabel2", { 10, 20, 16, 20 });
    textLabel3_2 = HeaderPage::captionLabel(this, "textLabel3_2", { 10, 0, 190, 20 });
    m_txtLinkID = HeaderPage::fieldBox(this, "m_txtLinkID", { 10, 40, 320, 35 });
    m_txtLinkID->setMaximumSize(400, 45);
    m_txtLinkData = HeaderPage::fieldBox(this, "m_txtLinkData", { 10, 75, 320, 35 });
    m_txtLinkData->setMaximumSize(400, 45);
    // The last row splits into 80, 80 and 160 pixels for one, one and two bytes, and ends at 110 +
    // 35 = 145 on a page 200 high.
    m_TypeID = HeaderPage::fieldBox(this, "m_TypeID", { 10, 110, 80, 35 });
    m_TypeID->setMaximumSize(100, 45);
    m_txtTOS = HeaderPage::fieldBox(this, "m_txtTOS", { 90, 110, 80, 35 });
    m_txtTOS->setMaximumSize(100, 45);
    m_txtMetric = HeaderPage::fieldBox(this, "m_txtMetric", { 170, 110, 160, 35 });
    m_txtMetric->setMaximumSize(200, 45);
    // The mark 2 starts at 170, the left edge of the metric box, which is where the third byte of
    // a row begins.
    textLabel1 = HeaderPage::captionLabel(this, "textLabel1", { 170, 20, 16, 20 });
    textLabel3 = HeaderPage::captionLabel(this, "textLabel3", { 320, 20, 49, 20 });
    CBasePDUOSPF_RouterLinks::languageChange();
    HeaderPage::finishPage(this, { 450, 200 });
}

// Rewrites the boxes as well as the labels, so calling it again replaces whatever the boxes show.
void CBasePDUOSPF_RouterLinks::languageChange()
{
    setWindowTitle(tr("CBasePDUOSPF_RouterLinks"));
    textLabel2->setText(tr("0"));
    textLabel3_2->setText(tr("<u>OSPF Router Links</u>"));
    HeaderPage::setTitle(m_txtLinkID, tr("LINK ID"));
    HeaderPage::setTitle(m_txtLinkData, tr("LINK DATA"));
    HeaderPage::setTitle(m_TypeID, tr("TYPE"));
    HeaderPage::setTitle(m_txtTOS, tr("# TOS"));
    HeaderPage::setTitle(m_txtMetric, tr("METRIC"));
    textLabel1->setText(tr("2"));
    textLabel3->setText(tr("Bytes"));
}
