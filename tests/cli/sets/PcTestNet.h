#pragma once

#include "cli/engine/ConsoleLine.h"
#include "cli/engine/LineFactory.h"
#include "tests/cli/engine/CliTestSupport.h"
#include "tests/engine/protocols/ip/IpTestNet.h"
#include "tests/support/TestLineDevices.h"

#include <memory>
#include <string>
#include <vector>

namespace PcTest {

// The PC prompt's set, registered for a test's lifetime as the engine start-up registers it.
class CPcSetRegistration
{
public:
    CPcSetRegistration();
    ~CPcSetRegistration();
};

// A PC-typed device with terminal lines and the host stack of the IP tests (host IP, ICMP, ARP, one
// FastEthernet port), its processes registered on the device, so that the prompt's commands find them.
class CTestPc : public ::Test::CTestLineDevice
{
public:
    explicit CTestPc(const QString& name);
    ~CTestPc() override;

    std::int64_t getProcessingDelay() override { return 2; }
    Port::CHostPort* port() const { return m_port; }
    void setAddress(const char* address, const char* mask);

    Port::CHostPort* m_port = nullptr;
    std::unique_ptr<Arp::CArpProcess> arp;
    std::unique_ptr<Ip::CHostIp> ip;
    std::unique_ptr<Icmp::CIcmpProcess> icmp;
    std::unique_ptr<Ethernet::CCsmaCdProcess> csma;
    std::unique_ptr<Ethernet::CEthernetEncapProcess> encap;
    std::unique_ptr<Arp::CArpLookUp> lookUp;
};

// PC0 with its console on a screen, in a network of test hosts on simulated time.
class CPcFixture
{
public:
    CPcFixture();
    ~CPcFixture();

    CommandSet::CConsoleLine& console() const;
    void type(const std::string& keys) { CliTest::type(console(), keys); }
    // Types the command and Enter, and answers what reached the screen.
    std::string run(const std::string& command);

    CPcSetRegistration registration;
    CommandSet::CScopedLineFactory factory;
    IpTest::CNet net;
    CTestPc* pc = nullptr; // the network's
    CliTest::CScreen screen;
};

} // namespace PcTest
