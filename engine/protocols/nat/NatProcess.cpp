#include "engine/core/TypeCast.h"
#include "engine/protocols/nat/NatProcess.h"

#include "engine/catalogue/steps/Nat.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/core/Timer.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/acl/AccessList.h"
#include "engine/protocols/acl/AclProcess.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/nat/NatRules.h"
#include "engine/protocols/nat/NatTable.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/transport/TcpHeader.h"
#include "engine/protocols/transport/UdpHeader.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

#include <typeinfo>

namespace Nat {

using namespace Catalogue::Nat;
using Traffic::addStep;

namespace {

using EntryTimer = CTimer<CNatProcess, CNatEntry>;

int natSide(const Port::CPort* port)
{
    const auto* routed = port ? port->asRouterPort() : nullptr;
    return routed ? routed->getNatSide() : Port::CRouterPort::eNatNone;
}

std::int64_t timeoutFor(const CNatEntry* entry, const Ip::CIpHeader* packet)
{
    if (!dynamic_cast<const CExtNatEntry*>(entry))
        return CNatProcess::kTcpTimeout;
    if (packet->isIcmp())
        return CNatProcess::kIcmpTimeout;
    if (packet->isUdp())
        return CNatProcess::kUdpTimeout;
    return CNatProcess::kTcpTimeout;
}

void setSourcePort(Ip::CIpHeader* packet, std::uint32_t port)
{
    if (auto* segment = dynamic_cast<Traffic::CSegmentHeader*>(packet->getPayload()))
        segment->setSourcePort(port);
}

void setDestinationPort(Ip::CIpHeader* packet, std::uint32_t port)
{
    if (auto* segment = dynamic_cast<Traffic::CSegmentHeader*>(packet->getPayload()))
        segment->setDestinationPort(port);
}

void setSequence(Ip::CIpHeader* packet, std::uint32_t port)
{
    if (auto* icmp = dynamic_cast<Icmp::CIcmpMessage*>(packet->getPayload()))
        icmp->setSequenceNumber(static_cast<std::uint16_t>(port));
}

} // namespace

CNatProcess::CNatProcess(Acl::CAclProcess* acl, Device::CDevice* device)
    : CProcess(device)
    , m_table(std::make_unique<CNatTable>(this))
    , m_acl(acl)
{
}

CNatProcess::~CNatProcess()
{
    for (CProcess* higher : m_higherProcesses) {
        if (auto* routing = dynamic_cast<Routing::CRoutingProcess*>(higher))
            routing->setInsideGlobalLookup(nullptr);
    }
    reset();
    m_table.reset();
}

void CNatProcess::init()
{
    if (m_higherProcesses.empty())
        throw Util::CEngineException("Higher process is missing!!");
    if (m_lowerProcesses.empty())
        throw Util::CEngineException("Lower process is missing!!");
    // The outside interfaces' ARP answers for the inside global addresses in use.
    if (auto* routing = dynamic_cast<Routing::CRoutingProcess*>(m_higherProcesses.front())) {
        routing->setInsideGlobalLookup(
            [this](const CIpAddress& address) { return m_table && m_table->hasInsideGlobal(address); });
    }
}

bool CNatProcess::processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*,
    Traffic::CFrameInstance* frame)
{
    if (natSide(port) == Port::CRouterPort::eNatOutside) {
        addStep(frame, CNatProcess_nat_outside);
        auto* packet = Util::typeCast<Ip::CIpHeader>(signal);
        std::uint32_t sourcePort = 0;
        std::uint32_t destinationPort = 0;
        if (packet && packetPorts(packet, sourcePort, destinationPort)) {
            CNatEntry* entry = m_table->findInbound(packet->getProtocol(), packet->getDestinationAddress(),
                destinationPort, packet->getSourceAddress(), sourcePort);
            if (entry) {
                refreshTimer(entry, timeoutFor(entry, packet));
                addStep(frame, CNatProcess_nat_found_global);
                packet->setDestinationAddress(entry->getInsideLocal());
                if (const auto* extended = dynamic_cast<const CExtNatEntry*>(entry)) {
                    if (packet->isIcmp()) {
                        setSequence(packet, extended->getInsideLocalPort());
                    } else {
                        if (extended->getOutsideLocalPort() != 0)
                            setSourcePort(packet, extended->getOutsideLocalPort());
                        if (extended->getInsideLocalPort() != 0)
                            setDestinationPort(packet, extended->getInsideLocalPort());
                    }
                }
            } else {
                addStep(frame, CNatProcess_nat_no_global_entry);
            }
        }
    }
    if (m_higherProcesses.empty())
        return false;
    return m_higherProcesses.front()->processReceive(signal, port, param, this, frame);
}

bool CNatProcess::processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*,
    Traffic::CFrameInstance* frame)
{
    auto* packet = Util::typeCast<Ip::CIpHeader>(signal);
    if (!packet)
        return false;
    Port::CPort* arrival = param ? param->getArrivalPort() : nullptr;
    const bool translate = natSide(arrival) != Port::CRouterPort::eNatOutside
        && natSide(port) == Port::CRouterPort::eNatOutside && packet->getSourceAddress().toInt() != 0;
    std::uint32_t sourcePort = 0;
    std::uint32_t destinationPort = 0;
    if (translate) {
        addStep(frame, CNatProcess_nat_inside);
        if (packetPorts(packet, sourcePort, destinationPort)) {
            CNatEntry* entry = m_table->findOutbound(packet->getProtocol(), packet->getSourceAddress(), sourcePort,
                packet->getDestinationAddress(), destinationPort);
            if (!entry) {
                addStep(frame, CNatProcess_inside_local_not_found);
                for (const auto& [name, rule] : m_rules) {
                    Acl::CAccessList* list = m_acl ? m_acl->findAccessList(name) : nullptr;
                    Acl::CAclStatement* statement = list ? list->match(packet) : nullptr;
                    if (!statement || !statement->isPermit())
                        continue;
                    entry = rule->createTranslation(packet);
                    if (!entry) {
                        addStep(frame, CNatProcess_no_available_ip);
                        if (frame)
                            frame->setDropped(true, packet);
                        return false;
                    }
                    break;
                }
                if (entry) {
                    addStep(frame, CNatProcess_add_new_entry);
                    m_table->addEntry(entry);
                    startTimer(entry, timeoutFor(entry, packet));
                } else {
                    addStep(frame, CNatProcess_list_no_match);
                }
            } else {
                refreshTimer(entry, timeoutFor(entry, packet));
            }
            if (entry) {
                addStep(frame, CNatProcess_nat_match);
                packet->setSourceAddress(entry->getInsideGlobal());
                if (const auto* extended = dynamic_cast<const CExtNatEntry*>(entry)) {
                    if (packet->isIcmp())
                        setSequence(packet, extended->getInsideGlobalPort());
                    else
                        setSourcePort(packet, extended->getInsideGlobalPort());
                }
            } else {
                addStep(frame, CNatProcess_no_trans);
            }
        }
    }
    if (m_lowerProcesses.empty())
        return false;
    return m_lowerProcesses.front()->processSend(signal, port, param, this, frame);
}

void CNatProcess::processEvent(Device::CDeviceEvent* event)
{
    auto* portEvent = dynamic_cast<Port::CPortEvent*>(event);
    if (!portEvent || portEvent->getKind() != Port::ePortRemoved)
        return;
    // The rules stay, as the running configuration shows them; they find their port again by name.
    for (auto& rule : m_rules)
        if (auto* onInterface = dynamic_cast<CNatListInterface*>(rule.second.get()))
            onInterface->forgetPort(portEvent->getPort());
}

void CNatProcess::reset()
{
    if (m_table)
        m_table->clear();
    m_pools.clear();
    m_statics.clear();
    m_rules.clear();
    if (QObject* window = m_tableWindow.data()) {
        Simulation::CEngineEvent closing(kTableResetEvent);
        QCoreApplication::sendEvent(window, &closing);
    }
}

bool CNatProcess::addPool(const std::string& name)
{
    if (m_pools.count(name))
        return false;
    auto pool = std::make_unique<CNatPool>();
    pool->setName(name);
    m_pools.emplace(name, std::move(pool));
    return true;
}

CNatPool* CNatProcess::findPool(const std::string& name) const
{
    const auto it = m_pools.find(name);
    return it == m_pools.end() ? nullptr : it->second.get();
}

CNatPool* CNatProcess::getPoolAt(int index) const
{
    if (index < 0 || index >= getPoolCount())
        return nullptr;
    return std::next(m_pools.begin(), index)->second.get();
}

bool CNatProcess::removePool(const std::string& name)
{
    return m_pools.erase(name) != 0;
}

bool CNatProcess::sameStaticKeys(const CNatEntry& a, const CNatEntry& b) const
{
    if (typeid(a) != typeid(b) || a.getInsideLocal() != b.getInsideLocal() || a.getInsideGlobal() != b.getInsideGlobal())
        return false;
    const auto* ea = dynamic_cast<const CExtNatEntry*>(&a);
    const auto* eb = dynamic_cast<const CExtNatEntry*>(&b);
    return !ea
        || (ea->getProtocol() == eb->getProtocol() && ea->getInsideLocalPort() == eb->getInsideLocalPort()
            && ea->getInsideGlobalPort() == eb->getInsideGlobalPort());
}

bool CNatProcess::clashesWithStatic(const CNatEntry& entry) const
{
    // Two statics under one inside or global key would shadow each other in the table.
    for (const auto& present : m_statics) {
        if (sameStaticKeys(*present, entry) || present->insideKey() == entry.insideKey()
            || present->globalKey() == entry.globalKey())
            return true;
    }
    return false;
}

bool CNatProcess::addStaticEntry(CNatEntry* entry)
{
    if (!entry || clashesWithStatic(*entry))
        return false;
    m_statics.emplace_back(entry);
    m_table->addEntry(entry->clone());
    return true;
}

bool CNatProcess::removeStaticEntry(const CNatEntry& entry)
{
    for (auto it = m_statics.begin(); it != m_statics.end(); ++it) {
        if (!sameStaticKeys(**it, entry))
            continue;
        const CNatEntry& stored = **it;
        CNatEntry* copy = m_table->findByInsideKey(stored.insideKey());
        // Only its own copy leaves the table; whatever else holds the key stays filed.
        if (copy && copy->equals(stored) && !copy->hasTimer()) {
            m_table->removeEntry(&stored);
            delete copy;
        }
        m_statics.erase(it);
        return true;
    }
    return false;
}

CNatEntry* CNatProcess::getStaticEntryAt(int index) const
{
    if (index < 0 || index >= getStaticEntryCount())
        return nullptr;
    return m_statics[static_cast<std::size_t>(index)].get();
}

bool CNatProcess::hasStaticEntry(const CNatEntry& entry) const
{
    for (const auto& present : m_statics) {
        if (present->equals(entry))
            return true;
    }
    return false;
}

bool CNatProcess::addRule(CNatList* rule)
{
    if (!rule)
        return false;
    m_rules[rule->getAccessListName()].reset(rule);
    return true;
}

CNatList* CNatProcess::findRule(const std::string& accessList) const
{
    const auto it = m_rules.find(accessList);
    return it == m_rules.end() ? nullptr : it->second.get();
}

CNatList* CNatProcess::getRuleAt(int index) const
{
    if (index < 0 || index >= getRuleCount())
        return nullptr;
    return std::next(m_rules.begin(), index)->second.get();
}

bool CNatProcess::removeRule(const std::string& accessList)
{
    return m_rules.erase(accessList) != 0;
}

void CNatProcess::clearTranslations()
{
    m_table->clear();
    for (const auto& entry : m_statics)
        m_table->addEntry(entry->clone());
}

void CNatProcess::replaceTranslations(const CNatTable& other)
{
    if (&other == m_table.get())
        return;
    m_table->clear();
    for (int i = 0; i < other.getEntryCount(); ++i) {
        if (const CNatEntry* entry = other.getEntryAt(i))
            m_table->addEntry(entry->clone());
    }
}

void CNatProcess::notifyTableChanged()
{
    if (QObject* window = m_tableWindow.data())
        QCoreApplication::postEvent(window, new Simulation::CEngineEvent(kTableChangedEvent));
}

void CNatProcess::onTranslationTimeout(CNatEntry* entry)
{
    // The timer deletes the entry after this returns.
    if (entry && m_table)
        m_table->removeEntry(entry);
}

void CNatProcess::startTimer(CNatEntry* entry, std::int64_t timeout)
{
    auto* timer = new EntryTimer(timeout, this, &CNatProcess::onTranslationTimeout, borrowedData(entry), true);
    // Without a running scheduler the timer is gone at once and the entry stays the table's.
    if (entry->getTimer().start(timer))
        timer->setData(ownedData(std::unique_ptr<CNatEntry>(entry)));
}

void CNatProcess::refreshTimer(CNatEntry* entry, std::int64_t timeout)
{
    if (!entry->hasTimer())
        return;
    entry->detachTimer();
    startTimer(entry, timeout);
}

// ---- check tree ----

namespace {

Activity::CTreeNode* heading(const Activity::CCheckItem& item)
{
    return new Activity::CTreeNode(Activity::eNatClass, item.label(), item.key(), QString(), false);
}

QString keyOf(const Activity::CTreeNode* item)
{
    const QString value = item->getResolvedValue();
    return value.isEmpty() ? item->getText() : value;
}

CIpAddress parseAddress(const QString& word)
{
    return CIpAddress(word.toStdString());
}

std::uint32_t parsePort(const QString& word)
{
    bool ok = false;
    const unsigned long value = word.toULong(&ok);
    return ok && value <= 0xFFFFFFFFul ? static_cast<std::uint32_t>(value) : 0;
}

} // namespace

CNatEntry* CNatProcess::parseStaticItem(const std::string& text)
{
    const QString line = QString::fromStdString(text);
    const QStringList words = line.split(QLatin1Char(' '));
    auto word = [&words](int i) { return i < words.size() ? words[i] : QString(); };
    if (line.count(QLatin1Char(' ')) == 2)
        return new CNatEntry(parseAddress(word(0)), parseAddress(word(1)), CIpAddress(), CIpAddress());
    return new CExtNatEntry(protocolNumber(word(0).toStdString()), parseAddress(word(1)), parsePort(word(2)),
        parseAddress(word(3)), parsePort(word(4)), CIpAddress(), 0, CIpAddress(), 0);
}

Activity::CTreeNode* CNatProcess::compare()
{
    Activity::CTreeNode* root = heading(kNatItem);
    Activity::CTreeNode* pools = heading(kPoolsItem);
    for (const auto& [name, pool] : m_pools) {
        const QString text = QString::fromStdString(name);
        pools->addChild(new Activity::CTreeNode(Activity::eNatClass, text, text, text, true));
    }
    Activity::CTreeNode* rules = heading(kInsideSourceListItem);
    for (const auto& [name, rule] : m_rules) {
        const QString text = QString::fromStdString(name);
        rules->addChild(new Activity::CTreeNode(Activity::eNatClass, text, text, text, true));
    }
    Activity::CTreeNode* statics = heading(kInsideSourceStaticItem);
    for (const auto& entry : m_statics) {
        const QString text = QString::fromStdString(entry->toString());
        statics->addChild(new Activity::CTreeNode(Activity::eNatClass, QStringLiteral("Name"), text, text, true));
    }
    root->addChild(pools);
    root->addChild(rules);
    root->addChild(statics);
    return root;
}

void CNatProcess::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    if (!node)
        return;
    auto* answer = dynamic_cast<CNatProcess*>(other);
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* group = node->getChild(i);
        const QString& id = group->getText();
        const bool pools = id == kPoolsItem.key();
        const bool rules = id == kInsideSourceListItem.key();
        const bool statics = id == kInsideSourceStaticItem.key();
        if (!pools && !rules && !statics)
            continue;
        if (group->getChildCount() == 0) {
            group->setChecked(true);
            continue;
        }
        for (int j = 0; j < group->getChildCount(); ++j) {
            Activity::CTreeNode* item = group->getChild(j);
            const std::string key = keyOf(item).toStdString();
            bool result = false;
            if (pools) {
                const CNatPool* mine = findPool(key);
                const CNatPool* theirs = answer ? answer->findPool(key) : nullptr;
                result = mine && theirs && mine->equals(*theirs);
            } else if (rules) {
                const CNatList* mine = findRule(key);
                const CNatList* theirs = answer ? answer->findRule(key) : nullptr;
                result = mine && theirs && mine->equals(*theirs);
            } else {
                std::unique_ptr<CNatEntry> parsed(parseStaticItem(key));
                result = hasStaticEntry(*parsed);
            }
            item->setChecked(result);
        }
    }
}

void CNatProcess::populate(Activity::CTreeNode* node)
{
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* group = node->getChild(i);
        if (group->getText() != kInsideSourceStaticItem.key())
            continue;
        for (int j = 0; j < group->getChildCount(); ++j) {
            const QString value = group->getChild(j)->getResolvedValue();
            if (value.isEmpty())
                continue;
            CNatEntry* entry = parseStaticItem(value.toStdString());
            if (!addStaticEntry(entry))
                delete entry;
        }
    }
}

} // namespace Nat
