/*
 * Puts a PC, a server and a router on one switch, then runs the clock until the network can be
 * used. The constructor gives up silently at the first step that fails and leaves `ready` false,
 * so complete() has to be checked before the devices are used.
 */
#include "tests/support/ServiceLan.h"

#include "engine/devices/HostServices.h"
#include "engine/devices/Router.h"
#include "engine/devices/Server.h"
#include "engine/devices/Switch.h"
#include "engine/ports/Port.h"
#include "engine/protocols/dns/DnsServer.h"

namespace Test {

CServiceLan::CServiceLan(CWiredNetwork& net)
    : pc0(net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0"))
    , server0(net.add<Device::CServer>(Device::eServer, "Server-CX", "Server0"))
    , r1(net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R1"))
    , sw(net.add<Device::CSwitch>(Device::eSwitch, "7134-86", "Switch0"))
{
    // The null tests come first, so settle() is reached only when all four devices exist.
    if (!pc0 || !server0 || !r1 || !sw || !net.settle(sw) || !net.settle(r1))
        return;
    const CIpAddress server(std::string("10.0.0.3"));
    const bool addressed = CWiredNetwork::setAddress(pc0, "FastEthernet", "10.0.0.2", "255.255.255.0")
        && CWiredNetwork::setAddress(server0, "FastEthernet", "10.0.0.3", "255.255.255.0")
        && CWiredNetwork::setAddress(r1, "FastEthernet0/0", "10.0.0.1", "255.255.255.0");
    auto* dns = dynamic_cast<Device::CDnsClientService*>(pc0->getDnsClient());
    auto* records = dynamic_cast<Dns::CDnsServerProcess*>(server0->getDnsServer());
    if (!addressed || !dns || !records)
        return;
    dns->setServerAddress(server);
    records->addRecord("web.lab", server);
    r1->setHostName("R1");
    r1->getPort("FastEthernet0/0")->setPower(true);
    const bool cabled = net.cable(pc0->getPort("FastEthernet"), switchPortAt(sw, 0))
        && net.cable(server0->getPort("FastEthernet"), switchPortAt(sw, 1))
        && net.cable(switchPortAt(sw, 2), r1->getPort("FastEthernet0/0"));
    if (!cabled)
        return;
    // Spanning tree by default spends 15 s listening and 15 s learning before a port forwards. The
    // run has to follow the cabling, and 31 s leaves one second over.
    net.time.runFor(31000);
    ready = true;
}

} // namespace Test
