#include "engine/protocols/transport/TcpProcess.h"

#include "engine/catalogue/FlowChartNode.h"
#include "engine/catalogue/steps/Tcp.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/protocols/transport/TcpHeader.h"
#include "engine/protocols/transport/TcpUserTraffic.h"
#include "engine/protocols/transport/TransportAccess.h"

#include <exception>
#include <iostream>

namespace Tcp {

namespace {

using namespace Catalogue::Tcp;
using Traffic::addStep;

void processDropped(Traffic::CFrameInstance* frame)
{
    if (frame)
        frame->setDropped(true);
}

} // namespace

CTcpProcess::CTcpProcess(Device::CDevice* device)
    : CProcess(device)
    , m_userTraffic(std::make_unique<CTcpUserTrafficProcess>(device, this))
{
}

CTcpProcess::~CTcpProcess()
{
    reset();
}

void CTcpProcess::init()
{
    if (m_lowerProcesses.size() != 1) {
        const char* text = "Exception in CTcpProcess::init() : lower process count is not equal to 1";
        std::cerr << text << std::endl;
        throw Util::CEngineException(text);
    }
    m_userTraffic->setDevice(getDevice());
}

bool CTcpProcess::processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*,
    Traffic::CFrameInstance* frame)
{
    if (!signal)
        return false;
    const auto* header = dynamic_cast<const CTcpHeader*>(signal);
    const auto* ipParam = dynamic_cast<const Param::CIpParam*>(param);
    if (!header || !ipParam) {
        addStep(frame, CTcpProcess_invalid_header);
        processDropped(frame);
        return false;
    }
    // Nothing is answered or accepted from a broadcast or group address: it is not ours to send from.
    if (Transport::isGroupAddress(getDevice(), ipParam->getDestination())) {
        processDropped(frame);
        return false;
    }
    try {
        CTcpConnection* connection = lookupConnection(ipParam->getDestination(), header->getDestinationPort(),
            ipParam->getSenderAddress(), header->getSourcePort());
        if (!connection)
            return refuseSegment(*header, *ipParam, frame);
        const std::uint8_t known = CTcpHeader::eAck | CTcpHeader::eFin | CTcpHeader::eRst | CTcpHeader::eSyn;
        if (!(header->getFlags() & known)) {
            addStep(frame, CTcpProcess_invalid_header);
            processDropped(frame);
            return false;
        }
        return connection->receiveSegment(*header, port, *ipParam, frame);
    } catch (const std::exception& e) {
        std::cerr << "CTcpProcess::processReceive(): " << e.what() << std::endl;
        return false;
    }
}

bool CTcpProcess::refuseSegment(const CTcpHeader& header, const Param::CIpParam& param,
    Traffic::CFrameInstance* frame)
{
    if (header.isRst())
        return false;
    addStep(frame, CTcpProcess_no_connection);
    processDropped(frame);
    Param::CIpParam back;
    back.setSource(param.getDestination());
    back.setDestination(param.getSenderAddress());
    CTcpHeader answer(nullptr, header.getDestinationPort(), header.getSourcePort(), 0,
        header.getSequenceNumber() + 1, CTcpHeader::eRst | CTcpHeader::eAck);
    sendDown(&answer, &back, frame);
    return false;
}

bool CTcpProcess::sendDown(CTcpHeader* header, Param::CIpParam* param, Traffic::CFrameInstance* frame)
{
    if (m_lowerProcesses.empty())
        return false;
    return m_lowerProcesses.front()->processSend(header, nullptr, param, this, frame);
}

bool CTcpProcess::processSend(Traffic::CSignal* signal, Port::CPort*, Param::CParam* param, CProcess*,
    Traffic::CFrameInstance* frame)
{
    try {
        const auto* connectionParam = dynamic_cast<const CTcpConnectionParam*>(param);
        CTcpConnection* connection = connectionParam ? connectionParam->getConnection() : nullptr;
        if (!connection)
            throw Util::CEngineException("Exception in CTcpProcess::processSend() : TCP connection does not exist");
        // The application may hold a connection that has been deleted since: the pointer is compared with
        // the table before anything of it is read.
        if (!hasConnection(connection) || findConnection(connection->getSocketPair()) != connection)
            throw Util::CEngineException("Exception in CTcpProcess::processSend() : TCP connection not found");
        const auto* pdu = dynamic_cast<const Traffic::CPdu*>(signal);
        return pdu && connection->sendData(pdu, frame);
    } catch (const std::exception&) {
        return false;
    }
}

bool CTcpProcess::processUserTraffic(Traffic::CUserTraffic* traffic)
{
    return m_userTraffic->processUserTraffic(traffic);
}

void CTcpProcess::reset()
{
    m_userTraffic->reset();
    // Taken out of the tables first, so that nothing a destructor does can find them.
    std::map<CSocketPair, CTcpConnection*> pairs;
    pairs.swap(m_pairs);
    m_connections.clear();
    m_usedPorts.clear();
    for (auto& [pair, connection] : pairs)
        delete connection;
}

CTcpConnection* CTcpProcess::listen(std::uint32_t port, CProcess* higher, bool askAccept,
    Traffic::CFrameInstance* frame)
{
    if (!higher)
        throw Util::CEngineException("Exception in CTcpProcess::listen() : higher process is not defined");
    if (port == 0 || port > kMaxPort)
        throw Util::CEngineException("Exception in CTcpProcess::listen() : port is not valid");
    try {
        const CSocketPair pair(CIpAddress(), port, CIpAddress(), 0);
        // A closed listener waiting for its close timer gives its port up at once.
        if (CTcpConnection* old = findConnection(pair); old && old->getState() == CTcpConnection::eClosed)
            deleteConnection(old);
        if (!reservePort(port)) {
            if (Traffic::CDecision* decision = addStep(frame, CTcpProcess_port_in_use))
                decision->addReplacement(QStringLiteral("[[PORT]]"), QString::number(port));
            return nullptr;
        }
        auto* connection = new CTcpConnection(pair, 0, this, higher, false);
        connection->setAskAccept(askAccept);
        if (!addConnection(pair, connection)) {
            delete connection;
            releasePort(port);
            return nullptr;
        }
        connection->setState(CTcpConnection::eListen, frame);
        return connection;
    } catch (const std::exception&) {
        return nullptr;
    }
}

void CTcpProcess::open(const CIpAddress& remoteAddress, std::uint32_t remotePort, std::uint32_t connectTimeout,
    CProcess* higher, Traffic::CFrameInstance* frame, CTcpConnection*& connection, std::uint32_t localPort)
{
    connection = nullptr;
    if (Traffic::CDecision* decision = addStep(frame, CTcpProcess_connect)) {
        decision->addReplacement(QStringLiteral("[[IP]]"), QString::fromStdString(remoteAddress.toString()));
        decision->addReplacement(QStringLiteral("[[PORT]]"), QString::number(remotePort));
    }
    try {
        if (!higher)
            throw Util::CEngineException("Exception in CTcpProcess::open() : higher process is not defined");
        if (!remoteAddress.isValid() || !remoteAddress.isValidHost() || remotePort == 0 || remotePort > kMaxPort) {
            addStep(frame, CTcpProcess_invalid_destination);
            processDropped(frame);
            return;
        }
        std::uint32_t port = localPort == 0 ? getFreePort() : localPort;
        if (port == 0) {
            addStep(frame, CTcpProcess_no_free_port);
            processDropped(frame);
            return;
        }
        if (port > kMaxPort || !reservePort(port)) {
            addStep(frame, CTcpProcess_local_port_unavailable);
            processDropped(frame);
            return;
        }
        const CSocketPair pair(CIpAddress(), port, remoteAddress, remotePort);
        auto* made = new CTcpConnection(pair, connectTimeout, this, higher, true);
        if (!addConnection(pair, made)) {
            delete made;
            releasePort(port);
            addStep(frame, CTcpProcess_local_port_unavailable);
            processDropped(frame);
            return;
        }
        connection = made;
        made->setState(CTcpConnection::eSynSent, frame);
    } catch (const std::exception&) {
        connection = nullptr;
    }
}

CTcpConnection* CTcpProcess::openConnection(const CIpAddress& remoteAddress, std::uint32_t remotePort,
    std::uint32_t connectTimeout, CProcess* higher, Traffic::CFrameInstance* frame, std::uint32_t localPort)
{
    CTcpConnection* connection = nullptr;
    open(remoteAddress, remotePort, connectTimeout, higher, frame, connection, localPort);
    return connection;
}

CTcpConnection* CTcpProcess::getConnectionAt(std::size_t index) const
{
    if (index >= m_pairs.size())
        throw Util::CEngineException("out of range");
    auto it = m_pairs.begin();
    std::advance(it, static_cast<std::ptrdiff_t>(index));
    return it->second;
}

CTcpConnection* CTcpProcess::lookupConnection(const CIpAddress& localAddress, std::uint32_t localPort,
    const CIpAddress& remoteAddress, std::uint32_t remotePort) const
{
    if (CTcpConnection* exact = findConnection(CSocketPair(localAddress, localPort, remoteAddress, remotePort)))
        return exact;
    if (CTcpConnection* opening = findConnection(CSocketPair(CIpAddress(), localPort, remoteAddress, remotePort)))
        return opening;
    return findConnection(CSocketPair(CIpAddress(), localPort, CIpAddress(), 0));
}

CTcpConnection* CTcpProcess::findConnection(const CSocketPair& pair) const
{
    const auto it = m_pairs.find(pair);
    return it == m_pairs.end() ? nullptr : it->second;
}

bool CTcpProcess::hasConnection(const CTcpConnection* connection) const
{
    return m_connections.count(const_cast<CTcpConnection*>(connection)) != 0;
}

bool CTcpProcess::addConnection(const CSocketPair& pair, CTcpConnection* connection)
{
    if (!connection || m_connections.count(connection) || m_pairs.count(pair))
        return false;
    m_connections[connection] = pair;
    m_pairs[pair] = connection;
    return true;
}

bool CTcpProcess::removeConnection(CTcpConnection* connection)
{
    const auto it = m_connections.find(connection);
    if (it == m_connections.end())
        return false;
    const auto pair = m_pairs.find(it->second);
    if (pair == m_pairs.end() || pair->second != connection)
        return false;
    m_pairs.erase(pair);
    m_connections.erase(it);
    return true;
}

bool CTcpProcess::ownsPort(const CTcpConnection* connection)
{
    const CSocketPair pair = connection->getSocketPair();
    return connection->isActiveOpen() || (pair.remotePort == 0 && !pair.remoteAddress.isValid());
}

bool CTcpProcess::deleteConnection(CTcpConnection* connection)
{
    if (!hasConnection(connection) || findConnection(connection->getSocketPair()) != connection)
        return false;
    if (ownsPort(connection))
        releasePort(connection->getSocketPair().localPort);
    removeConnection(connection);
    delete connection;
    return true;
}

std::vector<CTcpConnection*> CTcpProcess::getConnectionsOnPort(std::uint32_t port) const
{
    std::vector<CTcpConnection*> found;
    for (const auto& [pair, connection] : m_pairs) {
        if (pair.localPort == port)
            found.push_back(connection);
    }
    return found;
}

std::uint32_t CTcpProcess::getFreePort()
{
    for (int pass = 0; pass < 2; ++pass) {
        const bool lastPass = m_nextPort == kFirstPort;
        while (m_nextPort <= kMaxPort && m_usedPorts.count(m_nextPort))
            ++m_nextPort;
        if (m_nextPort <= kMaxPort || lastPass)
            break;
        m_nextPort = kFirstPort;
    }
    if (m_nextPort > kMaxPort)
        return 0;
    return m_nextPort++;
}

bool CTcpProcess::reservePort(std::uint32_t port)
{
    if (m_usedPorts.count(port))
        return false;
    m_usedPorts[port] = 1;
    return true;
}

bool CTcpProcess::releasePort(std::uint32_t port)
{
    return m_usedPorts.erase(port) != 0;
}

} // namespace Tcp
