#pragma once

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtWidgets/QSizePolicy>

class QFrame;
class QLabel;
class QLineEdit;
class QTextEdit;
class QWidget;

// The parts every header page is built from. A page is a QWidget without a layout whose children stand at
// fixed pixel places: a title, a ruler of bit or byte positions, a units label and one framed box per field.
// A form builds itself as
//
//     HeaderPage::nameForm(this, name, "CBasePDUIP");
//     setSizePolicy(...);                                   // where the page has one
//     HeaderPage::setSizes(this, minimum, maximum);
//     HeaderPage::setBackground(this, QColor(255, 255, 255));
//     m_txtVer = HeaderPage::fieldBox(this, "m_txtVer", { 5, 35, 40, 20 });   // ... one line per child
//     CBasePDUIP::languageChange();                          // the texts, in declaration order
//     HeaderPage::finishPage(this, initialSize);
//
// and its languageChange() writes each title with setTitle() (or the widget's own setText for labels). A box
// that departs from its kind (another maximum, a tool tip, an editable box) is changed right after its
// factory. Views that fill the boxes with values use setValue(), never setText: values are text, not markup.
namespace HeaderPage {

// --- The form ---
// Names the form after its class when it is given no name.
void nameForm(QWidget* form, const char* name, const char* className);
// Minimum first, then maximum, so that the minimum wins in a dimension where the maximum is the smaller.
void setSizes(QWidget* form, QSize minimum, QSize maximum);
// The page's own background colour, filled behind the children.
void setBackground(QWidget* form, const QColor& colour);
// The form's font with this family; children that set no family of their own take it.
void setFormFamily(QWidget* form, const QString& family);
// The initial size within the form's limits; the form is polished again when first shown.
void finishPage(QWidget* form, QSize initial);

// --- The widget kinds: each is made on the form, named and placed at the geometry ---
// The protocol's name: Verdana, underlined.
QLabel* titleLabel(QWidget* form, const char* name, const QRect& geometry);
// A bit or byte position: read-only, frameless, centred, Courier New; Tab and click reach it.
QLineEdit* rulerLabel(QWidget* form, const char* name, const QRect& geometry);
// "Bits" or "Bytes": a ruler label aligned left.
QLineEdit* unitsLabel(QWidget* form, const char* name, const QRect& geometry);
// One field: fixed at its geometry size, boxed, Verdana, read-only, no scroll bars, Tab moves on.
QTextEdit* fieldBox(QWidget* form, const char* name, const QRect& geometry);
// A plain label (the byte rulers and titles of the OSPF and VTP pages).
QLabel* captionLabel(QWidget* form, const char* name, const QRect& geometry);
// A line that closes outline-less boxes: vertical when one pixel wide, black when one pixel high.
QFrame* edgeLine(QWidget* form, const char* name, const QRect& geometry);

// --- Departures of single boxes ---
// A size policy that keeps the box's height-for-width flag.
void setPolicy(QTextEdit* box, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical);
void setBoxColour(QTextEdit* box, const QColor& colour);
void setPointSize(QWidget* widget, int points);
void showScrollBarsAsNeeded(QTextEdit* box);
// Typed into: editable with undo, the default frame and focus, Tab typed as a character.
void makeEditable(QTextEdit* box);

// --- Texts ---
// The title as a centred paragraph; a line feed inside it breaks the line. Titles are the form's own markup,
// shown in the automatic format.
QString centred(const QString& title);
// The title as a whole rich-text document at 8 points in the family.
QString document(const QString& title, const QString& family);
void setTitle(QTextEdit* box, const QString& title);
// A value written by a view: escaped, so that markup in it shows as text; line breaks stay line breaks. The
// wrapper is the view's own markup around it, with %1 where the value goes.
void setValue(QTextEdit* box, const QString& value,
    const QString& wrapper = QStringLiteral("<p align=\"center\">%1</p>"));
// The markup the last setValue() wrote into the box, as it was handed to the box.
QString markupOf(const QTextEdit* box);
// A box without outline on a coloured ground: one part of a field that runs over into the next row.
void setHighlight(QTextEdit* box, const QColor& colour);

} // namespace HeaderPage
