/*
 * Draws the spanning-tree BPDU as a grid of boxes at 20 pixels a bit, so a row of 32 bits runs
 * from x = 10 to x = 650. The constructor places the boxes through a few local helpers, and
 * languageChange then writes the titles. A field that does not fit in its row is drawn as two or
 * three boxes of one colour, of which one carries the title. Positions are plain numbers, so
 * resizing a field means moving its neighbours by hand.
 */
#include "gui/simulation/PDU_STPBPDUForm.h"

#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QTextEdit>

namespace {

// Each colour stands for one field that is split over rows, and all parts of that field must share
// it: the root ID, for example, uses stpRootColour three times.
const QColor stpRootColour(255, 255, 200);
const QColor stpCostColour(218, 255, 200);
const QColor stpBridgeColour(200, 255, 255);
const QColor stpAgeColour(223, 190, 255);
const QColor stpHelloColour(255, 212, 190);
const QString stpShellFamily = QStringLiteral("MS Shell Dlg");

// Builds a field box and then caps its size. Qt shrinks a widget that is larger than its new
// maximum, so the cap must not be smaller than the size in geometry.
QTextEdit* stpBox(QWidget* form, const char* name, const QRect& geometry, QSize maximum)
{
    QTextEdit* box = HeaderPage::fieldBox(form, name, geometry);
    box->setMaximumSize(maximum);
    return box;
}

// One piece of a split field. The pieces are joined by colour alone, so pass the same colour for
// each of them.
QTextEdit* stpBand(
    QWidget* form, const char* name, const QRect& geometry, QSize maximum, const QColor& colour)
{
    QTextEdit* box = stpBox(form, name, geometry, maximum);
    HeaderPage::setHighlight(box, colour);
    return box;
}

// One flag of the flags byte: small stacked letters on white.
QTextEdit* stpFlag(QWidget* form, const char* name, const QRect& geometry)
{
    // The cap is eight flags wide, so a flag keeps its 20 pixels because of its geometry and not
    // because of this limit.
    QTextEdit* box = stpBox(form, name, geometry, { 160, 45 });
    box->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
    // Up to three stacked letters have to fit in a box 45 pixels high, hence the small type.
    HeaderPage::setPointSize(box, 7);
    HeaderPage::setBoxColour(box, QColor(255, 255, 255));
    return box;
}

// QTextEdit::setText decides from the string itself whether it is plain or rich text, so what
// HeaderPage::document returns settles how the title is read.
void stpDocument(QTextEdit* box, const QString& title)
{
    box->setText(HeaderPage::document(title, stpShellFamily));
}

} // namespace

CBasePDU_STPBPDU::CBasePDU_STPBPDU(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    HeaderPage::nameForm(this, name, "CBasePDU_STPBPDU");
    // Keeps a surrounding layout from stretching the page; the boxes have fixed positions and
    // would not follow.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    HeaderPage::setSizes(this, { 700, 400 }, { 700, 400 });
    HeaderPage::setBackground(this, QColor(255, 255, 255));
    textLabel22 = HeaderPage::captionLabel(this, "textLabel22", { 10, 0, 55, 20 });
    // Ruler labels stand at or near 10 + 20 * bit: bit 4 at 90, bit 8 at 170, and bit 24 at 480,
    // just left of its exact 490.
    textLabel28 = HeaderPage::captionLabel(this, "textLabel28", { 90, 20, 16, 20 });
    textLabel27 = HeaderPage::captionLabel(this, "textLabel27", { 660, 20, 30, 20 });
    textLabel30 = HeaderPage::captionLabel(this, "textLabel30", { 220, 20, 20, 20 });
    textLabel26 = HeaderPage::captionLabel(this, "textLabel26", { 640, 20, 16, 20 });
    textLabel25 = HeaderPage::captionLabel(this, "textLabel25", { 480, 20, 20, 20 });
    textLabel24 = HeaderPage::captionLabel(this, "textLabel24", { 320, 20, 20, 20 });
    textLabel29 = HeaderPage::captionLabel(this, "textLabel29", { 170, 20, 16, 20 });
    textLabel23 = HeaderPage::captionLabel(this, "textLabel23", { 10, 20, 16, 20 });
    m_txtProtocolID = stpBox(this, "m_txtProtocolID", { 10, 40, 320, 30 }, { 320, 45 });
    m_txtVersion = stpBox(this, "m_txtVersion", { 330, 40, 160, 30 }, { 160, 45 });
    m_txtMessageType = stpBox(this, "m_txtMessageType", { 490, 40, 160, 30 }, { 160, 45 });
    // The suffixes do not follow the positions. From left to right the flags are m_txtFlags, _3,
    // _2, _4, _5, _6 and _7. The port role takes two bits and so 40 pixels, which gives 6 * 20 +
    // 40 = 160 pixels, exactly one byte.
    m_txtFlags_3 = stpFlag(this, "m_txtFlags_3", { 30, 70, 20, 45 });
    m_txtFlags = stpFlag(this, "m_txtFlags", { 10, 70, 20, 45 });
    m_txtFlags_2 = stpFlag(this, "m_txtFlags_2", { 50, 70, 40, 45 });
    m_txtFlags_4 = stpFlag(this, "m_txtFlags_4", { 90, 70, 20, 45 });
    m_txtFlags_5 = stpFlag(this, "m_txtFlags_5", { 110, 70, 20, 45 });
    m_txtFlags_6 = stpFlag(this, "m_txtFlags_6", { 130, 70, 20, 45 });
    m_txtFlags_7 = stpFlag(this, "m_txtFlags_7", { 150, 70, 20, 45 });
    // The root ID is 64 bits: 480 + 640 + 160 = 1280 pixels at 20 a bit. It starts after the flags
    // byte, so it fills the rest of that row, a whole row and the first byte of a third.
    m_txtroot = stpBand(this, "m_txtroot", { 170, 70, 480, 45 }, { 480, 45 }, stpRootColour);
    m_txtRootID = stpBand(this, "m_txtRootID", { 10, 115, 640, 30 }, { 640, 45 }, stpRootColour);
    m_txtRootleft = stpBand(this, "m_txtRootleft", { 10, 145, 160, 30 }, { 160, 45 }, stpRootColour);
    // 32 bits in two parts: 24 at the end of this row and 8 at the start of the next.
    m_txtRootPathCost = stpBand(this, "m_txtRootPathCost", { 170, 145, 480, 30 }, { 480, 45 }, stpCostColour);
    m_txtRtPathLeft = stpBand(this, "m_txtRtPathLeft", { 10, 175, 160, 30 }, { 160, 45 }, stpCostColour);
    // The bridge ID is split 24 + 32 + 8 bits, just like the root ID.
    m_txtBridge = stpBand(this, "m_txtBridge", { 170, 175, 480, 30 }, { 480, 45 }, stpBridgeColour);
    // A default QFont carries no settings of its own, so the box goes back to the font it
    // inherits. This must follow stpBand, or it could not undo a font set there.
    m_txtBridge->setFont(QFont());
    m_txtBrideID = stpBand(this, "m_txtBrideID", { 10, 205, 640, 30 }, { 640, 45 }, stpBridgeColour);
    m_txtBridgeleft = stpBand(this, "m_txtBridgeleft", { 10, 235, 160, 30 }, { 160, 45 }, stpBridgeColour);
    m_txtPortID = stpBox(this, "m_txtPortID", { 170, 235, 320, 30 }, { 320, 45 });
    // 16 bits cut in half by the row end: the second byte is m_txtMessage, at the left of the next
    // row.
    m_txtMessageAge = stpBand(this, "m_txtMessageAge", { 490, 235, 160, 30 }, { 160, 45 }, stpAgeColour);
    m_txtMessage = stpBand(this, "m_txtMessage", { 10, 265, 160, 30 }, { 160, 45 }, stpAgeColour);
    m_txtMaxAge = stpBox(this, "m_txtMaxAge", { 170, 265, 320, 30 }, { 320, 45 });
    // A plain text edit on the band's colour: only placed, sized and wrapped.
    m_txtHellotime = new QTextEdit(this);
    // This box bypasses stpBox, so a change made in that helper has to be repeated here. Its
    // second byte is m_txthellO, in the same colour.
    m_txtHellotime->setObjectName(QStringLiteral("m_txtHellotime"));
    m_txtHellotime->setGeometry(490, 265, 160, 30);
    m_txtHellotime->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    HeaderPage::setBoxColour(m_txtHellotime, stpHelloColour);
    m_txtHellotime->setLineWrapMode(QTextEdit::WidgetWidth);
    m_txthellO = stpBand(this, "m_txthellO", { 10, 295, 160, 30 }, { 160, 45 }, stpHelloColour);
    // Ends at x = 490 and leaves the last byte of the row blank: eight full rows of 4 bytes plus 3
    // bytes make the 35 bytes of the BPDU.
    m_txtForward = stpBox(this, "m_txtForward", { 170, 295, 320, 30 }, { 480, 45 });
    CBasePDU_STPBPDU::languageChange();
    HeaderPage::finishPage(this, { 700, 400 });
}

// Can be run again at any time after construction, since it just overwrites texts. Seven bands get
// no title here because each continues a field that is titled in another box.
void CBasePDU_STPBPDU::languageChange()
{
    setWindowTitle(tr("CBasePDU_STPBPDU"));
    textLabel22->setText(tr("STP BPDU"));
    textLabel28->setText(tr("4"));
    textLabel27->setText(tr("Bytes"));
    textLabel30->setText(tr("10"));
    textLabel26->setText(tr("31"));
    textLabel25->setText(tr("24"));
    textLabel24->setText(tr("16"));
    textLabel29->setText(tr("8"));
    textLabel23->setText(tr("0"));
    stpDocument(m_txtProtocolID, tr("PROTOCOL ID"));
    stpDocument(m_txtVersion, tr("VERSION"));
    stpDocument(m_txtMessageType, tr("MESSAGE TYPE"));
    HeaderPage::setTitle(m_txtFlags_3, tr("P\nR\nO"));
    HeaderPage::setTitle(m_txtFlags, tr("T\nC"));
    HeaderPage::setTitle(m_txtFlags_2, tr("PORT\nROLE"));
    HeaderPage::setTitle(m_txtFlags_4, tr("L\nR\nN"));
    HeaderPage::setTitle(m_txtFlags_5, tr("F\nW\nD"));
    HeaderPage::setTitle(m_txtFlags_6, tr("A\nG\nR"));
    HeaderPage::setTitle(m_txtFlags_7, tr("T\nC\nA"));
    stpDocument(m_txtRootID, tr("ROOT ID"));
    // The titles that end in an arrow belong to fields whose second part is on the next row.
    stpDocument(m_txtRootPathCost, tr("ROOT PATH COST =&gt;"));
    stpDocument(m_txtBrideID, tr("BRIDGE ID"));
    stpDocument(m_txtPortID, tr("PORT ID"));
    stpDocument(m_txtMessageAge, tr("MESSAGE AGE =&gt;"));
    stpDocument(m_txtMaxAge, tr("MAX AGE"));
    stpDocument(m_txtHellotime, tr("HELLO TIME =&gt;"));
    stpDocument(m_txtForward, tr("FORWARD DELAY"));
}
