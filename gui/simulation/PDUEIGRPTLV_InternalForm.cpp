/*
 * Draws the EIGRP internal-route TLV as seven rows of boxes, each row 20 pixels high and 320 wide.
 * The constructor makes the boxes in an order unrelated to their place on the page, so the
 * rectangles alone tell the layout. It then calls languageChange for captions and tooltips, and
 * finishes the page.
 */
#include "gui/simulation/PDUEIGRPTLV_InternalForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QTextEdit>

CBasePDUEIGRPTLV_Internal::CBasePDUEIGRPTLV_Internal(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUEIGRPTLV_Internal");
    HeaderPage::setSizes(this, { 380, 140 }, { 380, 140 });
    HeaderPage::setBackground(this, QColor(248, 248, 248));
    HeaderPage::setFormFamily(this, QStringLiteral("Verdana"));
    m_txtType = HeaderPage::fieldBox(this, "m_txtType", { 5, 0, 160, 20 });
    m_txtBandwidth = HeaderPage::fieldBox(this, "m_txtBandwidth", { 5, 60, 320, 20 });
    // This row splits as 240 + 80 = 320 pixels: 24 bits of MTU and 8 of hop count at 10 pixels per
    // bit. Changing one width means moving or resizing the neighbour too.
    m_txtMTU = HeaderPage::fieldBox(this, "m_txtMTU", { 5, 80, 240, 20 });
    // The limit is a full row wide, so it does not shrink the 240-pixel box; it lets the box be
    // widened to 320 while its height stays within one row.
    m_txtMTU->setMaximumSize(320, 20);
    m_txtHopCount = HeaderPage::fieldBox(this, "m_txtHopCount", { 245, 80, 80, 20 });
    m_txtReliability = HeaderPage::fieldBox(this, "m_txtReliability", { 5, 100, 80, 20 });
    m_txtLoad = HeaderPage::fieldBox(this, "m_txtLoad", { 85, 100, 80, 20 });
    m_txtReserved = HeaderPage::fieldBox(this, "m_txtReserved", { 165, 100, 160, 20 });
    // The last row starts at y = 120 and ends at 140, the form's height. A further row would need
    // the heights in setSizes and finishPage raised as well.
    m_txtPrefix = HeaderPage::fieldBox(this, "m_txtPrefix", { 5, 120, 80, 20 });
    m_txtDestination = HeaderPage::fieldBox(this, "m_txtDestination", { 85, 120, 240, 20 });
    m_txtDestination->setMaximumSize(320, 20);
    m_txtDelay = HeaderPage::fieldBox(this, "m_txtDelay", { 5, 40, 320, 20 });
    m_txtNextHop = HeaderPage::fieldBox(this, "m_txtNextHop", { 5, 20, 320, 20 });
    m_txtDestLength = HeaderPage::fieldBox(this, "m_txtDestLength", { 165, 0, 160, 20 });
    CBasePDUEIGRPTLV_Internal::languageChange();
    HeaderPage::finishPage(this, { 380, 140 });
}

// Captions and tooltips are both set here, so a repeat call after a language change renews them
// together without making new widgets.
void CBasePDUEIGRPTLV_Internal::languageChange()
{
    setWindowTitle(tr("CBasePDUEIGRPTLV_Internal"));
    HeaderPage::setTitle(m_txtType, tr("TYPE"));
    HeaderPage::setTitle(m_txtBandwidth, tr("BANDWIDTH"));
    HeaderPage::setTitle(m_txtMTU, tr("MTU"));
    HeaderPage::setTitle(m_txtHopCount, tr("HOP COUNT"));
    m_txtHopCount->setToolTip(tr("Hop Count"));
    HeaderPage::setTitle(m_txtReliability, tr("REL"));
    // The narrow box has room for a short caption only, so the tooltip carries the full word.
    m_txtReliability->setToolTip(tr("Reliability"));
    HeaderPage::setTitle(m_txtLoad, tr("LOAD"));
    m_txtLoad->setToolTip(tr("Load"));
    HeaderPage::setTitle(m_txtReserved, tr("RESERVED"));
    m_txtReserved->setToolTip(tr("Reserved"));
    HeaderPage::setTitle(m_txtPrefix, tr("PREFIX"));
    HeaderPage::setTitle(m_txtDestination, tr("DESTINATION"));
    m_txtDestination->setToolTip(tr("Destination"));
    HeaderPage::setTitle(m_txtDelay, tr("DELAY"));
    HeaderPage::setTitle(m_txtNextHop, tr("NEXT HOP"));
    HeaderPage::setTitle(m_txtDestLength, tr("LENGTH"));
}
