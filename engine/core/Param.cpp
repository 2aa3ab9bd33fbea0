#include "engine/core/Param.h"

namespace Param {

std::string CParam::getClassName() const
{
    return "CParam";
}

std::string CIpParam::getClassName() const
{
    return "CHostIpParam";
}

std::string CFrameRelayParam::getClassName() const
{
    return "CFrameRelayParam";
}

CTcpParam::CTcpParam(const CIpAddress& destination, int sourcePort, int destinationPort)
    : m_secondAddress(destination)
    , m_firstPort(sourcePort)
    , m_secondPort(destinationPort)
{
}

CTcpParam::CTcpParam(
    const CIpAddress& source, const CIpAddress& destination, int sourcePort, int destinationPort)
    : m_firstAddress(source)
    , m_secondAddress(destination)
    , m_firstPort(sourcePort)
    , m_secondPort(destinationPort)
{
}

std::string CTcpParam::getName() const
{
    return "CTcpParam";
}

CUdpParam::CUdpParam(const CIpAddress& destination, int sourcePort, int destinationPort)
    : m_destinationAddress(destination)
    , m_sourcePort(sourcePort)
    , m_destinationPort(destinationPort)
{
}

CUdpParam::CUdpParam(
    const CIpAddress& source, const CIpAddress& destination, int sourcePort, int destinationPort)
    : m_sourceAddress(source)
    , m_destinationAddress(destination)
    , m_sourcePort(sourcePort)
    , m_destinationPort(destinationPort)
{
}

std::string CUdpParam::getName() const
{
    return "CUdpParam";
}

CCableParam::CCableParam(Port::CPort* sendingPort, Port::CPort* receivingPort, Traffic::CSignal* signal,
    Traffic::CFrameInstance* frameInstance, int value)
    : m_sendingPort(sendingPort)
    , m_receivingPort(receivingPort)
    , m_signal(signal)
    , m_frameInstance(frameInstance)
    , m_value(value)
{
}

std::string CCableParam::getName() const
{
    return "CCableParam";
}

CAntennaParam::CAntennaParam(Link::CAntenna* antenna, Port::CPort* receivingPort, Traffic::CSignal* signal,
    Traffic::CFrameInstance* frameInstance, int value)
    : m_antenna(antenna)
    , m_receivingPort(receivingPort)
    , m_signal(signal)
    , m_frameInstance(frameInstance)
    , m_value(value)
{
}

std::string CAntennaParam::getName() const
{
    return "CAntennaParam";
}

} // namespace Param
