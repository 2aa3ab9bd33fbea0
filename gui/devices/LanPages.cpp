/*
 * Builds the settings pages of simple LAN devices: a display-name page, a wired port form and a
 * wireless form, plus a check for WEP keys. The name page is live: each text change goes through
 * the shared rename action, and a signal carries the device on when that reports success. Four
 * thin subclasses give the name page its caption for an access point, bridge, hub or repeater. The
 * port forms are bare layouts that connect no signals and load no port, so whoever uses them fills
 * the fields and reacts to them. The key check stands apart and returns its verdict as a message.
 */
#include "gui/devices/LanPages.h"

#include "documents/ActivityFile.h"
#include "gui/devices/WindowEdits.h"
#include "engine/devices/Device.h"
#include "gui/devices/GlobalPageActions.h"
#include "gui/devices/PortPages.h"
#include "gui/devices/SwitchPages.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QWhatsThis>

namespace {

QLabel* pageHeading(const QString& text, QWidget* parent)
{
    auto* heading = new QLabel(text, parent);
    heading->setObjectName(QStringLiteral("m_widgetHeading"));
    heading->setAlignment(Qt::AlignCenter);
    // The font is copied, made bold and set back, because QLabel hands out its font read-only;
    // family and size stay those the label already had.
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    return heading;
}

QRadioButton* radio(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Only the box and its text take a click: a button stretched over its cell would look clickable beside it.
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return button;
}

QCheckBox* autoBox(const char* name, QWidget* parent)
{
    // A free function has no tr() of its own, so the context is spelled out. It has to match the
    // class name under which "Auto" is translated, or the English text shows.
    auto* box = new QCheckBox(QCoreApplication::translate("CBridgeHubPortForm", "Auto"), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return box;
}

} // namespace

// --- Global Settings -------------------------------------------------------------------------------------

CLanGlobal::CLanGlobal(const QString& caption, Device::CDevice* device, QWidget* parent, const char* name)
    : QWidget(parent)
    , m_device(device)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    m_widgetHeading = pageHeading(tr("Global Settings"), this);
    layout->addWidget(m_widgetHeading);
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    m_hostnameLabel = new QLabel(tr("Display Name"), this);
    m_hostnameLabel->setObjectName(QStringLiteral("m_hostnameLabel"));
    m_hostNameEdit = new QLineEdit(this);
    m_hostNameEdit->setObjectName(QStringLiteral("m_hostNameEdit"));
    row->addWidget(m_hostnameLabel);
    row->addWidget(m_hostNameEdit, 1);
    layout->addStretch();
    // Filled before it listens, so that filling renames nothing.
    if (m_device)
        m_hostNameEdit->setText(m_device->getName());
    // textChanged fires for setText() as well as for typing, so any later refill of the field from
    // code also runs the rename unless signals are blocked first.
    connect(m_hostNameEdit, &QLineEdit::textChanged, this, &CLanGlobal::hostNameChanged);
    // The page sees the field's events before the field does, which is what lets eventFilter()
    // below act ahead of an edit.
    m_hostNameEdit->installEventFilter(this);
}

// Runs on every change of the text, not once at the end of editing, so each keystroke is a rename
// attempt. The signal goes out only when the action returns true; listeners hear nothing
// otherwise.
void CLanGlobal::hostNameChanged()
{
    if (GlobalPageActions::applyDisplayName(m_device, m_hostNameEdit))
        emit nameChanged(m_device);
}

// The rename warning only looks on: its outcome is not used here, and the base class's false lets
// the event go on to the field. Returning true instead would swallow the user's typing.
bool CLanGlobal::eventFilter(QObject* watched, QEvent* event)
{
    warnOfRenameInActivity(watched, event, m_hostNameEdit);
    return QWidget::eventFilter(watched, event);
}

// The subclasses differ only in the window caption; the heading inside the page stays "Global
// Settings". Calling tr() before the base is built is fine because it is static.
CAPGlobal::CAPGlobal(Device::CDevice* device, QWidget* parent, const char* name)
    : CLanGlobal(tr("AP Global Settings"), device, parent, name)
{
}

CBridgeGlobal::CBridgeGlobal(Device::CDevice* device, QWidget* parent, const char* name)
    : CLanGlobal(tr("Bridge Global Settings"), device, parent, name)
{
}

CHubGlobal::CHubGlobal(Device::CDevice* device, QWidget* parent, const char* name)
    : CLanGlobal(tr("Hub Global Settings"), device, parent, name)
{
}

CRepeaterGlobal::CRepeaterGlobal(Device::CDevice* device, QWidget* parent, const char* name)
    : CLanGlobal(tr("Repeater Global Settings"), device, parent, name)
{
}

// --- Wired port pages ------------------------------------------------------------------------------------

CBridgeHubPortForm::CBridgeHubPortForm(EKind kind, QWidget* parent, const char* name)
    : QWidget(parent)
    , m_kind(kind)
{
    setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(this);
    // The heading starts empty because the form is given a kind but no port; its text has to be
    // set from outside.
    m_widgetHeading = pageHeading(QString(), this);
    layout->addWidget(m_widgetHeading);
    auto* grid = new QGridLayout();
    layout->addLayout(grid);
    m_portStatusLabel = new QLabel(tr("Port Status"), this);
    m_portStatusLabel->setObjectName(QStringLiteral("m_portStatusLabel"));
    m_portStatusCheckBox = new QCheckBox(tr("On"), this);
    m_portStatusCheckBox->setObjectName(QStringLiteral("m_portStatusCheckBox"));
    m_portStatusCheckBox->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    grid->addWidget(m_portStatusLabel, 0, 0);
    grid->addWidget(m_portStatusCheckBox, 0, 1);
    // The empty third column takes the spare width, keeping the check box next to its label.
    grid->setColumnStretch(2, 1);

    // Each group holds its radios, so that the bandwidth and duplex choices exclude only their own kind.
    auto* bandwidth = new QGroupBox(tr("Bandwidth"), this);
    bandwidth->setObjectName(QStringLiteral("m_bandwidthGroup"));
    auto* bandwidthRow = new QHBoxLayout(bandwidth);
    auto* duplex = new QGroupBox(tr("Duplex"), this);
    duplex->setObjectName(QStringLiteral("m_duplexGroup"));
    auto* duplexRow = new QHBoxLayout(duplex);
    // Only the members of the branch taken are assigned: fibre has one speed and one duplex radio,
    // copper has the Auto boxes and the separate radios. Code using the form must go by the kind
    // before touching either set.
    if (isFibre()) {
        m_bandwidthRadio = radio(kind == eFiberFastEthernet ? tr("100 Mbps") : tr("1000 Mbps"), "m_bandwidthRadio",
            bandwidth);
        bandwidthRow->addWidget(m_bandwidthRadio);
        m_duplexRadio = radio(tr("Full Duplex"), "m_duplexRadio", duplex);
        duplexRow->addWidget(m_duplexRadio);
    } else {
        // Auto is a check box and so stays outside the radios' mutual exclusion: it can be ticked
        // while a speed is chosen. Nothing here disables the radios when it is.
        m_bandwidthCheckBox = autoBox("m_bandwidthCheckBox", bandwidth);
        bandwidthRow->addWidget(m_bandwidthCheckBox);
        m_ethRadio = radio(tr("10 Mbps"), "m_ethRadio", bandwidth);
        bandwidthRow->addWidget(m_ethRadio);
        // Speeds add up by kind: eEthernet offers 10 only, eGigabitEthernet offers 10, 100 and
        // 1000, and any other copper kind stops at 100.
        if (kind != eEthernet) {
            m_fastEthRadio = radio(tr("100 Mbps"), "m_fastEthRadio", bandwidth);
            bandwidthRow->addWidget(m_fastEthRadio);
        }
        if (kind == eGigabitEthernet) {
            m_gigEthRadio = radio(tr("1000 Mbps"), "m_gigEthRadio", bandwidth);
            bandwidthRow->addWidget(m_gigEthRadio);
        }
        m_duplexCheckBox = autoBox("m_duplexCheckBox", duplex);
        duplexRow->addWidget(m_duplexCheckBox);
        m_fullDuplexRadio = radio(tr("Full Duplex"), "m_fullDuplexRadio", duplex);
        m_halfDuplexRadio = radio(tr("Half Duplex"), "m_halfDuplexRadio", duplex);
        duplexRow->addWidget(m_fullDuplexRadio);
        duplexRow->addWidget(m_halfDuplexRadio);
    }
    bandwidthRow->addStretch();
    duplexRow->addStretch();
    layout->addWidget(bandwidth);
    layout->addWidget(duplex);
    layout->addStretch();
}

// --- Wireless page ---------------------------------------------------------------------------------------

CWireless::CWireless(QWidget* parent, const char* name)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(this);
    m_widgetHeading = pageHeading(QString(), this);
    layout->addWidget(m_widgetHeading);
    auto* grid = new QGridLayout();
    layout->addLayout(grid);
    m_portStatusLabel = new QLabel(tr("Port Status"), this);
    m_portStatusLabel->setObjectName(QStringLiteral("m_portStatusLabel"));
    m_portStatusCheckBox = new QCheckBox(tr("On"), this);
    m_portStatusCheckBox->setObjectName(QStringLiteral("m_portStatusCheckBox"));
    m_portStatusCheckBox->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    grid->addWidget(m_portStatusLabel, 0, 0);
    grid->addWidget(m_portStatusCheckBox, 0, 1);
    grid->setColumnStretch(2, 1);
    m_SSIDLabel = new QLabel(tr("SSID"), this);
    m_SSIDLabel->setObjectName(QStringLiteral("m_SSIDLabel"));
    m_SSIDEdit = new CLostFocusLineEdit(this, "m_SSIDEdit");
    grid->addWidget(m_SSIDLabel, 1, 0);
    // Spans the stretching third column too, so the field grows with the page while the check box
    // above stays small.
    grid->addWidget(m_SSIDEdit, 1, 1, 1, 2);

    buttonGroup1 = new QGroupBox(tr("Security Mode"), this);
    buttonGroup1->setObjectName(QStringLiteral("buttonGroup1"));
    auto* security = new QGridLayout(buttonGroup1);
    radioDisabled = radio(tr("Disabled"), "radioDisabled", buttonGroup1);
    radioWEP = radio(tr("WEP"), "radioWEP", buttonGroup1);
    m_securityButtons = new QButtonGroup(this);
    m_securityButtons->setExclusive(true);
    // The ids are what the group reports for the choice: 0 for Disabled, 1 for WEP. Neither radio
    // is checked here, so checkedId() is -1 until one is set.
    m_securityButtons->addButton(radioDisabled, 0);
    m_securityButtons->addButton(radioWEP, 1);
    m_KeyLabel = new QLabel(tr("Key"), buttonGroup1);
    m_KeyLabel->setObjectName(QStringLiteral("m_KeyLabel"));
    m_KeyEdit = new CLostFocusLineEdit(buttonGroup1, "m_KeyEdit");
    security->addWidget(radioDisabled, 0, 0);
    security->addWidget(radioWEP, 0, 1);
    security->addWidget(m_KeyLabel, 1, 0);
    security->addWidget(m_KeyEdit, 1, 1, 1, 2);
    security->setColumnStretch(2, 1);
    layout->addWidget(buttonGroup1);
    layout->addStretch();
}

// Returns an empty string for a good key, otherwise the message to show, translated in the
// caller's context. Length is tested first, so "12G" gets the length message, while "12345ABCDG"
// passes it and fails on the G. Nothing is trimmed: a trailing space counts as a character.
QString wepKeyError(const QString& key, const char* context)
{
    if (key.size() != 10)
        return QCoreApplication::translate(context, "Key should be 10 Hex digits long.");
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        // Plain ASCII ranges are compared because QChar::isDigit() would also accept decimal
        // digits of other scripts. Both letter cases pass.
        const bool hex = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (!hex)
            return QCoreApplication::translate(context, "Key should consists of Hex digits only.");
    }
    return QString();
}
