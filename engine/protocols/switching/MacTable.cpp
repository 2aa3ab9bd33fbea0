/*
 * Keeps one VLAN's forwarding entries in a map keyed by address; the map owns an entry once added
 * and deletes it on erase. Insertion, removal by pointer and clearEntries() end in signalOwner(),
 * which passes the change on if an owner is set, while removal by port, by index or in the
 * destructor stays silent. An entry's ageing timer comes back through onAgeingTimer(), so an
 * expired entry leaves by the same path as a removal by pointer.
 */
#include "engine/protocols/switching/MacTable.h"

#include "engine/core/Exception.h"

#include <iterator>

namespace Switching {

CMacEntry::CMacEntry()
    : m_address(std::string())
{
}

CMacEntry::CMacEntry(Port::CPort* port, bool dynamic, const CMacAddress& address)
    : m_port(port)
    , m_address(address)
    , m_dynamic(dynamic)
{
}

CMacEntry::CMacEntry(const CMacEntry& other)
    : m_port(other.m_port)
    , m_address(other.m_address)
    , m_dynamic(other.m_dynamic)
{
}

// The dynamic flag is ignored, so a static and a dynamic entry for the same port and address
// compare equal.
bool CMacEntry::operator==(const CMacEntry& other) const
{
    return m_port == other.m_port && m_address == other.m_address;
}

const char* CMacEntry::getTypeText() const
{
    return m_dynamic ? "    DYNAMIC     " : "    STATIC      ";
}

void CMacEntry::startAgeing(CMacTable* table, std::int64_t milliseconds)
{
    m_ageingTimer.cancel();
    m_ageingTimer.start(new CTimer<CMacTable, CMacEntry>(
        milliseconds, table, &CMacTable::onAgeingTimer, borrowedData(this), true));
}

CMacTable::CMacTable(CMacTableOwner* owner)
    : m_owner(owner)
{
}

CMacTable::~CMacTable()
{
    // The silent variant keeps the owner from being called back with a table that is being
    // destroyed.
    removeAllEntries();
}

void CMacTable::signalOwner()
{
    if (m_owner)
        m_owner->macTableChanged(this);
}

void CMacTable::addEntry(CMacEntry* entry)
{
    if (!entry)
        return;
    std::unique_ptr<CMacEntry> owned(entry);
    const auto it = m_entries.find(entry->getMacAddress());
    // The old entry must go first, because emplace() inserts nothing when the key exists. A
    // replacement therefore signals the owner twice, once for the removal and once for the
    // insertion.
    if (it != m_entries.end() && it->second.get() != entry)
        removeEntry(it->second.get());
    else if (it != m_entries.end()) {
        // Without release() the local pointer would delete an entry the map still holds.
        owned.release(); // already ours
        return;
    }
    m_entries.emplace(entry->getMacAddress(), std::move(owned));
    signalOwner();
}

void CMacTable::removeEntry(CMacEntry* entry)
{
    if (!entry)
        return;
    // The address is read before ownership is checked, so the pointer must refer to a live entry
    // even when this table does not hold it.
    const auto it = m_entries.find(entry->getMacAddress());
    // An entry the table does not hold is not the table's to delete.
    if (it == m_entries.end() || it->second.get() != entry)
        return;
    m_entries.erase(it);
    signalOwner();
}

CMacEntry* CMacTable::findEntry(const CMacAddress& address) const
{
    const auto it = m_entries.find(address);
    return it == m_entries.end() ? nullptr : it->second.get();
}

Port::CPort* CMacTable::findPort(const CMacAddress& address) const
{
    const CMacEntry* entry = findEntry(address);
    return entry ? entry->getPort() : nullptr;
}

CMacEntry* CMacTable::findEntryByPort(const Port::CPort* port) const
{
    for (const auto& [address, entry] : m_entries) {
        if (entry->getPort() == port)
            return entry.get();
    }
    return nullptr;
}

CMacEntry* CMacTable::getEntryAt(int index) const
{
    if (index < 0 || index >= getEntryCount())
        throw Util::CEngineException("CMacTable::getEntryAt(): out of bound");
    return std::next(m_entries.begin(), index)->second.get();
}

void CMacTable::removeEntryAt(int index)
{
    if (index < 0 || index >= getEntryCount())
        throw Util::CEngineException("CMacTable::removeEntryAt(): out of bound");
    m_entries.erase(std::next(m_entries.begin(), index));
}

void CMacTable::removeEntriesOfPort(const Port::CPort* port)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second->getPort() == port)
            it = m_entries.erase(it);
        else
            ++it;
    }
}

void CMacTable::clearEntries()
{
    m_entries.clear();
    signalOwner();
}

void CMacTable::removeAllEntries()
{
    m_entries.clear();
}

void CMacTable::onAgeingTimer(CMacEntry* entry)
{
    // The timer that fires is the entry's own: the entry is still held.
    removeEntry(entry);
}

} // namespace Switching
