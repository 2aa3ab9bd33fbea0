/*
 * Builds the widgets the home router's web pages are made of. threePanels() lays out the columns
 * first; the other helpers then create one named child of the parent they are given, place it at
 * fixed coordinates and colour it through its palette. The parent owns what is created, so the
 * returned pointers need no deleting. The two pictures are painted on first use and kept, and
 * homeRouter() narrows a general device to the wireless router the pages work on.
 */
#include "gui/devices/homerouter/HomeRouterWebLook.h"

#include "engine/devices/home/WirelessRouter.h"
#include "gui/devices/frame/PortPages.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>

namespace ZanTrixLook {

namespace {

// Hands back the same pointer with its own type, so that a widget can be created and named in one
// expression without a cast.
template <class T> T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The height is only a minimum: the maximum of 32767 lets a panel grow with its form. A font set
// on the panel passes down to children that set none of their own, which is how the verdana flag
// reaches the labels inside.
QFrame* makePanel(QWidget* form, const char* name, int minWidth, int maxWidth, int height, const QColor& colour,
    bool verdana)
{
    auto* panel = named(new QFrame(form), name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Plain);
    panel->setMinimumSize(minWidth, height);
    panel->setMaximumSize(maxWidth, 32767);
    setBackground(panel, colour);
    if (verdana) {
        QFont font = panel->font();
        font.setFamily(QStringLiteral("Verdana"));
        panel->setFont(font);
    }
    return panel;
}

} // namespace

// Only what lies behind the widgets: the boxes keep the program's own white, and its grey where they take no
// keys, on every page colour.
void setBackground(QWidget* widget, const QColor& colour)
{
    // The change is made on a copy of the widget's own palette, so its other colour roles stay as
    // they were. Without the auto fill a child widget leaves its background unpainted and the
    // parent shows through.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The outer layout installs itself on the form, so the form must not have a layout yet. The name
// comes from metaObject(), which is virtual: called while a base constructor runs, it gives the
// base class, as in "CBaseWirelessSettingsLayout".
SPanels threePanels(QWidget* form, const SPanelSizes& sizes)
{
    SPanels panels;
    panels.outer = new QHBoxLayout(form);
    panels.outer->setObjectName(form->metaObject()->className() + QStringLiteral("Layout"));
    panels.outer->setContentsMargins(0, 0, 0, 0);
    panels.outer->setSpacing(0);
    panels.layout10 = new QHBoxLayout();
    panels.layout10->setObjectName(QStringLiteral("layout10"));
    panels.layout10->setContentsMargins(0, 0, 0, 0);
    panels.layout10->setSpacing(0);
    panels.left = makePanel(form, "m_leftPanel", sizes.leftMin, sizes.leftMax, sizes.height, sizes.leftColour, true);
    panels.middle
        = makePanel(form, "m_middlePanel", sizes.middleMin, sizes.middleMax, sizes.height, QColor(255, 255, 255), true);
    panels.right
        = makePanel(form, "m_rightPanel", sizes.rightMin, sizes.rightMax, sizes.height, sizes.rightColour, false);
    // Fixed widths at the sides leave the spare width to the middle panel, up to its maximum.
    panels.left->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    panels.right->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    panels.layout10->addWidget(panels.left);
    panels.layout10->addWidget(panels.middle);
    panels.layout10->addWidget(panels.right);
    panels.outer->addLayout(panels.layout10);
    return panels;
}

QLabel* label(QWidget* parent, const char* name, const QRect& place, const QColor& colour)
{
    auto* label = named(new QLabel(parent), name);
    label->setGeometry(place);
    label->setWordWrap(true);
    setBackground(label, colour);
    return label;
}

QLabel* heading(QWidget* parent, const char* name, const QRect& place)
{
    auto* label = named(new QLabel(parent), name);
    label->setGeometry(place);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    return label;
}

// QLabel guesses the format of its text by default, so a network name such as "<b>x</b>" would
// turn into bold type; plain text shows it as typed. Without word wrap a long value is cut at the
// label's edge instead of running into a second line.
QLabel* value(QWidget* parent, const char* name, const QRect& place)
{
    QLabel* shown = label(parent, name, place);
    shown->setTextFormat(Qt::PlainText);
    shown->setWordWrap(false);
    return shown;
}

QLabel* strip(QWidget* parent, const char* name, const QRect& place, const QColor& colour)
{
    auto* label = named(new QLabel(parent), name);
    label->setGeometry(place);
    setBackground(label, colour);
    return label;
}

// The picture is a background brush, not the label's pixmap, so it repeats: a strip wider than 115
// pixels starts a second copy, and the label can still carry text on top.
QLabel* pictureStrip(QWidget* parent, const char* name, const QRect& place)
{
    auto* label = named(new QLabel(parent), name);
    label->setGeometry(place);
    QPalette palette = label->palette();
    palette.setBrush(QPalette::Window, QBrush(cornerPicture()));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    return label;
}

QPushButton* webButton(QWidget* parent, const char* name, const QRect& place, const QColor& colour)
{
    auto* button = named(new QPushButton(parent), name);
    button->setGeometry(place);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    // A mouse press moves the keyboard focus to the button, so a box being edited loses its focus
    // before the click is reported.
    button->setFocusPolicy(Qt::StrongFocus);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::ButtonText, Qt::white);
    button->setPalette(palette);
    // Most styles paint no background for a flat button until it is pressed. The fill supplies the
    // colour, without which the white caption would stand on the bare page.
    button->setAutoFillBackground(true);
    return button;
}

// A text area paints its background from the Base role, so setBackground(), which sets Window,
// would not colour it. With setOpenLinks(false) a clicked link is only signalled and the help text
// stays in place.
QTextBrowser* helpBrowser(QWidget* parent, const QRect& place, const QColor& colour)
{
    auto* help = named(new QTextBrowser(parent), "m_txtHelp");
    help->setGeometry(place);
    help->setMinimumSize(50, 10);
    help->setFrameShape(QFrame::NoFrame);
    help->setOpenLinks(false);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(7);
    help->setFont(font);
    QPalette palette = help->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Text, Qt::white);
    help->setPalette(palette);
    return help;
}

// A maxLength of zero or less, such as the default -1, leaves the box's own limit in force; 3
// would stop typing after three characters.
CLostFocusLineEdit* edit(QWidget* parent, const char* name, const QRect& place, int maxLength)
{
    auto* box = new CLostFocusLineEdit(parent, name);
    box->setGeometry(place);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

QFrame* line(QWidget* parent, const char* name, const QRect& place, int width)
{
    auto* separator = named(new QFrame(parent), name);
    separator->setGeometry(place);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setLineWidth(width);
    return separator;
}

// Painted once, on the first call, which must come after the application object exists because
// pixmaps need it. Later calls return copies that share the same pixels.
QPixmap bannerPicture()
{
    static const QPixmap picture = [] {
        QPixmap banner(620, 49);
        QPainter p(&banner);
        QLinearGradient sky(0, 0, 620, 0);
        sky.setColorAt(0, QColor(24, 28, 70));
        sky.setColorAt(1, QColor(102, 102, 204));
        p.fillRect(banner.rect(), sky);
        p.setRenderHint(QPainter::Antialiasing);
        // Three arcs of a radio wave beside the name.
        p.setPen(QPen(QColor(255, 255, 255, 200), 2));
        // The square moves out by 6 and grows by 12 each time, so the arcs keep one centre at (24,
        // 24): sides 20, 32 and 44. Angles count in sixteenths of a degree, so each arc starts at
        // 30 degrees and spans 120, opening upwards.
        for (int i = 0; i < 3; ++i)
            p.drawArc(QRect(14 - 6 * i, 14 - 6 * i, 20 + 12 * i, 20 + 12 * i), 30 * 16, 120 * 16);
        QFont name(QStringLiteral("Verdana"));
        name.setPixelSize(22);
        name.setBold(true);
        p.setFont(name);
        p.setPen(Qt::white);
        p.drawText(QRect(60, 0, 300, 49), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("ZanTrix"));
        QFont model(QStringLiteral("Verdana"));
        model.setPixelSize(11);
        p.setFont(model);
        p.setPen(QColor(220, 220, 255));
        p.drawText(QRect(300, 0, 308, 49), Qt::AlignVCenter | Qt::AlignRight,
            QStringLiteral("Wireless-G Broadband Router  HKS857V"));
        return banner;
    }();
    return picture;
}

QPixmap cornerPicture()
{
    static const QPixmap picture = [] {
        QPixmap corner(115, 40);
        corner.fill(QColor(102, 102, 204));
        QPainter p(&corner);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // Five dots with centres at x = 20, 40, 60, 80 and 100, growing more opaque to the right:
        // alpha 40, 75, 110, 145 and 180. A sixth would need alpha 215 and lie at x = 120, outside
        // the picture.
        for (int i = 0; i < 5; ++i) {
            p.setBrush(QColor(255, 255, 255, 40 + 35 * i));
            p.drawEllipse(QPointF(20 + 20 * i, 20), 6.0, 6.0);
        }
        return corner;
    }();
    return picture;
}

// Gives null both for a null device and for a device of another kind, so one test by the caller
// covers the two cases.
Device::CWirelessRouter* homeRouter(Device::CDevice* device)
{
    return dynamic_cast<Device::CWirelessRouter*>(device);
}

} // namespace ZanTrixLook
