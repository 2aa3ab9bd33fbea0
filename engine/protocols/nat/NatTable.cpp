/*
 * Holds translations and finds them from either side: entries build text keys from their own
 * addresses and ports, and the table files each entry under its inside key, global key and global
 * address, with extended ones also under their global port. Lookups build the same text from a
 * packet, so key formats here must change together. The table owns what is filed and deletes it in
 * clear, while removeEntry only unfiles. Each change is reported to the owning process. An entry
 * lets go of its timer before it dies, so the two cannot delete it twice.
 */
#include "engine/protocols/nat/NatTable.h"

#include "engine/protocols/nat/NatProcess.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <typeinfo>

namespace Nat {

namespace {

using EntryTimer = CTimer<CNatProcess, CNatEntry>;

// Text already at or over the width is returned whole, so long values push later columns right
// rather than being cut.
std::string pad(const std::string& text, std::size_t width)
{
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string shown(const CIpAddress& address)
{
    return address.isValid() ? address.toString() : std::string("---");
}

std::string part(const CIpAddress& address, std::uint32_t port)
{
    return address.isValid() ? address.toString() + ":" + std::to_string(port) : std::string("---");
}

} // namespace

std::string protocolName(std::uint32_t protocol)
{
    switch (protocol) {
    case 1:
        return "icmp";
    case 6:
        return "tcp";
    case 17:
        return "udp";
    default:
        return std::to_string(protocol);
    }
}

// Only these three names are known; anything else, digits included, gives 0, which the lookups
// below take as no protocol.
std::uint32_t protocolNumber(const std::string& name)
{
    if (name == "tcp")
        return 6;
    if (name == "udp")
        return 17;
    if (name == "icmp")
        return 1;
    return 0;
}

CNatEntry::CNatEntry(const CIpAddress& insideLocal, const CIpAddress& insideGlobal, const CIpAddress& outsideLocal,
    const CIpAddress& outsideGlobal)
    : m_insideLocal(insideLocal)
    , m_insideGlobal(insideGlobal)
    , m_outsideLocal(outsideLocal)
    , m_outsideGlobal(outsideGlobal)
{
}

CNatEntry::~CNatEntry()
{
    detachTimer();
}

// Breaks the tie between entry and timer in both directions. It also works with no timer set, when
// only the cancel runs.
void CNatEntry::detachTimer()
{
    if (auto* timer = static_cast<EntryTimer*>(m_timer.get())) {
        // The timer must no longer delete us; the returned holder lets go without deleting.
        (void)timer->releaseData().release();
        // Leaves the timer with no entry to reach, as this one may be about to be destroyed.
        timer->setData(borrowedData<CNatEntry>(nullptr));
    }
    // Comes last because the data has to be taken out while the timer can still be reached through
    // m_timer.
    m_timer.cancel();
}

std::string CNatEntry::formatTranslation() const
{
    return "---  " + pad(shown(m_insideGlobal), 18) + pad(shown(m_insideLocal), 19) + pad(shown(m_outsideLocal), 19)
        + shown(m_outsideGlobal);
}

// Unset addresses are left out, so a plain static entry gives two words. Outside global comes
// before outside local here, the reverse of the table columns, and each word is followed by a
// space, the last one too.
std::string CNatEntry::toString() const
{
    std::string text;
    for (const CIpAddress* address : { &m_insideLocal, &m_insideGlobal, &m_outsideGlobal, &m_outsideLocal }) {
        if (address->isValid())
            text += address->toString() + " ";
    }
    return text;
}

// Copies the addresses but not the timer, so a clone does not expire until it is given one.
CNatEntry* CNatEntry::clone() const
{
    return new CNatEntry(m_insideLocal, m_insideGlobal, m_outsideLocal, m_outsideGlobal);
}

// Comparing the dynamic types keeps a plain entry from equalling an extended one with the same
// addresses, and lets the extended override cast the other entry without a check.
bool CNatEntry::equals(const CNatEntry& other) const
{
    return typeid(*this) == typeid(other) && m_insideLocal == other.m_insideLocal
        && m_insideGlobal == other.m_insideGlobal && m_outsideLocal == other.m_outsideLocal
        && m_outsideGlobal == other.m_outsideGlobal;
}

std::string CNatEntry::insideKey() const
{
    return m_insideLocal.toString();
}

std::string CNatEntry::globalKey() const
{
    return m_insideGlobal.toString();
}

CExtNatEntry::CExtNatEntry(std::uint32_t protocol, const CIpAddress& insideLocal, std::uint32_t insideLocalPort,
    const CIpAddress& insideGlobal, std::uint32_t insideGlobalPort, const CIpAddress& outsideLocal,
    std::uint32_t outsideLocalPort, const CIpAddress& outsideGlobal, std::uint32_t outsideGlobalPort)
    : CNatEntry(insideLocal, insideGlobal, outsideLocal, outsideGlobal)
    , m_protocol(protocol)
    , m_insideLocalPort(insideLocalPort)
    , m_insideGlobalPort(insideGlobalPort)
    , m_outsideLocalPort(outsideLocalPort)
    , m_outsideGlobalPort(outsideGlobalPort)
{
}

std::string CExtNatEntry::formatTranslation() const
{
    const std::string name = protocolName(m_protocol);
    // Name, space and padded address fill 23 characters, as the plain form does with 5 and 18, so
    // the columns line up. For tcp the width is 19: 3 + 1 + 19 = 23.
    const std::size_t width = name.size() >= 22 ? 0 : 22 - name.size();
    return name + " " + pad(part(m_insideGlobal, m_insideGlobalPort), width)
        + pad(part(m_insideLocal, m_insideLocalPort), 19) + pad(part(m_outsideLocal, m_outsideLocalPort), 19)
        + part(m_outsideGlobal, m_outsideGlobalPort);
}

std::string CExtNatEntry::toString() const
{
    std::string text = protocolName(m_protocol) + " ";
    const std::pair<const CIpAddress*, std::uint32_t> items[] = { { &m_insideLocal, m_insideLocalPort },
        { &m_insideGlobal, m_insideGlobalPort }, { &m_outsideGlobal, m_outsideGlobalPort },
        { &m_outsideLocal, m_outsideLocalPort } };
    for (const auto& [address, port] : items) {
        if (address->isValid())
            text += address->toString() + " " + std::to_string(port) + " ";
    }
    return text;
}

CNatEntry* CExtNatEntry::clone() const
{
    return new CExtNatEntry(m_protocol, m_insideLocal, m_insideLocalPort, m_insideGlobal, m_insideGlobalPort,
        m_outsideLocal, m_outsideLocalPort, m_outsideGlobal, m_outsideGlobalPort);
}

bool CExtNatEntry::equals(const CNatEntry& other) const
{
    if (!CNatEntry::equals(other))
        return false;
    const auto& o = static_cast<const CExtNatEntry&>(other);
    return m_protocol == o.m_protocol && m_insideLocalPort == o.m_insideLocalPort
        && m_insideGlobalPort == o.m_insideGlobalPort && m_outsideLocalPort == o.m_outsideLocalPort
        && m_outsideGlobalPort == o.m_outsideGlobalPort;
}

// For TCP from local port 1025 to outside port 80 the key reads "6,local,1025>outside,80", with
// addresses for the two words. With no outside address it stops after 1025 and matches any peer.
// findOutbound builds the same text.
std::string CExtNatEntry::insideKey() const
{
    std::string key = std::to_string(m_protocol) + "," + m_insideLocal.toString() + "," + std::to_string(m_insideLocalPort);
    if (m_outsideLocal.isValid())
        key += ">" + m_outsideLocal.toString() + "," + std::to_string(m_outsideLocalPort);
    return key;
}

// The key for traffic coming back, as findInbound builds it: the global port key, then the peer
// seen from outside.
std::string CExtNatEntry::globalKey() const
{
    std::string key = globalPortKey();
    if (m_outsideLocal.isValid())
        key += ">" + m_outsideGlobal.toString() + "," + std::to_string(m_outsideGlobalPort);
    return key;
}

// Leaves out the outside end, so conversations sharing a global port have the same key here, and
// m_globalPorts keeps the one added last.
std::string CExtNatEntry::globalPortKey() const
{
    return std::to_string(m_protocol) + "," + m_insideGlobal.toString() + "," + std::to_string(m_insideGlobalPort);
}

CNatTable::CNatTable(CNatProcess* owner)
    : m_owner(owner)
{
}

CNatTable::~CNatTable()
{
    // The owner may be in its own destructor by now, and clear would otherwise notify it.
    m_owner = nullptr;
    clear();
}

// Takes ownership. An entry with a key already in use replaces the earlier one in that index but
// does not delete it; the earlier one stays in the address list, where clear can still find it.
void CNatTable::addEntry(CNatEntry* entry)
{
    if (!entry)
        return;
    m_inside[entry->insideKey()] = entry;
    m_global[entry->globalKey()] = entry;
    m_globalAddresses[entry->globalAddressKey()].push_back(entry);
    if (const auto* extended = dynamic_cast<const CExtNatEntry*>(entry))
        m_globalPorts[extended->globalPortKey()] = entry;
    notify();
}

// Unfiles without deleting, so whoever removes an entry must also dispose of it. The keys are
// worked out from the argument, which must therefore still be alive.
void CNatTable::removeEntry(const CNatEntry* entry)
{
    if (!entry)
        return;
    const auto inside = m_inside.find(entry->insideKey());
    // The argument may be another object with the same keys, such as a clone, so the pointer
    // really filed is noted before the erase.
    const CNatEntry* filed = inside == m_inside.end() ? entry : inside->second;
    if (inside != m_inside.end())
        m_inside.erase(inside);
    m_global.erase(entry->globalKey());
    if (const auto* extended = dynamic_cast<const CExtNatEntry*>(entry))
        m_globalPorts.erase(extended->globalPortKey());
    // One user of the address goes: the one filed under the entry's inside key, else the entry itself.
    if (const auto users = m_globalAddresses.find(entry->globalAddressKey()); users != m_globalAddresses.end()) {
        auto& list = users->second;
        auto it = std::find(list.begin(), list.end(), filed);
        if (it == list.end())
            it = std::find(list.begin(), list.end(), entry);
        if (it != list.end())
            list.erase(it);
        // An empty list left behind would still count as a use in hasInsideGlobal, and pools would
        // go on skipping the address.
        if (list.empty())
            m_globalAddresses.erase(users);
    }
    notify();
}

void CNatTable::clear()
{
    // Every entry filed anywhere, once: one replaced under its inside key is still ours to delete.
    std::set<CNatEntry*> entries;
    for (const auto& [key, entry] : m_inside)
        entries.insert(entry);
    for (const auto& [key, entry] : m_global)
        entries.insert(entry);
    for (const auto& [key, entry] : m_globalPorts)
        entries.insert(entry);
    for (const auto& [key, users] : m_globalAddresses)
        entries.insert(users.begin(), users.end());
    // The indexes are emptied before the deletes so that they hold no pointer to a freed entry.
    m_inside.clear();
    m_global.clear();
    m_globalAddresses.clear();
    m_globalPorts.clear();
    for (CNatEntry* entry : entries)
        delete entry;
    notify();
}

CNatEntry* CNatTable::findOutbound(std::uint16_t protocol, const CIpAddress& source, std::uint32_t sourcePort,
    const CIpAddress& destination, std::uint32_t destinationPort) const
{
    const std::string conversation
        = std::to_string(protocol) + "," + source.toString() + "," + std::to_string(sourcePort);
    // Goes from narrow to wide: this exact conversation, then an extended entry with no outside
    // end, then a plain entry for the address. A static port mapping thus wins over a plain
    // mapping of the same host. Protocol 0 goes straight to the plain one.
    if (protocol != 0 && destination.isValid()) {
        if (CNatEntry* entry = findByInsideKey(
                conversation + ">" + destination.toString() + "," + std::to_string(destinationPort)))
            return entry;
    }
    if (protocol != 0) {
        if (CNatEntry* entry = findByInsideKey(conversation))
            return entry;
    }
    return findByInsideKey(source.toString());
}

// Mirrors findOutbound over the global keys: the packet's destination is the inside global address
// and its source the outside global one.
CNatEntry* CNatTable::findInbound(std::uint16_t protocol, const CIpAddress& destination,
    std::uint32_t destinationPort, const CIpAddress& source, std::uint32_t sourcePort) const
{
    auto find = [this](const std::string& key) -> CNatEntry* {
        const auto it = m_global.find(key);
        return it == m_global.end() ? nullptr : it->second;
    };
    const std::string conversation
        = std::to_string(protocol) + "," + destination.toString() + "," + std::to_string(destinationPort);
    if (protocol != 0 && source.isValid()) {
        if (CNatEntry* entry = find(conversation + ">" + source.toString() + "," + std::to_string(sourcePort)))
            return entry;
    }
    if (protocol != 0) {
        if (CNatEntry* entry = find(conversation))
            return entry;
    }
    return find(destination.toString());
}

// Answers whether a port is taken on an address whoever the peer is, which allocatePort needs to
// keep two inside hosts apart.
CNatEntry* CNatTable::findByInsideGlobalPort(std::uint32_t protocol, const CIpAddress& address, std::uint32_t port) const
{
    const auto it = m_globalPorts.find(std::to_string(protocol) + "," + address.toString() + "," + std::to_string(port));
    return it == m_globalPorts.end() ? nullptr : it->second;
}

CNatEntry* CNatTable::findByInsideKey(const std::string& key) const
{
    const auto it = m_inside.find(key);
    return it == m_inside.end() ? nullptr : it->second;
}

// Counts plain and extended entries alike, so a pool does not hand out an address that overload
// translations are using.
bool CNatTable::hasInsideGlobal(const CIpAddress& address) const
{
    return m_globalAddresses.count(address.toString()) != 0;
}

// Steps through the inside index from its start, so cost grows with the index and adding or
// removing an entry can shift the others. An index out of range gives null.
CNatEntry* CNatTable::getEntryAt(int index) const
{
    if (index < 0 || index >= getEntryCount())
        return nullptr;
    return std::next(m_inside.begin(), index)->second;
}

void CNatTable::notify()
{
    if (m_owner)
        m_owner->notifyTableChanged();
}

} // namespace Nat
