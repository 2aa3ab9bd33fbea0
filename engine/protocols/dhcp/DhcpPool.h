#pragma once

#include "engine/core/Assessment.h"
#include "engine/core/IpAddress.h"
#include "engine/core/MacAddress.h"

#include <QtXml/QDomDocument>

#include <string>
#include <vector>

namespace Dhcp {

// An address granted to a client's hardware address.
struct CDhcpBinding
{
    CIpAddress address;
    CMacAddress macAddress { std::string() };
};

// One address pool of a DHCP server: the network it hands addresses out of, the settings it gives with each
// lease, the bindings it granted and the cursor from which the next free address is looked for. Unset
// addresses are invalid. There are no lease times.
class CDhcpPool : public Activity::CComparable, public Activity::CInitialPopulator
{
public:
    CDhcpPool() = default;
    explicit CDhcpPool(const std::string& name)
        : m_name(name)
    {
    }

    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    const CIpAddress& getNetwork() const { return m_network; }
    void setNetwork(const CIpAddress& network) { m_network = network; }
    const CIpAddress& getSubnetMask() const { return m_mask; }
    void setMask(const CIpAddress& mask) { m_mask = mask; }
    const CIpAddress& getDefaultRouter() const { return m_defaultRouter; }
    void setDefaultRouter(const CIpAddress& router) { m_defaultRouter = router; }
    const CIpAddress& getDnsServer() const { return m_dnsServer; }
    void setDnsServer(const CIpAddress& server) { m_dnsServer = server; }
    const CIpAddress& getStartIp() const { return m_startIp; }
    // Also moves the cursor there, so that the address after it is the first handed out.
    void setStartIp(const CIpAddress& address);
    // The start address with the cursor just below it: the start address itself is handed out first.
    void setStartHandedOutFirst(const CIpAddress& address);
    const CIpAddress& getEndIp() const { return m_endIp; }
    void setEndIp(const CIpAddress& address) { m_endIp = address; }
    const CIpAddress& getNextIp() const { return m_nextIp; }
    void setNextIp(const CIpAddress& address) { m_nextIp = address; }

    int getBindingCount() const { return static_cast<int>(m_bindings.size()); }
    // Throws std::out_of_range outside the list.
    CDhcpBinding getBindingAt(int index) const;

    // The next free address after the cursor, going round to the start of the range once the end is passed;
    // skips bound, network and broadcast addresses. Not valid, the cursor unchanged, when none is free.
    CIpAddress getNextAddress();
    // Drops the hardware address's earlier binding first.
    void addBinding(const CIpAddress& address, const CMacAddress& macAddress);
    // Moves the cursor back so that the freed address is the next one offered.
    void releaseBinding(const CMacAddress& macAddress);
    // A hardware address made from an empty text when none.
    CMacAddress getBoundMacAddress(const CIpAddress& address) const;
    // Not valid when none.
    CIpAddress getBoundIpAddress(const CMacAddress& macAddress) const;
    // Name, network, default router and mask.
    bool isEqual(const CDhcpPool& other) const;

    // "POOL"; an address that is not set is written as an empty text.
    QDomElement serialize(QDomDocument& doc) const;
    // By position; always true. An empty or malformed address reads as not set.
    bool deserialize(const QDomElement& element);

    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    void populate(Activity::CTreeNode* node) override;

private:
    bool isBound(const CIpAddress& address) const;

    std::string m_name;
    CIpAddress m_nextIp;
    CIpAddress m_network;
    CIpAddress m_defaultRouter;
    CIpAddress m_mask;
    CIpAddress m_startIp;
    CIpAddress m_endIp { 0xFFFFFFFFu };
    CIpAddress m_dnsServer;
    std::vector<CDhcpBinding> m_bindings;
};

} // namespace Dhcp
