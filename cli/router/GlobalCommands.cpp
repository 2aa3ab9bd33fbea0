#include "cli/router/GlobalCommands.h"

#include "cli/engine/Line.h"
#include "cli/router/AccessListCommands.h"
#include "cli/router/NatCommands.h"
#include "cli/engine/Type7.h"
#include "cli/sets/Banner.h"
#include "cli/sets/GlobalConfig.h"
#include "engine/devices/Router.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/lnq/LnqProcess.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace CommandSet {
namespace {

constexpr std::size_t kMaxHiddenLength = 25;

CCommand* child(CCommand* parent, const std::string& keyword, const std::string& help)
{
    CCommand* node = parent->findChild(keyword);
    return node ? node : parent->addCommand(keyword, help);
}

// words: username, the name, password, [0], the password.
void storeUser(const CWords& words, CLine& line)
{
    auto* router = dynamic_cast<Device::CRouter*>(line.getDevice());
    if (!router || words.size() < 4)
        return;
    const std::string& name = words[1];
    const std::string& password = words.back();
    std::string encoded;
    if (router->isPasswordEncryption() && encodeType7Password(password, encoded)) {
        // The hidden form holds 25 characters at most: a longer password would silently stop matching.
        if (password.size() > kMaxHiddenLength)
            line.println("% Overly long Password truncated after 25 characters");
        router->setUserPassword(name, encoded, 7);
    } else {
        router->setUserPassword(name, password, 0);
    }
}

Dns::CDnsClient* nameClient(CLine& line)
{
    auto* device = dynamic_cast<Device::CHalvoDevice*>(line.getDevice());
    return device ? dynamic_cast<Dns::CDnsClient*>(device->getDnsClient()) : nullptr;
}

Lnq::CLnqProcess* neighbourDiscovery(CLine& line)
{
    auto* router = dynamic_cast<Device::CRouter*>(line.getDevice());
    return router ? dynamic_cast<Lnq::CLnqProcess*>(router->getLnq()) : nullptr;
}

} // namespace

void ipDomainLookupCallBack(const CWords&, CLine& line)
{
    if (Dns::CDnsClient* dns = nameClient(line))
        dns->setDomainLookup(true);
}

void noIpDomainLookupCallBack(const CWords&, CLine& line)
{
    if (Dns::CDnsClient* dns = nameClient(line))
        dns->setDomainLookup(false);
}

void ipNameServerCallBack(const CWords& words, CLine& line)
{
    Dns::CDnsClient* dns = nameClient(line);
    if (!dns || words.empty())
        return;
    dns->setServerAddress(CIpAddress(words.back()));
    dns->setDomainLookup(true);
}

void noIpNameServerCallBack(const CWords&, CLine& line)
{
    Dns::CDnsClient* dns = nameClient(line);
    if (!dns)
        return;
    dns->setServerAddress(CIpAddress());
    dns->setDomainLookup(true);
}

void ipHostCallBack(const CWords& words, CLine& line)
{
    // ip, host, the name, then the addresses.
    Dns::CDnsClient* dns = nameClient(line);
    if (!dns || words.size() < 4)
        return;
    const std::string& name = words[2];
    dns->removeHost(name);
    for (std::size_t i = 3; i < words.size(); ++i)
        dns->addHost(name, CIpAddress(words[i]));
}

void noIpHostCallBack(const CWords& words, CLine& line)
{
    // no, ip, host, the name, then perhaps addresses.
    Dns::CDnsClient* dns = nameClient(line);
    if (!dns || words.size() < 4)
        return;
    const std::string& name = words[3];
    if (!dns->hasHost(name)) {
        line.println("No such hostname");
        return;
    }
    if (words.size() == 4) {
        dns->removeHost(name);
        return;
    }
    for (std::size_t i = words.size(); i-- > 4;)
        dns->removeHostAddress(name, CIpAddress(words[i]));
}

void routerLnqRunCallBack(const CWords&, CLine& line)
{
    if (Lnq::CLnqProcess* lnq = neighbourDiscovery(line))
        lnq->start();
}

void routerNoLnqRunCallBack(const CWords&, CLine& line)
{
    if (Lnq::CLnqProcess* lnq = neighbourDiscovery(line))
        lnq->stop();
}

void usernamePasswordCallBack(const CWords& words, CLine& line)
{
    if (!words.empty() && words.front() == "no") {
        if (auto* router = dynamic_cast<Device::CRouter*>(line.getDevice()); router && words.size() > 2)
            router->removeUser(words.back());
        return;
    }
    storeUser(words, line);
}

void usernamePassword0CallBack(const CWords& words, CLine& line)
{
    storeUser(words, line);
}

void usernamePassword7CallBack(const CWords& words, CLine& line)
{
    auto* router = dynamic_cast<Device::CRouter*>(line.getDevice());
    if (!router || words.size() < 5)
        return;
    std::string clear;
    if (!decodeType7Password(words.back(), clear)) {
        line.println("Invalid encrypted password: " + words.back());
        return;
    }
    router->setUserPassword(words[1], words.back(), 7);
}

namespace {

using CPath = std::initializer_list<const char*>;

// The node at the end of the path from the root; every word must exist.
CCommand& nodeAt(CCommand* root, CPath path)
{
    CCommand* node = root;
    for (const char* keyword : path)
        node = &(*node)[keyword];
    return *node;
}

void bind(CCommand* root, CPath path, const Handler& handler)
{
    nodeAt(root, path).setEnterHandler(handler);
}

// Adds the chain of keyword and help pairs below the parent, reusing the nodes that exist; the last node.
CCommand* chain(CCommand* parent, std::initializer_list<std::pair<const char*, const char*>> nodes)
{
    for (const auto& [keyword, help] : nodes)
        parent = child(parent, keyword, help);
    return parent;
}

constexpr char kGlobalNoHelp[] = "Negate a command or set its defaults";
constexpr char kGlobalIpHelp[] = "Global IP configuration subcommands";

void buildRouterBannerBootClockCommands(CCommand* global, CCommand* no)
{
    chain(global, { { "banner", "Define a login banner" }, { "motd", "Set Message of the Day banner" },
                      { "LINE", "c banner-text c, where 'c' is a delimiting character" } });
    chain(no, { { "banner", "Define a login banner" }, { "motd", "Set Message of the Day banner" } });

    CCommand* boot = chain(global, { { "boot", "Modify system boot parameters" } });
    chain(boot, { { "system", "System image file" }, { "flash", "Boot from flash memory" },
                    { "WORD", "System image filename" } });
    // "no boot" is the node "boot" itself, once its subtree is complete.
    no->addChild(boot);

    chain(global, { { "lnq", "Global LNQ configuration subcommands" }, { "run", "" } });
    chain(no, { { "lnq", "Global LNQ configuration subcommands" }, { "run", "" } });

    CCommand* hours = chain(global, { { "clock", "Configure time-of-day clock" }, { "timezone", "Configure time zone" },
                                        { "WORD", "name of time zone" }, { "<-23 - 23>", "Hours offset from UTC" } });
    child(hours, "<0-59>", "Minutes offset from UTC");
    chain(no, { { "clock", "Configure time-of-day clock" }, { "timezone", "Configure time zone" } });
}

void buildRouterGlobalCommands(CCommand* global)
{
    CCommand* no = child(global, "no", kGlobalNoHelp);
    buildRouterBannerBootClockCommands(global, no);

    const auto configRegister = std::make_pair("config-register", "Define the configuration register");
    chain(global, { configRegister, { "WORD", "Config register number" } });
    chain(no, { configRegister });

    CCommand* enable = child(global, "enable", "Modify enable password parameters");
    CCommand* password = child(enable, "password", "Assign the privileged level password");
    chain(password, { { "7", "Specifies a HIDDEN password will follow" }, { "WORD", "The HIDDEN 'enable' password string" } });
    child(password, "LINE", "The UNENCRYPTED (cleartext) 'enable' password");
    CCommand* secret = child(enable, "secret", "Assign the privileged level secret");
    chain(secret, { { "0", "Specifies an UNENCRYPTED password will follow" },
                      { "LINE", "The UNENCRYPTED (cleartext) 'enable' secret" } });
    chain(secret, { { "5", "Specifies an ENCRYPTED secret will follow" }, { "LINE", "The ENCRYPTED 'enable' secret string" } });
    child(secret, "LINE", "The UNENCRYPTED (cleartext) 'enable' secret");
    CCommand* noEnable = child(no, "enable", "Modify enable password parameters");
    chain(noEnable, { { "password", "Assign the privileged level password" }, { "7", "Specifies a HIDDEN password will follow" },
                        { "WORD", "The HIDDEN 'enable' password string" } });
    child(noEnable, "secret", "Assign the privileged level secret");

    child(global, "end", "Exit from configure mode");
    child(global, "exit", "Exit from configure mode");
    chain(global, { { "hostname", "Set system's network name" }, { "WORD", "This system's network name" } });
    child(no, "hostname", "Set system's network name");

    CCommand* line = child(global, "line", "Configure a terminal line");
    chain(line, { { "<0-81>", "First Line number" }, { "<1-81>", "Last Line number" } });
    chain(line, { { "console", "Primary terminal line" }, { "<0-0>", "First Line number" } });
    chain(line, { { "vty", "Virtual terminal" }, { "<0-15>", "First Line number" }, { "<1-15>", "Last Line number" } });

    const auto service = std::make_pair("service", "Modify use of network based services");
    const auto encryption = std::make_pair("password-encryption", "Encrypt system passwords");
    chain(global, { service, encryption });
    chain(no, { service, encryption });

    CCommand* userPassword = chain(global, { { "username", "Establish User Name Authentication" }, { "WORD", "User name" },
                                               { "password", "Specify the password for the user" } });
    chain(userPassword, { { "0", "Specifies an UNENCRYPTED password will follow" },
                            { "LINE", "The UNENCRYPTED (cleartext) user password" } });
    chain(userPassword, { { "7", "Specifies a HIDDEN password will follow" }, { "WORD", "The HIDDEN user password string" } });
    child(userPassword, "LINE", "The UNENCRYPTED (cleartext) user password");
    chain(no, { { "username", "Establish User Name Authentication" }, { "WORD", "User name" } });

    child(global, "ip", kGlobalIpHelp);
    child(no, "ip", kGlobalIpHelp);
}

// Called last: the name-service nodes, with their handlers.
void buildRouterIpHostCommands(CCommand* global)
{
    CCommand* ip = &nodeAt(global, { "ip" });
    CCommand* noIp = &nodeAt(global, { "no", "ip" });
    const auto lookup = std::make_pair("domain-lookup", "Enable IP Domain Name System hostname translation");
    chain(ip, { lookup })->setEnterHandler(&ipDomainLookupCallBack);
    chain(noIp, { lookup })->setEnterHandler(&noIpDomainLookupCallBack);

    const auto host = std::make_pair("host", "Add an entry to the ip hostname table");
    const auto name = std::make_pair("WORD", "Name of host");
    CCommand* address = chain(ip, { host, name });
    CCommand* noAddress = chain(noIp, { host, name });
    noAddress->setEnterHandler(&noIpHostCallBack);
    for (int i = 0; i < 3; ++i) {
        address = address->addCommand("A.B.C.D", "Host IP address");
        address->setEnterHandler(&ipHostCallBack);
        noAddress = noAddress->addCommand("A.B.C.D", "Host IP address");
        noAddress->setEnterHandler(&noIpHostCallBack);
    }

    const auto server = std::make_pair("name-server", "Specify address of name server to use");
    chain(ip, { server, { "A.B.C.D", "Domain server IP address" } })->setEnterHandler(&ipNameServerCallBack);
    chain(noIp, { server })->setEnterHandler(&noIpNameServerCallBack);
}

void buildRouterGlobalCallBacks(CCommand* global)
{
    bind(global, { "banner", "motd", "LINE" }, &bannerMotdCallBack);
    bind(global, { "no", "banner", "motd" }, &bannerMotdCallBack);
    bind(global, { "boot", "system", "flash", "WORD" }, &bootSystemFlashCallBack);
    bind(global, { "clock", "timezone", "WORD", "<-23 - 23>" }, &clockTimezoneCallBack);
    bind(global, { "clock", "timezone", "WORD", "<-23 - 23>", "<0-59>" }, &clockTimezoneCallBack);
    bind(global, { "no", "clock", "timezone" }, &clockTimezoneCallBack);
    bind(global, { "config-register", "WORD" }, &configRegisterCallBack);
    bind(global, { "no", "config-register" }, &configRegisterCallBack);
    bind(global, { "enable", "password", "7", "WORD" }, &enablePassword7CallBack);
    bind(global, { "enable", "password", "LINE" }, &enablePasswordCallBack);
    bind(global, { "enable", "secret", "0", "LINE" }, &enableSecretCallBack);
    bind(global, { "enable", "secret", "5", "LINE" }, &enableSecret5CallBack);
    bind(global, { "enable", "secret", "LINE" }, &enableSecretCallBack);
    bind(global, { "no", "enable", "password" }, &noEnablePasswordCallBack);
    bind(global, { "no", "enable", "password", "7", "WORD" }, &noEnablePasswordCallBack);
    bind(global, { "no", "enable", "secret" }, &noEnableSecretCallBack);
    bind(global, { "end" }, &endCallBack);
    bind(global, { "exit" }, &endCallBack);
    bind(global, { "hostname", "WORD" }, &hostnameCallBack);
    bind(global, { "no", "hostname" }, &noHostnameCallBack);
    bind(global, { "line", "<0-81>" }, &lineCallBack);
    bind(global, { "line", "<0-81>", "<1-81>" }, &lineCallBack);
    bind(global, { "line", "console", "<0-0>" }, &lineConsoleCallBack);
    bind(global, { "line", "vty", "<0-15>" }, &lineVtyCallBack);
    bind(global, { "line", "vty", "<0-15>", "<1-15>" }, &lineVtyCallBack);
    bind(global, { "lnq", "run" }, &routerLnqRunCallBack);
    bind(global, { "no", "lnq", "run" }, &routerNoLnqRunCallBack);
    bind(global, { "service", "password-encryption" }, &servicePasswordEncryptionCallBack);
    bind(global, { "no", "service", "password-encryption" }, &servicePasswordEncryptionCallBack);
    bind(global, { "username", "WORD", "password", "0", "LINE" }, &usernamePassword0CallBack);
    bind(global, { "username", "WORD", "password", "7", "WORD" }, &usernamePassword7CallBack);
    bind(global, { "username", "WORD", "password", "LINE" }, &usernamePasswordCallBack);
    bind(global, { "no", "username", "WORD" }, &usernamePasswordCallBack);
    buildRouterIpHostCommands(global);
}

} // namespace

void addRouterGlobalCommands(CCommand* global)
{
    buildRouterAccessListCommands(global);
    buildRouterAccessListPortCommands(global);
    buildRouterGlobalCommands(global);
    addNamedAccessListCommands(global);
    buildRouterIpNatCommands(global);
    buildRouterGlobalCallBacks(global);
}

} // namespace CommandSet
