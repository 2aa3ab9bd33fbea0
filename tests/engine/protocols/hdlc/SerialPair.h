#pragma once

#include "engine/devices/Router.h"
#include "engine/ports/KeepAlive.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

namespace Test {

// Two catalogue routers, R1 Serial2/0 10.0.0.1/24 (the clocking end) and R2 Serial2/0 10.0.0.2/24, booted,
// interfaces on; `join` lays the serial cable.
class CSerialPair : public ::testing::Test
{
protected:
    CWiredNetwork net;
    Device::CRouter* r1 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R1");
    Device::CRouter* r2 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R2");
    Link::CSerial* cable = nullptr;
    std::uint64_t joinedAt = 0;

    void SetUp() override
    {
        ASSERT_NE(r1, nullptr);
        ASSERT_NE(r2, nullptr);
        ASSERT_TRUE(net.time.runUntilDone([this] { return !r1->isBooting() && !r2->isBooting(); }, 60000));
        ASSERT_TRUE(CWiredNetwork::setAddress(r1, "Serial2/0", "10.0.0.1", "255.255.255.0"));
        ASSERT_TRUE(CWiredNetwork::setAddress(r2, "Serial2/0", "10.0.0.2", "255.255.255.0"));
        s1()->setClockRate(64000);
        s1()->setPower(true);
        s2()->setPower(true);
    }

    void join()
    {
        // The routers boot their images first; the link's times count from here.
        joinedAt = net.time.now();
        cable = new Link::CSerial(0);
        ASSERT_TRUE(cable->connectPorts(s1(), s2()));
        net.network.addLink(cable);
        cable->setDcePort(s1());
    }

    Port::CPort* s1() const { return r1->getPort("Serial2/0"); }
    Port::CPort* s2() const { return r2->getPort("Serial2/0"); }
    static Port::CPortKeepAliveProcess* keepAlive(Port::CPort* port) { return port->getKeepAliveProcess(); }
};

} // namespace Test
