#pragma once

#include <QtCore/QSize>

class CLostFocusLineEdit;
class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

// The display-name page the access point, bridge, hub, repeater and cloud share, under their own class names.
namespace DisplayNameRows {

void build(QWidget* form, const char* name, const char* className, QVBoxLayout*& top, QHBoxLayout*& titleLayout,
    QLabel*& heading, QFrame*& line1, QHBoxLayout*& hostnameLayout, QLabel*& hostnameLabel, CLostFocusLineEdit*& edit,
    QFrame*& line2);
void finish(QWidget* form, QSize designed);

} // namespace DisplayNameRows
