/*
 * Lays out the blank OSPF pages: hello, link-state request, link-state update and a single request
 * entry. Each constructor places captions and boxes at fixed pixel positions, then calls its own
 * languageChange() for the titles and HeaderPage::finishPage() last. The titles are what a reader
 * sees until a derived view writes packet values over them, so the box members act as the
 * interface between these forms and the views. The three packet pages repeat the same header rows,
 * and a change to that part has to be made in each.
 */
#include "gui/simulation/PDU_OSPFPacketForms.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

namespace {

// For boxes that should keep Qt's default of no practical size limit.
const QSize ospfUnlimited(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

// Creates a box and then caps its size. A maximum below the geometry would make Qt shrink the box
// and leave a gap in the row, so callers pass one at least as large.
QTextEdit* ospfBox(QWidget* form, const char* name, const QRect& geometry, QSize maximum)
{
    QTextEdit* box = HeaderPage::fieldBox(form, name, geometry);
    box->setMaximumSize(maximum);
    return box;
}

// Font family for the titles that go through HeaderPage::document() instead of setTitle(): the
// network mask and the boxes of the request entry.
const QString ospfShellFamily = QStringLiteral("MS Shell Dlg");

} // namespace

// One byte is 80 pixels wide, so the 320 pixels from x 10 to x 330 are four bytes. The common
// header takes y 40 to y 240 and the hello fields follow, each row starting where the one above
// ends. A taller box therefore means moving all the rows below it.
CBasePDU_OSPFHELLO::CBasePDU_OSPFHELLO(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDU_OSPFHELLO");
    HeaderPage::setSizes(this, { 400, 450 }, { 450, 500 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    m_bitsLabel1 = HeaderPage::rulerLabel(this, "m_bitsLabel1", { 5, 20, 20, 15 });
    m_headerType = HeaderPage::titleLabel(this, "m_headerType", { 10, 0, 310, 16 });
    m_bitsLabel1_2 = HeaderPage::rulerLabel(this, "m_bitsLabel1_2", { 165, 20, 20, 15 });
    m_bitsLabel1_3 = HeaderPage::rulerLabel(this, "m_bitsLabel1_3", { 320, 20, 40, 17 });
    m_txtVersionNum = ospfBox(this, "m_txtVersionNum", { 10, 40, 80, 35 }, ospfUnlimited);
    m_txtType1 = ospfBox(this, "m_txtType1", { 90, 40, 80, 35 }, ospfUnlimited);
    m_txtPacketLen = ospfBox(this, "m_txtPacketLen", { 170, 40, 160, 35 }, ospfUnlimited);
    m_txtRouterID = ospfBox(this, "m_txtRouterID", { 10, 75, 320, 35 }, { 400, 45 });
    m_txtAreaID = ospfBox(this, "m_txtAreaID", { 10, 110, 320, 35 }, { 400, 45 });
    m_txtCheckSum = ospfBox(this, "m_txtCheckSum", { 10, 145, 160, 35 }, { 200, 45 });
    m_txtAutType = ospfBox(this, "m_txtAutType", { 170, 145, 160, 35 }, { 200, 45 });
    // The eight authentication bytes share one taller box instead of two four-byte rows. It ends
    // at 180 + 60 = 240, where the network mask begins.
    m_txtAuthetication = ospfBox(this, "m_txtAuthetication", { 10, 180, 320, 60 }, { 400, 90 });
    // A plain text edit: only placed, sized and wrapped.
    m_txtNetworkMask = new QTextEdit(this);
    // Set by hand here because this box is not made by ospfBox(). The form is its Qt parent and
    // deletes it.
    m_txtNetworkMask->setObjectName(QStringLiteral("m_txtNetworkMask"));
    m_txtNetworkMask->setGeometry(10, 240, 320, 45);
    m_txtNetworkMask->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_txtNetworkMask->setMaximumSize(400, 45);
    m_txtNetworkMask->setLineWrapMode(QTextEdit::WidgetWidth);
    // This row splits into 160 + 80 + 80 pixels: two bytes of hello interval, one of options and
    // one of router priority.
    m_txtHelloInterval = ospfBox(this, "m_txtHelloInterval", { 10, 285, 160, 35 }, { 200, 45 });
    m_txtOption = ospfBox(this, "m_txtOption", { 170, 285, 80, 35 }, { 100, 45 });
    m_txtRouter = ospfBox(this, "m_txtRouter", { 250, 285, 80, 35 }, { 100, 45 });
    m_txtRouterDead = ospfBox(this, "m_txtRouterDead", { 10, 320, 320, 35 }, { 400, 45 });
    m_txtDesignatedRouter = ospfBox(this, "m_txtDesignatedRouter", { 10, 355, 320, 35 }, { 400, 45 });
    m_txtDesignatedRouter->setFont(QFont());
    m_txtBackupDesg = ospfBox(this, "m_txtBackupDesg", { 10, 390, 320, 35 }, { 400, 45 });
    // An OSPF hello has no count field on the wire; this row stands for the list of neighbours
    // that ends the packet. It reaches y 425 + 35 = 460, so the page must be taller than 450 to
    // show it whole.
    m_txtNeighbor = ospfBox(this, "m_txtNeighbor", { 10, 425, 320, 35 }, { 400, 45 });
    // Has to come after the last box is created, since it writes to each of them. Derived views
    // set their values after this constructor returns, so the values replace the titles and not
    // the other way round.
    CBasePDU_OSPFHELLO::languageChange();
    HeaderPage::finishPage(this, { 450, 500 });
}

void CBasePDU_OSPFHELLO::languageChange()
{
    setWindowTitle(tr("CBasePDU_OSPFHELLO"));
    m_bitsLabel1->setText(tr("0"));
    m_headerType->setText(tr("<u>OSPF Hello</u>"));
    m_bitsLabel1_2->setText(tr("2"));
    m_bitsLabel1_3->setText(tr("Bytes"));
    HeaderPage::setTitle(m_txtVersionNum, tr("VERSION NUM"));
    // The standard type number of a hello, shown until a view writes the type from the packet.
    HeaderPage::setTitle(m_txtType1, tr("TYPE: 1"));
    HeaderPage::setTitle(m_txtPacketLen, tr("PACKET LEN"));
    HeaderPage::setTitle(m_txtRouterID, tr("ROUTER ID"));
    HeaderPage::setTitle(m_txtAreaID, tr("AREA ID"));
    HeaderPage::setTitle(m_txtCheckSum, tr("CHECKSUM"));
    HeaderPage::setTitle(m_txtAutType, tr("AUTH TYPE"));
    HeaderPage::setTitle(m_txtAuthetication, tr("AUTHENTICATION"));
    // Replaces the whole content of the box, so running languageChange() again on a filled view
    // would wipe the mask shown there.
    m_txtNetworkMask->setText(HeaderPage::document(tr("NETWORK MASK"), ospfShellFamily));
    HeaderPage::setTitle(m_txtHelloInterval, tr("HELLO INTERVAL"));
    HeaderPage::setTitle(m_txtOption, tr("OPTIONS"));
    HeaderPage::setTitle(m_txtRouter, tr("ROUTER PRIORITY"));
    HeaderPage::setTitle(m_txtRouterDead, tr("ROUTER DEAD INTERVAL"));
    HeaderPage::setTitle(m_txtDesignatedRouter, tr("DESIGNATED ROUTER"));
    HeaderPage::setTitle(m_txtBackupDesg, tr("BACKUP DESIGNATED ROUTER"));
    HeaderPage::setTitle(m_txtNeighbor, tr("NEIGHBOR COUNT"));
}

// Holds the common header only, in the rows from y 40 to y 250. The entries of the request have a
// page of their own, CBasePDU_OSPFRequestHeader.
CBasePDU_OSPFLinkStRequest::CBasePDU_OSPFLinkStRequest(
    QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDU_OSPFLinkStRequest");
    HeaderPage::setSizes(this, { 420, 350 }, { 420, 350 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    textLabel10 = HeaderPage::captionLabel(this, "textLabel10", { 10, 20, 16, 20 });
    textLabel12_2 = HeaderPage::captionLabel(this, "textLabel12_2", { 10, 0, 150, 20 });
    m_txtVersionNum = ospfBox(this, "m_txtVersionNum", { 10, 40, 80, 35 }, { 100, 45 });
    m_txtType3 = ospfBox(this, "m_txtType3", { 90, 40, 80, 35 }, ospfUnlimited);
    m_txtPacketLen = ospfBox(this, "m_txtPacketLen", { 170, 40, 160, 35 }, ospfUnlimited);
    m_txtRouterID = ospfBox(this, "m_txtRouterID", { 10, 75, 320, 35 }, { 400, 45 });
    m_txtAreaID = ospfBox(this, "m_txtAreaID", { 10, 110, 320, 35 }, { 400, 45 });
    m_CheckSum = ospfBox(this, "m_CheckSum", { 10, 145, 160, 35 }, { 200, 45 });
    m_txtAuthType = ospfBox(this, "m_txtAuthType", { 170, 145, 160, 35 }, { 200, 45 });
    // Ten pixels taller than the same box on the hello page; nothing is placed below it here.
    m_Authentication = ospfBox(this, "m_Authentication", { 10, 180, 320, 70 }, { 400, 90 });
    textLabel11 = HeaderPage::captionLabel(this, "textLabel11", { 170, 20, 16, 20 });
    textLabel12 = HeaderPage::captionLabel(this, "textLabel12", { 320, 20, 55, 20 });
    CBasePDU_OSPFLinkStRequest::languageChange();
    HeaderPage::finishPage(this, { 420, 350 });
}

void CBasePDU_OSPFLinkStRequest::languageChange()
{
    setWindowTitle(tr("CBasePDU_OSPFLinkState_Request"));
    textLabel10->setText(tr("0"));
    textLabel12_2->setText(tr("<u>OSPF Link State Request</u>"));
    HeaderPage::setTitle(m_txtVersionNum, tr("VERSION NUM"));
    HeaderPage::setTitle(m_txtType3, tr("TYPE: 3"));
    HeaderPage::setTitle(m_txtPacketLen, tr("PACKET LEN"));
    HeaderPage::setTitle(m_txtRouterID, tr("ROUTER ID"));
    HeaderPage::setTitle(m_txtAreaID, tr("AREA ID"));
    HeaderPage::setTitle(m_CheckSum, tr("CHECKSUM"));
    HeaderPage::setTitle(m_txtAuthType, tr("AUTH TYPE"));
    HeaderPage::setTitle(m_Authentication, tr("AUTHENTICATION"));
    textLabel11->setText(tr("2"));
    textLabel12->setText(tr("Bytes"));
}

// Same header grid as the request page, with one more row under the authentication box.
CBasePDU_OSPFLinkState_Update::CBasePDU_OSPFLinkState_Update(
    QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDU_OSPFLinkState_Update");
    HeaderPage::setSizes(this, { 460, 390 }, { 460, 390 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    textLabel18 = HeaderPage::captionLabel(this, "textLabel18", { 10, 20, 16, 20 });
    textLabel20_2 = HeaderPage::captionLabel(this, "textLabel20_2", { 10, 0, 400, 20 });
    m_txtVersionNum = ospfBox(this, "m_txtVersionNum", { 10, 40, 80, 35 }, { 100, 45 });
    m_txtVersionNum->setFont(QFont());
    m_txtType4 = ospfBox(this, "m_txtType4", { 90, 40, 80, 35 }, { 100, 45 });
    m_txtPacketLen = ospfBox(this, "m_txtPacketLen", { 170, 40, 160, 35 }, { 200, 45 });
    m_txtRouterID = ospfBox(this, "m_txtRouterID", { 10, 75, 320, 35 }, { 400, 45 });
    m_txtAreaID = ospfBox(this, "m_txtAreaID", { 10, 110, 320, 35 }, ospfUnlimited);
    m_txtCheckSum = ospfBox(this, "m_txtCheckSum", { 10, 145, 160, 35 }, ospfUnlimited);
    m_txtAuthType = ospfBox(this, "m_txtAuthType", { 170, 145, 160, 35 }, { 200, 45 });
    m_txtAuthentication = ospfBox(this, "m_txtAuthentication", { 10, 180, 320, 70 }, { 400, 90 });
    // A full row, as the LSA count is a four-byte field. It starts at 180 + 70 = 250, right under
    // the authentication box.
    m_txtLSA = ospfBox(this, "m_txtLSA", { 10, 250, 320, 35 }, { 400, 45 });
    textLabel19 = HeaderPage::captionLabel(this, "textLabel19", { 170, 20, 16, 20 });
    textLabel20 = HeaderPage::captionLabel(this, "textLabel20", { 320, 20, 30, 20 });
    CBasePDU_OSPFLinkState_Update::languageChange();
    HeaderPage::finishPage(this, { 460, 390 });
}

void CBasePDU_OSPFLinkState_Update::languageChange()
{
    setWindowTitle(tr("CBasePDU_OSPFLinkState_Update"));
    textLabel18->setText(tr("0"));
    textLabel20_2->setText(tr("<u>OSPF Link State Update</u>"));
    HeaderPage::setTitle(m_txtVersionNum, tr("VERSION NUM"));
    HeaderPage::setTitle(m_txtType4, tr("TYPE: 4"));
    HeaderPage::setTitle(m_txtPacketLen, tr("PACKET LEN"));
    HeaderPage::setTitle(m_txtRouterID, tr("ROUTER ID"));
    HeaderPage::setTitle(m_txtAreaID, tr("AREA ID"));
    HeaderPage::setTitle(m_txtCheckSum, tr("CHECKSUM"));
    HeaderPage::setTitle(m_txtAuthType, tr("AUTH TYPE"));
    HeaderPage::setTitle(m_txtAuthentication, tr("AUTHENTICATION"));
    HeaderPage::setTitle(m_txtLSA, tr("# LSAs"));
    textLabel19->setText(tr("2"));
    textLabel20->setText(tr("Bytes"));
}

// The scale differs from the packet pages: 400 pixels for four bytes make 100 per byte, which is
// why the "2" of the ruler sits at x 210. Three full rows give the 12 bytes of one request entry.
CBasePDU_OSPFRequestHeader::CBasePDU_OSPFRequestHeader(
    QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDU_OSPFRequestHeader");
    HeaderPage::setSizes(this, { 420, 200 }, { 420, 200 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    textLabel13 = HeaderPage::captionLabel(this, "textLabel13", { 10, 20, 16, 20 });
    textLabel14 = HeaderPage::captionLabel(this, "textLabel14", { 210, 20, 16, 20 });
    textLabel15 = HeaderPage::captionLabel(this, "textLabel15", { 390, 20, 30, 20 });
    // Created first but shown second: the geometry decides the place, and LS type sits above it at
    // y 40. The creation order still sets Qt's default tab order.
    m_txtLinkStateID = ospfBox(this, "m_txtLinkStateID", { 10, 85, 400, 45 }, { 400, 345 });
    m_txtLSType = ospfBox(this, "m_txtLSType", { 10, 40, 400, 45 }, { 400, 45 });
    m_txtAdvertRouter = ospfBox(this, "m_txtAdvertRouter", { 10, 130, 400, 45 }, { 400, 45 });
    textLabel12_2 = HeaderPage::captionLabel(this, "textLabel12_2", { 10, 0, 150, 20 });
    CBasePDU_OSPFRequestHeader::languageChange();
    HeaderPage::finishPage(this, { 420, 200 });
}

void CBasePDU_OSPFRequestHeader::languageChange()
{
    // Unlike the other pages, the window title is readable text and not the class name.
    setWindowTitle(tr("OSPF Request Header"));
    textLabel13->setText(tr("0"));
    textLabel14->setText(tr("2"));
    textLabel15->setText(tr("Bytes"));
    // These boxes are written with setText() and an explicit font family, so changes to setTitle()
    // do not affect them.
    m_txtLinkStateID->setText(HeaderPage::document(tr("LINK STATE ID"), ospfShellFamily));
    m_txtLSType->setText(HeaderPage::document(tr("LS TYPE"), ospfShellFamily));
    m_txtAdvertRouter->setText(HeaderPage::document(tr("ADVERTISING ROUTER"), ospfShellFamily));
    textLabel12_2->setText(tr("<u>Request Header</u>"));
}
