#pragma once

#include "gui/forms/FormKit.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

#include <type_traits>

// The names the device windows' own pages are built with: the forms' building blocks, and the few pieces
// they have no counterpart for (grids, inherited-font changes, row labels that keep rich text). Included by
// the pages' sources only.
namespace PageFormParts {

using FormKit::finishPage;
using FormKit::heading;
using FormKit::line;
using FormKit::named;
using FormKit::startPage;

inline void background(QWidget* widget, const QColor& colour)
{
    FormKit::setBackground(widget, colour);
}

inline void pageColour(QWidget* widget)
{
    FormKit::setPageColour(widget);
}

inline void foreground(QWidget* widget, const QColor& colour)
{
    FormKit::setForeground(widget, colour);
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

template <class Box> Box* box(const char* name, int margin, int spacing, QWidget* on = nullptr)
{
    if constexpr (std::is_same_v<Box, QVBoxLayout>)
        return FormKit::vbox(name, margin, spacing, on);
    else if constexpr (std::is_same_v<Box, QHBoxLayout>)
        return FormKit::hbox(name, margin, spacing, on);
    else {
        // Grids have no counterpart among the forms' blocks.
        auto* layout = on ? new Box(on) : new Box();
        layout->setObjectName(QString::fromLatin1(name));
        layout->setContentsMargins(margin, margin, margin, margin);
        layout->setSpacing(spacing);
        return layout;
    }
}

inline QSpacerItem* hspacer(int w, int h, QSizePolicy::Policy horizontal = QSizePolicy::Expanding,
    QSizePolicy::Policy vertical = QSizePolicy::Minimum)
{
    return FormKit::spacer(w, h, horizontal, vertical);
}

inline QSpacerItem* vspacer(int w, int h)
{
    return FormKit::spacer(w, h, QSizePolicy::Minimum, QSizePolicy::Expanding);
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

inline void fixedSize(QWidget* widget, int minimumWidth, int minimumHeight)
{
    FormKit::setFixed(widget);
    widget->setMinimumSize(minimumWidth, minimumHeight);
}

} // namespace PageFormParts
