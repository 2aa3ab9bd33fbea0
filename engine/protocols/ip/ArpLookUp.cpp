#include "engine/core/TypeCast.h"
#include "engine/protocols/ip/ArpLookUp.h"

#include "engine/catalogue/steps/Arp.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/ports/Port.h"
#include "engine/protocols/ip/ArpProcess.h"
#include "engine/protocols/ip/HostPortAccess.h"

#include <iostream>

namespace Arp {

using namespace Catalogue::Arp;
using Traffic::addStep;

CArpLookUp::CArpLookUp(Device::CDevice* device, CArpProcess* arpProcess)
    : CProcess(device)
    , m_arpProcess(arpProcess)
{
}

void CArpLookUp::init()
{
    auto fail = [](const char* text) {
        std::cerr << text << std::endl;
        throw Util::CEngineException(text);
    };
    if (m_higherProcesses.size() != 1)
        fail("There is more than one higher process.");
    if (m_lowerProcesses.size() != 1)
        fail("There is more than one lower process.");
    m_higher = m_higherProcesses.front();
    m_lower = m_lowerProcesses.front();
}

bool CArpLookUp::processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
    Traffic::CFrameInstance* frame)
{
    CProcess* lower = m_lower ? m_lower : (m_lowerProcesses.empty() ? nullptr : m_lowerProcesses.front());
    auto* arpParam = Util::typeCast<Param::CArpParam>(param);
    if (!lower || !arpParam) {
        if (frame)
            frame->setDropped(true, signal);
        return false;
    }
    const CIpAddress nextHop = arpParam->getAddress();
    auto handDown = [&](const CMacAddress& destination) {
        Param::CEthernetEncapParam encap(destination, 0);
        return lower->processSend(signal, port, &encap, this, frame);
    };
    if (nextHop.isBroadcast()) {
        addStep(frame, CArpLookUp_broadcast);
        return handDown(CMacAddress::broadcastAddress());
    }
    if (nextHop.isMulticast()) {
        addStep(frame, CArpLookUp_multicast);
        return handDown(CMacAddress::fromIpMulticast(nextHop));
    }
    addStep(frame, CArpLookUp_unicast);
    if (!m_arpProcess) {
        if (frame)
            frame->setDropped(true, signal);
        return false;
    }
    if (const CArpEntry* entry = m_arpProcess->getTable()->findEntry(nextHop)) {
        addStep(frame, CArpLookUp_found);
        return handDown(entry->getMacAddress());
    }
    if (frame) {
        if (Ip::isEndHost(getDevice())) {
            addStep(frame, CArpLookUp_not_found_buffer);
            frame->setBuffered(true, signal);
        } else {
            addStep(frame, CArpLookUp_not_found_drop);
            frame->setDropped(true, signal);
        }
    }
    m_arpProcess->resolveAddress(port, nextHop, this, signal, frame, CMacAddress("0000.0000.0000"));
    return false;
}

bool CArpLookUp::processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
    Traffic::CFrameInstance* frame)
{
    CProcess* higher = m_higher ? m_higher : (m_higherProcesses.empty() ? nullptr : m_higherProcesses.front());
    if (!higher)
        return false;
    Port::CPort* upPort = port;
    if (!Ip::isHostPort(port)) {
        Port::CPort* vlan = Ip::receivingVlanInterface(getDevice());
        if (!vlan)
            return false;
        upPort = vlan;
    }
    return higher->processReceive(signal, upPort, param, this, frame);
}

} // namespace Arp
