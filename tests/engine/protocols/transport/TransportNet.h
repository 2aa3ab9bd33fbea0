#pragma once

#include "engine/core/Process.h"
#include "engine/protocols/transport/TcpConnection.h"
#include "engine/protocols/transport/TcpProcess.h"
#include "engine/protocols/transport/UdpProcess.h"
#include "tests/engine/protocols/ip/IpTestNet.h"

#include "engine/core/IpAddress.h"
#include "engine/core/Pdu.h"

#include <memory>
#include <string>
#include <vector>

namespace TransportTest {

// Data of a given size.
class CData : public Traffic::CPdu
{
public:
    explicit CData(int size)
        : m_size(size)
    {
    }
    CData* clone() const override { return new CData(*this); }
    int getSize() const override { return m_size; }

private:
    int m_size;
};

// The transport layers joined above a test host's IP layer, as the PC builds them (6 TCP, 17 UDP).
struct CTransport
{
    explicit CTransport(IpTest::CHost* host);
    ~CTransport();

    IpTest::CHost* host;
    std::unique_ptr<Tcp::CTcpProcess> tcp;
    std::unique_ptr<Udp::CUdpProcess> udp;
};

// A small application: binds, listens, opens, sends and records what reaches it.
class CApp : public CProcess
{
public:
    explicit CApp(Device::CDevice* device, Test::CSimTime* time = nullptr);

    void init() override { }
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    void processEvent(Device::CDeviceEvent* event) override;

    struct CReceived
    {
        int size;
        std::string from; // "address:port" for UDP, empty for TCP
        Tcp::CTcpConnection* connection;
    };
    std::vector<CReceived> received;
    std::vector<int> events; // TCP event codes, in order
    std::vector<std::uint64_t> eventTimes;
    bool acceptRequests = true; // the answer to event 2

private:
    Test::CSimTime* m_time;
};

// Sits between a port's Ethernet encapsulation and its CSMA/CD, records every TCP segment sent and can
// drop the next pure acknowledgements, as a bad cable would.
class CTap : public CProcess
{
public:
    CTap(IpTest::CHost* host, Test::CSimTime& time);
    ~CTap() override; // restores the wiring

    void init() override { }
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent*) override { }

    struct CSegment
    {
        std::uint64_t time;
        std::string flags;
        std::uint32_t sequence;
        std::uint32_t acknowledgement;
        bool payload;
        std::string to; // destination address
    };
    std::vector<CSegment> sent;
    int dropPureAcks = 0;
    bool dropAll = false; // every TCP segment

private:
    IpTest::CHost* m_host;
    Test::CSimTime& m_time;
};

// Sends what reaches it nowhere; counts the sends, as the IP layer would see them.
class CRecordingIp : public CProcess
{
public:
    using CProcess::CProcess;
    void init() override { }
    bool processReceive(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    bool processSend(Traffic::CSignal* signal, Port::CPort*, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance*) override;
    void processEvent(Device::CDeviceEvent*) override { }
    std::vector<std::unique_ptr<Traffic::CPdu>> sent;
    std::vector<CIpAddress> sources, destinations;
    std::vector<CProcess*> callers;
};

// "STATE" of every "The device sets the connection state" step recorded at the device, in event order.
std::vector<std::string> statesAt(const Simulation::CSimulation& simulation, const Device::CDevice* device);
// The texts of every step recorded at the device, in order.
std::vector<std::string> stepTextsAt(const Simulation::CSimulation& simulation, const Device::CDevice* device);
bool contains(const std::vector<std::string>& texts, const std::string& text);

} // namespace TransportTest
