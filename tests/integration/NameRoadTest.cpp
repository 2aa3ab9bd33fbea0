/*
 * Types commands into a simulated PC's and router's consoles and checks what name lookup leaves on
 * the screen. The fixtures build a small network, set the name server address in the client, and
 * keep the console line that run() types into. Simulated time moves only when a test or fixture
 * runs the clock, so each command needs a run of the clock before its screen is read. The last
 * test leaves the console out, calls the resolver directly and counts the queries among the
 * recorded simulation events.
 */
#include "cli/engine/ConsoleLine.h"
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "engine/catalogue/steps/Dns.h"
#include "engine/core/FrameInstance.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/Server.h"
#include "engine/ports/Port.h"
#include "engine/protocols/dns/DnsServer.h"
#include "tests/support/ServiceLan.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

namespace NameRoadCases {

namespace {

using Test::CWiredNetwork;

// PC0 10.0.0.2/24 asks Server0 10.0.0.3/24, which knows web.lab, over a crossover cable.
class NameRoad : public ::testing::Test
{
protected:
    // ASSERT macros cannot be used in a constructor, so a missing device just ends the setup with
    // m_line still null. Each test therefore asserts m_line before its first run().
    NameRoad()
    {
        if (!pc0 || !server0)
            return;
        CWiredNetwork::setAddress(pc0, "FastEthernet", "10.0.0.2", "255.255.255.0");
        CWiredNetwork::setAddress(server0, "FastEthernet", "10.0.0.3", "255.255.255.0");
        if (auto* dns = dynamic_cast<Device::CDnsClientService*>(pc0->getDnsClient()))
            dns->setServerAddress(CIpAddress(std::string("10.0.0.3")));
        if (auto* records = dynamic_cast<Dns::CDnsServerProcess*>(server0->getDnsServer()))
            records->addRecord("web.lab", CIpAddress(std::string("10.0.0.3")));
        // The cable goes in after both addresses and the record are set, and the clock then runs
        // briefly before the console line is fetched.
        net.cable(pc0, "FastEthernet", server0, "FastEthernet", true);
        net.time.runFor(100);
        m_line = dynamic_cast<CommandSet::CConsoleLine*>(pc0->getLineAt(0));
    }

    // Clears the screen, types the command and Enter, then runs the clock until the command prompt
    // listens for keys again. The returned text thus holds the echoed command, its output and the
    // next prompt. m_line must not be null.
    std::string run(const std::string& command)
    {
        m_line->setScreenText(std::string());
        for (const char key : command + "\r") {
            const auto code = static_cast<unsigned char>(key);
            // Only control characters carry the Ctrl flag: the closing "\r" is 13, below 32, while
            // letters, digits, dots and spaces pass 0.
            m_line->keyPressed(code, code < 32 ? CommandSet::Key::kCtrl : 0);
        }
        // While a ping runs another listener has the keys, so the cast gives null until the prompt
        // is back. EXPECT rather than ASSERT is used because this function returns a value.
        EXPECT_TRUE(net.time.runUntilDone(
            [this] { return dynamic_cast<CommandSet::CCommandPromptKeyListener*>(m_line->getKeyListener()); },
            200000))
            << command;
        return m_line->getScreenText();
    }

    // Must stay ahead of the devices: members are initialised in declaration order, and their
    // initialisers call net.add.
    CWiredNetwork net;
    Device::CPc* pc0 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    Device::CServer* server0 = net.add<Device::CServer>(Device::eServer, "Server-CX", "Server0");
    CommandSet::CConsoleLine* m_line = nullptr;
};

} // namespace

TEST_F(NameRoad, APingByNameAsksTheNameServerFirst)
{
    ASSERT_NE(m_line, nullptr);
    const std::string known = run("ping web.lab");
    // rfind with position 0 can match only at the very start, so this is a prefix test: nothing
    // may stand between the echoed command and the resolved address.
    EXPECT_EQ(known.rfind("ping web.lab\n\nPinging 10.0.0.3 with 32 bytes of data:\n", 0), 0u) << known;
    EXPECT_NE(known.find("Reply from 10.0.0.3: bytes=32"), std::string::npos) << known;

    // The whole screen is compared, so a stray ping line after the failed lookup would fail the
    // test too.
    EXPECT_EQ(run("ping other.lab"),
        "ping other.lab\nPing request could not find host other.lab. Please check the name and try again.\nPC>");
}

TEST_F(NameRoad, ASilentNameServerMeansNoHostAfterSixQueries)
{
    ASSERT_NE(m_line, nullptr);
    // The cast to a reference throws if the server has no such switch, so the test cannot go on
    // with the service still enabled.
    dynamic_cast<Device::CServiceSwitch&>(*server0->getDnsServer()).setEnabled(false);
    const std::uint64_t start = net.time.now();
    EXPECT_EQ(run("ping web.lab"),
        "ping web.lab\nPing request could not find host web.lab. Please check the name and try again.\nPC>");
    // Six queries over 18000 ms make 3000 ms each; the upper bound leaves 100 ms for everything
    // else in the command.
    EXPECT_GE(net.time.now() - start, 18000u);
    EXPECT_LE(net.time.now() - start, 18100u);
}

// Without a name server the query is a broadcast out of the PC's port, which the server on the cable answers.
TEST_F(NameRoad, WithoutANameServerTheQueryIsBroadcast)
{
    ASSERT_NE(m_line, nullptr);
    dynamic_cast<Device::CDnsClientService&>(*pc0->getDnsClient()).setServerAddress(CIpAddress());
    const std::string known = run("ping web.lab");
    EXPECT_EQ(known.rfind("ping web.lab\n\nPinging 10.0.0.3 with 32 bytes of data:\n", 0), 0u) << known;
}

namespace {

// R1 resolves names through its own name client, as ping and telnet use it.
class RouterNames : public ::testing::Test
{
protected:
    RouterNames()
    {
        if (lan.r1)
            m_line = dynamic_cast<CommandSet::CConsoleLine*>(lan.r1->getLineAt(0));
    }

    // Unlike the PC's run(), this one does not wait for a prompt but runs a fixed time. The caller
    // must pass enough for the whole command, or the output is cut short and the rest lands on the
    // next command's screen.
    std::string run(const std::string& command, std::uint64_t ms)
    {
        m_line->setScreenText(std::string());
        for (const char key : command + "\r") {
            const auto code = static_cast<unsigned char>(key);
            m_line->keyPressed(code, code < 32 ? CommandSet::Key::kCtrl : 0);
        }
        net.time.runFor(ms);
        return m_line->getScreenText();
    }

    CWiredNetwork net;
    ::Test::CServiceLan lan { net };
    CommandSet::CConsoleLine* m_line = nullptr;
};

} // namespace

TEST_F(RouterNames, PingByNameAsksTheNameServer)
{
    ASSERT_TRUE(lan.complete());
    ASSERT_NE(m_line, nullptr);
    // The name server is set from code; the command has tests of its own.
    auto* names = dynamic_cast<Device::CDnsClientService*>(lan.r1->getDnsClient());
    ASSERT_NE(names, nullptr);
    names->setServerAddress(CIpAddress(std::string("10.0.0.3")));
    // A router without a saved configuration asks for the setup dialogue first.
    run("no", 100);
    // An empty command still sends Enter, since run() appends "\r" itself.
    run("", 100);
    // Five echoes at a 2 second timeout take about 10 seconds even if all are lost, so 20000 ms
    // leaves room for the lookup as well.
    const std::string screen = run("ping web.lab", 20000);
    EXPECT_NE(screen.find("Translating \"web.lab\"...domain server (10.0.0.3)\n"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Sending 5, 100-byte ICMP Echos to 10.0.0.3, timeout is 2 seconds:"), std::string::npos)
        << screen;
    // The percentage is left out of the check, so an echo lost on the way does not fail the test.
    EXPECT_NE(screen.find("Success rate is"), std::string::npos) << screen;

    const std::string unknown = run("ping other.lab", 20000);
    EXPECT_NE(unknown.find("% Unrecognized host or address or protocol not running."), std::string::npos) << unknown;
}

// With no name server a router sends each query out of every port that is up and has an address.
TEST_F(RouterNames, WithoutANameServerEachQueryLeavesEveryAddressedPort)
{
    ASSERT_TRUE(lan.complete());
    std::string second;
    // Takes the first Ethernet port other than FastEthernet0/0; the loop ends as soon as second is
    // filled.
    for (int i = 0; i < lan.r1->getPortCount() && second.empty(); ++i) {
        const std::string name = lan.r1->getPortAt(i)->getName();
        if (name != "FastEthernet0/0" && name.find("Ethernet") != std::string::npos)
            second = name;
    }
    ASSERT_TRUE(CWiredNetwork::setAddress(lan.r1, second, "10.1.0.1", "255.255.255.0")) << second;
    lan.r1->getPort(second)->setPower(true);
    ASSERT_TRUE(net.cable(::Test::switchPortAt(lan.sw, 3), lan.r1->getPort(second)));
    // Longer than the two 15 second spanning tree delays, listening and learning, that the newly
    // cabled switch port goes through.
    net.time.runFor(31000);
    auto* names = dynamic_cast<Device::CDnsResolver*>(lan.r1->getDnsClient());
    ASSERT_NE(names, nullptr);

    struct CAnswer : Dns::CDnsCallback
    {
        // Assigns instead of appending, so a second answer would replace the first and not
        // lengthen the list. The result lands in the test's own vector, which the test reads
        // without touching the callback again.
        void onLookupSucceeded(const std::vector<CIpAddress>& found) override { *addresses = found; }
        std::vector<CIpAddress>* addresses = nullptr;
    };
    std::vector<CIpAddress> found;
    auto* callback = new CAnswer;
    callback->addresses = &found;
    // Simulation mode comes before resolve(), so that the queries show up among the events counted
    // below.
    net.simulation.setSimulationMode(true);
    ASSERT_NE(names->resolve("web.lab", callback), nullptr);
    int queries = 0;
    for (const Traffic::CEvent* event : net.simulation.getAllEvents()) {
        const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
        // The decision nodes are compared by address, and each match adds one. An event that is
        // not a frame gives a null pointer and skips the loop.
        for (int i = 0; frame && i < frame->getDecisionCount(); ++i)
            queries += frame->getDecisionAt(i)->getNode()
                == &Catalogue::Dns::CDnsResolverProcess_send_url_request_send_query;
    }
    // One query for FastEthernet0/0 and one for the port addressed above.
    EXPECT_EQ(queries, 2);
    // Moves the frames on step by step until the callback has filled found; 400 steps bound the
    // loop if no answer comes.
    for (int step = 0; step < 400 && found.empty(); ++step)
        net.simulation.captureForward();
    net.simulation.setSimulationMode(false);
    EXPECT_EQ(found, std::vector<CIpAddress> { CIpAddress(std::string("10.0.0.3")) });
}

} // namespace NameRoadCases
