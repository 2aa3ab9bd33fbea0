#pragma once

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>

class QWidget;

// Where the activity's own windows go over the main window: on the workspace's canvas, clear of the menu
// bar, the tool bar, the mode bars and their switches, so that none covers the way back or a control the
// student needs next.

// The canvas of the shown workspace in the main window's coordinates, without its scroll bars and without the
// corner the realtime/simulation switch takes; empty while the main window has no workspace.
QRect freeWorkspaceArea(const QWidget* main);

// The wizard's badge, `size` large: the canvas's top right corner, in the main window's coordinates.
QPoint badgePosition(const QWidget* main, QSize size);

// The instruction window's frame, `frame` large: the canvas's lower right corner, moved wholly onto the
// screen, in global coordinates.
QRect instructionWindowFrame(const QWidget* main, QSize frame);
