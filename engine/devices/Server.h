#pragma once

#include "engine/devices/Pc.h"

#include <memory>

namespace Device {

// A PC that also offers services: a file system with the stores "tftp:" (the images of the routers and
// switches) and "http:" (the web pages), a TFTP server, a web server, a DNS server and a DHCP server with the
// pool "serverPool".
class CServer : public CPc
{
public:
    explicit CServer(const QString& name = QString());
    ~CServer() override;

    // The PC's items, then the DHCP, DNS, HTTP and TFTP subtrees.
    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    void populate(Activity::CTreeNode* node) override;

    int getDeviceType() const override { return eServer; }
    std::string getTypeName() const override { return "Server"; }
    QString getTranslatedTypeName() const override;
    // Closes the web server's connections, then the PC's factory state.
    void setDefaults() override;
    // Switching on makes an enabled web service listen again.
    void setPower(bool on) override;

    // The PC's element, then FILE_MANAGER, HTTP_SERVER, DNS_SERVER, DHCP_SERVER and TFTP_SERVER; a missing
    // one leaves its service as a new server has it.
    QDomElement serialize(QDomDocument& doc) const override;
    bool deserialize(const QDomElement& engine, QString* error = nullptr) override;

    CProcess* getFileManager() const { return m_fileManager.get(); }
    CProcess* getTftpServer() const { return m_tftpServer.get(); }
    CProcess* getWebServer() const { return m_webServer.get(); }
    CProcess* getDnsServer() const { return m_dnsServer.get(); }
    CProcess* getDhcpServer() const { return m_dhcpServer.get(); }

    // The pages a new server holds, in their order.
    static const char* const kPageNames[3];
    static QString pageText(int index);

private:
    CProcess* serviceFor(const QString& key) const;

    std::unique_ptr<CProcess> m_fileManager;
    std::unique_ptr<CProcess> m_tftpServer;
    std::unique_ptr<CProcess> m_webServer;
    std::unique_ptr<CProcess> m_dnsServer;
    std::unique_ptr<CProcess> m_dhcpServer;
};

} // namespace Device
