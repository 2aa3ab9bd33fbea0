#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/MacAddress.h"
#include "engine/devices/Device.h"

#include <cstdint>
#include <string>

namespace Port {

class CPort;

// Kinds of port events. Link and line-protocol changes and address changes go to the device's listeners
// only while the device is on; removal reaches them whatever the power, and a listener then only forgets the
// port: a device that is off sends nothing and starts no timer. Transmission, reception and link state for
// the encapsulation go straight to the port's single higher process.
enum EPortEventKind : std::int32_t {
    eLinkUp = 0, // device listeners
    eLinkDown = 1,
    eProtocolUp = 2,
    eProtocolDown = 3,
    eTransmissionOver = 6, // higher process: the port is free for the next frame
    eReceptionOver = 7, // higher process: the medium may be free
    eIpChanged = 8, // CPortIpChangedEvent
    eMacChanged = 9, // CPortMacChangedEvent
    eMediumDown = 10, // higher process: the link went down
    eMediumUp = 11, // higher process: the link is up; the encapsulation decides the line protocol
    eBandwidthChanged = 12, // CPortUIValueChangedEvent
    eDelayChanged = 13,
    eOspfCostChanged = 14,
    eSwitchportModeChanged = 15,
    eAccessVlanChanged = 16,
    eTrunkVlansChanged = 17,
    ePortRemoved = 18,
};

class CPortEvent : public Device::CDeviceEvent
{
public:
    CPortEvent(Device::CDevice* device, CPort* port, std::int32_t kind)
        : CDeviceEvent(device)
        , m_port(port)
        , m_kind(kind)
    {
    }

    std::string getClassName() const override { return "CPortEvent"; }
    CPort* getPort() const { return m_port; }
    std::int32_t getKind() const { return m_kind; }

private:
    CPort* m_port;
    std::int32_t m_kind;
};

// Kind 9; the port holds the new address already.
class CPortMacChangedEvent : public CPortEvent
{
public:
    CPortMacChangedEvent(
        Device::CDevice* device, CPort* port, const CMacAddress& previous, const CMacAddress& current)
        : CPortEvent(device, port, eMacChanged)
        , m_previous(previous)
        , m_current(current)
    {
    }

    std::string getClassName() const override { return "CPortMacChangedEvent"; }
    const CMacAddress& getPreviousAddress() const { return m_previous; }
    const CMacAddress& getNewAddress() const { return m_current; }

private:
    CMacAddress m_previous;
    CMacAddress m_current;
};

// Kind 8; the port holds the new address and mask already.
class CPortIpChangedEvent : public CPortEvent
{
public:
    CPortIpChangedEvent(Device::CDevice* device, CPort* port, const CIpAddress& previousAddress,
        const CIpAddress& previousMask)
        : CPortEvent(device, port, eIpChanged)
        , m_previousAddress(previousAddress)
        , m_previousMask(previousMask)
    {
    }

    std::string getClassName() const override { return "CPortIpChangedEvent"; }
    const CIpAddress& getPreviousAddress() const { return m_previousAddress; }
    const CIpAddress& getPreviousMask() const { return m_previousMask; }

private:
    CIpAddress m_previousAddress;
    CIpAddress m_previousMask;
};

// Kinds 12 to 14: a router-port setting changed; the event carries the value it had before.
class CPortUIValueChangedEvent : public CPortEvent
{
public:
    CPortUIValueChangedEvent(
        Device::CDevice* device, CPort* port, std::int32_t kind, std::int32_t previousValue)
        : CPortEvent(device, port, kind)
        , m_previousValue(previousValue)
    {
    }

    std::string getClassName() const override { return "CPortUIValueChangedEvent"; }
    std::int32_t getPreviousValue() const { return m_previousValue; }

private:
    std::int32_t m_previousValue;
};

} // namespace Port
