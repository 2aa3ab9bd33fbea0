/*
 * Checks that a server's TFTP switch and DHCP pool options, and the lease a PC gets from them,
 * survive writing the network to XML and reading it into a new one. Each settings row configures
 * the server, lets the PC lease an address, compares a CSeen snapshot, reopens the network and
 * compares again. A further test edits the XML to try a missing and an unreadable switch. The
 * current network is shared global state: reopen() points it at the new network, and the caller
 * points it back when done.
 */
#include "engine/devices/HostServices.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Server.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/dhcp/DhcpPool.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "engine/protocols/tftp/TftpServices.h"
#include "tests/support/WiredNetwork.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace ServerFileRoadCases {

namespace {

using Test::CWiredNetwork;

CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

// An address as the server's DHCP page and the PC's IP Configuration show it: empty when there is none.
std::string shown(const CIpAddress& address)
{
    return address.isValid() ? address.toString() : std::string();
}

// Gives null for a missing device, for one that is not a server and for a server without this
// service, so callers can test the result once.
Tftp::CTftpServer* tftpOf(Device::CDevice* server)
{
    auto* host = dynamic_cast<Device::CServer*>(server);
    return host ? dynamic_cast<Tftp::CTftpServer*>(host->getTftpServer()) : nullptr;
}

// Works through the same null-tolerant steps and then finds the pool by its name, serverPool. The
// pointer is borrowed from the DHCP process.
Dhcp::CDhcpPool* poolOf(Device::CDevice* server)
{
    auto* host = dynamic_cast<Device::CServer*>(server);
    auto* dhcp = host ? dynamic_cast<Dhcp::CDhcpServerProcess*>(host->getDhcpServer()) : nullptr;
    return dhcp ? dhcp->findPool("serverPool") : nullptr;
}

// What the student sees of the server's services and of the PC's lease.
struct CSeen
{
    bool tftp = true;
    std::string poolGateway;
    std::string poolDns;
    std::string leaseDns;

    static CSeen of(CNetwork& network)
    {
        // If the server, its pool or the PC is missing, the default value is returned: TFTP on and
        // three empty texts. No row expects that, as each has at least one address, so a lost
        // device cannot pass as a match.
        CSeen seen;
        Device::CDevice* server = network.getDevice("Server0");
        auto* pc = dynamic_cast<Device::CPc*>(network.getDevice("PC0"));
        const Dhcp::CDhcpPool* pool = poolOf(server);
        if (!tftpOf(server) || !pool || !pc)
            return {};
        seen.tftp = tftpOf(server)->isEnabled();
        seen.poolGateway = shown(pool->getDefaultRouter());
        seen.poolDns = shown(pool->getDnsServer());
        // The DNS server is read from the PC's client and not from the pool, so it shows what was
        // really handed out. The cast to a reference throws if the type is wrong.
        seen.leaseDns
            = shown(dynamic_cast<Device::CDnsClientService&>(*pc->getDnsClient()).getServerAddress());
        return seen;
    }
    // Compares all fields, so a new one is covered at once, but the output operator below must be
    // extended by hand to show it.
    bool operator==(const CSeen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CSeen& seen)
{
    return out << "TFTP " << (seen.tftp ? "On" : "Off") << ", pool gateway \"" << seen.poolGateway
               << "\" DNS \"" << seen.poolDns << "\", lease DNS \"" << seen.leaseDns << "\"";
}

// Server0 10.0.0.10/24 on one cable with PC0, which takes its address from the server's pool (10.0.0.100
// for 50 users), the pool's gateway and DNS server as the row sets them.
class ServerFileRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server = net.add<Device::CServer>(Device::eServer, "Server-CX", "Server0");
        pc = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
        ASSERT_TRUE(server && pc);
        ASSERT_TRUE(CWiredNetwork::setAddress(server, "FastEthernet", "10.0.0.10", "255.255.255.0"));
        ASSERT_NE(net.cable(server->getPort("FastEthernet"), pc->getPort("FastEthernet"), true), nullptr);
        pool = poolOf(server);
        ASSERT_NE(pool, nullptr);
        // Both ends belong to the range: .100 to .149 makes the 50 users.
        pool->setStartHandedOutFirst(ip("10.0.0.100"));
        pool->setEndIp(ip("10.0.0.149"));
    }

    // Two networks are involved: net supplies the clock, while network is the one whose PC is
    // watched and may be the reopened copy. Returns as soon as the port has a valid address, or
    // false when the time limit passes.
    static bool leased(CWiredNetwork& net, CNetwork& network)
    {
        auto* port = dynamic_cast<Port::CHostPort*>(network.getDevice("PC0")->getPort("FastEthernet"));
        return net.time.runUntilDone([port] { return port->getIpAddress().isValid(); }, 20000);
    }

    // The network written and read into a fresh one, as File > Save, New and Open do; `edit` changes the
    // written element first.
    std::unique_ptr<CNetwork> reopen(
        const std::function<void(QDomElement&)>& edit = {}, QString* error = nullptr)
    {
        QDomDocument doc;
        QDomElement saved = net.network.serialize(doc, nullptr);
        if (edit)
            edit(saved);
        auto back = std::make_unique<CNetwork>();
        // Made current before reading and left so on success. The caller has to drop the returned
        // network and set the old one again.
        CNetwork::setCurrentNetwork(back.get());
        QString reason;
        if (!back->deserialize(saved, nullptr, &reason)) {
            if (error)
                *error = reason;
            // On failure the old network is put back here, before back is destroyed on return, so
            // the current network never points to a deleted object.
            CNetwork::setCurrentNetwork(&net.network);
            return nullptr;
        }
        return back;
    }

    CWiredNetwork net;
    Device::CServer* server = nullptr;
    Device::CPc* pc = nullptr;
    Dhcp::CDhcpPool* pool = nullptr;
};

struct CSetting
{
    const char* name;
    // Run once on the original server before the PC asks for a lease; the reopened network is not
    // set again.
    std::function<void(Tftp::CTftpServer&, Dhcp::CDhcpPool&)> set;
    // One value serves for both comparisons, before saving and after reopening.
    CSeen expected;
};

// Lets GoogleTest print a row by its name instead of as raw bytes.
void PrintTo(const CSetting& setting, std::ostream* out)
{
    *out << setting.name;
}

// Every row leaves out or changes one thing, so a failure points to a single setting. An option
// that is not set has to come back as an empty text, not as some address.
const CSetting kSettings[] = {
    { "TFTP switched off",
        [](Tftp::CTftpServer& tftp, Dhcp::CDhcpPool& pool) {
            tftp.setEnabled(false);
            pool.setDefaultRouter(ip("10.0.0.1"));
            pool.setDnsServer(ip("10.0.0.10"));
        },
        { false, "10.0.0.1", "10.0.0.10", "10.0.0.10" } },
    { "the pool's DNS Server left empty",
        [](Tftp::CTftpServer&, Dhcp::CDhcpPool& pool) { pool.setDefaultRouter(ip("10.0.0.1")); },
        { true, "10.0.0.1", "", "" } },
    { "the pool's Default Gateway left empty",
        [](Tftp::CTftpServer&, Dhcp::CDhcpPool& pool) { pool.setDnsServer(ip("10.0.0.10")); },
        { true, "", "10.0.0.10", "10.0.0.10" } },
    // Typed, the null address is an address: it stays one.
    { "the pool's DNS Server typed as 0.0.0.0",
        [](Tftp::CTftpServer&, Dhcp::CDhcpPool& pool) {
            pool.setDefaultRouter(ip("10.0.0.1"));
            pool.setDnsServer(ip("0.0.0.0"));
        },
        { true, "10.0.0.1", "0.0.0.0", "0.0.0.0" } },
};

class ServerFileSettings : public ServerFileRoad, public ::testing::WithParamInterface<CSetting>
{
};

// What the server's pages showed and what the PC leased before saving, the reopened server shows and the
// reopened PC leases again.
TEST_P(ServerFileSettings, TheReopenedServerShowsAndHandsOutWhatItDidBeforeSaving)
{
    // The pool is set up before the client starts, because the lease carries the options in force
    // when it is given.
    GetParam().set(*tftpOf(server), *pool);
    dynamic_cast<Device::CDhcpClientService&>(*pc->getDhcpClient()).startOnPort(pc->getPort("FastEthernet"));
    ASSERT_TRUE(leased(net, net.network));
    EXPECT_EQ(CSeen::of(net.network), GetParam().expected) << "as set";

    std::unique_ptr<CNetwork> back = reopen();
    ASSERT_NE(back, nullptr);
    // No client is started here, so the reopened PC must ask for its address on the strength of
    // what was saved.
    ASSERT_TRUE(leased(net, *back));
    EXPECT_EQ(CSeen::of(*back), GetParam().expected) << "reopened";
    back.reset();
    CNetwork::setCurrentNetwork(&net.network);
}

// Names the cases Setting0, Setting1 and so on, since the row names contain spaces and other
// characters that test names may not have.
INSTANTIATE_TEST_SUITE_P(Settings, ServerFileSettings, ::testing::ValuesIn(kSettings),
    [](const ::testing::TestParamInfo<CSetting>& info) { return "Setting" + std::to_string(info.index); });

// Finds the ENGINE of the first device that has a TFTP_SERVER element, or returns a null element.
// Missing children need no checks, as QDom returns null elements for them. Elements are handles to
// shared nodes, so editing the result changes the document.
QDomElement serverEngine(QDomElement& network)
{
    for (QDomElement device = network.firstChildElement("DEVICES").firstChildElement("DEVICE");
         !device.isNull(); device = device.nextSiblingElement("DEVICE")) {
        QDomElement engine = device.firstChildElement("ENGINE");
        if (engine.firstChildElement("TFTP_SERVER").isElement())
            return engine;
    }
    return QDomElement();
}

// A file written before the TFTP switch was kept opens with the service on, as a new server has it; a
// switch that is no number is refused with the element's name and opens nothing.
TEST_F(ServerFileRoad, AFileWithoutTheTftpSwitchOpensWithTheServiceOnAndABadSwitchIsRefused)
{
    // Switched off before saving, so a service found on afterwards comes from the default and not
    // from the old state.
    tftpOf(server)->setEnabled(false);
    std::unique_ptr<CNetwork> older = reopen([](QDomElement& network) {
        QDomElement engine = serverEngine(network);
        // Inside a lambda a failed assertion leaves only the lambda, and the reopening goes on.
        ASSERT_FALSE(engine.isNull());
        engine.removeChild(engine.firstChildElement("TFTP_SERVER"));
    });
    ASSERT_NE(older, nullptr);
    ASSERT_NE(tftpOf(older->getDevice("Server0")), nullptr);
    EXPECT_TRUE(tftpOf(older->getDevice("Server0"))->isEnabled());
    older.reset();
    CNetwork::setCurrentNetwork(&net.network);

    // A word, a negative number and no text at all. In the last case the old text node is removed
    // and none is put in, which leaves the element empty.
    for (const char* text : { "maybe", "-1", "" }) {
        SCOPED_TRACE(text);
        QString error;
        std::unique_ptr<CNetwork> refused = reopen(
            [text](QDomElement& network) {
                QDomElement enabled
                    = serverEngine(network).firstChildElement("TFTP_SERVER").firstChildElement();
                ASSERT_FALSE(enabled.isNull());
                enabled.removeChild(enabled.firstChild());
                if (*text)
                    enabled.appendChild(network.ownerDocument().createTextNode(text));
            },
            &error);
        EXPECT_EQ(refused, nullptr);
        // The whole message is compared, so a change of wording needs a change here. The server is
        // device 0 because SetUp adds it first.
        EXPECT_EQ(error.toStdString(),
            "DEVICE 0 (\"Server0\"): TFTP_SERVER element: the service switch \"" + std::string(text)
                + "\" is not a number.");
    }
}

} // namespace

} // namespace ServerFileRoadCases
