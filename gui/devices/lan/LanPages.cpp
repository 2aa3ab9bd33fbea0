/*
 * Supplies the config pages of the LAN device windows: the global settings pages, which hook the
 * device's display name to their host name field, and the wireless page with its key check.
 * CWireless only builds and names widgets; it knows neither port nor server, and CAPDialog fills
 * it, connects its signals and writes the edits to the device. The constructor creates every
 * widget without its text, then calls languageChange, which sets all the texts and so needs every
 * widget to exist.
 */
#include "gui/devices/lan/LanPages.h"

#include "documents/ActivityFile.h"
#include "gui/devices/frame/WindowEdits.h"
#include "engine/devices/Device.h"
#include "gui/devices/frame/DisplayNameField.h"
#include "gui/devices/frame/GlobalPageActions.h"
#include "gui/devices/frame/PortPages.h"
#include "gui/devices/router/SwitchPages.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QWhatsThis>

namespace {

// Gives the button the object name it can be found by. The wireless page passes empty text,
// because languageChange sets the wording later.
QRadioButton* radio(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Only the box and its text take a click: a button stretched over its cell would look clickable beside it.
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return button;
}

} // namespace

// --- Global Settings -------------------------------------------------------------------------------------

CAPGlobal::CAPGlobal(Device::CDevice* device, QWidget* parent, const char* name)
    : CAPGlobalSettings(parent, name)
{
    // The base class constructor has already run, so m_hostNameEdit can be handed over here. The
    // same holds for the three pages below.
    new CDisplayNameField(device, m_hostNameEdit, this);
}

CBridgeGlobal::CBridgeGlobal(Device::CDevice* device, QWidget* parent, const char* name)
    : CBridgeGlobalSettings(parent, name)
{
    new CDisplayNameField(device, m_hostNameEdit, this);
}

CHubGlobal::CHubGlobal(Device::CDevice* device, QWidget* parent, const char* name)
    : CHubGlobalSettings(parent, name)
{
    new CDisplayNameField(device, m_hostNameEdit, this);
}

CRepeaterGlobal::CRepeaterGlobal(Device::CDevice* device, QWidget* parent, const char* name)
    : CRepeaterGlobalSettings(parent, name)
{
    new CDisplayNameField(device, m_hostNameEdit, this);
}

// --- Wireless page ---------------------------------------------------------------------------------------

CWireless::CWireless(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    // A null name falls back to the class name, since fromLatin1 would otherwise leave the page
    // with an empty object name.
    setObjectName(name ? QString::fromLatin1(name) : QStringLiteral("CWireless"));
    const auto pageColour = [](QWidget* widget) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, QColor(248, 248, 248));
        widget->setPalette(palette);
        // Without this, Qt does not paint a child widget's own Window colour, and the palette
        // change above would not show.
        widget->setAutoFillBackground(true);
    };
    // White while the field takes keys; disabled, it keeps the program's grey.
    const auto white = [](QWidget* widget) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Active, QPalette::Base, Qt::white);
        palette.setColor(QPalette::Inactive, QPalette::Base, Qt::white);
        widget->setPalette(palette);
    };
    const auto label = [&](const char* labelName, QWidget* parentWidget) {
        auto* text = new QLabel(parentWidget);
        text->setObjectName(QString::fromLatin1(labelName));
        pageColour(text);
        // Labels take the focus on a click, so clicking beside an edit field leaves that field,
        // and leaving it is what applies the edit.
        text->setFocusPolicy(Qt::ClickFocus);
        return text;
    };
    const auto rule = [this](const char* lineName) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QString::fromLatin1(lineName));
        frame->setFrameShape(QFrame::HLine);
        frame->setFrameShadow(QFrame::Sunken);
        return frame;
    };
    pageColour(this);
    QFont verdana = font();
    verdana.setFamily(QStringLiteral("Verdana"));
    verdana.setPointSize(10);
    setFont(verdana);
    auto* top = new QVBoxLayout(this);
    top->setObjectName(QStringLiteral("CWirelessLayout"));
    top->setContentsMargins(11, 11, 11, 11);
    top->setSpacing(0);
    m_widgetHeading = label("m_widgetHeading", this);
    m_widgetHeading->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Starts from the font the label inherits from the page, so only the size differs: Verdana at
    // 12 points instead of 10.
    QFont heading = m_widgetHeading->font();
    heading.setPointSize(12);
    m_widgetHeading->setFont(heading);
    m_widgetHeading->setTextFormat(Qt::PlainText);
    m_widgetHeading->setAlignment(Qt::AlignCenter);
    top->addWidget(m_widgetHeading);
    line4 = rule("line4");
    top->addWidget(line4);
    auto* layout2 = new QHBoxLayout();
    layout2->setObjectName(QStringLiteral("layout2"));
    layout2->setSpacing(6);
    m_portStatusLabel = label("m_portStatusLabel", this);
    m_portStatusLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    m_portStatusLabel->setTextFormat(Qt::PlainText);
    layout2->addWidget(m_portStatusLabel);
    m_portStatusCheckBox = new QCheckBox(this);
    m_portStatusCheckBox->setObjectName(QStringLiteral("m_portStatusCheckBox"));
    m_portStatusCheckBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_portStatusCheckBox->setFocusPolicy(Qt::StrongFocus);
    layout2->addWidget(m_portStatusCheckBox);
    top->addLayout(layout2);
    line3 = rule("line3");
    top->addWidget(line3);
    auto* network = new QHBoxLayout();
    network->setObjectName(QStringLiteral("m_networkLayout"));
    network->setSpacing(6);
    m_SSIDLabel = label("m_SSIDLabel", this);
    network->addWidget(m_SSIDLabel);
    // This kind of field reports when it loses the focus; CAPDialog connects to that signal to
    // apply the SSID, and does the same for the key below.
    m_SSIDEdit = new CLostFocusLineEdit(this, "m_SSIDEdit");
    m_SSIDEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_SSIDEdit->setMinimumSize(150, 20);
    white(m_SSIDEdit);
    network->addWidget(m_SSIDEdit);
    top->addLayout(network);

    buttonGroup1 = new QGroupBox(this);
    buttonGroup1->setObjectName(QStringLiteral("buttonGroup1"));
    // Focusable by click for the same reason as the labels: a click on the empty part of the box
    // ends an edit in the key field.
    buttonGroup1->setFocusPolicy(Qt::ClickFocus);
    auto* column = new QVBoxLayout(buttonGroup1);
    column->setContentsMargins(11, 11, 11, 11);
    column->setSpacing(6);
    auto* security = new QVBoxLayout();
    security->setAlignment(Qt::AlignTop);
    column->addLayout(security);
    radioDisabled = radio(QString(), "radioDisabled", buttonGroup1);
    radioWEP = radio(QString(), "radioWEP", buttonGroup1);
    // Exclusive, so choosing one radio clears the other and both emit toggled. The ids 0 and 1
    // equal the authentication types that CAPDialog writes for Disabled and WEP. Neither radio is
    // checked here; showWirelessPage picks one when it has a server to read.
    m_securityButtons = new QButtonGroup(this);
    m_securityButtons->setExclusive(true);
    m_securityButtons->addButton(radioDisabled, 0);
    m_securityButtons->addButton(radioWEP, 1);
    security->addWidget(radioDisabled);
    security->addWidget(radioWEP);
    auto* layout14 = new QHBoxLayout();
    layout14->setObjectName(QStringLiteral("layout14"));
    layout14->setSpacing(6);
    // Indents the key row by 14 pixels, setting it off as a detail of the WEP choice above it.
    layout14->addItem(new QSpacerItem(14, 11, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_KeyLabel = label("m_KeyLabel", buttonGroup1);
    layout14->addWidget(m_KeyLabel);
    m_KeyEdit = new CLostFocusLineEdit(buttonGroup1, "m_KeyEdit");
    m_KeyEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_KeyEdit->setMinimumSize(150, 20);
    white(m_KeyEdit);
    layout14->addWidget(m_KeyEdit);
    security->addLayout(layout14);
    top->addWidget(buttonGroup1);
    // Takes up the spare height, so the rows stay together at the top when the page is stretched.
    top->addItem(new QSpacerItem(20, 101, QSizePolicy::Minimum, QSizePolicy::Expanding));

    languageChange();
    // Comes after languageChange so that the size hint includes the texts. Each dimension is the
    // larger of the two: a hint of 400 by 300 would give 400 by 341.
    resize(QSize(369, 341).expandedTo(minimumSizeHint()));
}

void CWireless::languageChange()
{
    setWindowTitle(tr("Wireless Configuration"));
    // Only a first heading; showWirelessPage replaces it with the port's name once the page is
    // built.
    m_widgetHeading->setText(tr("Wireless"));
    m_portStatusLabel->setText(tr("Port Status"));
    m_portStatusCheckBox->setText(tr("On"));
    m_SSIDLabel->setText(tr("SSID"));
    buttonGroup1->setTitle(tr("Security Mode"));
    radioDisabled->setText(tr("Disabled"));
    radioWEP->setText(tr("WEP"));
    m_KeyLabel->setText(tr("Key"));
}

// Returns the message to show, or an empty string for a usable key. The context names the
// translation group, so the caller's class decides where the wording is looked up.
QString wepKeyError(const QString& key, const char* context)
{
    // Length is checked first, so a five-character key gets this message whatever it contains, and
    // an empty key fails here too.
    if (key.size() != 10)
        return QCoreApplication::translate(context, "Key should be 10 Hex digits long.");
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        // Compares with the plain ASCII ranges, so digits from other scripts are refused. Both
        // letter cases pass: "00aaBBccDD" is accepted, while "00aaBBccDG" fails at its last
        // character.
        const bool hex = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (!hex)
            return QCoreApplication::translate(context, "Key should consists of Hex digits only.");
    }
    return QString();
}
