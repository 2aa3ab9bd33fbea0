/*
 * Creates device windows on demand and keeps two maps keyed by the device pointer: the open
 * windows, held weakly, and the tab index last saved for each device. showDeviceDialog brings an
 * open window forward, or builds one by device type, registers it here and with the engine, and
 * drops the tabs that the options hide. Closing takes the entries out before the window is
 * destroyed, so a lookup during teardown no longer finds it. installDeviceWindows puts all of this
 * behind the CDeviceWindows interface.
 */
#include "gui/devices/frame/DeviceWindowRegistry.h"

#include "documents/NetworkFile.h"
#include "documents/Options.h"
#include "engine/devices/Device.h"
#include "engine/devices/DeviceWindows.h"
#include "gui/devices/frame/DeviceDialog.h"
#include "gui/devices/frame/FamilyDialogs.h"
#include "gui/devices/lan/LanDialogs.h"
#include "gui/devices/frame/ModuleViews.h"
#include "gui/devices/pc/WorkstationDialog.h"
#include "gui/devices/server/ServerDialog.h"
#include "gui/devices/server/ServerPages.h"
#include "gui/devices/printerphonecloud/IPPhoneDialog.h"
#include "gui/devices/printerphonecloud/PrinterDialog.h"
#include "gui/devices/printerphonecloud/CloudDialog.h"
#include "gui/devices/frame/CommandLine.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/DeviceWindows.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/shell/ScreenPlacement.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>

#include <map>
#include <optional>

namespace {

// The GUI side of the window map; the engine's copy (Device::setDeviceDialog) is the one posted through.
std::map<Device::CDevice*, QPointer<CDeviceDialog>>& windows()
{
    // A QPointer turns null when its window is destroyed, so an entry can outlast its window and
    // readers check for null.
    static std::map<Device::CDevice*, QPointer<CDeviceDialog>> map;
    return map;
}

// Read by applyReadOnly, both for the windows open when it changes and for each window opened
// afterwards.
bool g_readOnly = false;

// The tabs still switch; every page's own widgets take no input. Only the pages frozen here are thawed:
// a powered-off device keeps its disabled pages.
void applyReadOnly(CDeviceDialog* window)
{
    // The mark sits on the page itself as a dynamic property, so it goes away with the page.
    static const char* const frozen = "cxFrozen";
    // A null window makes this a no-op; setReadOnly relies on that for entries whose window is
    // gone.
    for (int i = 0; window && i < window->c_physicalTab->count(); ++i) {
        QWidget* page = window->c_physicalTab->widget(i);
        // A second freeze finds the page disabled and passes it by, so one thaw undoes any number
        // of freezes.
        if (g_readOnly && !page->testAttribute(Qt::WA_Disabled)) {
            page->setProperty(frozen, true);
            page->setEnabled(false);
        } else if (!g_readOnly && page->property(frozen).toBool()) {
            // Setting an invalid QVariant removes the property, so a later thaw leaves the page
            // alone.
            page->setProperty(frozen, QVariant());
            page->setEnabled(true);
        }
    }
}

std::map<Device::CDevice*, int>& pages()
{
    // Entries survive the closing of a window. The key is a bare pointer that a later device could
    // reuse, hence forgetDeviceDialogPage.
    static std::map<Device::CDevice*, int> map;
    return map;
}

// The open document's options win over the shared instance. The reference belongs to that
// document, so do not hold it across a change of file.
COptions& options()
{
    if (CAppWindow* window = mainWindow())
        if (CNetworkFile* file = window->getNetworkFile(); file && file->getOptions())
            return *file->getOptions();
    return COptions::instance();
}

// Whether every tab that the device's type shows is hidden.
bool allTabsHidden(int type, const COptions& o)
{
    // One of these two tabs being visible settles the answer before the type matters. A switch
    // with both hidden but its CLI visible still gives false.
    if (!o.isPhysicalHidden() || !o.isConfigHidden())
        return false;
    switch (type) {
    case Device::eRouter:
    case Device::eSwitch:
        return o.isCliHidden();
    case Device::eWirelessRouter:
        return o.isGuiHidden();
    case Device::ePc:
        return o.isDesktopHidden();
    default:
        return true;
    }
}

// Tabs are found by page, since each removal shifts the indexes after it. Null and already removed
// pages are skipped, so calling this twice is harmless. removeTab does not delete the page.
void removeHiddenTabs(CDeviceDialog* window, const COptions& o)
{
    const std::pair<bool, QWidget*> tabs[] = { { o.isPhysicalHidden(), window->m_physicalTab },
        { o.isCliHidden(), window->m_cliTab }, { o.isConfigHidden(), window->m_menuCfgTab },
        { o.isDesktopHidden(), window->m_DeskTopTab }, { o.isGuiHidden(), window->m_guiTab } };
    for (const auto& [hidden, page] : tabs)
        if (hidden && page && window->c_physicalTab->indexOf(page) >= 0)
            window->c_physicalTab->removeTab(window->c_physicalTab->indexOf(page));
}

QFont optionFont(COptions::EFontSlot slot)
{
    const COptions::CFont& stored = options().getFont(slot);
    QFont font(stored.family);
    // A size of zero or less is not valid for a QFont, so the default size stays.
    if (stored.pointSize > 0)
        font.setPointSize(stored.pointSize);
    return font;
}

// The window is made without a parent; showDeviceDialog hands it to the main window. Types without
// a case of their own get the plain window.
CDeviceDialog* createWindow(Device::CDevice* device)
{
    switch (device->getDeviceType()) {
    case Device::eRouter:
    case Device::eWirelessRouter:
        return new CRouterDialog(device, nullptr);
    case Device::eSwitch:
        return new CSwitchDialog(device, nullptr);
    case Device::ePc:
        return new CWorkstationDialog(device, nullptr);
    case Device::eServer:
        return new CServerDialog(device, nullptr);
    case Device::eAccessPoint:
    case Device::eBridge:
    case Device::eHub:
    case Device::eRepeater:
    case Device::eDslModem:
    case Device::eCableModem:
        return CLanDeviceDialog::create(device);
    case Device::ePrinter:
        return new CPrinterDialog(device, nullptr);
    case Device::eIpPhone:
        return new CIPPhoneDialog(device, nullptr);
    case Device::eCloud:
        return new CCloudDialog(device, nullptr);
    default:
        return new CPlainDeviceDialog(device, nullptr);
    }
}

// The leading :: matters: without it each of these members would call itself. The state stays in
// the maps and the flag above.
class CInstalledWindows : public CDeviceWindows
{
public:
    void showDeviceDialog(Device::CDevice* device, QWidget* parent) override { ::showDeviceDialog(device, parent); }
    bool hasActiveDeviceDialog() const override { return getActiveDeviceDialog() != nullptr; }
    void closeDeviceDialog(Device::CDevice* device) override { ::closeDeviceDialog(device); }
    void closeAllDeviceDialogs() override { ::closeAllDeviceDialogs(); }
    void forgetDeviceDialogPage(Device::CDevice* device) override { ::forgetDeviceDialogPage(device); }
    // The title is a copy taken at opening, so a rename has to be pushed to it.
    void deviceRenamed(Device::CDevice* device) override
    {
        if (CDeviceDialog* window = getDeviceDialog(device))
            window->setWindowTitle(device->getName());
    }
    // The order is that of the device pointers in the map, not the order of opening.
    std::vector<std::pair<QString, QWidget*>> openDeviceDialogs() const override
    {
        std::vector<std::pair<QString, QWidget*>> open;
        for (const auto& [device, window] : windows())
            if (window)
                open.emplace_back(device->getName(), window.data());
        return open;
    }
    void setReadOnly(bool readOnly) override
    {
        // Stored first, because applyReadOnly reads the flag.
        g_readOnly = readOnly;
        for (const auto& [device, window] : windows())
            applyReadOnly(window.data());
    }
    bool isReadOnly() const override { return g_readOnly; }
    // The checked casts come first: both classes derive from CFamilyDialog, which makes the static
    // cast valid. A null window gives null.
    QTextEdit* commandLineView(QWidget* window) const override
    {
        if (qobject_cast<CRouterDialog*>(window) || qobject_cast<CSwitchDialog*>(window))
            return static_cast<CFamilyDialog*>(window)->terminal();
        return nullptr;
    }
};

} // namespace

void showDeviceDialog(Device::CDevice* device, QWidget*)
{
    if (!device)
        return;
    // Tested before the lookup, so a locked device's open window is not brought forward either.
    if (isInterfaceLocked(QStringLiteral("Device_Config"), device->getName()))
        return;
    // Null also for an entry whose window is gone; a new window then replaces that entry below.
    if (CDeviceDialog* open = getDeviceDialog(device)) {
        open->showNormal();
        giveKeyboard(open);
        if (auto* family = dynamic_cast<CFamilyDialog*>(open))
            family->raisedAgain();
        return;
    }
    const int type = device->getDeviceType();
    if (type < 0 || type >= Device::kDeviceTypeCount)
        return;
    const COptions& o = options();
    // Decided before anything is created, so a refusal leaves nothing to undo.
    if (allTabsHidden(type, o)) {
        showMessage(QCoreApplication::translate("CDeviceDialog", "All tabs are in Hide mode"), 1, nullptr);
        return;
    }
    const QFont cliFont = optionFont(COptions::eCliFont);
    const QFont tabFont = optionFont(COptions::eTabSwitchFont);
    CDeviceDialog* window = createWindow(device);
    if (window->m_eqQELCommands)
        window->m_eqQELCommands->setFont(cliFont);
    if (window->m_consoleText && type != Device::eWirelessRouter)
        window->m_consoleText->setFont(cliFont);
    window->c_physicalTab->setFont(tabFont);
    window->setWindowTitle(device->getName());
    // Changing the tab emits currentChanged, so a window that has connected its tabs reacts here,
    // before it is registered.
    restoreDeviceDialogPage(device, window);
    windows()[device] = window;
    Device::setDeviceDialog(device, window);
    removeHiddenTabs(window, o);
    applyReadOnly(window);
    // A tool window of the main window: a click on the workspace does not send it behind.
    CAppWindow* main = mainWindow();
    if (main)
        window->setParent(main, (window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Tool);
    // Where the last window was left, else over the main window; wholly on its screen either way.
    std::optional<QPoint> corner;
    if (isDeviceWindowGeometryRemembered())
        corner = nextDeviceWindowPosition();
    placeOnScreen(window, main, corner);
    window->show();
    // The one just opened takes the keyboard, as an open one brought forward does, so that the keys typed next
    // are not the workspace's.
    giveKeyboard(window);
}

void saveDeviceDialogPage(Device::CDevice* device, int page)
{
    pages()[device] = page;
}

void forgetDeviceDialogPage(Device::CDevice* device)
{
    pages().erase(device);
}

// With no remembered tab this returns before removing any, so showDeviceDialog calls
// removeHiddenTabs itself as well.
void restoreDeviceDialogPage(Device::CDevice* device, CDeviceDialog* window)
{
    // find, not the index operator, which would insert page 0 as if it had been remembered.
    const auto it = pages().find(device);
    if (it == pages().end() || !window)
        return;
    // With the device off, a family window would answer the tab change with its power message.
    if (device->isPowerOn())
        window->c_physicalTab->setCurrentIndex(it->second);
    removeHiddenTabs(window, options());
}

// Searches by window, not by device. After closeDeviceDialog has erased the entry, this finds
// nothing and does nothing.
void unregisterDeviceDialog(CDeviceDialog* window)
{
    for (auto it = windows().begin(); it != windows().end(); ++it) {
        if (it->second == window) {
            // The engine's entry goes first, under its lock: from here on nothing is posted to the window.
            Device::setDeviceDialog(it->first, nullptr);
            windows().erase(it);
            return;
        }
    }
}

void closeDeviceDialog(Device::CDevice* device)
{
    const auto it = windows().find(device);
    if (it == windows().end())
        return;
    // The weak copy outlasts the erased entry. Should close() destroy the window, it turns null
    // and the delete below has no effect.
    QPointer<CDeviceDialog> window = it->second;
    Device::setDeviceDialog(device, nullptr);
    windows().erase(it);
    if (!window)
        return;
    window->close();
    // Deleted at once, not later: its terminals give the console line back while the device still exists.
    delete window.data();
}

void closeCurrentDeviceDialog() { }

void closeAllDeviceDialogs()
{
    // closeDeviceDialog erases from the live map, which would invalidate an iterator walking it.
    const auto copy = windows();
    for (const auto& entry : copy)
        closeDeviceDialog(entry.first);
}

CDeviceDialog* getDeviceDialog(Device::CDevice* device)
{
    const auto it = windows().find(device);
    return it == windows().end() ? nullptr : it->second.data();
}

// The first window that reports itself active decides the answer; if it is not visible, the search
// still ends there.
CDeviceDialog* getActiveDeviceDialog()
{
    for (const auto& [device, window] : windows()) {
        if (window && window->isActiveWindow())
            return !window->isHidden() && window->isVisible() ? window.data() : nullptr;
    }
    return nullptr;
}

void installDeviceWindows()
{
    // Static, so the address handed over stays valid after this function returns.
    static CInstalledWindows installed;
    setDeviceWindows(&installed);
    installRackPictures();
}
