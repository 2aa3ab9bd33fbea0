#include "cli/router/GlobalCommands.h"

#include "cli/engine/Line.h"
#include "cli/engine/Type7.h"
#include "cli/sets/GlobalConfig.h"
#include "engine/devices/Router.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/lnq/LnqProcess.h"

#include <string>

namespace CommandSet {
namespace {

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
    if (router->isPasswordEncryption() && encodeType7Password(password, encoded))
        router->setUserPassword(name, encoded, 7);
    else
        router->setUserPassword(name, password, 0);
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

// "A.B.C.D" up to three times below the node, each running the handler.
void addAddresses(CCommand* node, const Handler& handler)
{
    for (int i = 0; i < 3; ++i) {
        node = node->addCommand("A.B.C.D", "Host IP address");
        node->setEnterHandler(handler);
    }
}

void addNameServiceCommands(CCommand* global, CCommand* no)
{
    CCommand* ip = child(global, "ip", "Global IP configuration subcommands");
    CCommand* noIp = child(no, "ip", "Global IP configuration subcommands");
    ip->addCommand("domain-lookup", "Enable IP Domain Name System hostname translation")
        ->setEnterHandler(&ipDomainLookupCallBack);
    noIp->addCommand("domain-lookup", "Enable IP Domain Name System hostname translation")
        ->setEnterHandler(&noIpDomainLookupCallBack);
    addAddresses(ip->addCommand("host", "Add an entry to the ip hostname table")->addCommand("WORD", "Name of host"),
        &ipHostCallBack);
    CCommand* noHost
        = noIp->addCommand("host", "Add an entry to the ip hostname table")->addCommand("WORD", "Name of host");
    noHost->setEnterHandler(&noIpHostCallBack);
    addAddresses(noHost, &noIpHostCallBack);
    ip->addCommand("name-server", "Specify address of name server to use")
        ->addCommand("A.B.C.D", "Domain server IP address")
        ->setEnterHandler(&ipNameServerCallBack);
    noIp->addCommand("name-server", "Specify address of name server to use")->setEnterHandler(&noIpNameServerCallBack);
    child(global, "lnq", "Global LNQ configuration subcommands")
        ->addCommand("run", "")
        ->setEnterHandler(&routerLnqRunCallBack);
    child(no, "lnq", "Global LNQ configuration subcommands")
        ->addCommand("run", "")
        ->setEnterHandler(&routerNoLnqRunCallBack);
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

void addRouterGlobalCommands(CCommand* global)
{
    CCommand* no = child(global, "no", "Negate a command or set its defaults");

    CCommand* boot = child(global, "boot", "Modify system boot parameters");
    boot->addCommand("system", "System image file")
        ->addCommand("flash", "Boot from flash memory")
        ->addCommand("WORD", "System image filename")
        ->setEnterHandler(&bootSystemFlashCallBack);
    no->addChild(boot);

    CCommand* timezone = child(global, "clock", "Configure time-of-day clock")
                             ->addCommand("timezone", "Configure time zone");
    CCommand* hours = timezone->addCommand("WORD", "name of time zone")
                          ->addCommand("<-23 - 23>", "Hours offset from UTC");
    hours->setEnterHandler(&clockTimezoneCallBack);
    hours->addCommand("<0-59>", "Minutes offset from UTC")->setEnterHandler(&clockTimezoneCallBack);
    child(no, "clock", "Configure time-of-day clock")
        ->addCommand("timezone", "Configure time zone")
        ->setEnterHandler(&clockTimezoneCallBack);

    CCommand* enable = child(global, "enable", "Modify enable password parameters");
    CCommand* password = enable->addCommand("password", "Assign the privileged level password");
    password->addCommand("7", "Specifies a HIDDEN password will follow")
        ->addCommand("WORD", "The HIDDEN 'enable' password string")
        ->setEnterHandler(&enablePassword7CallBack);
    password->addCommand("LINE", "The UNENCRYPTED (cleartext) 'enable' password")
        ->setEnterHandler(&enablePasswordCallBack);
    CCommand* secret = enable->addCommand("secret", "Assign the privileged level secret");
    secret->addCommand("0", "Specifies an UNENCRYPTED password will follow")
        ->addCommand("LINE", "The UNENCRYPTED (cleartext) 'enable' secret")
        ->setEnterHandler(&enableSecretCallBack);
    secret->addCommand("5", "Specifies an ENCRYPTED secret will follow")
        ->addCommand("LINE", "The ENCRYPTED 'enable' secret string")
        ->setEnterHandler(&enableSecret5CallBack);
    secret->addCommand("LINE", "The UNENCRYPTED (cleartext) 'enable' secret")->setEnterHandler(&enableSecretCallBack);
    CCommand* noEnable = child(no, "enable", "Modify enable password parameters");
    CCommand* noPassword = noEnable->addCommand("password", "Assign the privileged level password");
    noPassword->setEnterHandler(&noEnablePasswordCallBack);
    noPassword->addCommand("7", "Specifies a HIDDEN password will follow")
        ->addCommand("WORD", "The HIDDEN 'enable' password string")
        ->setEnterHandler(&noEnablePasswordCallBack);
    noEnable->addCommand("secret", "Assign the privileged level secret")->setEnterHandler(&noEnableSecretCallBack);

    child(global, "end", "Exit from configure mode")->setEnterHandler(&endCallBack);
    child(global, "exit", "Exit from configure mode")->setEnterHandler(&endCallBack);

    child(global, "hostname", "Set system's network name")
        ->addCommand("WORD", "This system's network name")
        ->setEnterHandler(&hostnameCallBack);
    child(no, "hostname", "Set system's network name")->setEnterHandler(&noHostnameCallBack);

    child(global, "service", "Modify use of network based services")
        ->addCommand("password-encryption", "Encrypt system passwords")
        ->setEnterHandler(&servicePasswordEncryptionCallBack);
    child(no, "service", "Modify use of network based services")
        ->addCommand("password-encryption", "Encrypt system passwords")
        ->setEnterHandler(&servicePasswordEncryptionCallBack);

    CCommand* userPassword = child(global, "username", "Establish User Name Authentication")
                                 ->addCommand("WORD", "User name")
                                 ->addCommand("password", "Specify the password for the user");
    userPassword->addCommand("0", "Specifies an UNENCRYPTED password will follow")
        ->addCommand("LINE", "The UNENCRYPTED (cleartext) user password")
        ->setEnterHandler(&usernamePassword0CallBack);
    userPassword->addCommand("7", "Specifies a HIDDEN password will follow")
        ->addCommand("WORD", "The HIDDEN user password string")
        ->setEnterHandler(&usernamePassword7CallBack);
    userPassword->addCommand("LINE", "The UNENCRYPTED (cleartext) user password")
        ->setEnterHandler(&usernamePasswordCallBack);
    child(no, "username", "Establish User Name Authentication")
        ->addCommand("WORD", "User name")
        ->setEnterHandler(&usernamePasswordCallBack);

    addNameServiceCommands(global, no);
}

} // namespace CommandSet
