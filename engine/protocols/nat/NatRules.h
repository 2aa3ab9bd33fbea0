#pragma once

#include "engine/core/IpAddress.h"

#include <cstdint>
#include <string>

namespace Acl {
class CAclProcess;
}
namespace Ip {
class CIpHeader;
}
namespace Port {
class CPort;
}

namespace Nat {

class CNatEntry;
class CNatProcess;
class CNatTable;

// A named range of inside global addresses.
class CNatPool
{
public:
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    void setStartAddress(const CIpAddress& address) { m_start = address; }
    const CIpAddress& getStartAddress() const { return m_start; }
    void setEndAddress(const CIpAddress& address) { m_end = address; }
    const CIpAddress& getEndAddress() const { return m_end; }
    void setNetmask(const CIpAddress& mask) { m_netmask = mask; }
    const CIpAddress& getNetmask() const { return m_netmask; }
    const CIpAddress& getOverloadAddress() const { return m_overload; }
    void setOverloadAddress(const CIpAddress& address) { m_overload = address; }
    std::uint32_t getNextCandidate() const { return m_next; }

    // A host address of the range that no translation uses, handed out in turn; unset when none is free
    // (also for a range whose end lies below its start).
    CIpAddress allocateAddress(const CNatTable& table);
    // Name, range and netmask.
    bool equals(const CNatPool& other) const;

private:
    std::string m_name;
    CIpAddress m_start;
    CIpAddress m_end;
    CIpAddress m_netmask;
    CIpAddress m_overload;
    std::uint32_t m_next = 0;
};

// A dynamic translation rule: the inside hosts its access list permits get a global address.
class CNatList
{
public:
    CNatList(CNatProcess* process, Acl::CAclProcess* acl, const std::string& accessList, bool overload);
    virtual ~CNatList() = default;
    CNatList(const CNatList&) = delete;
    CNatList& operator=(const CNatList&) = delete;

    // A new translation for the packet, owned by the caller, or none.
    virtual CNatEntry* createTranslation(const Ip::CIpHeader* packet) = 0;
    // The text after "ip nat inside source list ".
    virtual std::string toString() const = 0;
    virtual bool equals(const CNatList& other) const;

    const std::string& getAccessListName() const { return m_accessList; }
    bool isOverload() const { return m_overload; }
    // The wanted port when free (or already this host's), else the first free port from 1024; 0 when none.
    std::uint32_t allocatePort(
        std::uint32_t protocol, const CIpAddress& insideLocal, const CIpAddress& insideGlobal, std::uint32_t wanted) const;

protected:
    // Whether the rule's list permits the packet; counting is left to whoever chose the rule.
    bool permitted(const Ip::CIpHeader* packet) const;
    CNatEntry* translate(const Ip::CIpHeader* packet, const CIpAddress& global) const;

    std::string m_accessList;
    bool m_overload;
    CNatProcess* m_process;
    Acl::CAclProcess* m_acl;
    CNatTable* m_table;
};

// Onto the address of a router interface.
class CNatListInterface : public CNatList
{
public:
    CNatListInterface(
        CNatProcess* process, Acl::CAclProcess* acl, const std::string& accessList, Port::CPort* port, bool overload);

    CNatEntry* createTranslation(const Ip::CIpHeader* packet) override;
    std::string toString() const override;
    bool equals(const CNatList& other) const override;
    // The router's port of the kept name, found again on each use: "no interface" may have deleted it, and
    // then the rule translates nothing until a port of that name is back. A rule of no device has only the
    // port it was given.
    Port::CPort* getInterface() const;
    const std::string& getInterfaceName() const { return m_interfaceName; }
    // The port is going away: the rule keeps its name only.
    void forgetPort(const Port::CPort* port);

private:
    Port::CPort* m_interface;
    std::string m_interfaceName;
};

// Onto addresses of a pool.
class CNatListPool : public CNatList
{
public:
    CNatListPool(CNatProcess* process, Acl::CAclProcess* acl, const std::string& accessList, const std::string& pool,
        bool overload);

    CNatEntry* createTranslation(const Ip::CIpHeader* packet) override;
    std::string toString() const override;
    bool equals(const CNatList& other) const override;
    const std::string& getPoolName() const { return m_pool; }

private:
    std::string m_pool;
};

// The ports NAT reads from a packet: a segment's ports, or an echo's sequence number as both. False for
// any other payload.
bool packetPorts(const Ip::CIpHeader* packet, std::uint32_t& source, std::uint32_t& destination);

} // namespace Nat
