/*
 * Implements the hub, the repeater and the access point as stacks of processes linked above their
 * ports. Adding a port links it into the stack and initialises it; removing it undoes the links.
 * The hub puts all its ports under one shared repeater process, while the access point creates
 * processes for each port and joins them to one switcher and one wireless server. Port changes run
 * under the engine lock, and both destructors power off and delete the module tree while the
 * processes the ports hang on still exist.
 */
#include "engine/devices/LanDevices.h"

#include "engine/catalogue/Names.h"
#include "engine/catalogue/TranslationDB.h"
#include "engine/catalogue/steps/Device.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Network.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/ports/Antenna.h"
#include "engine/ports/Module.h"
#include "engine/ports/Port.h"

#include <QtXml/QDomDocument>

#include <algorithm>

namespace Device {

CHub::CHub(const QString& name)
    : CDevice(name)
    , m_repeater(createProcess("Repeating::CRepeaterProcess", this))
    , m_loopBreaker(createProcess("Repeating::CLoopBreaker", this))
{
    // The chain is linked before either process is initialised: ports below the repeater, the
    // repeater below the loop breaker.
    m_loopBreaker->addLowerProcess(m_repeater.get());
    m_repeater->init();
    m_loopBreaker->init();
    addEventListener(m_loopBreaker.get());
}

CHub::~CHub()
{
    setPower(false);
    // Must happen in this destructor: removePort still resolves to the hub's version here and
    // m_repeater is still alive, neither of which holds once the base class destructor runs.
    delete m_moduleTree; // its ports leave the device through removePort
    // The listener is owned by this class and dies with its members, so the device has to let go
    // of the pointer first.
    removeEventListener(m_loopBreaker.get());
}

QString CHub::getTranslatedTypeName() const
{
    return CTranslationDB::instance()->text(Names::kHub);
}

QString CRepeater::getTranslatedTypeName() const
{
    return CTranslationDB::instance()->text(Names::kRepeater);
}

CRepeater::CRepeater(const QString& name)
    : CHub(name)
{
}

void CHub::setNegotiation(Port::CPort* port)
{
    port->setAutoNegotiateBandwidth(true);
    port->setAutoNegotiateDuplex(false);
}

void CHub::addPort(Port::CPort* port)
{
    // A port already on this device is ignored, which keeps it from being linked under the
    // repeater twice.
    if (!port || port->getDevice() == this)
        return;
    Simulation::CEngineLock lock;
    CDevice::addPort(port);
    m_repeater->addLowerProcess(port);
    port->init();
    // A virtual call: for a CRepeater it does nothing, so the port keeps what init gave it.
    setNegotiation(port);
}

void CHub::removePort(Port::CPort* port)
{
    if (!port || port->getDevice() != this)
        return;
    Simulation::CEngineLock lock;
    CDevice::removePort(port);
    m_repeater->removeLowerProcess(port);
}

void CHub::setDefaults()
{
    for (Port::CPort* port : m_ports) {
        port->setDefaultSettings();
        // Applied again after the reset, since the port's own defaults need not match the hub's
        // negotiation rule.
        setNegotiation(port);
    }
}

void CHub::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    CDevice::compareWith(node, other);
    if (!node)
        return;
    const auto* answer = dynamic_cast<const CHub*>(other);
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        if (child->getText() != Catalogue::Device::itemSpeed.key())
            continue;
        const QString value = child->getResolvedValue();
        // A resolved value is compared with the speed as decimal text, "100000" for the initial
        // speed. Without one, the other device must be a CHub (a CRepeater counts) of equal speed;
        // any other device leaves the item unchecked.
        if (!value.isEmpty())
            child->setChecked(Activity::compareWithVariable(value, QString::number(m_speed)));
        else
            child->setChecked(answer && answer->m_speed == m_speed);
    }
}

void CHub::populate(Activity::CTreeNode* node)
{
    CDevice::populate(node);
}

CAccessPoint::CAccessPoint(const QString& name)
    : CDevice(name)
    , m_switcher(createProcess("Wireless::CAccessPointSwitcher", this))
    , m_wirelessServer(createProcess("Wireless::CWirelessServerProcess", this))
{
    addProcess(m_wirelessServer.get());
    if (auto* settings = dynamic_cast<CWirelessServerSettings*>(m_wirelessServer.get()))
        settings->setSsid(QStringLiteral("Default"));
}

CAccessPoint::~CAccessPoint()
{
    setPower(false);
    delete m_moduleTree;
    m_portProcesses.clear();
}

QString CAccessPoint::getTranslatedTypeName() const
{
    return CTranslationDB::instance()->text(Names::kAccessPoint);
}

QString CAccessPoint::getSsid() const
{
    const auto* settings = dynamic_cast<const CWirelessServerSettings*>(m_wirelessServer.get());
    return settings ? settings->getSsid() : QString();
}

// Links the stack by kind of port. Wired: port, CSMA/CD, switcher. Wireless: port, CSMA/CA,
// encapsulation, and above that both the switcher and the wireless server. removePort climbs the
// same links from the port to find what to delete, so a change to the order here needs the
// matching change there.
void CAccessPoint::addPort(Port::CPort* port)
{
    if (!port || port->getDevice() == this)
        return;
    Simulation::CEngineLock lock;
    CDevice::addPort(port);
    if (port->isEthernet()) {
        if (port->isCopperEthernet())
            port->setWiringClass(false);
        CProcess* csmaCd = createProcess("Ethernet::CCsmaCdProcess", this);
        // The vector owns the process; the links above and below it use plain pointers.
        m_portProcesses.emplace_back(csmaCd);
        csmaCd->addLowerProcess(port);
        m_switcher->addLowerProcess(csmaCd);
        csmaCd->init();
    } else if (port->isAccessPointWireless()) {
        if (auto* settings = dynamic_cast<CWirelessServerSettings*>(m_wirelessServer.get()))
            settings->setServedPort(port);
        CProcess* encapsulation = createProcess("Wireless::CWirelessEncap", this);
        m_portProcesses.emplace_back(encapsulation);
        m_switcher->addLowerProcess(encapsulation);
        m_wirelessServer->addLowerProcess(encapsulation);
        CProcess* csmaCa = createProcess("Wireless::CCsmaCaProcess", this);
        m_portProcesses.emplace_back(csmaCa);
        csmaCa->addLowerProcess(port);
        encapsulation->addLowerProcess(csmaCa);
        // The server is initialised when a wireless port arrives, not in the constructor, and only
        // after the whole chain is linked. Initialisation then goes downwards, with the port last.
        m_wirelessServer->init();
        encapsulation->init();
        csmaCa->init();
    } else {
        // The base class has already taken the port, so it belongs to the device, but its antenna
        // is not joined to the network here.
        return; // no stack: the port is not initialised
    }
    port->init();
    if (Link::CAntenna* antenna = port->getAntenna())
        antenna->joinNetwork(CNetwork::currentNetwork(), m_position);
}

// Destroys the process if this device owns it and does nothing for an unknown pointer. Callers
// must first detach it from the switcher and the server and must not use the pointer afterwards.
void CAccessPoint::deletePortProcess(CProcess* process)
{
    const auto it = std::find_if(m_portProcesses.begin(), m_portProcesses.end(),
        [process](const std::unique_ptr<CProcess>& own) { return own.get() == process; });
    if (it != m_portProcesses.end())
        m_portProcesses.erase(it);
}

void CAccessPoint::removePort(Port::CPort* port)
{
    if (!port || port->getDevice() != this)
        return;
    Simulation::CEngineLock lock;
    CDevice::removePort(port);
    assignModulePortNames(m_moduleTree, std::string());
    // The process directly above the port: CSMA/CD on a wired port, CSMA/CA on a wireless one,
    // null when no stack was built.
    CProcess* first = port->getHigherProcessCount() > 0 ? port->getHigherProcessAt(0) : nullptr;
    if (first && port->isEthernet()) {
        m_switcher->removeLowerProcess(first);
        deletePortProcess(first);
    } else if (first && port->isAccessPointWireless()) {
        // Read before the CSMA/CA process is deleted, because the encapsulation is reached only
        // through it.
        CProcess* encapsulation = first->getHigherProcessCount() > 0 ? first->getHigherProcessAt(0) : nullptr;
        if (encapsulation) {
            // The encapsulation has two processes above it, and both must drop it before it is
            // destroyed.
            m_wirelessServer->removeLowerProcess(encapsulation);
            m_switcher->removeLowerProcess(encapsulation);
            deletePortProcess(encapsulation);
        }
        deletePortProcess(first);
        if (auto* settings = dynamic_cast<CWirelessServerSettings*>(m_wirelessServer.get()))
            settings->setServedPort(nullptr);
    }
    if (Link::CAntenna* antenna = port->getAntenna())
        antenna->leaveNetwork();
}

void CAccessPoint::setPower(bool on)
{
    Simulation::CEngineLock lock;
    // An unchanged state returns early, so coverage is recomputed only on a real switch.
    if (on == m_power)
        return;
    CDevice::setPower(on);
    for (Port::CPort* port : m_ports) {
        if (port->isAccessPointWireless() && port->getAntenna())
            port->getAntenna()->updateCoverage();
    }
}

void CAccessPoint::setPosition(const CPoint3D& position)
{
    Simulation::CEngineLock lock;
    // The base class moves the device first; the antennas then get the same point, as each keeps
    // its own position after joining.
    CDevice::setPosition(position);
    for (Port::CPort* port : m_ports) {
        if (port->isAccessPointWireless() && port->getAntenna())
            port->getAntenna()->setPosition(position);
    }
}

QDomElement CAccessPoint::serialize(QDomDocument& doc) const
{
    QDomElement engine = CDevice::serialize(doc);
    if (const auto* saved = dynamic_cast<const CSavedProcess*>(m_wirelessServer.get()))
        engine.appendChild(saved->serialize(doc));
    return engine;
}

bool CAccessPoint::deserialize(const QDomElement& engine, QString* error)
{
    if (!CDevice::deserialize(engine, error))
        return false;
    const QDomElement server = engine.firstChildElement(QStringLiteral("WIRELESS_SERVER"));
    // Data without the element still loads, and the server keeps its present settings. A server
    // process that saves nothing also counts as success, its element being ignored.
    if (server.isNull())
        return true;
    auto* saved = dynamic_cast<CSavedProcess*>(m_wirelessServer.get());
    return !saved || saved->deserialize(server, error);
}

Activity::CTreeNode* CAccessPoint::compare()
{
    Activity::CTreeNode* root = CDevice::compare();
    if (auto* comparable = dynamic_cast<Activity::CComparable*>(m_wirelessServer.get())) {
        if (Activity::CTreeNode* subtree = comparable->compare())
            root->addChild(subtree);
    }
    return root;
}

void CAccessPoint::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    CDevice::compareWith(node, other);
    auto* comparable = dynamic_cast<Activity::CComparable*>(m_wirelessServer.get());
    const auto* answer = dynamic_cast<const CAccessPoint*>(other);
    if (!node || !comparable || !answer)
        return;
    auto* answerServer = dynamic_cast<Activity::CComparable*>(answer->m_wirelessServer.get());
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        // Only the "Wireless" children go on to the server's own comparison. If the other access
        // point's server cannot be compared, they keep the marks they had.
        if (child->getText() == QLatin1String("Wireless") && answerServer)
            comparable->compareWith(child, answerServer);
    }
}

} // namespace Device
