#include "engine/core/Md5.h"
#include "engine/devices/Router.h"
#include "engine/protocols/ppp/Authentication.h"
#include "engine/protocols/ppp/PhoneSignaling.h"
#include "engine/protocols/ppp/PppFrames.h"
#include "engine/protocols/ppp/PppProcess.h"
#include "tests/engine/protocols/hdlc/SerialPair.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace PppCases {

namespace {

using Ppp::CChapPacket;
using Ppp::CPppProcess;

TEST(PppFrames, SizesAndAddresses)
{
    Ppp::CPppFrame frame(7, Ppp::kLcpProtocol, new Ppp::CLCPFrame(1, 0));
    EXPECT_EQ(frame.getAddress(), 15);
    EXPECT_EQ(frame.getSize(), 8 + 9);
    EXPECT_EQ(frame.getClassName(), "CPppFrame");
    EXPECT_EQ(Ppp::CPAPPacket(1, 0, "pw", "user").getSize(), 2 + 4 + 2);
    EXPECT_EQ(CChapPacket(4, 0, "Welcome In").getSize(), 10 + 2);
    const std::string challenge = Ppp::CChapProcess::makeChallenge();
    EXPECT_EQ(challenge.size(), 4u);
}

// R1 and R2 on a serial cable switched to PPP, host names R1 and R2.
class PppLink : public Test::CSerialPair
{
protected:
    void SetUp() override
    {
        CSerialPair::SetUp();
        r1->setHostName("R1");
        r2->setHostName("R2");
        ASSERT_TRUE(r1->setSerialEncapsulation(s1(), 1));
        ASSERT_TRUE(r2->setSerialEncapsulation(s2(), 1));
    }
    CPppProcess* ppp(Port::CPort* port) const { return dynamic_cast<CPppProcess*>(port->getEncapsulationProcess()); }
    // The time at which the port's line protocol first is as asked, or -1 within the limit.
    std::int64_t until(Port::CPort* port, bool up, std::uint64_t limit)
    {
        for (std::uint64_t t = 0; t <= limit; t += 10) {
            if (port->isProtocolUp() == up)
                return static_cast<std::int64_t>(net.time.now() - joinedAt);
            net.time.runFor(10);
        }
        return -1;
    }
};

TEST_F(PppLink, WithoutAuthenticationBothComeUpAfterOneExchangeAndAPingCrosses)
{
    ASSERT_NE(ppp(s1()), nullptr);
    EXPECT_NE(ppp(s1())->getChap(), nullptr);
    EXPECT_EQ(ppp(s1())->findProcessForProtocol(Ppp::kIpProtocol), r1->getPortDispatcher());
    join();
    // The requests sent as the cable went in found no clock yet; the retry after 5000 ms completes.
    EXPECT_GE(until(s1(), true, 7000), 0);
    EXPECT_GE(until(s2(), true, 100), 0);
    ::Test::CPingRecorder ping(net.time);
    ASSERT_TRUE(ping.start(r1, "10.0.0.2", 3));
    ASSERT_TRUE(ping.runToEnd());
    EXPECT_NE(ping.lines.back().find("received=3"), std::string::npos) << ping.lines.back();
    // Keepalives keep it up.
    net.time.runFor(60000);
    EXPECT_TRUE(s1()->isProtocolUp());
    EXPECT_TRUE(s2()->isProtocolUp());
}

TEST_F(PppLink, ChapWithOnePasswordBringsBothUpAndAWrongOneKeepsBothDown)
{
    r1->setUserPassword("R2", "secret", 0);
    r2->setUserPassword("R1", "secret", 0);
    EXPECT_FALSE(ppp(s1())->setAuthentication(5)) << "outside 0-4";
    EXPECT_EQ(ppp(s1())->getAuthentication(), 0);
    ASSERT_TRUE(ppp(s1())->setAuthentication(CPppProcess::eChap));
    join();
    const std::int64_t up = until(s1(), true, 7000);
    ASSERT_GE(up, 0);
    EXPECT_GE(until(s2(), true, 100), 0);
    EXPECT_LT(up, 5000 + 5000 + 100) << "within a negotiation period of the first exchange that found a clock";
    EXPECT_TRUE(ppp(s1())->getChap()->getChallenge().empty()) << "the challenge is forgotten once answered";

}

TEST_F(PppLink, ChapWithAWrongPasswordKeepsBothDownRetrying)
{
    r1->setUserPassword("R2", "secret", 0);
    r2->setUserPassword("R1", "other", 0);
    ASSERT_TRUE(ppp(s1())->setAuthentication(CPppProcess::eChap));
    join();
    for (int i = 0; i < 40; ++i) {
        net.time.runFor(500);
        EXPECT_FALSE(s1()->isProtocolUp()) << i;
        EXPECT_FALSE(s2()->isProtocolUp()) << i;
    }
}

TEST_F(PppLink, ChapRefusesAResponseWithoutAChallengeAndAnEmptyStoredPassword)
{
    join();
    ASSERT_GE(until(s1(), true, 7000), 0);
    Ppp::CChapProcess* chap = ppp(s1())->getChap();
    // No challenge outstanding: even the right hash of the empty challenge is refused.
    r1->setUserPassword("R2", "secret", 0);
    CChapPacket early(CChapPacket::eResponse, 0, Util::md5Crypt("secret", ""), "R2");
    EXPECT_FALSE(chap->processReceive(&early, s1(), nullptr, nullptr, nullptr));
    EXPECT_FALSE(s1()->isProtocolUp());
    // A name held with the empty password: its hash is refused after a real challenge too.
    ASSERT_GE(until(s1(), true, 20000), 0);
    r1->setUserPassword("R3", "", 0);
    CChapPacket dialIn(CChapPacket::eDialIn, 0, "R3");
    chap->processReceive(&dialIn, s1(), nullptr, nullptr, nullptr);
    const std::string challenge = chap->getChallenge();
    ASSERT_EQ(challenge.size(), 4u);
    CChapPacket empty(CChapPacket::eResponse, 0, Util::md5Crypt("", challenge.c_str()), "R3");
    EXPECT_FALSE(chap->processReceive(&empty, s1(), nullptr, nullptr, nullptr));
    // A challenge from a name the router holds no password for gets no answer at all.
    CChapPacket stranger(CChapPacket::eChallenge, 0, "abcd", "Nobody");
    const std::size_t queued = ppp(s1())->getSignaling()->getQueueSize();
    EXPECT_FALSE(chap->processReceive(&stranger, s1(), nullptr, nullptr, nullptr));
    EXPECT_EQ(ppp(s1())->getSignaling()->getQueueSize(), queued);
    // And the challenge is spent: the right answer to it no longer counts.
    CChapPacket late(CChapPacket::eResponse, 0, Util::md5Crypt("secret", challenge.c_str()), "R2");
    EXPECT_FALSE(chap->processReceive(&late, s1(), nullptr, nullptr, nullptr));
}

TEST_F(PppLink, PapWithTheSentUserComesUpAndAPeerWithoutOneRejects)
{
    r1->setUserPassword("client", "pw", 0);
    ASSERT_TRUE(ppp(s1())->setAuthentication(CPppProcess::ePap));
    join();
    // R2 has no sent user name: it rejects and neither side comes up.
    net.time.runFor(12000);
    EXPECT_FALSE(s1()->isProtocolUp());
    ppp(s2())->getPap()->setSentUsername("client");
    ppp(s2())->getPap()->setSentPassword("pw");
    EXPECT_GE(until(s1(), true, 6000), 0);
    EXPECT_GE(until(s2(), true, 100), 0);
    // Letter case matters.
    ppp(s2())->getPap()->setSentPassword("PW");
    ASSERT_TRUE(r2->setSerialEncapsulation(s2(), 0));
    ASSERT_TRUE(r2->setSerialEncapsulation(s2(), 1));
    ppp(s2())->getPap()->setSentUsername("client");
    ppp(s2())->getPap()->setSentPassword("PW");
    net.time.runFor(12000);
    EXPECT_FALSE(s1()->isProtocolUp());
}

TEST_F(PppLink, ASilentPeerDropsTheLineAfterOneAndAHalfPeriodsAndBadLcpCodesAreIgnored)
{
    join();
    ASSERT_GE(until(s1(), true, 7000), 0);
    Ppp::CPppFrame odd(255, Ppp::kLcpProtocol, new Ppp::CLCPFrame(77, 0));
    EXPECT_TRUE(ppp(s1())->processReceive(&odd, s1(), nullptr, nullptr, nullptr));
    EXPECT_TRUE(s1()->isProtocolUp());
    Traffic::CHeader notPpp;
    EXPECT_FALSE(ppp(s1())->processReceive(&notPpp, s1(), nullptr, nullptr, nullptr));
    // R2 goes back to HDLC and no longer answers echoes; R1 drops 1.5 keepalive periods later.
    ASSERT_TRUE(r2->setSerialEncapsulation(s2(), 0));
    const std::uint64_t silent = net.time.now();
    ASSERT_GE(until(s1(), false, 20000), 0);
    EXPECT_LE(net.time.now() - silent, 15100u);
}

} // namespace

namespace {

TEST_F(PppLink, AuthenticationSwitchedOnWhileUpRenegotiatesAndAChangeBetweenKindsDoesNot)
{
    r1->setUserPassword("R2", "secret", 0);
    r2->setUserPassword("R1", "secret", 0);
    join();
    ASSERT_GE(until(s1(), true, 7000), 0);
    ASSERT_TRUE(ppp(s1())->setAuthentication(CPppProcess::eChap));
    EXPECT_FALSE(s1()->isProtocolUp()) << "renegotiating";
    EXPECT_GE(until(s1(), true, 1000), 0) << "CHAP passes";
    EXPECT_GE(until(s2(), true, 1000), 0);
    ASSERT_TRUE(ppp(s1())->setAuthentication(CPppProcess::ePap));
    EXPECT_TRUE(s1()->isProtocolUp());
}

TEST_F(PppLink, WithKeepalivesOffASilentPeerLeavesTheLineUp)
{
    join();
    ASSERT_GE(until(s1(), true, 7000), 0);
    keepAlive(s1())->setKeepAliveEnabled(false);
    ASSERT_TRUE(r2->setSerialEncapsulation(s2(), 0));
    net.time.runFor(30000);
    EXPECT_TRUE(s1()->isProtocolUp());
}

} // namespace

} // namespace PppCases
