#pragma once

#include "engine/core/Assessment.h"
#include "engine/core/Process.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/ProcessFactory.h"

#include <cstdint>
#include <string>

namespace Tcp {
class CTcpConnection;
class CTcpProcess;
} // namespace Tcp

namespace Http {

class CHttpPage;
class CHttpRequest;
class CHttpResponse;

// The web service of servers (and of the home router): it listens on TCP port 80, checks the login when one
// is set and answers with a page of the file system's "http:" store, or with an error status.
class CHttpServer : public CProcess,
                    public Activity::CComparable,
                    public Activity::CInitialPopulator,
                    public Device::CSavedProcess,
                    public Device::CServiceSwitch,
                    public Device::CWebLogin
{
public:
    static constexpr const char* kClassName = "Http::CHttpServer";
    static constexpr std::uint32_t kPort = 80;

    explicit CHttpServer(Device::CDevice* device = nullptr);
    ~CHttpServer() override;

    // Marks the service on and listens on port 80 (again, when the TCP process forgot the listener).
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    // Accepts the connection requests on the listening port.
    void processEvent(Device::CDeviceEvent* event) override;
    // Closes the listener; the switch stays as it is.
    void reset() override;

    // Off closes the listener; on listens.
    void setEnabled(bool on) override;
    bool isEnabled() const override { return m_enabled; }
    std::uint32_t getPort() const override { return m_port; }
    // Kept until the service next starts, which listens on port 80 again.
    void setPort(std::uint16_t port) { m_port = port; }

    // An empty user name and password mean no login; either one set means the request must carry both.
    void setUserName(const QString& name) override { m_userName = name.toStdString(); }
    void setPassword(const QString& password) override { m_password = password.toStdString(); }
    QString getUserName() const override { return QString::fromStdString(m_userName); }
    QString getPassword() const override { return QString::fromStdString(m_password); }

    // The page of "http:" for the path ("index.html", else "index.asp", for the empty path); null when there
    // is none or the file is no web page. Before a reply the page learns which device serves it.
    CHttpPage* getPage(const std::string& path) const;
    bool answerRequest(const CHttpRequest& request, Tcp::CTcpConnection* connection, Traffic::CFrameInstance* frame);
    bool sendResponse(CHttpResponse& response, Tcp::CTcpConnection* connection, Traffic::CFrameInstance* frame);

    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    Activity::CTreeNode* getPopulateTree() override { return nullptr; }
    void populate(Activity::CTreeNode* node) override;

    // "HTTP_SERVER" with "ENABLED", "USERNAME" and "PASSWORD".
    QDomElement serialize(QDomDocument& doc) const override;
    // Children by position; an empty USERNAME or PASSWORD keeps the value; a switch that is no number fails
    // the read, which then changes nothing.
    bool deserialize(const QDomElement& element, QString* error) override;

private:
    void closeListener();

    bool m_enabled = true;
    std::uint32_t m_port = 0;
    std::string m_userName;
    std::string m_password;
    Tcp::CTcpProcess* m_tcp = nullptr; // not owned
    Tcp::CTcpConnection* m_listener = nullptr; // owned by the TCP process
};

} // namespace Http
