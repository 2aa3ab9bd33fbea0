#pragma once

#include "engine/core/FlatMap.h"
#include "engine/core/Process.h"
#include "engine/devices/HostServices.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"

#include <optional>

namespace Traffic {
class CPdu;
}

namespace Ethernet {

// The framing process of an Ethernet interface: it wraps what a higher process sends in the header kind of
// that process's frame-type key and hands frames coming up to the process registered for their key.
class CEthernetEncapProcess : public CProcess, public Device::CHigherProcessMap
{
public:
    explicit CEthernetEncapProcess(Device::CDevice* device = nullptr);

    // At least one higher and exactly one lower process.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    // Needs a Param::CEthernetEncapParam (its destination); a sender without a key is refused (false).
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent*) override { }

    // The process sends frames of this key and receives them; replaces earlier values of either.
    void addEntryToMapTable(CProcess* higher, const CEthernetTypeKey& key);
    // The device builders' packed form of the same (Device::ethernetTypeKey).
    void mapHigherProcess(std::uint64_t key, CProcess* higher) override;
    std::optional<CEthernetTypeKey> findTypeKey(CProcess* higher) const;
    CProcess* findHigherProcess(const CEthernetTypeKey& key) const;
    // The header chain for one send; the caller owns it and the PDU sits innermost.
    CEthernetHeader* buildFrame(Traffic::CPdu* pdu, const CMacAddress& destination, Port::CPort* port,
        const CEthernetTypeKey& key) const;
    // The key of a received frame and the PDU it carries, or no key for a frame nobody can take.
    static std::optional<CEthernetTypeKey> keyOf(const CEthernetHeader* frame, Traffic::CSignal** carried);
    // The frame is for this port: its own address, broadcast, or a reserved group address.
    static bool isForPort(const CEthernetHeader* frame, const Port::CPort* port);

protected:
    // Gives the chain back: detaches the sender's PDU from the innermost header and deletes the headers.
    static void releaseFrame(CEthernetHeader* frame);

    CProcess* m_lowerProcess = nullptr; // not owned
    Util::CFlatMap<CProcess*, CEthernetTypeKey> m_keyByProcess;
    Util::CFlatMap<CEthernetTypeKey, CProcess*> m_processByKey;
};

} // namespace Ethernet
