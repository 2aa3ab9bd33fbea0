#pragma once

#include "engine/core/Process.h"
#include "engine/protocols/files/HttpPage.h"

#include <QtCore/QString>

namespace Device {
class CDevice;
}

namespace Zantrix {

// A configuration page of the home router: not HTML, only the page's name (its text) and the router that
// served it, from which the browser draws the router's form. "apply.cgi" is the one form handler.
class CZantrixConfigPage : public Http::CHttpPage
{
public:
    static constexpr int kSize = 100;

    explicit CZantrixConfigPage(const std::string& name = std::string(), Device::CDevice* device = nullptr,
        const QString& deviceName = QString());

    CZantrixConfigPage* clone() const override { return new CZantrixConfigPage(*this); }
    QString getClassName() const override { return QStringLiteral("CZantrixConfigPage"); }
    int getSize() const override { return kSize; }
    // The text content's element with class "CZantrixConfigPage" and IS_CGI.
    QDomElement serialize(QDomDocument& doc) const override;
    bool deserialize(const QDomElement& element) override;

    Device::CDevice* getDevice() const { return m_device; }
    const QString& getDeviceName() const { return m_deviceName; }
    // The web server sets both before each reply.
    void setDevice(Device::CDevice* device, const QString& name) override
    {
        m_device = device;
        m_deviceName = name;
    }
    bool isCgi() const { return m_cgi; }
    void setCgi(bool on) { m_cgi = on; }

    static void registerFactory();

protected:
    QString savedClassName() const override { return QStringLiteral("CZantrixConfigPage"); }

private:
    Device::CDevice* m_device = nullptr; // not owned, not saved
    QString m_deviceName;
    bool m_cgi = false;
};

// Keeps the home router in step with its addresses: the pool "zantrixPool" follows the LAN interface, and
// every address change rebuilds the port forwarding.
class CZantrixRouterEventHandler : public CProcess
{
public:
    explicit CZantrixRouterEventHandler(Device::CDevice* device = nullptr)
        : CProcess(device)
    {
    }

    void init() override { }
    bool processReceive(
        Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    bool processSend(
        Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    // Only address changes of exactly the port class's own event.
    void processEvent(Device::CDeviceEvent* event) override;
    void reset() override { }
};

} // namespace Zantrix
