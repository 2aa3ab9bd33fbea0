#pragma once

#include "engine/devices/Device.h"
#include "engine/ports/PortServices.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Port {
class CCloudPotsPort;
class CSubLink;
} // namespace Port

namespace Device {

// The WAN cloud: the tables of its Frame Relay connections, telephone numbers, calls, modem connections and
// learned addresses, and the process graph under its one switcher (the switcher's lower process i serves the
// port with index i). The switcher decides what goes where, through the operations here.
class CCloud : public CDevice, public Port::CPotsPortSwitching
{
public:
    using CSubLinkPair = std::pair<Port::CSubLink*, Port::CSubLink*>;
    using CPortPair = std::pair<Port::CPort*, Port::CPort*>;
    using CCall = std::pair<Port::CCloudPotsPort*, Port::CCloudPotsPort*>;

    explicit CCloud(const QString& name = QString());
    ~CCloud() override;

    // The device's items, then the Frame Relay, DSL and cable connection groups.
    Activity::CTreeNode* compare() override;
    // Judges each leaf against this cloud's own tables.
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    // Applies the connections that the leaves with values name.
    void populate(Activity::CTreeNode* node) override;

    int getDeviceType() const override { return eCloud; }
    std::string getTypeName() const override { return "Cloud"; }
    QString getTranslatedTypeName() const override;
    // Ends every call; the other tables stay.
    void setDefaults() override;
    void addPort(Port::CPort* port) override;
    void removePort(Port::CPort* port) override;
    // The single port of each root slot is named by its type and the slot ("Serial0", "Ethernet6").
    void assignModulePortNames(Port::CModule* root, const std::string& prefix) override;

    // The common element, then MODEM_CONNECTION_TYPES, MODEM_CONNECTIONS, PHONE_CONNECTIONS, CONNECTIONS.
    QDomElement serialize(QDomDocument& doc) const override;
    // The common part, then the four tables from the end of the element. An entry that names no port of the
    // right kind, or a DLCI that is no number or names no sub-link of its port, is skipped.
    bool deserialize(const QDomElement& engine, QString* error = nullptr) override;

    // Telephone numbers.
    bool addPhoneNumber(const std::string& number, Port::CCloudPotsPort* port);
    bool removePhoneNumber(const std::string& number);
    Port::CCloudPotsPort* findPortByPhoneNumber(const std::string& number) const;
    const std::map<std::string, Port::CCloudPotsPort*>& getPhoneNumbers() const { return m_phoneNumbers; }

    // Frame Relay connections.
    bool addFrameRelayConnection(Port::CSubLink* first, Port::CSubLink* second);
    // std::out_of_range past the end.
    void removeFrameRelayConnectionAt(int index);
    void removeFrameRelayConnectionsOf(const Port::CSubLink* subLink);
    int getFrameRelayConnectionCount() const { return static_cast<int>(m_frameRelayConnections.size()); }
    CSubLinkPair getFrameRelayConnectionAt(int index) const;

    // Modem connections and connection types.
    void addModemConnection(Port::CPort* modemSidePort, Port::CPort* ethernetPort);
    bool removeModemConnection(Port::CPort* modemSidePort);
    void removeModemConnectionsTo(const Port::CPort* ethernetPort);
    Port::CPort* getConnectedModemPort(const Port::CPort* modemSidePort) const;
    int getModemConnectionCount() const { return static_cast<int>(m_modemConnections.size()); }
    // (null, null) past the end.
    CPortPair getModemConnectionAt(int index) const;
    void setModemConnectionType(Port::CPort* ethernetPort, bool dsl);
    // DSL unless set otherwise.
    bool getModemConnectionType(const Port::CPort* ethernetPort) const;

    // Calls.
    bool addCall(Port::CCloudPotsPort* a, Port::CCloudPotsPort* b);
    bool removeCall(Port::CCloudPotsPort* a, Port::CCloudPotsPort* b);
    Port::CCloudPotsPort* getCallPartner(const Port::CCloudPotsPort* port) const;
    int getCallCount() const { return static_cast<int>(m_calls.size()); }

    // Learned addresses.
    void learnMac(const std::string& mac, Port::CPort* port);
    void forgetMac(const std::string& mac);
    void forgetMacsOf(const Port::CPort* port);
    // Only a port that still has a modem connection.
    Port::CPort* findPortByMac(const std::string& mac) const;

    // Switches a telephone port between telephone and DSL signalling.
    void setPotsPortDsl(Port::CPort* port, bool dsl) override;
    bool isPotsPortDsl(const Port::CPort* port) const { return m_dslPorts.count(port) > 0; }

    CProcess* getSwitcher() const { return m_switcher.get(); }

private:
    // Creates the port's process under the switcher at `index` (appended when past the end).
    void wireUnderSwitcher(Port::CPort* port, const char* className, int index);
    void unwire(Port::CPort* port);
    void deleteOwnProcess(CProcess* process);
    bool isModemSidePort(const Port::CPort* port) const;
    Port::CPort* portNamed(const QString& name) const;

    std::map<std::string, Port::CCloudPotsPort*> m_phoneNumbers;
    std::vector<CCall> m_calls;
    std::vector<CSubLinkPair> m_frameRelayConnections;
    std::vector<CPortPair> m_modemConnections; // (modem side, Ethernet), in the order made
    std::map<std::string, Port::CPort*> m_learnedAddresses;
    std::vector<std::pair<Port::CPort*, bool>> m_connectionTypes; // in the order set
    std::set<const Port::CPort*> m_dslPorts;
    std::unique_ptr<CProcess> m_switcher;
    std::vector<std::unique_ptr<CProcess>> m_portProcesses;
};

} // namespace Device
