#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QSize>
#include <QtCore/QStringList>
#include <QtWidgets/QSizePolicy>

#include <initializer_list>

class CButtonGroupBox;
class CLostFocusLineEdit;
class QBoxLayout;
class QCheckBox;
class QColor;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QTreeWidget;
class QVBoxLayout;
class QWidget;

// The building blocks every page form is made of: the page colour, named widgets, rows, lines and boxes.
namespace FormKit {

inline constexpr int kPageGrey = 248;

template <class T> T* named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// Names the form (its class name when none is given) and gives it the page colour and, if asked, Verdana 10.
void startPage(QWidget* form, const char* name, const char* className, bool verdana10 = true);
// Sizes the form to its designed size or what its layout needs, whichever is larger; a widget designed Ignored
// takes the room its rows leave, as designed.
void finishPage(QWidget* form, QSize designed);

void setPageColour(QWidget* widget);
void setForeground(QWidget* widget, const QColor& colour);
void setBackground(QWidget* widget, const QColor& colour);
void setFontSize(QWidget* widget, int points, bool bold = false);
void setFontFamily(QWidget* widget, const QString& family);

QVBoxLayout* vbox(const char* name, int margin, int spacing, QWidget* on = nullptr);
QHBoxLayout* hbox(const char* name, int margin, int spacing, QWidget* on = nullptr);
QSpacerItem* spacer(int w, int h, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical);

// The interface pages' heading: 12 points, centred, plain, Expanding x Fixed on the page colour.
QLabel* heading(QWidget* parent, const char* name, int points = 12);
// A row label: page colour, click focus, plain text unless told otherwise.
QLabel* rowLabel(QWidget* parent, const char* name, QSizePolicy::Policy h = QSizePolicy::Preferred,
    QSizePolicy::Policy v = QSizePolicy::Preferred);
QFrame* line(QWidget* parent, const char* name, int width = 1);
QCheckBox* checkBox(QWidget* parent, const char* name);
QRadioButton* radio(QWidget* parent, const char* name);
QPushButton* button(QWidget* parent, const char* name);
QComboBox* combo(QWidget* parent, const char* name);
CLostFocusLineEdit* edit(QWidget* parent, const char* name);
CButtonGroupBox* group(QWidget* parent, const char* name, bool framed);
// The box inside a group that holds its row of buttons.
QBoxLayout* groupInner(CButtonGroupBox* group, bool vertical);
// A radio button made in a group and numbered there.
QRadioButton* groupRadio(CButtonGroupBox* group, const char* name);

// A list view: boxed, one selected row at a time, no root decoration, its last column stretched; the columns
// are added with their labels here and relabelled by languageChange().
QTreeWidget* listView(QWidget* parent, const char* name, const QStringList& columns, bool allColumnsFocus);
// Gives the list's column labels again without adding columns.
void relabel(QTreeWidget* list, const QStringList& columns);

void setFixed(QWidget* widget);
void setPolicy(QWidget* widget, QSizePolicy::Policy h, QSizePolicy::Policy v);
// Tab walks the widgets in the order given, the order they are drawn in, whatever order they were made in.
void tabOrder(std::initializer_list<QWidget*> chain);

} // namespace FormKit
