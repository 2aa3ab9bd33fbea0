#pragma once

#include "cli/engine/ConsoleLine.h"
#include "engine/core/IpAddress.h"
#include "engine/core/Process.h"
#include "engine/core/Simulation.h"
#include "engine/devices/Router.h"
#include "engine/protocols/ip/IcmpProcess.h"
#include "tests/cli/engine/CliTestSupport.h"
#include "tests/support/SimTime.h"

#include <memory>
#include <string>
#include <vector>

namespace RouterKit {

// Runs the program's start-up registrations once per test program (the catalogue, the protocol classes, the
// command-line engine's lines and the router command sets).
void registerOnce();

// Stands below a device's ICMP process where the IP layer would be: it keeps each echo request it is given,
// and the test answers the last one when it likes.
class CEchoPeer : public CProcess
{
public:
    void init() override { }
    bool processReceive(
        Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent*) override { }

    // Hands the ICMP process an answer to the last request: an echo reply, or a destination unreachable with
    // the code, from the address.
    void answer(Icmp::CIcmpProcess& icmp, const std::string& from, int type, int code = 0);

    std::vector<CIpAddress> destinations;
    std::uint16_t lastIdentifier = 0;
    std::uint16_t lastSequence = 0;
};

// A catalogue router (5453QV unless told) on simulated time, its console on a screen, powered on and booted
// to its login prompt (declining the setup dialogue of a router without a saved configuration).
class CBootedRouter
{
public:
    explicit CBootedRouter(const std::string& model = "5453QV", bool boot = true);
    ~CBootedRouter();

    void powerOnAndBoot();
    CommandSet::CConsoleLine& console();
    void type(const std::string& keys) { CliTest::type(console(), keys); }
    // Puts the console into the mode without its entry callback and forgets the screen so far.
    void enter(const std::string& mode);

    Test::CSimTime time;
    Simulation::CSimulation simulation;
    CliTest::CScreen screen;
    std::unique_ptr<Device::CRouter> router;

private:
    Simulation::CSimulation* m_previousSimulation;
};

// A router-like test device named "Router" that runs the base image's set, its console on a screen, and,
// unless told, an ICMP process of its own with the echo peer below it: the ping command without a network.
class CPingBench
{
public:
    explicit CPingBench(bool withIcmp = true);
    ~CPingBench();

    CommandSet::CConsoleLine& console();
    void type(const std::string& keys) { CliTest::type(console(), keys); }

private:
    bool m_registered;
    Simulation::CSimulation* m_previousSimulation;

public:
    Test::CSimTime time;
    Simulation::CSimulation simulation;
    CliTest::CScreen screen;
    CEchoPeer peer;
    Icmp::CIcmpProcess icmp;
    CliTest::CTestRouter router { QStringLiteral("Router") };
};

} // namespace RouterKit
