#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Timer.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Nat {

class CNatProcess;

// An address translation: inside local and global, outside local and global. A dynamic one is held by its
// time-out timer, which owns it; deleting an entry first takes it back from a pending timer.
class CNatEntry
{
public:
    CNatEntry() = default;
    CNatEntry(const CIpAddress& insideLocal, const CIpAddress& insideGlobal, const CIpAddress& outsideLocal,
        const CIpAddress& outsideGlobal);
    virtual ~CNatEntry();
    CNatEntry(const CNatEntry&) = delete;
    CNatEntry& operator=(const CNatEntry&) = delete;

    // The row of "show ip nat translations".
    virtual std::string formatTranslation() const;
    // The configuration text after "ip nat inside source static ".
    virtual std::string toString() const;
    // Same class and fields, without timer.
    virtual CNatEntry* clone() const;
    virtual bool equals(const CNatEntry& other) const;
    virtual std::string getClassName() const { return "CNatEntry"; }

    void setInsideLocal(const CIpAddress& address) { m_insideLocal = address; }
    void setInsideGlobal(const CIpAddress& address) { m_insideGlobal = address; }
    const CIpAddress& getInsideLocal() const { return m_insideLocal; }
    const CIpAddress& getInsideGlobal() const { return m_insideGlobal; }
    const CIpAddress& getOutsideLocal() const { return m_outsideLocal; }
    const CIpAddress& getOutsideGlobal() const { return m_outsideGlobal; }

    // The pending time-out timer, or none.
    CTimerHandle& getTimer() { return m_timer; }
    bool hasTimer() const { return m_timer.isPending(); }
    // Takes the entry back from its pending timer (which then no longer deletes it) and cancels the timer.
    void detachTimer();

    virtual std::string insideKey() const;
    virtual std::string globalKey() const;
    std::string globalAddressKey() const { return m_insideGlobal.toString(); }

protected:
    CIpAddress m_insideLocal;
    CIpAddress m_insideGlobal;
    CIpAddress m_outsideLocal;
    CIpAddress m_outsideGlobal;
    CTimerHandle m_timer;
};

// A translation with protocol and ports (an echo's sequence number stands for both ports).
class CExtNatEntry : public CNatEntry
{
public:
    CExtNatEntry() = default;
    CExtNatEntry(std::uint32_t protocol, const CIpAddress& insideLocal, std::uint32_t insideLocalPort,
        const CIpAddress& insideGlobal, std::uint32_t insideGlobalPort, const CIpAddress& outsideLocal,
        std::uint32_t outsideLocalPort, const CIpAddress& outsideGlobal, std::uint32_t outsideGlobalPort);

    std::string formatTranslation() const override;
    std::string toString() const override;
    CNatEntry* clone() const override;
    bool equals(const CNatEntry& other) const override;
    std::string getClassName() const override { return "CExtNatEntry"; }

    void setProtocol(std::uint32_t protocol) { m_protocol = protocol; }
    void setInsideLocalPort(std::uint32_t port) { m_insideLocalPort = port; }
    void setInsideGlobalPort(std::uint32_t port) { m_insideGlobalPort = port; }
    std::uint32_t getProtocol() const { return m_protocol; }
    std::uint32_t getInsideLocalPort() const { return m_insideLocalPort; }
    std::uint32_t getInsideGlobalPort() const { return m_insideGlobalPort; }
    std::uint32_t getOutsideLocalPort() const { return m_outsideLocalPort; }
    std::uint32_t getOutsideGlobalPort() const { return m_outsideGlobalPort; }

    std::string insideKey() const override;
    std::string globalKey() const override;
    std::string globalPortKey() const;

private:
    std::uint32_t m_protocol = 0;
    std::uint32_t m_insideLocalPort = 0;
    std::uint32_t m_insideGlobalPort = 0;
    std::uint32_t m_outsideLocalPort = 0;
    std::uint32_t m_outsideGlobalPort = 0;
};

// "icmp", "tcp", "udp", else the number.
std::string protocolName(std::uint32_t protocol);
// The number of a protocol name; 0 for any other word.
std::uint32_t protocolNumber(const std::string& name);

// The translations, filed under several keys so that outgoing packets are found by their inside source and
// incoming ones by their global destination.
class CNatTable
{
public:
    explicit CNatTable(CNatProcess* owner = nullptr);
    ~CNatTable();
    CNatTable(const CNatTable&) = delete;
    CNatTable& operator=(const CNatTable&) = delete;

    // Files the entry under its keys (replacing, not deleting, what a key held) and tells the owner.
    void addEntry(CNatEntry* entry);
    // Removes the entry's keys, whatever they map to; deletes nothing; tells the owner.
    void removeEntry(const CNatEntry* entry);
    // Deletes every entry (pending timers are cancelled) and tells the owner.
    void clear();

    CNatEntry* findOutbound(std::uint16_t protocol, const CIpAddress& source, std::uint32_t sourcePort,
        const CIpAddress& destination, std::uint32_t destinationPort) const;
    CNatEntry* findInbound(std::uint16_t protocol, const CIpAddress& destination, std::uint32_t destinationPort,
        const CIpAddress& source, std::uint32_t sourcePort) const;
    CNatEntry* findByInsideGlobalPort(std::uint32_t protocol, const CIpAddress& address, std::uint32_t port) const;
    CNatEntry* findByInsideKey(const std::string& key) const;
    // Whether some translation still uses the address as its inside global address.
    bool hasInsideGlobal(const CIpAddress& address) const;
    int getEntryCount() const { return static_cast<int>(m_inside.size()); }
    // In key order; null outside 0..count-1.
    CNatEntry* getEntryAt(int index) const;

private:
    void notify();

    std::map<std::string, CNatEntry*> m_inside;
    std::map<std::string, CNatEntry*> m_global;
    // Every translation using an address, so that one going leaves the others' address in use.
    std::map<std::string, std::vector<CNatEntry*>> m_globalAddresses;
    std::map<std::string, CNatEntry*> m_globalPorts;
    CNatProcess* m_owner;
};

} // namespace Nat
