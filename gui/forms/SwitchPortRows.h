#pragma once

class QBoxLayout;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPixmap;
class QPushButton;
class QVBoxLayout;
class QWidget;

// What the switch port pages share: the drop-down arrow, the two drop-down boxes and the bottom filler.
namespace SwitchPortRows {

// Drawn in the page colour on the page colour: it keeps a strip of up to 12 pixels under the last row.
inline constexpr const char* kBottomFiller =
    "<font size=\"+2\"><font color=\"#F8F8F8\" face=\"Verdana\">Subnet Mask</font></font>";

// The 16 x 19 down arrow the drop-down buttons show.
QPixmap arrowPixmap();

// A framed box holding a text and the arrow button, as the mode and VLAN boxes are built.
void dropDown(QWidget* form, const QPixmap& arrow, const char* frameName, QFrame*& frame, const char* frameLayoutName,
    QVBoxLayout*& frameLayout, const char* rowName, QHBoxLayout*& row, const char* textName, QLabel*& text,
    const char* buttonName, QPushButton*& button, bool buttonTakesFocus);

QLabel* bottomFiller(QWidget* form);

} // namespace SwitchPortRows
