#include "gui/simulation/HeaderPageKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

namespace HeaderPage {

namespace {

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
    box->setMaximumSize(geometry.size());
    setFamily(box, QStringLiteral("Verdana"));
    box->setFocusPolicy(Qt::StrongFocus);
    box->setFrameShape(QFrame::Box);
    box->setFrameShadow(QFrame::Plain);
    box->setLineWidth(1);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QTextEdit::WidgetWidth);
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
    for (qsizetype i = end - 1; i >= 0; --i)
        if (text.at(i) == QLatin1Char('\n'))
            text.replace(i, 1, QStringLiteral("<br>"));
    return QStringLiteral("<p align=\"center\">") + text + QStringLiteral("</p>");
}

QString document(const QString& title, const QString& family)
{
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
    QString escaped = value.toHtmlEscaped();
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    QString html = wrapper;
    html.replace(QStringLiteral("%1"), escaped);
    box->setProperty("cxMarkup", html);
    box->setHtml(html);
}

QString markupOf(const QTextEdit* box)
{
    return box->property("cxMarkup").toString();
}

void setHighlight(QTextEdit* box, const QColor& colour)
{
    box->setFrameShape(QFrame::NoFrame);
    setBoxColour(box, colour);
}

} // namespace HeaderPage
