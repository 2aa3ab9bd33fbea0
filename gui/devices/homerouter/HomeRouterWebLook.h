#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QPixmap>

class CLostFocusLineEdit;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTextBrowser;
class QWidget;
namespace Device {
class CDevice;
class CWirelessRouter;
}

// The look the home router's web pages share: three panels side by side (titles, fields at fixed places, help)
// over a 40-pixel foot strip, with flat white-on-blue buttons and a small picture in the right-hand corner.
namespace ZanTrixLook {

struct SPanels {
    QHBoxLayout* outer = nullptr;
    QHBoxLayout* layout10 = nullptr;
    QFrame* left = nullptr;
    QFrame* middle = nullptr;
    QFrame* right = nullptr;
};

struct SPanelSizes {
    int leftMin;
    int leftMax;
    int middleMin;
    int middleMax;
    int rightMin;
    int rightMax;
    int height;
    QColor leftColour = QColor(231, 231, 231);
    QColor rightColour = QColor(102, 102, 204);
};

// The form's two box layouts (the outer one named after the form with "Layout") and its three panels.
SPanels threePanels(QWidget* form, const SPanelSizes& sizes);
void setBackground(QWidget* widget, const QColor& colour);

QLabel* label(QWidget* parent, const char* name, const QRect& place, const QColor& colour = QColor(255, 255, 254));
// A section title: white rich text on black, centred with word wrap.
QLabel* heading(QWidget* parent, const char* name, const QRect& place);
// A value the router holds: shown as plain text, never as markup.
QLabel* value(QWidget* parent, const char* name, const QRect& place);
QLabel* strip(QWidget* parent, const char* name, const QRect& place, const QColor& colour);
QLabel* pictureStrip(QWidget* parent, const char* name, const QRect& place);
QPushButton* webButton(QWidget* parent, const char* name, const QRect& place, const QColor& colour);
QTextBrowser* helpBrowser(QWidget* parent, const QRect& place, const QColor& colour);
CLostFocusLineEdit* edit(QWidget* parent, const char* name, const QRect& place, int maxLength = -1);
QFrame* line(QWidget* parent, const char* name, const QRect& place, int width = 1);

// Drawn by the program: the 620 x 49 banner and the 115 x 40 corner picture.
QPixmap bannerPicture();
QPixmap cornerPicture();

Device::CWirelessRouter* homeRouter(Device::CDevice* device);

} // namespace ZanTrixLook
