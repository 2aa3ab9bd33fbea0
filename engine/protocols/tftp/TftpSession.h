#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Param.h"
#include "engine/core/Process.h"
#include "engine/core/Timer.h"
#include "engine/devices/LineServices.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace File {
class CFileContent;
}
namespace Udp {
class CUdpProcess;
}

namespace Tftp {

class CTftpHeader;
class CTftpSession;
class CTftpSessionManager;

// What a transfer tells the one who started it. The session owns its callback.
class CTftpCallback
{
public:
    virtual ~CTftpCallback() = default;
    // The first block received, or the first block acknowledged.
    virtual void onStart() { }
    virtual void onBlockReceived() { }
    virtual void onBlockSent() { }
    // The content received or sent; the session keeps it.
    virtual void onComplete(const File::CFileContent* content) { }
    // Before each resend.
    virtual void onTimeout() { }
    // 0 when the last resend went unanswered, otherwise the code of the ERROR received (or of the refusal
    // when the session could not start).
    virtual void onError(int code) { }
    // Finished from outside.
    virtual void onAbort() { }
    // The receiving side's last chance to refuse the file, before its last block is acknowledged: 0 takes it;
    // another value is the TFTP error code sent back instead, with the text.
    virtual int checkReceived(const File::CFileContent* content, std::string* text) { return 0; }

    CTftpSession* getSession() const { return m_session; }
    void setSession(CTftpSession* session) { m_session = session; }

private:
    CTftpSession* m_session = nullptr;
};

// One side of one transfer: bound to a UDP port of its own, it sends and receives the blocks, acknowledges,
// resends on a timer (3000 ms, then 1000 ms longer each time, five resends) and reports to its callback.
// Its manager deletes it 1 ms after it closed; it never deletes itself.
class CTftpSession : public CProcess, public CJob
{
public:
    static constexpr int kBlockSize = 51200;
    static constexpr std::int64_t kFirstTimeout = 3000;
    static constexpr std::int64_t kTimeoutStep = 1000;
    static constexpr int kMaxResends = 5;
    static constexpr std::uint32_t kTrafficColour = 0xC0C0C0;

    CTftpSession(Device::CDevice* device, CTftpSessionManager* manager, bool client, const CIpAddress& peerAddress,
        std::uint32_t peerPort, CTftpCallback* callback);
    ~CTftpSession() override;

    // Binds a free UDP port; without a valid peer, a UDP process or a free port the session stays unbound.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    void processEvent(Device::CDeviceEvent*) override { }
    void reset() override { }

    void start(CommandSet::CTerminalLine* = nullptr) override { }
    // Closes the session and reports onAbort; nothing once it has ended.
    void finish() override;

    // An unbound session reports onError(0) at once, closes and answers false.
    bool startReceiving(const std::string& fileName, Traffic::CFrameInstance* frame);
    bool startSending(const std::string& fileName, const File::CFileContent* content, Traffic::CFrameInstance* frame);

    bool isBound() const { return m_localPort != 0; }
    bool isClosed() const { return m_closed; }
    bool isClient() const { return m_client; }
    bool isReceiving() const { return m_receiving; }
    std::uint32_t getLocalPort() const { return m_localPort; }
    std::uint32_t getPeerPort() const { return m_peerPort; }
    const CIpAddress& getPeerAddress() const { return m_peerAddress; }
    std::uint32_t getExpectedBlock() const { return m_expectedBlock; }
    int getRetryCount() const { return m_retryCount; }
    std::int64_t getTimeout() const { return m_timeout; }
    std::uint64_t getElapsedTime() const { return m_elapsed; }
    const std::string& getFileName() const { return m_fileName; }
    const File::CFileContent* getContent() const { return m_content.get(); }
    CTftpCallback* getCallback() const { return m_callback.get(); }

private:
    void sendPdu(const CTftpHeader& message, Traffic::CFrameInstance* frame, bool keep);
    void onTimer();
    void resetRetransmission();
    void recordElapsed();
    void close();
    void failUnbound();
    bool receiveData(const Traffic::CSignal* signal, const Param::CUdpParam* udp, Traffic::CFrameInstance* frame);
    bool receiveAck(const Traffic::CSignal* signal, const Param::CUdpParam* udp, Traffic::CFrameInstance* frame);
    void takePeerPort(const Param::CUdpParam* udp);
    int dataLengthOf(std::uint32_t block) const;

    CTftpSessionManager* m_manager; // the owner
    Udp::CUdpProcess* m_udp = nullptr; // not owned
    bool m_client;
    bool m_receiving = true;
    bool m_closed = false;
    CIpAddress m_peerAddress;
    std::uint32_t m_peerPort;
    std::uint32_t m_localPort = 0;
    std::unique_ptr<CTftpCallback> m_callback;
    std::string m_fileName;
    std::unique_ptr<File::CFileContent> m_content;
    std::uint32_t m_expectedBlock = 1;
    std::int64_t m_timeout = kFirstTimeout;
    int m_retryCount = 0;
    std::unique_ptr<CTftpHeader> m_lastMessage;
    Param::CUdpParam m_udpParam;
    CTimerHandle m_retransmissionTimer;
    std::uint64_t m_startTime = 0;
    std::uint64_t m_elapsed = 0;
};

// The table of a device's sessions (the client's or the server's). Sessions end inside their own handlers,
// so they are deleted 1 ms after they close.
class CTftpSessionManager : public CProcess
{
public:
    explicit CTftpSessionManager(Device::CDevice* device);
    // As reset.
    ~CTftpSessionManager() override;

    void init() override { }
    bool processReceive(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    void processEvent(Device::CDeviceEvent*) override { }
    // Finishes every session (each callback hears onAbort) and deletes them all.
    void reset() override;

    // Takes ownership.
    void addSession(CTftpSession* session);
    void deleteSessionLater(CTftpSession* session);
    int getSessionCount() const { return static_cast<int>(m_sessions.size()); }
    CTftpSession* getSessionAt(int index) const;

private:
    void deleteFinishedSessions();
    void clearSessions();

    std::vector<std::unique_ptr<CTftpSession>> m_sessions;
    std::vector<CTftpSession*> m_finished; // in m_sessions
    CTimerHandle m_cleanupTimer;
};

} // namespace Tftp
