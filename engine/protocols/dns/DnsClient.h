#pragma once

#include "engine/core/Assessment.h"
#include "engine/core/IpAddress.h"
#include "engine/core/Process.h"
#include "engine/core/Timer.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/ProcessFactory.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Dns {

// One entry of the host table as readers get it.
class CDnsResolverProcess;

struct CDnsHostEntry
{
    std::string name;
    std::vector<CIpAddress> addresses;
};

// A device's name resolution: whether names are looked up, the one name server and the host table of fixed
// addresses. Answers from the table (or the refusal when look-up is off) come back inside resolve.
class CDnsClient : public CProcess,
                   public Activity::CComparable,
                   public Activity::CInitialPopulator,
                   public Device::CSavedProcess,
                   public Device::CDnsClientService,
                   public Device::CDnsResolver,
                   public Activity::CComparable,
                   public Activity::CInitialPopulator
{
public:
    static constexpr const char* kClassName = "Dns::CDnsClient";

    explicit CDnsClient(Device::CDevice* device);
    ~CDnsClient() override;

    void init() override { }
    bool processReceive(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    void processEvent(Device::CDeviceEvent*) override { }
    // Back to the defaults: empty table, look-up on, no name server; running look-ups are aborted.
    void reset() override;

    // The started look-up, or null when the callback was answered inside this call.
    CJob* resolve(const std::string& name, CDnsCallback* callback) override;

    void setDomainLookup(bool on) { m_domainLookup = on; }
    bool isDomainLookupEnabled() const { return m_domainLookup; }
    CIpAddress getServerAddress() const override { return m_server; }
    void setServerAddress(const CIpAddress& address) override { m_server = address; }

    // False for an invalid name or an address the name holds already.
    bool addHost(const std::string& name, const CIpAddress& address);
    void removeHost(const std::string& name);
    // The name goes with its last address.
    void removeHostAddress(const std::string& name, const CIpAddress& address);
    bool hasHost(const std::string& name) const { return m_hosts.count(name) != 0; }
    bool hasHostAddress(const std::string& name, const CIpAddress& address) const;
    std::vector<CIpAddress> getHostAddressList(const std::string& name) const;
    int getHostCount() const { return static_cast<int>(m_hosts.size()); }
    // Both throw "out of range exception." for an index not below the count.
    CDnsHostEntry getHostAt(int index) const;
    std::string getHostNameAt(int index) const;

    // Jobs end inside their own callbacks, so they are deleted 1 ms later; a job queued twice goes once.
    void deleteResolverLater(CDnsResolverProcess* resolver);
    int getPendingCount() const { return static_cast<int>(m_pending.size()); }

    // "DNS_CLIENT" with the name server in "SERVER_IP".
    QDomElement serialize(QDomDocument& doc) const override;
    bool deserialize(const QDomElement& element, QString* error) override;

    // "DNS": domain look-up, the name server and the host table; the set-up takes the first two.
    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    Activity::CTreeNode* getPopulateTree() override { return nullptr; }
    void populate(Activity::CTreeNode* node) override;

private:
    bool m_domainLookup = true;
    CIpAddress m_server;
    std::map<std::string, std::vector<CIpAddress>> m_hosts;

    void deleteFinishedResolvers();

    std::vector<std::unique_ptr<CDnsResolverProcess>> m_pending;
    std::vector<CDnsResolverProcess*> m_finished; // owned by m_pending
    CTimerHandle m_deletionTimer;
};

} // namespace Dns
