/*
 * Carries packets between the network protocols and the LMI process of a serial port. Sending
 * wraps a packet in a header with the chosen DLCI and goes straight to the LMI process; receiving
 * passes through the dispatcher, which picks the port by DLCI, and then up by the header's type.
 * Table changes made through CFrameRelayProcess are repeated in the dispatcher's own DLCI map, so
 * changing the table directly would let the two drift apart. The processes must be linked before
 * init(), which finds the LMI process that sending, start() and the mirroring rely on. The
 * remaining code builds, marks and applies assessment trees.
 */
#include "engine/protocols/framerelay/FrameRelayProcess.h"

#include "engine/catalogue/steps/FrameRelay.h"
#include "engine/catalogue/steps/Port.h"
#include "engine/core/Assessment.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/SubInterface.h"
#include "engine/protocols/framerelay/DlciTable.h"
#include "engine/protocols/framerelay/FrameRelayFrames.h"
#include "engine/protocols/framerelay/LmiSignaling.h"

#include <QtCore/QStringList>

#include <iostream>
#include <memory>
#include <string>

namespace FrameRelay {

namespace Steps = Catalogue::FrameRelay;

namespace {

[[noreturn]] void fail(const std::string& text)
{
    std::cerr << text << '\n';
    throw Util::CEngineException(text);
}

} // namespace

CFrameRelayProcess::CFrameRelayProcess(Device::CDevice* device, CDlciLookUp* lookUp)
    : CPortKeepAliveProcess(device)
    , m_lookUp(lookUp)
{
}

CFrameRelayProcess::~CFrameRelayProcess()
{
    stop();
}

void CFrameRelayProcess::init()
{
    if (m_higherProcesses.empty() || m_lowerProcesses.empty())
        fail("Invalid number of higher and/or lower processes.");
    // The dispatcher is the first lower process; sub-interfaces are linked below too.
    for (CProcess* lower : m_lowerProcesses) {
        if (auto* dispatcher = dynamic_cast<CFRSubIntDispatcher*>(lower)) {
            // The LMI process is found two levels down, so the dispatcher must already be linked
            // to it. Otherwise m_lmi stays null and processSend() returns false for every packet.
            if (dispatcher->getLowerProcessCount() > 0)
                m_lmi = dynamic_cast<CLmiSignaling*>(dispatcher->getLowerProcessAt(0));
        }
    }
}

CDlciTable* CFrameRelayProcess::getTable() const
{
    // Null without a look-up process, which is why the table operations below test the result
    // first.
    return m_lookUp ? m_lookUp->getTable() : nullptr;
}

void CFrameRelayProcess::start()
{
    // A repeated call does nothing, so the LMI process is not started twice from here.
    if (m_started)
        return;
    m_started = true;
    if (m_lmi)
        m_lmi->start();
}

void CFrameRelayProcess::stop()
{
    // Clears just the flag, which lets a later start() reach the LMI process again;
    // setKeepAliveEnabled(false) is what stops the signalling.
    m_started = false;
}

void CFrameRelayProcess::setKeepAliveEnabled(bool enabled)
{
    // Without this test, setting the same value again would start or stop the LMI process once
    // more.
    if (enabled == m_keepAliveEnabled)
        return;
    CPortKeepAliveProcess::setKeepAliveEnabled(enabled);
    if (!m_lmi)
        return;
    if (enabled)
        m_lmi->start();
    else
        m_lmi->stop();
}

void CFrameRelayProcess::addEntryToMapTable(CProcess* higher, std::uint16_t type)
{
    if (!higher || !hasHigherProcess(higher))
        fail("Exception in CFrameRelayProcess::addEntryToMapTable() : the process is not found in the higher "
             "process vector.");
    // Two maps serve the two directions: sending looks up the type by process, receiving the
    // process by type. A process registered under 0x0800 and then 0x0806 receives both types but
    // sends with 0x0806, the last one.
    m_typeByProcess[higher] = type;
    m_processByType[type] = higher;
}

std::uint16_t CFrameRelayProcess::findTypeForProcess(CProcess* process) const
{
    const auto it = m_typeByProcess.find(process);
    // 0 means not registered; processSend() puts that 0 into the header as it is.
    return it == m_typeByProcess.end() ? 0 : it->second;
}

CProcess* CFrameRelayProcess::findProcessForType(std::uint16_t type) const
{
    const auto it = m_processByType.find(type);
    return it == m_processByType.end() ? nullptr : it->second;
}

bool CFrameRelayProcess::processSend(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller, Traffic::CFrameInstance* frame)
{
    auto* pdu = dynamic_cast<Traffic::CPdu*>(signal);
    // A caller registered under kLnqType never gets a packet out here: it is dropped with the same
    // step as on a port that is down.
    const bool neighbourDiscovery = caller && findTypeForProcess(caller) == kLnqType;
    if (!port || !port->isProtocolUp() || neighbourDiscovery || !pdu) {
        Traffic::dropWithStep(frame, Steps::CFrameRelayProcess_port_down_out, signal);
        return false;
    }
    if (!caller) {
        std::cerr << "Source Process is not set \n\n";
        return false;
    }
    Traffic::addStep(frame, Steps::CFrameRelayProcess_encapsulate);
    auto* circuit = dynamic_cast<Param::CFrameRelayParam*>(param);
    // Without a circuit parameter the frame goes out on DLCI 0.
    const std::uint16_t dlci = circuit ? static_cast<std::uint16_t>(circuit->getDlci()) : 0;
    // The circuit's own choice wins over the interface default. With a map value of 1 and
    // m_encapsulation 0 the result is false; with no parameter the same interface gives true.
    const bool maker = circuit ? circuit->getMapValue() == 0 : m_encapsulation == 0;
    // The header lives on the stack and is valid only during the send below, yet it takes
    // ownership of the caller's packet.
    CFrameRelayHeader header(dlci, maker, findTypeForProcess(caller), pdu);
    bool sent = false;
    if (m_lmi)
        sent = m_lmi->processSend(&header, port, nullptr, this, frame);
    // Gives the packet back before the header is destroyed; otherwise the header would delete a
    // packet that still belongs to the caller.
    header.detachPayload();
    return sent;
}

bool CFrameRelayProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam*, CProcess*, Traffic::CFrameInstance* frame)
{
    auto* header = dynamic_cast<CFrameRelayHeader*>(signal);
    if (!header) {
        Traffic::dropWithStep(frame, Steps::CFrameRelayProcess_no_higher_process_not_frame_relay, nullptr);
        return false;
    }
    // The state is tested only when a port is given; a null port lets the frame through.
    if (port && !port->isProtocolUp()) {
        Traffic::dropWithStep(frame, Steps::CFrameRelayProcess_port_down_in, nullptr);
        return false;
    }
    CProcess* higher = findProcessForType(header->getType());
    if (!higher) {
        Traffic::dropWithStep(frame, Steps::CFrameRelayProcess_no_higher_process, nullptr);
        return false;
    }
    Traffic::addStep(frame, Steps::CFrameRelayProcess_decapsulate);
    // Hands the DLCI and encapsulation up beside the bare payload, since the header is not passed
    // on. The map value uses the coding processSend() reads: 0 for maker encapsulation, 1
    // otherwise. The parameter is a local and ends with this call.
    Param::CFrameRelayParam circuit;
    circuit.setDlci(header->getDlci());
    circuit.setMapValue(header->isMakerEncapsulation() ? 0 : 1);
    return higher->processReceive(header->getPayload(), port, &circuit, this, frame);
}

void CFrameRelayProcess::processEvent(Device::CDeviceEvent* event)
{
    auto* portEvent = dynamic_cast<Port::CPortEvent*>(event);
    // Events of other kinds, events without a port and events of a port whose link is up change
    // nothing.
    if (portEvent && portEvent->getPort() && !portEvent->getPort()->isLinkUp() && getTable())
        getTable()->removeDynamicEntries(portEvent->getPort());
}

namespace {

CFRSubIntDispatcher* dispatcherOf(const CLmiSignaling* lmi)
{
    // Walks up from the LMI process, the reverse of the path init() takes down. It gives null
    // until m_lmi is set, so a table change made before init() does not reach the dispatcher.
    return lmi && lmi->getHigherProcessCount() > 0 ? dynamic_cast<CFRSubIntDispatcher*>(lmi->getHigherProcessAt(0))
                                                   : nullptr;
}

} // namespace

Port::CPort* CFrameRelayProcess::addMapEntry(CDlciMapEntry* entry)
{
    CDlciTable* table = getTable();
    // Null normally means the entry was added, but here ownership has not moved. A caller that
    // releases its entry on null must therefore make sure first that a table exists, as
    // populateEncapsulation() does.
    if (!table || !entry)
        return nullptr;
    // Read before the call, because afterwards the entry may belong to the table.
    const std::uint16_t dlci = entry->getDlci();
    Port::CPort* port = entry->getPort();
    Port::CPort* blocker = table->addMapEntry(entry);
    if (!blocker) {
        if (CFRSubIntDispatcher* dispatcher = dispatcherOf(m_lmi))
            dispatcher->addDlci(dlci, port);
    }
    return blocker;
}

Port::CPort* CFrameRelayProcess::addPvc(Port::CPort* port, std::uint16_t dlci)
{
    CDlciTable* table = getTable();
    if (!table)
        return nullptr;
    Port::CPort* blocker = table->addPvc(port, dlci);
    // A blocked PVC leaves the dispatcher alone, so the DLCI keeps leading to the port it had.
    if (!blocker) {
        if (CFRSubIntDispatcher* dispatcher = dispatcherOf(m_lmi))
            dispatcher->addDlci(dlci, port);
    }
    return blocker;
}

Port::CPort* CFrameRelayProcess::removeMapEntry(Port::CPort* port, const CIpAddress& address)
{
    CDlciTable* table = getTable();
    if (!table)
        return nullptr;
    // -1 lies outside the DLCI range and means that nothing was deleted. The test below is >= 0
    // because DLCI 0 is a possible result.
    int dlci = -1;
    Port::CPort* blocker = table->removeMapEntry(port, address, &dlci);
    if (dlci >= 0) {
        if (CFRSubIntDispatcher* dispatcher = dispatcherOf(m_lmi))
            dispatcher->removeDlci(static_cast<std::uint16_t>(dlci));
    }
    return blocker;
}

Port::CPort* CFrameRelayProcess::removePvc(Port::CPort* port, std::uint16_t dlci)
{
    CDlciTable* table = getTable();
    if (!table)
        return nullptr;
    // Must be asked before the removal, when the PVC can still be found. Without it, a null answer
    // for a PVC this port never had would unmap a DLCI that belongs to another port.
    const bool had = table->findPvcPort(dlci) == port;
    Port::CPort* blocker = table->removePvc(port, dlci);
    if (!blocker && had) {
        if (CFRSubIntDispatcher* dispatcher = dispatcherOf(m_lmi))
            dispatcher->removeDlci(dlci);
    }
    return blocker;
}

void CFrameRelayProcess::removePortEntries(Port::CPort* port)
{
    if (CDlciTable* table = getTable())
        table->removePortEntries(port);
    if (CFRSubIntDispatcher* dispatcher = dispatcherOf(m_lmi))
        dispatcher->removePort(port);
}

void CFrameRelayProcess::reportLmiPvc(std::uint16_t dlci, bool active)
{
    CDlciTable* table = getTable();
    if (!table)
        return;
    table->addLmiPvcStatus(dlci, active);
    // The owner is sought in order: findPortByDlci(), then findPvcPort(), then the LMI process's
    // own port. A reported DLCI that neither search knows is thus received on the LMI port. The
    // active flag goes into the status list only and has no part in this choice.
    Port::CPort* port = table->findPortByDlci(dlci);
    if (!port)
        port = table->findPvcPort(dlci);
    if (!port && m_lmi)
        port = m_lmi->getPort();
    if (CFRSubIntDispatcher* dispatcher = dispatcherOf(m_lmi))
        dispatcher->addDlci(dlci, port);
}

void CFrameRelayProcess::clearLmiPvcStatus()
{
    if (CDlciTable* table = getTable())
        table->clearLmiPvcStatus();
}

void CFrameRelayProcess::removeDynamicEntries()
{
    // Null stands for every port.
    if (CDlciTable* table = getTable())
        table->removeDynamicEntries(nullptr);
}

CFRSubIntDispatcher::CFRSubIntDispatcher(Device::CDevice* device)
    : CProcess(device)
{
}

void CFRSubIntDispatcher::init()
{
    // Exactly one lower process is required, since processSend() uses just the first.
    if (m_higherProcesses.empty() || m_lowerProcesses.size() != 1)
        fail("Invalid number of higher and/or lower processes.");
}

void CFRSubIntDispatcher::removePort(const Port::CPort* port)
{
    // The map is keyed by DLCI and one port may own several, so all items are scanned and each
    // match is erased.
    std::erase_if(m_ports, [port](const auto& item) { return item.second == port; });
}

Port::CPort* CFRSubIntDispatcher::getPort(std::uint16_t dlci) const
{
    const auto it = m_ports.find(dlci);
    // Null for an unknown DLCI, and also for one stored with a null port; processReceive() refuses
    // the frame in both cases.
    return it == m_ports.end() ? nullptr : it->second;
}

bool CFRSubIntDispatcher::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    CProcess* higher = m_higherProcesses.empty() ? nullptr : m_higherProcesses.front();
    auto* header = dynamic_cast<CFrameRelayHeader*>(signal);
    // Signals without a circuit header have no DLCI to look up and go up unchanged.
    if (!header)
        return higher ? higher->processReceive(signal, port, param, this, frame) : false;
    Port::CPort* owner = getPort(header->getDlci());
    if (!owner)
        return false;
    // The sub-interface is passed as the port too, so the processes above it see the packet arrive
    // there and not on the serial port.
    if (auto* sub = dynamic_cast<Port::CFRSubInterface*>(owner))
        return sub->processReceive(signal, sub, param, this, frame);
    // Any other owner is served by the first higher process, with the port the frame arrived on.
    return higher ? higher->processReceive(signal, port, param, this, frame) : false;
}

bool CFRSubIntDispatcher::processSend(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller, Traffic::CFrameInstance* frame)
{
    // Passes the original caller on, not this process, so the process below sees who sent the
    // packet.
    return m_lowerProcesses.empty() ? false : m_lowerProcesses.front()->processSend(signal, port, param, caller, frame);
}

namespace {

Activity::CTreeNode* itemNode(const Activity::CCheckItem& item, const QString& value, bool variable)
{
    return new Activity::CTreeNode(Activity::eOtherClass, item.label(), item.key(), value, variable);
}

QString resolvedOrKey(const Activity::CTreeNode* node)
{
    // An item without a resolved value is compared by its own text. populateEncapsulation() has no
    // such fallback and skips blank items.
    const QString value = node->getResolvedValue();
    return value.isEmpty() ? node->getText() : value;
}

// "address DLCI [broadcast] [halvo|ietf]" as the map items write it; null when it is not one.
std::unique_ptr<CDlciMapEntry> parseMapItem(const QString& text, Port::CPort* port)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2 || words.size() > 4 || !CIpAddress::isValidAddress(words[0].toStdString()))
        return nullptr;
    bool ok = false;
    const unsigned dlci = words[1].toUInt(&ok);
    // A DLCI here has 10 bits, so 1023 is the largest. Signs, letters and overflow already make
    // toUInt() report failure.
    if (!ok || dlci > 1023)
        return nullptr;
    const bool broadcast = words.size() > 2 && words[2] == QLatin1String("broadcast");
    const QString kind = words.size() > (broadcast ? 3 : 2) ? words[broadcast ? 3 : 2] : QString();
    const int encapsulation = kind == QLatin1String("halvo") ? CDlciMapEntry::eHalvo
        : kind == QLatin1String("ietf")                      ? CDlciMapEntry::eIetf
                                                             : CDlciMapEntry::eInterfaceDefault;
    // The final false makes it a configured entry, not a learned one.
    return std::make_unique<CDlciMapEntry>(
        CIpAddress(words[0].toStdString()), static_cast<std::uint16_t>(dlci), broadcast, encapsulation, port, false);
}

} // namespace

QString CFrameRelayProcess::getCheckItemKey() const
{
    return Catalogue::Port::itemFrameRelayRouter.key();
}

Activity::CTreeNode* CFrameRelayProcess::compareEncapsulation(const Port::CPort& port) const
{
    using namespace Catalogue::Port;
    auto* root = itemNode(itemFrameRelayRouter, QString(), false);
    root->addChild(itemNode(itemEncapsulationType, QString::number(m_encapsulation), true));
    root->addChild(itemNode(itemLmiTypeRouter, QString::number(m_lmiType), true));
    auto* maps = itemNode(itemIpMaps, QString(), false);
    // The table's methods take a non-const port; here it only selects which entries to list.
    auto* key = const_cast<Port::CPort*>(&port);
    for (int i = 0; getTable() && i < getTable()->getMapEntryCount(key); ++i) {
        // One text serves as label, key and value, in a form that parseMapItem() can turn back
        // into an entry when the tree is compared.
        const QString text = QString::fromStdString(getTable()->getMapEntryAt(i, key)->getOptionsText());
        maps->addChild(new Activity::CTreeNode(Activity::eOtherClass, text, text, text, true));
    }
    root->addChild(maps);
    return root;
}

void CFrameRelayProcess::compareEncapsulationWith(Activity::CTreeNode* node, const Port::CPort& port,
    const Port::CEncapsulationCheckItems& answer, const Port::CPort&) const
{
    using namespace Catalogue::Port;
    const auto* theirs = dynamic_cast<const CFrameRelayProcess*>(&answer);
    const auto mark = [](Activity::CTreeNode* child, int mine, int other) {
        const QString expected = child->getResolvedValue();
        // An expected value in the tree takes precedence; only when it is empty are the two
        // processes compared with each other.
        child->setChecked(
            expected.isEmpty() ? mine == other : Activity::compareWithVariable(expected, QString::number(mine)));
    };
    // Nothing is marked when the answer is not a Frame Relay process, because the cast then gives
    // null.
    for (int i = 0; node && theirs && i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        if (child->getText() == itemEncapsulationType.key()) {
            mark(child, m_encapsulation, theirs->m_encapsulation);
        } else if (child->getText() == itemLmiTypeRouter.key()) {
            mark(child, m_lmiType, theirs->m_lmiType);
        } else if (child->getText() == itemIpMaps.key()) {
            // An empty map list counts as met, whatever maps the port has.
            if (child->getChildCount() == 0)
                child->setChecked(true);
            for (int j = 0; j < child->getChildCount(); ++j) {
                Activity::CTreeNode* map = child->getChild(j);
                const std::unique_ptr<CDlciMapEntry> entry
                    = parseMapItem(resolvedOrKey(map), const_cast<Port::CPort*>(&port));
                // Text that does not parse, or a missing table, marks the item as not met.
                map->setChecked(entry && getTable() && getTable()->hasMapEntry(*entry));
            }
        }
    }
}

void CFrameRelayProcess::populateEncapsulation(Activity::CTreeNode* node, Port::CPort& port)
{
    using namespace Catalogue::Port;
    for (int i = 0; node && i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        bool ok = false;
        const int value = child->getResolvedValue().trimmed().toInt(&ok);
        // toInt() gives 0 on failure, so without ok a text such as "abc" would select
        // encapsulation 0. Values other than 0 and 1 leave the setting as it was.
        if (child->getText() == itemEncapsulationType.key() && ok && (value == 0 || value == 1)) {
            m_encapsulation = value;
        } else if (child->getText() == itemLmiTypeRouter.key() && ok && value >= eAnsi && value <= eQ933a) {
            m_lmiType = value;
        } else if (child->getText() == itemIpMaps.key() && getTable()) {
            for (int j = 0; j < child->getChildCount(); ++j) {
                const QString text = child->getChild(j)->getResolvedValue();
                // Blank or unreadable items are skipped and the others are still added.
                std::unique_ptr<CDlciMapEntry> entry = text.isEmpty() ? nullptr : parseMapItem(text, &port);
                // The table takes an entry it adds; one it refuses stays ours.
                if (entry && !addMapEntry(entry.get()))
                    entry.release();
            }
        }
    }
}

std::vector<std::uint16_t> CFrameRelayProcess::getPortDlcis(const Port::CPort& port) const
{
    auto* key = const_cast<Port::CPort*>(&port);
    std::vector<std::uint16_t> dlcis;
    // Without a table the loop does not run and the list is empty.
    for (int i = 0; getTable() && i < getTable()->getPvcCount(key); ++i)
        dlcis.push_back(getTable()->getPvcAt(i, key));
    return dlcis;
}

void CFrameRelayProcess::addPortDlci(Port::CPort& port, std::uint16_t dlci)
{
    // Goes through addPvc() and not the table itself, so that the dispatcher learns the DLCI too.
    // The blocking port is not reported to the caller.
    addPvc(&port, dlci);
}

} // namespace FrameRelay
