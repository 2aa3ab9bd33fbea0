/*
 * Keeps ARP entries in a map keyed by the numeric value of their IP address, so index positions
 * follow ascending address order. The table owns the pointers it stores: an entry handed to
 * addEntry belongs to it from then on. Removal unlinks an entry before deleting it, so the map is
 * not left with a pointer to a freed entry.
 */
#include "engine/protocols/ip/ArpTable.h"

#include "engine/core/Exception.h"

#include <iterator>

namespace Arp {

CArpEntry::CArpEntry(const CIpAddress& ip, const CMacAddress& mac, Port::CPort* port)
    : m_ip(ip)
    , m_mac(mac)
    , m_port(port)
{
}

CArpEntry* CArpEntry::clone() const
{
    // Built through the constructor because copying is deleted; the caller owns the result until
    // it hands it to a table.
    auto* copy = new CArpEntry(m_ip, m_mac, m_port);
    copy->m_timeStamp = m_timeStamp;
    return copy;
}

CArpTable::~CArpTable()
{
    removeAllEntries();
}

void CArpTable::addEntry(CArpEntry* entry)
{
    if (!entry)
        return;
    // emplace leaves an existing entry alone. The pointer comparison keeps a second add of the
    // stored entry itself from freeing it while the map still points to it.
    const auto [it, inserted] = m_entries.emplace(entry->getIpAddress().toInt(), entry);
    if (!inserted && it->second != entry)
        delete entry;
}

void CArpTable::removeEntry(CArpEntry* entry)
{
    if (!entry)
        return;
    const auto it = m_entries.find(entry->getIpAddress().toInt());
    if (it == m_entries.end())
        return;
    CArpEntry* stored = it->second;
    m_entries.erase(it);
    delete stored;
    if (stored != entry)
        delete entry;
}

CArpEntry* CArpTable::findEntry(const CIpAddress& address) const
{
    const auto it = m_entries.find(address.toInt());
    return it == m_entries.end() ? nullptr : it->second;
}

CArpEntry* CArpTable::getEntryAt(unsigned index) const
{
    if (index >= m_entries.size())
        throw Util::CEngineException("CArpTable::getEntryAt(): out of bound");
    return std::next(m_entries.begin(), index)->second;
}

void CArpTable::removeEntryAt(unsigned index)
{
    if (index >= m_entries.size())
        throw Util::CEngineException("CArpTable::removeEntryAt(): out of bound");
    const auto it = std::next(m_entries.begin(), index);
    CArpEntry* stored = it->second;
    m_entries.erase(it);
    delete stored;
}

void CArpTable::removeAllEntries()
{
    while (!m_entries.empty()) {
        CArpEntry* stored = m_entries.begin()->second;
        m_entries.erase(m_entries.begin());
        delete stored;
    }
}

} // namespace Arp
