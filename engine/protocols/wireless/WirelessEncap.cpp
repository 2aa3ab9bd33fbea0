/*
 * Sits between a wireless port's lower process and its two users, wrapping and unwrapping data
 * frames. Going down, Ethernet frames from the first higher process get a wireless header, and
 * signals from other callers pass unchanged. Coming up, management and control frames go whole to
 * the second higher process, while data frames are opened and their payload goes to the first. The
 * order in which the higher processes are attached therefore decides the routing.
 */
#include "engine/protocols/wireless/WirelessEncap.h"

#include "engine/core/Exception.h"
#include "engine/devices/Device.h"
#include "engine/ports/Port.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/wireless/WirelessCommon.h"
#include "engine/protocols/wireless/WirelessHeader.h"

#include <iostream>

namespace Wireless {

CWirelessEncap::CWirelessEncap(Device::CDevice* device)
    : CProcess(device)
{
}

void CWirelessEncap::init()
{
    if (m_lowerProcesses.size() != 1) {
        const std::string text = "Exception in CWirelessEncap::init() : lower process count is not equal to 1";
        std::cerr << text << '\n';
        throw Util::CEngineException(text);
    }
}

bool CWirelessEncap::processSend(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller, Traffic::CFrameInstance* frame)
{
    if (m_lowerProcesses.empty())
        return false;
    CProcess* lower = m_lowerProcesses.front();
    // The caller's identity picks the path: management frames from the wireless protocol process
    // already have their header and must not be wrapped again.
    if (m_higherProcesses.empty() || caller != m_higherProcesses.front())
        return lower->processSend(signal, port, param, this, frame);
    auto* ethernet = dynamic_cast<Ethernet::CEthernetHeader*>(signal);
    if (!ethernet)
        return false;
    // The role is read from the process in slot 1. Without a server process there, the port acts
    // as a station.
    const bool accessPointSide
        = m_higherProcesses.size() > 1 && dynamic_cast<CWirelessServerProcess*>(m_higherProcesses[1]);
    std::unique_ptr<CWirelessHeader> header;
    if (accessPointSide) {
        const CMacAddress own = port ? port->getMacAddress() : emptyMac();
        header = std::make_unique<CWirelessHeader>(ethernet, eDataFrame, ethernet->getSourceMac(), own,
            ethernet->getDestinationMac(), emptyMac(), 0);
        // ORing keeps the type bits: 0x2000 | 0x0040 = 0x2040, which getFrameType still reports as
        // 0x2000.
        header->setFrameControl(eFromAccessPoint, false);
    } else {
        header = std::make_unique<CWirelessHeader>(ethernet, eDataFrame, broadcastMac(),
            ethernet->getDestinationMac(), ethernet->getSourceMac(), emptyMac(), 0);
        header->setFrameControl(eFromStation, false);
    }
    const bool result = lower->processSend(header.get(), port, param, this, frame);
    // The lower process keeps its own copy; the caller still owns its frame.
    header->detachPayload();
    return result;
}

bool CWirelessEncap::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    auto* header = dynamic_cast<CWirelessHeader*>(signal);
    if (!header)
        return false;
    if (header->isManagementFrame() || header->isControlFrame()) {
        if (m_higherProcesses.size() < 2)
            return false;
        // The whole header is handed on, because the receiver needs its addresses and sequence
        // number as well as the payload.
        return m_higherProcesses[1]->processReceive(signal, port, param, this, frame);
    }
    if (!header->isDataFrame() || m_higherProcesses.empty())
        return false;
    auto* payload = header->getPayload();
    if (!payload)
        return false;
    Device::CDevice* device = getDevice();
    // Passing the first higher process as caller makes processSend wrap the payload anew. It also
    // detaches the payload afterwards, which matters here: the received header still owns it, and
    // it is delivered upwards below.
    if (device && device->getDeviceType() == Device::eWirelessRouter && port && port->isAccessPointWireless()) {
        // Stations of one wireless network reach each other through the router's access-point port.
        processSend(payload, port, nullptr, m_higherProcesses.front(), frame);
    }
    // The data range is wider than the one type delivered: 0x2040 masks to 0x2000 and goes on,
    // 0x2100 stops here.
    if (header->getFrameType() != eDataFrame)
        return false;
    return m_higherProcesses.front()->processReceive(payload, port, param, this, frame);
}

} // namespace Wireless
