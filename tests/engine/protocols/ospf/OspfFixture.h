/*
 * Provides the common ground for the OSPF tests: two routers with addresses, loopbacks and cables,
 * ready for a process to be started. SetUp builds the network and stops at the first fatal
 * failure, in which case the test body does not run. The static helpers then reach a router's
 * ports, OSPF processes and console text by name or number, so that they work alike for R1 and R2.
 */
#pragma once

#include "engine/core/IpNetwork.h"
#include "engine/devices/Router.h"
#include "engine/ports/Loopback.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/ospf/OspfMainProcess.h"
#include "engine/protocols/ospf/OspfProcess.h"
#include "tests/support/TestLineDevices.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <string>

namespace OspfTest {

inline CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

// Two catalogue routers, R1 (loopback 1.1.1.1) and R2 (loopback 2.2.2.2), cabled FastEthernet0/0 to
// FastEthernet0/0 on 10.0.0.0/24 (.1 and .2) and FastEthernet1/0 to FastEthernet1/0 on 10.0.1.0/24. Their
// consoles are fake lines whose screens the tests read. No OSPF process runs yet.
class COspfPair : public ::testing::Test
{
protected:
    ::Test::CWiredNetwork net;
    ::Test::CFakeLineFactory lines;
    // net must be declared before the routers, because members are initialised in order and these
    // initialisers call it.
    Device::CRouter* r1 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R1");
    Device::CRouter* r2 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R2");

    void SetUp() override
    {
        ASSERT_NE(r1, nullptr);
        ASSERT_NE(r2, nullptr);
        ASSERT_TRUE(net.settle(r1));
        ASSERT_TRUE(net.settle(r2));
        int n = 1;
        for (Device::CRouter* r : { r1, r2 }) {
            const std::string d = std::to_string(n);
            address(r, "FastEthernet0/0", ("10.0.0." + d).c_str(), "255.255.255.0");
            address(r, "FastEthernet1/0", ("10.0.1." + d).c_str(), "255.255.255.0");
            // The loopback has to exist before it can be given an address, unlike the FastEthernet
            // ports.
            ASSERT_TRUE(r->getLoopbackManager()->addLoopback(0));
            address(r, "Loopback0", (d + "." + d + "." + d + "." + d).c_str(), "255.255.255.255");
            ++n;
        }
        ASSERT_NE(net.cable(r1, "FastEthernet0/0", r2, "FastEthernet0/0", true), nullptr);
        ASSERT_NE(net.cable(r1, "FastEthernet1/0", r2, "FastEthernet1/0", true), nullptr);
        // The line protocol comes up only after some simulated time, and the tests rely on it
        // being up.
        net.time.runFor(100);
        ASSERT_TRUE(port(r1, "FastEthernet0/0")->isProtocolUp());
    }

    static void address(Device::CRouter* r, const char* name, const char* text, const char* mask)
    {
        // A failed ASSERT returns from this helper only; the failure is recorded, but the port is
        // then not powered on.
        ASSERT_TRUE(::Test::CWiredNetwork::setAddress(r, name, text, mask)) << name;
        r->getPort(name)->setPower(true);
    }
    static Port::CRouterPort* port(Device::CRouter* r, const char* name)
    {
        // Gives null when the port is of another kind.
        return dynamic_cast<Port::CRouterPort*>(r->getPort(name));
    }
    static Ospf::COspfMainProcess* main(Device::CRouter* r)
    {
        return dynamic_cast<Ospf::COspfMainProcess*>(r->getOspfMainProcess());
    }
    static Ospf::COspfProcess* process(Device::CRouter* r, std::uint32_t id = 1) { return main(r)->findProcess(id); }
    // Starts process 1 with the statement "network <address> <wildcard> area <area>".
    static Ospf::COspfProcess* start(Device::CRouter* r, const char* address = "0.0.0.0",
        const char* wildcard = "255.255.255.255", std::uint32_t area = 0)
    {
        // EXPECT is used since ASSERT needs a function that returns nothing; the check for null
        // below covers the failed case.
        EXPECT_TRUE(main(r)->addProcess(1));
        Ospf::COspfProcess* p = process(r);
        if (p)
            p->addNetwork({ CIpAddress(area), CIpNetwork(ip(address), ip(wildcard)) });
        return p;
    }
    static ::Test::CFakeTerminalLine* console(Device::CRouter* r) { return ::Test::CFakeLineFactory::line(*r, 0); }
    static void clearScreen(Device::CRouter* r)
    {
        if (console(r)) {
            console(r)->screen.clear();
            console(r)->queued.clear();
        }
    }
    static bool shows(Device::CRouter* r, const std::string& text)
    {
        // Text still queued counts as shown, and the two parts are joined so that a message split
        // between them is found as well.
        return console(r) && (console(r)->screen + console(r)->queued).find(text) != std::string::npos;
    }
};

} // namespace OspfTest
