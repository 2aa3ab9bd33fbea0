#include "gui/forms/FormKit.h"

#include "gui/forms/ButtonGroupBox.h"
#include "gui/forms/LostFocusLineEdit.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QHeaderView>

#include <algorithm>

namespace FormKit {

namespace {

Qt::Orientation directionOf(const QBoxLayout* box)
{
    const QBoxLayout::Direction direction = box->direction();
    return direction == QBoxLayout::LeftToRight || direction == QBoxLayout::RightToLeft ? Qt::Horizontal
                                                                                         : Qt::Vertical;
}

// The ways the item holds a widget designed Ignored. Where the forms were designed, an Ignored widget expanded and
// so took the room its rows left; in Qt 6 it grows no more than a line edit does, and the fields beside it would
// share that room. Each box on the way up gives the item that holds it a stretch, so the fields keep their
// height and the Ignored widget alone takes the rest.
Qt::Orientations ignoredIn(QLayoutItem* item)
{
    Qt::Orientations ignored;
    if (const QWidget* widget = item->widget()) {
        const QSizePolicy policy = widget->sizePolicy();
        if (policy.horizontalPolicy() == QSizePolicy::Ignored)
            ignored |= Qt::Horizontal;
        if (policy.verticalPolicy() == QSizePolicy::Ignored)
            ignored |= Qt::Vertical;
        return ignored;
    }
    QLayout* layout = item->layout();
    if (!layout)
        return ignored;
    auto* box = qobject_cast<QBoxLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        const Qt::Orientations inner = ignoredIn(layout->itemAt(i));
        if (box && inner.testFlag(directionOf(box)))
            box->setStretch(i, std::max(1, box->stretch(i)));
        ignored |= inner;
    }
    return ignored;
}

} // namespace

void startPage(QWidget* form, const char* name, const char* className, bool verdana10)
{
    form->setObjectName(QString::fromLatin1(name ? name : className));
    setPageColour(form);
    if (verdana10) {
        QFont font = form->font();
        font.setFamily(QStringLiteral("Verdana"));
        font.setPointSize(10);
        form->setFont(font);
    }
}

void tabOrder(std::initializer_list<QWidget*> chain)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : chain) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void finishPage(QWidget* form, QSize designed)
{
    if (QLayout* top = form->layout())
        ignoredIn(top);
    form->resize(designed.expandedTo(form->minimumSizeHint()));
}

void setPageColour(QWidget* widget)
{
    setBackground(widget, QColor(kPageGrey, kPageGrey, kPageGrey));
}

void setForeground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setFontSize(QWidget* widget, int points, bool bold)
{
    QFont font = widget->font();
    font.setPointSize(points);
    font.setBold(bold);
    widget->setFont(font);
}

void setFontFamily(QWidget* widget, const QString& family)
{
    QFont font = widget->font();
    font.setFamily(family);
    widget->setFont(font);
}

template <class Box> static Box* makeBox(const char* name, int margin, int spacing, QWidget* on)
{
    auto* box = on ? new Box(on) : new Box();
    box->setObjectName(QString::fromLatin1(name));
    box->setContentsMargins(margin, margin, margin, margin);
    box->setSpacing(spacing);
    return box;
}

QVBoxLayout* vbox(const char* name, int margin, int spacing, QWidget* on)
{
    return makeBox<QVBoxLayout>(name, margin, spacing, on);
}

QHBoxLayout* hbox(const char* name, int margin, int spacing, QWidget* on)
{
    return makeBox<QHBoxLayout>(name, margin, spacing, on);
}

QSpacerItem* spacer(int w, int h, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    return new QSpacerItem(w, h, horizontal, vertical);
}

QLabel* heading(QWidget* parent, const char* name, int points)
{
    auto* label = named(new QLabel(parent), name);
    setFontSize(label, points);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setPageColour(label);
    label->setFocusPolicy(Qt::ClickFocus);
    return label;
}

QLabel* rowLabel(QWidget* parent, const char* name, QSizePolicy::Policy h, QSizePolicy::Policy v)
{
    auto* label = named(new QLabel(parent), name);
    label->setSizePolicy(h, v);
    setPageColour(label);
    label->setFocusPolicy(Qt::ClickFocus);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFrame* line(QWidget* parent, const char* name, int width)
{
    auto* frame = named(new QFrame(parent), name);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setLineWidth(width);
    return frame;
}

QCheckBox* checkBox(QWidget* parent, const char* name)
{
    auto* box = named(new QCheckBox(parent), name);
    box->setFocusPolicy(Qt::StrongFocus);
    return box;
}

QRadioButton* radio(QWidget* parent, const char* name)
{
    auto* button = named(new QRadioButton(parent), name);
    button->setFocusPolicy(Qt::StrongFocus);
    // A lone radio button is tied to no other button of its parent.
    button->setAutoExclusive(false);
    return button;
}

QPushButton* button(QWidget* parent, const char* name)
{
    auto* push = named(new QPushButton(parent), name);
    push->setFocusPolicy(Qt::StrongFocus);
    return push;
}

QComboBox* combo(QWidget* parent, const char* name)
{
    return named(new QComboBox(parent), name);
}

CLostFocusLineEdit* edit(QWidget* parent, const char* name)
{
    return new CLostFocusLineEdit(parent, name);
}

CButtonGroupBox* group(QWidget* parent, const char* name, bool framed)
{
    return new CButtonGroupBox(parent, QString::fromLatin1(name), framed);
}

QBoxLayout* groupInner(CButtonGroupBox* group, bool vertical)
{
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QBoxLayout* inner = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout()) : new QHBoxLayout();
    inner->setAlignment(Qt::AlignTop);
    column->addLayout(inner);
    return inner;
}

QRadioButton* groupRadio(CButtonGroupBox* group, const char* name)
{
    auto* button = named(new QRadioButton(group), name);
    button->setFocusPolicy(Qt::StrongFocus);
    group->addButton(button);
    return button;
}

QTreeWidget* listView(QWidget* parent, const char* name, const QStringList& columns, bool allColumnsFocus)
{
    auto* list = named(new QTreeWidget(parent), name);
    list->setColumnCount(static_cast<int>(columns.size()));
    list->setHeaderLabels(columns);
    list->setFrameShape(QFrame::Box);
    list->setFrameShadow(QFrame::Plain);
    list->setLineWidth(1);
    list->setMidLineWidth(0);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAllColumnsShowFocus(allColumnsFocus);
    list->setRootIsDecorated(false);
    list->header()->setStretchLastSection(true);
    return list;
}

void relabel(QTreeWidget* list, const QStringList& columns)
{
    for (int i = 0; i < columns.size() && i < list->columnCount(); ++i)
        list->headerItem()->setText(i, columns.at(i));
}

void setFixed(QWidget* widget)
{
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void setPolicy(QWidget* widget, QSizePolicy::Policy h, QSizePolicy::Policy v)
{
    widget->setSizePolicy(h, v);
}

} // namespace FormKit
