#pragma once

#include "engine/core/Assessment.h"
#include "engine/core/IpAddress.h"
#include "engine/core/Process.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/ProcessFactory.h"

#include <map>
#include <string>
#include <utility>

namespace Param {
class CUdpParam;
}

namespace Udp {
class CUdpProcess;
}

namespace Dns {

class CDnsHeader;

// The DNS service of a server: a table of names with one address each, answered on UDP port 53.
class CDnsServerProcess : public CProcess,
                          public Activity::CComparable,
                          public Activity::CInitialPopulator,
                          public Device::CSavedProcess,
                          public Device::CServiceSwitch
{
public:
    static constexpr const char* kClassName = "Dns::CDnsServerProcess";
    static constexpr std::uint32_t kPort = 53;

    explicit CDnsServerProcess(Device::CDevice* device);
    // Switches off first, which gives port 53 back.
    ~CDnsServerProcess() override;

    // Finds the device's UDP process; switching on needs it.
    void init() override;
    // A query from UDP port 53; anything else is dropped with its step.
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    void processEvent(Device::CDeviceEvent*) override { }
    void reset() override { }

    // Nothing happens before init has found the UDP process.
    void setEnabled(bool on) override;
    bool isEnabled() const override { return m_enabled; }

    // False for an invalid name; a known name takes the new address.
    bool addRecord(const std::string& name, const CIpAddress& address);
    void removeRecord(const std::string& name);
    int getRecordCount() const { return static_cast<int>(m_records.size()); }
    // Throws "out of range exception." for an index not below the count.
    std::pair<std::string, CIpAddress> getRecordAt(int index) const;
    bool hasRecord(const std::string& name) const { return m_records.count(name) != 0; }
    // The address, or one that is not valid.
    CIpAddress lookUp(const std::string& name) const;

    bool answerQuery(const CDnsHeader& query, const Param::CUdpParam& received, Traffic::CFrameInstance* frame);

    // "DNS" with the switch and the record names.
    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    Activity::CTreeNode* getPopulateTree() override { return nullptr; }
    // Switches the service; the records are left as they are.
    void populate(Activity::CTreeNode* node) override;

    // "DNS_SERVER" with "ENABLED" and "MAPPINGS".
    QDomElement serialize(QDomDocument& doc) const override;
    // A record with an invalid name or address fails the read, which then changes nothing.
    bool deserialize(const QDomElement& element, QString* error) override;

private:
    Udp::CUdpProcess* m_udp = nullptr; // not owned
    bool m_enabled = false;
    std::map<std::string, CIpAddress> m_records;
};

} // namespace Dns
