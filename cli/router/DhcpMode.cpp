/*
 * Configures a router's DHCP server from the command line and writes its settings back as
 * configuration text. The global commands edit excluded ranges and pools; "ip dhcp pool" also
 * stores the pool's name in the line and enters the mode "dhcp". Handlers in that mode look the
 * pool up by this name on each command, since a kept pointer would dangle once another line
 * removed the pool. dhcpServerConfigLines puts the same ranges and pools into the form the
 * commands take.
 */
#include "cli/router/DhcpMode.h"
#include "cli/router/RunningConfig.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "engine/core/IpAddress.h"
#include "engine/devices/Router.h"
#include "engine/protocols/dhcp/DhcpServer.h"

namespace CommandSet {
namespace {

Dhcp::CDhcpServerProcess* dhcpServer(CLine& line)
{
    auto* router = dynamic_cast<Device::CRouter*>(line.getDevice());
    return router ? dynamic_cast<Dhcp::CDhcpServerProcess*>(router->getDhcpServerProcess()) : nullptr;
}

// The pool of the line, or null after printing why there is none: another line may have removed it.
Dhcp::CDhcpPool* poolOrComplain(CLine& line)
{
    Dhcp::CDhcpPool* pool = currentDhcpPool(line);
    if (!pool)
        line.println("% DHCP pool " + line.currentDhcpPool() + " does not exist any more.");
    return pool;
}

// Both callers have the address as their last word. With no words the result is a default-made
// address.
CIpAddress lastAddress(const CWords& words)
{
    return words.empty() ? CIpAddress() : CIpAddress(words.back());
}

} // namespace

CCommandMode* buildRouterDhcpMode(CCommandSet* set)
{
    // ipDhcpPoolCallBack enters the mode by this name, so both strings must stay the same.
    auto* mode = new CCommandMode("dhcp");
    mode->setCommandSet(set);
    mode->setPrompt("[[NAME]](dhcp-config)#");
    mode->setKeyListener(new CCommandLineKeyListener);

    // The tree is built first and the handlers are attached afterwards by path. The paths repeat
    // the keywords, so a changed keyword has to be changed in both places.
    mode->addCommand("default-router", "Default routers")->addCommand("A.B.C.D", "Router's IP address");
    mode->addCommand("exit", "Exit from DHCP pool configuration mode");
    mode->addCommand("network", "Network number and mask")
        ->addCommand("A.B.C.D", "Network number in dotted-decimal notation")
        ->addCommand("A.B.C.D", "Network mask");
    // Takes no address: a pool holds one DNS server, so there is nothing to choose between.
    mode->addCommand("no", "Negate a command or set its defaults")
        ->addCommand("dns-server", "Unset Name Server");
    mode->addCommand("dns-server", "Set name server")->addCommand("A.B.C.D", "Set ip address of DNS server");

    (*mode)["default-router"]["A.B.C.D"].setEnterHandler(&defaultRouterCallBack);
    (*mode)["dns-server"]["A.B.C.D"].setEnterHandler(&dnsServerCallBack);
    (*mode)["exit"].setEnterHandler(&dhcpExitCallBack);
    (*mode)["network"]["A.B.C.D"]["A.B.C.D"].setEnterHandler(&dhcpNetworkCallBack);
    (*mode)["no"]["dns-server"].setEnterHandler(&noDnsServerCallBack);
    return mode;
}

void addDhcpServerCommands(CCommand* global)
{
    // "ip", "no" and the "ip" below "no" may already hold commands of other builders, so each is
    // looked up before it is added.
    CCommand* ip = global->findChild("ip");
    if (!ip)
        ip = global->addCommand("ip", "Global IP configuration subcommands");
    CCommand* dhcp = ip->addCommand("dhcp", "Configure DHCP server and relay parameters");
    CCommand* low = dhcp->addCommand("excluded-address", "Prevent DHCP from assigning certain addresses")
                        ->addCommand("A.B.C.D", "Low IP address");
    // One address is already a complete command; a second one only extends it, and the same
    // handler sorts out which form was typed.
    low->setEnterHandler(&ipDhcpExcludedAddressCallBack);
    low->addCommand("A.B.C.D", "High IP address")->setEnterHandler(&ipDhcpExcludedAddressCallBack);
    dhcp->addCommand("pool", "Configure DHCP address pools")
        ->addCommand("WORD", "Pool name")
        ->setEnterHandler(&ipDhcpPoolCallBack);
    CCommand* no = global->findChild("no");
    if (!no)
        no = global->addCommand("no", "Negate a command or set its defaults");
    CCommand* noIp = no->findChild("ip");
    if (!noIp)
        noIp = no->addCommand("ip", "Global IP configuration subcommands");
    // The same subtree hangs under both words, so its handlers also run for the "no" forms and
    // have to check the first word themselves.
    noIp->addChild(dhcp);
}

Dhcp::CDhcpPool* currentDhcpPool(CLine& line)
{
    Dhcp::CDhcpServerProcess* server = dhcpServer(line);
    return server ? server->findPool(line.currentDhcpPool()) : nullptr;
}

void ipDhcpExcludedAddressCallBack(const CWords& words, CLine& line)
{
    Dhcp::CDhcpServerProcess* server = dhcpServer(line);
    if (!server)
        return;
    // A copy, because the words are taken off its end one by one below.
    CWords rest = words;
    const bool negated = !rest.empty() && rest.front() == "no";
    if (negated)
        rest.erase(rest.begin());
    if (rest.empty() || !CIpAddress::isValidAddress(rest.back()))
        return;
    const CIpAddress high(rest.back());
    rest.pop_back();
    // In the one-address form the word before is the keyword.
    const CIpAddress low
        = !rest.empty() && CIpAddress::isValidAddress(rest.back()) ? CIpAddress(rest.back()) : high;
    if (negated)
        server->removeExcludedRange(low, high);
    else
        server->addExcludedRange(low, high);
}

void ipDhcpPoolCallBack(const CWords& words, CLine& line)
{
    Dhcp::CDhcpServerProcess* server = dhcpServer(line);
    if (!server)
        return;
    if (words.empty())
        return;
    const std::string& name = words.back();
    // Only the first word is tested, so "ip dhcp pool no" still names a pool called "no".
    if (words.front() == "no") {
        server->removePool(name);
        return;
    }
    // The pool must exist before the line enters the mode, as each command there looks it up by
    // the name stored next.
    server->createPool(name);
    line.currentDhcpPool() = name;
    line.setMode("dhcp", false);
}

void defaultRouterCallBack(const CWords& words, CLine& line)
{
    if (Dhcp::CDhcpPool* pool = poolOrComplain(line))
        pool->setDefaultRouter(lastAddress(words));
}

void dnsServerCallBack(const CWords& words, CLine& line)
{
    if (Dhcp::CDhcpPool* pool = poolOrComplain(line))
        pool->setDnsServer(lastAddress(words));
}

// Overwrites the server with a default-made address; dhcpServerConfigLines writes a "dns-server"
// line only for a valid one.
void noDnsServerCallBack(const CWords&, CLine& line)
{
    if (Dhcp::CDhcpPool* pool = poolOrComplain(line))
        pool->setDnsServer(CIpAddress());
}

void dhcpNetworkCallBack(const CWords& words, CLine& line)
{
    if (words.size() < 3)
        return;
    const CIpAddress typed(words[words.size() - 2]);
    const CIpAddress mask(words.back());
    const CIpAddress network = typed.getNetworkAddress(mask);
    if (!mask.isValidMask() || mask.toInt() < typed.getClassfulMask().toInt()) {
        line.println(network.toString() + " / " + mask.toString() + " is an invalid network.");
        return;
    }
    if (Dhcp::CDhcpPool* pool = poolOrComplain(line)) {
        pool->setNetwork(network);
        pool->setMask(mask);
        // Moved along with the network, or the next address would still belong to the one set
        // before.
        pool->setNextIp(network);
    }
}

void dhcpExitCallBack(const CWords&, CLine& line)
{
    line.setMode("global", false);
}

std::vector<std::string> dhcpServerConfigLines(const Dhcp::CDhcpServerProcess& server)
{
    std::vector<std::string> lines { "!" };
    for (int i = 0; i < server.getExcludedRangeCount(); ++i) {
        const auto [low, high] = server.getExcludedRangeAt(i);
        // A range of one address is written once, the form ipDhcpExcludedAddressCallBack reads
        // back as low equal to high.
        const std::string range = high == low ? low.toString() : low.toString() + " " + high.toString();
        lines.push_back("ip dhcp excluded-address " + range);
    }
    lines.push_back("!");
    // A pool's settings directly follow its "ip dhcp pool" line, since that line enters the mode
    // which understands them. Settings without a valid address are left out.
    for (int i = 0; i < server.getPoolCount(); ++i) {
        const Dhcp::CDhcpPool* pool = server.getPoolAt(i);
        lines.push_back("ip dhcp pool " + quotedConfigName(pool->getName()));
        if (pool->getNetwork().isValid())
            lines.push_back(
                " network " + pool->getNetwork().toString() + " " + pool->getSubnetMask().toString());
        if (pool->getDefaultRouter().isValid())
            lines.push_back(" default-router " + pool->getDefaultRouter().toString());
        if (pool->getDnsServer().isValid())
            lines.push_back(" dns-server " + pool->getDnsServer().toString());
    }
    return lines;
}

} // namespace CommandSet
