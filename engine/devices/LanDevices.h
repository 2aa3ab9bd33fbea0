#pragma once

#include "engine/devices/Device.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Device {

// Repeats every signal that arrives on one port out of all the others: the repeater process sits above every
// port, the loop breaker above it listens to the device's events. No IP stack, no settings of its own.
class CHub : public CDevice
{
public:
    explicit CHub(const QString& name = QString());
    ~CHub() override;

    // The "Speed" items: the speed against the item's value, else against the other hub's.
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    // Recognises "Speed" items and applies nothing from them.
    void populate(Activity::CTreeNode* node) override;

    int getDeviceType() const override { return eHub; }
    std::string getTypeName() const override { return "Hub"; }
    QString getTranslatedTypeName() const override;
    // Every port back to its defaults (a hub's ports negotiate their bandwidth, never their duplex).
    void setDefaults() override;
    std::int64_t getProcessingDelay() override { return 1; }
    void addPort(Port::CPort* port) override;
    void removePort(Port::CPort* port) override;

    std::int32_t getSpeed() const { return m_speed; }
    CProcess* getRepeaterProcess() const { return m_repeater.get(); }
    CProcess* getLoopBreaker() const { return m_loopBreaker.get(); }

protected:
    // The hub's own port settings; a repeater leaves the ports' negotiation alone.
    virtual void setNegotiation(Port::CPort* port);

private:
    std::int32_t m_speed = 100000;
    std::unique_ptr<CProcess> m_repeater;
    std::unique_ptr<CProcess> m_loopBreaker;
};

class CRepeater : public CHub
{
public:
    explicit CRepeater(const QString& name = QString());

    int getDeviceType() const override { return eRepeater; }
    std::string getTypeName() const override { return "Repeater"; }
    QString getTranslatedTypeName() const override;

protected:
    void setNegotiation(Port::CPort*) override { }
};

// Bridges its wired Ethernet ports and its wireless port through the access-point switcher and serves the
// access-point side of the wireless protocol; its antenna joins the medium of the current network.
class CAccessPoint : public CDevice
{
public:
    explicit CAccessPoint(const QString& name = QString());
    ~CAccessPoint() override;

    // The device's items and the wireless server's subtree.
    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;

    int getDeviceType() const override { return eAccessPoint; }
    std::string getTypeName() const override { return "AccessPoint"; }
    QString getTranslatedTypeName() const override;
    // Powering off keeps the wireless settings.
    void setDefaults() override { }
    // A change recomputes the antennas' coverage.
    void setPower(bool on) override;
    void addPort(Port::CPort* port) override;
    void removePort(Port::CPort* port) override;
    // Moves the antennas along.
    void setPosition(const CPoint3D& position) override;

    // The common element with the wireless server's element last.
    QDomElement serialize(QDomDocument& doc) const override;
    // The common part, then WIRELESS_SERVER when there is one.
    bool deserialize(const QDomElement& engine, QString* error = nullptr) override;

    CProcess* getSwitcher() const { return m_switcher.get(); }
    CProcess* getWirelessServer() const { return m_wirelessServer.get(); }
    // The SSID of the wireless server, when it offers its settings (empty otherwise).
    QString getSsid() const;

private:
    void deletePortProcess(CProcess* process);

    std::unique_ptr<CProcess> m_switcher;
    std::unique_ptr<CProcess> m_wirelessServer;
    std::vector<std::unique_ptr<CProcess>> m_portProcesses; // CSMA/CD, wireless encapsulation, CSMA/CA
};

} // namespace Device
