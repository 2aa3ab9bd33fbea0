#pragma once

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

// The pieces the designed pages of the device windows are built from: named widgets and layouts, the page
// colour, fonts, lines and spacers. Included by the pages' sources only.
namespace PageFormParts {

template <class T> T* named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

inline void background(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

inline void pageColour(QWidget* widget)
{
    background(widget, QColor(248, 248, 248));
}

inline void foreground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

// The inherited font with the family and/or point size changed (an empty family or 0 keeps it).
inline void font(QWidget* widget, const char* family, int points = 0)
{
    QFont changed = widget->font();
    if (family && *family)
        changed.setFamily(QString::fromLatin1(family));
    if (points > 0)
        changed.setPointSize(points);
    widget->setFont(changed);
}

// Names the form (its class name when none is given), gives it the page colour and, if asked, Verdana 10.
inline void startPage(QWidget* form, const char* name, const char* className, bool verdana10)
{
    form->setObjectName(QString::fromLatin1(name ? name : className));
    pageColour(form);
    if (verdana10)
        font(form, "Verdana", 10);
}

// The designed size, or what the layout needs where that is larger.
inline void finishPage(QWidget* form, QSize designed)
{
    form->resize(designed.expandedTo(form->minimumSizeHint()));
}

template <class Box> Box* box(const char* name, int margin, int spacing, QWidget* on = nullptr)
{
    auto* layout = on ? new Box(on) : new Box();
    layout->setObjectName(QString::fromLatin1(name));
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    return layout;
}

inline QSpacerItem* hspacer(int w, int h, QSizePolicy::Policy horizontal = QSizePolicy::Expanding,
    QSizePolicy::Policy vertical = QSizePolicy::Minimum)
{
    return new QSpacerItem(w, h, horizontal, vertical);
}

inline QSpacerItem* vspacer(int w, int h)
{
    return new QSpacerItem(w, h, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

inline QFrame* line(QWidget* parent, const char* name)
{
    auto* frame = named(new QFrame(parent), name);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setLineWidth(1);
    return frame;
}

// A label on the page colour that a click gives the focus, so that an edit being typed into loses it.
inline QLabel* label(QWidget* parent, const char* name, QSizePolicy::Policy h = QSizePolicy::Preferred,
    QSizePolicy::Policy v = QSizePolicy::Preferred)
{
    auto* text = named(new QLabel(parent), name);
    text->setSizePolicy(h, v);
    pageColour(text);
    text->setFocusPolicy(Qt::ClickFocus);
    return text;
}

// The interface pages' heading: 12 points, centred, plain, Expanding x Fixed.
inline QLabel* heading(QWidget* parent, const char* name)
{
    QLabel* text = label(parent, name, QSizePolicy::Expanding, QSizePolicy::Fixed);
    font(text, nullptr, 12);
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    return text;
}

inline void fixedSize(QWidget* widget, int minimumWidth, int minimumHeight)
{
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    widget->setMinimumSize(minimumWidth, minimumHeight);
}

} // namespace PageFormParts
