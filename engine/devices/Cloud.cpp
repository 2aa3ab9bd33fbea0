/*
 * Models a provider cloud that joins its ports in three ways: frame relay sub-links in pairs,
 * modem ports to Ethernet ports, and telephone ports by number. Added ports of the handled kinds
 * are wired under one switcher process, Ethernet directly and the others through a signalling
 * process owned by the cloud. The connection tables hold plain pointers to ports and sub-links, so
 * removePort clears table entries before the port leaves the device. Saving and comparing turn
 * these pointers into port names, and reading and populating look the names up again. Those names
 * depend on the slot number, which ties a saved connection to the place of its module.
 */
#include "engine/devices/Cloud.h"

#include "engine/catalogue/Names.h"
#include "engine/catalogue/TranslationDB.h"
#include "engine/catalogue/steps/Device.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/ports/CloudPorts.h"
#include "engine/ports/Module.h"
#include "engine/ports/Port.h"
#include "engine/ports/SavedElement.h"

#include <QtCore/QStringList>
#include <QtXml/QDomDocument>

#include <algorithm>
#include <stdexcept>

namespace Device {
namespace {

// compare writes this separator and compareWith and populate split on it, so a change here also
// affects comparison trees that have been stored as text.
const QString kSeparator = QStringLiteral(" : ");

QDomElement textElement(QDomDocument& doc, QDomElement& parent, const char* name, const QString& text)
{
    return Util::appendTextChild(doc, parent, QString::fromLatin1(name), text);
}

QString nameOf(const Port::CPort* port)
{
    return port ? QString::fromStdString(port->getName()) : QString();
}

// "A x : B y" gives (A, x) and (B, y).
bool splitPair(const QString& text, QString& first, QString& second)
{
    // The first separator counts: "Serial0 A : Serial1 B" gives "Serial0 A" and "Serial1 B".
    // Without one, both outputs stay untouched.
    const int at = text.indexOf(kSeparator);
    if (at < 0)
        return false;
    first = text.left(at);
    second = text.mid(at + kSeparator.size());
    return true;
}

// compareWith and populate recognise a group by comparing its getText with the key of the same
// item.
Activity::CTreeNode* groupNode(const Activity::CCheckItem& item)
{
    return new Activity::CTreeNode(Activity::eOtherClass, item.label(), item.key(), QString(), false);
}

void addLeaf(Activity::CTreeNode* group, const QString& text)
{
    group->addChild(new Activity::CTreeNode(Activity::eOtherClass, text, text, text, true));
}

QString leafText(const Activity::CTreeNode* leaf)
{
    // A leaf without a resolved value falls back to its display text. populate has no such
    // fallback and skips the leaf.
    const QString value = leaf->getResolvedValue();
    return value.isEmpty() ? leaf->getText() : value;
}

} // namespace

CCloud::CCloud(const QString& name)
    : CDevice(name)
    , m_switcher(createProcess("Repeating::CCloudSwitcher", this))
{
    // Its wiring check refuses a switcher without lower processes: it runs once a port is there.
    addEventListener(m_switcher.get());
}

// The members outlive the body of the destructor, so the switcher is still there when it is taken
// off the listeners.
CCloud::~CCloud()
{
    setPower(false);
    delete m_moduleTree;
    removeEventListener(m_switcher.get());
}

QString CCloud::getTranslatedTypeName() const
{
    return CTranslationDB::instance()->text(Names::kCloud);
}

void CCloud::setDefaults()
{
    // Only running calls are dropped; phone numbers and configured connections are kept.
    m_calls.clear();
}

// Builds the chain port, signalling process, switcher. The cloud owns the process through
// m_portProcesses, and the switcher gets a plain pointer, so unwire must detach the process before
// it is deleted.
void CCloud::wireUnderSwitcher(Port::CPort* port, const char* className, int index)
{
    CProcess* process = createProcess(className, this, port);
    m_portProcesses.emplace_back(process);
    const int count = m_switcher->getLowerProcessCount();
    // The index is limited to the present list: index 5 with two lower processes inserts at 2,
    // that is at the end.
    m_switcher->insertLowerProcess(process, std::clamp(index, 0, count));
    process->addLowerProcess(port);
    addEventListener(process);
    // Initialised from the top down, and only after both links exist, because the switcher's
    // wiring check needs a lower process.
    m_switcher->init();
    process->init();
    port->init();
}

void CCloud::addPort(Port::CPort* port)
{
    if (!port || port->getDevice() == this)
        return;
    Simulation::CEngineLock lock;
    CDevice::addPort(port);
    const int type = port->getType();
    // Read before anything is inserted, so serial and telephone ports go to the end of the
    // switcher's list, while coaxial ports go in at their port index. A port of a kind not named
    // below joins the device without any wiring.
    const int end = m_switcher->getLowerProcessCount();
    if (port->isSerial()) {
        wireUnderSwitcher(port, "FrameRelay::CLmiSignaling", end);
    } else if (type == Port::eModem) {
        wireUnderSwitcher(port, "Ppp::CPhoneSignaling", end);
    } else if (type == Port::eCopperCoaxial) {
        wireUnderSwitcher(port, "Repeating::CCableSignaling", port->getIndex());
    } else if (port->isCopperEthernet()) {
        // Ethernet needs no signalling process; the port itself is the switcher's lower process, a
        // case unwire tests for separately.
        m_switcher->addLowerProcess(port);
        m_switcher->init();
        port->init();
    }
}

// Erasing the entry destroys the process, so the caller's pointer is dead afterwards. A process
// the cloud does not own is left alone.
void CCloud::deleteOwnProcess(CProcess* process)
{
    const auto it = std::find_if(m_portProcesses.begin(), m_portProcesses.end(),
        [process](const std::unique_ptr<CProcess>& own) { return own.get() == process; });
    if (it != m_portProcesses.end())
        m_portProcesses.erase(it);
}

// Undoes wireUnderSwitcher. For a serial port: the signalling process leaves the listeners, lets
// go of the port, is taken off the switcher and is then deleted. The port itself is not deleted
// here.
void CCloud::unwire(Port::CPort* port)
{
    // No higher process means the port was never wired or is already detached.
    if (port->getHigherProcessCount() == 0)
        return;
    CProcess* below = port;
    CProcess* above = port->getHigherProcessAt(0);
    if (above == m_switcher.get()) {
        m_switcher->removeLowerProcess(port);
        return;
    }
    removeEventListener(above);
    // Upwards from the port to the process right under the switcher, which goes last.
    while (above && above != m_switcher.get()) {
        // Each process is detached from the one above before it is deleted, so no list keeps a
        // pointer to a deleted process.
        above->removeLowerProcess(below);
        if (below != port)
            deleteOwnProcess(below);
        below = above;
        above = below->getHigherProcessCount() > 0 ? below->getHigherProcessAt(0) : nullptr;
    }
    m_switcher->removeLowerProcess(below);
    if (below != port)
        deleteOwnProcess(below);
}

void CCloud::removePort(Port::CPort* port)
{
    if (!port || port->getDevice() != this)
        return;
    Simulation::CEngineLock lock;
    const int type = port->getType();
    if (auto* serial = dynamic_cast<Port::CCloudSerialPort*>(port)) {
        // The index stays put after a removal, because the next pair has moved into its place;
        // stepping on would skip it.
        for (std::size_t i = 0; i < m_frameRelayConnections.size();) {
            const CSubLinkPair& pair = m_frameRelayConnections[i];
            if (pair.first->getPort() == serial || pair.second->getPort() == serial)
                removeFrameRelayConnectionAt(static_cast<int>(i));
            else
                ++i;
        }
    } else if (type == Port::eModem && !isPotsPortDsl(port)) {
        // A modem port in telephone mode can stand in the number table, one in DSL mode in the
        // modem table. The mode is read from m_dslPorts, so the port must not be erased from that
        // set before this choice.
        for (auto it = m_phoneNumbers.begin(); it != m_phoneNumbers.end();) {
            if (it->second == port)
                it = m_phoneNumbers.erase(it);
            else
                ++it;
        }
    } else if (type == Port::eModem || type == Port::eCopperCoaxial) {
        removeModemConnection(port);
    } else if (port->isCopperEthernet()) {
        // An Ethernet port may serve several modem ports, so all its connections go, together with
        // its stored connection type.
        removeModemConnectionsTo(port);
        m_connectionTypes.erase(std::remove_if(m_connectionTypes.begin(), m_connectionTypes.end(),
                                    [port](const auto& entry) { return entry.first == port; }),
            m_connectionTypes.end());
    }
    forgetMacsOf(port);
    m_dslPorts.erase(port);
    CDevice::removePort(port);
    // The ports still in the module tree are named anew by slot.
    assignModulePortNames(m_moduleTree, std::string());
    // Comes after the table clean-up; the port pointer is still valid here and is used to find the
    // process above it.
    unwire(port);
}

void CCloud::assignModulePortNames(Port::CModule* root, const std::string&)
{
    if (!root)
        return;
    for (int slot = 0; slot < root->getSlotCount(); ++slot) {
        const Port::CModule* module = root->getSlotModuleAt(slot);
        // Only modules with exactly one port are named. A port with the type name "Modem" in slot
        // 4 becomes "Modem4" with the number text "4". The prefix is not used.
        if (!module || module->getPortCount() != 1)
            continue;
        Port::CPort* port = module->getPortAt(0);
        port->setName(port->getTypeName() + std::to_string(slot));
        port->setNumberText(std::to_string(slot));
    }
}

bool CCloud::addPhoneNumber(const std::string& number, Port::CCloudPotsPort* port)
{
    if (!port)
        return false;
    // A number already in the table is refused unless the port itself carries it, so entering a
    // port's own number again succeeds.
    if (m_phoneNumbers.count(number) && port->getPhoneNumber() != number)
        return false;
    m_phoneNumbers[number] = port;
    // In telephone mode the line is up only during a call.
    port->setLinkUp(false);
    return true;
}

bool CCloud::removePhoneNumber(const std::string& number)
{
    return m_phoneNumbers.erase(number) > 0;
}

Port::CCloudPotsPort* CCloud::findPortByPhoneNumber(const std::string& number) const
{
    const auto it = m_phoneNumbers.find(number);
    return it == m_phoneNumbers.end() ? nullptr : it->second;
}

// A sub-link has at most one peer, and the two ends must be on different ports. The peer pointers
// and the list are changed together here and in removeFrameRelayConnectionAt, and code that
// changes one without the other would leave them in disagreement.
bool CCloud::addFrameRelayConnection(Port::CSubLink* first, Port::CSubLink* second)
{
    if (!first || !second || first->getPort() == second->getPort() || first->getPeer() || second->getPeer())
        return false;
    first->setPeer(second);
    second->setPeer(first);
    m_frameRelayConnections.emplace_back(first, second);
    return true;
}

void CCloud::removeFrameRelayConnectionAt(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_frameRelayConnections.size())
        throw std::out_of_range("CCloud::removeFrameRelayConnectionAt");
    // Copied, so that both ends can be released independently of the list entry that is erased
    // afterwards.
    const CSubLinkPair pair = m_frameRelayConnections[static_cast<std::size_t>(index)];
    pair.first->setPeer(nullptr);
    pair.second->setPeer(nullptr);
    m_frameRelayConnections.erase(m_frameRelayConnections.begin() + index);
}

void CCloud::removeFrameRelayConnectionsOf(const Port::CSubLink* subLink)
{
    for (std::size_t i = 0; i < m_frameRelayConnections.size(); ++i) {
        if (m_frameRelayConnections[i].first == subLink || m_frameRelayConnections[i].second == subLink) {
            removeFrameRelayConnectionAt(static_cast<int>(i));
            // One removal is enough, since a sub-link with a peer is refused a second connection.
            return;
        }
    }
}

CCloud::CSubLinkPair CCloud::getFrameRelayConnectionAt(int index) const
{
    // A bad index throws, also a negative one, which turns into a huge unsigned value.
    // getModemConnectionAt answers a bad index with two nulls instead.
    return m_frameRelayConnections.at(static_cast<std::size_t>(index));
}

// A modem port has one partner, so connecting it again replaces the Ethernet port. An Ethernet
// port may be the partner of several modem ports. Whether the kinds match is not checked here;
// setModemConnectionType sorts that out.
void CCloud::addModemConnection(Port::CPort* modemSidePort, Port::CPort* ethernetPort)
{
    for (CPortPair& pair : m_modemConnections) {
        if (pair.first == modemSidePort) {
            pair.second = ethernetPort;
            return;
        }
    }
    m_modemConnections.emplace_back(modemSidePort, ethernetPort);
}

bool CCloud::removeModemConnection(Port::CPort* modemSidePort)
{
    const auto it = std::find_if(m_modemConnections.begin(), m_modemConnections.end(),
        [modemSidePort](const CPortPair& pair) { return pair.first == modemSidePort; });
    if (it == m_modemConnections.end())
        return false;
    m_modemConnections.erase(it);
    return true;
}

void CCloud::removeModemConnectionsTo(const Port::CPort* ethernetPort)
{
    m_modemConnections.erase(
        std::remove_if(m_modemConnections.begin(), m_modemConnections.end(),
            [ethernetPort](const CPortPair& pair) { return pair.second == ethernetPort; }),
        m_modemConnections.end());
}

Port::CPort* CCloud::getConnectedModemPort(const Port::CPort* modemSidePort) const
{
    for (const CPortPair& pair : m_modemConnections) {
        if (pair.first == modemSidePort)
            return pair.second;
    }
    return nullptr;
}

CCloud::CPortPair CCloud::getModemConnectionAt(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_modemConnections.size())
        return { nullptr, nullptr };
    return m_modemConnections[static_cast<std::size_t>(index)];
}

void CCloud::setModemConnectionType(Port::CPort* ethernetPort, bool dsl)
{
    bool stored = false;
    for (auto& entry : m_connectionTypes) {
        if (entry.first == ethernetPort) {
            entry.second = dsl;
            stored = true;
        }
    }
    if (!stored)
        m_connectionTypes.emplace_back(ethernetPort, dsl);
    // A connection of the other kind cannot stay.
    m_modemConnections.erase(std::remove_if(m_modemConnections.begin(), m_modemConnections.end(),
                                 [ethernetPort, dsl](const CPortPair& pair) {
                                     // With dsl true the coaxial partners of this Ethernet port
                                     // go, with dsl false those that are not coaxial. Connections
                                     // to other Ethernet ports stay.
                                     const bool coaxial = pair.first->getType() == Port::eCopperCoaxial;
                                     return pair.second == ethernetPort && coaxial == dsl;
                                 }),
        m_modemConnections.end());
}

bool CCloud::getModemConnectionType(const Port::CPort* ethernetPort) const
{
    for (const auto& entry : m_connectionTypes) {
        if (entry.first == ethernetPort)
            return entry.second;
    }
    // An Ethernet port without an entry counts as DSL, so compare lists its connections in the DSL
    // group.
    return true;
}

// A call has no direction: a with b and b with a are the same call, and the second is refused.
// removeCall and getCallPartner likewise accept either order.
bool CCloud::addCall(Port::CCloudPotsPort* a, Port::CCloudPotsPort* b)
{
    for (const CCall& call : m_calls) {
        if ((call.first == a && call.second == b) || (call.first == b && call.second == a))
            return false;
    }
    m_calls.emplace_back(a, b);
    return true;
}

bool CCloud::removeCall(Port::CCloudPotsPort* a, Port::CCloudPotsPort* b)
{
    for (auto it = m_calls.begin(); it != m_calls.end(); ++it) {
        if ((it->first == a && it->second == b) || (it->first == b && it->second == a)) {
            m_calls.erase(it);
            return true;
        }
    }
    return false;
}

Port::CCloudPotsPort* CCloud::getCallPartner(const Port::CCloudPotsPort* port) const
{
    for (const CCall& call : m_calls) {
        if (call.first == port)
            return call.second;
        if (call.second == port)
            return call.first;
    }
    return nullptr;
}

void CCloud::learnMac(const std::string& mac, Port::CPort* port)
{
    // An address seen on another port moves there, as the map holds one port for each address.
    m_learnedAddresses[mac] = port;
}

void CCloud::forgetMac(const std::string& mac)
{
    m_learnedAddresses.erase(mac);
}

void CCloud::forgetMacsOf(const Port::CPort* port)
{
    for (auto it = m_learnedAddresses.begin(); it != m_learnedAddresses.end();) {
        if (it->second == port)
            it = m_learnedAddresses.erase(it);
        else
            ++it;
    }
}

bool CCloud::isModemSidePort(const Port::CPort* port) const
{
    return std::any_of(m_modemConnections.begin(), m_modemConnections.end(),
        [port](const CPortPair& pair) { return pair.first == port; });
}

Port::CPort* CCloud::findPortByMac(const std::string& mac) const
{
    const auto it = m_learnedAddresses.find(mac);
    // A learned address can outlast its modem connection. It then gives null, and is found again
    // once the port is connected anew.
    if (it == m_learnedAddresses.end() || !isModemSidePort(it->second))
        return nullptr;
    return it->second;
}

// Switches a modem port of this cloud between telephone and DSL, and does nothing if it already is
// in the wanted mode. What belongs to the old mode is dropped first: the phone number on the way
// to DSL, the modem connection on the way back. The number is not entered again on the way back.
void CCloud::setPotsPortDsl(Port::CPort* port, bool dsl)
{
    if (!port || port->getType() != Port::eModem || port->getDevice() != this || isPotsPortDsl(port) == dsl)
        return;
    if (dsl) {
        if (const auto* pots = dynamic_cast<const Port::CCloudPotsPort*>(port)) {
            const auto it = m_phoneNumbers.find(pots->getPhoneNumber());
            // The entry is erased only if it leads to this port; the same number may be held by
            // another one.
            if (it != m_phoneNumbers.end() && it->second == port)
                m_phoneNumbers.erase(it);
        }
        m_dslPorts.insert(port);
    } else {
        removeModemConnection(port);
        m_dslPorts.erase(port);
    }
    // The old signalling process must go before the new one is inserted, since unwire follows the
    // first higher process of the port. The port then returns at its own index, limited to the
    // length of the list.
    unwire(port);
    wireUnderSwitcher(port, dsl ? "Repeating::CDslSignaling" : "Ppp::CPhoneSignaling", port->getIndex());
}

Port::CPort* CCloud::portNamed(const QString& name) const
{
    return getPort(name.toStdString());
}

// The order of the four tables is part of the format. deserialize counts back from the last child,
// so CONNECTIONS must stay last and nothing may be appended after it.
QDomElement CCloud::serialize(QDomDocument& doc) const
{
    QDomElement engine = CDevice::serialize(doc);
    QDomElement types = doc.createElement(QStringLiteral("MODEM_CONNECTION_TYPES"));
    for (const auto& [port, dsl] : m_connectionTypes) {
        QDomElement entry = doc.createElement(QStringLiteral("CONNECTION_TYPE"));
        textElement(doc, entry, "PORT", nameOf(port));
        textElement(doc, entry, "DSL", Util::boolText(dsl));
        types.appendChild(entry);
    }
    engine.appendChild(types);
    QDomElement modems = doc.createElement(QStringLiteral("MODEM_CONNECTIONS"));
    for (const CPortPair& pair : m_modemConnections) {
        QDomElement entry = doc.createElement(QStringLiteral("CONNECTION"));
        textElement(doc, entry, "PORT1", nameOf(pair.first));
        textElement(doc, entry, "PORT2", nameOf(pair.second));
        modems.appendChild(entry);
    }
    engine.appendChild(modems);
    QDomElement phones = doc.createElement(QStringLiteral("PHONE_CONNECTIONS"));
    for (const auto& [number, port] : m_phoneNumbers) {
        QDomElement entry = doc.createElement(QStringLiteral("CONNECTION"));
        textElement(doc, entry, "PHONE", QString::fromStdString(number));
        textElement(doc, entry, "PORT", nameOf(port));
        phones.appendChild(entry);
    }
    engine.appendChild(phones);
    QDomElement frameRelay = doc.createElement(QStringLiteral("CONNECTIONS"));
    for (const CSubLinkPair& pair : m_frameRelayConnections) {
        QDomElement entry = doc.createElement(QStringLiteral("CONNECTION"));
        // Gives six children for each connection, PORT, SUBLINK and DLCI for either end, which are
        // read back by position and not by tag.
        for (const Port::CSubLink* subLink : { pair.first, pair.second }) {
            textElement(doc, entry, "PORT", nameOf(subLink->getPort()));
            textElement(doc, entry, "SUBLINK", QString::fromStdString(subLink->getName()));
            textElement(doc, entry, "DLCI", QString::number(subLink->getDlci()));
        }
        frameRelay.appendChild(entry);
    }
    engine.appendChild(frameRelay);
    return engine;
}

bool CCloud::deserialize(const QDomElement& engine, QString* error)
{
    if (!CDevice::deserialize(engine, error))
        return false;
    // Walks back from the end: frame relay, phone numbers, modem connections, connection types.
    // Only the last two are checked by tag, as older files may lack them.
    const QDomElement frameRelay = engine.lastChildElement();
    const QDomElement phones = frameRelay.previousSiblingElement();
    QDomElement modems = phones.previousSiblingElement();
    QDomElement types = modems.previousSiblingElement();
    // Files written before the modem tables existed have the common children there.
    if (modems.tagName() != QLatin1String("MODEM_CONNECTIONS"))
        modems = QDomElement();
    if (types.tagName() != QLatin1String("MODEM_CONNECTION_TYPES"))
        types = QDomElement();

    for (QDomElement entry = phones.firstChildElement(); !entry.isNull();
         entry = entry.nextSiblingElement()) {
        // The number is the first child and the port the last; an entry whose port is missing or
        // no telephone port is skipped.
        auto* port
            = dynamic_cast<Port::CCloudPotsPort*>(portNamed(Util::elementText(entry.lastChildElement())));
        if (port)
            addPhoneNumber(Util::elementText(entry.firstChildElement()).toStdString(), port);
    }
    for (QDomElement entry = frameRelay.firstChildElement(); !entry.isNull();
         entry = entry.nextSiblingElement()) {
        QDomElement child = entry.firstChildElement();
        Port::CSubLink* ends[2] = { nullptr, nullptr };
        // Each round moves on by three children: the first end reads children 0 and 2, the second
        // 3 and 5. The loop variable is a reference, so the result lands in the array.
        for (Port::CSubLink*& end : ends) {
            const QString portName = Util::elementText(child);
            child = child.nextSiblingElement().nextSiblingElement(); // the sub-link's name is not used
            const QString dlciText = Util::elementText(child);
            child = child.nextSiblingElement();
            auto* serial = dynamic_cast<Port::CCloudSerialPort*>(portNamed(portName));
            const std::optional<std::uint32_t> dlci = Util::readUnsigned(dlciText);
            // A DLCI that is no number, or that names no sub-link of its port, joins nothing.
            end = serial && dlci ? serial->findSubLinkByDlci(*dlci) : nullptr;
        }
        if (ends[0] && ends[1])
            addFrameRelayConnection(ends[0], ends[1]);
    }
    // Connections are read before their types, because addModemConnection does not check the kind.
    // setModemConnectionType then removes those that do not fit the stored type.
    for (QDomElement entry = modems.firstChildElement(); !entry.isNull();
         entry = entry.nextSiblingElement()) {
        Port::CPort* modemSide = portNamed(Util::elementText(entry.firstChildElement()));
        Port::CPort* ethernet = portNamed(Util::elementText(entry.lastChildElement()));
        if (modemSide && ethernet)
            addModemConnection(modemSide, ethernet);
    }
    for (QDomElement entry = types.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
        // Only the exact text "true" means DSL; anything else is taken as cable.
        if (Port::CPort* ethernet = portNamed(Util::elementText(entry.firstChildElement())))
            setModemConnectionType(
                ethernet, Util::elementText(entry.lastChildElement()) == QLatin1String("true"));
    }
    return true;
}

// Adds the three groups even when they are empty, so that compareWith can tick a group for which
// no connection is expected. The leaves hold names instead of pointers and can therefore be
// matched against another cloud.
Activity::CTreeNode* CCloud::compare()
{
    Activity::CTreeNode* root = CDevice::compare();
    Activity::CTreeNode* frameRelay = groupNode(Catalogue::Device::itemFrameRelayConnections);
    root->addChild(frameRelay);
    for (const CSubLinkPair& pair : m_frameRelayConnections) {
        addLeaf(frameRelay,
            nameOf(pair.first->getPort()) + QLatin1Char(' ') + QString::fromStdString(pair.first->getName())
                + kSeparator + nameOf(pair.second->getPort()) + QLatin1Char(' ')
                + QString::fromStdString(pair.second->getName()));
    }
    Activity::CTreeNode* dsl = groupNode(Catalogue::Device::itemDslConnections);
    root->addChild(dsl);
    Activity::CTreeNode* cable = groupNode(Catalogue::Device::itemCableConnections);
    root->addChild(cable);
    for (const CPortPair& pair : m_modemConnections) {
        const QString text = nameOf(pair.first) + kSeparator + nameOf(pair.second);
        // The group follows the type stored for the Ethernet port, not the kind of the modem port.
        addLeaf(getModemConnectionType(pair.second) ? dsl : cable, text);
    }
    return root;
}

void CCloud::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    CDevice::compareWith(node, other);
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* group = node->getChild(i);
        const QString& key = group->getText();
        const bool isFrameRelay = key == Catalogue::Device::itemFrameRelayConnections.key();
        const bool isDsl = key == Catalogue::Device::itemDslConnections.key();
        const bool isCable = key == Catalogue::Device::itemCableConnections.key();
        if (!isFrameRelay && !isDsl && !isCable)
            continue;
        // A group without leaves asks for nothing and counts as met.
        if (group->getChildCount() == 0) {
            group->setChecked(true);
            continue;
        }
        for (int j = 0; j < group->getChildCount(); ++j) {
            Activity::CTreeNode* leaf = group->getChild(j);
            QString first;
            QString second;
            const bool split = splitPair(leafText(leaf), first, second);
            if (isFrameRelay) {
                // Port and sub-link are parted at the space, so neither name may contain one.
                // value() gives an empty string for a missing part, and the lookup then goes on
                // with an empty name instead of reading past the list.
                const QStringList a = first.split(QLatin1Char(' '));
                const QStringList b = second.split(QLatin1Char(' '));
                const auto* serial = dynamic_cast<const Port::CCloudSerialPort*>(portNamed(a.value(0)));
                const Port::CSubLink* subLink
                    = split && serial ? serial->findSubLinkByName(a.value(1).toStdString()) : nullptr;
                const Port::CSubLink* peer = subLink ? subLink->getPeer() : nullptr;
                // Looking from one end is enough: peers point at each other, so a connection made
                // in the opposite order matches too. Here the leaf is set either way, while the
                // modem branch below only ever sets it to true.
                leaf->setChecked(peer && nameOf(peer->getPort()) == b.value(0)
                    && QString::fromStdString(peer->getName()) == b.value(1));
                continue;
            }
            const Port::CPort* modemSide = split ? portNamed(first) : nullptr;
            const Port::CPort* ethernet = modemSide ? getConnectedModemPort(modemSide) : nullptr;
            // The partner must be the named port, and its type must fit the group: in the cable
            // group isDsl is false, so a port of type DSL does not match.
            if (ethernet && ethernet == portNamed(second) && getModemConnectionType(ethernet) == isDsl)
                leaf->setChecked(true);
        }
    }
}

void CCloud::populate(Activity::CTreeNode* node)
{
    CDevice::populate(node);
    if (!node)
        return;
    // Each leaf with a value names a connection of the initial network; the names find the ports and
    // sub-links of this cloud, and what they name is joined.
    for (int i = 0; i < node->getChildCount(); ++i) {
        const Activity::CTreeNode* group = node->getChild(i);
        const QString& key = group->getText();
        const bool isFrameRelay = key == Catalogue::Device::itemFrameRelayConnections.key();
        const bool isDsl = key == Catalogue::Device::itemDslConnections.key();
        const bool isCable = key == Catalogue::Device::itemCableConnections.key();
        if (!isFrameRelay && !isDsl && !isCable)
            continue;
        for (int j = 0; j < group->getChildCount(); ++j) {
            const QString value = group->getChild(j)->getResolvedValue();
            QString first;
            QString second;
            // A leaf with an empty value or without the separator names no connection and is
            // passed over.
            if (value.isEmpty() || !splitPair(value, first, second))
                continue;
            if (isFrameRelay) {
                const QStringList a = first.split(QLatin1Char(' '));
                const QStringList b = second.split(QLatin1Char(' '));
                auto* serialA = dynamic_cast<Port::CCloudSerialPort*>(portNamed(a.value(0)));
                auto* serialB = dynamic_cast<Port::CCloudSerialPort*>(portNamed(b.value(0)));
                Port::CSubLink* subA
                    = serialA ? serialA->findSubLinkByName(a.value(1).toStdString()) : nullptr;
                Port::CSubLink* subB
                    = serialB ? serialB->findSubLinkByName(b.value(1).toStdString()) : nullptr;
                // A pair with an end that is already joined is refused inside, so filling in the
                // same connection twice adds it once.
                if (subA && subB)
                    addFrameRelayConnection(subA, subB);
                continue;
            }
            Port::CPort* modemSide = portNamed(first);
            Port::CPort* ethernet = portNamed(second);
            if (!modemSide || !ethernet || !ethernet->isCopperEthernet())
                continue;
            // The type is set first, which clears this Ethernet port of connections of the other
            // kind before the new one is entered.
            setModemConnectionType(ethernet, isDsl);
            addModemConnection(modemSide, ethernet);
        }
    }
}

} // namespace Device
