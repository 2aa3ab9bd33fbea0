#pragma once

#include "engine/core/Assessment.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/tftp/TftpSession.h"

#include <string>

namespace File {
class CFileContent;
}

namespace Tftp {

// The client of the routers and switches: the copy commands fetch and send files through its sessions.
class CTftpClient : public CTftpSessionManager
{
public:
    static constexpr const char* kClassName = "Tftp::CTftpClient";
    static constexpr std::uint32_t kServerPort = 69;

    explicit CTftpClient(Device::CDevice* device);

    // The new session, which owns the callback; it has already reported onError(0) when it could not bind
    // a port (no UDP, no free port, an invalid server address).
    CTftpSession* read(const CIpAddress& server, const std::string& fileName, CTftpCallback* callback);
    CTftpSession* write(
        const CIpAddress& server, const std::string& fileName, const File::CFileContent* content, CTftpCallback* callback);

private:
    CTftpSession* createSession(const CIpAddress& server, CTftpCallback* callback);
};

// The server of a server device: serves the files of "tftp:" on UDP port 69 and stores those written to it.
class CTftpServer : public CTftpSessionManager,
                    public Activity::CComparable,
                    public Activity::CInitialPopulator,
                    public Device::CSavedProcess,
                    public Device::CServiceSwitch
{
public:
    static constexpr const char* kClassName = "Tftp::CTftpServer";
    static constexpr std::uint32_t kPort = 69;
    static constexpr const char* kStore = "tftp:";

    explicit CTftpServer(Device::CDevice* device);
    // Switches off, giving port 69 back.
    ~CTftpServer() override;

    // Finds the device's UDP process; switching on needs it.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;

    // Nothing happens before init has found the UDP process.
    void setEnabled(bool on) override;
    bool isEnabled() const override { return m_enabled; }

    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    Activity::CTreeNode* getPopulateTree() override { return nullptr; }
    void populate(Activity::CTreeNode* node) override;

    // "TFTP_SERVER" with "ENABLED"; the files are the file manager's.
    QDomElement serialize(QDomDocument& doc) const override;
    // A switch that is not a number fails the read, which then changes nothing.
    bool deserialize(const QDomElement& element, QString* error) override;

private:
    void handleReadRequest(const std::string& fileName, const Param::CUdpParam& request, Traffic::CFrameInstance* frame);
    void handleWriteRequest(const std::string& fileName, const Param::CUdpParam& request, Traffic::CFrameInstance* frame);

    Udp::CUdpProcess* m_udp = nullptr; // not owned
    bool m_enabled = false;
};

// Stores what a client writes to the server, or refuses it before the last block is acknowledged.
class CTftpServerCallback : public CTftpCallback
{
public:
    CTftpServerCallback(Device::CDevice* device, const std::string& fileName)
        : m_device(device)
        , m_fileName(fileName)
    {
    }

    int checkReceived(const File::CFileContent* content, std::string* text) override;
    // Tells an open server window that the file list changed.
    void onComplete(const File::CFileContent* content) override;

private:
    Device::CDevice* m_device; // not owned
    std::string m_fileName;
};

} // namespace Tftp
