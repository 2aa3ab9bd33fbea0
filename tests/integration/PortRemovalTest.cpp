#include "cli/engine/ConsoleLine.h"
#include "cli/engine/KeyListeners.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/Switch.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/Cloud.h"
#include "engine/ports/CloudPorts.h"
#include "engine/ports/SwitchPort.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "tests/support/SteppedRuns.h"
#include "tests/support/TypedConsole.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Every way a port goes (a power cycle, the power switch, a module taken out, "no interface", an
// encapsulation change, the device deleted) while something is configured on it: no process may keep the
// port. The sanitizers of the test build report any that does.
namespace PortRemovalCases {

namespace {

using Test::CWiredNetwork;

class CConsole : public ::Test::CTypedConsole
{
public:
    using CTypedConsole::CTypedConsole;
    // From wherever the line is to global configuration, the screen emptied.
    void configure()
    {
        type("\x03\x1a\r\renable\rconfigure terminal\r");
        take();
    }
};

// The reload a student types at a privileged prompt, confirmed with Return.
void typeReload(CConsole& console)
{
    console.type("\x1a\r");
    console.take();
    console.type("reload\r");
    EXPECT_EQ(console.take(), "reload\nProceed with reload? [confirm]");
    console.type("\r");
}

// The power switch off and on again.
void powerCycle(Device::CDevice* device)
{
    device->setPower(false);
    device->setPower(true);
}

// The module in the first bay taken out, as the Physical tab allows only while the device is off.
void removeFirstModule(Device::CDevice* device)
{
    device->setPower(false);
    device->getModuleTree()->removeModule(0);
    device->setPower(true);
}

enum class EWay {
    eReload,
    ePowerSwitch,
    eNoInterface,
    eNoLoopback,
    eEncapsulation,
    eModuleRemoval,
    eDeviceDeletion
};

std::string wayName(EWay way)
{
    switch (way) {
    case EWay::eReload:
        return "Reload";
    case EWay::ePowerSwitch:
        return "PowerSwitch";
    case EWay::eNoInterface:
        return "NoInterface";
    case EWay::eNoLoopback:
        return "NoLoopback";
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

// What a student looks at after the change; each table walks what its process keeps.
const std::string kShows = "enable\rshow ip route\rshow arp\rshow ip interface brief\r"
                           "show ip nat translations\rshow ip protocols\rshow ip eigrp neighbors\r"
                           "show ip eigrp topology\rshow ip ospf neighbor\rshow ip ospf interface\r"
                           "show frame-relay map\rshow frame-relay pvc\rshow ip dhcp binding\r"
                           "show users\rshow access-lists\rshow running-config\r          ";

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
        case EWay::eNoLoopback:
            return "Loopback0";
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
        if (way == EWay::eModuleRemoval || way == EWay::eNoLoopback)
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
            typeReload(console1);
            break;
        case EWay::ePowerSwitch:
            powerCycle(r1);
            break;
        case EWay::eNoInterface:
        case EWay::eNoLoopback:
            console1.configure();
            console1.type("no interface " + portFor(way) + "\rend\r");
            break;
        case EWay::eEncapsulation:
            console1.configure();
            console1.type("interface Serial2/0\rencapsulation hdlc\rend\r");
            break;
        case EWay::eModuleRemoval:
            removeFirstModule(r1);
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
    // Each table that names a port is shown: none names the one that went.
    console1.type("\x1a\r");
    console1.take();
    console1.type(kShows);
    net.time.runFor(1000);
    // The running configuration may still name it (a NAT rule keeps its interface by name).
    const std::string shown = console1.take();
    EXPECT_EQ(shown.substr(0, shown.find("show running-config")).find(portFor(way) + " "), std::string::npos)
        << shown;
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
                           EWay::eNoLoopback, EWay::eEncapsulation, EWay::eModuleRemoval, EWay::eDeviceDeletion),
        ::testing::ValuesIn(kSettings)),
    caseName);

// In simulation mode R1 pings R2 through the port, so that the event list holds frames that arrived at it
// and left through it, and a PDU the user made is sent from it; then the port goes. The recorded frames keep
// the port's name and nothing of the port itself, and the user's PDU finds its port again by name.
class RecordedPortRemoval : public PortRemoval
{
};

TEST_P(RecordedPortRemoval, TheEventListKeepsThePortsNameAndTheUserPduItsPortByName)
{
    const auto& [way, setting] = GetParam();
    configureR1(way, setting);
    const std::string name = portFor(way);
    Simulation::CSimulation& simulation = net.simulation;
    simulation.setSimulationMode(true);
    Traffic::CUserTraffic traffic(0, 0, r1, r2, QStringLiteral("10.20.0.1"), nullptr, r1->getPort(name));
    ASSERT_NE(traffic.getPort(), nullptr);
    console1.type("ping 10.20.0.1\r");
    net.time.runFor(12000);
    const std::string pinged = console1.take();
    // The frames that arrived at R1's port or left through it.
    const Port::CPortBase* gone = r1->getPort(name);
    std::vector<const Traffic::CFrameInstance*> atThePort;
    for (const Traffic::CEvent* event : simulation.getAllEvents()) {
        const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
        bool there = frame && frame->getPort() == gone;
        for (int i = 0; frame && i < frame->getOutgoingPortCount(); ++i)
            there = there || frame->getOutgoingPortAt(i) == gone;
        if (there)
            atThePort.push_back(frame);
    }
    ASSERT_FALSE(atThePort.empty()) << pinged;

    removePort(way);
    net.time.runFor(1000);
    for (const Traffic::CFrameInstance* frame : atThePort) {
        // What the event list reads to show a frame on screen, and what the PDU window shows.
        frame->getLinkedDevices();
        std::vector<std::string> names { frame->getPortName() };
        EXPECT_EQ(frame->getPort(), nullptr);
        for (int i = 0; i < frame->getOutgoingPortCount(); ++i) {
            names.push_back(frame->getOutgoingPortNameAt(i));
            EXPECT_NE(frame->getOutgoingPortAt(i), gone);
        }
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end());
    }
    EXPECT_EQ(traffic.getPortName(), name);
    Port::CPortBase* now = traffic.getPort();
    EXPECT_EQ(now, r1->getPort(name));
    if (now) {
        EXPECT_EQ(now->getName(), name);
    }
    simulation.setSimulationMode(false);
    net.time.runFor(1000);
}

// Frames cross links at physical ports, so the port that goes is one a module takes out.
INSTANTIATE_TEST_SUITE_P(ModuleRemoval, RecordedPortRemoval,
    ::testing::Combine(::testing::Values(EWay::eModuleRemoval),
        ::testing::Values(kSettings[2])),
    caseName);

// A module taken out of a router whose port still has sub-interfaces (the engine's own call, with the router
// on): the router deletes them before the module takes the port, so that none stays in its port list.
class ModuleWithSubInterfaces : public PortRemoval
{
};

TEST_P(ModuleWithSubInterfaces, TheRouterDeletesThePortsSubInterfacesFirst)
{
    const auto& [way, setting] = GetParam();
    (void)way;
    console1.configure();
    console1.type("interface FastEthernet0/0.20\rencapsulation dot1Q 20\r" + std::string(setting.onPort) + "end\r");
    net.time.runFor(setting.wait);
    ASSERT_NE(r1->getPort("FastEthernet0/0.20"), nullptr);
    const int ports = r1->getPortCount();
    r1->getModuleTree()->removeModule(0);
    EXPECT_EQ(r1->getPort("FastEthernet0/0.20"), nullptr);
    EXPECT_EQ(r1->getPort("FastEthernet0/0"), nullptr);
    EXPECT_LT(r1->getPortCount(), ports - 1);
    net.time.runFor(200000);
    console1.type("\x1a\r");
    console1.take();
    console1.type(kShows);
    net.time.runFor(1000);
    EXPECT_EQ(console1.take().find("FastEthernet0/0.20 "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(DhcpAndStatic, ModuleWithSubInterfaces,
    ::testing::Combine(::testing::Values(EWay::eModuleRemoval), ::testing::Values(kSettings[0], kSettings[2])),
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
        typeReload(console);
        break;
    case EWay::ePowerSwitch:
        powerCycle(device);
        break;
    case EWay::eNoInterface:
        console.configure();
        console.type("no interface Vlan2\rend\r");
        EXPECT_EQ(sw->getPort("Vlan2"), nullptr) << "no interface Vlan2 deletes the VLAN interface";
        break;
    case EWay::eModuleRemoval:
        removeFirstModule(device);
        break;
    case EWay::eDeviceDeletion:
        net.network.removeDevice(device);
        return;
    case EWay::eNoLoopback:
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

// A router whose sub-interface leases its address from a neighbour (with RIP between them) goes off and back:
// by a reload or by the power switch. The sub-interface goes with the power cycle and is typed again; every
// way of driving the clock reaches the same tables, leases and screens.
class PortRemovalWhateverTheStep : public ::testing::TestWithParam<EWay>
{
};

TEST_P(PortRemovalWhateverTheStep, ThePowerCycleReachesTheSameStateWhateverTheStep)
{
    const EWay way = GetParam();
    const auto scenario = [way](CWiredNetwork& net, const std::function<void(std::uint64_t)>& to) {
        auto* r1 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R1");
        auto* r2 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R2");
        CConsole console1(r1);
        CConsole console2(r2);
        if (!r1 || !r2 || !console1.valid() || !console2.valid()
            || !net.cable(r1, "FastEthernet0/0", r2, "FastEthernet0/0", true))
            return std::string("the network was not built");
        const std::uint64_t start = net.time.now();
        to(start + 60000);
        console2.configure();
        console2.type("interface FastEthernet0/0\rno shutdown\rinterface FastEthernet0/0.20\r"
                      "encapsulation dot1Q 20\rip address 10.20.0.1 255.255.255.0\rexit\r"
                      "ip dhcp excluded-address 10.20.0.1 10.20.0.9\r"
                      "ip dhcp pool P20\rnetwork 10.20.0.0 255.255.255.0\rdefault-router 10.20.0.1\rexit\r"
                      "router rip\rnetwork 10.0.0.0\rend\r");
        const std::string dhcpLines = "interface FastEthernet0/0\rno shutdown\rinterface FastEthernet0/0.20\r"
                                      "encapsulation dot1Q 20\rip address dhcp\rexit\r"
                                      "router rip\rnetwork 10.0.0.0\rend\r";
        console1.configure();
        console1.type(dhcpLines);
        to(start + 120000);
        const auto lease = [r1]() {
            auto* port = dynamic_cast<Port::CHostPort*>(r1->getPort("FastEthernet0/0.20"));
            return "lease " + (port ? port->getIpAddress().toString() : std::string("no port")) + "\n";
        };
        std::string state = ::Test::networkState(net) + lease();
        if (way == EWay::eReload) {
            console1.type("reload\r\r");
        } else {
            r1->setPower(false);
            to(start + 125000);
            r1->setPower(true);
        }
        to(start + 240000);
        state += ::Test::networkState(net) + lease();
        console1.configure();
        console1.type(dhcpLines);
        to(start + 300000);
        state += ::Test::networkState(net) + lease();
        return state + console1.take() + console2.take();
    };
    const std::vector<::Test::CDrivenState> runs = ::Test::runEveryWay(scenario);
    ASSERT_FALSE(runs.empty());
    EXPECT_NE(runs.front().state.find("lease 10.20.0.10\n"), std::string::npos) << runs.front().state;
    EXPECT_EQ(::Test::differencesBetweenDrives(runs), "");
}

INSTANTIATE_TEST_SUITE_P(ReloadAndPowerSwitch, PortRemovalWhateverTheStep,
    ::testing::Values(EWay::eReload, EWay::ePowerSwitch),
    [](const ::testing::TestParamInfo<EWay>& info) { return wayName(info.param); });

// Other kinds of device, each with what it keeps of its ports: a router with a switching card (its switch
// ports and VLAN interfaces, with routing, NAT and access lists on a VLAN interface), the home router (DHCP
// on its Internet port, its LAN), the access point, the cloud (Frame Relay and DSL connections) and a DSL
// modem. R0 serves 192.168.1.0/24 by DHCP on FastEthernet0/0, where the device meets it.
struct CKindRow
{
    const char* name;
    int type;
    const char* model;
    EWay way;
};

class KindPortRemoval : public ::testing::TestWithParam<CKindRow>
{
protected:
    CWiredNetwork net;
    Device::CRouter* r0 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R0");
    Device::CPc* pc = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    Device::CDevice* device = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(r0 && pc && net.settle(r0));
        CConsole console(r0);
        console.configure();
        console.type("interface FastEthernet0/0\rip address 192.168.1.1 255.255.255.0\rno shutdown\rexit\r"
                     "ip dhcp excluded-address 192.168.1.1 192.168.1.9\r"
                     "ip dhcp pool LAN\rnetwork 192.168.1.0 255.255.255.0\rdefault-router 192.168.1.1\rend\r");
        const CKindRow& row = GetParam();
        device = net.add(row.type, row.model, "D0");
        ASSERT_NE(device, nullptr);
        ASSERT_TRUE(net.settle(device));
        if (row.type == Device::eRouter) {
            buildSwitchingRouter();
        } else if (row.type == Device::eWirelessRouter) {
            buildHomeRouter();
        } else if (row.type == Device::eCloud) {
            buildCloud();
        } else if (row.type == Device::eAccessPoint) {
            ASSERT_TRUE(net.cable(r0->getPort("FastEthernet0/0"), device->getPort("Port 0")));
        }
        if (row.type == Device::eDslModem) {
            ASSERT_TRUE(net.cable(pc->getPort("FastEthernet"), device->getPort("Port 1")));
            dynamic_cast<Device::CDhcpClientService*>(pc->getDhcpClient())->startOnPort(pc->getPort("FastEthernet"));
        }
        net.time.runFor(60000);
    }

    // A switching card in the first free bay; its first port meets R0, its second the PC, both on VLAN 2.
    void buildSwitchingRouter()
    {
        std::unique_ptr<Port::CModule> card(Port::createModule(Port::eInterfaceCard, "VKRD-4KPN"));
        ASSERT_TRUE(card);
        device->setPower(false);
        ASSERT_TRUE(insertAnywhere(device->getModuleTree(), card.get()));
        card.release();
        device->setPower(true);
        ASSERT_TRUE(net.settle(device));
        std::vector<Port::CPort*> switchPorts;
        for (int i = 0; i < device->getPortCount(); ++i)
            if (dynamic_cast<Port::CSwitchPort*>(device->getPortAt(i)))
                switchPorts.push_back(device->getPortAt(i));
        ASSERT_GE(switchPorts.size(), 2u);
        ASSERT_TRUE(net.cable(r0->getPort("FastEthernet0/0"), switchPorts[0]));
        ASSERT_TRUE(net.cable(pc->getPort("FastEthernet"), switchPorts[1]));
        CConsole console(device);
        console.configure();
        console.type("\x1a\rvlan database\rvlan 2\rexit\rconfigure terminal\r");
        for (Port::CPort* port : { switchPorts[0], switchPorts[1] })
            console.type("interface " + port->getName() + "\rswitchport access vlan 2\rno shutdown\rexit\r");
        console.type("access-list 1 permit any\rinterface Vlan2\rip address dhcp\rip nat inside\r"
                     "ip access-group 1 in\rno shutdown\rexit\rinterface FastEthernet0/0\rip nat outside\rexit\r"
                     "ip nat inside source list 1 interface Vlan2 overload\rip route 172.16.0.0 255.255.0.0 Vlan2\r"
                     "router rip\rnetwork 192.168.1.0\rexit\rrouter ospf 1\rnetwork 192.168.1.0 0.0.0.255 area 0\r"
                     "exit\rrouter eigrp 1\rnetwork 192.168.1.0\rend\r");
        net.time.runFor(35000);
        ASSERT_NE(device->getPort("Vlan2"), nullptr) << console.take();
    }
    static bool insertAnywhere(Port::CModule* module, Port::CModule* card)
    {
        for (int slot = 0; module && slot < module->getSlotCount(); ++slot) {
            Port::CModule* child = module->getSlotModuleAt(slot);
            if (child ? insertAnywhere(child, card) : module->insertModule(card, slot))
                return true;
        }
        return false;
    }
    // The Internet port leases from R0; the PC leases from the home router's LAN.
    void buildHomeRouter()
    {
        ASSERT_TRUE(net.cable(r0->getPort("FastEthernet0/0"), device->getPort("Internet")));
        ASSERT_TRUE(net.cable(pc->getPort("FastEthernet"), device->getPort("Ethernet 1")));
        dynamic_cast<Device::CDhcpClientService*>(pc->getDhcpClient())->startOnPort(pc->getPort("FastEthernet"));
    }
    // R0's Serial2/0 on the cloud's Serial0, DLCI 102 joined to Serial1's 201; DSL from Modem4 to Ethernet6,
    // where R0's FastEthernet0/0 is.
    void buildCloud()
    {
        auto* cloud = dynamic_cast<Device::CCloud*>(device);
        ASSERT_NE(cloud, nullptr);
        auto* serial0 = dynamic_cast<Port::CCloudSerialPort*>(cloud->getPort("Serial0"));
        auto* serial1 = dynamic_cast<Port::CCloudSerialPort*>(cloud->getPort("Serial1"));
        ASSERT_TRUE(serial0 && serial1);
        auto* first = new Port::CSubLink(serial0, "R0", 102);
        auto* second = new Port::CSubLink(serial1, "R1", 201);
        ASSERT_TRUE(serial0->addSubLink(first) && serial1->addSubLink(second));
        ASSERT_TRUE(cloud->addFrameRelayConnection(first, second));
        auto* serial = new Link::CSerial(0);
        ASSERT_TRUE(serial->connectPorts(r0->getPort("Serial2/0"), serial0));
        net.network.addLink(serial);
        ASSERT_TRUE(net.cable(r0->getPort("FastEthernet0/0"), cloud->getPort("Ethernet6")));
        cloud->addModemConnection(cloud->getPort("Modem4"), cloud->getPort("Ethernet6"));
        CConsole console(r0);
        console.configure();
        console.type("interface Serial2/0\rencapsulation frame-relay\rip address 10.30.0.1 255.255.255.0\r"
                     "no shutdown\rend\r");
    }
};

TEST_P(KindPortRemoval, NoProcessKeepsThePortAndTheNetworkStillWorks)
{
    const CKindRow& row = GetParam();
    CConsole console(device);
    const int before = device->getPortCount();
    switch (row.way) {
    case EWay::eReload:
        ASSERT_TRUE(console.valid());
        console.type("\x1a\r\renable\rreload\r\r");
        break;
    case EWay::ePowerSwitch:
        powerCycle(device);
        break;
    case EWay::eNoInterface:
        console.configure();
        console.type("no interface Vlan2\rend\r");
        EXPECT_EQ(device->getPort("Vlan2"), nullptr) << "no interface Vlan2 deletes the VLAN interface";
        break;
    case EWay::eModuleRemoval: {
        // Every module out while the device is off, whatever its ports carried.
        device->setPower(false);
        Port::CModule* root = device->getModuleTree();
        for (int slot = 0; slot < root->getSlotCount(); ++slot)
            root->removeModule(slot);
        device->setPower(true);
        EXPECT_LT(device->getPortCount(), before);
        break;
    }
    case EWay::eDeviceDeletion:
        net.network.removeDevice(device);
        device = nullptr;
        break;
    case EWay::eNoLoopback:
    case EWay::eEncapsulation:
        break;
    }
    // Whatever kept a port would reach it from its timers, or from a table shown.
    net.time.runFor(200000);
    if (device && console.valid()) {
        console.type("\x1a\r\renable\r");
        console.type(kShows);
        net.time.runFor(1000);
        console.take();
    }
    // R0 still leases and routes.
    CConsole r0Console(r0);
    r0Console.type("\x1a\r\renable\r");
    r0Console.type(kShows);
    net.time.runFor(1000);
    EXPECT_NE(r0Console.take().find("show running-config"), std::string::npos);
}

const CKindRow kKindRows[] = {
    { "SwitchingRouterNoInterfaceVlan2", Device::eRouter, "6093", EWay::eNoInterface },
    { "SwitchingRouterReload", Device::eRouter, "6093", EWay::eReload },
    { "SwitchingRouterPowerSwitch", Device::eRouter, "6093", EWay::ePowerSwitch },
    { "SwitchingRouterModuleRemoval", Device::eRouter, "6093", EWay::eModuleRemoval },
    { "SwitchingRouterDeviceDeletion", Device::eRouter, "6093", EWay::eDeviceDeletion },
    { "HomeRouterPowerSwitch", Device::eWirelessRouter, "Zantrix-HKS857V", EWay::ePowerSwitch },
    { "HomeRouterModuleRemoval", Device::eWirelessRouter, "Zantrix-HKS857V", EWay::eModuleRemoval },
    { "HomeRouterDeviceDeletion", Device::eWirelessRouter, "Zantrix-HKS857V", EWay::eDeviceDeletion },
    { "AccessPointPowerSwitch", Device::eAccessPoint, "AccessPoint-CX", EWay::ePowerSwitch },
    { "AccessPointModuleRemoval", Device::eAccessPoint, "AccessPoint-CX", EWay::eModuleRemoval },
    { "AccessPointDeviceDeletion", Device::eAccessPoint, "AccessPoint-CX", EWay::eDeviceDeletion },
    { "CloudPowerSwitch", Device::eCloud, "Cloud-CX", EWay::ePowerSwitch },
    { "CloudModuleRemoval", Device::eCloud, "Cloud-CX", EWay::eModuleRemoval },
    { "CloudDeviceDeletion", Device::eCloud, "Cloud-CX", EWay::eDeviceDeletion },
    { "DslModemPowerSwitch", Device::eDslModem, "DSL-Modem-CX", EWay::ePowerSwitch },
    { "DslModemModuleRemoval", Device::eDslModem, "DSL-Modem-CX", EWay::eModuleRemoval },
    { "DslModemDeviceDeletion", Device::eDslModem, "DSL-Modem-CX", EWay::eDeviceDeletion },
};

INSTANTIATE_TEST_SUITE_P(EveryKind, KindPortRemoval, ::testing::ValuesIn(kKindRows),
    [](const ::testing::TestParamInfo<CKindRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace PortRemovalCases
