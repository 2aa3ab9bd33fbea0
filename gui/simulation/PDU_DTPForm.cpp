/*
 * Builds fixed-position Qt pages that draw protocol headers as rows of boxes: a DTP frame, HTTP
 * data and an OSPF database description. A constructor names and sizes its page, creates the
 * captions and boxes at hard-coded pixel positions, calls its own languageChange() to write the
 * titles and ends with HeaderPage::finishPage(). That order matters, because languageChange()
 * dereferences the pointers the constructor has just set. The pages carry field names only; no
 * packet is read here.
 */
#include "gui/simulation/PDU_DTPForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

namespace {

// Qt shrinks a widget that is larger than its new maximum, so the maximum passed in must be no
// smaller than the geometry. An 80 x 35 box with a maximum of 100 x 45 keeps its size.
QTextEdit* dtpBox(QWidget* form, const char* name, const QRect& geometry, QSize maximum)
{
    QTextEdit* box = HeaderPage::fieldBox(form, name, geometry);
    box->setMaximumSize(maximum);
    return box;
}

// QWIDGETSIZE_MAX is the limit a Qt widget has by default, so a box given this size has in effect
// no maximum.
const QSize dtpUnlimited(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

} // namespace

// The grid gives one byte 80 pixels, so a row from x 10 to x 330 holds four bytes. The first row
// is 80 + 160 + 80 pixels: one byte of version, two of type and the first byte of the length.
// Positions are plain numbers, so widening one box means moving its neighbours by hand.
CBasePDU_DTP::CBasePDU_DTP(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDU_DTP");
    HeaderPage::setSizes(this, { 380, 290 }, { 500, 500 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    m_headerType = HeaderPage::titleLabel(this, "m_headerType", { 10, 0, 310, 16 });
    m_bitsLabel1 = HeaderPage::rulerLabel(this, "m_bitsLabel1", { 5, 25, 20, 15 });
    m_txtVersion = dtpBox(this, "m_txtVersion", { 10, 40, 80, 35 }, { 100, 45 });
    m_txtType1 = dtpBox(this, "m_txtType1", { 90, 40, 160, 35 }, { 200, 45 });
    m_txtLenght = dtpBox(this, "m_txtLenght", { 250, 40, 80, 35 }, { 100, 45 });
    HeaderPage::setHighlight(m_txtLenght, QColor(255, 255, 127));
    m_bitsLabel1_3 = HeaderPage::rulerLabel(this, "m_bitsLabel1_3", { 325, 25, 40, 20 });
    m_bitsLabel1_2 = HeaderPage::rulerLabel(this, "m_bitsLabel1_2", { 155, 25, 20, 15 });
    m_txtDomainName = dtpBox(this, "m_txtDomainName", { 90, 75, 240, 35 }, { 300, 45 });
    // Second byte of the length begun in m_txtLenght, wrapped to the left of the next row.
    // languageChange() gives it no title, so the shared highlight colour is what ties the two
    // halves together.
    m_txtLengthPlus = dtpBox(this, "m_txtLengthPlus", { 10, 75, 80, 35 }, { 100, 45 });
    HeaderPage::setHighlight(m_txtLengthPlus, QColor(255, 255, 127));
    m_txtType2 = dtpBox(this, "m_txtType2", { 10, 110, 160, 35 }, { 200, 45 });
    m_txtLengthtype2 = dtpBox(this, "m_txtLengthtype2", { 170, 110, 160, 35 }, dtpUnlimited);
    // A default-constructed QFont sets no attributes of its own, so the box falls back to the
    // inherited or application font.
    m_txtLengthtype2->setFont(QFont());
    m_txtLengthtype3 = dtpBox(this, "m_txtLengthtype3", { 250, 145, 80, 35 }, { 100, 45 });
    HeaderPage::setHighlight(m_txtLengthtype3, QColor(170, 255, 127));
    m_txtType3 = dtpBox(this, "m_txtType3", { 90, 145, 160, 35 }, { 200, 45 });
    m_txtType3->setFont(QFont());
    m_txtStatus = dtpBox(this, "m_txtStatus", { 10, 145, 80, 35 }, { 100, 45 });
    // Second byte of the third record's length: the 80 pixels of m_txtLengthtype3 at the end of
    // the row above and the 80 here make two bytes. It is untitled too, and linked by colour.
    textEdit44 = dtpBox(this, "textEdit44", { 10, 180, 80, 35 }, { 100, 45 });
    HeaderPage::setHighlight(textEdit44, QColor(170, 255, 127));
    m_DtpType = dtpBox(this, "m_DtpType", { 90, 180, 80, 35 }, { 100, 45 });
    m_txtType4 = dtpBox(this, "m_txtType4", { 170, 180, 160, 35 }, { 200, 45 });
    // First two bytes of the neighbour's MAC address, with the other four in m_txtNeighborAdd
    // below. At 80 pixels a byte, 160 + 320 pixels give the 6 bytes of the address.
    m_txtMacstart = dtpBox(this, "m_txtMacstart", { 170, 215, 160, 35 }, dtpUnlimited);
    HeaderPage::setHighlight(m_txtMacstart, QColor(170, 0, 255));
    m_txtLenghtType4 = dtpBox(this, "m_txtLenghtType4", { 10, 215, 160, 35 }, { 200, 45 });
    m_txtNeighborAdd = dtpBox(this, "m_txtNeighborAdd", { 10, 250, 320, 35 }, { 400, 45 });
    HeaderPage::setHighlight(m_txtNeighborAdd, QColor(170, 0, 255));
    // The class is named because a virtual call from a constructor stops at this class anyway: an
    // override in a derived class does not run here.
    CBasePDU_DTP::languageChange();
    HeaderPage::finishPage(this, { 380, 290 });
}

void CBasePDU_DTP::languageChange()
{
    setWindowTitle(tr("CBasePDU_DTP"));
    m_headerType->setText(tr("DTP"));
    m_bitsLabel1->setText(tr("0"));
    HeaderPage::setTitle(m_txtVersion, tr("VERSION"));
    HeaderPage::setTitle(m_txtType1, tr("TYPE: 1"));
    HeaderPage::setTitle(m_txtLenght, tr("LENGTH =>"));
    m_bitsLabel1_3->setText(tr("Bytes"));
    m_bitsLabel1_2->setText(tr("2"));
    HeaderPage::setTitle(m_txtDomainName, tr("DOMAIN NAME"));
    HeaderPage::setTitle(m_txtType2, tr("TYPE: 2"));
    HeaderPage::setTitle(m_txtLengthtype2, tr("LENGTH"));
    HeaderPage::setTitle(m_txtLengthtype3, tr("LENGTH =>"));
    // The leading space is part of the source text that tr() looks up, so removing it would lose
    // an existing translation of this string.
    HeaderPage::setTitle(m_txtType3, tr(" TYPE: 3"));
    HeaderPage::setTitle(m_txtStatus, tr("STATUS"));
    HeaderPage::setTitle(m_DtpType, tr("DTP TYPE"));
    HeaderPage::setTitle(m_txtType4, tr("TYPE: 4"));
    HeaderPage::setTitle(m_txtLenghtType4, tr("LENGTH"));
    HeaderPage::setTitle(m_txtNeighborAdd, tr("NEIGHBOR MAC ADDRESS"));
}

// One box and no byte ruler, since HTTP data has no fixed-width fields to line up.
CBasePDU_HTTP::CBasePDU_HTTP(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDU_HTTP");
    HeaderPage::setSizes(this, { 450, 120 }, { 450, 120 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    textLabel5 = HeaderPage::captionLabel(this, "textLabel5", { 10, 0, 49, 20 });
    m_txtHttpData = dtpBox(this, "m_txtHttpData", { 10, 20, 320, 45 }, { 400, 90 });
    m_txtHttpData->setFont(QFont());
    CBasePDU_HTTP::languageChange();
    HeaderPage::finishPage(this, { 450, 120 });
}

void CBasePDU_HTTP::languageChange()
{
    setWindowTitle(tr("CBasePDU_HTTP"));
    textLabel5->setText(tr("HTTP"));
    HeaderPage::setTitle(m_txtHttpData, tr("HTTP DATA"));
}

// Rows from y 40 to y 275 are the common OSPF header, and the description's own fields start at y
// 275. That row is 160 + 80 + 80 pixels for two bytes of MTU, one of options and one of flags,
// followed by a full four-byte row for the sequence number.
CBasePDU_OSPFDataBaseDesc::CBasePDU_OSPFDataBaseDesc(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDU_OSPFDataBaseDesc");
    HeaderPage::setSizes(this, { 450, 430 }, { 450, 430 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    textLabel7 = HeaderPage::captionLabel(this, "textLabel7", { 10, 20, 20, 20 });
    textLabel9_2 = HeaderPage::captionLabel(this, "textLabel9_2", { 10, 0, 400, 20 });
    m_txtVersionNum = dtpBox(this, "m_txtVersionNum", { 10, 40, 80, 35 }, { 100, 45 });
    m_txtType2 = dtpBox(this, "m_txtType2", { 90, 40, 80, 35 }, { 100, 45 });
    // Keeps text dragged from elsewhere from being dropped into this box.
    m_txtType2->setAcceptDrops(false);
    m_txtPacketLen = dtpBox(this, "m_txtPacketLen", { 170, 40, 160, 35 }, { 200, 45 });
    m_txtRouterID = dtpBox(this, "m_txtRouterID", { 10, 75, 320, 35 }, { 400, 45 });
    // Insert mode is already the QTextEdit default, so this matters only if the box was switched
    // to overwriting before.
    m_txtRouterID->setOverwriteMode(false);
    m_txtAreaID = dtpBox(this, "m_txtAreaID", { 10, 110, 320, 35 }, { 400, 45 });
    m_txtCheckSum = dtpBox(this, "m_txtCheckSum", { 10, 145, 160, 35 }, dtpUnlimited);
    m_txtAuthType = dtpBox(this, "m_txtAuthType", { 170, 145, 160, 35 }, dtpUnlimited);
    m_txtAuthentication = dtpBox(this, "m_txtAuthentication", { 10, 180, 320, 95 }, { 400, 95 });
    m_txtInterface = dtpBox(this, "m_txtInterface", { 10, 275, 160, 35 }, { 200, 45 });
    m_txtOption = dtpBox(this, "m_txtOption", { 170, 275, 80, 35 }, dtpUnlimited);
    m_txtIMMS = dtpBox(this, "m_txtIMMS", { 250, 275, 80, 35 }, { 100, 45 });
    m_txtDDSequenceNum = dtpBox(this, "m_txtDDSequenceNum", { 10, 310, 320, 35 }, { 400, 45 });
    textLabel8 = HeaderPage::captionLabel(this, "textLabel8", { 170, 20, 20, 20 });
    textLabel9 = HeaderPage::captionLabel(this, "textLabel9", { 330, 20, 49, 20 });
    CBasePDU_OSPFDataBaseDesc::languageChange();
    HeaderPage::finishPage(this, { 450, 430 });
}

void CBasePDU_OSPFDataBaseDesc::languageChange()
{
    setWindowTitle(tr("CBasePDU_OSPFDatabaseDescription"));
    textLabel7->setText(tr("0"));
    textLabel9_2->setText(tr("<u>OSPF Database Description<u></u></u>"));
    HeaderPage::setTitle(m_txtVersionNum, tr("VERSION NUM"));
    // This title skips setTitle() and wraps the centred text in a further centred paragraph, so a
    // change made in setTitle() does not reach this box.
    m_txtType2->setText(QStringLiteral("<p align=\"center\">%1</p>").arg(HeaderPage::centred(tr("TYPE: 2"))));
    HeaderPage::setTitle(m_txtPacketLen, tr("PACKET LEN"));
    HeaderPage::setTitle(m_txtRouterID, tr("ROUTER ID"));
    HeaderPage::setTitle(m_txtAreaID, tr("AREA ID"));
    HeaderPage::setTitle(m_txtCheckSum, tr("CHECKSUM"));
    HeaderPage::setTitle(m_txtAuthType, tr("AUTH TYPE"));
    HeaderPage::setTitle(m_txtAuthentication, tr("AUTHENTICATION"));
    HeaderPage::setTitle(m_txtInterface, tr("INTERFACE MTU"));
    HeaderPage::setTitle(m_txtOption, tr("OPTIONS"));
    HeaderPage::setTitle(m_txtIMMS, tr("I+M+MS"));
    HeaderPage::setTitle(m_txtDDSequenceNum, tr("DD SEQUENCE NUM"));
    textLabel8->setText(tr("2"));
    textLabel9->setText(tr("Bytes"));
}
