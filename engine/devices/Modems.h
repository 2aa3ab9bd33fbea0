#pragma once

#include "engine/devices/Device.h"

#include <memory>

namespace Device {

// A customer-premises modem: its relay copies every frame that arrives on one port out of the other. The
// Ethernet port sits right under the relay; the line-side port under the kind's signalling process. No
// settings of its own.
class CModem : public CDevice
{
public:
    ~CModem() override;

    // Resets the relay, which holds no state.
    void setDefaults() override;
    void addPort(Port::CPort* port) override;
    // The signalling process stays for a line-side port added later.
    void removePort(Port::CPort* port) override;

    CProcess* getRelay() const { return m_relay.get(); }
    CProcess* getSignaling() const { return m_signaling.get(); }

protected:
    CModem(const QString& name, const char* signalingClass);

private:
    std::unique_ptr<CProcess> m_relay;
    std::unique_ptr<CProcess> m_signaling;
};

class CDslModem : public CModem
{
public:
    explicit CDslModem(const QString& name = QString());
    ~CDslModem() override;

    int getDeviceType() const override { return eDslModem; }
    std::string getTypeName() const override { return "DslModem"; }
    QString getTranslatedTypeName() const override;
};

class CCableModem : public CModem
{
public:
    explicit CCableModem(const QString& name = QString());
    ~CCableModem() override;

    int getDeviceType() const override { return eCableModem; }
    std::string getTypeName() const override { return "CableModem"; }
    QString getTranslatedTypeName() const override;
};

} // namespace Device
