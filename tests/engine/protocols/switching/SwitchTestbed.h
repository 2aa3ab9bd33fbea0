/*
 * Builds a simulated switch and a simulated host out of real protocol processes, so switching
 * tests can send frames through a small network. In the switch each port sits under its own
 * CSMA/CD process, these feed the MAC switcher, and the encapsulation above it hands spanning-tree
 * frames to the main process. A host sends from a recording process down to one port, and what
 * comes back up is recorded there. The devices belong to the network, so a switch must be
 * destroyed while its network still exists.
 */
#pragma once

#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/core/Simulation.h"
#include "engine/devices/Network.h"
#include "engine/ports/Link.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/ethernet/CsmaCdProcess.h"
#include "engine/protocols/ethernet/EthernetEncapProcess.h"
#include "engine/protocols/switching/MacSwitcher.h"
#include "engine/protocols/switching/Stp.h"
#include "engine/protocols/switching/Vlan.h"
#include "tests/support/TestDevices.h"

#include <memory>
#include <vector>

namespace Test {

// A switch-type test device that answers its VLAN interfaces with its VLAN manager.
class CTestSwitchDevice : public CTestDevice, public Port::CVlanDatabaseHolder
{
public:
    explicit CTestSwitchDevice(const QString& name)
        : CTestDevice(Device::eSwitch, name)
    {
    }
    // The lookup goes through the processes registered on the device, so it depends on CTestSwitch
    // having added the VLAN manager with addProcess.
    Port::CVlanDatabase* getVlanDatabase() const override { return getProcess<Switching::CVlanManager>(); }
};

// A test device of the switch type carrying switch ports, each under its own CSMA/CD process, with the MAC
// switcher, the switch's own Ethernet encapsulation, the VLAN manager and the spanning-tree main process
// wired as a switch wires them.
class CTestSwitch
{
public:
    CTestSwitch(CNetwork& network, const QString& name, int ports, const CMacAddress& baseMac)
        : device(new CTestSwitchDevice(name))
    {
        network.addDevice(device);
        device->setFixedProcessingDelay(1);
        vlans = std::make_unique<Switching::CVlanManager>(device);
        switcher = std::make_unique<Switching::CMacSwitcher>(device);
        encap = std::make_unique<Ethernet::CEthernetEncapProcess>(device);
        stp = std::make_unique<Stp::CStpMainProcess>(device);
        // The spanning tree and the VLAN manager get the same base address, which is also the one
        // Vlan1 answers to.
        stp->setBaseMacAddress(baseMac);
        vlans->setBaseMacAddress(baseMac);
        device->addProcess(vlans.get());
        device->addProcess(switcher.get());
        device->addProcess(stp.get());
        // Indexes start at 0 but port names at 1: i = 0 makes FastEthernet0/1, which tests reach
        // as ports[0]. The parameter hides the member of the same name, hence this->ports below.
        for (int i = 0; i < ports; ++i) {
            owned.push_back(std::make_unique<Port::CSwitchPort>(Port::eCopperFastEthernet));
            Port::CSwitchPort* port = owned.back().get();
            port->setName("FastEthernet0/" + std::to_string(i + 1));
            port->setNumberText("0/" + std::to_string(i + 1));
            device->addPort(port);
            csma.push_back(std::make_unique<Ethernet::CCsmaCdProcess>(device));
            csma.back()->addLowerProcess(port);
            switcher->mapPort(csma.back().get(), port);
            port->init();
            csma.back()->init();
            this->ports.push_back(port);
        }
        encap->addLowerProcess(switcher.get());
        stp->addLowerProcess(encap.get());
        // Received frames with the spanning-tree key go up to stp. Other users of the switch's
        // encapsulation, such as an IP stack, must add their own key.
        encap->addEntryToMapTable(stp.get(), Ethernet::stpKey());
        encap->init();
        switcher->init();
        stp->init();
        vlans->init();
        vlans->setMacTableOwner(switcher.get());
        // The listeners are in place before the power goes on, so events raised by powering on
        // reach them too.
        device->addEventListener(switcher.get());
        device->addEventListener(stp.get());
        device->setPower(true);
    }
    ~CTestSwitch()
    {
        // The device outlives this object in the network, so it must not keep listeners that are
        // about to be destroyed.
        device->removeEventListener(stp.get());
        device->removeEventListener(switcher.get());
        // The spanning tree is reset while the ports it works on still exist.
        stp->reset();
        // The ports are ours: the device lets them go before they do.
        for (Port::CSwitchPort* port : ports)
            device->removePort(port);
    }

    // The VLAN must exist, as the result of getVlan is used without a check.
    Switching::CMacTable* table(std::uint32_t vlan = 1) const { return vlans->getVlan(vlan)->getMacTable(); }

    CTestSwitchDevice* device; // the network's
    std::unique_ptr<Switching::CVlanManager> vlans;
    std::unique_ptr<Switching::CMacSwitcher> switcher;
    std::unique_ptr<Ethernet::CEthernetEncapProcess> encap;
    std::unique_ptr<Stp::CStpMainProcess> stp;
    // csma, owned and ports run in parallel: the same index means the same port in all three.
    std::vector<std::unique_ptr<Ethernet::CCsmaCdProcess>> csma;
    std::vector<std::unique_ptr<Port::CSwitchPort>> owned;
    std::vector<Port::CSwitchPort*> ports;
};

// A host: a recording process on IP over Ethernet encapsulation over CSMA/CD over its port.
class CTestHost
{
public:
    // device is declared first and so set first, which the three processes built from it rely on.
    CTestHost(CNetwork& network, const QString& name, const CMacAddress& mac)
        : device(new CTestDevice(Device::ePc, name))
        , ip(std::make_unique<CRecordingProcess>(device))
        , encap(std::make_unique<Ethernet::CEthernetEncapProcess>(device))
        , csma(std::make_unique<Ethernet::CCsmaCdProcess>(device))
    {
        network.addDevice(device);
        device->setFixedProcessingDelay(1);
        port = device->createPort(Port::eCopperFastEthernet, "FastEthernet0");
        port->setMacAddress(mac);
        csma->addLowerProcess(port);
        encap->addLowerProcess(csma.get());
        ip->addLowerProcess(encap.get());
        // Only frames with the IP key reach the recording process, so ip->receptions leaves out
        // other traffic.
        encap->addEntryToMapTable(ip.get(), Ethernet::ipKey());
        port->init();
        csma->init();
        encap->init();
        device->setPower(true);
    }

    // The result tells whether the stack took the frame, not whether it arrived: delivery needs
    // simulated time to run afterwards. The PDU and the parameter are locals and are gone once
    // this returns.
    bool send(const CMacAddress& destination, int size = 64)
    {
        CSizedPdu pdu(size);
        Param::CEthernetEncapParam param(destination, 0);
        Traffic::CFrameInstance* frame = Traffic::openOwnEvent(device, Traffic::eIcmpTraffic, 0);
        const bool sent = ip->processSend(&pdu, port, &param, nullptr, frame);
        Traffic::closeOwnEvent(frame);
        return sent;
    }

    CTestDevice* device;
    std::unique_ptr<CRecordingProcess> ip;
    std::unique_ptr<Ethernet::CEthernetEncapProcess> encap;
    std::unique_ptr<Ethernet::CCsmaCdProcess> csma;
    Port::CPort* port;
};

inline void connect(CNetwork& network, Port::CPort* a, Port::CPort* b)
{
    // The cable is not deleted here; it is handed to the network after both ends are connected.
    auto* cable = new Link::CCopper(Link::CCopper::eCrossOver, 0);
    cable->connectPorts(a, b);
    network.addLink(cable);
}

} // namespace Test
