#include "cli/engine/ConsoleLine.h"
#include "cli/engine/KeyListeners.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/Switch.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every way a port goes (a power cycle, the power switch, a module taken out, "no interface", an
// encapsulation change, the device deleted) while something is configured on it: no process may keep the
// port. The sanitizers of the test build report any that does.
namespace PortRemovalCases {

namespace {

using Test::CWiredNetwork;

class CConsole
{
public:
    explicit CConsole(Device::CDevice* device)
    {
        if (auto* lines = dynamic_cast<Device::CTerminalLineDevice*>(device))
            m_line = dynamic_cast<CommandSet::CConsoleLine*>(lines->getLineAt(0));
    }

    bool valid() const { return m_line != nullptr; }
    void type(const std::string& keys)
    {
        for (const char key : keys) {
            const auto code = static_cast<unsigned char>(key);
            m_line->keyPressed(code, code < 32 ? CommandSet::Key::kCtrl : 0);
        }
    }
    std::string take()
    {
        const std::string text = m_line->getScreenText();
        m_line->setScreenText(std::string());
        return text;
    }
    // From wherever the line is to global configuration, the screen emptied.
    void configure()
    {
        type("\x03\x1a\r\renable\rconfigure terminal\r");
        take();
    }

private:
    CommandSet::CConsoleLine* m_line = nullptr;
};

enum class EWay { eReload, ePowerSwitch, eNoInterface, eEncapsulation, eModuleRemoval, eDeviceDeletion };

std::string wayName(EWay way)
{
    switch (way) {
    case EWay::eReload:
        return "Reload";
    case EWay::ePowerSwitch:
        return "PowerSwitch";
    case EWay::eNoInterface:
        return "NoInterface";
    case EWay::eEncapsulation:
        return "EncapsulationChange";
    case EWay::eModuleRemoval:
        return "ModuleRemoval";
    case EWay::eDeviceDeletion:
        return "DeviceDeletion";
    }
    return "";
}

// What is configured on R1's port, typed in global configuration mode after the port's own lines. `$port`
// stands for the port's name; R2 answers at 10.20.0.1 and hands out leases of 10.20.0.0/24.
struct CSetting
{
    const char* name;
    const char* onPort;
    const char* global;
    // Typed at R2 in global configuration too, so that R1 has neighbours on the port.
    const char* peer;
    // Then typed at R2's prompt, and what it types when asked (a password).
    const char* peerExec;
    const char* peerAnswer;
    // R1 pings R2 through the port before it goes, filling the ARP cache.
    bool ping;
    // Simulated time between the configuration and the port's removal.
    std::uint64_t wait;
};

const char kAddress[] = "ip address 10.20.0.2 255.255.255.0\r";
const char kPeer[] = "ip address 10.20.0.1 255.255.255.0\r";

const CSetting kSettings[] = {
    { "DhcpClientLeased", "ip address dhcp\r", "", "", "", "", false, 20000 },
    { "DhcpClientDiscovering", "ip address dhcp\r", "", "", "", "", false, 0 },
    { "StaticAddressWithArp", kAddress, "", "", "", "", true, 70000 },
    { "NatInside", "ip address 10.20.0.2 255.255.255.0\rip nat inside\r",
        "access-list 1 permit any\rip nat inside source list 1 interface $port overload\r", "", "", "", true,
        1000 },
    { "NatOutside", "ip address 10.20.0.2 255.255.255.0\rip nat outside\r",
        "ip nat inside source static 192.168.9.9 10.20.0.9\r", "", "", "", true, 1000 },
    { "AccessGroups", "ip address 10.20.0.2 255.255.255.0\rip access-group 1 in\rip access-group 2 out\r",
        "access-list 1 permit any\raccess-list 2 permit any\r", "", "", "", true, 1000 },
    { "RipNetworkPassive", kAddress, "router rip\rnetwork 10.0.0.0\rpassive-interface $port\rexit\r",
        "router rip\rnetwork 10.0.0.0\rexit\r", "", "", true, 40000 },
    { "RipNetwork", kAddress, "router rip\rnetwork 10.0.0.0\rexit\r", "router rip\rnetwork 10.0.0.0\rexit\r",
        "", "", true, 40000 },
    { "EigrpNetwork", kAddress, "router eigrp 1\rnetwork 10.20.0.0\rexit\r",
        "router eigrp 1\rnetwork 10.20.0.0\rexit\r", "", "", true, 20000 },
    { "OspfNetwork", kAddress, "router ospf 1\rnetwork 10.20.0.0 0.0.0.255 area 0\rexit\r",
        "router ospf 1\rnetwork 10.20.0.0 0.0.0.255 area 0\rexit\r", "", "", true, 60000 },
    { "StaticRoute", kAddress, "ip route 172.16.0.0 255.255.0.0 $port\r", "", "", "", true, 1000 },
    { "TelnetSessionIn", kAddress, "line vty 0 4\rpassword p\rlogin\rexit\r", "", "telnet 10.20.0.2\r", "p\r",
        true, 5000 },
};

std::string withPort(std::string text, const std::string& port)
{
    for (std::size_t at = text.find("$port"); at != std::string::npos; at = text.find("$port"))
        text.replace(at, 5, port);
    return text;
}

// R1's FastEthernet0/0 meets R2's (crossover). R2's FastEthernet0/0.20 (dot1Q 20) is 10.20.0.1/24 and serves
// 10.20.0.0/24 by DHCP; its Serial2/0 (Frame Relay, DLCI 102 on Serial2/0.1 10.30.0.1/24) meets R1's
// Serial2/0.
class PortRemoval : public ::testing::TestWithParam<std::tuple<EWay, CSetting>>
{
protected:
    CWiredNetwork net;
    Device::CRouter* r1 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R1");
    Device::CRouter* r2 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R2");
    CConsole console1 { r1 };
    CConsole console2 { r2 };

    void SetUp() override
    {
        ASSERT_TRUE(r1 && r2 && console1.valid() && console2.valid());
        ASSERT_TRUE(net.settle(r1) && net.settle(r2));
        ASSERT_TRUE(net.cable(r1, "FastEthernet0/0", r2, "FastEthernet0/0", true));
        auto* serial = new Link::CSerial(0);
        ASSERT_TRUE(serial->connectPorts(r2->getPort("Serial2/0"), r1->getPort("Serial2/0")));
        net.network.addLink(serial);
        console2.configure();
        console2.type(
            "interface FastEthernet0/0\rno shutdown\rinterface FastEthernet0/0.20\r"
            "encapsulation dot1Q 20\rip address 10.20.0.1 255.255.255.0\rexit\r"
            "ip dhcp excluded-address 10.20.0.1 10.20.0.9\r"
            "ip dhcp pool P20\rnetwork 10.20.0.0 255.255.255.0\rdefault-router 10.20.0.1\rexit\r"
            "interface Serial2/0\rencapsulation frame-relay\rno keepalive\rclock rate 64000\rno shutdown\r"
            "interface Serial2/0.1 point-to-point\rip address 10.30.0.1 255.255.255.0\r"
            "frame-relay interface-dlci 102\rend\r");
        console1.configure();
        console1.type(
            "interface FastEthernet0/0\rno shutdown\rinterface Serial2/0\rno keepalive\rno shutdown\rend\r");
        console1.take();
        net.time.runFor(5000);
    }

    // The port that goes and the lines that make it.
    static std::string portFor(EWay way)
    {
        switch (way) {
        case EWay::eEncapsulation:
            return "Serial2/0.1";
        case EWay::eModuleRemoval:
            return "FastEthernet0/0";
        default:
            return "FastEthernet0/0.20";
        }
    }
    static std::string portLines(EWay way, const std::string& setting)
    {
        const std::string port = portFor(way);
        if (way == EWay::eEncapsulation) {
            // The Frame Relay sub-interface gets the LAN's numbers so that every setting fits it.
            return "interface Serial2/0\rencapsulation frame-relay\rno keepalive\rinterface " + port
                + " point-to-point\rframe-relay interface-dlci 102\r" + setting;
        }
        if (way == EWay::eModuleRemoval)
            return "interface " + port + "\r" + setting;
        return "interface " + port + "\rencapsulation dot1Q 20\r" + setting;
    }

    void configureR1(EWay way, const CSetting& setting)
    {
        const std::string port = portFor(way);
        console2.configure();
        // Where R1's port is not on VLAN 20, R2's end of it takes the LAN's numbers.
        if (way == EWay::eEncapsulation)
            console2.type(
                "interface FastEthernet0/0.20\rno ip address\rinterface Serial2/0.1\r" + std::string(kPeer));
        else if (way == EWay::eModuleRemoval)
            console2.type("interface FastEthernet0/0.20\rno ip address\rinterface FastEthernet0/0\r"
                + std::string(kPeer));
        console2.type(std::string(setting.peer) + "end\r");
        console1.configure();
        console1.type(portLines(way, setting.onPort));
        console1.type("exit\r" + withPort(setting.global, port) + "end\r");
        if (setting.ping) {
            net.time.runFor(3000);
            console1.type("ping 10.20.0.1\r");
            net.time.runFor(15000);
        }
        console2.type(setting.peerExec);
        net.time.runFor(2000);
        console2.type(setting.peerAnswer);
        net.time.runFor(setting.wait);
        console1.take();
        console2.take();
    }

    // R2's VLAN 20 back as it was.
    void restoreR2(EWay way)
    {
        if (way != EWay::eEncapsulation)
            return;
        console2.configure();
        console2.type("interface Serial2/0.1\rno ip address\rinterface FastEthernet0/0.20\r"
            + std::string(kPeer) + "end\r");
    }

    void removePort(EWay way)
    {
        switch (way) {
        case EWay::eReload:
            console1.type("\x1a\r");
            console1.take();
            console1.type("reload\r");
            EXPECT_EQ(console1.take(), "reload\nProceed with reload? [confirm]");
            console1.type("\r");
            break;
        case EWay::ePowerSwitch:
            r1->setPower(false);
            r1->setPower(true);
            break;
        case EWay::eNoInterface:
            console1.configure();
            console1.type("no interface " + portFor(way) + "\rend\r");
            break;
        case EWay::eEncapsulation:
            console1.configure();
            console1.type("interface Serial2/0\rencapsulation hdlc\rend\r");
            break;
        case EWay::eModuleRemoval:
            r1->setPower(false);
            r1->getModuleTree()->removeModule(0);
            r1->setPower(true);
            break;
        case EWay::eDeviceDeletion:
            net.network.removeDevice(r1);
            r1 = nullptr;
            break;
        }
    }
};

TEST_P(PortRemoval, NoProcessKeepsThePortAndTheRouterStillWorks)
{
    const auto& [way, setting] = GetParam();
    configureR1(way, setting);
    removePort(way);
    restoreR2(way);
    // Whatever kept the port would reach it from its timers.
    net.time.runFor(200000);
    if (!r1)
        return;
    ASSERT_TRUE(net.settle(r1));
    EXPECT_EQ(r1->getPort(portFor(way)), nullptr);
    if (way == EWay::eModuleRemoval)
        return;
    // The sub-interface typed again gets a lease from R2.
    console1.configure();
    console1.type(
        "interface FastEthernet0/0\rno shutdown\rinterface FastEthernet0/0.20\rencapsulation dot1Q 20\r"
        "ip address dhcp\rend\r");
    net.time.runFor(20000);
    auto* port = dynamic_cast<Port::CHostPort*>(r1->getPort("FastEthernet0/0.20"));
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->getIpAddress().toString(), "10.20.0.10");
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<EWay, CSetting>>& info)
{
    return wayName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(EveryWayAndSetting, PortRemoval,
    ::testing::Combine(::testing::Values(EWay::eReload, EWay::ePowerSwitch, EWay::eNoInterface,
                           EWay::eEncapsulation, EWay::eModuleRemoval, EWay::eDeviceDeletion),
        ::testing::ValuesIn(kSettings)),
    caseName);

// A switch and a PC on one LAN with a router that serves it by DHCP (192.168.1.1/24). What the switch
// and the PC keep of a port that goes: the switch's management interface on VLAN 2 (DHCP), its ports with
// spanning tree, port security and VLANs; the PC's network card (DHCP).
struct CHostRow
{
    const char* name;
    EWay way;
    bool pc;
};

class HostPortRemoval : public ::testing::TestWithParam<CHostRow>
{
protected:
    CWiredNetwork net;
    Device::CSwitch* sw = net.add<Device::CSwitch>(Device::eSwitch, "7134-86", "Switch0");
    Device::CRouter* router = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R0");
    Device::CPc* pc = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    CConsole console { sw };

    void SetUp() override
    {
        ASSERT_TRUE(sw && router && pc && console.valid());
        ASSERT_TRUE(net.settle(sw));
        ASSERT_TRUE(net.settle(router));
        CConsole routerConsole(router);
        routerConsole.configure();
        routerConsole.type(
            "interface FastEthernet0/0\rip address 192.168.1.1 255.255.255.0\rno shutdown\rexit\r"
            "ip dhcp pool LAN\rnetwork 192.168.1.0 255.255.255.0\rdefault-router 192.168.1.1\rend\r");
        ASSERT_TRUE(net.cable(router->getPort("FastEthernet0/0"), ::Test::switchPortAt(sw, 0)));
        ASSERT_TRUE(net.cable(pc->getPort("FastEthernet"), ::Test::switchPortAt(sw, 1)));
        console.configure();
        console.type("vlan 2\rexit\rinterface FastEthernet0/1\rswitchport access vlan 2\r"
                     "interface FastEthernet0/2\rswitchport access vlan 2\rswitchport mode access\r"
                     "switchport port-security\rswitchport port-security mac-address sticky\r"
                     "interface FastEthernet0/3\rswitchport mode trunk\rend\r");
        // The spanning-tree delay first: a request lost meanwhile would wait long for its retry.
        net.time.runFor(35000);
        console.configure();
        console.type("interface Vlan2\rip address dhcp\rno shutdown\rend\r");
        dynamic_cast<Device::CDhcpClientService*>(pc->getDhcpClient())
            ->startOnPort(pc->getPort("FastEthernet"));
        net.time.runFor(35000);
        console.take();
    }

    std::string leaseOf(Device::CDevice* device, const char* port)
    {
        auto* host = dynamic_cast<Port::CHostPort*>(device->getPort(port));
        return host ? host->getIpAddress().toString() : "no port";
    }
};

TEST_P(HostPortRemoval, NoProcessKeepsThePortAndTheDeviceStillWorks)
{
    const CHostRow& row = GetParam();
    Device::CDevice* device = row.pc ? static_cast<Device::CDevice*>(pc) : sw;
    const char* portName = row.pc ? "FastEthernet" : "Vlan2";
    ASSERT_NE(leaseOf(device, portName), "0.0.0.0") << "the lease before";
    switch (row.way) {
    case EWay::eReload:
        console.type("\x1a\r");
        console.take();
        console.type("reload\r");
        EXPECT_EQ(console.take(), "reload\nProceed with reload? [confirm]");
        console.type("\r");
        break;
    case EWay::ePowerSwitch:
        device->setPower(false);
        device->setPower(true);
        break;
    case EWay::eNoInterface:
        console.configure();
        console.type("no interface Vlan2\rend\r");
        break;
    case EWay::eModuleRemoval:
        device->setPower(false);
        device->getModuleTree()->removeModule(0);
        device->setPower(true);
        break;
    case EWay::eDeviceDeletion:
        net.network.removeDevice(device);
        return;
    case EWay::eEncapsulation:
        break;
    }
    net.time.runFor(200000);
    if (row.pc) {
        if (row.way == EWay::ePowerSwitch) {
            EXPECT_NE(leaseOf(pc, portName), "0.0.0.0");
        }
        return;
    }
    ASSERT_TRUE(net.settle(sw));
    // A management interface typed again gets a lease: on VLAN 2 where its ports kept their VLAN, on VLAN 1
    // after the power cycle, which took the running configuration.
    const char* again = row.way == EWay::eNoInterface ? "Vlan2" : "Vlan1";
    console.configure();
    console.type(std::string("interface ") + again + "\rip address dhcp\rno shutdown\rend\r");
    net.time.runFor(35000);
    const std::string lease = leaseOf(sw, again);
    EXPECT_EQ(lease.rfind("192.168.1.", 0), 0u) << lease;
}

const CHostRow kHostRows[] = {
    { "SwitchReload", EWay::eReload, false },
    { "SwitchPowerSwitch", EWay::ePowerSwitch, false },
    { "SwitchNoInterface", EWay::eNoInterface, false },
    { "SwitchDeviceDeletion", EWay::eDeviceDeletion, false },
    { "PcPowerSwitch", EWay::ePowerSwitch, true },
    { "PcModuleRemoval", EWay::eModuleRemoval, true },
    { "PcDeviceDeletion", EWay::eDeviceDeletion, true },
};

INSTANTIATE_TEST_SUITE_P(SwitchAndPc, HostPortRemoval, ::testing::ValuesIn(kHostRows),
    [](const ::testing::TestParamInfo<CHostRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace PortRemovalCases
