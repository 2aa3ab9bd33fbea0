#pragma once

#include "engine/core/Timer.h"
#include "engine/devices/HostServices.h"
#include "engine/ports/KeepAlive.h"
#include "engine/ports/RouterPort.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Ppp {

class CChapProcess;
class CPAPProcess;
class CPhoneSignaling;

// PPP on a serial or modem port: frames the upper processes' packets, negotiates with a small LCP, starts PAP
// or CHAP when asked, and raises the line protocol only when both directions are satisfied; keeps it with
// echo keepalives.
class CPppProcess : public Port::CPortKeepAliveProcess,
                    public Device::CHigherProcessMap,
                    public Port::CEncapsulationCheckItems
{
public:
    static constexpr std::int64_t kNegotiationPeriod = 5000; // ms
    enum EAuthentication : int { eNone = 0, eChap = 1, ePap = 2, ePapChap = 3, eChapPap = 4 };
    enum ESide : int { ePeer = 0, eOwn = 1 };

    CPppProcess(Port::CPort* port, Device::CDevice* device);
    ~CPppProcess() override;

    // At least one higher process and exactly one lower process, the phone signalling; links CHAP and PAP
    // above (protocols 0xC223 and 0xC023) after the device's own higher processes.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    // Link up and down of its own port, as a device listener.
    void processEvent(Device::CDeviceEvent* event) override;
    void reset() override;
    void setKeepAliveEnabled(bool enabled) override;

    // The process must be linked above already; throws otherwise.
    void addEntryToMapTable(CProcess* higher, std::uint16_t protocol);
    void mapHigherProcess(std::uint64_t key, CProcess* higher) override;
    std::uint16_t findProtocolForProcess(CProcess* process) const;
    CProcess* findProcessForProtocol(std::uint16_t protocol) const;

    void start();
    void stop();
    // 0 none, 1 CHAP, 2 PAP, 3 PAP then CHAP, 4 CHAP then PAP; false for anything else, nothing changed.
    bool setAuthentication(int value);
    int getAuthentication() const { return m_authentication; }
    // "PPP" with its "Authentication" under a router port's check subtree.
    QString getCheckItemKey() const override;
    Activity::CTreeNode* compareEncapsulation(const Port::CPort& port) const override;
    void compareEncapsulationWith(Activity::CTreeNode* node, const Port::CPort& port,
        const Port::CEncapsulationCheckItems& answer, const Port::CPort& answerPort) const override;
    void populateEncapsulation(Activity::CTreeNode* node, Port::CPort& port) override;
    // Side 1: the peer accepts this side; side 0: this side accepts the peer.
    void setAuthenticationResult(int side, bool accepted);

    bool isRunning() const { return m_running; }
    bool isOwnAccepted() const { return m_ownAccepted; }
    bool isPeerAccepted() const { return m_peerAccepted; }
    Port::CPort* getPort() const { return m_port; }
    CChapProcess* getChap() const { return m_chap.get(); }
    CPAPProcess* getPap() const { return m_pap.get(); }
    CPhoneSignaling* getSignaling() const { return m_lower; }

private:
    void sendLcp(std::uint32_t code, std::uint32_t option);
    void startNegotiation();
    void setLineProtocol(bool up);
    void onKeepAliveTimer();
    void onNegotiationTimer();
    void startDeadTimer();
    void handleLcp(std::uint32_t code, std::uint32_t option);
    bool isAuthProcess(const CProcess* process) const;

    Port::CPort* m_port;
    CPhoneSignaling* m_lower = nullptr;
    bool m_running = false;
    int m_authentication = eNone;
    bool m_ownAccepted = false;
    bool m_peerAccepted = false;
    bool m_requestReceived = false;
    CTimerHandle m_keepAliveTimer;
    CTimerHandle m_negotiationTimer; // also the dead timer while up
    std::map<CProcess*, std::uint16_t> m_protocolByProcess;
    std::map<std::uint16_t, CProcess*> m_processByProtocol;
    std::unique_ptr<CChapProcess> m_chap;
    std::unique_ptr<CPAPProcess> m_pap;
};

} // namespace Ppp
