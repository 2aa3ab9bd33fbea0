#pragma once

#include "engine/core/Assessment.h"
#include "engine/core/Process.h"

#include <QtCore/QString>
#include <QtXml/QDomDocument>

#include <functional>
#include <string>

namespace Device {

class CDevice;

// The device kinds build their protocol processes by class name ("Repeating::CRepeaterProcess",
// "Wireless::CWirelessServerProcess", ...), so that the device library needs none of the protocol libraries.
// Each protocol family registers its classes at engine start-up; a name that no family has registered gets a
// stand-in, so that a device is whole also where a test builds it without the families it does not test.
// Processes made for one port (the LMI and telephone signalling) get it; others get null.
using ProcessCreator = std::function<CProcess*(CDevice* device, Port::CPort* port)>;

// A name registered again keeps only the later creator; an empty creator removes the name.
void registerProcessClass(const std::string& className, ProcessCreator creator);
bool isProcessClassRegistered(const std::string& className);
// A new process of the registered class, or a stand-in of that name; owned by the caller, never null.
CProcess* createProcess(const std::string& className, CDevice* device, Port::CPort* port = nullptr);

// A process the device writes into its element and whose items it puts into its check tree (the wireless
// server, the DHCP and DNS clients, the servers of a server device).
class CSavedProcess
{
public:
    virtual ~CSavedProcess() = default;
    // Its element ("WIRELESS_SERVER", "DHCP_CLIENT", ...).
    virtual QDomElement serialize(QDomDocument& doc) const = 0;
    // False with a message, the process unchanged, when the element cannot be read.
    virtual bool deserialize(const QDomElement& element, QString* error) = 0;
};

// What the access point and the home router set on their wireless server.
class CWirelessServerSettings
{
public:
    virtual ~CWirelessServerSettings() = default;
    virtual void setSsid(const QString& ssid) = 0;
    virtual QString getSsid() const = 0;
    // The wireless port it serves (null when none).
    virtual void setServedPort(CProcess* port) = 0;
};

// Stands in for a process whose family is not registered: it accepts any wiring, passes what comes up to its
// first higher process and what goes down to its first lower process, and changes nothing else.
class CStandInProcess : public CProcess
{
public:
    CStandInProcess(const std::string& className, CDevice* device);

    const std::string& getClassName() const { return m_className; }

    void init() override { }
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent*) override { }

private:
    std::string m_className;
};

} // namespace Device
