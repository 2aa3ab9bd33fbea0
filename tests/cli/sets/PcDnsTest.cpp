#include "cli/engine/ConsoleLine.h"
#include "cli/engine/KeyListeners.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/Pc.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/ip/IcmpProcess.h"
#include "tests/cli/sets/PcTestNet.h"
#include "tests/support/HostStandIns.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace PcDnsCases {

namespace {

// A DNS client whose look-ups the test answers: "known" from its host table at once, "off" as with look-ups
// switched off, any other name by a look-up that waits.
class CFakeDns : public ::Test::CStandInDnsClient, public Device::CDnsResolver
{
public:
    class CLookup : public CJob
    {
    public:
        CLookup(Dns::CDnsCallback* callback)
            : m_callback(callback)
        {
        }
        void start(CommandSet::CTerminalLine*) override { }
        void finish() override { m_callback->onLookupAborted(); }
        Dns::CDnsCallback& callback() { return *m_callback; }

    private:
        std::unique_ptr<Dns::CDnsCallback> m_callback;
    };

    using CStandInDnsClient::CStandInDnsClient;

    CJob* resolve(const std::string& name, Dns::CDnsCallback* callback) override
    {
        if (name == "known") {
            callback->onLookupSucceeded({ CIpAddress("10.0.0.2") });
            return nullptr;
        }
        if (name == "off") {
            callback->onLookupFailed(name, 2);
            return nullptr;
        }
        pending = std::make_unique<CLookup>(callback);
        callback->setLookup(pending.get());
        return pending.get();
    }

    std::unique_ptr<CLookup> pending;
};

// A PC of the catalogue's kind whose DNS client is the fake and whose ICMP is the real one (over a host IP
// that is still a stand-in, so its echoes go nowhere).
class PcDnsTest : public ::testing::Test
{
protected:
    PcDnsTest()
    {
        Device::registerProcessClass("Dns::CDnsClient",
            [](Device::CDevice* device, Port::CPort*) { return new CFakeDns(device); });
        Device::registerProcessClass("Icmp::CIcmpProcess",
            [](Device::CDevice* device, Port::CPort*) { return new Icmp::CIcmpProcess(device); });
        pc = std::make_unique<Device::CPc>(QStringLiteral("PC0"));
        dns = dynamic_cast<CFakeDns*>(pc->getDnsClient());
        console().setDisplay(&screen);
        pc->setPower(true);
        screen.take();
    }
    ~PcDnsTest() override
    {
        console().setDisplay(nullptr);
        pc.reset();
        Device::registerProcessClass("Dns::CDnsClient", nullptr);
        Device::registerProcessClass("Icmp::CIcmpProcess", nullptr);
    }

    CommandSet::CConsoleLine& console() { return dynamic_cast<CommandSet::CConsoleLine&>(*pc->getLineAt(0)); }
    std::string run(const std::string& command)
    {
        CliTest::type(console(), command + "\r");
        return screen.take();
    }
    bool busy() { return console().getKeyListener() == CommandSet::CBusyKeyListener::getInstance(); }

    PcTest::CPcSetRegistration registration;
    CommandSet::CScopedLineFactory factory;
    IpTest::CNet net;
    std::unique_ptr<Device::CPc> pc;
    CFakeDns* dns = nullptr;
    CliTest::CScreen screen;
};

} // namespace

TEST_F(PcDnsTest, AnswersGivenAtOnceShowThePromptOnce)
{
    ASSERT_NE(dns, nullptr);
    EXPECT_EQ(run("ping off"), "ping off\nPing request could not find host off. Please check the name and try again.\nPC>");
    EXPECT_EQ(run("tracert off"), "tracert off\nUnable to resolve target system name off.\nPC>");
    EXPECT_FALSE(busy());

    // A name from the host table pings the address it stands for.
    EXPECT_EQ(run("ping -n 1 known"), "ping -n 1 known\n\nPinging 10.0.0.2 with 32 bytes of data:\n\n");
    EXPECT_TRUE(busy());
    ASSERT_TRUE(net.time.runUntilDone([&] { return !busy(); }, 20000));
    EXPECT_EQ(screen.take(),
        "Request timed out.\n\nPing statistics for 10.0.0.2:\n"
        "    Packets: Sent = 1, Received = 0, Lost = 1 (100% loss),\n\nPC>");
}

TEST_F(PcDnsTest, ALookupThatTakesTimeHoldsTheLine)
{
    // It fails later: the message and one prompt.
    EXPECT_EQ(run("ping far"), "ping far\n");
    ASSERT_NE(dns->pending, nullptr);
    EXPECT_EQ(console().getJob(), dns->pending.get()) << "Ctrl-C aborts the look-up";
    EXPECT_TRUE(busy());
    dns->pending->callback().onLookupFailed("far", 3);
    EXPECT_EQ(screen.take(), "Ping request could not find host far. Please check the name and try again.\nPC>");
    EXPECT_EQ(console().getJob(), nullptr);
    EXPECT_FALSE(busy());

    // Aborted with Ctrl-C: the prompt comes back silently.
    EXPECT_EQ(run("tracert far"), "tracert far\n");
    CliTest::type(console(), "\x03");
    EXPECT_EQ(screen.take(), "PC>");
    EXPECT_EQ(console().getJob(), nullptr);
    EXPECT_FALSE(busy());

    // Resolved later: the heading shows the address, and the trace runs.
    EXPECT_EQ(run("tracert far"), "tracert far\n");
    dns->pending->callback().onLookupSucceeded({ CIpAddress("192.168.1.2") });
    EXPECT_EQ(screen.take(), "\nTracing route to 192.168.1.2 over a maximum of 30 hops: \n");
    EXPECT_TRUE(busy());
    EXPECT_NE(console().getJob(), dns->pending.get());
    CliTest::type(console(), "\x03");
    EXPECT_EQ(screen.take(), "\n  1   \nControl-C\n^C\nPC>");
    EXPECT_FALSE(busy());
}

} // namespace PcDnsCases
