/*
 * Provides a ready two-station Ethernet link for tests, plus a helper that reads the size of a
 * recorded signal. The constructor installs its own simulation and network as the global ones,
 * builds and powers both devices, then joins them by cable. The previous globals return when the
 * pair is destroyed, so pairs must be destroyed in the reverse order of their creation.
 */
#pragma once

#include "engine/core/Simulation.h"
#include "engine/devices/Network.h"
#include "engine/ports/Link.h"
#include "engine/protocols/ethernet/CsmaCdProcess.h"
#include "tests/support/TestDevices.h"

#include <memory>

namespace Test {

// The size of a recorded signal that is a PDU; -1 otherwise.
inline int sizeOf(const Traffic::CSignal* signal)
{
    // A null signal also gives -1, as the cast of a null pointer yields null.
    auto* pdu = dynamic_cast<const Traffic::CPdu*>(signal);
    return pdu ? pdu->getSize() : -1;
}

// Two test devices whose Fast Ethernet ports each carry a CSMA/CD process under a recording process, joined
// by a copper cable (cross-over unless told otherwise), in a network and controller of their own on
// simulated time.
class CEthernetPair
{
public:
    explicit CEthernetPair(int cableType = Link::CCopper::eCrossOver)
        : upperA(std::make_unique<CRecordingProcess>())
        , upperB(std::make_unique<CRecordingProcess>())
        , csmaA(std::make_unique<Ethernet::CCsmaCdProcess>())
        , csmaB(std::make_unique<Ethernet::CCsmaCdProcess>())
    {
        // The globals are switched before the devices exist, so lookups made during setup find
        // this pair's simulation and network.
        Simulation::setSimulation(&simulation);
        CNetwork::setCurrentNetwork(&network);
        deviceA = new CTestDevice(Device::ePc, "A");
        deviceB = new CTestDevice(Device::ePc, "B");
        network.addDevice(deviceA);
        network.addDevice(deviceB);
        deviceA->setFixedProcessingDelay(2);
        deviceB->setFixedProcessingDelay(2);
        portA = deviceA->createPort(Port::eCopperFastEthernet, "FastEthernet0");
        portB = deviceB->createPort(Port::eCopperFastEthernet, "FastEthernet0");
        build(*upperA, *csmaA, portA);
        build(*upperB, *csmaB, portB);
        deviceA->setPower(true);
        deviceB->setPower(true);
        cable = new Link::CCopper(cableType, 0);
        cable->connectPorts(portA, portB);
        network.addLink(cable);
        // Drops whatever was recorded while the link came up, so a test counts only its own
        // signals.
        upperA->clear();
        upperB->clear();
    }

    // Links the stack before initialising it, port first and then the CSMA/CD process above it.
    static void build(CRecordingProcess& upper, Ethernet::CCsmaCdProcess& csma, Port::CPort* port)
    {
        upper.setAnswersLinkUp(false);
        csma.addLowerProcess(port);
        upper.addLowerProcess(&csma);
        port->init();
        csma.init();
    }

    CSimTime time;

private:
    // Saves the globals when constructed, which is before the constructor body replaces them. As
    // it is declared ahead of simulation and network, it is destroyed after them, so both are torn
    // down while still installed.
    struct CRestore
    {
        CNetwork* network = CNetwork::currentNetwork();
        Simulation::CSimulation* simulation = Simulation::getSimulation();
        ~CRestore()
        {
            CNetwork::setCurrentNetwork(network);
            Simulation::setSimulation(simulation);
        }
    } m_restore;

public:
    Simulation::CSimulation simulation;
    std::unique_ptr<CRecordingProcess> upperA;
    std::unique_ptr<CRecordingProcess> upperB;
    std::unique_ptr<Ethernet::CCsmaCdProcess> csmaA;
    std::unique_ptr<Ethernet::CCsmaCdProcess> csmaB;
    CNetwork network;
    // Plain pointers: devices and cable are handed to the network, and the pair itself deletes
    // none of them.
    CTestDevice* deviceA;
    CTestDevice* deviceB;
    Port::CPort* portA;
    Port::CPort* portB;
    Link::CCopper* cable;
};

} // namespace Test
