/*
 * Follows a DNS look-up job from resolve to its deletion, in simulated time and on a PC without a
 * cable, so answers are handed straight to the job's processReceive. The job owns its callback,
 * and each callback adds to m_deleted as it dies, which shows that a job ended and ended only
 * once. After an answer, a failure or an abort the job lives on for 1 ms, so the tests advance the
 * clock before counting; a client reset deletes it at once.
 */
#include "engine/devices/Pc.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/dns/DnsMessages.h"
#include "engine/protocols/dns/DnsResolver.h"
#include "engine/protocols/dns/Startup.h"
#include "engine/protocols/transport/Startup.h"
#include "engine/protocols/transport/UdpProcess.h"
#include "tests/support/SimTime.h"

#include <gtest/gtest.h>

namespace DnsResolverCases {

namespace {

using namespace Dns;

CIpAddress ip(const char* text) { return CIpAddress(std::string(text)); }

// Records what the look-up reported and when.
class CTimedCallback : public CDnsCallback
{
public:
    CTimedCallback(::Test::CSimTime& time, int& deleted)
        : m_time(time)
        , m_deleted(deleted)
    {
    }
    ~CTimedCallback() override { ++m_deleted; }
    void onLookupStart() override { ++starts; }
    void onLookupFailed(const std::string&, int code) override
    {
        failedCode = code;
        failedAt = m_time.now();
    }
    void onLookupSucceeded(const std::vector<CIpAddress>& found) override { addresses = found; }
    void onLookupAborted() override { ++aborts; }

    int starts = 0;
    int aborts = 0;
    int failedCode = 0;
    std::uint64_t failedAt = 0;
    std::vector<CIpAddress> addresses;

private:
    ::Test::CSimTime& m_time;
    // Refers to the fixture's counter, which can still be read once the callback is gone.
    int& m_deleted;
};

class DnsResolverTest : public ::testing::Test
{
protected:
    // Runs once, before the first fixture constructor builds its PC.
    static void SetUpTestSuite()
    {
        Transport::registerProcessClasses();
        Dns::registerProcessClasses();
    }

    DnsResolverTest()
        : m_pc(QStringLiteral("PC0"))
    {
        // A constructor cannot use ASSERT macros, so the first test checks both casts for null.
        m_client = dynamic_cast<CDnsClient*>(m_pc.getDnsClient());
        m_udp = dynamic_cast<Udp::CUdpProcess*>(m_pc.getUdp());
    }

    ::Test::CSimTime m_time;
    // Declared after m_time, so the clock exists before the device is built and outlives it.
    Device::CPc m_pc;
    CDnsClient* m_client = nullptr;
    Udp::CUdpProcess* m_udp = nullptr;
    int m_deleted = 0;
};

TEST_F(DnsResolverTest, AnUnansweredLookUpSendsSixQueriesThenFails)
{
    ASSERT_NE(m_client, nullptr);
    ASSERT_NE(m_udp, nullptr);
    m_client->setServerAddress(ip("10.0.0.3"));
    // Allocated with new because the job deletes it.
    auto* callback = new CTimedCallback(m_time, m_deleted);
    CJob* job = m_client->resolve("web.lab", callback);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(callback->getLookup(), job);
    EXPECT_EQ(callback->starts, 1);
    auto* resolver = static_cast<CDnsResolverProcess*>(job);
    // Remembered now, because the port is looked up again after the job has released it.
    const std::uint32_t port = resolver->getOwnPort();
    EXPECT_EQ(m_udp->getProcessForPort(port), resolver);

    m_time.runFor(17000);
    // The first query leaves at once and the retries after about 3, 6, 9, 12 and 15 s, so at 17 s
    // five retries are counted and the sixth wait is still running.
    EXPECT_EQ(resolver->getTries(), 5u);
    EXPECT_EQ(callback->failedCode, 0);
    // Stops at the failure, before the job (and its callback) is deleted 1 ms later.
    ASSERT_TRUE(m_time.runUntilDone([callback] { return callback->failedCode != 0; }, 4000));
    EXPECT_EQ(callback->failedCode, 3);
    // Six waits of 3000 ms, each with up to 5 ms of jitter.
    EXPECT_GE(callback->failedAt, 18000u);
    EXPECT_LE(callback->failedAt, 18030u);
    // The port is given back at the failure itself, before the job is deleted.
    EXPECT_EQ(m_udp->getProcessForPort(port), nullptr);
    EXPECT_EQ(m_deleted, 0);
    // From here on callback, job and resolver point to deleted objects and must not be used.
    m_time.runFor(1);
    EXPECT_EQ(m_client->getPendingCount(), 0);
    EXPECT_EQ(m_deleted, 1);
}

TEST_F(DnsResolverTest, AnAnswerEndsTheLookUpWithItsFirstAddress)
{
    m_client->setServerAddress(ip("10.0.0.3"));
    auto* callback = new CTimedCallback(m_time, m_deleted);
    auto* resolver = static_cast<CDnsResolverProcess*>(m_client->resolve("web.lab", callback));
    ASSERT_NE(resolver, nullptr);

    // A query, or anything that is no DNS answer, is dropped and the job waits on.
    CDnsHeader stray(false);
    // The header is built as a query, so the job refuses it and stays pending.
    EXPECT_FALSE(resolver->processReceive(&stray, nullptr, nullptr, m_udp, nullptr));
    EXPECT_EQ(m_client->getPendingCount(), 1);

    CDnsHeader answer(true);
    answer.addAnswer(CDnsResponse("web.lab", ip("10.0.0.3")));
    answer.addAnswer(CDnsResponse("web.lab", ip("10.0.0.4")));
    EXPECT_TRUE(resolver->processReceive(&answer, nullptr, nullptr, m_udp, nullptr));
    // The message carries two addresses, but only the first is reported.
    EXPECT_EQ(callback->addresses, std::vector<CIpAddress> { ip("10.0.0.3") });
    EXPECT_EQ(callback->failedCode, 0);
    // No retry fires after the answer: the job and its callback go 1 ms later and nothing else runs.
    m_time.runFor(30000);
    EXPECT_EQ(m_client->getPendingCount(), 0);
    // 30 s is longer than the whole retry run of about 18 s, so a timer left behind would have
    // shown itself by now.
    EXPECT_TRUE(m_time.isIdle());
    EXPECT_EQ(m_deleted, 1);
}

TEST_F(DnsResolverTest, EmptyAnswersFailAndAbortingOrResettingEndsTheJob)
{
    m_client->setServerAddress(ip("10.0.0.3"));
    auto* empty = new CTimedCallback(m_time, m_deleted);
    auto* resolver = static_cast<CDnsResolverProcess*>(m_client->resolve("none.lab", empty));
    ASSERT_NE(resolver, nullptr);
    CDnsHeader answer(true);
    resolver->processReceive(&answer, nullptr, nullptr, m_udp, nullptr);
    // An answer without addresses fails with the same code as no answer at all.
    EXPECT_EQ(empty->failedCode, 3);
    // Stopping twice queues the job twice; it is deleted once.
    resolver->stop();
    m_time.runFor(1);
    EXPECT_EQ(m_deleted, 1);

    auto* aborted = new CTimedCallback(m_time, m_deleted);
    CJob* job = m_client->resolve("web.lab", aborted);
    ASSERT_NE(job, nullptr);
    // Finishing the job from outside is reported as an abort, not as a failure, and deletion again
    // waits 1 ms.
    job->finish();
    EXPECT_EQ(aborted->aborts, 1);
    m_time.runFor(1);
    EXPECT_EQ(m_deleted, 2);

    auto* reset = new CTimedCallback(m_time, m_deleted);
    ASSERT_NE(m_client->resolve("web.lab", reset), nullptr);
    EXPECT_EQ(reset->aborts, 0);
    m_client->reset();
    // Reset deletes the running job without any clock step. The callback is gone too, so its abort
    // count had to be read before.
    EXPECT_EQ(m_deleted, 3);
    EXPECT_EQ(m_client->getPendingCount(), 0);
}

} // namespace

} // namespace DnsResolverCases
