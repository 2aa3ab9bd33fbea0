/*
 * Wraps outgoing PDUs in Ethernet II or 802.3 headers and unwraps incoming frames for the right
 * higher process. Two tables drive it: sending looks up the caller's key to choose the header
 * kind, and receiving rebuilds a key from the headers to find the process. init() must run before
 * the first send because it caches the lower process, and higher processes must be registered
 * before they can send or receive. Headers built for a send live only for that call, while the PDU
 * inside stays the sender's.
 */
#include "engine/core/TypeCast.h"
#include "engine/protocols/ethernet/EthernetEncapProcess.h"

#include "engine/catalogue/steps/Ethernet.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/ports/Port.h"

#include <iostream>
#include <memory>

namespace Ethernet {

namespace Steps = Catalogue::Ethernet;

namespace {

// The console line ends in a newline in either case; the flag only decides whether the exception
// text has one too, as the send errors do and the init errors do not.
[[noreturn]] void fail(const std::string& text, bool newlineInThrow)
{
    std::cerr << text << '\n';
    throw Util::CEngineException(newlineInThrow ? text + "\n" : text);
}

} // namespace

CEthernetEncapProcess::CEthernetEncapProcess(Device::CDevice* device)
    : CProcess(device)
{
}

// Several higher processes are fine because the key tables choose among them, but the single lower
// one is cached and used for each send.
void CEthernetEncapProcess::init()
{
    if (m_higherProcesses.empty())
        fail("Exception in CEthernetEncapProcess::init() : no higher process connection", false);
    if (m_lowerProcesses.size() != 1)
        fail("Exception in CEthernetEncapProcess::init() : lower process count is not equal to 1", false);
    m_lowerProcess = m_lowerProcesses.front();
}

// The tables are updated independently and old entries on the other side stay. A process
// registered with key A and then B sends with B but still receives frames of both.
void CEthernetEncapProcess::addEntryToMapTable(CProcess* higher, const CEthernetTypeKey& key)
{
    m_keyByProcess.insert_or_assign(higher, key);
    m_processByKey.insert_or_assign(key, higher);
}

void CEthernetEncapProcess::mapHigherProcess(std::uint64_t key, CProcess* higher)
{
    // From the top, the packed key holds the kind in the upper 32 bits, then 16 bits of type, 8 of
    // DSAP and 8 of SSAP. Low bits of 0x2000AAAA, for instance, give type 0x2000 and 0xAA for both
    // access points.
    addEntryToMapTable(higher,
        CEthernetTypeKey(static_cast<std::int32_t>(key >> 32), static_cast<std::uint16_t>((key >> 16) & 0xFFFF),
            static_cast<std::uint8_t>((key >> 8) & 0xFF), static_cast<std::uint8_t>(key & 0xFF)));
}

std::optional<CEthernetTypeKey> CEthernetEncapProcess::findTypeKey(CProcess* higher) const
{
    const auto it = m_keyByProcess.find(higher);
    if (it == m_keyByProcess.end())
        return std::nullopt;
    return it->second;
}

CProcess* CEthernetEncapProcess::findHigherProcess(const CEthernetTypeKey& key) const
{
    const auto it = m_processByKey.find(key);
    return it == m_processByKey.end() ? nullptr : it->second;
}

// The result must go back through releaseFrame(), which separates the sender's PDU from it.
CEthernetHeader* CEthernetEncapProcess::buildFrame(Traffic::CPdu* pdu, const CMacAddress& destination,
    Port::CPort* port, const CEthernetTypeKey& key) const
{
    const CMacAddress source = port ? port->getMacAddress() : CMacAddress(std::string());
    if (key.getKind() == CEthernetTypeKey::kEthernetII)
        return new CEthernetIIHeader(pdu, source, destination, key.getType(), 0);
    // Only the SNAP header has room for the key's type; for other LLC keys the type is not sent,
    // and keyOf() reads it back as 0.
    CLLCHeader* llc = key.isSnap()
        ? new CSnapLLCHeader(pdu, key.getDsap(), key.getSsap(), QStringLiteral("3"), QString(), 12, key.getType())
        : new CLLCHeader(pdu, key.getDsap(), key.getSsap(), QStringLiteral("3"), QString());
    return new CIEEE802Dot3Header(llc, source, destination, static_cast<std::uint16_t>(llc->getLength()), 0);
}

// Accepts null. The PDU hangs under the LLC header if there is one and directly under the outer
// header otherwise, so it must be detached at that level; detaching the LLC header from the outer
// one instead would leave it undeleted with the PDU still inside. This holds for tagged chains
// too.
void CEthernetEncapProcess::releaseFrame(CEthernetHeader* frame)
{
    std::unique_ptr<CEthernetHeader> outer(frame);
    if (!outer)
        return;
    if (auto* llc = Util::typeCast<CLLCHeader>(outer->getPayload()))
        llc->detachPayload();
    else
        outer->detachPayload();
}

bool CEthernetEncapProcess::processSend(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller, Traffic::CFrameInstance* frame)
{
    auto* encap = Util::typeCast<Param::CEthernetEncapParam>(param);
    // A missing parameter or lower process throws, while an unregistered caller or a signal that
    // is not a PDU only returns false.
    if (!encap)
        fail("Exception in CEthernetEncapProcess::processSend(): no CEthernetEncapParam", true);
    const std::optional<CEthernetTypeKey> key = findTypeKey(caller);
    if (!key)
        return false;
    if (!m_lowerProcess)
        fail("Exception in CEthernetEncapProcess::processSend(): no lower process", true);
    Traffic::CPdu* pdu = signal ? signal->asPdu() : nullptr;
    if (!pdu)
        return false;
    Traffic::addStep(frame, Steps::CEthernetEncapProcess_encap);
    CEthernetHeader* built = buildFrame(pdu, encap->getDestination(), port, *key);
    bool sent = false;
    try {
        // The chain is freed as soon as this call returns, so a lower process that keeps the frame
        // for later needs its own copy, as the CSMA/CD queue makes.
        sent = m_lowerProcess->processSend(built, port, param, this, frame);
    } catch (...) {
        releaseFrame(built);
        throw;
    }
    releaseFrame(built);
    return sent;
}

// The frame must not be null. The port may be: then only broadcast and reserved multicast frames
// are accepted.
bool CEthernetEncapProcess::isForPort(const CEthernetHeader* frame, const Port::CPort* port)
{
    const CMacAddress destination = frame->getDestinationMac();
    return (port && destination == port->getMacAddress()) || destination.isBroadcast()
        || destination.isReservedMulticast();
}

// Writes the carried signal only when it also returns a key, so the caller should set it to null
// first. The fields a frame kind lacks are filled with 0, and registered keys must do the same to
// be found.
std::optional<CEthernetTypeKey> CEthernetEncapProcess::keyOf(const CEthernetHeader* frame, Traffic::CSignal** carried)
{
    if (auto* ethernetII = Util::typeCast<const CEthernetIIHeader>(frame)) {
        *carried = ethernetII->getPayload();
        return CEthernetTypeKey(CEthernetTypeKey::kEthernetII, ethernetII->getType(), 0, 0);
    }
    // A tagged frame or a bare header carries nothing the key table knows.
    if (!Util::typeCast<const CIEEE802Dot3Header>(frame))
        return std::nullopt;
    // SNAP derives from LLC and so has to be tested first; as plain LLC its type would become 0
    // and keys that differ only in type would be confused.
    if (auto* snap = Util::typeCast<const CSnapLLCHeader>(frame->getPayload())) {
        *carried = snap->getPayload();
        return CEthernetTypeKey(CEthernetTypeKey::kIeee8023, snap->getType(), snap->getDsap(), snap->getSsap());
    }
    if (auto* llc = Util::typeCast<const CLLCHeader>(frame->getPayload())) {
        *carried = llc->getPayload();
        return CEthernetTypeKey(CEthernetTypeKey::kIeee8023, 0, llc->getDsap(), llc->getSsap());
    }
    return std::nullopt;
}

bool CEthernetEncapProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    auto* header = Util::typeCast<CEthernetHeader>(signal);
    // A signal that is not an Ethernet frame is refused without a step and without marking the
    // frame record as dropped, unlike the refusals below.
    if (!header)
        return false;
    if (!isForPort(header, port)) {
        Traffic::addStep(frame, Steps::CEthernetEncapProcess_mac_not_match);
        if (frame)
            frame->setDropped(true);
        return false;
    }
    Traffic::addStep(frame, Steps::CEthernetEncapProcess_mac_match);
    Traffic::CSignal* carried = nullptr;
    const std::optional<CEthernetTypeKey> key = keyOf(header, &carried);
    // Tagged frames end here as well, because keyOf() gives no key for them; CDot1QEncap has its
    // own receive path for those.
    CProcess* higher = key && carried ? findHigherProcess(*key) : nullptr;
    if (!higher) {
        Traffic::addStep(frame, Steps::CHdlcProcess_no_higher_process);
        if (frame)
            frame->setDropped(true);
        return false;
    }
    Traffic::addStep(frame, Steps::CEthernetEncapProcess_decap);
    // The higher process gets the payload while it is still attached to the received header, not a
    // detached copy.
    return higher->processReceive(carried, port, param, this, frame);
}

} // namespace Ethernet
