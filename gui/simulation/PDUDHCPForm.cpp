/*
 * Lays out the DHCP header page at fixed pixel places and writes its captions. The constructor
 * sets the form's limits and ground, makes the children through the HeaderPage factories, and only
 * then calls languageChange(), which needs all of them to exist. Ten pixels stand for one bit, so
 * a full row of 32 bits runs from x 5 to 325, and the rows follow each other every 20 pixels from
 * y 35. The grey boxes are the ones whose captions give a length in bytes.
 */
#include "gui/simulation/PDUDHCPForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

CBasePDUDHCP::CBasePDUDHCP(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDUDHCP");
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The minimum height of 265 is above the maximum of 255 and wins, so the page stands 265 high,
    // ten pixels past the end of the last row at 255.
    HeaderPage::setSizes(this, { 300, 265 }, { 380, 255 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    // Creation order is also Qt's default Tab order and stacking order, so moving these lines
    // changes both. Each number is centred on its bit: bit 16 begins at 5 + 160 = 165 and its
    // middle is 170, which is this label's 160 plus half of 20.
    m_bitsLabel3 = HeaderPage::rulerLabel(this, "m_bitsLabel3", { 160, 20, 20, 15 });
    m_txtRAAddr = HeaderPage::fieldBox(this, "m_txtRAAddr", { 5, 155, 320, 20 });
    m_txtTID = HeaderPage::fieldBox(this, "m_txtTID", { 5, 55, 320, 20 });
    HeaderPage::setBoxColour(m_txtTID, QColor(200, 200, 200));
    // Doubles the height the box may take; the box itself stays 20 high as placed.
    m_txtTID->setMaximumSize(320, 40);
    m_txtCHWAddr = HeaderPage::fieldBox(this, "m_txtCHWAddr", { 5, 175, 320, 20 });
    HeaderPage::setBoxColour(m_txtCHWAddr, QColor(200, 200, 200));
    m_txtHWType = HeaderPage::fieldBox(this, "m_txtHWType", { 85, 35, 80, 20 });
    m_bitsLabel4 = HeaderPage::rulerLabel(this, "m_bitsLabel4", { 310, 20, 20, 15 });
    m_txtHWLen = HeaderPage::fieldBox(this, "m_txtHWLen", { 165, 35, 80, 20 });
    m_txtFile = HeaderPage::fieldBox(this, "m_txtFile", { 5, 215, 320, 20 });
    HeaderPage::setBoxColour(m_txtFile, QColor(200, 200, 200));
    m_txtYCAddr = HeaderPage::fieldBox(this, "m_txtYCAddr", { 5, 115, 320, 20 });
    m_txtOP = HeaderPage::fieldBox(this, "m_txtOP", { 5, 35, 80, 20 });
    m_bitsLabel2 = HeaderPage::rulerLabel(this, "m_bitsLabel2", { 80, 20, 20, 15 });
    m_txtHops = HeaderPage::fieldBox(this, "m_txtHops", { 245, 35, 80, 20 });
    m_txtServerHostName = HeaderPage::fieldBox(this, "m_txtServerHostName", { 5, 195, 320, 20 });
    HeaderPage::setBoxColour(m_txtServerHostName, QColor(200, 200, 200));
    m_txtOptions = HeaderPage::fieldBox(this, "m_txtOptions", { 5, 235, 320, 20 });
    HeaderPage::setBoxColour(m_txtOptions, QColor(200, 200, 200));
    m_bitsLabel1 = HeaderPage::rulerLabel(this, "m_bitsLabel1", { 0, 20, 20, 15 });
    m_txtSECS = HeaderPage::fieldBox(this, "m_txtSECS", { 5, 75, 160, 20 });
    m_txtFlags = HeaderPage::fieldBox(this, "m_txtFlags", { 165, 75, 160, 20 });
    m_txtCAddr = HeaderPage::fieldBox(this, "m_txtCAddr", { 5, 95, 320, 20 });
    m_txtSAddr = HeaderPage::fieldBox(this, "m_txtSAddr", { 5, 135, 320, 20 });
    m_unitsLabel = HeaderPage::unitsLabel(this, "m_unitsLabel", { 335, 20, 40, 15 });
    m_headerType = HeaderPage::titleLabel(this, "m_headerType", { 5, 0, 310, 16 });
    // Inside the constructor an override in a derived class would not run, and the qualified name
    // says so. A derived page has to write its own texts after this constructor.
    CBasePDUDHCP::languageChange();
    HeaderPage::finishPage(this, { 380, 265 });
}

// Boxes get markup through setTitle(), rulers and labels plain text through their own setText(). A
// call on a page already filled with values puts the captions back in their place.
void CBasePDUDHCP::languageChange()
{
    setWindowTitle(tr("CBasePDUDHCP"));
    m_bitsLabel3->setText(tr("16"));
    HeaderPage::setTitle(m_txtRAAddr, tr("RELAY AGENT ADDRESS"));
    HeaderPage::setTitle(m_txtTID, tr("TRANSACTION ID (4 BYTES)"));
    HeaderPage::setTitle(m_txtCHWAddr, tr("CLIENT HARDWARE ADDRESS (16 BYTES)"));
    HeaderPage::setTitle(m_txtHWType, tr("HW TYPE"));
    m_bitsLabel4->setText(tr("31"));
    HeaderPage::setTitle(m_txtHWLen, tr("HW LEN"));
    HeaderPage::setTitle(m_txtFile, tr("FILE (128 BYTES)"));
    HeaderPage::setTitle(m_txtYCAddr, tr("\"YOUR\" CLIENT ADDRESS"));
    HeaderPage::setTitle(m_txtOP, tr("OP"));
    m_bitsLabel2->setText(tr("8"));
    HeaderPage::setTitle(m_txtHops, tr("HOPS"));
    HeaderPage::setTitle(m_txtServerHostName, tr("SERVER HOSTNAME (64 BYTES)"));
    HeaderPage::setTitle(m_txtOptions, tr("OPTIONS (312 BYTES)"));
    m_bitsLabel1->setText(tr("0"));
    HeaderPage::setTitle(m_txtSECS, tr("SECS"));
    HeaderPage::setTitle(m_txtFlags, tr("FLAGS"));
    HeaderPage::setTitle(m_txtCAddr, tr("CLIENT ADDRESS"));
    HeaderPage::setTitle(m_txtSAddr, tr("SERVER ADDRESS"));
    m_unitsLabel->setText(tr("Bits"));
    m_headerType->setText(tr("DHCP"));
}
