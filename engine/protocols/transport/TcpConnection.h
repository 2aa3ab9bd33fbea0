#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Param.h"
#include "engine/core/Timer.h"
#include "engine/devices/Device.h"

#include <QtCore/QString>

#include <cstdint>
#include <deque>
#include <memory>

class CProcess;

namespace Traffic {
class CFrameInstance;
class CPdu;
class CUserTraffic;
} // namespace Traffic

namespace Tcp {

class CTcpHeader;
class CTcpConnection;
class CTcpProcess;

// Both ends of a connection. Ordered by the local end, then the remote end; an end by address, then port.
struct CSocketPair
{
    CSocketPair() = default;
    CSocketPair(const CIpAddress& localAddress, std::uint32_t localPort, const CIpAddress& remoteAddress,
        std::uint32_t remotePort)
        : localAddress(localAddress)
        , localPort(localPort)
        , remoteAddress(remoteAddress)
        , remotePort(remotePort)
    {
    }

    bool operator==(const CSocketPair& other) const;
    bool operator!=(const CSocketPair& other) const { return !(*this == other); }
    bool operator<(const CSocketPair& other) const;

    CIpAddress localAddress; // not valid while unspecified
    std::uint32_t localPort = 0;
    CIpAddress remoteAddress;
    std::uint32_t remotePort = 0;
};

// What a connection tells its higher process.
class CTcpEvent : public Device::CDeviceEvent
{
public:
    enum ECode : int {
        eEstablished = 0,
        eTimedOut = 1, // aborted by a timer or the retransmission limit
        eConnectionRequest = 2, // names the new connection; answer with setAccepted(true) to accept it
        eClosedByPeer = 3,
        eReset = 4, // refused or reset by a SYN or RST
    };

    CTcpEvent(Device::CDevice* device, CTcpConnection* connection, int code)
        : CDeviceEvent(device)
        , m_connection(connection)
        , m_code(code)
    {
    }
    std::string getClassName() const override { return "ETcpEvent"; }
    CTcpConnection* getConnection() const { return m_connection; }
    int getCode() const { return m_code; }

private:
    CTcpConnection* m_connection;
    int m_code;
};

// The record that carries a connection between TCP and its applications: applications hand it to
// CTcpProcess::processSend, and receive their data with it.
class CTcpConnectionParam : public Param::CParam
{
public:
    explicit CTcpConnectionParam(CTcpConnection* connection)
        : m_connection(connection)
    {
    }
    std::string getClassName() const override { return "CTcpConnectionParam"; }
    CTcpConnection* getConnection() const { return m_connection; }

private:
    CTcpConnection* m_connection; // borrowed; the TCP process checks it against its table
};

// One end of a TCP connection: its state machine, its counters (which count segments, from 0), its send
// queue (stop and wait, pieces of 1380 bytes) and its four timers. Owned by its TCP process, which deletes
// it when its close timer expires or on reset, without telling anyone: applications stop using a connection
// after close() or after events 1, 3 and 4.
class CTcpConnection
{
public:
    enum EState : int {
        eClosed = 0,
        eSynSent = 1,
        eSynReceived = 2,
        eEstablished = 3,
        eListen = 4,
        eFinWait1 = 5,
        eTimedWait = 6,
        eCloseWait = 7,
        eFinWait2 = 8,
        eLastAck = 9,
        eClosing = 10,
    };

    static constexpr std::uint32_t kMaxSegmentSize = 1380;
    static constexpr std::uint32_t kRetransmissionTimeout = 100; // ms
    static constexpr std::uint32_t kMaxTransmissions = 10; // the 10th expiry aborts
    static constexpr std::uint32_t kIdleTimeout = 300000; // ms
    static constexpr std::uint32_t kCloseTimeout = 10000; // ms until the connection is deleted
    static constexpr std::uint32_t kTimerColor = 0xA0DAB4; // events of timer-driven segments

    CTcpConnection(const CSocketPair& pair, std::uint32_t connectTimeout, CTcpProcess* process,
        CProcess* higher, bool activeOpen);
    // Cancels the timers and releases what the send queue holds.
    ~CTcpConnection();
    CTcpConnection(const CTcpConnection&) = delete;
    CTcpConnection& operator=(const CTcpConnection&) = delete;

    void setState(int state, Traffic::CFrameInstance* frame);
    int getState() const { return m_state; }
    QString getStateName() const;
    static QString stateName(int state);

    CSocketPair getSocketPair() const { return m_pair; }
    void setSocketPair(const CSocketPair& pair) { m_pair = pair; }
    bool isActiveOpen() const { return m_activeOpen; }
    bool isListening() const { return m_state == eListen; }
    CProcess* getHigherProcess() const { return m_higher; }
    void setAskAccept(bool ask) { m_askAccept = ask; }
    bool getAskAccept() const { return m_askAccept; }
    void setAccepted(bool accepted) { m_accepted = accepted; }
    std::uint32_t getConnectTimeout() const { return m_connectTimeout; }

    // Queues a copy of the PDU and sends it when nothing else is outstanding.
    bool sendData(const Traffic::CPdu* pdu, Traffic::CFrameInstance* frame);
    bool receiveSegment(const CTcpHeader& header, Port::CPort* port, const Param::CIpParam& param,
        Traffic::CFrameInstance* frame);
    bool close(Traffic::CFrameInstance* frame);
    bool abort(Traffic::CFrameInstance* frame);
    // How long nothing was sent or received; 0 while the idle timer does not run.
    std::uint64_t getIdleTime() const;

    std::uint32_t getSendSequenceNumber() const { return m_sendSequence; }
    std::uint32_t getExpectedSequenceNumber() const { return m_expectedSequence; }
    std::uint32_t getRetransmissionCount() const { return m_retransmissionCount; }
    std::size_t getSendQueueLength() const { return m_sendQueue.size(); }
    bool isCloseTimerRunning() const { return m_closeTimer.isPending(); }
    bool isRetransmissionTimerRunning() const { return m_retransmissionTimer.isPending(); }

private:
    struct CQueued
    {
        std::unique_ptr<Traffic::CPdu> pdu;
        Traffic::CUserTraffic* traffic; // counted with the simulation controller, may be null
    };
    using Callback = void (CTcpConnection::*)();

    bool sendSegment(std::uint8_t flags, Traffic::CFrameInstance* frame);
    bool sendResetTo(const CTcpHeader& header, const Param::CIpParam& param, Traffic::CFrameInstance* frame);
    bool processSegment(const CTcpHeader& header, Port::CPort* port, const Param::CIpParam& param,
        Traffic::CFrameInstance* frame);
    bool acceptConnectionRequest(const CTcpHeader& header, const Param::CIpParam& param,
        Traffic::CFrameInstance* frame);
    bool resetConnection(Traffic::CFrameInstance* frame);
    bool peerClosed(Traffic::CFrameInstance* frame);
    void segmentAcknowledged(Traffic::CFrameInstance* frame);
    void advanceSendQueue();
    void dropSendQueue();
    bool deliverData(const CTcpHeader& header, Port::CPort* port, Traffic::CFrameInstance* frame);
    void notifyHigherProcess(int code);
    void startTimer(CTimerHandle& handle, std::uint32_t duration, Callback callback);
    Traffic::CFrameInstance* createFrameInstance();
    void finishFrameInstance(Traffic::CFrameInstance* frame);

    void onConnectTimeout();
    void onIdleTimeout();
    void onCloseTimeout();
    void onRetransmissionTimeout();

    CSocketPair m_pair;
    CTcpProcess* m_process; // the owner
    CProcess* m_higher; // not owned
    bool m_activeOpen;
    int m_state = eClosed;
    std::uint32_t m_sendSequence = 0;
    std::uint32_t m_expectedSequence = 0;
    bool m_askAccept = false;
    bool m_accepted = false;
    std::deque<CQueued> m_sendQueue;
    std::uint8_t m_controlFlags = 0; // of the outstanding control segment, less PSH and ACK (SYN+ACK keeps it)
    std::uint32_t m_retransmissionCount = 0;
    std::uint32_t m_maxSegmentSize = kMaxSegmentSize;
    std::uint32_t m_piecesSent = 1;
    std::uint32_t m_connectTimeout;
    std::uint32_t m_retransmissionTimeout = kRetransmissionTimeout;
    CTimerHandle m_connectTimer;
    CTimerHandle m_idleTimer;
    CTimerHandle m_closeTimer;
    CTimerHandle m_retransmissionTimer;
};

} // namespace Tcp
