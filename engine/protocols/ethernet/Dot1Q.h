#pragma once

#include "engine/core/Process.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/ethernet/EthernetEncapProcess.h"

#include <cstdint>
#include <map>

namespace Ethernet {

// Between a router Ethernet port's encapsulation and its CSMA/CD process: hands each received frame to the
// sub-interface of its VLAN (the tag's, or the native VLAN for untagged frames when one is set), else to the
// physical port's own encapsulation.
class CDot1QSubIntDispatcher : public CProcess
{
public:
    explicit CDot1QSubIntDispatcher(Device::CDevice* device = nullptr);

    // Exactly one higher and one lower process.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent*) override { }

    // Replaces the sub-interface of the VLAN.
    void addSubInterface(std::uint16_t vlan, Port::CPort* subInterface);
    void removeSubInterface(std::uint16_t vlan);
    Port::CPort* getSubInterface(std::uint16_t vlan) const;
    std::int32_t getNativeVlan() const { return m_nativeVlan; }
    // 0: none.
    void setNativeVlan(std::int32_t vlan) { m_nativeVlan = vlan; }

private:
    std::map<std::uint16_t, Port::CPort*> m_subInterfaces; // not owned
    std::int32_t m_nativeVlan = 0;
};

// The encapsulation of a router Ethernet sub-interface: tags what it sends with its VLAN, except on the
// native VLAN, where frames go untagged.
class CDot1QEncap : public CEthernetEncapProcess, public Port::CEncapsulationCheckItems
{
public:
    CDot1QEncap(Device::CDevice* router, CDot1QSubIntDispatcher* dispatcher);

    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    // Refused without a parameter, without a VLAN or for a sender without a key.
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;

    std::int32_t getVlan() const { return m_vlan; }
    // 0: no encapsulation configured.
    void setVlan(std::int32_t vlan) { m_vlan = vlan; }
    CDot1QSubIntDispatcher* getDispatcher() const { return m_dispatcher; }

    // "802.1Q" with "VLAN ID" and "Native VLAN" under the sub-interface's check subtree.
    QString getCheckItemKey() const override;
    Activity::CTreeNode* compareEncapsulation(const Port::CPort& port) const override;
    void compareEncapsulationWith(Activity::CTreeNode* node, const Port::CPort& port,
        const Port::CEncapsulationCheckItems& answer, const Port::CPort& answerPort) const override;
    void populateEncapsulation(Activity::CTreeNode* node, Port::CPort& port) override;

    // The tagged chain for one send; the PDU sits innermost.
    CEthernetHeader* buildTaggedFrame(Traffic::CPdu* pdu, const CMacAddress& destination, Port::CPort* port,
        const CEthernetTypeKey& key) const;

private:
    std::int32_t m_vlan = 0;
    CDot1QSubIntDispatcher* m_dispatcher; // not owned
};

} // namespace Ethernet
