/*
 * Makes and restyles the child widgets of fixed-place pages and writes titles and values into
 * their boxes. Each factory goes through placed(), which names and places the child on the form,
 * and then adds the looks of its kind. Text takes one of two paths: setTitle() passes the form's
 * own markup through centred(), while setValue() escapes plain text first. setValue() also
 * measures the result on a copy of the document and, when the box is too narrow, has openStrip()
 * widen the page. The horizontal scroll bar policy decides whether a box takes part in that.
 */
#include "gui/simulation/HeaderPageKit.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

#include <algorithm>
#include <cmath>
#include <memory>

namespace HeaderPage {

namespace {

// The form becomes the parent and so owns the child; callers keep only a plain pointer.
template <class T> T* placed(QWidget* form, const char* name, const QRect& geometry)
{
    auto* widget = new T(form);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

void setFamily(QWidget* widget, const QString& family)
{
    QFont font = widget->font();
    font.setFamily(family);
    widget->setFont(font);
}

QLineEdit* ruler(QWidget* form, const char* name, const QRect& geometry, Qt::Alignment alignment)
{
    auto* label = placed<QLineEdit>(form, name, geometry);
    setFamily(label, QStringLiteral("Courier New"));
    label->setMouseTracking(false);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setAcceptDrops(false);
    label->setFrame(false);
    label->setAlignment(alignment);
    label->setDragEnabled(false);
    label->setReadOnly(true);
    return label;
}

// Whether the document, laid out this wide, shows every line whole: no line runs past the width, and the text
// is no taller than the room or than it is unwrapped.
bool showsAll(QTextDocument& document, qreal width, qreal height, qreal unwrappedHeight)
{
    document.setTextWidth(width);
    const qreal tall = document.size().height();
    // Height counts only when wrapping caused it. Text whose unwrapped form is already taller than
    // the room would fail at every width, so it passes once it is no taller than that. The half
    // pixel absorbs rounding.
    if (tall > height + 0.5 && tall > unwrappedHeight + 0.5)
        return false;
    // A word too long for its line overflows it rather than wraps.
    const qreal room = width - 2 * document.documentMargin();
    // With a document margin of 4, a width of 78 leaves 70 for text, so a word 90 wide fails here
    // even when the height fits.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i)
            if (layout->lineAt(i).naturalTextWidth() > room + 0.5)
                return false;
    }
    return true;
}

// The inner width at which the box shows its text whole, at least the width it has.
int widthShowingAll(const QTextEdit* box)
{
    // The trial layouts run on a clone, so the text on show is not laid out anew for each width
    // tried.
    std::unique_ptr<QTextDocument> document(box->document()->clone());
    document->setDefaultFont(box->font());
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(box->wordWrapMode());
    document->setDefaultTextOption(option);
    const QRect inside = box->contentsRect();
    // A text width of -1 switches wrapping off, so idealWidth() gives the longest line between
    // explicit breaks. That is the upper bound of the search below.
    document->setTextWidth(-1);
    const int unwrapped = int(std::ceil(document->idealWidth()));
    const qreal unwrappedHeight = document->size().height();
    int width = inside.width();
    // Grows pixel by pixel to the first width that fits, or to the unwrapped width, where nothing
    // wraps any more. A box at least that wide already is returned without a trial.
    while (width < unwrapped && !showsAll(*document, width, inside.height(), unwrappedHeight))
        ++width;
    return width;
}

bool stretches(const QWidget* child)
{
    return qobject_cast<const QTextEdit*>(child)
        || (child->height() == 1 && qobject_cast<const QFrame*>(child));
}

// Opens the page by a strip of the width at the box's right edge: what stands right of it moves over, what
// reaches the edge from the left grows across it, so rows and rulers stay aligned.
void openStrip(QTextEdit* box, int extra)
{
    QWidget* form = box->parentWidget();
    if (!form)
        return;
    // On the DHCP page, HW TYPE at x 85 and 80 wide puts the edge at 165. SECS, from 5 to 165, and
    // the full rows up to 325 grow; HW LEN and FLAGS at 165 move; OP, which ends at 85, stays.
    const int edge = box->geometry().x() + box->width();
    for (QObject* object : form->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // Windows parented to the form are among its children too, but their geometry is not a
        // place on the page.
        if (!child || child->isWindow())
            continue;
        // Rulers are judged by their centre: with the edge at 165, the label 16 at x 160 and 20
        // wide has its centre at 170 and moves, though it starts left of the edge.
        QRect place = child->geometry();
        // Neighbours drawn a pixel or two over the edge share the border line: they move, they do not grow.
        if (child == box || (place.x() < edge - 2 && place.x() + place.width() >= edge && stretches(child))) {
            // The maximum goes up before the geometry because setGeometry() clamps to it, and
            // fieldBox() pins a box at its own size. QWIDGETSIZE_MAX means no limit and is left
            // alone.
            if (child->maximumWidth() < QWIDGETSIZE_MAX)
                child->setMaximumWidth(std::min(QWIDGETSIZE_MAX, child->maximumWidth() + extra));
            place.setWidth(place.width() + extra);
        } else if (place.x() >= edge - 2
            || (qobject_cast<QLineEdit*>(child) && place.x() + place.width() / 2 >= edge)) {
            // A ruler's number stands on the boundary it names.
            place.translate(extra, 0);
        }
        child->setGeometry(place);
    }
    // Raising the minimum keeps a surrounding layout from taking the strip away again.
    form->setMinimumWidth(form->minimumWidth() + extra);
    if (form->maximumWidth() < QWIDGETSIZE_MAX)
        form->setMaximumWidth(std::min(QWIDGETSIZE_MAX, form->maximumWidth() + extra));
    form->resize(form->width() + extra, form->height());
}

} // namespace

void nameForm(QWidget* form, const char* name, const char* className)
{
    form->setObjectName(QString::fromLatin1(name ? name : className));
}

void setSizes(QWidget* form, QSize minimum, QSize maximum)
{
    form->setMinimumSize(minimum);
    form->setMaximumSize(maximum);
}

void setBackground(QWidget* form, const QColor& colour)
{
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, colour);
    form->setPalette(palette);
    form->setAutoFillBackground(true);
}

void setFormFamily(QWidget* form, const QString& family)
{
    setFamily(form, family);
}

void finishPage(QWidget* form, QSize initial)
{
    // A page without a layout has a minimumSizeHint() of -1 by -1, so the initial size passes
    // unchanged and only the limits from setSizes() can alter it.
    form->resize(initial.expandedTo(form->minimumSizeHint()));
    form->setAttribute(Qt::WA_WState_Polished, false);
}

QLabel* titleLabel(QWidget* form, const char* name, const QRect& geometry)
{
    auto* label = placed<QLabel>(form, name, geometry);
    QFont font = label->font();
    font.setFamily(QStringLiteral("Verdana"));
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

QLineEdit* rulerLabel(QWidget* form, const char* name, const QRect& geometry)
{
    return ruler(form, name, geometry, Qt::AlignHCenter);
}

QLineEdit* unitsLabel(QWidget* form, const char* name, const QRect& geometry)
{
    return ruler(form, name, geometry, Qt::AlignLeft);
}

QTextEdit* fieldBox(QWidget* form, const char* name, const QRect& geometry)
{
    auto* box = placed<QTextEdit>(form, name, geometry);
    setPolicy(box, QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The maximum equals the placed size, so a form that allows a taller box has to raise it after
    // this call.
    box->setMaximumSize(geometry.size());
    setFamily(box, QStringLiteral("Verdana"));
    box->setFocusPolicy(Qt::StrongFocus);
    box->setFrameShape(QFrame::Box);
    box->setFrameShadow(QFrame::Plain);
    box->setLineWidth(1);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QTextEdit::WidgetWidth);
    // Lines break only between words, so a long word can run past the edge; showsAll() looks for
    // that.
    box->setWordWrapMode(QTextOption::WordWrap);
    box->setReadOnly(true);
    box->setUndoRedoEnabled(false);
    box->setTabChangesFocus(true);
    return box;
}

QLabel* captionLabel(QWidget* form, const char* name, const QRect& geometry)
{
    return placed<QLabel>(form, name, geometry);
}

QFrame* edgeLine(QWidget* form, const char* name, const QRect& geometry)
{
    auto* line = placed<QFrame>(form, name, geometry);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFocusPolicy(Qt::NoFocus);
    if (geometry.height() == 1) {
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, QColor(0, 0, 0));
        line->setPalette(palette);
        line->setAutoFillBackground(true);
    }
    return line;
}

void setPolicy(QTextEdit* box, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    QSizePolicy policy(horizontal, vertical);
    // A new QSizePolicy has the height-for-width flag off, so without this line the flag would be
    // lost.
    policy.setHeightForWidth(box->sizePolicy().hasHeightForWidth());
    box->setSizePolicy(policy);
}

void setBoxColour(QTextEdit* box, const QColor& colour)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

void setPointSize(QWidget* widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(points);
    widget->setFont(font);
}

// This also takes the box out of the widening in setValue(), which acts only while the horizontal
// bar is off.
void showScrollBarsAsNeeded(QTextEdit* box)
{
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void makeEditable(QTextEdit* box)
{
    box->setReadOnly(false);
    box->setUndoRedoEnabled(true);
    box->setFrameShape(QFrame::StyledPanel);
    box->setFrameShadow(QFrame::Sunken);
    showScrollBarsAsNeeded(box);
    box->setTabChangesFocus(false);
}

QString centred(const QString& title)
{
    // Rich text reads a line feed as a blank: those inside the title break the line, trailing ones stay
    // blanks.
    QString text = title;
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char('\n'))
        --end;
    // Runs from the back because a break is longer than the line feed it replaces and shifts only
    // what has been handled. For A, feed, B, feed the trim leaves end at 3, the feed at 1 becomes
    // a break and the last one stays.
    for (qsizetype i = end - 1; i >= 0; --i)
        if (text.at(i) == QLatin1Char('\n'))
            text.replace(i, 1, QStringLiteral("<br>"));
    return QStringLiteral("<p align=\"center\">") + text + QStringLiteral("</p>");
}

QString document(const QString& title, const QString& family)
{
    // The two-argument arg() fills both places in one pass, so a %1 inside the title is left
    // alone.
    return QStringLiteral(
        "<html><head><meta name=\"qrichtext\" content=\"1\" /></head><body style=\"font-size:8pt;"
        "font-family:%1\">\n%2\n</body></html>\n")
        .arg(family.toHtmlEscaped(), centred(title));
}

void setTitle(QTextEdit* box, const QString& title)
{
    box->setText(centred(title));
}

void setValue(QTextEdit* box, const QString& value, const QString& wrapper)
{
    // Escaping comes before the breaks are put in; the other way round the breaks would be escaped
    // too and show as text.
    QString escaped = value.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    QString html = wrapper;
    // replace() does not search what it has inserted, so a value that itself contains %1 stays
    // whole.
    html.replace(QStringLiteral("%1"), escaped);
    // Stored apart because toHtml() would return Qt's own rewriting of the markup.
    box->setProperty("cxMarkup", html);
    box->setHtml(html);
    // A value is never cut off: a box too narrow for it widens, and the page with it.
    if (box->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
        // Both widths are measured inside the frame, so their difference is also what the outer
        // geometry needs. Widening goes one way: a shorter value later leaves the page as wide as
        // it is.
        const int extra = widthShowingAll(box) - box->contentsRect().width();
        if (extra > 0)
            openStrip(box, extra);
    }
}

QString markupOf(const QTextEdit* box)
{
    // Empty for a box that setValue() has never written; setTitle() does not touch the property.
    return box->property("cxMarkup").toString();
}

void setHighlight(QTextEdit* box, const QColor& colour)
{
    box->setFrameShape(QFrame::NoFrame);
    setBoxColour(box, colour);
}

} // namespace HeaderPage
