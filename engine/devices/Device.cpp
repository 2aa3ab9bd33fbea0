/*
 * Keeps the state shared by simulated devices: the power flag, the device clock, the registered
 * ports, listeners and processes. Ports are held in two lists: registration order, where a port's
 * index is its position, and a display order that is refilled from the module tree after each
 * change. Adding or removing a port, attaching a module tree and switching off lead to that
 * refill, and the first three also name the module ports again. Events go to the listeners through
 * one delivery routine, which port removal calls directly so that the power flag does not block
 * it. The clock is not ticked: it is computed on demand from a base date and the scheduler time
 * elapsed since power-on.
 */
#include "engine/devices/Device.h"

#include "engine/core/Exception.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Network.h"
#include "engine/ports/Module.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/SubInterface.h"


#include <algorithm>
#include <utility>
#include <array>
#include <charconv>

namespace Device {
namespace {

// Indexed by the EDeviceType codes, so the order must follow the enum. An entry missing at the end
// would be a null pointer, which the string comparison in stringToDeviceType must not meet.
constexpr std::array<const char*, kDeviceTypeCount> kTypeNames = {
    "Router",
    "Switch",
    "Cloud",
    "Bridge",
    "Hub",
    "Repeater",
    "AccessPoint",
    "Pc",
    "Server",
    "Printer",
    "WirelessRouter",
    "IpPhone",
    "DslModem",
    "CableModem",
};

// Room for this many ports from the first one: most devices have several, and every growth is an allocation.
constexpr std::size_t kPortsReserved = 4;

// Reads 0 while no scheduler is current, so a device can be switched on or asked for its time
// without one.
std::uint64_t schedulerClock()
{
    Simulation::CScheduler* scheduler = Simulation::CScheduler::currentScheduler();
    return scheduler ? scheduler->currentTime() : 0;
}

// "Port " followed by a decimal number that fills the rest; -1 otherwise.
int slotNumberOf(const std::string& name)
{
    static constexpr std::string_view kPrefix = "Port ";
    if (name.size() < kPrefix.size() + 1 || name.compare(0, kPrefix.size(), kPrefix) != 0)
        return -1;
    const char* first = name.data() + kPrefix.size();
    const char* last = name.data() + name.size();
    unsigned int value = 0;
    // Parsing into an unsigned value refuses a minus sign. "Port 12" gives 12, while "Port 12a"
    // stops before the end of the text and gives -1.
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || value > static_cast<unsigned int>(INT32_MAX))
        return -1;
    return static_cast<int>(value);
}

} // namespace

int stringToDeviceType(const std::string& name)
{
    for (std::size_t type = 0; type < kTypeNames.size(); ++type) {
        if (name == kTypeNames[type])
            return static_cast<int>(type);
    }
    return eRouter;
}

std::string deviceTypeToString(int type)
{
    if (type < 0 || type >= kDeviceTypeCount)
        return kTypeNames[eRouter];
    return kTypeNames[static_cast<std::size_t>(type)];
}

CDevice::CDevice(const QString& name)
    : m_name(name)
{
}

CDevice::~CDevice()
{
    // The kind has deleted its ports; any it left behind must not point back to a destroyed device.
    for (Port::CPort* port : m_ports)
        port->setDevice(nullptr);
}

void CDevice::setName(const QString& name)
{
    if (name == m_name)
        return;
    // The member already holds the new name when the network is told; the former one is passed
    // along so that the old index entry can still be found.
    const QString former = std::exchange(m_name, name);
    if (m_network)
        m_network->deviceRenamed(this, former);
}

QDateTime CDevice::powerOnDateTime()
{
    // Qt::UTC rather than a QTimeZone: the date then holds no shared zone data, and stamping a route copies a
    // plain value.
    return QDateTime(QDate(1993, 3, 1), QTime(0, 0, 0, 0), Qt::UTC);
}

void CDevice::setPower(bool on)
{
    Simulation::CEngineLock lock;
    if (on == m_power)
        return;
    m_power = on;
    if (on) {
        m_powerOnTime = schedulerClock();
        m_clockBase = powerOnDateTime();
        // An up-time no real clock reaches marks the cached stamp as stale. Without it, an up-time
        // equal to the last stamped one would return a date made from the previous base.
        m_stampedUpTime = ~std::uint64_t(0);
    } else {
        // The power flag is already false here, so anything setDefaults sends through fireEvent
        // reaches no listener.
        setDefaults();
        rebuildPortList();
    }
    for (std::size_t i = 0; i < m_ports.size(); ++i)
        m_ports[i]->updateStatus();
}

std::int64_t CDevice::getProcessingDelay()
{
    return processingDelayFor(Util::random());
}

std::int64_t CDevice::processingDelayFor(int random)
{
    // The cast truncates: 10922 gives 1.99997 and so 1 ms, 10923 gives 2.00006 and so 2 ms.
    return static_cast<std::int64_t>(random * 3.0 / 32767.0 + 1.0);
}

void CDevice::addPort(Port::CPort* port)
{
    if (!port || std::find(m_ports.begin(), m_ports.end(), port) != m_ports.end())
        return;
    Simulation::CEngineLock lock;
    port->setDevice(this);
    // The index is the current size, the position the port takes when it is appended below.
    port->setIndex(static_cast<int>(m_ports.size()));
    if (m_ports.empty())
        m_ports.reserve(kPortsReserved);
    m_ports.push_back(port);
    rebuildPortList();
    if (m_moduleTree)
        assignModulePortNames(m_moduleTree, std::string());
}

void CDevice::removePort(Port::CPort* port)
{
    const auto it = std::find(m_ports.begin(), m_ports.end(), port);
    if (!port || it == m_ports.end())
        return;
    Simulation::CEngineLock lock;
    // The cable and power go first, while the port is still listed and still points to this
    // device, so listeners handling the removal can use both.
    port->deleteLink();
    port->setPower(false);
    // Told whatever the power: a device that is off, or switching off, must still forget the port.
    Port::CPortEvent removed(this, port, Port::ePortRemoved);
    notifyListeners(&removed);
    // The simulation's recorded frames keep only its name.
    if (Simulation::CSimulation* simulation = Simulation::getSimulation())
        simulation->forgetPort(port);
    // Listeners may have changed the list; find the port again.
    const auto at = std::find(m_ports.begin(), m_ports.end(), port);
    if (at != m_ports.end())
        m_ports.erase(at);
    // Closes the gap to keep index equal to position: with four ports, removing index 1 turns 2
    // and 3 into 1 and 2.
    for (std::size_t i = 0; i < m_ports.size(); ++i)
        m_ports[i]->setIndex(static_cast<int>(i));
    port->setDevice(nullptr);
    rebuildPortList();
    if (m_moduleTree)
        assignModulePortNames(m_moduleTree, std::string());
}

Port::CPort* CDevice::getPort(const std::string& name) const
{
    // Exact names win. The slot form below is a fallback that still finds a module's port when a
    // kind has named it differently, such as "Serial0" for "Port 0".
    for (Port::CPort* port : m_ports) {
        if (port->getName() == name)
            return port;
    }
    if (!m_moduleTree)
        return nullptr;
    const int slot = slotNumberOf(name);
    if (slot < 0 || slot >= m_moduleTree->getSlotCount())
        return nullptr;
    const Port::CModule* module = m_moduleTree->getSlotModuleAt(slot);
    if (!module || module->getPortCount() == 0)
        return nullptr;
    return module->getPortAt(0);
}

Port::CPortBase* CDevice::getPortByName(const std::string& name) const
{
    return getPort(name);
}

void CDevice::rebuildPortList()
{
    // Only the ordered list is refilled; the registration list and the indices stay as they are.
    m_orderedPorts.clear();
    m_orderedPorts.reserve(std::max(kPortsReserved, m_ports.size()));
    if (m_moduleTree)
        m_moduleTree->collectPorts(m_orderedPorts);
}

void CDevice::appendOrderedPortsOfType(int type)
{
    const auto numberOf = [](const Port::CPort* port) -> long long {
        if (const auto* vlan = dynamic_cast<const Port::CVlanInterface*>(port))
            return vlan->getVlanNumber();
        const std::string text = port->getNumberText();
        long long number = 0;
        // Reads the leading digits only, so "0/1" counts as 0, and text without a leading number
        // keeps 0.
        std::from_chars(text.data(), text.data() + text.size(), number);
        return number;
    };
    std::vector<std::pair<long long, Port::CPort*>> found;
    for (Port::CPort* port : m_ports) {
        // Ports already listed are passed over, so calling this again for the same type adds no
        // duplicates.
        if (port->getType() == type
            && std::find(m_orderedPorts.begin(), m_orderedPorts.end(), port) == m_orderedPorts.end())
            found.emplace_back(numberOf(port), port);
    }
    // Sorting by value puts 2 before 10, and ports with equal numbers keep their registration
    // order.
    std::stable_sort(found.begin(), found.end(),
        [](const auto& left, const auto& right) { return left.first < right.first; });
    for (const auto& entry : found)
        m_orderedPorts.push_back(entry.second);
}

void CDevice::assignModulePortNames(Port::CModule* root, const std::string&)
{
    if (!root)
        return;
    for (int slot = 0; slot < root->getSlotCount(); ++slot) {
        const Port::CModule* module = root->getSlotModuleAt(slot);
        // A module with several ports keeps the names its ports already have.
        if (module && module->getPortCount() == 1)
            module->getPortAt(0)->setName("Port " + std::to_string(slot));
    }
}

void CDevice::setModuleTree(Port::CModule* root)
{
    if (!root)
        return;
    if (m_moduleTree)
        throw Util::CEngineException("The device already has a module tree.");
    Simulation::CEngineLock lock;
    // Must be stored before attaching: each port added by the attachment rebuilds the ordered list
    // and the names from this pointer. Those calls also take the engine lock again while it is
    // held here.
    m_moduleTree = root;
    root->attachToDevice(this);
    rebuildPortList();
    assignModulePortNames(root, std::string());
}

void CDevice::releaseModuleTree(Port::CModule* root)
{
    if (!root || root != m_moduleTree)
        return;
    m_moduleTree = nullptr;
    rebuildPortList();
}

Port::CPort* CDevice::getPortAt(int index) const
{
    if (index < 0 || index >= getPortCount())
        return nullptr;
    return m_ports[static_cast<std::size_t>(index)];
}

Port::CPort* CDevice::getOrderedPortAt(int index) const
{
    if (index < 0 || index >= getOrderedPortCount())
        return nullptr;
    return m_orderedPorts[static_cast<std::size_t>(index)];
}

void CDevice::addEventListener(CProcess* listener)
{
    if (listener && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void CDevice::removeEventListener(CProcess* listener)
{
    const auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it != m_listeners.end())
        m_listeners.erase(it);
}

void CDevice::fireEvent(CDeviceEvent* event)
{
    if (m_power)
        notifyListeners(event);
}

void CDevice::notifyListeners(CDeviceEvent* event)
{
    if (!event)
        return;
    // A listener may take itself or another off the list while it handles the event: the others are still
    // reached, and one that left is not called.
    const std::vector<CProcess*> listeners = m_listeners;
    // Walks the copy, so a listener added during delivery first hears the next event.
    for (CProcess* listener : listeners) {
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
            listener->processEvent(event);
    }
}

void CDevice::addProcess(CProcess* process)
{
    if (!process)
        return;
    // The key is the object's run-time class, not CProcess; the static_cast in getProcess relies
    // on this exact match.
    const std::type_index key(typeid(*process));
    if (m_processes.count(key))
        throw Util::CEngineException("A process of the same type already  added to device.");
    m_processes.emplace(key, process);
}

void CDevice::setUserTrafficProcess(int protocol, CProcess* process)
{
    // Replaces an earlier registration; registering null makes the protocol read as having no
    // process.
    m_userTrafficProcesses[protocol] = process;
}

CProcess* CDevice::getUserTrafficProcess(int protocol) const
{
    const auto it = m_userTrafficProcesses.find(protocol);
    return it == m_userTrafficProcesses.end() ? nullptr : it->second;
}

bool CDevice::sendUserTraffic(Traffic::CUserTraffic* traffic)
{
    if (!traffic)
        return false;
    CProcess* process = getUserTrafficProcess(traffic->getType());
    return process && process->processUserTraffic(traffic);
}

std::uint64_t CDevice::getUpTime() const
{
    const std::uint64_t now = schedulerClock();
    // A scheduler installed since power-on may have an earlier clock.
    return now > m_powerOnTime ? now - m_powerOnTime : 0;
}

QDateTime CDevice::getDateTime() const
{
    // The base holds whole seconds (power-on and the clock command set no milliseconds), so the time is the
    // base moved on by the milliseconds since power-on: one addition, where the protocols stamp every route.
    const std::uint64_t upTime = getUpTime();
    if (upTime != m_stampedUpTime) {
        m_stamp = m_clockBase.addMSecs(static_cast<qint64>(upTime));
        m_stampedUpTime = upTime;
    }
    return m_stamp;
}

bool CDevice::setDateTime(int hour, int minute, int second, int day, int month, int year)
{
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, 0);
    if (!date.isValid() || !time.isValid())
        return false;
    Simulation::CEngineLock lock;
    const qint64 elapsedSeconds = static_cast<qint64>(getUpTime() / 1000);
    // The base is set back by the whole seconds already elapsed. With an up-time of 90500 ms,
    // setting 12:00:00 stores 11:58:30, and getDateTime then gives 12:00:00.500.
    m_clockBase = QDateTime(date, time, Qt::UTC).addSecs(-elapsedSeconds);
    // The up-time has not moved, so without this the next getDateTime in the same millisecond
    // would return the old date.
    m_stampedUpTime = ~std::uint64_t(0);
    return true;
}

} // namespace Device
