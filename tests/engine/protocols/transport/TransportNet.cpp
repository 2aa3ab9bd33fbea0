/*
 * Supplies the parts from which the transport tests build a small network and look into it.
 * CTransport stacks TCP and UDP on a host's IP layer, CTap splices itself into the path below the
 * Ethernet encapsulation, and CApp and CRecordingIp stand above or below a transport process and
 * note what reaches them. The functions at the end read the other source of evidence, the steps
 * recorded in the simulation's events. CTransport and CTap keep plain pointers to the host, which
 * must outlive them.
 */
#include "tests/engine/protocols/transport/TransportNet.h"

#include "engine/catalogue/FlowChartNode.h"
#include "engine/catalogue/steps/Tcp.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/transport/TcpHeader.h"

#include <algorithm>

namespace TransportTest {

CTransport::CTransport(IpTest::CHost* host)
    : host(host)
    , tcp(std::make_unique<Tcp::CTcpProcess>(host))
    , udp(std::make_unique<Udp::CUdpProcess>(host))
{
    // The lower process has to be joined before init, whose wiring check throws for a UDP process
    // that has none.
    tcp->addLowerProcess(host->ip.get());
    udp->addLowerProcess(host->ip.get());
    host->ip->addEntryToMapTable(tcp.get(), 6);
    host->ip->addEntryToMapTable(udp.get(), 17);
    tcp->init();
    udp->init();
}

CTransport::~CTransport()
{
    tcp.reset();
    udp.reset();
}

CApp::CApp(Device::CDevice* device, Test::CSimTime* time)
    : CProcess(device)
    , m_time(time)
{
}

bool CApp::processReceive(Traffic::CSignal* signal, Port::CPort*, Param::CParam* param, CProcess*,
    Traffic::CFrameInstance*)
{
    // A signal that is not a PDU is recorded with size -1, which keeps it apart from an empty PDU
    // of size 0. The parameter's type decides whether the sender's address or the connection is
    // filled in.
    const auto* pdu = dynamic_cast<const Traffic::CPdu*>(signal);
    CReceived entry { pdu ? pdu->getSize() : -1, std::string(), nullptr };
    if (const auto* udp = dynamic_cast<const Param::CUdpParam*>(param))
        entry.from = udp->getSourceAddress().toString() + ":" + std::to_string(udp->getSourcePort());
    if (const auto* tcp = dynamic_cast<const Tcp::CTcpConnectionParam*>(param))
        entry.connection = tcp->getConnection();
    received.push_back(entry);
    return true;
}

void CApp::processEvent(Device::CDeviceEvent* event)
{
    const auto* tcp = dynamic_cast<const Tcp::CTcpEvent*>(event);
    if (!tcp)
        return;
    events.push_back(tcp->getCode());
    // Without a clock the time is recorded as 0, so eventTimes keeps the same length as events.
    eventTimes.push_back(m_time ? m_time->now() : 0);
    if (tcp->getCode() == Tcp::CTcpEvent::eConnectionRequest && acceptRequests)
        tcp->getConnection()->setAccepted(true);
}

CTap::CTap(IpTest::CHost* host, Test::CSimTime& time)
    : CProcess(host)
    , m_host(host)
    , m_time(time)
{
    // Turns encapsulation over CSMA/CD into encapsulation over tap over CSMA/CD. Only the host's
    // first CSMA/CD is handled, so traffic of further ports is not seen. The encapsulation is
    // initialised again because its lower process has changed.
    Ethernet::CEthernetEncapProcess* encap = host->encap();
    CProcess* csma = host->m_csmas.front().get();
    encap->removeLowerProcess(csma);
    addLowerProcess(csma);
    encap->addLowerProcess(this);
    encap->init();
}

CTap::~CTap()
{
    // Undoes the constructor's steps, so the encapsulation never keeps a pointer to a destroyed
    // tap.
    Ethernet::CEthernetEncapProcess* encap = m_host->encap();
    CProcess* csma = m_host->m_csmas.front().get();
    encap->removeLowerProcess(this);
    removeLowerProcess(csma);
    encap->addLowerProcess(csma);
    encap->init();
}

bool CTap::processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*,
    Traffic::CFrameInstance* frame)
{
    // Inbound frames pass unrecorded; the tap names itself as the caller, since it is now the
    // layer below the encapsulation.
    return m_higherProcesses.front()->processReceive(signal, port, param, this, frame);
}

bool CTap::processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*,
    Traffic::CFrameInstance* frame)
{
    // Looks through Ethernet II and IP for a TCP header. Whatever fails one of the casts, such as
    // an ARP frame, goes on unrecorded, so dropAll still lets address resolution work.
    const auto* ethernet = dynamic_cast<const Ethernet::CEthernetIIHeader*>(signal);
    const auto* ip = ethernet ? dynamic_cast<const Ip::CIpHeader*>(ethernet->getPayload()) : nullptr;
    if (const auto* tcp = ip ? dynamic_cast<const Tcp::CTcpHeader*>(ip->getPayload()) : nullptr) {
        sent.push_back({ m_time.now(), tcp->getFlagText().toStdString(), tcp->getSequenceNumber(),
            tcp->getAcknowledgementNumber(), tcp->hasPayload(), ip->getDestinationAddress().toString() });
        // A dropped segment is still reported as sent, so the sender learns of the loss only by
        // the missing answer. As dropAll is tested first, it does not use up dropPureAcks. With
        // dropPureAcks at 1, the first pure ACK is lost and the second passes.
        if (dropAll) {
            sent.back().flags += " (lost)";
            return true;
        }
        if (tcp->isPureAck() && dropPureAcks > 0) {
            --dropPureAcks;
            sent.back().flags += " (lost)";
            return true; // gone on the cable
        }
    }
    return m_lowerProcesses.front()->processSend(signal, port, param, this, frame);
}

bool CRecordingIp::processSend(Traffic::CSignal* signal, Port::CPort*, Param::CParam* param, CProcess* caller,
    Traffic::CFrameInstance*)
{
    // Keeps a clone, so a test can inspect the PDU whatever becomes of the caller's own. Addresses
    // are added only when an IP parameter comes along, so their indexes match those of sent only
    // if every send had one.
    sent.emplace_back(dynamic_cast<Traffic::CPdu*>(signal)->clone());
    if (auto* ip = dynamic_cast<Param::CIpParam*>(param)) {
        sources.push_back(ip->getSenderAddress());
        destinations.push_back(ip->getDestination());
    }
    callers.push_back(caller);
    return true;
}

std::vector<std::string> statesAt(const Simulation::CSimulation& simulation, const Device::CDevice* device)
{
    std::vector<std::string> states;
    for (const Traffic::CEvent* event : simulation.getAllEvents()) {
        const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
        if (!frame || frame->getDevice() != device)
            continue;
        for (int i = 0; i < frame->getDecisionCount(); ++i) {
            const Traffic::CDecision* decision = frame->getDecisionAt(i);
            // Steps are recognised by the address of their catalogue node, inbound or outbound,
            // and the new state's name is read from the step's first text replacement.
            if (decision->getNode() == &Catalogue::Tcp::CTcpConnection_set_state_in
                || decision->getNode() == &Catalogue::Tcp::CTcpConnection_set_state_out)
                states.push_back(decision->getReplacementAt(0).second.toStdString());
        }
    }
    return states;
}

std::vector<std::string> stepTextsAt(const Simulation::CSimulation& simulation, const Device::CDevice* device)
{
    std::vector<std::string> texts;
    for (const Traffic::CEvent* event : simulation.getAllEvents()) {
        const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
        if (!frame || frame->getDevice() != device)
            continue;
        for (int i = 0; i < frame->getDecisionCount(); ++i)
            texts.push_back(frame->getDecisionAt(i)->getText().toStdString());
    }
    return texts;
}

bool contains(const std::vector<std::string>& texts, const std::string& text)
{
    // Compares whole texts; a part of a step's text does not match.
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace TransportTest
