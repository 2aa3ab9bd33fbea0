#pragma once

#include <QtCore/QPoint>
#include <QtCore/QRect>

#include <optional>

class QWidget;

// Where windows open: wholly on the free part of the screen, however large they were made or wherever they
// were last left.

// The rectangle moved, and shrunk first where it is larger, so that it lies inside the area.
QRect placeInside(const QRect& wanted, const QRect& area);

// The free part (without panels and docks of the desktop) of the widget's screen, or of the primary screen.
QRect availableArea(const QWidget* widget);

// Sizes and moves a top-level window, before it is shown or after: no larger than the free part of the
// anchor's screen and wholly on it, its frame taken to be as wide as the shown anchor's. The window goes to
// the frame position given, else it is centred on the anchor.
void placeOnScreen(QWidget* window, const QWidget* anchor, std::optional<QPoint> framePosition = std::nullopt);
