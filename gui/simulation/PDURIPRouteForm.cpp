#include "gui/simulation/PDURIPRouteForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QTextEdit>

CBasePDURIPRoute::CBasePDURIPRoute(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDURIPRoute");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    HeaderPage::setSizes(this, { 300, 100 }, { 380, 100 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    HeaderPage::setFormFamily(this, QStringLiteral("Verdana"));
    m_txtNextHop = HeaderPage::fieldBox(this, "m_txtNextHop", { 5, 60, 320, 20 });
    m_txtAddressFamily = HeaderPage::fieldBox(this, "m_txtAddressFamily", { 5, 0, 160, 20 });
    m_txtMetric = HeaderPage::fieldBox(this, "m_txtMetric", { 5, 80, 320, 20 });
    m_txtRouteTag = HeaderPage::fieldBox(this, "m_txtRouteTag", { 165, 0, 160, 20 });
    m_txtNetworkAddr = HeaderPage::fieldBox(this, "m_txtNetworkAddr", { 5, 20, 320, 20 });
    m_txtSubnetMask = HeaderPage::fieldBox(this, "m_txtSubnetMask", { 5, 40, 320, 20 });
    CBasePDURIPRoute::languageChange();
    HeaderPage::finishPage(this, { 380, 100 });
}

void CBasePDURIPRoute::languageChange()
{
    setWindowTitle(tr("CBasePDURIPRoute"));
    HeaderPage::setTitle(m_txtNextHop, tr("NEXT HOP: 255.255.255.255"));
    HeaderPage::setTitle(m_txtAddressFamily, tr("ADDRESS FAMILY"));
    HeaderPage::setTitle(m_txtMetric, tr("METRIC"));
    HeaderPage::setTitle(m_txtRouteTag, tr("ROUTE TAG"));
    HeaderPage::setTitle(m_txtNetworkAddr, tr("NETWORK ADDR: 255.255.255.255"));
    HeaderPage::setTitle(m_txtSubnetMask, tr("SUBNET MASK: 255.255.255.255"));
}
