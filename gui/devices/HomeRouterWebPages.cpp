/*
 * Builds the home router's web pages and moves values between them and the simulated router. A
 * page comes as two classes: the base places widgets at fixed positions and writes fixed texts in
 * languageChange(), and the derived class keeps the device. Where a page shows live values,
 * refresh() reads them from the router over those texts, which works because the base constructor
 * has finished by then. On the pages that can be saved, saveChanges() writes the fields back and
 * cancelling is simply another refresh(). Both hold a CEngineLock while they exchange values with
 * the router.
 */
#include "gui/devices/HomeRouterWebPages.h"

#include "engine/core/Scheduler.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/home/WirelessRouter.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/wireless/WirelessCommon.h"
#include "gui/devices/HomeRouterWebLook.h"
#include "gui/devices/PortPages.h"
#include "gui/shell/GuiSeam.h"

#include <QtCore/QLoggingCategory>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextBrowser>

namespace {
// Off below warnings unless QT_LOGGING_RULES turns it on.
Q_LOGGING_CATEGORY(lcWebPages, "cx.gui.devices.web", QtWarningMsg)
} // namespace


namespace {

const QColor kPageButtonColour(66, 73, 140);
const QColor kPageStripColour(102, 102, 204);

// Returns the pointer with its own type, so the result can go straight into a typed member. The
// rectangle is relative to the widget's parent; no layout moves these widgets afterwards, so
// positions have to be kept free of overlaps by hand.
template <class T> T* pageNamed(T* widget, const char* name, const QRect& place)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(place);
    return widget;
}

QComboBox* pageCombo(QWidget* parent, const char* name, const QRect& place)
{
    auto* box = pageNamed(new QComboBox(parent), name, place);
    box->setEditable(false);
    return box;
}

// A pair of choices in an untitled group: exclusive by sharing the group as parent.
QGroupBox* pagePair(QWidget* parent, const char* name, const QRect& place, QRadioButton*& left, const char* leftName,
    QRadioButton*& right, const char* rightName, bool bold = true)
{
    auto* group = pageNamed(new QGroupBox(parent), name, place);
    // Both places are relative to the group and end at x 200 (110 + 90), so a group narrower than
    // 200 would cut off the right button. The two pointers are handed back through the reference
    // parameters.
    left = pageNamed(new QRadioButton(group), leftName, QRect(10, 8, 90, 20));
    right = pageNamed(new QRadioButton(group), rightName, QRect(110, 8, 90, 20));
    if (bold) {
        for (QRadioButton* radio : { left, right }) {
            QFont font = radio->font();
            font.setBold(true);
            radio->setFont(font);
        }
    }
    return group;
}

QString pageDotted(const CIpAddress& address)
{
    return QString::fromStdString(address.toString());
}

// A null device gives a null result, which is why setDevice() can be called with none. Callers
// test the result before using it, since a device need not run this process.
Wireless::CWirelessServerProcess* pageWirelessServerOf(Device::CDevice* device)
{
    return device ? device->getProcess<Wireless::CWirelessServerProcess>() : nullptr;
}

// The result is null when the device is no home router or when its web server has no login, so
// callers have to test it.
Device::CWebLogin* pageWebLoginOf(Device::CDevice* device)
{
    Device::CWirelessRouter* router = ZanTrixLook::homeRouter(device);
    return router ? dynamic_cast<Device::CWebLogin*>(router->getWebServer()) : nullptr;
}

// Compares code units with the three ASCII ranges, because QChar::isDigit() would also accept
// digits of other scripts. An empty string passes, as there is nothing to refuse; the caller
// therefore has to check the length itself.
bool pageIsHexKey(const QString& key)
{
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    return true;
}

} // namespace

// --- Basic Wireless Settings -----------------------------------------------------------------------------

CBaseWirelessSettings::CBaseWirelessSettings(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(QString::fromLatin1(name ? name : "CBaseWirelessSettings"));
    setMinimumSize(600, 370);
    const ZanTrixLook::SPanels panels = ZanTrixLook::threePanels(this, { 120, 126, 370, 495, 110, 110, 330 });
    m_leftPanel = panels.left;
    m_middlePanel = panels.middle;
    m_rightPanel = panels.right;
    label1_2_3 = ZanTrixLook::heading(m_leftPanel, "label1_2_3", QRect(0, 0, 126, 31));
    textLabel4 = ZanTrixLook::strip(m_leftPanel, "textLabel4", QRect(0, 330, 130, 40), Qt::black);
    QWidget* middle = m_middlePanel;
    // Captions start at x 10 and fields at x 170, in rows 40 apart from y 30 to y 230. The
    // coloured strip begins at y 330, so a further row has to end above that.
    labelMode = ZanTrixLook::label(middle, "labelMode", QRect(10, 30, 150, 21));
    comboMode = pageCombo(middle, "comboMode", QRect(170, 30, 150, 21));
    labelSSID = ZanTrixLook::label(middle, "labelSSID", QRect(10, 70, 150, 21));
    m_editSSID = ZanTrixLook::edit(middle, "m_editSSID", QRect(170, 70, 150, 21));
    labelBand = ZanTrixLook::label(middle, "labelBand", QRect(10, 110, 150, 21));
    comboBand = pageCombo(middle, "comboBand", QRect(170, 110, 150, 21));
    labelWidechannel = ZanTrixLook::label(middle, "labelWidechannel", QRect(10, 150, 150, 21));
    comboWChannel = pageCombo(middle, "comboWChannel", QRect(170, 150, 150, 21));
    labelSChannel = ZanTrixLook::label(middle, "labelSChannel", QRect(10, 190, 150, 21));
    comboSChannel = pageCombo(middle, "comboSChannel", QRect(170, 190, 150, 21));
    labelSSIDBroadcast = ZanTrixLook::label(middle, "labelSSIDBroadcast", QRect(10, 230, 150, 30));
    grpBtnSSIDBroadcast = pagePair(middle, "grpBtnSSIDBroadcast", QRect(170, 226, 210, 36), radioBroadcastEnabled,
        "radioBroadcastEnabled", radioBroadcastDisabled, "radioBroadcastDisabled");
    // Disabling the group disables both radio buttons in it as well. The choice is for show:
    // neither refresh() nor saveChanges() of the derived page touches it.
    grpBtnSSIDBroadcast->setEnabled(false);
    textLabel5 = ZanTrixLook::strip(middle, "textLabel5", QRect(0, 330, 500, 40), kPageStripColour);
    btnSave = ZanTrixLook::webButton(middle, "btnSave", QRect(110, 340, 110, 21), kPageButtonColour);
    btnCancel = ZanTrixLook::webButton(middle, "btnCancel", QRect(230, 340, 120, 21), kPageButtonColour);
    m_txtHelp = ZanTrixLook::helpBrowser(m_rightPanel, QRect(20, 40, 70, 20), kPageStripColour);
    textLabel6 = ZanTrixLook::pictureStrip(m_rightPanel, "textLabel6", QRect(0, 330, 115, 40));
    // Runs after the widgets above exist, since it writes to them without null checks. The class
    // name is spelled out because a call from a constructor cannot reach an override in a derived
    // class.
    CBaseWirelessSettings::languageChange();
    // expandedTo() takes the larger value for width and height separately: a hint of 640 x 300
    // would give 640 x 370.
    resize(minimumSizeHint().expandedTo(QSize(600, 370)));
    const QList<QWidget*> order { comboMode, m_editSSID, comboBand, comboWChannel, comboSChannel,
        radioBroadcastEnabled, radioBroadcastDisabled, btnSave, btnCancel, m_txtHelp };
    // setTabOrder() links two widgets at a time, so the list is walked in overlapping pairs: ten
    // entries give nine calls. The pairs have to be set from first to last, as each call puts the
    // second widget right after the first.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void CBaseWirelessSettings::languageChange()
{
    setWindowTitle(tr("Setup"));
    label1_2_3->setText(tr("<p align=\"right\"><b>Base Wireless Settings</b></p>"));
    labelMode->setText(tr("Network Mode:"));
    labelSSID->setText(tr("Network Name (SSID):"));
    labelBand->setText(tr("Radio Band:"));
    labelWidechannel->setText(tr("Wide Channel:"));
    labelSChannel->setText(tr("Standard Channel:"));
    labelSSIDBroadcast->setText(tr("SSID Broadcast:"));
    radioBroadcastEnabled->setText(tr("Enabled"));
    radioBroadcastDisabled->setText(tr("Disabled"));
    btnSave->setText(tr("Save Settings"));
    btnCancel->setText(tr("Cancel Changes"));
    m_txtHelp->setHtml(tr("<p align=\"center\"><b>Help...</b></p>"));
    // This is only the starting text. When the router has a wireless server, refresh() replaces it
    // with the name held there, so refresh() has to follow a call of this method.
    m_editSSID->setText(tr("zantrix"));
    const std::pair<QComboBox*, QString> items[] = { { comboMode, tr("Mixed") }, { comboBand, tr("Auto") },
        { comboWChannel, tr("Auto") }, { comboSChannel, tr("Auto") } };
    for (const auto& [box, item] : items) {
        // Clearing first keeps a repeated call from adding the same entry twice. Each of these
        // boxes ends up with a single entry.
        box->clear();
        box->addItem(item);
    }
}

CWirelessSettings::CWirelessSettings(QWidget* window, Device::CDevice* device, QWidget* parent, const char* name)
    : CBaseWirelessSettings(parent, name)
    , m_device(device)
    , m_window(window)
{
    // The base constructor has already written the default texts, and refresh() now replaces the
    // network name. Without a device the defaults stay until setDevice() supplies one.
    if (m_device)
        refresh();
    connect(btnSave, &QPushButton::clicked, this, &CWirelessSettings::saveChanges);
    connect(btnCancel, &QPushButton::clicked, this, &CWirelessSettings::cancelChanges);
}

void CWirelessSettings::setDevice(Device::CDevice* device)
{
    m_device = device;
    refresh();
}

void CWirelessSettings::refresh()
{
    Simulation::CEngineLock lock;
    // The server found here is kept for saveChanges(), so the two always work on the same one. It
    // has to be looked up again when the device changes, which is why setDevice() calls refresh();
    // with no device the pointer becomes null and saving writes nothing.
    m_server = pageWirelessServerOf(m_device);
    if (m_server)
        m_editSSID->setText(m_server->getSsid());
}

// Writes the name and restarts the port, in that order, so that the port comes up again with the
// new name. The lock ends with the inner block, so updateStatus() is emitted without it, and it is
// emitted even when there is no server.
void CWirelessSettings::saveChanges()
{
    if (m_server) {
        Simulation::CEngineLock lock;
        m_server->setSsid(m_editSSID->text());
        m_server->restartPort();
    }
    emit updateStatus();
}

void CWirelessSettings::cancelChanges()
{
    refresh();
}

// --- Wireless Security -----------------------------------------------------------------------------------

CBaseWirelessSecurity::CBaseWirelessSecurity(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(QString::fromLatin1(name ? name : "CBaseWirelessSecurity"));
    setMinimumSize(600, 370);
    const ZanTrixLook::SPanels panels = ZanTrixLook::threePanels(this, { 120, 120, 370, 495, 110, 110, 330 });
    m_leftPanel = panels.left;
    m_middlePanel = panels.middle;
    m_rightPanel = panels.right;
    label1_2_3 = ZanTrixLook::heading(m_leftPanel, "label1_2_3", QRect(0, 0, 120, 31));
    textLabel4 = ZanTrixLook::strip(m_leftPanel, "textLabel4", QRect(0, 330, 130, 40), Qt::black);
    QWidget* middle = m_middlePanel;
    labelMode = ZanTrixLook::label(middle, "labelMode", QRect(10, 20, 120, 21));
    comboMode = pageCombo(middle, "comboMode", QRect(140, 20, 150, 21));
    line1 = ZanTrixLook::line(middle, "line1", QRect(10, 45, 350, 16));
    // The frame is the parent of the key fields, the captions and the buttons for WEP, so hiding
    // or showing it switches the whole block at once. Positions inside it count from the frame's
    // corner, not from the panel's.
    frameWEP = pageNamed(new QFrame(middle), "frameWEP", QRect(10, 62, 360, 230));
    frameWEP->setFrameShape(QFrame::StyledPanel);
    frameWEP->setFrameShadow(QFrame::Raised);
    QWidget* wep = frameWEP;
    labelEncryption = ZanTrixLook::label(wep, "labelEncryption", QRect(10, 10, 110, 21));
    comboEncryption = pageCombo(wep, "comboEncryption", QRect(130, 10, 200, 21));
    labelPass = ZanTrixLook::label(wep, "labelPass", QRect(10, 40, 110, 21));
    m_editPass = ZanTrixLook::edit(wep, "m_editPass", QRect(130, 40, 130, 21));
    m_btnGenerate = pageNamed(new QPushButton(wep), "m_btnGenerate", QRect(265, 40, 80, 21));
    labelKey1 = ZanTrixLook::label(wep, "labelKey1", QRect(10, 70, 110, 21));
    m_editKey1 = ZanTrixLook::edit(wep, "m_editKey1", QRect(130, 70, 200, 21));
    labelKey2 = ZanTrixLook::label(wep, "labelKey2", QRect(10, 100, 110, 21));
    m_editKey2 = ZanTrixLook::edit(wep, "m_editKey2", QRect(130, 100, 200, 21));
    labelKey3 = ZanTrixLook::label(wep, "labelKey3", QRect(10, 130, 110, 21));
    m_editKey3 = ZanTrixLook::edit(wep, "m_editKey3", QRect(130, 130, 200, 21));
    labelKey4 = ZanTrixLook::label(wep, "labelKey4", QRect(10, 160, 110, 21));
    m_editKey4 = ZanTrixLook::edit(wep, "m_editKey4", QRect(130, 160, 200, 21));
    labelTxKey = ZanTrixLook::label(wep, "labelTxKey", QRect(10, 190, 110, 21));
    comboKey = pageCombo(wep, "comboKey", QRect(130, 190, 60, 21));
    // Of the key fields only the first stays usable, which matches the derived page: it reads and
    // writes m_editKey1 alone.
    for (QWidget* off : std::initializer_list<QWidget*> { m_editPass, m_btnGenerate, m_editKey2, m_editKey3,
             m_editKey4, comboKey })
        off->setEnabled(false);
    textLabel5 = ZanTrixLook::strip(middle, "textLabel5", QRect(0, 330, 500, 40), kPageStripColour);
    btnSave = ZanTrixLook::webButton(middle, "btnSave", QRect(110, 340, 110, 21), kPageButtonColour);
    btnCancel = ZanTrixLook::webButton(middle, "btnCancel", QRect(230, 340, 120, 21), kPageButtonColour);
    m_txtHelp = ZanTrixLook::helpBrowser(m_rightPanel, QRect(20, 40, 70, 20), kPageStripColour);
    textLabel6 = ZanTrixLook::pictureStrip(m_rightPanel, "textLabel6", QRect(0, 330, 115, 40));
    CBaseWirelessSecurity::languageChange();
    resize(minimumSizeHint().expandedTo(QSize(600, 370)));
    // textActivated() is emitted when the user picks an entry, not when code sets the index. Code
    // that changes the mode has to call slotShowWEP() itself, as refresh() in the derived class
    // does.
    connect(comboMode, &QComboBox::textActivated, this, &CBaseWirelessSecurity::slotShowWEP);
    const QList<QWidget*> order { comboMode, comboEncryption, m_editPass, m_btnGenerate, m_editKey1, m_editKey2,
        m_editKey3, comboKey, btnSave, btnCancel, m_txtHelp };
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void CBaseWirelessSecurity::languageChange()
{
    setWindowTitle(tr("Wireless Security"));
    label1_2_3->setText(tr("<p align=\"right\"><b>Wireless Security</b></p>"));
    labelMode->setText(tr("Security Mode:"));
    labelEncryption->setText(tr("Encryption:"));
    labelPass->setText(tr("Passphrase:"));
    m_btnGenerate->setText(tr("Generate"));
    labelKey1->setText(tr("Key1:"));
    labelKey2->setText(tr("Key2:"));
    labelKey3->setText(tr("Key3:"));
    labelKey4->setText(tr("Key4:"));
    labelTxKey->setText(tr("TX Key:"));
    btnSave->setText(tr("Save Settings"));
    btnCancel->setText(tr("Cancel Changes"));
    m_txtHelp->setHtml(tr("<p align=\"center\"><b>Help...</b></p>"));
    // The list in the braces needs one common type, hence the casts to QLineEdit*. Clearing also
    // drops a key that refresh() had shown, so a refresh() has to follow to bring it back.
    for (QLineEdit* box : { static_cast<QLineEdit*>(m_editKey1), static_cast<QLineEdit*>(m_editKey2),
             static_cast<QLineEdit*>(m_editKey3), static_cast<QLineEdit*>(m_editPass) })
        box->clear();
    comboEncryption->clear();
    comboEncryption->addItem(tr("40/64-Bit(10 Hex digits)"));
    comboKey->clear();
    comboKey->addItem(tr("1"));
}

void CBaseWirelessSecurity::slotShowWEP(const QString&)
{
    // The message is at debug level, and the category starts at warnings, so it stays silent
    // unless the logging rules turn it on. The derived page has its own version, which shows or
    // hides the WEP frame.
    qCDebug(lcWebPages, "CBaseWirelessSecurity::slotShowWEP(const QString&): Not implemented yet");
}

CWirelessSecurity::CWirelessSecurity(QWidget* window, Device::CDevice* device, QWidget* parent, const char* name)
    : CBaseWirelessSecurity(parent, name)
    , m_device(device)
    , m_window(window)
{
    // Order and spelling both matter: refresh() selects by index, 0 for Disabled and 1 for WEP,
    // while saveChanges() and slotShowWEP() compare the text "WEP". The entries are added here and
    // not in languageChange(), so they are neither translated nor doubled by a later call.
    comboMode->addItem(QStringLiteral("Disabled"));
    comboMode->addItem(QStringLiteral("WEP"));
    // Matches the first entry, Disabled, which the box selects when it is filled. It has to come
    // before refresh(), which may show the frame again for a router that uses WEP.
    frameWEP->hide();
    if (m_device)
        refresh();
    connect(btnSave, &QPushButton::clicked, this, &CWirelessSecurity::saveChanges);
    connect(btnCancel, &QPushButton::clicked, this, &CWirelessSecurity::cancelChanges);
}

void CWirelessSecurity::setDevice(Device::CDevice* device)
{
    m_device = device;
    refresh();
}

void CWirelessSecurity::slotShowWEP(const QString& text)
{
    // Only the exact text "WEP" shows the frame; any other text hides it.
    frameWEP->setVisible(text == QLatin1String("WEP"));
}

void CWirelessSecurity::refresh()
{
    Simulation::CEngineLock lock;
    m_server = pageWirelessServerOf(m_device);
    // Without a server the page keeps what it showed, and the null pointer makes a later
    // saveChanges() write nothing.
    if (!m_server)
        return;
    // The value 1 stands for WEP here, as in saveChanges() and on the wireless status page; the
    // three places have to agree. Any other value is shown as Disabled.
    if (m_server->getAuthenticationType() == 1) {
        comboMode->setCurrentIndex(1);
        // The type and the process that holds the key are separate, so the process is tested for
        // null and the field stays empty without it.
        m_editKey1->setText(m_server->getWepProcess() ? m_server->getWepProcess()->getKey() : QString());
        // Setting the index above does not emit textActivated(), so the frame has to be switched
        // by hand.
        slotShowWEP(QStringLiteral("WEP"));
    } else {
        // The page shows what the router holds, also after an edit that was never saved.
        comboMode->setCurrentIndex(0);
        m_editKey1->clear();
        slotShowWEP(QStringLiteral("Disabled"));
    }
}

// Checks the key first and takes the lock only when it is accepted, so the refusal message is not
// shown while the engine is locked. Type, key and port restart then follow under one lock, so the
// engine cannot run between them with a half-changed setting.
void CWirelessSecurity::saveChanges()
{
    if (m_server) {
        const bool wep = comboMode->currentText() == QLatin1String("WEP");
        const QString key = m_editKey1->text();
        if (wep) {
            // An empty key with WEP selected ends the save without a message: nothing is written
            // and updateStatus() is not emitted.
            if (key.isEmpty())
                return;
            // Ten hex digits of 4 bits each make the 40-bit key. "12345" is refused for its
            // length, "12345G7890" has the length but is refused for the G. The length is tested
            // first, so one message appears for a key that breaks both rules.
            const QString refusal = key.size() != 10 ? tr("Key should be 10 Hex digits long.")
                : !pageIsHexKey(key)                     ? tr("Key should consists of Hex digits only.")
                                                     : QString();
            if (!refusal.isEmpty()) {
                showMessage(refusal, 1, nullptr);
                // The refused key is removed and the field gets the focus, so the user can type a
                // new one at once.
                m_editKey1->clear();
                m_editKey1->setFocus();
                return;
            }
        }
        Simulation::CEngineLock lock;
        m_server->setAuthenticationType(wep ? 1 : 0);
        // Saving Disabled also blanks the stored key, so the key has to be typed again when WEP is
        // chosen later. The restart comes last, after both values are in place.
        if (m_server->getWepProcess())
            m_server->getWepProcess()->setKey(wep ? key : QString());
        m_server->restartPort();
    }
    emit updateStatus();
}

void CWirelessSecurity::cancelChanges()
{
    refresh();
}

// --- Wireless MAC Filter ---------------------------------------------------------------------------------

CBaseWirelessMACFilter::CBaseWirelessMACFilter(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(QString::fromLatin1(name ? name : "CBaseWirelessMACFilter"));
    setMinimumSize(600, 975);
    const QColor violet(112, 90, 255);
    const ZanTrixLook::SPanels panels = ZanTrixLook::threePanels(this, { 115, 115, 370, 495, 115, 115, 900, QColor(207, 236, 234), violet });
    m_leftPanel = panels.left;
    m_middlePanel = panels.middle;
    m_rightPanel = panels.right;
    textLabel4 = ZanTrixLook::strip(m_leftPanel, "textLabel4", QRect(0, 930, 121, 40), Qt::black);
    label2 = ZanTrixLook::label(m_leftPanel, "label2", QRect(20, 70, 90, 40), QColor(207, 236, 234));
    label2_2 = ZanTrixLook::label(m_leftPanel, "label2_2", QRect(10, 140, 100, 40), QColor(207, 236, 234));
    label1_2_3 = ZanTrixLook::heading(m_leftPanel, "label1_2_3", QRect(0, 0, 120, 31));
    QWidget* middle = m_middlePanel;
    // The page's 75 rows and choices would not fit in the normal font size, so two small variants
    // are derived from it: plain for the captions, bold for the controls.
    QFont small = font();
    small.setPointSize(6);
    QFont smallBold = small;
    smallBold.setBold(true);
    buttonGroup2 = pageNamed(new QGroupBox(middle), "buttonGroup2", QRect(20, 10, 160, 40));
    radioDisabled = pageNamed(new QRadioButton(buttonGroup2), "radioDisabled", QRect(80, 10, 60, 21));
    radioEnable = pageNamed(new QRadioButton(buttonGroup2), "radioEnable", QRect(10, 10, 70, 21));
    line3 = ZanTrixLook::line(middle, "line3", QRect(10, 50, 350, 21));
    buttonGroup2_2_2 = pageNamed(new QGroupBox(middle), "buttonGroup2_2_2", QRect(10, 70, 350, 60));
    radioPrevent = pageNamed(new QRadioButton(buttonGroup2_2_2), "radioPrevent", QRect(10, 10, 330, 21));
    radioPermit = pageNamed(new QRadioButton(buttonGroup2_2_2), "radioPermit", QRect(10, 30, 230, 21));
    for (QRadioButton* radio : { radioDisabled, radioEnable, radioPrevent, radioPermit })
        radio->setFont(smallBold);
    btn_WirelessClientList = pageNamed(new QPushButton(middle), "btn_WirelessClientList", QRect(10, 140, 121, 21));
    btn_WirelessClientList->setFont(smallBold);
    textLabel5 = ZanTrixLook::strip(middle, "textLabel5", QRect(0, 930, 390, 40), violet);
    // Places 50 fields in two columns of 25, rows 30 apart. Field 1 is at (70, 180) and field 25
    // at (70, 900), ending just above the strip at y 930; field 26 starts again at the top, at
    // (250, 180).
    for (int k = 1; k <= 50; ++k) {
        const int row = (k - 1) % 25;
        const bool left = k <= 25;
        const QByteArray boxName = "m_lineEdit" + QByteArray::number(k);
        QLineEdit* box = pageNamed(new QLineEdit(middle), boxName.constData(),
            QRect(left ? 70 : 250, 180 + 30 * row, 100, k >= 29 ? 20 : 21));
        box->setFont(smallBold);
        // Fields are numbered from 1 in their object names and captions but from 0 in the array,
        // so field 50 is at index 49.
        m_lineEdit[static_cast<std::size_t>(k - 1)] = box;
    }
    for (int k = 1; k <= 50; ++k) {
        const int row = (k - 1) % 25;
        const QByteArray labelName = "txtMAC_" + QByteArray::number(k);
        // Uses the same row formula as the fields, so each caption stands 50 to the left of its
        // field: caption 29 is at (200, 270), field 29 at (250, 270). A change of the spacing has
        // to be made in both loops.
        QLabel* caption = ZanTrixLook::label(middle, labelName.constData(), QRect(k <= 25 ? 20 : 200, 180 + 30 * row, 40, 20));
        caption->setFont(small);
        txtMAC[static_cast<std::size_t>(k - 1)] = caption;
    }
    btnSave = ZanTrixLook::webButton(middle, "btnSave", QRect(110, 940, 110, 21), QColor(102, 0, 127));
    btnCancel = ZanTrixLook::webButton(middle, "btnCancel", QRect(234, 940, 120, 21), QColor(102, 0, 127));
    textLabel6 = ZanTrixLook::pictureStrip(m_rightPanel, "textLabel6", QRect(0, 930, 120, 40));
    m_txtHelp = ZanTrixLook::helpBrowser(m_rightPanel, QRect(20, 40, 50, 20), violet);
    CBaseWirelessMACFilter::languageChange();
    resize(minimumSizeHint().expandedTo(QSize(600, 975)));
}

void CBaseWirelessMACFilter::languageChange()
{
    setWindowTitle(tr("Wireless MAC Filter"));
    label1_2_3->setText(tr("<p align=\"center\"><b>Wireless <br>\nMAC Filter</b></p>"));
    label2->setText(tr("<p align=\"right\">Access <br>\nResolution</p>"));
    label2_2->setText(tr("<p align=\"right\">MAC Address<br>filter list</p>"));
    for (QLabel* empty : { textLabel4, textLabel5, textLabel6 })
        empty->setText(QString());
    buttonGroup2->setTitle(QString());
    buttonGroup2_2_2->setTitle(QString());
    radioEnable->setText(tr("Enabled"));
    radioDisabled->setText(tr("Disabled"));
    radioPrevent->setText(tr("Prevent PCs listed below from accessing the wireless network"));
    radioPermit->setText(tr("Permit PCs listed below to access wireless network"));
    btn_WirelessClientList->setText(tr("Wireless Client List"));
    btnSave->setText(tr("Save Settings"));
    btnCancel->setText(tr("Cancel Changes"));
    for (int k = 1; k <= 50; ++k) {
        // The number is padded with zeros to two digits, so 7 gives "MAC 07:" and 50 gives "MAC
        // 50:". The loop needs both arrays filled, which is why the constructor calls this method
        // after its own two loops.
        txtMAC[static_cast<std::size_t>(k - 1)]->setText(
            tr("MAC %1:").arg(k, 2, 10, QLatin1Char('0')));
        m_lineEdit[static_cast<std::size_t>(k - 1)]->setText(tr("00:00:00:00:00:00"));
    }
    m_txtHelp->setHtml(tr("<p align=\"center\"><b>Help...</b></p>"));
}

CWirelessMACFilter::CWirelessMACFilter(QWidget* window, Device::CDevice* device, QWidget* parent, const char* name)
    : CBaseWirelessMACFilter(parent, name)
    , m_device(device)
    , m_window(window)
{
    // Disabling the two groups takes their four radio buttons along. The address fields lie
    // directly on the panel, outside these groups, so they are disabled one by one below.
    for (QWidget* control : std::initializer_list<QWidget*> { buttonGroup2, buttonGroup2_2_2, btn_WirelessClientList,
             btnSave, btnCancel })
        control->setEnabled(false);
    for (QLineEdit* box : m_lineEdit)
        box->setEnabled(false);
}

// --- Administration > Management ------------------------------------------------------------------------

CBaseAdminManagement::CBaseAdminManagement(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(QString::fromLatin1(name ? name : "CBaseAdminManagement"));
    setMinimumSize(600, 960);
    const ZanTrixLook::SPanels panels = ZanTrixLook::threePanels(this, { 134, 134, 370, 495, 110, 110, 900 });
    m_leftPanel = panels.left;
    m_middlePanel = panels.middle;
    m_rightPanel = panels.right;
    QWidget* left = m_leftPanel;
    const QColor grey(231, 231, 231);
    label1_2_3 = ZanTrixLook::heading(left, "label1_2_3", QRect(0, 0, 134, 31));
    textLabel1 = ZanTrixLook::label(left, "textLabel1", QRect(10, 40, 120, 30), grey);
    label2 = ZanTrixLook::label(left, "label2", QRect(10, 130, 120, 30), grey);
    label2_2 = ZanTrixLook::label(left, "label2_2", QRect(10, 230, 120, 30), grey);
    textLabel2 = ZanTrixLook::label(left, "textLabel2", QRect(10, 470, 120, 30), grey);
    textLabel2_3 = ZanTrixLook::label(left, "textLabel2_3", QRect(10, 600, 120, 40), grey);
    textLabel4 = ZanTrixLook::strip(left, "textLabel4", QRect(0, 920, 140, 40), Qt::black);

    QWidget* middle = m_middlePanel;
    labelpasswd = ZanTrixLook::label(middle, "labelpasswd", QRect(10, 40, 150, 21));
    m_editPasswd = ZanTrixLook::edit(middle, "m_editPasswd", QRect(170, 40, 150, 21));
    // Password mode hides the characters on the screen only; text() still returns what was typed,
    // which checkPassword() relies on to compare the two fields.
    m_editPasswd->setEchoMode(QLineEdit::Password);
    labelConfirm = ZanTrixLook::label(middle, "labelConfirm", QRect(10, 70, 150, 21));
    m_editConfirmPasswd = ZanTrixLook::edit(middle, "m_editConfirmPasswd", QRect(170, 70, 150, 21));
    m_editConfirmPasswd->setEchoMode(QLineEdit::Password);
    ZanTrixLook::line(middle, "line1", QRect(10, 105, 350, 16));
    labelWebAccess = ZanTrixLook::label(middle, "labelWebAccess", QRect(10, 130, 150, 21));
    grpBtnWebAccess = pageNamed(new QGroupBox(middle), "grpBtnWebAccess", QRect(170, 124, 200, 34));
    // These are check boxes, not a radio pair, so HTTP and HTTPS can be ticked independently of
    // each other.
    chkHTTP = pageNamed(new QCheckBox(grpBtnWebAccess), "chkHTTP", QRect(10, 8, 80, 20));
    chkHTTPS = pageNamed(new QCheckBox(grpBtnWebAccess), "chkHTTPS", QRect(100, 8, 80, 20));
    chkHTTP->setChecked(true);
    labelWirelessAccess = ZanTrixLook::label(middle, "labelWirelessAccess", QRect(10, 165, 150, 34));
    grpBtnWirelessAccess = pagePair(middle, "grpBtnWirelessAccess", QRect(170, 165, 200, 34), radioWirelessAccessEnabled,
        "radioWirelessAccessEnabled", radioWirelessAccessDisabled, "radioWirelessAccessDisabled");
    radioWirelessAccessEnabled->setChecked(true);
    ZanTrixLook::line(middle, "line2", QRect(10, 205, 350, 16));
    labelRemoteMgmt = ZanTrixLook::label(middle, "labelRemoteMgmt", QRect(10, 230, 150, 21));
    grpBtnRemoteMgmt = pagePair(middle, "grpBtnRemoteMgmt", QRect(170, 224, 200, 34), radioRemoteMgmtEnabled,
        "radioRemoteMgmtEnabled", radioRemoteMgmtDisabled, "radioRemoteMgmtDisabled");
    labelRemoteWebAccess = ZanTrixLook::label(middle, "labelRemoteWebAccess", QRect(10, 270, 150, 21));
    grpBtnRemoteWebAccess = pagePair(middle, "grpBtnRemoteWebAccess", QRect(170, 264, 200, 34), radioRemoteHTTP,
        "radioRemoteHTTP", radioRemoteHTTPS, "radioRemoteHTTPS");
    radioRemoteHTTP->setChecked(true);
    labelUpgrade = ZanTrixLook::label(middle, "labelUpgrade", QRect(10, 310, 150, 21));
    grpBtnRemoteUpgrade = pagePair(middle, "grpBtnRemoteUpgrade", QRect(170, 304, 200, 34), radioRemoteUpgradeEnabled,
        "radioRemoteUpgradeEnabled", radioRemoteUpgradeDisabled, "radioRemoteUpgradeDisabled");
    labelRemoteIP = ZanTrixLook::label(middle, "labelRemoteIP", QRect(10, 350, 150, 34));
    grpBtnRemoteIP = pageNamed(new QGroupBox(middle), "grpBtnRemoteIP", QRect(170, 344, 200, 64));
    // Both radio buttons have the group as parent and so exclude each other; the address fields
    // are in the group too, so disabling it disables them as well.
    radioAnyIP = pageNamed(new QRadioButton(grpBtnRemoteIP), "radioAnyIP", QRect(10, 6, 150, 20));
    radioIP = pageNamed(new QRadioButton(grpBtnRemoteIP), "radioIP", QRect(6, 34, 20, 20));
    // The first four number fields are 26 wide and start 32 apart, at x 26, 58, 90 and 122, with a
    // dot label in the gap of 6 between them. The fifth, after "to", stands apart at x 166.
    m_editIPOne = ZanTrixLook::edit(grpBtnRemoteIP, "m_editIPOne", QRect(26, 34, 26, 21), 3);
    textLabel2_2_3 = ZanTrixLook::label(grpBtnRemoteIP, "textLabel2_2_3", QRect(52, 34, 5, 21));
    m_editIPTwo = ZanTrixLook::edit(grpBtnRemoteIP, "m_editIPTwo", QRect(58, 34, 26, 21), 3);
    textLabel2_2_2_3 = ZanTrixLook::label(grpBtnRemoteIP, "textLabel2_2_2_3", QRect(84, 34, 5, 21));
    m_editIPThree = ZanTrixLook::edit(grpBtnRemoteIP, "m_editIPThree", QRect(90, 34, 26, 21), 3);
    textLabel2_2_2_2_2 = ZanTrixLook::label(grpBtnRemoteIP, "textLabel2_2_2_2_2", QRect(116, 34, 5, 21));
    m_editIPFour = ZanTrixLook::edit(grpBtnRemoteIP, "m_editIPFour", QRect(122, 34, 26, 21), 3);
    textLabel5_2 = ZanTrixLook::label(grpBtnRemoteIP, "textLabel5_2", QRect(150, 34, 14, 21));
    m_editIPFourTo = ZanTrixLook::edit(grpBtnRemoteIP, "m_editIPFourTo", QRect(166, 34, 26, 21), 3);
    labelRemotePort = ZanTrixLook::label(middle, "labelRemotePort", QRect(10, 414, 150, 34));
    m_editRemotePort = ZanTrixLook::edit(middle, "m_editRemotePort", QRect(170, 420, 60, 21));
    ZanTrixLook::line(middle, "line3", QRect(10, 450, 350, 16));
    labelUpnp = ZanTrixLook::label(middle, "labelUpnp", QRect(10, 475, 150, 21));
    grpBtnUpnp = pagePair(middle, "grpBtnUpnp", QRect(170, 469, 200, 34), radioUpnpEnabled, "radioUpnpEnabled",
        radioUpnpDisabled, "radioUpnpDisabled");
    labelUserConfigure = ZanTrixLook::label(middle, "labelUserConfigure", QRect(10, 510, 150, 34));
    grpBtnConfigure = pagePair(middle, "grpBtnConfigure", QRect(170, 509, 200, 34), radioConfigureEnabled,
        "radioConfigureEnabled", radioConfigureDisabled, "radioConfigureDisabled");
    labelInternetAccess = ZanTrixLook::label(middle, "labelInternetAccess", QRect(10, 550, 150, 48));
    grpBtnInternetAccess = pagePair(middle, "grpBtnInternetAccess", QRect(170, 552, 200, 34), radioInternetAccessEnabled,
        "radioInternetAccessEnabled", radioInternetAccessDisabled, "radioInternetAccessDisabled");
    // Checking one button of a pair is enough, because radio buttons with the same parent exclude
    // each other.
    for (QRadioButton* off : { radioUpnpDisabled, radioConfigureDisabled, radioInternetAccessDisabled })
        off->setChecked(true);
    ZanTrixLook::line(middle, "line4", QRect(10, 595, 350, 16));
    m_btnBackup = pageNamed(new QPushButton(middle), "m_btnBackup", QRect(20, 610, 160, 26));
    m_btnRestore = pageNamed(new QPushButton(middle), "m_btnRestore", QRect(190, 610, 160, 26));
    // Disabled groups take their contents with them. What stays usable are the two password fields
    // and the remote management pair, which are the values saveChanges() writes, together with the
    // Save and Cancel buttons.
    for (QWidget* off : std::initializer_list<QWidget*> { grpBtnWebAccess, grpBtnWirelessAccess, grpBtnRemoteWebAccess,
             grpBtnRemoteUpgrade, grpBtnRemoteIP, m_editRemotePort, grpBtnUpnp, grpBtnConfigure, grpBtnInternetAccess,
             m_btnBackup, m_btnRestore })
        off->setEnabled(false);
    textLabel5 = ZanTrixLook::strip(middle, "textLabel5", QRect(0, 920, 500, 40), kPageStripColour);
    btnSave = ZanTrixLook::webButton(middle, "btnSave", QRect(110, 930, 110, 21), kPageButtonColour);
    btnCancel = ZanTrixLook::webButton(middle, "btnCancel", QRect(230, 930, 120, 21), kPageButtonColour);
    m_txtHelp = ZanTrixLook::helpBrowser(m_rightPanel, QRect(20, 40, 70, 20), kPageStripColour);
    textLabel6 = ZanTrixLook::pictureStrip(m_rightPanel, "textLabel6", QRect(0, 920, 115, 40));
    CBaseAdminManagement::languageChange();
    resize(minimumSizeHint().expandedTo(QSize(600, 960)));
    // The order covers just the controls that can be used, in the order in which they appear from
    // top to bottom.
    setTabOrder(m_editPasswd, m_editConfirmPasswd);
    setTabOrder(m_editConfirmPasswd, radioRemoteMgmtEnabled);
    setTabOrder(radioRemoteMgmtEnabled, radioRemoteMgmtDisabled);
    setTabOrder(radioRemoteMgmtDisabled, btnSave);
    setTabOrder(btnSave, btnCancel);
}

void CBaseAdminManagement::languageChange()
{
    setWindowTitle(tr("AdminManagement"));
    label1_2_3->setText(tr("<p align=\"right\"><b>Management</b></p>"));
    textLabel1->setText(tr("<p align=\"center\"><p align=\"right\">Router Access</p></p>"));
    label2->setText(tr("<p align=\"right\">Web Access</p>"));
    label2_2->setText(tr("<p align=\"right\">Remote Access</p>"));
    textLabel2->setText(tr("<p align=\"right\">Upnp</p>"));
    textLabel2_3->setText(tr("<p align=\"right\">Backup and Restore</p>"));
    labelpasswd->setText(tr("Router Password:"));
    labelConfirm->setText(tr("Re-enter to Confirm:"));
    labelWebAccess->setText(tr("Web Utility Access:"));
    chkHTTP->setText(tr("HTTP"));
    chkHTTPS->setText(tr("HTTPS"));
    labelWirelessAccess->setText(tr("Web Utility Access via\nWireless:"));
    // The six pairs share two texts, so they are set in two loops. A further Enabled/Disabled pair
    // has to be added to both lists or one of its buttons stays without a caption.
    for (QRadioButton* on : { radioWirelessAccessEnabled, radioRemoteMgmtEnabled, radioRemoteUpgradeEnabled,
             radioUpnpEnabled, radioConfigureEnabled, radioInternetAccessEnabled })
        on->setText(tr("Enabled"));
    for (QRadioButton* off : { radioWirelessAccessDisabled, radioRemoteMgmtDisabled, radioRemoteUpgradeDisabled,
             radioUpnpDisabled, radioConfigureDisabled, radioInternetAccessDisabled })
        off->setText(tr("Disabled"));
    labelRemoteMgmt->setText(tr("Remote Management:"));
    labelRemoteWebAccess->setText(tr("Web Utility Access:"));
    radioRemoteHTTP->setText(tr("HTTP"));
    radioRemoteHTTPS->setText(tr("HTTPS"));
    labelUpgrade->setText(tr("Remote Upgrade:"));
    labelRemoteIP->setText(tr("Allowed Remote IP Address:"));
    radioAnyIP->setText(tr("Any IP Address"));
    for (QLabel* dot : { textLabel2_2_3, textLabel2_2_2_3, textLabel2_2_2_2_2 })
        dot->setText(QStringLiteral("."));
    textLabel5_2->setText(tr("to"));
    for (QLineEdit* box : { static_cast<QLineEdit*>(m_editIPOne), static_cast<QLineEdit*>(m_editIPTwo),
             static_cast<QLineEdit*>(m_editIPThree), static_cast<QLineEdit*>(m_editIPFour),
             static_cast<QLineEdit*>(m_editIPFourTo) })
        box->setText(tr("0"));
    labelRemotePort->setText(tr("Remote Management Port:"));
    m_editRemotePort->setText(tr("80"));
    labelUpnp->setText(tr("Upnp:"));
    labelUserConfigure->setText(tr("Allow Users to \nConfigure:"));
    labelInternetAccess->setText(tr("Allow Users to \nDisable Internet\nAccess:"));
    m_btnBackup->setText(tr("Backup Configurations"));
    m_btnRestore->setText(tr("Restore Configurations"));
    btnSave->setText(tr("Save Settings"));
    btnCancel->setText(tr("Cancel Changes"));
    m_txtHelp->setHtml(tr("<p align=\"center\"><b>Help...</b></p>"));
}

CAdminManagement::CAdminManagement(QWidget* window, Device::CDevice* device, QWidget* parent, const char* name)
    : CBaseAdminManagement(parent, name)
    , m_device(device)
    , m_window(window)
{
    if (m_device)
        refresh();
    connect(btnSave, &QPushButton::clicked, this, &CAdminManagement::saveChanges);
    connect(btnCancel, &QPushButton::clicked, this, &CAdminManagement::cancelChanges);
    // Checks the password as soon as the second field is left, so the user hears of a mismatch
    // before saving. The returned value is not used here; saveChanges() calls the method again and
    // acts on it.
    connect(m_editConfirmPasswd, &CLostFocusLineEdit::lostFocus, this, &CAdminManagement::checkPassword);
    // Replaces the "80" that languageChange() wrote during the base constructor, so it has to
    // stand in this constructor's body. The field is disabled, and neither refresh() nor
    // saveChanges() touches it.
    m_editRemotePort->setText(QStringLiteral("8080"));
}

void CAdminManagement::setDevice(Device::CDevice* device)
{
    m_device = device;
    refresh();
}

void CAdminManagement::refresh()
{
    Simulation::CEngineLock lock;
    Device::CWirelessRouter* router = ZanTrixLook::homeRouter(m_device);
    if (!router)
        return;
    // Both fields get the stored password, so that a user who changes only the remote management
    // setting can save without typing it again: checkPassword() finds two equal texts.
    if (Device::CWebLogin* login = pageWebLoginOf(m_device)) {
        m_editPasswd->setText(login->getPassword());
        m_editConfirmPasswd->setText(login->getPassword());
    }
    // The wanted button is checked instead of unchecking the other, because Qt does not let the
    // checked button of an exclusive group be unchecked directly.
    if (router->isRemoteManagementEnabled())
        radioRemoteMgmtEnabled->setChecked(true);
    else
        radioRemoteMgmtDisabled->setChecked(true);
}

// Returns true only for a password that is not empty and is repeated exactly, with upper and lower
// case counting as different. The empty case is tested first, because two empty fields would
// otherwise pass as equal.
bool CAdminManagement::checkPassword()
{
    if (m_editPasswd->text().isEmpty()) {
        showMessage(tr("Enter Password."), 1, nullptr);
        return false;
    }
    if (m_editConfirmPasswd->text() != m_editPasswd->text()) {
        showMessage(tr("Re-Enter Confirm Password."), 1, nullptr);
        return false;
    }
    return true;
}

void CAdminManagement::saveChanges()
{
    // Without a home router there is nothing to save, so the method ends before it can complain
    // about a password.
    if (!ZanTrixLook::homeRouter(m_device))
        return;
    // An empty or unconfirmed password would lock the user out of the router's pages.
    if (!checkPassword())
        return;
    // Taken only after checkPassword(), so its messages are not shown under the lock. The password
    // and the remote management setting are then written together, and the engine sees both
    // changes at once.
    Simulation::CEngineLock lock;
    Device::CWirelessRouter* router = ZanTrixLook::homeRouter(m_device);
    if (Device::CWebLogin* login = pageWebLoginOf(m_device))
        login->setPassword(m_editPasswd->text());
    router->setRemoteManagement(radioRemoteMgmtEnabled->isChecked());
}

void CAdminManagement::cancelChanges()
{
    refresh();
}

// --- Administration > Diagnostics ------------------------------------------------------------------------

CBaseAdminDiagnostics::CBaseAdminDiagnostics(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(QString::fromLatin1(name ? name : "CBaseAdminDiagnostics"));
    setMinimumSize(600, 372);
    const ZanTrixLook::SPanels panels = ZanTrixLook::threePanels(this, { 130, 130, 370, 495, 115, 115, 330 });
    m_leftPanel = panels.left;
    m_middlePanel = panels.middle;
    m_rightPanel = panels.right;
    const QColor grey(231, 231, 231);
    label1_2_3 = ZanTrixLook::heading(m_leftPanel, "label1_2_3", QRect(0, 0, 130, 31));
    textLabel1 = ZanTrixLook::label(m_leftPanel, "textLabel1", QRect(10, 40, 115, 30), grey);
    label2 = ZanTrixLook::label(m_leftPanel, "label2", QRect(10, 210, 115, 30), grey);
    textLabel4 = ZanTrixLook::strip(m_leftPanel, "textLabel4", QRect(0, 332, 140, 40), Qt::black);
    QWidget* middle = m_middlePanel;
    // The panel has two blocks, ping above the line at y 185 and traceroute below it. The headings
    // in the left panel, at y 40 and 210, stand beside the first row of each block, so they have
    // to move with the rows.
    labelIP = ZanTrixLook::label(middle, "labelIP", QRect(10, 40, 130, 21));
    m_editIP = ZanTrixLook::edit(middle, "m_editIP", QRect(150, 40, 170, 21));
    labelPktSize = ZanTrixLook::label(middle, "labelPktSize", QRect(10, 75, 130, 21));
    m_editPktSize = ZanTrixLook::edit(middle, "m_editPktSize", QRect(150, 75, 60, 21));
    textLabel1_2 = ZanTrixLook::label(middle, "textLabel1_2", QRect(215, 75, 140, 21));
    labelPingTime = ZanTrixLook::label(middle, "labelPingTime", QRect(10, 110, 130, 21));
    comboPingTime = pageCombo(middle, "comboPingTime", QRect(150, 110, 100, 21));
    m_btnPing = pageNamed(new QPushButton(middle), "m_btnPing", QRect(150, 145, 130, 24));
    line5_2 = ZanTrixLook::line(middle, "line5_2", QRect(10, 185, 350, 16));
    labelIPTrace = ZanTrixLook::label(middle, "labelIPTrace", QRect(10, 215, 130, 21));
    m_editIPTrace = ZanTrixLook::edit(middle, "m_editIPTrace", QRect(150, 215, 170, 21));
    m_btnTraceroute = pageNamed(new QPushButton(middle), "m_btnTraceroute", QRect(150, 250, 150, 24));
    textLabel5 = ZanTrixLook::strip(middle, "textLabel5", QRect(0, 332, 500, 40), kPageStripColour);
    m_txtHelp = ZanTrixLook::helpBrowser(m_rightPanel, QRect(20, 40, 70, 20), kPageStripColour);
    textLabel6 = ZanTrixLook::pictureStrip(m_rightPanel, "textLabel6", QRect(0, 332, 115, 40));
    CBaseAdminDiagnostics::languageChange();
    resize(minimumSizeHint().expandedTo(QSize(600, 372)));
}

void CBaseAdminDiagnostics::languageChange()
{
    setWindowTitle(tr("Diagnostics"));
    label1_2_3->setText(tr("<p align=\"right\"><b>Diagnostics</b></p>"));
    textLabel1->setText(tr("<p align=\"center\"><p align=\"right\">Ping Test</p></p>"));
    label2->setText(tr("<p align=\"right\">Traceroute Test</p>"));
    labelIP->setText(tr("IP or URL Address:"));
    labelPktSize->setText(tr("Packet Size:"));
    textLabel1_2->setText(tr("bytes (32-65500)"));
    labelPingTime->setText(tr("Time to Ping:"));
    m_btnPing->setText(tr("Start to Ping"));
    labelIPTrace->setText(tr("IP or URL Address:"));
    m_btnTraceroute->setText(tr("Start to Traceroute"));
    m_txtHelp->setHtml(tr("<p align=\"center\"><b>Help...</b></p>"));
}

CAdminDiagnostics::CAdminDiagnostics(QWidget* window, Device::CDevice* device, QWidget* parent, const char* name)
    : CBaseAdminDiagnostics(parent, name)
    , m_device(device)
    , m_window(window)
{
}

// --- Status pages ----------------------------------------------------------------------------------------

CBaseStatusForm::CBaseStatusForm(
    QWidget* parent, const char* name, const char* defaultName, int minHeight, int panelHeight)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name ? name : defaultName));
    setMinimumSize(600, minHeight);
    const ZanTrixLook::SPanels panels = ZanTrixLook::threePanels(this, { 132, 132, 385, 495, 100, 100, panelHeight });
    m_leftPanel = panels.left;
    m_middlePanel = panels.middle;
    m_rightPanel = panels.right;
    // The strips at the bottom are 40 high, so they start 40 above the page's lower edge: at y 660
    // on a page 700 high and at y 330 on one 370 high.
    const int foot = minHeight - 40;
    label1_2_3 = ZanTrixLook::heading(m_leftPanel, "label1_2_3", QRect(0, 0, 132, 31));
    textLabel4 = ZanTrixLook::strip(m_leftPanel, "textLabel4", QRect(0, foot, 140, 40), Qt::black);
    textLabel5 = ZanTrixLook::strip(m_middlePanel, "textLabel5", QRect(0, foot, 500, 40), kPageStripColour);
    m_txtHelp = ZanTrixLook::helpBrowser(m_rightPanel, QRect(20, 40, 60, 20), kPageStripColour);
    textLabel6 = ZanTrixLook::pictureStrip(m_rightPanel, "textLabel6", QRect(0, foot, 115, 40));
}

// Adds a caption and a value at the same height and returns only the value. The caption is named
// after the number, as in "labeltitle6", and is found again by caption(6). Numbers have to be
// unique on a page and run from 1 without a gap, because languageChange() counts through them.
QLabel* CBaseStatusForm::row(int number, int y, const char* valueName)
{
    const QByteArray name = "labeltitle" + QByteArray::number(number);
    ZanTrixLook::label(m_middlePanel, name.constData(), QRect(20, y, 150, 21));
    return ZanTrixLook::value(m_middlePanel, valueName, QRect(170, y, 210, 21));
}

// Looks the label up by the name that row() gave it, so the caption pointers need no members. A
// number without a row gives null, and languageChange() uses the result unchecked.
QLabel* CBaseStatusForm::caption(int number) const
{
    return m_middlePanel->findChild<QLabel*>(QStringLiteral("labeltitle%1").arg(number));
}

void CBaseStatusForm::setCommonTexts()
{
    // The strips and the picture carry no text. The derived pages call this from languageChange(),
    // so the help text is renewed together with their own texts.
    for (QLabel* empty : { textLabel4, textLabel5, textLabel6 })
        empty->setText(QString());
    m_txtHelp->setHtml(tr("<p align=\"center\"><b>Help...</b></p>"));
}

CBaseRouterStatus::CBaseRouterStatus(QWidget* parent, const char* name, Qt::WindowFlags)
    : CBaseStatusForm(parent, name, "CBaseRouterStatus", 700, 700)
{
    // The second heading, at y 230, belongs to the rows from number 6 on, which start at y 240
    // below the dividing line. The rows are 30 apart within each block.
    label1_2_3_2 = ZanTrixLook::heading(m_leftPanel, "label1_2_3_2", QRect(0, 230, 132, 41));
    labelVersion = row(1, 50, "labelVersion");
    labelTime = row(2, 80, "labelTime");
    labelMAC = row(3, 110, "labelMAC");
    labelHostName = row(4, 140, "labelHostName");
    labelDomainName = row(5, 170, "labelDomainName");
    line1 = ZanTrixLook::line(m_middlePanel, "line1", QRect(10, 205, 350, 16));
    labelConnType = row(6, 240, "labelConnType");
    labelIP = row(7, 270, "labelIP");
    labelSubnet = row(8, 300, "labelSubnet");
    labelGateway = row(9, 330, "labelGateway");
    labelDNS1 = row(10, 360, "labelDNS1");
    labelDNS2 = row(11, 390, "labelDNS2");
    labelDNS3 = row(12, 420, "labelDNS3");
    labelMTU = row(13, 450, "labelMTU");
    labelLeaseTime = row(14, 480, "labelLeaseTime");
    m_btnIPRelease = pageNamed(new QPushButton(m_middlePanel), "m_btnIPRelease", QRect(20, 520, 160, 26));
    m_btnIPRenew = pageNamed(new QPushButton(m_middlePanel), "m_btnIPRenew", QRect(190, 520, 160, 26));
    m_btnRefresh = pageNamed(new QPushButton(m_middlePanel), "m_btnRefresh", QRect(270, 560, 80, 26));
    // The buttons are shown but cannot be pressed; the values change when refresh() is called,
    // from the constructor or from setDevice().
    for (QPushButton* off : { m_btnIPRelease, m_btnIPRenew, m_btnRefresh })
        off->setEnabled(false);
    CBaseRouterStatus::languageChange();
    resize(minimumSizeHint().expandedTo(QSize(600, 700)));
}

void CBaseRouterStatus::languageChange()
{
    setWindowTitle(tr("Router Status"));
    label1_2_3->setText(tr("<p align=\"right\"><b>Router information</b></p>"));
    label1_2_3_2->setText(tr("<p align=\"right\"><b>Internet<br>\nConnection</b></p>"));
    const char* const captions[] = { "Firmware Version:", "Current Time:", "Internet MAC Address:", "Host Name:",
        "Domain Name:", "Connection Type:", "Internet IP Address:", "Subnet Mask:", "Default Gateway:", "DNS1:",
        "DNS2:", "DNS3:", "MTU:", "DHCP Lease Time:" };
    // The position in the list decides the row: index 5, "Connection Type:", goes to caption 6,
    // beside labelConnType. The 14 texts, the loop limit and the rows made in the constructor have
    // to change together.
    for (int i = 0; i < 14; ++i)
        caption(i + 1)->setText(tr(captions[i]));
    // The version and the time are fixed texts; refresh() does not touch them.
    labelVersion->setText(tr("v0.93.3 Jun. 1, 2006"));
    labelTime->setText(tr("Not Available"));
    // These values are emptied so that no old value stays before the router is read. Calling this
    // method on a filled page therefore has to be followed by refresh().
    for (QLabel* refreshed : { labelMAC, labelHostName, labelDomainName, labelConnType, labelIP, labelSubnet,
             labelGateway, labelDNS1, labelDNS2, labelDNS3, labelMTU, labelLeaseTime })
        refreshed->setText(QString());
    m_btnIPRelease->setText(tr("IP Address Release"));
    m_btnIPRenew->setText(tr("IP Address Renew"));
    m_btnRefresh->setText(tr("Refresh"));
    setCommonTexts();
}

CRouterStatus::CRouterStatus(QWidget* window, Device::CDevice* device, QWidget* parent, const char* name)
    : CBaseRouterStatus(parent, name)
    , m_device(device)
    , m_window(window)
{
    if (m_device)
        refresh();
}

void CRouterStatus::setDevice(Device::CDevice* device)
{
    m_device = device;
    refresh();
}

// Fills in as much as the router offers and stops at the first part that is missing, leaving the
// remaining labels as they were. The connection type needs only the router, so it comes before the
// port is looked up.
void CRouterStatus::refresh()
{
    Simulation::CEngineLock lock;
    Device::CWirelessRouter* router = ZanTrixLook::homeRouter(m_device);
    if (!router)
        return;
    labelConnType->setText(router->getInternetConnectionType() == Device::CWirelessRouter::eStatic
            ? tr("Static IP")
            : tr("Automatic Configuration - DHCP"));
    // The cast gives null both for a missing port and for one of another type; the addresses below
    // cannot be read in either case.
    auto* internet = dynamic_cast<Port::CHostPort*>(router->getPort("Internet"));
    if (!internet)
        return;
    labelMAC->setText(QString::fromStdString(internet->getMacAddress().toString()));
    labelIP->setText(pageDotted(internet->getIpAddress()));
    labelSubnet->setText(pageDotted(internet->getSubnetMask()));
    // The gateway and the DNS server belong to the whole device, not to the port, so they are
    // asked from the router and its DNS client. Without that client DNS1 keeps its text.
    labelGateway->setText(pageDotted(router->getDefaultGateway()));
    if (auto* dns = router->getProcess<Dns::CDnsClient>())
        labelDNS1->setText(pageDotted(dns->getServerAddress()));
}

CBaseLocalNetworkStatus::CBaseLocalNetworkStatus(QWidget* parent, const char* name, Qt::WindowFlags)
    : CBaseStatusForm(parent, name, "CBaseLocalNetworkStatus", 370, 300)
{
    // The heading at y 165 stands beside row 4 at y 170, where the DHCP part begins below the
    // dividing line at y 140.
    label1_2_3_2 = ZanTrixLook::heading(m_leftPanel, "label1_2_3_2", QRect(0, 165, 132, 31));
    labelMAC = row(1, 50, "labelMAC");
    labelRouterIP = row(2, 80, "labelRouterIP");
    labelSubnet = row(3, 110, "labelSubnet");
    line1 = ZanTrixLook::line(m_middlePanel, "line1", QRect(10, 140, 350, 16));
    labelDhcp = row(4, 170, "labelDhcp");
    labelStartIP = row(5, 200, "labelStartIP");
    labelEndIP = row(6, 230, "labelEndIP");
    pushButton4 = pageNamed(new QPushButton(m_middlePanel), "pushButton4", QRect(20, 270, 150, 26));
    pushButton4->setEnabled(false);
    // A value without a caption of its own, made directly and not through row(), so it takes no
    // number and the captions still run from 1 to 6.
    labelIP = ZanTrixLook::value(m_middlePanel, "labelIP", QRect(190, 272, 150, 21));
    CBaseLocalNetworkStatus::languageChange();
    resize(minimumSizeHint().expandedTo(QSize(600, 370)));
}

void CBaseLocalNetworkStatus::languageChange()
{
    setWindowTitle(tr("Local Network Status"));
    label1_2_3->setText(tr("<p align=\"right\"><b>Local Network</b></p>"));
    label1_2_3_2->setText(tr("<p align=\"right\"><b>DHCP Server</b></p>"));
    const char* const captions[] = { "Local MAC Address:", "Router IP Address:", "Subnet Mask:", "DHCP Server:",
        "Start IP Address:", "End IP Address:" };
    // The six texts match rows 1 to 6 in order; caption() gives null for a number without a row,
    // so the limit must not exceed the rows made in the constructor.
    for (int i = 0; i < 6; ++i)
        caption(i + 1)->setText(tr(captions[i]));
    for (QLabel* refreshed : { labelMAC, labelRouterIP, labelSubnet, labelDhcp, labelStartIP, labelEndIP, labelIP })
        refreshed->setText(QString());
    pushButton4->setText(tr("DHCP Client Table"));
    setCommonTexts();
}

CLocalNetworkStatus::CLocalNetworkStatus(QWidget* window, Device::CDevice* device, QWidget* parent, const char* name)
    : CBaseLocalNetworkStatus(parent, name)
    , m_device(device)
    , m_window(window)
{
    if (m_device)
        refresh();
}

void CLocalNetworkStatus::setDevice(Device::CDevice* device)
{
    m_device = device;
    refresh();
}

void CLocalNetworkStatus::refresh()
{
    Simulation::CEngineLock lock;
    Device::CWirelessRouter* router = ZanTrixLook::homeRouter(m_device);
    if (!router)
        return;
    // The local interface and the DHCP server are read independently: if Vlan1 is missing, its
    // three labels stay as they were and the DHCP part is still filled in.
    if (auto* lan = dynamic_cast<Port::CVlanInterface*>(router->getPort("Vlan1"))) {
        labelMAC->setText(QString::fromStdString(lan->getMacAddress().toString()));
        labelRouterIP->setText(pageDotted(lan->getIpAddress()));
        labelSubnet->setText(pageDotted(lan->getSubnetMask()));
    }
    auto* server = dynamic_cast<Dhcp::CDhcpServerProcess*>(router->getDhcpServerProcess());
    if (!server)
        return;
    labelDhcp->setText(server->isEnabled() ? tr("Enabled") : tr("Disabled"));
    // The pool is found by the fixed name that CWirelessRouter defines, and its first and last
    // address are shown. If no pool has that name, both labels keep their text, while the Enabled
    // or Disabled state above is already set.
    if (Dhcp::CDhcpPool* pool = server->findPool(Device::CWirelessRouter::kPoolName)) {
        labelStartIP->setText(pageDotted(pool->getStartIp()));
        labelEndIP->setText(pageDotted(pool->getEndIp()));
    }
}

CBaseWirelessNetStatus::CBaseWirelessNetStatus(QWidget* parent, const char* name, Qt::WindowFlags)
    : CBaseStatusForm(parent, name, "CBaseWirelessNetStatus", 370, 300)
{
    // Row n stands at y 20 + 30 * n, so row 1 is at 50 and row 8 at 260. Unlike the other two
    // status pages, this one has a single block and no dividing line.
    labelMAC = row(1, 50, "labelMAC");
    labelMode = row(2, 80, "labelMode");
    labelSSID = row(3, 110, "labelSSID");
    labelBand = row(4, 140, "labelBand");
    labelWideChannel = row(5, 170, "labelWideChannel");
    labelSChannel = row(6, 200, "labelSChannel");
    labelSecurity = row(7, 230, "labelSecurity");
    labelSChannel_2 = row(8, 260, "labelSChannel_2");
    CBaseWirelessNetStatus::languageChange();
    resize(minimumSizeHint().expandedTo(QSize(600, 370)));
}

void CBaseWirelessNetStatus::languageChange()
{
    setWindowTitle(tr("Wireless Status"));
    label1_2_3->setText(tr("<p align=\"right\"><b>Wireless Network</b></p>"));
    const char* const captions[] = { "MAC Address:", "Mode:", "Network Name (SSID):", "Radio Band:",
        "Wide Channel:", "Standard Channel:", "Security:", "SSID Broadcast:" };
    // Eight texts for eight rows, in the same order. Text number 8, "SSID Broadcast:", belongs to
    // labelSChannel_2, whose name does not show this.
    for (int i = 0; i < 8; ++i)
        caption(i + 1)->setText(tr(captions[i]));
    // These five values are fixed texts that refresh() leaves alone. The three emptied below are
    // those it reads from the router.
    labelMode->setText(tr("Mixed"));
    labelBand->setText(tr("Auto"));
    labelWideChannel->setText(tr("4"));
    labelSChannel->setText(tr("6"));
    labelSChannel_2->setText(tr("Enabled"));
    for (QLabel* refreshed : { labelMAC, labelSSID, labelSecurity })
        refreshed->setText(QString());
    setCommonTexts();
}

CWirelessNetworkStatus::CWirelessNetworkStatus(
    QWidget* window, Device::CDevice* device, QWidget* parent, const char* name)
    : CBaseWirelessNetStatus(parent, name)
    , m_device(device)
    , m_window(window)
{
    if (m_device)
        refresh();
}

void CWirelessNetworkStatus::setDevice(Device::CDevice* device)
{
    m_device = device;
    refresh();
}

// Reads in two steps: the port gives the MAC address, and the wireless server process gives the
// network name and the security. If the process is missing, the MAC address is still shown.
void CWirelessNetworkStatus::refresh()
{
    Simulation::CEngineLock lock;
    Device::CWirelessRouter* router = ZanTrixLook::homeRouter(m_device);
    if (!router)
        return;
    Port::CPort* wireless = router->getPort("Wireless");
    if (!wireless)
        return;
    labelMAC->setText(QString::fromStdString(wireless->getMacAddress().toString()));
    Wireless::CWirelessServerProcess* server = pageWirelessServerOf(router);
    if (!server)
        return;
    labelSSID->setText(server->getSsid());
    // The same test as on the security page: 1 is WEP, anything else is shown as Disabled.
    labelSecurity->setText(server->getAuthenticationType() == 1 ? tr("WEP") : tr("Disabled"));
}
