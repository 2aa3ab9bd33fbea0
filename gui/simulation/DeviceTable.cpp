/*
 * Shows one table of a device as rows in a window and keeps the rows in step with the engine. The
 * constructor finds the process that holds the table, fills the rows, closes an older window on
 * the same table and then signs up as the process's receiver. From there event() drives the
 * window: a refresh rebuilds the rows through updateTables(), a close detaches and deletes it.
 * m_closing is atomic because event() may set it from another thread.
 */
#include "gui/simulation/DeviceTable.h"

#include "engine/core/IpAddress.h"
#include "engine/core/MacAddress.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/Switch.h"
#include "engine/ports/Port.h"
#include "engine/protocols/ip/ArpProcess.h"
#include "engine/protocols/ip/ArpTable.h"
#include "engine/protocols/nat/NatProcess.h"
#include "engine/protocols/nat/NatTable.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"
#include "engine/protocols/switching/MacSwitcher.h"
#include "engine/protocols/switching/MacTable.h"
#include "engine/protocols/switching/Vlan.h"
#include "gui/shell/DeviceTableWindows.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLoggingCategory>
#include <QtCore/QThread>
#include <QtGui/QHideEvent>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeWidget>

namespace {

Q_LOGGING_CATEGORY(lcInspect, "cx.inspect", QtWarningMsg)

const QString kNone = QStringLiteral("---");

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

QString portName(const Port::CPort* port, const QString& none = QString())
{
    return port ? text(port->getName()) : none;
}

// Holds the routing table's own lock for a scope, so that leaving fillRoutingTable() by any path
// releases it. A copy would unlock the same table a second time, hence the deleted copying.
class CTableLock
{
public:
    explicit CTableLock(Routing::CRoutingTable* table)
        : m_table(table)
    {
        m_table->lock();
    }
    ~CTableLock() { m_table->unlock(); }
    CTableLock(const CTableLock&) = delete;
    CTableLock& operator=(const CTableLock&) = delete;

private:
    Routing::CRoutingTable* m_table;
};

} // namespace

// From the holder search to show() everything runs under one engine lock. updateTables() and the
// old window's event() take that lock again on this thread, so it has to be re-entrant. A null
// device, or one without such a table, still gets a window, but with no rows.
CDeviceTable::CDeviceTable(int kind, Device::CDevice* device, QWidget* parent, const QString& name,
    Qt::WindowFlags flags)
    : CDeviceTableBaseDlg(parent, name, flags)
    , m_kind(kind)
    , m_router(dynamic_cast<Device::CRouter*>(device) != nullptr)
{
    QString title;
    const QStringList columns = setupColumns(kind, &title);
    if (name.isEmpty())
        setObjectName(tr("DeviceTable"));
    setAutoFillBackground(true);
    QPalette shade = palette();
    shade.setColor(QPalette::Window, QColor(230, 230, 230));
    setPalette(shade);
    setWindowTitle(title + (device ? device->getName() : QString()));
    setColumns(columns);

    Simulation::CEngineLock lock;
    m_holder = findHolder(kind, device);
    // The holder's address identifies the table in the window registry. Without a holder the
    // window uses its own address, so two empty windows do not close each other.
    m_key = m_holder ? static_cast<const void*>(m_holder) : static_cast<const void*>(this);
    // Filling and signing up share one hold of the lock, so a table change made under that lock
    // falls either before the fill or after the window can be told of it.
    updateTables();
    // One window per table: the one open already closes with its dock window.
    if (QWidget* old = deviceTableWindow(m_key); old && old != this) {
        QEvent close(static_cast<QEvent::Type>(kCloseEvent));
        QCoreApplication::sendEvent(old, &close);
    }
    // Must follow the close of the old window: its detachHolder() sets the same holder's receiver
    // to null and would cut this window off from its refreshes.
    setHolderReceiver(this);
    registerDeviceTableWindow(m_key, this);
    show();
}

// Covers a window deleted without a close event, for instance by its parent: the holder must not
// keep a dead receiver. After an earlier detach and unregister both calls change nothing.
CDeviceTable::~CDeviceTable()
{
    Simulation::CEngineLock lock;
    detachHolder();
    unregister();
}

// The column order must match the order of the strings in the fill method of the same kind. An
// unknown kind gives an empty title and no columns.
QStringList CDeviceTable::setupColumns(int kind, QString* title)
{
    QString heading;
    QStringList columns;
    switch (kind) {
    case eRoutingTable:
        heading = tr("Routing Table for ");
        columns = QStringList { tr("Type"), tr("Network"), tr("Port"), tr("Next Hop IP"), tr("Metric") };
        break;
    case eMacTable:
        heading = tr("MAC Table for ");
        columns = QStringList { tr("VLAN"), tr("Mac Address"), tr("Port") };
        break;
    case eArpTable:
        heading = tr("ARP Table for ");
        columns = QStringList { tr("IP Address"), tr("Hardware Address"), tr("Interface") };
        break;
    case eNatTable:
        heading = tr("NAT Table for ");
        columns = QStringList { tr("Protocol"), tr("Inside Global"), tr("Inside Local"), tr("Outside Local"),
            tr("Outside Global") };
        break;
    default:
        break;
    }
    if (title)
        *title = heading;
    return columns;
}

void CDeviceTable::setColumns(const QStringList& names)
{
    const int count = static_cast<int>(names.size());
    CDeviceTblVW->setColumnCount(count);
    CDeviceTblVW->setHeaderLabels(names);
    QHeaderView* header = CDeviceTblVW->header();
    for (int i = 0; i < count; ++i) {
        header->setSectionResizeMode(i, QHeaderView::Interactive);
        header->resizeSection(i, header->sectionSizeHint(i));
    }
}

// The casts decide what a device offers: routing and NAT tables need a router, the MAC table a
// switch, and ARP a PC, switch or router. A null device fails each cast and gives null.
// setHolderReceiver() and the fill methods rely on the class checked here when they use
// static_cast by m_kind, so the cases must stay in step.
CProcess* CDeviceTable::findHolder(int kind, Device::CDevice* device)
{
    auto* router = dynamic_cast<Device::CRouter*>(device);
    auto* sw = dynamic_cast<Device::CSwitch*>(device);
    switch (kind) {
    case eRoutingTable:
        return router ? dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess()) : nullptr;
    case eMacTable:
        return sw ? dynamic_cast<Switching::CMacSwitcher*>(sw->getSwitcher()) : nullptr;
    case eArpTable: {
        CProcess* arp = nullptr;
        if (auto* pc = dynamic_cast<Device::CPc*>(device))
            arp = pc->getArp();
        else if (sw)
            arp = sw->getArp();
        else if (router)
            arp = router->getArp();
        return dynamic_cast<Arp::CArpProcess*>(arp);
    }
    case eNatTable:
        return router ? dynamic_cast<Nat::CNatProcess*>(router->getNatProcess()) : nullptr;
    default:
        return nullptr;
    }
}

void CDeviceTable::setHolderReceiver(QObject* receiver)
{
    if (!m_holder)
        return;
    switch (m_kind) {
    case eRoutingTable:
        static_cast<Routing::CRoutingProcess*>(m_holder)->setGuiReceiver(receiver);
        break;
    case eMacTable:
        static_cast<Switching::CMacSwitcher*>(m_holder)->setTableWindow(receiver);
        break;
    case eArpTable:
        static_cast<Arp::CArpProcess*>(m_holder)->setGuiReceiver(receiver);
        break;
    case eNatTable:
        static_cast<Nat::CNatProcess*>(m_holder)->setTableWindow(receiver);
        break;
    default:
        break;
    }
}

// Clearing m_holder makes a second call harmless: setHolderReceiver() then returns at once, so an
// old window destroyed late does not wipe the receiver a newer window has set on the same holder.
void CDeviceTable::detachHolder()
{
    setHolderReceiver(nullptr);
    m_holder = nullptr;
}

bool CDeviceTable::isFollowing() const
{
    Simulation::CEngineLock lock;
    return m_holder && !m_closing;
}

// The check keeps a window from removing the entry of a newer one that has taken over the same
// key.
void CDeviceTable::unregister()
{
    if (deviceTableWindow(m_key) == this)
        unregisterDeviceTableWindow(m_key);
}

// Handles the two custom events itself and passes the rest to the base class. A refresh may still
// be queued when the window starts to close, so it is swallowed once m_closing is set. A close
// sent from another thread does only the detach and the flag there; the widget work is queued.
bool CDeviceTable::event(QEvent* event)
{
    if (event->type() == static_cast<QEvent::Type>(kRefreshEvent)) {
        if (!m_closing) {
            qCDebug(lcInspect) << "Updating tables";
            updateTables();
            CDeviceTblVW->viewport()->update();
        }
        return true;
    }
    if (event->type() == static_cast<QEvent::Type>(kCloseEvent)) {
        // The holder is still whole while it sends this: it is told to forget the window before it goes on.
        if (QThread::currentThread() != thread()) {
            // A reset on the scheduler thread, which holds the engine lock: the widget closes on its own thread.
            detachHolder();
            m_closing = true;
            QMetaObject::invokeMethod(this, &CDeviceTable::closeAtOnce, Qt::QueuedConnection);
            return true;
        }
        {
            // On the window's own thread the sender need not hold the lock, so it is taken here,
            // just for the detach.
            Simulation::CEngineLock lock;
            detachHolder();
        }
        closeAtOnce();
        return true;
    }
    return CDeviceTableBaseDlg::event(event);
}

// Expects the holder to be detached already. Deletion goes through deleteLater() because event()
// may still be on the call stack; a dock parent is deleted as a whole and takes this window with
// it.
void CDeviceTable::closeAtOnce()
{
    m_closing = true;
    unregister();
    // Refreshes posted before the close are dropped with the window.
    QCoreApplication::removePostedEvents(this);
    hide();
    if (auto* dock = qobject_cast<QDockWidget*>(parentWidget())) {
        dock->hide();
        dock->deleteLater();
    } else {
        deleteLater();
    }
}

void CDeviceTable::hideEvent(QHideEvent* event)
{
    // A dock changing between floating and docked hides and shows its widget at once, and a minimised
    // window hides it spontaneously: only a window still hidden once that is over lets its table go.
    if (!m_closing && !event->spontaneous())
        QMetaObject::invokeMethod(this, &CDeviceTable::letGoIfHidden, Qt::QueuedConnection);
    CDeviceTableBaseDlg::hideEvent(event);
}

// Runs from the event loop after the hide. A window shown again in the meantime stays attached; if
// a close came first, closeAtOnce() does the clean-up instead.
void CDeviceTable::letGoIfHidden()
{
    if (m_closing || isVisible())
        return;
    {
        Simulation::CEngineLock lock;
        detachHolder();
    }
    unregister();
    // A table that follows nothing is not shown again: it goes, with the dock window made for it.
    m_closing = true;
    if (auto* dock = qobject_cast<QDockWidget*>(parentWidget())) {
        dock->hide();
        dock->deleteLater();
    } else {
        deleteLater();
    }
}

// Rebuilds the rows from scratch while the engine lock keeps the holder in place. clear() drops
// the rows but leaves the header labels, so the columns need no new setup. Without a holder it
// returns before the clear and the last rows stay on show.
void CDeviceTable::updateTables()
{
    Simulation::CEngineLock lock;
    if (!m_holder)
        return;
    CDeviceTblVW->clear();
    switch (m_kind) {
    case eRoutingTable:
        fillRoutingTable();
        break;
    case eMacTable:
        fillMacTable();
        break;
    case eArpTable:
        fillArpTable();
        break;
    case eNatTable:
        fillNatTable();
        break;
    default:
        break;
    }
    widenColumns();
}

// Compares the widest cell or heading with the present width: a 70-pixel column with a 110-pixel
// entry becomes 110 and stays so after that entry is gone.
void CDeviceTable::widenColumns()
{
    QHeaderView* header = CDeviceTblVW->header();
    // Read through the base class, where sizeHintForColumn() is public; QTreeView declares it
    // protected.
    const QAbstractItemView* view = CDeviceTblVW;
    for (int i = 0; i < CDeviceTblVW->columnCount(); ++i) {
        const int widest = qMax(view->sizeHintForColumn(i), header->sectionSizeHint(i));
        if (widest > header->sectionSize(i))
            header->resizeSection(i, widest);
    }
}

// Gives one row per route, so a network with two routes takes two rows. The table's own lock is
// taken after the engine lock that updateTables() holds.
void CDeviceTable::fillRoutingTable()
{
    Routing::CRoutingTable* table = static_cast<Routing::CRoutingProcess*>(m_holder)->getRoutingTable();
    if (!table)
        return;
    CTableLock guard(table);
    for (int i = 0; i < table->getNetworkCount(); ++i) {
        const Routing::CRoutingNetwork* network = table->getNetworkAt(i);
        for (int j = 0; j < network->getEntryCount(); ++j) {
            const Routing::CRoutingEntry* route = network->getEntryAt(j);
            const CIpAddress nextHop = route->getNextHop();
            const bool hasHop = nextHop.isValid() && nextHop.toString() != "0.0.0.0";
            new QTreeWidgetItem(CDeviceTblVW,
                { QString(QChar::fromLatin1(route->getType())),
                    text(route->getNetwork().toString()) + QLatin1Char('/')
                        + QString::number(route->getSubnetMask().getMaskBits()),
                    portName(route->getPort(), kNone), hasHop ? text(nextHop.toString()) : kNone,
                    QString::number(route->getAdminDistance()) + QLatin1Char('/')
                        + QString::number(route->getMetric()) });
        }
    }
}

void CDeviceTable::fillMacTable()
{
    Switching::CVlanManager* vlans = static_cast<Switching::CMacSwitcher*>(m_holder)->getVlanManager();
    if (!vlans)
        return;
    for (int i = 0; i < vlans->getVlanCount(); ++i) {
        Switching::CVlan* vlan = vlans->getVlanAt(i);
        if (!vlan)
            continue;
        const Switching::CMacTable* table = vlan->getMacTable();
        for (int j = 0; j < table->getEntryCount(); ++j) {
            const Switching::CMacEntry* entry = table->getEntryAt(j);
            new QTreeWidgetItem(CDeviceTblVW,
                { QString::number(vlan->getNumber()), text(entry->getMacAddress().toString()),
                    portName(entry->getPort()) });
        }
    }
}

// On a router the requests still waiting for an answer come first, marked Incomplete; a PC or
// switch shows only the ARP table's entries. m_router was worked out in the constructor because
// the device itself is not kept.
void CDeviceTable::fillArpTable()
{
    auto* arp = static_cast<Arp::CArpProcess*>(m_holder);
    if (m_router) {
        for (unsigned i = 0; i < arp->getPendingRequestCount(); ++i) {
            const Arp::CArpPendingRequest* request = arp->getPendingRequestAt(i);
            const CIpAddress& asked = request->getAddress();
            const bool known = asked.isValid() && asked.toString() != "0.0.0.0";
            new QTreeWidgetItem(CDeviceTblVW,
                { known ? text(asked.toString()) : QStringLiteral("--"), tr("Incomplete"),
                    portName(request->getPort()) });
        }
    }
    Arp::CArpTable* table = arp->getTable();
    for (unsigned i = 0; i < table->getEntryCount(); ++i) {
        const Arp::CArpEntry* entry = table->getEntryAt(i);
        new QTreeWidgetItem(CDeviceTblVW,
            { text(entry->getIpAddress().toString()), text(entry->getMacAddress().toString()),
                portName(entry->getPort()) });
    }
}

void CDeviceTable::fillNatTable()
{
    Nat::CNatTable* table = static_cast<Nat::CNatProcess*>(m_holder)->getTranslationTable();
    if (!table)
        return;
    const auto address = [](const CIpAddress& value, std::uint32_t port, bool withPort) {
        if (!value.isValid())
            return kNone;
        QString shown = text(value.toString());
        if (withPort && port != 0)
            shown += QLatin1Char(':') + QString::number(port);
        return shown;
    };
    for (int i = 0; i < table->getEntryCount(); ++i) {
        const Nat::CNatEntry* entry = table->getEntryAt(i);
        if (!entry)
            break;
        QString protocol = kNone;
        bool withPorts = false;
        std::uint32_t insideLocal = 0, insideGlobal = 0, outsideLocal = 0, outsideGlobal = 0;
        // A plain entry skips this block and keeps the defaults, so its protocol cell shows dashes
        // and its addresses carry no ports.
        if (const auto* extended = dynamic_cast<const Nat::CExtNatEntry*>(entry)) {
            // These are the IP protocol numbers; one not listed keeps the dashes and hides the
            // ports.
            switch (extended->getProtocol()) {
            case 1:
                protocol = QStringLiteral("icmp");
                break;
            case 6:
                protocol = QStringLiteral("tcp");
                withPorts = true;
                break;
            case 17:
                protocol = QStringLiteral("udp");
                withPorts = true;
                break;
            default:
                break;
            }
            insideLocal = extended->getInsideLocalPort();
            insideGlobal = extended->getInsideGlobalPort();
            outsideLocal = extended->getOutsideLocalPort();
            outsideGlobal = extended->getOutsideGlobalPort();
        }
        new QTreeWidgetItem(CDeviceTblVW,
            { protocol, address(entry->getInsideGlobal(), insideGlobal, withPorts),
                address(entry->getInsideLocal(), insideLocal, withPorts),
                address(entry->getOutsideLocal(), outsideLocal, withPorts),
                address(entry->getOutsideGlobal(), outsideGlobal, withPorts) });
    }
}
