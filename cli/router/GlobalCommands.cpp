#include "cli/router/GlobalCommands.h"

#include "cli/engine/Line.h"
#include "cli/engine/Type7.h"
#include "cli/sets/GlobalConfig.h"
#include "engine/devices/Router.h"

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

} // namespace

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
}

} // namespace CommandSet
