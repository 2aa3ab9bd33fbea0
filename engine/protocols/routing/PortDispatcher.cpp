#include "engine/core/TypeCast.h"
#include "engine/protocols/routing/PortDispatcher.h"

#include "engine/core/Exception.h"
#include "engine/core/Pdu.h"
#include "engine/ports/Port.h"
#include "engine/protocols/ip/IpHeader.h"

#include <iostream>

namespace Routing {

CPortDispatcher::CPortDispatcher(Device::CDevice* device)
    : CPortMappedProcess(device)
{
}

CPortDispatcher::~CPortDispatcher() = default;

void CPortDispatcher::init()
{
    if (m_higherProcesses.size() != 1) {
        const char* text = "CPortDispatcher does not have one higher process.";
        std::cerr << text << "\n";
        throw Util::CEngineException(text);
    }
    m_higher = m_higherProcesses.front();
}

bool CPortDispatcher::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    if (port) {
        if (const Traffic::CPdu* pdu = signal ? signal->asPdu() : nullptr) {
            port->recordInputFrame(static_cast<std::uint32_t>(pdu->getSize()));
            const auto* ip = Util::typeCast<const Ip::CIpHeader>(pdu);
            if (ip && ip->getDestinationAddress() == CIpAddress::broadcastAddress())
                port->addInputBroadcasts(1);
        }
    }
    CProcess* higher = m_higher ? m_higher : (m_higherProcesses.empty() ? nullptr : m_higherProcesses.front());
    if (!higher)
        return false;
    return higher->processReceive(signal, port, param, this, frame);
}

bool CPortDispatcher::processSend(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    if (!port)
        return false;
    CProcess* lower = getProcessForPort(port);
    if (!lower)
        return false;
    if (!lower->processSend(signal, port, param, this, frame))
        return false;
    if (const Traffic::CPdu* pdu = signal ? signal->asPdu() : nullptr) {
        port->recordOutputFrame(static_cast<std::uint32_t>(pdu->getSize()));
    }
    return true;
}

} // namespace Routing
