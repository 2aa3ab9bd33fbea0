#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/MacAddress.h"

#include <string>

namespace Port {
class CPort;
}
namespace Link {
class CAntenna;
}
namespace Traffic {
class CSignal;
class CFrameInstance;
} // namespace Traffic

namespace Param {

// The side information handed with a packet to processReceive and processSend.
// The caller owns the record (usually on its stack); each layer tests the
// record's dynamic type. Pointers in records are borrowed, never owned.
class CParam
{
public:
    CParam() = default;
    virtual ~CParam() = default;

    virtual std::string getClassName() const;

    // Set by the routing process on a forwarded packet; null when the device originates it.
    Port::CPort* getArrivalPort() const { return m_arrivalPort; }
    void setArrivalPort(Port::CPort* port) { m_arrivalPort = port; }

    Port::CPort* m_arrivalPort = nullptr;
};

class CIpParam : public CParam
{
public:
    std::string getClassName() const override;

    const CIpAddress& getDestination() const { return m_destination; }
    void setDestination(const CIpAddress& address) { m_destination = address; }
    const CIpAddress& getSecondAddress() const { return m_secondAddress; }
    void setSecondAddress(const CIpAddress& address) { m_secondAddress = address; }
    // Sending: the address to send from; receiving: the sender, where a reply goes.
    const CIpAddress& getSenderAddress() const { return m_source; }
    void setSource(const CIpAddress& address) { m_source = address; }
    int getValue() const { return m_value; } // time-to-live
    void setValue(int value) { m_value = value; }

    CIpAddress m_destination;
    CIpAddress m_secondAddress;
    CIpAddress m_source;
    int m_value = 0;
};

class CArpParam : public CParam
{
public:
    const CIpAddress& getAddress() const { return m_address; }
    void setAddress(const CIpAddress& address) { m_address = address; }

    CIpAddress m_address; // the address to resolve
};

class CEthernetEncapParam : public CParam
{
public:
    CEthernetEncapParam(const CMacAddress& destination, int frameType)
        : m_destination(destination)
        , m_frameType(frameType)
    {
    }

    const CMacAddress& getDestination() const { return m_destination; }
    void setDestination(const CMacAddress& address) { m_destination = address; }
    int getFrameType() const { return m_frameType; }
    void setFrameType(int frameType) { m_frameType = frameType; }

    CMacAddress m_destination;
    int m_frameType;
};

class CFrameRelayParam : public CParam
{
public:
    std::string getClassName() const override;

    int getDlci() const { return m_dlci; }
    void setDlci(int dlci) { m_dlci = dlci; }
    const CIpAddress& getAddress() const { return m_address; }
    void setAddress(const CIpAddress& address) { m_address = address; }
    int getMapValue() const { return m_mapValue; }
    void setMapValue(int value) { m_mapValue = value; }

    int m_dlci = 0; // of the map entry the frame is sent through
    CIpAddress m_address;
    // The map entry's value of that kind, or the interface's when the entry's is 2.
    int m_mapValue = 0;
};

class CTcpParam : public CParam
{
public:
    CTcpParam() = default;
    CTcpParam(const CIpAddress& destination, int sourcePort, int destinationPort);
    CTcpParam(const CIpAddress& source, const CIpAddress& destination, int sourcePort, int destinationPort);

    virtual std::string getName() const;

    const CIpAddress& getFirstAddress() const { return m_firstAddress; }
    void setFirstAddress(const CIpAddress& address) { m_firstAddress = address; }
    const CIpAddress& getSecondAddress() const { return m_secondAddress; }
    void setSecondAddress(const CIpAddress& address) { m_secondAddress = address; }
    int getFirstPort() const { return m_firstPort; }
    void setFirstPort(int port) { m_firstPort = port; }
    int getSecondPort() const { return m_secondPort; }
    void setSecondPort(int port) { m_secondPort = port; }

    CIpAddress m_firstAddress; // source
    CIpAddress m_secondAddress; // destination
    int m_firstPort = 0; // source port
    int m_secondPort = 0; // destination port
};

class CUdpParam : public CParam
{
public:
    CUdpParam() = default;
    CUdpParam(const CIpAddress& destination, int sourcePort, int destinationPort);
    CUdpParam(const CIpAddress& source, const CIpAddress& destination, int sourcePort, int destinationPort);

    virtual std::string getName() const;

    const CIpAddress& getSourceAddress() const { return m_sourceAddress; }
    void setSourceAddress(const CIpAddress& address) { m_sourceAddress = address; }
    const CIpAddress& getDestinationAddress() const { return m_destinationAddress; }
    void setDestinationAddress(const CIpAddress& address) { m_destinationAddress = address; }
    int getSourcePort() const { return m_sourcePort; }
    void setSourcePort(int port) { m_sourcePort = port; }
    int getDestinationPort() const { return m_destinationPort; }
    void setDestinationPort(int port) { m_destinationPort = port; }

    CIpAddress m_sourceAddress;
    CIpAddress m_destinationAddress;
    int m_sourcePort = 0;
    int m_destinationPort = 0;
};

// The data of a cable's delivery timer: one transmission to the far end.
class CCableParam : public CParam
{
public:
    CCableParam(Port::CPort* sendingPort, Port::CPort* receivingPort, Traffic::CSignal* signal,
        Traffic::CFrameInstance* frameInstance, int value);

    virtual std::string getName() const;

    Port::CPort* getSendingPort() const { return m_sendingPort; }
    Port::CPort* getReceivingPort() const { return m_receivingPort; }
    Traffic::CSignal* getSignal() const { return m_signal; }
    Traffic::CFrameInstance* getFrameInstance() const { return m_frameInstance; }
    int getValue() const { return m_value; }

    Port::CPort* m_sendingPort;
    Port::CPort* m_receivingPort; // the far end of the cable
    Traffic::CSignal* m_signal; // the copy in flight
    Traffic::CFrameInstance* m_frameInstance;
    int m_value;
};

// The data of a wireless medium's delivery timer: one transmission to one port.
class CAntennaParam : public CParam
{
public:
    CAntennaParam(Link::CAntenna* antenna, Port::CPort* receivingPort, Traffic::CSignal* signal,
        Traffic::CFrameInstance* frameInstance, int value);

    virtual std::string getName() const;

    Link::CAntenna* getAntenna() const { return m_antenna; }
    Port::CPort* getReceivingPort() const { return m_receivingPort; }
    Traffic::CSignal* getSignal() const { return m_signal; }
    Traffic::CFrameInstance* getFrameInstance() const { return m_frameInstance; }
    int getValue() const { return m_value; }

    Link::CAntenna* m_antenna; // the wireless medium
    Port::CPort* m_receivingPort;
    Traffic::CSignal* m_signal;
    Traffic::CFrameInstance* m_frameInstance;
    int m_value;
};

} // namespace Param
