#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/MacAddress.h"
#include "engine/core/Timer.h"

#include <cstdint>
#include <map>

namespace Port {
class CPort;
}

namespace Arp {

// One entry of a device's ARP table. A learned entry has the up-time at which it was learned and an ageing
// timer; an own or permanent entry has neither and never ages.
class CArpEntry
{
public:
    static constexpr std::uint64_t kNoTimeStamp = ~std::uint64_t(0);

    CArpEntry(const CIpAddress& ip, const CMacAddress& mac, Port::CPort* port);
    // Cancels the ageing timer, which only borrows the entry.
    ~CArpEntry() = default;
    CArpEntry(const CArpEntry&) = delete;
    CArpEntry& operator=(const CArpEntry&) = delete;

    // Same address, MAC address, port and time stamp; no timer of its own.
    CArpEntry* clone() const;

    std::uint64_t getTimeStamp() const { return m_timeStamp; }
    void setTimeStamp(std::uint64_t timeStamp) { m_timeStamp = timeStamp; }
    bool hasTimeStamp() const { return m_timeStamp != kNoTimeStamp; }
    const CIpAddress& getIpAddress() const { return m_ip; }
    const CMacAddress& getMacAddress() const { return m_mac; }
    Port::CPort* getPort() const { return m_port; }
    // The ageing timer, pending or not.
    CTimerHandle& getTimer() { return m_timer; }
    bool hasTimer() const { return m_timer.isPending(); }

private:
    CIpAddress m_ip;
    CMacAddress m_mac;
    Port::CPort* m_port; // not owned
    std::uint64_t m_timeStamp = kNoTimeStamp;
    CTimerHandle m_timer;
};

// A device's ARP cache in ascending numeric address order; it owns its entries. At most one per address.
class CArpTable
{
public:
    CArpTable() = default;
    CArpTable(const CArpTable&) = delete;
    CArpTable& operator=(const CArpTable&) = delete;
    ~CArpTable();

    // Takes the entry; when its address is present already, the stored one stays and the given one is
    // deleted.
    void addEntry(CArpEntry* entry);
    // Removes and deletes the entry stored under the given entry's address (the given one, when it is
    // that entry); nothing when the address is absent.
    void removeEntry(CArpEntry* entry);
    // Compared by value alone.
    CArpEntry* findEntry(const CIpAddress& address) const;
    unsigned getEntryCount() const { return static_cast<unsigned>(m_entries.size()); }
    // Throw Util::CEngineException "CArpTable::getEntryAt(): out of bound" and
    // "CArpTable::removeEntryAt(): out of bound" past the end.
    CArpEntry* getEntryAt(unsigned index) const;
    void removeEntryAt(unsigned index);
    void removeAllEntries();

private:
    std::map<unsigned int, CArpEntry*> m_entries; // by the address's value
};

} // namespace Arp
