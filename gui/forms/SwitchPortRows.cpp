/*
 * Builds three pieces for a form: an arrow picture drawn from text, a framed box with a label and
 * an arrow button side by side, and a low label to close a page. dropDown hands each widget and
 * layout back through reference parameters, so the caller can keep them as its own fields while
 * Qt's parent links own them. The arrow is passed in, so one picture can serve several boxes.
 */
#include "gui/forms/SwitchPortRows.h"

#include "gui/forms/FormKit.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace SwitchPortRows {

QPixmap arrowPixmap()
{
    // The first string gives width, height, colours and characters per pixel: 16 19 6 1. It must
    // agree with what follows, 6 colour lines and then 19 rows of 16 characters.
    static const char* const xpm[] = {
        "16 19 6 1",
        ". c #FFFFFF",
        "d c #404040",
        "l c #E9E5DC",
        "g c #808080",
        "f c #D4D0C8",
        "# c #000000",
        "...............d",
        ".lllllllllllllgd",
        ".lffffffffffffgd",
        ".lffffffffffffgd",
        ".lffffffffffffgd",
        ".lffffffffffffgd",
        ".lffffffffffffgd",
        ".lff#######fffgd",
        ".lfff#####ffffgd",
        ".lffff###fffffgd",
        ".lfffff#ffffffgd",
        ".lffffffffffffgd",
        ".lffffffffffffgd",
        ".lffffffffffffgd",
        ".lffffffffffffgd",
        ".lffffffffffffgd",
        ".lffffffffffffgd",
        ".ggggggggggggggd",
        "dddddddddddddddd" };
    return QPixmap(xpm);
}

void dropDown(QWidget* form, const QPixmap& arrow, const char* frameName, QFrame*& frame, const char* frameLayoutName,
    QVBoxLayout*& frameLayout, const char* rowName, QHBoxLayout*& row, const char* textName, QLabel*& text,
    const char* buttonName, QPushButton*& button, bool buttonTakesFocus)
{
    frame = FormKit::named(new QFrame(form), frameName);
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(1);
    frame->setContentsMargins(2, 2, 2, 2);
    frameLayout = FormKit::vbox(frameLayoutName, 1, 1, frame);
    row = FormKit::hbox(rowName, 0, 0);
    text = FormKit::named(new QLabel(frame), textName);
    text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    text->setMinimumSize(110, 0);
    text->setMargin(2);
    text->setFocusPolicy(Qt::StrongFocus);
    row->addWidget(text);
    button = FormKit::named(new QPushButton(frame), buttonName);
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Minimum);
    // The fixed size overrides the policy set above. The 16 x 19 arrow fills the width and leaves
    // 2 of the 21 pixels in height.
    button->setFixedSize(16, 21);
    button->setIcon(arrow);
    button->setIconSize(arrow.size());
    if (buttonTakesFocus)
        button->setFocusPolicy(Qt::StrongFocus);
    row->addWidget(button);
    // The row was made without a parent; adding it here puts it under the frame's layout, which
    // then owns it.
    frameLayout->addLayout(row);
}

QLabel* bottomFiller(QWidget* form)
{
    auto* label = FormKit::named(new QLabel(form), "m_bottomLabel");
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    label->setMinimumSize(0, 0);
    // 32767 leaves the width free; 12 caps the height that the text would otherwise ask for.
    label->setMaximumSize(32767, 12);
    label->setAlignment(Qt::AlignVCenter);
    return label;
}

} // namespace SwitchPortRows
