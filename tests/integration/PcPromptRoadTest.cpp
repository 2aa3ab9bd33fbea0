/*
 * Drives the command prompt of simulated PCs: tests type keys into a console line, let simulated
 * time pass, and compare the text that reached the screen. The PCs are cabled directly, across a
 * router, or through a switch and a router, and the commands exercised include ipconfig, ping,
 * tracert, arp and netstat. CPrompt ties typing to the clock by waiting until the line is ready
 * for a new command, so a command's answer can be compared as one piece, milliseconds included.
 * Other tests leave that path on purpose: they switch a PC off during a ping, step through
 * simulation mode to read the recorded hops, or feed random keys.
 */
#include "cli/engine/ConsoleLine.h"
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "engine/catalogue/FlowChartNode.h"
#include "engine/core/FrameInstance.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/ports/Port.h"
#include "engine/protocols/transport/TcpProcess.h"
#include "tests/support/Mutator.h"
#include "tests/support/SteppedRuns.h"
#include "tests/support/TypedConsole.h"
#include "tests/support/WiredNetwork.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace PcPromptRoadCases {

namespace {

using Test::CWiredNetwork;

// A PC's command prompt as the student uses it: keys typed into the console line, the text that reached the
// screen read back.
class CPrompt : public ::Test::CTypedConsole
{
public:
    explicit CPrompt(Device::CPc* pc)
        : CTypedConsole(pc)
    {
    }

    // Readiness is read from the key listener installed on the line, not from the text on the
    // screen: while a command such as ping runs, another listener takes the keys. A line with no
    // listener also counts as busy, since the cast of a null pointer gives null.
    bool idle() const
    {
        return dynamic_cast<CommandSet::CCommandPromptKeyListener*>(m_line->getKeyListener()) != nullptr;
    }
    // Types the command and runs simulated time until the prompt is back; answers the screen since the command.
    std::string run(CWiredNetwork& net, const std::string& command)
    {
        // Text printed before the command is discarded here, so the returned string begins with
        // the echo of the command itself.
        take();
        type(command + "\r");
        // The limit of 200000 ms keeps a command that never ends from hanging the test. This must
        // be an EXPECT because an ASSERT cannot be used in a function that returns a value; after
        // a failure the partial screen is still returned.
        EXPECT_TRUE(net.time.runUntilDone([this] { return idle(); }, 200000)) << command << ": still busy";
        return take();
    }
};

// Two PCs that are neither addressed nor cabled; each test does that itself. The members depend on
// their order: the network must exist before the PCs are added to it, and the PCs before the
// prompts that open their consoles.
class PcPromptRoad : public ::testing::Test
{
protected:
    CWiredNetwork net;
    Device::CPc* pc0 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    Device::CPc* pc1 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC1");
    CPrompt prompt0 { pc0 };
    CPrompt prompt1 { pc1 };
};

} // namespace

TEST_F(PcPromptRoad, APoweredCataloguePcShowsItsPrompt)
{
    // Checked first because everything after it reads from or types into the console line.
    ASSERT_TRUE(prompt0.valid());
    // The first take returns what was printed since the PC was placed, so it holds the banner and
    // a prompt with no line break after it.
    EXPECT_EQ(prompt0.take(), "\nCorvalumenix PC Command Line 1.0\nPC>");
    // Setting an address prints no confirmation: the screen shows only the echo and the next
    // prompt. The report below proves that the values were stored.
    EXPECT_EQ(prompt0.run(net, "ipconfig 10.0.0.1 255.255.255.0"), "ipconfig 10.0.0.1 255.255.255.0\nPC>");
    // Read from the port so that the expected report follows whatever address this PC was given.
    const std::string mac = pc0->getPort("FastEthernet")->getMacAddress().toString();
    EXPECT_EQ(prompt0.run(net, "ipconfig /all"),
        "ipconfig /all\n"
        "\n"
        "Physical Address............: " + mac + "\n"
        "IP Address......................: 10.0.0.1\n"
        "Subnet Mask.....................: 255.255.255.0\n"
        "Default Gateway.................: 0.0.0.0\n"
        "DNS Servers.....................: 0.0.0.0\n"
        "\n"
        "PC>");
}

TEST_F(PcPromptRoad, TwoCataloguePcsPingAtThePrompt)
{
    prompt0.take();
    prompt1.take();
    EXPECT_EQ(prompt0.run(net, "ipconfig 10.0.0.1 255.255.255.0"), "ipconfig 10.0.0.1 255.255.255.0\nPC>");
    EXPECT_EQ(prompt1.run(net, "ipconfig 10.0.0.2 255.255.255.0"), "ipconfig 10.0.0.2 255.255.255.0\nPC>");
    EXPECT_EQ(prompt1.run(net, "ipconfig 10.0.0.1 255.255.255.0"),
        "ipconfig 10.0.0.1 255.255.255.0\n%Duplicate IP address on FastEthernet of PC0\nPC>");
    ASSERT_NE(net.cable(pc0, "FastEthernet", pc1, "FastEthernet", true), nullptr);
    net.time.runFor(100);

    // The summary can be checked against the four replies: 6, 4, 3 and 5 ms give a minimum of 3
    // and a maximum of 6, and the average 18 / 4 = 4.5 is printed as 4 because the fraction is cut
    // off. TTL stays at 128 because no router lies between the PCs.
    EXPECT_EQ(prompt0.run(net, "ping 10.0.0.2"),
        "ping 10.0.0.2\n"
        "\n"
        "Pinging 10.0.0.2 with 32 bytes of data:\n"
        "\n"
        "Reply from 10.0.0.2: bytes=32 time=6ms TTL=128\n"
        "Reply from 10.0.0.2: bytes=32 time=4ms TTL=128\n"
        "Reply from 10.0.0.2: bytes=32 time=3ms TTL=128\n"
        "Reply from 10.0.0.2: bytes=32 time=5ms TTL=128\n"
        "\n"
        "Ping statistics for 10.0.0.2:\n"
        "    Packets: Sent = 4, Received = 4, Lost = 0 (0% loss),\n"
        "Approximate round trip times in milli-seconds:\n"
        "    Minimum = 3ms, Maximum = 6ms, Average = 4ms\n"
        "\n"
        "PC>");
    // The PC's own address answers from the PC itself.
    const std::string self = prompt0.run(net, "ping -n 1 10.0.0.1");
    // Only the part before the time is compared, so this check does not depend on how long the PC
    // takes to answer itself.
    EXPECT_NE(self.find("\nReply from 10.0.0.1: bytes=32 time="), std::string::npos) << self;
    // With -n 1 a single echo is sent, and the summary must count one instead of the four sent
    // without the option.
    EXPECT_NE(self.find("Packets: Sent = 1, Received = 1, Lost = 0 (0% loss),"), std::string::npos) << self;
    const std::string mac1 = pc1->getPort("FastEthernet")->getMacAddress().toString();
    std::string lower;
    // The arp table shows the address in lower case, so the letters A to F are shifted while
    // digits and separators pass unchanged; 'C' becomes 'C' - 'A' + 'a' = 'c'.
    for (const char c : mac1)
        lower += static_cast<char>(c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c);
    // PC1 is listed as dynamic because the ping taught PC0 its address. The ping to PC0's own
    // address has left no entry.
    EXPECT_EQ(prompt0.run(net, "arp -a"),
        "arp -a\n"
        "  Internet Address      Physical Address      Type\n"
        "  10.0.0.2              " + lower + "        dynamic\n"
        "\n"
        "PC>");
}

namespace {

// PC0 10.0.0.2/24 — FastEthernet0/0 10.0.0.1/24, Router0, FastEthernet1/0 192.168.1.1/24 — PC1 192.168.1.2/24,
// the PCs configured at their prompts.
class PcPromptAcrossARouter : public PcPromptRoad
{
protected:
    // Builds the road in the order the devices need: the router finishes booting, its ports get
    // addresses and power, the cables go in, and last the PCs are configured. A failed ASSERT here
    // keeps the test body from running.
    void SetUp() override
    {
        ASSERT_NE(router, nullptr);
        // The port settings below are made only once the router has booted; the wait gives up
        // after 60000 ms.
        ASSERT_TRUE(net.time.runUntilDone([this] { return !router->isBooting(); }, 60000));
        ASSERT_TRUE(CWiredNetwork::setAddress(router, "FastEthernet0/0", "10.0.0.1", "255.255.255.0"));
        ASSERT_TRUE(CWiredNetwork::setAddress(router, "FastEthernet1/0", "192.168.1.1", "255.255.255.0"));
        // Both router ports are powered on explicitly before the cables are connected.
        router->getPort("FastEthernet0/0")->setPower(true);
        router->getPort("FastEthernet1/0")->setPower(true);
        ASSERT_NE(net.cable(pc0, "FastEthernet", router, "FastEthernet0/0", true), nullptr);
        ASSERT_NE(net.cable(pc1, "FastEthernet", router, "FastEthernet1/0", true), nullptr);
        net.time.runFor(100);
        // The third address is the default gateway, which is the router's port on the PC's own
        // subnet. Without it neither PC could send anything to the other subnet.
        prompt0.run(net, "ipconfig 10.0.0.2 255.255.255.0 10.0.0.1");
        prompt1.run(net, "ipconfig 192.168.1.2 255.255.255.0 192.168.1.1");
    }

    // Initialised after the base fixture's members, so the network it is added to already exists,
    // and before SetUp runs, which checks it for null.
    Device::CRouter* router = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "Router0");
};

} // namespace

// Runs several commands on one network, and their order matters: the first ping loses an echo to
// address resolution, while the trace after it already finds PC1's address known. In the ping
// summary the lost echo counts towards the loss, 1 of 4 or 25%, but not towards the times: (8 + 9
// + 8) / 3 is printed as 8. TTL 127 is 128 less the one router passed.
TEST_F(PcPromptAcrossARouter, PingTracertAndAnUnreachableHost)
{
    // The first echo times out while the router resolves PC1's address.
    EXPECT_EQ(prompt0.run(net, "ping 192.168.1.2"),
        "ping 192.168.1.2\n"
        "\n"
        "Pinging 192.168.1.2 with 32 bytes of data:\n"
        "\n"
        "Request timed out.\n"
        "Reply from 192.168.1.2: bytes=32 time=8ms TTL=127\n"
        "Reply from 192.168.1.2: bytes=32 time=9ms TTL=127\n"
        "Reply from 192.168.1.2: bytes=32 time=8ms TTL=127\n"
        "\n"
        "Ping statistics for 192.168.1.2:\n"
        "    Packets: Sent = 4, Received = 3, Lost = 1 (25% loss),\n"
        "Approximate round trip times in milli-seconds:\n"
        "    Minimum = 8ms, Maximum = 9ms, Average = 8ms\n"
        "\n"
        "PC>");
    // Each row shows three probes sent to the same hop. The times are padded to ten characters, so
    // "8 ms" is followed by six spaces and "10 ms" by five. The second row has no lost probe
    // because the ping above made the router learn PC1's address.
    EXPECT_EQ(prompt0.run(net, "tracert 192.168.1.2"),
        "tracert 192.168.1.2\n"
        "\n"
        "Tracing route to 192.168.1.2 over a maximum of 30 hops: \n"
        "\n"
        "  1   4 ms      5 ms      2 ms      10.0.0.1\n"
        "  2   8 ms      6 ms      10 ms     192.168.1.2\n"
        "\n"
        "Trace complete.\n"
        "\n"
        "PC>");
    // A trace to the PC's own gateway ends after the first hop.
    const std::string toGateway = prompt0.run(net, "tracert 10.0.0.1");
    // Searching for fragments leaves the three times open while still fixing what stands around
    // them: the first row must follow the heading directly.
    EXPECT_NE(toGateway.find("hops: \n\n  1   "), std::string::npos) << toGateway;
    // The gateway's address ends its row, and the closing text and the prompt must come straight
    // after it.
    EXPECT_NE(toGateway.find("10.0.0.1\n\nTrace complete.\n\nPC>"), std::string::npos) << toGateway;
    // A second hop would begin with this row number, so finding it would mean the trace had gone
    // on past its target.
    EXPECT_EQ(toGateway.find("  2   "), std::string::npos) << toGateway;

    // No address answers behind the router: every echo times out.
    EXPECT_EQ(prompt0.run(net, "ping -n 2 192.168.1.99"),
        "ping -n 2 192.168.1.99\n"
        "\n"
        "Pinging 192.168.1.99 with 32 bytes of data:\n"
        "\n"
        "Request timed out.\n"
        "Request timed out.\n"
        "\n"
        "Ping statistics for 192.168.1.99:\n"
        "    Packets: Sent = 2, Received = 0, Lost = 2 (100% loss),\n"
        "\n"
        "PC>");
    // No route: the router reports the host unreachable, which counts as lost.
    EXPECT_EQ(prompt0.run(net, "ping -n 2 172.16.0.1"),
        "ping -n 2 172.16.0.1\n"
        "\n"
        "Pinging 172.16.0.1 with 32 bytes of data:\n"
        "\n"
        "Reply from 10.0.0.1: Destination host unreachable.\n"
        "Reply from 10.0.0.1: Destination host unreachable.\n"
        "\n"
        "Ping statistics for 172.16.0.1:\n"
        "    Packets: Sent = 2, Received = 0, Lost = 2 (100% loss),\n"
        "\n"
        "PC>");
    EXPECT_EQ(prompt0.run(net, "netstat -r"),
        "netstat -r\n"
        "\n"
        "Route Table\n"
        + std::string(75, '=') + "\n"
        "Interface List\n"
        "0x1 ........................... CX TCP Loopback interface\n"
        "0x2 ...00 16 6f 0d 88 ec ...... CX Ethernet interface\n"
        + std::string(75, '=') + "\n" + std::string(75, '=') + "\n"
        "Active Routes:\n"
        "Network Destination        Netmask          Gateway       Interface  Metric\n"
        "          0.0.0.0          0.0.0.0         10.0.0.1        10.0.0.2       1\n"
        "Default Gateway:      10.0.0.1\n"
        + std::string(75, '=') + "\n"
        "Persistent Routes:\n"
        "  None\n"
        "\n"
        "PC>");
}

// Ends a running ping in two ways, by switching the PC off and by removing the PC from the
// network. Both times the clock runs on afterwards, so that a timer left over from the ping would
// get its chance to act.
TEST_F(PcPromptRoad, PowerAndRemovalEndARunningPing)
{
    prompt0.run(net, "ipconfig 10.0.0.1 255.255.255.0");
    prompt1.run(net, "ipconfig 10.0.0.2 255.255.255.0");
    ASSERT_NE(net.cable(pc0, "FastEthernet", pc1, "FastEthernet", true), nullptr);
    net.time.runFor(100);

    // Switched off in the middle of a ping: the job goes with the running state, the line is free again.
    prompt0.take();
    // Typed without run(), which would wait until the ping had finished.
    prompt0.type("ping 10.0.0.2\r");
    // Waits for the first reply, which shows that the ping is under way. The condition takes the
    // screen text each time it is asked, so text printed before the switch-off does not pile up
    // for the comparison below.
    ASSERT_TRUE(net.time.runUntilDone([this] { return prompt0.take().find("Reply") != std::string::npos; }, 10000));
    pc0->setPower(false);
    // Ten simulated seconds pass while the PC is off; anything the ping still printed in that time
    // would show up in the next take.
    net.time.runFor(10000);
    pc0->setPower(true);
    // Nothing of the ping is printed on a PC that goes off; the prompt comes up as at any power-on.
    EXPECT_EQ(prompt0.take(), "\nCorvalumenix PC Command Line 1.0\nPC>");
    EXPECT_TRUE(prompt0.idle());
    // The line must also be back in its first mode, not only show the right text.
    EXPECT_EQ(pc0->getLineAt(0)->getCurrentModeName(), "user");
    // A ping without a target prints its usage, which proves that the line accepts and carries out
    // commands again.
    EXPECT_EQ(prompt0.run(net, "ping"), "ping\nCorvalumenix PC Ping\n\nUsage: ping [-n count] target\n\nPC>");

    // Deleted in the middle of a ping: nothing of it runs later.
    prompt1.type("ping 10.0.0.1\r");
    // After 1500 ms the ping, which sends four echoes by default, is still busy when its PC is
    // removed.
    net.time.runFor(1500);
    net.network.removeDevice(pc1);
    // The device has left the network, so the fixture's pointer is cleared; the test types nothing
    // at prompt1 from here on either.
    pc1 = nullptr;
    // No expectation follows: the test passes if the remaining events run through without touching
    // the removed PC.
    net.time.runFor(30000);
}

namespace {

// Compared with the whole screen text, so a second banner, a second prompt or anything left from
// an earlier command makes the comparison fail.
const char kPromptOnce[] = "\nCorvalumenix PC Command Line 1.0\nPC>";

// Reads all the text the line keeps, unlike take(), which returns only what is new. A null device
// or one without a console line passes through both casts as null and gives a message that cannot
// equal the expected screen, so the comparison reports it instead of crashing.
std::string keptScreen(Device::CDevice* device)
{
    auto* lines = dynamic_cast<Device::CTerminalLineDevice*>(device);
    auto* line = lines ? dynamic_cast<CommandSet::CConsoleLine*>(lines->getLineAt(0)) : nullptr;
    return line ? line->getScreenText() : std::string("no console line");
}

} // namespace

// However a host with the PC prompt comes on (placed, read from a file, switched off and on, with or
// without a command typed before), its screen holds the banner and the prompt once, as a first power-on
// leaves it.
TEST(PcPromptPowerOn, EveryWayAHostComesOnShowsTheBannerAndPromptOnce)
{
    // A device type and the catalogue model to place for it. The PC, the server and the printer
    // must all show the same screen.
    struct CHost
    {
        int type;
        const char* model;
    };
    const CHost hosts[] = { { Device::ePc, "PC-CX" }, { Device::eServer, "Server-CX" },
        { Device::ePrinter, "Printer-CX" } };
    // One way of bringing a host on. The name appears in failure messages; the function does
    // whatever the way needs and returns the resulting screen.
    struct CWay
    {
        const char* name;
        // Answers the screen of the host as it is now on.
        std::function<std::string(CWiredNetwork&, Device::CDevice*)> screen;
    };
    // The screen is read directly after the power comes back, with no time run in between, so the
    // banner and the prompt must already be there when setPower returns.
    const auto switchedOffAndOn = [](CWiredNetwork& net, Device::CDevice* host) {
        host->setPower(false);
        net.time.runFor(5000);
        host->setPower(true);
        return keptScreen(host);
    };
    const CWay ways[] = {
        { "placed", [](CWiredNetwork&, Device::CDevice* host) { return keptScreen(host); } },
        { "read from a file",
            [](CWiredNetwork& net, Device::CDevice* host) {
                QDomDocument doc;
                const QDomElement saved = net.network.serialize(doc, nullptr);
                CNetwork back;
                // The network being filled is made the current one while it is read, and the first
                // network is put back before this one is destroyed at the end of the function.
                // Otherwise the current network would be left pointing at a destroyed object.
                CNetwork::setCurrentNetwork(&back);
                QString error;
                // Replaced by the real screen on success; after a failed read it carries the error
                // text into the comparison.
                std::string screen = "not read: ";
                if (back.deserialize(saved, nullptr, &error))
                    screen = keptScreen(back.getDevice(host->getName()));
                else
                    screen += error.toStdString();
                CNetwork::setCurrentNetwork(&net.network);
                return screen;
            } },
        { "switched off and on", switchedOffAndOn },
        { "switched off and on twice",
            [switchedOffAndOn](CWiredNetwork& net, Device::CDevice* host) {
                // The first screen is ignored. What counts is that the second round does not add
                // its banner to that of the first.
                switchedOffAndOn(net, host);
                return switchedOffAndOn(net, host);
            } },
        { "switched off and on after a command",
            [switchedOffAndOn](CWiredNetwork& net, Device::CDevice* host) {
                ::Test::CTypedConsole console(host);
                // The output of a command has to be on the screen first, so that the power cycle
                // has something to clear.
                console.type("help\r");
                net.time.runFor(100);
                return switchedOffAndOn(net, host);
            } },
    };
    // Each of the three hosts is tried in each of the five ways, which makes fifteen cases.
    for (const CHost& host : hosts) {
        for (const CWay& way : ways) {
            SCOPED_TRACE(std::string(host.model) + ", " + way.name);
            // A new network for each case keeps one way's power cycles and typed text out of the
            // next.
            CWiredNetwork net;
            Device::CDevice* device = net.add(host.type, host.model, "Host0");
            ASSERT_NE(device, nullptr);
            EXPECT_EQ(way.screen(net, device), kPromptOnce);
        }
    }
}

// A PC switched off and on in the middle of a ping comes up with the one prompt however the clock is driven.
TEST(PcPromptPowerOn, ASwitchedOffAndOnPcShowsOnePromptHoweverTheClockIsDriven)
{
    // The scenario receives a function that moves the clock to a given absolute time, so the same
    // steps can be replayed by different drives. It returns its result as text, which makes the
    // runs comparable.
    const ::Test::CScenario scenario = [](CWiredNetwork& net, const std::function<void(std::uint64_t)>& to) {
        auto* pc0 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
        auto* pc1 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC1");
        if (!pc0 || !pc1 || !net.cable(pc0, "FastEthernet", pc1, "FastEthernet", true))
            return std::string("not built");
        ::Test::CTypedConsole console(pc0);
        console.type("ipconfig 10.0.0.1 255.255.255.0\r");
        CWiredNetwork::setAddress(pc1, "FastEthernet", "10.0.0.2", "255.255.255.0");
        to(2000);
        // Typed at 2000 ms and cut off at 3500 ms, the ping is 1500 ms old when the power goes.
        // The PC stays off until 20000 ms, and another 20000 ms follow before the state is read.
        console.type("ping 10.0.0.2\r");
        to(3500);
        pc0->setPower(false);
        to(20000);
        pc0->setPower(true);
        to(40000);
        // The rest of the network's state is added so that a difference between drives is noticed
        // even where the screens agree.
        return "screen [" + keptScreen(pc0) + "]\n" + ::Test::networkState(net);
    };
    const std::vector<::Test::CDrivenState> runs = ::Test::runEveryWay(scenario);
    // An empty text means that every drive ended in the same state.
    EXPECT_EQ(::Test::differencesBetweenDrives(runs), "");
    // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
    // network state after it is compared between the runs but not with a fixed text.
    EXPECT_EQ(runs.front().state.rfind("screen [" + std::string(kPromptOnce) + "]\n", 0), 0u) << runs.front().state;
}

namespace {

// The events recorded at each device, in order, as "<device>: <step> <step> ...".
std::vector<std::string> recordedHops(const Simulation::CSimulation& simulation)
{
    std::vector<std::string> hops;
    for (const Traffic::CEvent* event : simulation.getAllEvents()) {
        // Events that are not frames, and frames that have no device, are left out. A frame
        // without steps still gives an entry holding only the device name and the colon.
        const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
        if (!frame || !frame->getDevice())
            continue;
        std::string line = frame->getDevice()->getName().toStdString() + ":";
        for (int i = 0; i < frame->getDecisionCount(); ++i)
            line += " " + frame->getDecisionAt(i)->getNode()->getName();
        hops.push_back(line);
    }
    return hops;
}

} // namespace

// Runs the ping by capture steps and then compares the recorded decisions as text, entry by entry.
// The screen is checked too, so that the record is known to belong to one lost echo and one
// answered echo.
TEST_F(PcPromptAcrossARouter, SimulationModeRecordsEveryHop)
{
    net.simulation.setSimulationMode(true);
    prompt0.take();
    prompt0.type("ping -n 2 192.168.1.2\r");
    // Each capture moves the simulation one step forward, so run() with its own clock drive is not
    // used here. The limit of 200 steps ends the loop if the prompt never returns, which the next
    // line then reports.
    for (int step = 0; step < 200 && !prompt0.idle(); ++step)
        net.simulation.captureForward();
    ASSERT_TRUE(prompt0.idle());
    const std::string screen = prompt0.take();
    EXPECT_NE(screen.find("\n\nRequest timed out.\nReply from 192.168.1.2: bytes=32 time="), std::string::npos)
        << screen;
    EXPECT_NE(screen.find("Packets: Sent = 2, Received = 1, Lost = 1 (50% loss),"), std::string::npos) << screen;

    // The first echo waits for PC0's ARP and is dropped while the router asks for PC1; the second one makes
    // the whole road, every hop with its explanation steps.
    const std::vector<std::string> hops = recordedHops(net.simulation);
    // Without at least five entries the iterator arithmetic below would step outside the vector.
    ASSERT_GE(hops.size(), 5u);
    // The second echo is the last thing to happen, so its road is the last five entries: PC0,
    // Router0, PC1, Router0, PC0.
    const std::vector<std::string> road(hops.end() - 5, hops.end());
    const std::vector<std::string> expected {
        "PC0: CPingProcess_next_ping CPingProcess_echo_request CHostIp_src_address_invalid CHostIp_dest_address_check "
        "CHostIp_default_gateway CArpLookUp_unicast CArpLookUp_found CEthernetEncapProcess_encap CPort_send",
        "Router0: CPort_receive CEthernetEncapProcess_mac_match CEthernetEncapProcess_decap "
        "CRoutingProcess_lookup_table_in CRoutingProcess_matching_entry_ps CRoutingProcess_connectedroute_set_port_ps "
        "CRoutingProcess_decrement_ttl_ps CArpLookUp_unicast CArpLookUp_found CEthernetEncapProcess_encap CPort_send",
        "PC1: CPort_receive CEthernetEncapProcess_mac_match CEthernetEncapProcess_decap CHostIp_match_ip_broadcast "
        "CIcmpProcess_icmp_packet CIcmpProcess_icmp_echo_request CIcmpProcess_icmp_set_reply "
        "CIcmpProcess_icmp_send_down CHostIp_dest_address_check CHostIp_default_gateway CArpLookUp_unicast "
        "CArpLookUp_found CEthernetEncapProcess_encap CPort_send",
        "Router0: CPort_receive CEthernetEncapProcess_mac_match CEthernetEncapProcess_decap "
        "CRoutingProcess_lookup_table_in CRoutingProcess_matching_entry_ps CRoutingProcess_connectedroute_set_port_ps "
        "CRoutingProcess_decrement_ttl_ps CArpLookUp_unicast CArpLookUp_found CEthernetEncapProcess_encap CPort_send",
        "PC0: CPort_receive CEthernetEncapProcess_mac_match CEthernetEncapProcess_decap CHostIp_match_ip_broadcast "
        "CIcmpProcess_icmp_packet CIcmpProcess_icmp_echo_reply CPingProcess_echo_reply",
    };
    EXPECT_EQ(road, expected);
    // The first echo's entry is searched for in the whole record, since only the tail has a fixed
    // position. It matches the router's normal steps up to the address lookup, then ends in a drop
    // where the second echo is encapsulated and sent.
    EXPECT_NE(std::find(hops.begin(), hops.end(),
                  "Router0: CPort_receive CEthernetEncapProcess_mac_match CEthernetEncapProcess_decap "
                  "CRoutingProcess_lookup_table_in CRoutingProcess_matching_entry_ps "
                  "CRoutingProcess_connectedroute_set_port_ps CRoutingProcess_decrement_ttl_ps CArpLookUp_unicast "
                  "CArpLookUp_not_found_drop"),
        hops.end());
    net.simulation.setSimulationMode(false);
}

namespace {

// The first milestone's road: PC0 10.0.0.2/24 (gateway 10.0.0.1) — switch — router (10.0.0.1/24,
// 192.168.1.1/24) — PC1 192.168.1.2/24 (gateway 192.168.1.1), all from the catalogue, typed at PC0's prompt.
class PcPromptOnThePingRoad : public ::testing::Test
{
protected:
    // Prepares the finished road for typing. The wait must come before the first command, because
    // the switch passes no traffic until its port forwards; the banner is then discarded so that a
    // test sees only its own output.
    void SetUp() override
    {
        ASSERT_TRUE(road.complete());
        ASSERT_TRUE(prompt.valid());
        // The switch port forwards once its spanning tree has passed listening and learning.
        net.time.runFor(31000);
        prompt.take();
    }

    // The order of these members matters: the road is built in the network, and the prompt is
    // opened on the road's PC0. SetUp checks both before a test uses them.
    CWiredNetwork net;
    ::Test::CPingRoad road = ::Test::buildPingRoad(net);
    CPrompt prompt { road.pc0 };
};

} // namespace

// Plain ipconfig leaves out the physical address and the DNS servers that /all adds. In the ping,
// (11 + 15 + 15) / 3 = 13.67 is printed as an average of 13. The trace shows two hops although a
// switch lies on the way, because a switch does not lower the TTL and so never answers as a hop.
TEST_F(PcPromptOnThePingRoad, PingAndTracertAtPc0sPrompt)
{
    EXPECT_EQ(prompt.run(net, "ipconfig"),
        "ipconfig\n"
        "\n"
        "IP Address......................: 10.0.0.2\n"
        "Subnet Mask.....................: 255.255.255.0\n"
        "Default Gateway.................: 10.0.0.1\n"
        "\n"
        "PC>");
    // The first echo times out while the router resolves PC1's address.
    EXPECT_EQ(prompt.run(net, "ping 192.168.1.2"),
        "ping 192.168.1.2\n"
        "\n"
        "Pinging 192.168.1.2 with 32 bytes of data:\n"
        "\n"
        "Request timed out.\n"
        "Reply from 192.168.1.2: bytes=32 time=11ms TTL=127\n"
        "Reply from 192.168.1.2: bytes=32 time=15ms TTL=127\n"
        "Reply from 192.168.1.2: bytes=32 time=15ms TTL=127\n"
        "\n"
        "Ping statistics for 192.168.1.2:\n"
        "    Packets: Sent = 4, Received = 3, Lost = 1 (25% loss),\n"
        "Approximate round trip times in milli-seconds:\n"
        "    Minimum = 11ms, Maximum = 15ms, Average = 13ms\n"
        "\n"
        "PC>");
    EXPECT_EQ(prompt.run(net, "tracert 192.168.1.2"),
        "tracert 192.168.1.2\n"
        "\n"
        "Tracing route to 192.168.1.2 over a maximum of 30 hops: \n"
        "\n"
        "  1   4 ms      10 ms     6 ms      10.0.0.1\n"
        "  2   11 ms     11 ms     11 ms     192.168.1.2\n"
        "\n"
        "Trace complete.\n"
        "\n"
        "PC>");
}

TEST_F(PcPromptOnThePingRoad, SimulationModeRecordsTheHopsOfThePing)
{
    net.simulation.setSimulationMode(true);
    prompt.type("ping -n 2 192.168.1.2\r");
    // The larger limit leaves room for the extra frames that pass through the switch.
    for (int step = 0; step < 400 && !prompt.idle(); ++step)
        net.simulation.captureForward();
    ASSERT_TRUE(prompt.idle());
    const std::string screen = prompt.take();
    EXPECT_NE(screen.find("\n\nRequest timed out.\nReply from 192.168.1.2: bytes=32 time="), std::string::npos)
        << screen;

    // The second echo's whole road, hop by hop, each with its explanation steps; the switch forwards known
    // unicasts by its MAC table.
    const std::vector<std::string> hops = recordedHops(net.simulation);
    // Guards the iterator arithmetic on the next line.
    ASSERT_GE(hops.size(), 7u);
    // Seven entries make up the second echo's round trip: PC0, Switch0, Router0, PC1, and back
    // through Router0 and Switch0 to PC0.
    const std::vector<std::string> road(hops.end() - 7, hops.end());
    // The switch and the router take the same steps in both directions, so each text is written
    // once and used twice in the expected road.
    const std::string switched = "Switch0: CPort_receive CMacSwitcher_mac_address_exists "
                                 "CMacSwitcher_unicast_to_process_in CMacSwitcher_unicast_to_the_access_port CPort_send";
    const std::string routed = "Router0: CPort_receive CEthernetEncapProcess_mac_match CEthernetEncapProcess_decap "
                               "CRoutingProcess_lookup_table_in CRoutingProcess_matching_entry_ps "
                               "CRoutingProcess_connectedroute_set_port_ps CRoutingProcess_decrement_ttl_ps "
                               "CArpLookUp_unicast CArpLookUp_found CEthernetEncapProcess_encap CPort_send";
    const std::vector<std::string> expected {
        "PC0: CPingProcess_next_ping CPingProcess_echo_request CHostIp_src_address_invalid CHostIp_dest_address_check "
        "CHostIp_default_gateway CArpLookUp_unicast CArpLookUp_found CEthernetEncapProcess_encap CPort_send",
        switched,
        routed,
        "PC1: CPort_receive CEthernetEncapProcess_mac_match CEthernetEncapProcess_decap CHostIp_match_ip_broadcast "
        "CIcmpProcess_icmp_packet CIcmpProcess_icmp_echo_request CIcmpProcess_icmp_set_reply "
        "CIcmpProcess_icmp_send_down CHostIp_dest_address_check CHostIp_default_gateway CArpLookUp_unicast "
        "CArpLookUp_found CEthernetEncapProcess_encap CPort_send",
        routed,
        switched,
        "PC0: CPort_receive CEthernetEncapProcess_mac_match CEthernetEncapProcess_decap CHostIp_match_ip_broadcast "
        "CIcmpProcess_icmp_packet CIcmpProcess_icmp_echo_reply CPingProcess_echo_reply",
    };
    EXPECT_EQ(road, expected);
    // The first echo: PC0 resolves its gateway through the switch's flood, the router drops the echo while it
    // resolves PC1.
    EXPECT_NE(std::find_if(hops.begin(), hops.end(),
                  [](const std::string& hop) {
                      // A prefix test: the switch must learn the sender's address and then
                      // broadcast, whatever steps follow in the same entry.
                      return hop.rfind("Switch0: CPort_receive CMacSwitcher_add_new_mac_add CMacSwitcher_broadcast", 0)
                          == 0;
                  }),
        hops.end());
    EXPECT_NE(std::find_if(hops.begin(), hops.end(),
                  [](const std::string& hop) {
                      // The device is matched at the start and the drop anywhere after it, so the
                      // steps in between are left open here.
                      return hop.rfind("Router0:", 0) == 0 && hop.find("CArpLookUp_not_found_drop") != std::string::npos;
                  }),
        hops.end());
    net.simulation.setSimulationMode(false);
}

namespace {

// An application above TCP that takes what comes and ignores the events.
class CSilentApp : public CProcess
{
public:
    using CProcess::CProcess;
    void init() override { }
    bool processReceive(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return true;
    }
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    void processEvent(Device::CDeviceEvent*) override { }
};

} // namespace

// Checks the connection list in three states: empty, with only a listener, and with an open
// connection seen from both ends.
TEST_F(PcPromptRoad, NetstatListsTheConnectionsButNotTheListeners)
{
    prompt0.run(net, "ipconfig 10.0.0.1 255.255.255.0");
    prompt1.run(net, "ipconfig 10.0.0.2 255.255.255.0");
    ASSERT_NE(net.cable(pc0, "FastEthernet", pc1, "FastEthernet", true), nullptr);
    net.time.runFor(100);
    // Contains the echoed command and the column titles. With nothing to list, the prompt follows
    // the titles directly.
    const std::string heading = "netstat\n\nActive Connections\n\n  Proto  Local Address          Foreign Address        State\n";
    EXPECT_EQ(prompt0.run(net, "netstat"), heading + "PC>");

    auto* tcp0 = dynamic_cast<Tcp::CTcpProcess*>(pc0->getTcp());
    auto* tcp1 = dynamic_cast<Tcp::CTcpProcess*>(pc1->getTcp());
    ASSERT_NE(tcp0, nullptr);
    ASSERT_NE(tcp1, nullptr);
    // These live only as long as the test body, while the fixture's PCs outlive it. TCP is handed
    // pointers to them, which is why both sides are reset at the end.
    CSilentApp client(pc0), server(pc1);
    ASSERT_NE(tcp1->listen(80, &server, false, nullptr), nullptr);
    EXPECT_EQ(prompt1.run(net, "netstat"), heading + "PC>") << "a listener is no connection";
    ASSERT_NE(tcp0->openConnection(CIpAddress("10.0.0.2"), 80, 60000, &client, nullptr), nullptr);
    net.time.runFor(1000);
    // PC0 opened the connection, so its side shows the local port 1025 and the remote port 80. The
    // next check expects the same pair the other way round on PC1.
    EXPECT_EQ(prompt0.run(net, "netstat"),
        heading + "  TCP    10.0.0.1:1025          10.0.0.2:80            ESTABLISHED\nPC>");
    EXPECT_EQ(prompt1.run(net, "netstat"),
        heading + "  TCP    10.0.0.2:80            10.0.0.1:1025          ESTABLISHED\nPC>");
    // Must run while client and server still exist, so that no connection to them remains when
    // they are destroyed.
    tcp0->reset();
    tcp1->reset();
}

// A stream of random keys at the prompt, commands that wait on the network among them: never a crash, a typed
// line within its bound, and a prompt that answers again once the network is quiet.
TEST_F(PcPromptRoad, RandomKeysNeverBreakThePrompt)
{
    // Only PC1 gets an address here; PC0 has one only when the random keys happen to configure it.
    prompt1.run(net, "ipconfig 10.0.0.2 255.255.255.0");
    ASSERT_NE(net.cable(pc0, "FastEthernet", pc1, "FastEthernet", true), nullptr);
    // Commands, options, addresses and words that are no commands at all, for the generator to
    // mix. In the whole commands below, \x03 is Ctrl+C, which ends a running command before the
    // new one is typed.
    static const std::vector<std::string> words = { "ping", "ping -t", "ping -n 2", "ping -l 65500", "tracert",
        "telnet", "ipconfig", "ipconfig /all", "ipconfig /renew", "ipconfig /release", "ipconfig /?",
        "ipconfig 10.0.0.1 255.255.255.0", "ipconfig 10.0.0.1 255.255.255.0 10.0.0.254", "10.0.0.2",
        "10.0.0.1", "255.255.255.255", "0.0.0.0", "netstat", "netstat -r", "arp", "arp -a", "arp -d", "help",
        "?", "/?", "-?", "exit", "quit", "lantern", "enable", "show", "www.example.com" };
    // Whole commands, so that keys also arrive while a ping, a trace, a telnet or a renewal runs.
    static const std::vector<std::string> paths = { "\x03\r", "\x03\rping 10.0.0.2\r", "\x03\rping -t 10.0.0.2\r",
        "\x03\rping -n 2 10.0.0.9\r", "\x03\rtracert 10.0.0.2\r", "\x03\rtelnet 10.0.0.2\r",
        "\x03\ripconfig /renew\r", "\x03\ripconfig 10.0.0.1 255.255.255.0 10.0.0.2\r", "\x03\rarp -a\r",
        "\x03\rping www.example.com\r" };
    ::Test::CMutator random(::Test::fuzzSeed(53));
    const int rounds = ::Test::fuzzRounds(6);
    // Keys go straight to the line, because the generator supplies modifiers along with the key
    // codes.
    auto* line = dynamic_cast<CommandSet::CConsoleLine*>(pc0->getLineAt(0));
    ASSERT_NE(line, nullptr);
    // The rounds share one PC and one random stream, so each round starts with the settings the
    // one before it left behind.
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        ::Test::typeRandomKeysFromModes(random, 500, CommandSet::Key::kCtrl, paths, words,
            [&](int key, int modifiers) {
                line->keyPressed(key, modifiers);
                // Checked after each key, so a failure points at the key that broke the bound and
                // not at the end of the round.
                ASSERT_LE(line->getInput().size(), static_cast<std::size_t>(CommandSet::CLine::kMaxTypedLength));
                ASSERT_NE(line->getCurrentMode(), nullptr);
            },
            [&](std::uint64_t ms) { net.time.runFor(ms); });
        // A failed ASSERT inside the callback leaves only the callback, so the test has to stop
        // here by itself.
        if (HasFatalFailure())
            return;
        // Setting this variable prints the screen after each round, to see what the random keys
        // brought about.
        if (std::getenv("CX_FUZZ_SHOW"))
            std::fprintf(stderr, "%s\n", line->getScreenText().c_str());
        // A ping -t runs until Ctrl+C; a telnet session until it is closed.
        for (int i = 0; i < 3 && !prompt0.idle(); ++i) {
            // The keys work together: Ctrl+C stops a running command, and the keys after it,
            // ending with a typed exit, close a session. Up to three attempts are made, each
            // followed by 120000 ms for pending waits to run out.
            line->keyPressed(3, CommandSet::Key::kCtrl);
            line->keyPressed(30, CommandSet::Key::kCtrl);
            line->keyPressed('x', 0);
            prompt0.type("exit\r");
            net.time.runFor(120000);
        }
        ASSERT_TRUE(prompt0.idle());
        // Keys typed without Enter may still stand in the line; left there, they would become the
        // start of the next command.
        line->getInput().clear();
        // The random commands may have changed the addresses, so only a heading that the report
        // contains in any case is searched for.
        EXPECT_NE(prompt0.run(net, "ipconfig /all").find("Physical Address"), std::string::npos);
    }
}

} // namespace PcPromptRoadCases
