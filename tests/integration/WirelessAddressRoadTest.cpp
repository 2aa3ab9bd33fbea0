#include "cli/engine/KeyListeners.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/LanDevices.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Server.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Port.h"
#include "engine/ports/SavedElement.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "engine/protocols/wireless/WirelessClient.h"
#include "engine/protocols/wireless/WirelessCommon.h"
#include "tests/support/SteppedRuns.h"
#include "tests/support/TypedConsole.h"
#include "tests/support/WiredNetwork.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace WirelessAddressRoadCases {

namespace {

using Test::CWiredNetwork;

CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

// The PC's command prompt: keys in, simulated time run until the prompt is back, the screen read back.
class CPrompt : public ::Test::CTypedConsole
{
public:
    using CTypedConsole::CTypedConsole;
    std::string run(CWiredNetwork& net, const std::string& command)
    {
        take();
        type(command + "\r");
        EXPECT_TRUE(net.time.runUntilDone(
            [this] { return dynamic_cast<CommandSet::CCommandPromptKeyListener*>(m_line->getKeyListener()); },
            60000))
            << command << ": still busy";
        return take();
    }
};

Port::CHostPort* wirelessPortOf(Device::CDevice* device)
{
    for (int i = 0; i < device->getPortCount(); ++i) {
        if (device->getPortAt(i)->isWireless())
            return dynamic_cast<Port::CHostPort*>(device->getPortAt(i));
    }
    return nullptr;
}

Wireless::CWirelessClientProcess* clientOf(Device::CPc* pc)
{
    return dynamic_cast<Wireless::CWirelessClientProcess*>(pc->getWirelessClient());
}

Device::CDnsClientService* dnsOf(Device::CPc* pc)
{
    return dynamic_cast<Device::CDnsClientService*>(pc->getDnsClient());
}

// What a student reads of a PC's addressing: DHCP or static, the address, mask, gateway and DNS server.
struct CAddressing
{
    bool dhcp = false;
    std::string address;
    std::string mask;
    std::string gateway;
    std::string dns;

    static CAddressing of(Device::CPc* pc)
    {
        Port::CHostPort* port = wirelessPortOf(pc);
        const Device::CDnsClientService* dns = dnsOf(pc);
        return { port && port->isDhcpEnabled(), port ? port->getIpAddress().toString() : "",
            port ? port->getSubnetMask().toString() : "", pc->getDefaultGateway().toString(),
            dns ? dns->getServerAddress().toString() : "" };
    }
    bool operator==(const CAddressing&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CAddressing& a)
{
    return out << (a.dhcp ? "DHCP " : "static ") << a.address << " " << a.mask << " gw " << a.gateway
               << " dns " << a.dns;
}

// A server 192.168.1.2/24 cabled to an access point, whose DHCP pool hands out 192.168.1.x with the gateway
// 192.168.1.254 and itself as DNS server, and a PC whose card was swapped for a wireless one, switched on
// again 10 m from the access point.
struct CAirRoad
{
    Device::CAccessPoint* ap = nullptr;
    Device::CServer* server = nullptr;
    Device::CPc* laptop = nullptr;
};

void buildAirRoad(CWiredNetwork& net, CAirRoad& road)
{
    road.ap = net.add<Device::CAccessPoint>(Device::eAccessPoint, "AccessPoint-CX", "Access Point0");
    road.server = net.add<Device::CServer>(Device::eServer, "Server-CX", "Server0");
    road.laptop = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC3");
    ASSERT_TRUE(road.ap && road.server && road.laptop);
    ASSERT_TRUE(CWiredNetwork::setAddress(road.server, "FastEthernet", "192.168.1.2", "255.255.255.0"));
    auto* dhcp = dynamic_cast<Dhcp::CDhcpServerProcess*>(road.server->getDhcpServer());
    ASSERT_NE(dhcp, nullptr);
    Dhcp::CDhcpPool* pool = dhcp->findPool("serverPool");
    ASSERT_NE(pool, nullptr);
    pool->setDefaultRouter(ip("192.168.1.254"));
    pool->setDnsServer(ip("192.168.1.2"));
    Port::CPort* apEthernet = nullptr;
    for (int i = 0; i < road.ap->getPortCount(); ++i) {
        if (road.ap->getPortAt(i)->isEthernet())
            apEthernet = road.ap->getPortAt(i);
    }
    ASSERT_NE(apEthernet, nullptr);
    ASSERT_NE(net.cable(road.server->getPort("FastEthernet"), apEthernet, true), nullptr);

    road.laptop->setPower(false);
    Port::CModule* root = road.laptop->getModuleTree();
    root->removeModule(0);
    ASSERT_TRUE(root->insertModule(Port::createModule(Port::eCxHostModule, "Zantrix-HJB857V"), 0));
    road.ap->setPosition(CPoint3D(0.0, 0.0, 0.0));
    road.laptop->setPosition(CPoint3D(10.0, 0.0, 0.0));
    road.laptop->setPower(true);
}

// A static profile with the address and mask made current, as the wireless utility's Connect makes one.
void useStaticProfile(Device::CPc* pc, const char* address, const char* mask, const char* dns = nullptr)
{
    Wireless::CProfile fixed(*clientOf(pc)->getCurrentProfile());
    fixed.dhcpEnabled = false;
    fixed.ipAddress = ip(address);
    fixed.subnetMask = ip(mask);
    if (dns)
        fixed.dnsServer = ip(dns);
    clientOf(pc)->setCurrentProfile(&fixed);
}

// The access point's network name changed, then given back: the PC loses its association and makes it again.
void renameAndRestoreSsid(Device::CAccessPoint* ap, const std::function<void()>& between)
{
    auto* server = dynamic_cast<Wireless::CWirelessServerProcess*>(ap->getWirelessServer());
    ASSERT_NE(server, nullptr);
    const QString ssid = server->getSsid();
    server->setSsid("Elsewhere");
    server->restartPort();
    between();
    server->setSsid(ssid);
    server->restartPort();
}

class WirelessAddressRoad : public ::testing::Test
{
protected:
    CWiredNetwork net;
    CAirRoad road;
    Device::CAccessPoint*& ap = road.ap;
    Device::CPc*& laptop = road.laptop;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(buildAirRoad(net, road));
        ASSERT_TRUE(associated(laptop));
    }

    bool associated(Device::CPc* pc)
    {
        return net.time.runUntilDone([pc] { return clientOf(pc)->isAssociated(); }, 10000);
    }

    // The network saved and read into a fresh one, as File > Save, New and Open do.
    std::unique_ptr<CNetwork> reopen(const std::function<void(QDomElement&)>& edit = {})
    {
        QDomDocument doc;
        QDomElement saved = net.network.serialize(doc, nullptr);
        if (edit)
            edit(saved);
        auto back = std::make_unique<CNetwork>();
        CNetwork::setCurrentNetwork(back.get());
        QString error;
        EXPECT_TRUE(back->deserialize(saved, nullptr, &error)) << error.toStdString();
        return back;
    }
};

// A way of setting the PC's addressing, and what the PC has once it is set.
struct CWay
{
    const char* name;
    std::function<void(CWiredNetwork&, Device::CPc*, CPrompt&)> set;
    CAddressing expected; // a leased address is any of the pool's: left empty
};

void PrintTo(const CWay& way, std::ostream* out)
{
    *out << way.name;
}

const CAddressing kTyped { false, "192.168.1.30", "255.255.255.0", "192.168.1.1", "0.0.0.0" };

const CWay kWays[] = {
    { "ipconfig with a gateway at the prompt",
        [](CWiredNetwork& n, Device::CPc*, CPrompt& p) {
            p.run(n, "ipconfig 192.168.1.30 255.255.255.0 192.168.1.1");
        },
        kTyped },
    { "ipconfig without a gateway after one with",
        [](CWiredNetwork& n, Device::CPc*, CPrompt& p) {
            p.run(n, "ipconfig 192.168.1.40 255.255.255.0 192.168.1.1");
            p.run(n, "ipconfig 192.168.1.30 255.255.255.0");
        },
        kTyped },
    { "a static profile, then ipconfig at the prompt",
        [](CWiredNetwork& n, Device::CPc* pc, CPrompt& p) {
            useStaticProfile(pc, "192.168.1.50", "255.255.0.0", "192.168.1.2");
            p.run(n, "ipconfig 192.168.1.30 255.255.255.0 192.168.1.1");
        },
        { false, "192.168.1.30", "255.255.255.0", "192.168.1.1", "192.168.1.2" } },
    { "the DNS server set after ipconfig",
        [](CWiredNetwork& n, Device::CPc* pc, CPrompt& p) {
            p.run(n, "ipconfig 192.168.1.30 255.255.255.0 192.168.1.1");
            dnsOf(pc)->setServerAddress(ip("192.168.1.2"));
        },
        { false, "192.168.1.30", "255.255.255.0", "192.168.1.1", "192.168.1.2" } },
    { "ipconfig /renew after a static address",
        [](CWiredNetwork& n, Device::CPc*, CPrompt& p) {
            p.run(n, "ipconfig 192.168.1.30 255.255.255.0 192.168.1.1");
            p.run(n, "ipconfig /renew");
        },
        { true, "", "255.255.255.0", "192.168.1.254", "192.168.1.2" } },
    { "a static profile, then ipconfig /renew at the prompt",
        [](CWiredNetwork& n, Device::CPc* pc, CPrompt& p) {
            useStaticProfile(pc, "192.168.1.50", "255.255.255.0");
            p.run(n, "ipconfig /renew");
        },
        { true, "", "255.255.255.0", "192.168.1.254", "192.168.1.2" } },
};

class WirelessAddressWays : public WirelessAddressRoad, public ::testing::WithParamInterface<CWay>
{
protected:
    void expectAddressing(Device::CPc* pc, const char* when)
    {
        CAddressing has = CAddressing::of(pc);
        const CAddressing& expected = GetParam().expected;
        if (expected.address.empty()) {
            EXPECT_TRUE(ip(has.address.c_str()).isValidHost()) << when << ": " << has;
            has.address.clear();
        }
        EXPECT_EQ(has, expected) << when;
    }
};

// What the student set last is what the PC has after save and open, and after the access point's network
// name changes and changes back, so that the PC associates again; it pings the server over the air.
TEST_P(WirelessAddressWays, WhatWasSetLastIsWhatTheReopenedPcHasAndKeepsAfterItAssociatesAgain)
{
    CPrompt prompt(laptop);
    ASSERT_TRUE(prompt.valid());
    GetParam().set(net, laptop, prompt);
    expectAddressing(laptop, "as set");

    std::unique_ptr<CNetwork> back = reopen();
    auto* laptop2 = dynamic_cast<Device::CPc*>(back->getDevice("PC3"));
    auto* ap2 = dynamic_cast<Device::CAccessPoint*>(back->getDevice("Access Point0"));
    ASSERT_TRUE(laptop2 && ap2);
    ASSERT_TRUE(associated(laptop2));
    net.time.runFor(10000);
    expectAddressing(laptop2, "reopened");
    const Wireless::CProfile* current = clientOf(laptop2)->getCurrentProfile();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->dhcpEnabled, GetParam().expected.dhcp) << "the profile says what the port has";

    renameAndRestoreSsid(ap2, [&] {
        net.time.runFor(5000);
        EXPECT_FALSE(clientOf(laptop2)->isAssociated());
    });
    ASSERT_TRUE(associated(laptop2));
    net.time.runFor(10000);
    expectAddressing(laptop2, "associated again");

    CPrompt prompt2(laptop2);
    const std::string ping = prompt2.run(net, "ping 192.168.1.2");
    EXPECT_NE(ping.find("Reply from 192.168.1.2"), std::string::npos) << ping;
    back.reset();
    CNetwork::setCurrentNetwork(&net.network);
}

INSTANTIATE_TEST_SUITE_P(Ways, WirelessAddressWays, ::testing::ValuesIn(kWays),
    [](const ::testing::TestParamInfo<CWay>& info) { return "Way" + std::to_string(info.index); });

// Sets the text of the named child of the saved element, as a writer would have written it.
void setChildText(QDomElement parent, const char* name, const QString& text)
{
    QDomElement child = parent.firstChildElement(QString::fromLatin1(name));
    while (child.hasChildNodes())
        child.removeChild(child.firstChild());
    if (!text.isEmpty())
        child.appendChild(parent.ownerDocument().createTextNode(text));
}

// Files saved before the profile followed the port: the current profile says what the PC was given when the
// card was fitted or when the window last set it, while the port's own IP and SUBNET and the DHCP client's
// list of ports say what it had. The port and the list win.
TEST_F(WirelessAddressRoad, AFileWhoseProfileLagsBehindThePortOpensWithWhatThePortHad)
{
    struct CCase
    {
        const char* name;
        const char* typed; // at the prompt before saving
        bool profileDhcp; // what the saved profile claims
        const char* profileAddress;
        bool dhcp; // what the PC has after open
        const char* address;
    } cases[] = {
        { "ipconfig typed, the profile still on DHCP", "ipconfig 192.168.1.30 255.255.255.0 192.168.1.1",
            true, "", false, "192.168.1.30" },
        { "ipconfig typed over an older static profile", "ipconfig 192.168.1.30 255.255.255.0 192.168.1.1",
            false, "192.168.1.77", false, "192.168.1.30" },
        { "renewed at the prompt, the profile still static", "ipconfig /renew", false, "192.168.1.77", true,
            nullptr },
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPrompt prompt(laptop);
        prompt.run(net, c.typed);
        std::unique_ptr<CNetwork> back = reopen([&c](QDomElement& saved) {
            QDomElement profile;
            const QDomNodeList engines = saved.elementsByTagName(QStringLiteral("ENGINE"));
            for (int i = 0; i < engines.size(); ++i) {
                const QDomElement engine = engines.at(i).toElement();
                if (Util::elementText(engine.firstChildElement(QStringLiteral("NAME")))
                    == QLatin1String("PC3"))
                    profile = engine.firstChildElement(QStringLiteral("WIRELESS_CLIENT"))
                                  .firstChildElement(QStringLiteral("CURRENT_PROFILE"))
                                  .firstChildElement();
            }
            ASSERT_FALSE(profile.isNull());
            setChildText(profile, "DHCP_ENABLED", c.profileDhcp ? "1" : "0");
            setChildText(profile, "IP_ADDRESS", QString::fromLatin1(c.profileAddress));
            setChildText(profile, "SUBNET_MASK", c.profileDhcp ? QString() : QStringLiteral("255.255.255.0"));
            setChildText(profile, "DEFAULT_GATEWAY", QString());
        });
        auto* laptop2 = dynamic_cast<Device::CPc*>(back->getDevice("PC3"));
        ASSERT_NE(laptop2, nullptr);
        ASSERT_TRUE(associated(laptop2));
        net.time.runFor(10000);
        const CAddressing has = CAddressing::of(laptop2);
        EXPECT_EQ(has.dhcp, c.dhcp) << has;
        if (c.address) {
            EXPECT_EQ(has.address, c.address) << has;
            EXPECT_EQ(has.gateway, "192.168.1.1") << has;
        } else {
            EXPECT_TRUE(ip(has.address.c_str()).isValidHost()) << "leased anew: " << has;
        }
        EXPECT_EQ(clientOf(laptop2)->getCurrentProfile()->dhcpEnabled, c.dhcp);
        back.reset();
        CNetwork::setCurrentNetwork(&net.network);
    }
}

// The same scenario reaches the same state however the clock is driven: the address typed, the network saved
// and opened, the access point renamed and named back, a renew over the air. The state is the reopened PC's
// addressing, its profile's DHCP choice, its association and its ARP table with the entries' ages. The card's
// first profile took a lease before the address was typed: the DNS server learned with it stays.
TEST(WirelessAddressSteps, TheReopenedPcReachesTheSameStateHoweverTheClockIsDriven)
{
    const std::string typed = "ipconfig 192.168.1.30 255.255.255.0 192.168.1.1\r";
    for (const bool renew : { false, true }) {
        SCOPED_TRACE(renew ? "renewed after reopening" : "static");
        const ::Test::CScenario scenario
            = [&](CWiredNetwork& net, const std::function<void(std::uint64_t)>& to) {
                  CAirRoad road;
                  buildAirRoad(net, road);
                  to(10000);
                  CPrompt(road.laptop).type(typed);
                  to(12000);
                  QDomDocument doc;
                  const QDomElement saved = net.network.serialize(doc, nullptr);
                  CNetwork back;
                  CNetwork::setCurrentNetwork(&back);
                  QString error;
                  std::string state = back.deserialize(saved, nullptr, &error) ? "" : error.toStdString();
                  auto* laptop = dynamic_cast<Device::CPc*>(back.getDevice("PC3"));
                  auto* ap = dynamic_cast<Device::CAccessPoint*>(back.getDevice("Access Point0"));
                  if (laptop && ap) {
                      to(20000);
                      renameAndRestoreSsid(ap, [&] { to(30000); });
                      to(40000);
                      if (renew)
                          CPrompt(laptop).type("ipconfig /renew\r");
                      to(60000);
                      std::ostringstream out;
                      out << CAddressing::of(laptop) << " profile "
                          << (clientOf(laptop)->getCurrentProfile()->dhcpEnabled ? "DHCP" : "static")
                          << (clientOf(laptop)->isAssociated() ? " associated\n" : " alone\n")
                          << ::Test::arpState(laptop);
                      state += out.str();
                  }
                  CNetwork::setCurrentNetwork(&net.network);
                  return state;
              };
        const std::vector<::Test::CDrivenState> runs = ::Test::runEveryWay(scenario);
        EXPECT_EQ(::Test::differencesBetweenDrives(runs), "");
        const std::string expected = renew
            ? "DHCP 192.168.1.1 255.255.255.0 gw 192.168.1.254 dns 192.168.1.2 profile DHCP"
            : "static 192.168.1.30 255.255.255.0 gw 192.168.1.1 dns 192.168.1.2 profile static";
        EXPECT_EQ(runs.front().state.rfind(expected + " associated\n", 0), 0u) << runs.front().state;
    }
}

} // namespace

} // namespace WirelessAddressRoadCases
