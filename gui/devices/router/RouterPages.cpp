/*
 * Connects the router window's configuration pages to the simulated device. A page reads engine
 * objects under CEngineLock, and most edits are also typed as a command into the window's command
 * view, so the console shows what the page did. The pages type without looking at the console's
 * mode, so the matching walk function has to bring it there first. Typing is done with no lock
 * held by this code, and values needed on both sides of it are copied out or looked up again.
 * Static routes are added through the typed command alone, while RIP networks, VLANs and console
 * settings are also set directly on the engine.
 */
#include "gui/devices/router/RouterPages.h"

#include "cli/engine/ConsoleLine.h"
#include "engine/core/IpAddress.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/Router.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/ports/Port.h"
#include "engine/protocols/rip/RipProcess.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/switching/Vlan.h"
#include "gui/devices/frame/CommandLine.h"
#include "gui/devices/frame/FamilyDialogs.h"
#include "gui/devices/frame/GlobalPageActions.h"
#include "gui/devices/frame/PortPages.h"
#include "gui/shell/GuiSeam.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include <algorithm>
#include <vector>

namespace {

CommandSet::CConsoleLine* routerPageConsole(Device::CDevice* device)
{
    auto* lines = dynamic_cast<Device::CTerminalLineDevice*>(device);
    return lines ? dynamic_cast<CommandSet::CConsoleLine*>(lines->getLineAt(0)) : nullptr;
}

std::string routerPageMode(CommandSet::CConsoleLine* line)
{
    // The lock covers the read, and the name goes back by value, so the caller can compare it
    // after the lock is released.
    Simulation::CEngineLock lock;
    return line->getCurrentModeName();
}

// Sets the mode directly instead of typing a command, for steps that typing can't complete. The
// empty line and the fresh prompt make the console display match the mode just set.
void routerPageForceMode(CommandSet::CConsoleLine* line, const char* mode)
{
    Simulation::CEngineLock lock;
    line->setMode(mode);
    line->println(std::string());
    line->showPrompt();
}

// The places a walk can end. eGlobal is also the common stage for eRip and eLineConsole, which
// need one more command from there; eVlanDatabase is reached from enable mode instead.
enum class ERouterWalk { eGlobal, eRip, eVlanDatabase, eLineConsole };

// The walk of the routing and VLAN pages: from any mode to the page's own, by the commands a user would type.
void routerPageWalk(Device::CDevice* device, CCommandLine* view, ERouterWalk target)
{
    CommandSet::CConsoleLine* line = routerPageConsole(device);
    if (!line || !view)
        return;
    const auto type = [view](const char* text) { view->typeText(QString::fromLatin1(text)); };
    // Escape and return go in before the mode is read, so any change they cause is already in the
    // name that the branches below test.
    view->typeText(QString(QChar(27)) + QLatin1Char('\r'));
    std::string mode = routerPageMode(line);
    // From "logout" the walk sets user mode itself and carries on as if the console had been there
    // from the start, so the enable step below still runs.
    if (mode == "logout") {
        routerPageForceMode(line, "user");
        mode = "user";
    }
    if (mode == "user") {
        type("enable\r");
        auto* lines = dynamic_cast<Device::CTerminalLineDevice*>(device);
        // The window's owner configures the router: no enable password is asked.
        if (lines && (!lines->getEnableSecret().empty() || !lines->getEnablePassword().empty()))
            routerPageForceMode(line, "enable");
        // The mode is taken as reached rather than read again; the branches below rely on this
        // local value and not on the line.
        mode = "enable";
    }
    // The VLAN database is entered from enable mode, so this target climbs out of configuration
    // mode where the others go into it. It is finished here and never reaches the steps below.
    if (target == ERouterWalk::eVlanDatabase) {
        if (mode == "vlanDatabase") {
            view->toEnd();
            return;
        }
        // Global mode is one exit away from enable mode. Any other mode left at this point is
        // taken to lie one level under global, so it needs two: from RIP configuration, the first
        // exit gives global and the second gives enable.
        if (mode == "global") {
            type("exit\r");
        } else if (mode != "enable") {
            type("exit\r");
            type("exit\r");
        }
        type("vlan database\r");
        view->toEnd();
        return;
    }
    // Brings the console to global mode from wherever it is. For eRip from "enable", the view
    // receives "configure terminal" and then "router rip". A console already in RIP mode leaves it
    // with one exit and enters it again, while one in "global" types nothing here.
    if (mode == "enable") {
        type("configure terminal\r");
    } else if (mode == "vlanDatabase") {
        type("exit\r");
        type("configure terminal\r");
    } else if (mode != "global") {
        type("exit\r");
    }
    if (target == ERouterWalk::eRip)
        type("router rip\r");
    else if (target == ERouterWalk::eLineConsole)
        type("line console 0\r");
    view->toEnd();
}

Device::CRouter* routerPageRouter(Device::CDevice* device)
{
    return dynamic_cast<Device::CRouter*>(device);
}

// Null when the device is not a router or its RIP process is of another type. Takes no lock
// itself: callers hold a CEngineLock around this call and their use of the pointer.
Rip::CRipProcess* routerPageRip(Device::CDevice* device)
{
    Device::CRouter* router = routerPageRouter(device);
    return router ? dynamic_cast<Rip::CRipProcess*>(router->getRipProcess()) : nullptr;
}

// Same contract as routerPageRip: the result may be null, and the caller holds the lock for as
// long as it uses the pointer.
Routing::CRoutingProcess* routerPageRouting(Device::CDevice* device)
{
    Device::CRouter* router = routerPageRouter(device);
    return router ? dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess()) : nullptr;
}

QString routerPageAddress(const CIpAddress& address)
{
    return QString::fromStdString(address.toString());
}

// Tells the user about a bad address itself, so a caller only has to stop on false. Checks chained
// with || therefore show one message at most.
bool routerPageCheckIp(const QString& text)
{
    if (isValidIpText(text))
        return true;
    showMessage(QCoreApplication::translate("CDeviceDialog", "Invalid IP address entered."), 1, nullptr);
    return false;
}

bool routerPageCheckMask(const QString& text)
{
    // A mask of mask octets; what lies between them is checked when the text is read as an address.
    static const QRegularExpression pattern(
        QStringLiteral("^((255|254|252|248|240|224|192|128|0).){3}(255|254|252|248|240|224|192|128|0)$"));
    if (pattern.match(text).hasMatch())
        return true;
    showMessage(QCoreApplication::translate("CDeviceDialog", "Invalid subnet address entered."), 1, nullptr);
    return false;
}

} // namespace

void walkRouterConsoleToGlobal(Device::CDevice* device, CCommandLine* view)
{
    routerPageWalk(device, view, ERouterWalk::eGlobal);
}

void walkConsoleToRip(Device::CDevice* device, CCommandLine* view)
{
    routerPageWalk(device, view, ERouterWalk::eRip);
}

void walkConsoleToVlanDatabase(Device::CDevice* device, CCommandLine* view)
{
    routerPageWalk(device, view, ERouterWalk::eVlanDatabase);
}

// Leaves the console under "line console 0", the mode in which CConsoleLineBinding types its
// databits, parity, speed, stopbits and flowcontrol commands.
void walkConsoleToLineConsole(Device::CDevice* device, CCommandLine* view)
{
    routerPageWalk(device, view, ERouterWalk::eLineConsole);
}

// --- Global Settings -------------------------------------------------------------------------------------

CRouterGlobal::CRouterGlobal(CFamilyDialog* window, Device::CDevice* device, QWidget* parent, const char* name)
    : CRouterGlobalSettings(parent, name)
    , m_window(window)
    , m_device(device)
{
    {
        Simulation::CEngineLock lock;
        // Filled before textChanged is connected below, so showing the present name does not run
        // hostNameChanged as if the user had edited it.
        m_hostNameEdit->setText(m_device->getName());
    }
    m_QELHostnameEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
    refreshHostname();
    connect(m_hostNameEdit, &QLineEdit::textChanged, this, &CRouterGlobal::hostNameChanged);
    // The two names are applied at different moments: the display name on every change of its
    // text, the host name only when its field loses focus, so that half-typed names are not sent
    // to the console.
    connect(m_QELHostnameEdit, &CLostFocusLineEdit::lostFocus, this, &CRouterGlobal::cliSetHostname);
    connect(m_loadRunButton, &QPushButton::clicked, this, &CRouterGlobal::loadRunningConfig);
    connect(m_saveRunButton, &QPushButton::clicked, this, &CRouterGlobal::saveRunningConfig);
    connect(m_loadStartButton, &QPushButton::clicked, this, &CRouterGlobal::loadStartupConfig);
    connect(m_saveStartButton, &QPushButton::clicked, this, &CRouterGlobal::saveStartupConfig);
    connect(m_nvramSaveBtn, &QPushButton::clicked, this, &CRouterGlobal::saveNvram);
    connect(m_nvramEraseBtn, &QPushButton::clicked, this, &CRouterGlobal::eraseNvram);
    // A click on any of these takes the focus from the host-name field, which applies it. The labels take it
    // by click only: a Tab stop that shows no cursor would swallow what the student types next.
    for (QWidget* focusable : std::initializer_list<QWidget*> { m_loadRunButton, m_saveRunButton, m_loadStartButton,
             m_saveStartButton, m_nvramSaveBtn, m_nvramEraseBtn })
        focusable->setFocusPolicy(Qt::StrongFocus);
    for (QWidget* label : std::initializer_list<QWidget*> { m_hostNameLabel_2, m_nvramLabel, m_widgetLabel_2_3,
             m_widgetLabel_2_2_2, m_hostNameLabel, m_widgetLabel })
        label->setFocusPolicy(Qt::ClickFocus);
    // The filter sees the field's mouse releases, which eventFilter turns into a hint.
    m_hostNameEdit->installEventFilter(this);
    const Device::CDeviceDescriptor* descriptor = m_device->getDescriptor();
    // For this model the host-name field and the configuration and NVRAM buttons go, together with
    // their labels. They are hidden, not deleted, so refreshHostname can still write to its field.
    if (descriptor && descriptor->getModel() == "Zantrix-HKS857V")
        for (QWidget* hidden : std::initializer_list<QWidget*> { m_QELHostnameEdit, m_hostNameLabel_2, m_nvramLabel,
                 m_widgetLabel_2_3, m_widgetLabel_2_2_2, m_loadRunButton, m_saveRunButton, m_loadStartButton,
                 m_saveStartButton, m_nvramSaveBtn, m_nvramEraseBtn })
            hidden->hide();
}

// Asked for at each use instead of being stored; null when the page was made without a window.
CCommandLine* CRouterGlobal::commandView() const
{
    return m_window ? m_window->commandView() : nullptr;
}

// Copies the engine's host name into the field, for use whenever it may have changed outside this
// page. A device without terminal lines leaves the field as it was.
void CRouterGlobal::refreshHostname()
{
    Simulation::CEngineLock lock;
    if (auto* lines = dynamic_cast<Device::CTerminalLineDevice*>(m_device))
        m_QELHostnameEdit->setText(QString::fromStdString(lines->getHostName()));
}

void CRouterGlobal::hostNameChanged()
{
    // The signal goes out only when the display name was really applied, so listeners don't react
    // to a text that was turned down.
    if (GlobalPageActions::applyDisplayName(m_device, m_hostNameEdit))
        emit nameChanged(m_device);
}

void CRouterGlobal::cliSetHostname()
{
    GlobalPageActions::applyHostName(m_device, commandView(), m_QELHostnameEdit->text());
}

void CRouterGlobal::loadStartupConfig()
{
    GlobalPageActions::loadStartupConfig(this, m_device);
}

void CRouterGlobal::loadRunningConfig()
{
    GlobalPageActions::mergeRunningConfig(this, m_device);
}

void CRouterGlobal::saveRunningConfig()
{
    GlobalPageActions::exportRunningConfig(this, m_device);
}

void CRouterGlobal::saveStartupConfig()
{
    GlobalPageActions::exportStartupConfig(this, m_device);
}

void CRouterGlobal::saveNvram()
{
    GlobalPageActions::saveNvram(m_device, commandView());
}

void CRouterGlobal::eraseNvram()
{
    GlobalPageActions::eraseNvram(m_device, commandView());
}

bool CRouterGlobal::eventFilter(QObject* watched, QEvent* event)
{
    // Testing the event type first is what makes the cast to QMouseEvent valid. The result is
    // false in every case, so the line edit still handles the click itself.
    if (watched == m_hostNameEdit && event->type() == QEvent::MouseButtonRelease)
        GlobalPageActions::showActivityNameHint(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    return false;
}

// --- RIP -------------------------------------------------------------------------------------------------

CRouterRipCfg::CRouterRipCfg(CFamilyDialog* window, Device::CDevice* device, QWidget* parent, const char* name)
    : CBaseRouterRipCfg(parent, name)
    , m_window(window)
    , m_device(device)
{
    connect(m_addButton, &QPushButton::clicked, this, &CRouterRipCfg::addRipNetwork);
    connect(m_removeButton, &QPushButton::clicked, this, &CRouterRipCfg::removeRipNetwork);
    connect(m_networkListView, &QTreeWidget::itemSelectionChanged, this, &CRouterRipCfg::updateSelection);
}

// Without a command view nothing is typed, but addRipNetwork and removeRipNetwork still change the
// RIP process directly.
void CRouterRipCfg::type(const QString& text)
{
    CCommandLine* view = m_window ? m_window->commandView() : nullptr;
    if (!view)
        return;
    view->typeText(text);
    view->toEnd();
}

void CRouterRipCfg::showVersion()
{
    // Zero stands for "no version to show": it stays when there is no RIP process, and the heading
    // then gets no suffix.
    int version = 0;
    {
        Simulation::CEngineLock lock;
        if (Rip::CRipProcess* rip = routerPageRip(m_device))
            version = rip->getVersion();
    }
    QString heading = m_widgetLabel->text();
    // Takes off the suffix of an earlier call, so that suffixes don't pile up. " (v1)" is five
    // characters long: "RIP (v1)" is cut to "RIP" and may then become "RIP (v2)". This relies on
    // the plain heading not ending in a parenthesis.
    if (heading.endsWith(QLatin1Char(')')))
        heading.chop(5);
    if (version == 1 || version == 2)
        heading += QStringLiteral(" (v%1)").arg(version);
    m_widgetLabel->setText(heading);
}

void CRouterRipCfg::populateRipTable()
{
    // With sorting off, the rows keep the order of the process's networks.
    m_networkListView->setSortingEnabled(false);
    Simulation::CEngineLock lock;
    Rip::CRipProcess* rip = routerPageRip(m_device);
    for (int i = 0; rip && i < rip->getNetworkCount(); ++i)
        new QTreeWidgetItem(m_networkListView, QStringList { routerPageAddress(rip->getNetworkAt(i)) });
}

// Removal works on the edit field's text, so clicking a row is how a network gets there. An empty
// selection leaves the text alone.
void CRouterRipCfg::updateSelection()
{
    const QList<QTreeWidgetItem*> rows = m_networkListView->selectedItems();
    if (!rows.isEmpty())
        m_networkEdit->setText(rows.front()->text(0));
}

void CRouterRipCfg::addRipNetwork()
{
    m_networkListView->setSortingEnabled(false);
    const QString text = m_networkEdit->text();
    if (text.isEmpty()) {
        showMessage(QCoreApplication::translate("CDeviceDialog", "Invalid IP address entered."), 1, nullptr);
        return;
    }
    if (!routerPageCheckIp(text))
        return;
    const CIpAddress network = CIpAddress(text.toStdString()).getClassfulNetwork();
    const QString networkText = routerPageAddress(network);
    if (!m_networkListView->findItems(networkText, Qt::MatchExactly, 0).isEmpty())
        return;
    if (!network.isValidHost()) {
        showMessage(tr("Invalid network address entered."), 1, nullptr);
        return;
    }
    new QTreeWidgetItem(m_networkListView, QStringList { networkText });
    {
        // The process is given the network before the command is typed, so the change doesn't
        // depend on a command view being there or on the console's mode.
        Simulation::CEngineLock lock;
        if (Rip::CRipProcess* rip = routerPageRip(m_device))
            rip->addNetwork(network);
    }
    type(QStringLiteral("network ") + networkText + QLatin1Char('\r'));
}

void CRouterRipCfg::removeRipNetwork()
{
    const QString text = m_networkEdit->text();
    const QList<QTreeWidgetItem*> rows = m_networkListView->findItems(text, Qt::MatchExactly, 0);
    if (text.isEmpty() || rows.isEmpty())
        return;
    // The command goes first, and the direct removal after it covers the case where the console
    // did not carry it out. The row is deleted last.
    type(QStringLiteral("no network ") + text + QLatin1Char('\r'));
    {
        Simulation::CEngineLock lock;
        if (Rip::CRipProcess* rip = routerPageRip(m_device))
            rip->removeNetwork(CIpAddress(text.toStdString()));
    }
    delete rows.front();
}

// --- Static routes ---------------------------------------------------------------------------------------

CRouterStaticCfg::CRouterStaticCfg(CFamilyDialog* window, Device::CDevice* device, QWidget* parent, const char* name)
    : CBaseRouterStaticCfg(parent, name)
    , m_window(window)
    , m_device(device)
{
    connect(m_addButton, &QPushButton::clicked, this, &CRouterStaticCfg::addStaticNetwork);
    connect(m_removeButton, &QPushButton::clicked, this, &CRouterStaticCfg::removeStaticNetwork);
    // This page takes the next hop from m_nextHopEdit, so the form's gateway pair is not shown.
    m_gatewayLabel->hide();
    m_gatewayEdit->hide();
}

void CRouterStaticCfg::type(const QString& text)
{
    CCommandLine* view = m_window ? m_window->commandView() : nullptr;
    if (!view)
        return;
    view->typeText(text);
    view->toEnd();
}

void CRouterStaticCfg::populateStaticTable()
{
    // Sorting must stay off: removeStaticNetwork uses a row's position as the index of the route
    // in the process.
    m_networkListView->setSortingEnabled(false);
    m_networkListView->clear();
    Simulation::CEngineLock lock;
    Routing::CRoutingProcess* routing = routerPageRouting(m_device);
    for (int i = 0; routing && i < routing->getStaticRouteCount(); ++i) {
        const Routing::CStaticRoute* route = routing->getStaticRouteAt(i);
        if (!route)
            continue;
        const QString via = route->getPort() ? QString::fromStdString(route->getPort()->getName())
                                              : routerPageAddress(route->getNextHop());
        new QTreeWidgetItem(m_networkListView,
            QStringList { routerPageAddress(route->getNetwork()) + QLatin1Char('/')
                + QString::number(route->getSubnetMask().getMaskBits()) + QStringLiteral(" via ") + via });
    }
}

void CRouterStaticCfg::addStaticNetwork()
{
    m_networkListView->setSortingEnabled(false);
    const QString network = m_networkEdit->text();
    const QString mask = m_maskEdit->text();
    const QString nextHop = m_nextHopEdit->text();
    // Evaluation stops at the first failing field, so the user gets one message, about the
    // leftmost bad entry.
    if (!routerPageCheckIp(network) || !routerPageCheckMask(mask) || !routerPageCheckIp(nextHop))
        return;
    // The default route is typed straight away, without the host, mask and next-hop checks of the
    // other branch.
    if (network == QStringLiteral("0.0.0.0") && mask == QStringLiteral("0.0.0.0")) {
        type(QStringLiteral("ip route 0.0.0.0 0.0.0.0 ") + nextHop + QLatin1Char('\r'));
    } else {
        const CIpAddress networkAddress(network.toStdString());
        const CIpAddress maskAddress(mask.toStdString());
        const CIpAddress nextHopAddress(nextHop.toStdString());
        // Holds the first objection found; staying empty means that the route may be typed.
        QString refusal;
        if (!networkAddress.isValidHost())
            refusal = tr("Invalid destination network address.");
        else if (!maskAddress.isValidMask())
            refusal = tr("Invalid subnet mask.");
        else if (!nextHopAddress.isValid())
            refusal = tr("Invalid next hop IP address.");
        if (!refusal.isEmpty()) {
            showMessage(refusal, 1, nullptr);
            return;
        }
        type(QStringLiteral("ip route ") + network + QLatin1Char(' ') + mask + QLatin1Char(' ') + nextHop
            + QLatin1Char('\r'));
    }
    // Nothing was added to the routing process directly, so the list is read back from it. If the
    // command was not typed or not accepted, no row appears for it.
    populateStaticTable();
}

void CRouterStaticCfg::removeStaticNetwork()
{
    QTreeWidgetItem* current = m_networkListView->currentItem();
    if (!current)
        return;
    // Row i stands for route i; the first row with the same text is the one removed.
    int index = -1;
    for (int i = 0; i < m_networkListView->topLevelItemCount() && index < 0; ++i)
        if (m_networkListView->topLevelItem(i)->text(0) == current->text(0))
            index = i;
    // The route is copied into locals because typing "no ip route" may delete the object, and the
    // pointer must not be used once the lock is released. An empty portName marks a route that
    // goes by next hop.
    CIpAddress network;
    CIpAddress mask;
    CIpAddress nextHop;
    QString portName;
    unsigned int distance = 1;
    {
        Simulation::CEngineLock lock;
        Routing::CRoutingProcess* routing = routerPageRouting(m_device);
        const Routing::CStaticRoute* route = routing ? routing->getStaticRouteAt(index) : nullptr;
        // The list may be older than the routing process; when no route is left at this index,
        // nothing is typed or removed.
        if (!route)
            return;
        network = route->getNetwork();
        mask = route->getSubnetMask();
        nextHop = route->getNextHop();
        distance = route->getAdminDistance();
        if (route->getPort())
            portName = QString::fromStdString(route->getPort()->getName());
    }
    type(QStringLiteral("no ip route ") + routerPageAddress(network) + QLatin1Char(' ') + routerPageAddress(mask)
        + QLatin1Char(' ') + (portName.isEmpty() ? routerPageAddress(nextHop) : portName) + QLatin1Char('\r'));
    {
        // What the typed command left is removed here; the port is found again, since the line may have
        // deleted it meanwhile.
        Simulation::CEngineLock lock;
        Routing::CRoutingProcess* routing = routerPageRouting(m_device);
        Port::CPort* port = portName.isEmpty() ? nullptr : m_device->getPort(portName.toStdString());
        // If the route had a port that can't be found any more, the removal is skipped; a route
        // built with a null port would describe a different one.
        if (routing && (portName.isEmpty() || port))
            routing->removeStaticRoute(Routing::CStaticRoute(network, mask, nextHop, port, static_cast<int>(distance)));
    }
    // Taking out just this row moves the later ones up by one, which keeps row and route numbers
    // in step.
    if (QTreeWidgetItem* row = m_networkListView->topLevelItem(index))
        delete row;
}

// --- VLAN database ---------------------------------------------------------------------------------------

CRouterVlanCfg::CRouterVlanCfg(Device::CDevice* device, QWidget* parent, const char* name)
    : CSwitchVlanConfig(parent, name)
    , m_device(device)
{
    m_vlanTable->setSortingEnabled(false);
    // The first fill comes before the selection signal is connected, so it can't write into the
    // edit fields.
    populateVlanList(routerPageRouter(device));
    connect(m_addButton, &QPushButton::clicked, this, &CRouterVlanCfg::addVlan);
    connect(m_removeButton, &QPushButton::clicked, this, &CRouterVlanCfg::deleteVlan);
    connect(m_vlanTable, &QTreeWidget::itemSelectionChanged, this, &CRouterVlanCfg::updateSelection);
}

// The page is given no window, so it climbs its parents at each call, and finds the window even if
// it was placed there after construction. Outside a CFamilyDialog the result is null and type does
// nothing.
CCommandLine* CRouterVlanCfg::commandView() const
{
    for (QWidget* up = parentWidget(); up; up = up->parentWidget())
        if (auto* window = qobject_cast<CFamilyDialog*>(up))
            return window->commandView();
    return nullptr;
}

void CRouterVlanCfg::type(const QString& text)
{
    CCommandLine* view = commandView();
    if (!view)
        return;
    view->typeText(text);
    view->toEnd();
}

void CRouterVlanCfg::populateVlanList(Device::CRouter* router)
{
    m_vlanTable->setSortingEnabled(false);
    Simulation::CEngineLock lock;
    auto* vlans = router ? router->getProcess<Switching::CVlanManager>() : nullptr;
    // Leaves before the clear below, so a null router or one without a VLAN manager keeps the rows
    // already shown.
    if (!vlans)
        return;
    m_vlanTable->clear();
    // The manager keeps them in ascending number order.
    for (int i = 0; i < vlans->getVlanCount(); ++i)
        if (const Switching::CVlan* vlan = vlans->getVlanAt(i))
            new QTreeWidgetItem(m_vlanTable, QStringList { QString::number(vlan->getNumber()), vlan->getName() });
}

void CRouterVlanCfg::updateSelection()
{
    const QList<QTreeWidgetItem*> rows = m_vlanTable->selectedItems();
    if (rows.isEmpty())
        return;
    m_vlanNumberEdit->setText(rows.front()->text(0));
    m_vlanNameEdit->setText(rows.front()->text(1));
}

void CRouterVlanCfg::addVlan()
{
    const QString numberText = m_vlanNumberEdit->text();
    QString name = m_vlanNameEdit->text();
    // At most five digits keeps toUInt far from overflow; the range test below does the real
    // limiting. The characters are compared with '0' to '9', so digits of other scripts are
    // refused.
    bool digits = !numberText.isEmpty() && numberText.size() <= 5;
    for (const QChar c : numberText)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const uint number = digits ? numberText.toUInt() : 0;
    bool blank = false;
    // The name is typed as a single word of a command, where a space would split it and a question
    // mark asks the console for help.
    for (const QChar c : name)
        blank = blank || c.isSpace() || c == QLatin1Char('"') || c == QLatin1Char('?');
    // Numbers from 1 to 1005 are taken: "1005" passes and "1006" is refused. Refused input changes
    // no VLAN; the list is only filled again.
    if (!digits || number < 1 || number > 1005 || blank) {
        guiSeam()->information(this, tr("VLAN Database"), tr("Please enter a VLAN name and number."));
        populateVlanList(routerPageRouter(m_device));
        return;
    }
    // An empty name gets a default made from the number, so 20 gives "VLAN20". It is put in the
    // field too, so the user sees what was used.
    if (name.isEmpty()) {
        name = QStringLiteral("VLAN%1").arg(number);
        m_vlanNameEdit->setText(name);
    }
    bool present = false;
    {
        // A rename goes through the manager's own rename, which refuses a name another VLAN holds; nothing is
        // removed first.
        Simulation::CEngineLock lock;
        // An unknown number is added and a known one renamed if its name differs. Built-in VLANs
        // are left as they are here, though the command below is typed for them too.
        if (auto* vlans = m_device->getProcess<Switching::CVlanManager>()) {
            Switching::CVlan* vlan = vlans->getVlan(number);
            present = vlan != nullptr;
            if (!present)
                vlans->addVlan(number, name, false);
            else if (!vlan->isBuiltIn() && vlan->getName() != name)
                vlans->setVlanName(number, name);
        }
    }
    type(QStringLiteral("vlan ") + numberText + QStringLiteral(" name ") + name + QLatin1Char('\r'));
    // Reading the list back shows what the manager holds, so a rename it refused appears with the
    // old name.
    populateVlanList(routerPageRouter(m_device));
}

void CRouterVlanCfg::deleteVlan()
{
    const QList<QTreeWidgetItem*> rows = m_vlanTable->selectedItems();
    if (rows.isEmpty())
        return;
    const QString numberText = rows.front()->text(0);
    const uint number = numberText.toUInt();
    {
        Simulation::CEngineLock lock;
        auto* vlans = m_device->getProcess<Switching::CVlanManager>();
        Switching::CVlan* vlan = vlans ? vlans->getVlan(number) : nullptr;
        // Built-in VLANs can't be deleted, and this is settled before anything is typed. The
        // pointer is not kept past this block, because the typed command may remove the VLAN; the
        // block after it looks the number up again.
        if (!vlan || vlan->isBuiltIn())
            return;
    }
    type(QStringLiteral("no vlan ") + numberText + QLatin1Char('\r'));
    {
        // An image without the VLAN database's commands leaves the VLAN; the page's delete still holds.
        Simulation::CEngineLock lock;
        if (auto* vlans = m_device->getProcess<Switching::CVlanManager>())
            if (vlans->getVlan(number))
                vlans->removeVlan(number);
    }
    delete rows.front();
}

// --- Console line ----------------------------------------------------------------------------------------

namespace {

// The parity and flow-control items in item order, with the line's values and the words that set them.
struct SConsoleChoice {
    const char* item;
    int value;
    const char* word;
};
// The position in the table is the combo box's index, while the value is the line's own number,
// and the two differ: index 1 is "Odd" with value 3. Reordering rows here without the form's items
// would set the wrong parity.
constexpr SConsoleChoice kConsoleParities[] = { { "Even", 0, "even" }, { "Odd", 3, "odd" }, { "None", 2, "none" },
    { "Mark", 1, "mark" }, { "Space", 4, "space" } };
// Indexed like the parities: index 0, "Xon/Xoff", has value 2 on the line and is typed as
// "software".
constexpr SConsoleChoice kConsoleFlows[] = { { "Xon/Xoff", 2, "software" }, { "Hardware", 1, "hardware" },
    { "None", 0, "none" } };

CommandSet::CConsoleLine* routerPageConsoleLine(Device::CDevice* device)
{
    return routerPageConsole(device);
}

} // namespace

CConsoleLineBinding::CConsoleLineBinding(Device::CDevice* device, CCommandLine* view, CConsoleSettings* page)
    : QObject(page)
    , m_device(device)
    , m_view(view)
    , m_page(page)
{
    {
        Simulation::CEngineLock lock;
        if (CommandSet::CConsoleLine* line = routerPageConsoleLine(m_device)) {
            // findText gives -1 for a value that the box doesn't list; std::max turns that into 0,
            // so the first item is shown instead of an empty box.
            m_page->m_speedCombo->setCurrentIndex(
                std::max(0, m_page->m_speedCombo->findText(QString::number(line->getSpeed()))));
            m_page->m_databitsCombo->setCurrentIndex(
                std::max(0, m_page->m_databitsCombo->findText(QString::number(line->getDataBits()))));
            for (int i = 0; i < static_cast<int>(std::size(kConsoleParities)); ++i)
                if (kConsoleParities[i].value == line->getParity())
                    m_page->m_parityCombo->setCurrentIndex(i);
            m_page->m_stopBitsCombo->setCurrentIndex(
                std::max(0, m_page->m_stopBitsCombo->findText(QString::fromStdString(line->getStopBits()))));
            for (int i = 0; i < static_cast<int>(std::size(kConsoleFlows)); ++i)
                if (kConsoleFlows[i].value == line->getFlowControl())
                    m_page->m_flowCtrlCombo->setCurrentIndex(i);
        }
    }
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so the
    // filling above is not written back to the line. All five boxes share one slot, which works
    // out for itself what changed.
    for (QComboBox* box : { m_page->m_speedCombo, m_page->m_databitsCombo, m_page->m_parityCombo,
             m_page->m_stopBitsCombo, m_page->m_flowCtrlCombo })
        connect(box, &QComboBox::activated, this, &CConsoleLineBinding::consoleUpdateSettings);
}

void CConsoleLineBinding::type(const QString& text)
{
    if (!m_view)
        return;
    m_view->typeText(text);
    m_view->toEnd();
}

void CConsoleLineBinding::consoleUpdateSettings()
{
    CommandSet::CConsoleLine* line = routerPageConsoleLine(m_device);
    if (!line)
        return;
    // Each setting that differs from the line is set on it and typed in the line's mode, where the walk left
    // the console; the commands run after the lock is given back.
    QStringList commands;
    {
        Simulation::CEngineLock lock;
        const unsigned dataBits = m_page->m_databitsCombo->currentText().toUInt();
        if (dataBits != line->getDataBits()) {
            line->setDataBits(static_cast<std::uint8_t>(dataBits));
            commands << QStringLiteral("databits %1\r").arg(dataBits);
        }
        // An index of -1, no item chosen, is raised to 0 so that the table is never read outside
        // its bounds.
        const SConsoleChoice& parity = kConsoleParities[std::max(0, m_page->m_parityCombo->currentIndex())];
        // The comparison has to come before setParity; afterwards the values would be equal and no
        // command would be queued. Stop bits and flow control follow the same order below.
        if (parity.value != line->getParity())
            commands << QStringLiteral("parity %1\r").arg(QLatin1String(parity.word));
        line->setParity(parity.value);
        const unsigned speed = m_page->m_speedCombo->currentText().toUInt();
        if (speed != line->getSpeed()) {
            line->setSpeed(speed);
            commands << QStringLiteral("speed %1\r").arg(speed);
        }
        const std::string stopBits = m_page->m_stopBitsCombo->currentText().toStdString();
        if (stopBits != line->getStopBits())
            commands << QStringLiteral("stopbits %1\r").arg(QString::fromStdString(stopBits));
        line->setStopBits(stopBits);
        const SConsoleChoice& flow = kConsoleFlows[std::max(0, m_page->m_flowCtrlCombo->currentIndex())];
        if (flow.value != line->getFlowControl())
            commands << QStringLiteral("flowcontrol %1\r").arg(QLatin1String(flow.word));
        line->setFlowControl(flow.value);
    }
    // Typed in the order queued: databits, parity, speed, stopbits, flowcontrol. Changing only the
    // speed to 9600 sends the single command "speed 9600", provided the other boxes agree with the
    // line.
    for (const QString& command : commands)
        type(command);
}
