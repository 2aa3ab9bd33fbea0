#include "cli/sets/GlobalConfig.h"

#include "cli/engine/Line.h"
#include "cli/engine/Type7.h"
#include "engine/core/Md5.h"
#include "engine/devices/HalvoDevice.h"

#include <cstdint>
#include <string>

namespace CommandSet {
namespace {

constexpr std::size_t kMaxPasswordLength = 25;
constexpr std::size_t kMaxTimeZoneLength = 7;

Device::CHalvoDevice* configuredDevice(CLine& line)
{
    return dynamic_cast<Device::CHalvoDevice*>(line.getDevice());
}

bool negated(const CWords& words)
{
    return !words.empty() && words.front() == "no";
}

// A range word as the tree hands it on: its decimal value, already within the node's bounds.
bool readNumber(const std::string& text, long& value)
{
    try {
        std::size_t used = 0;
        value = std::stol(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

void endCallBack(const CWords&, CLine& line)
{
    line.println("%SYS-5-CONFIG_I: Configured from console by console");
    line.flushOutput();
    line.setMode("enable", false);
}

void hostnameCallBack(const CWords& words, CLine& line)
{
    Device::CHalvoDevice* device = configuredDevice(line);
    if (!device || words.empty())
        return;
    device->setHostName(words.back());
    line.setMode("global", true);
}

void noHostnameCallBack(const CWords& words, CLine& line)
{
    Device::CHalvoDevice* device = configuredDevice(line);
    if (!device)
        return;
    CWords named = words;
    named.push_back(device->getTypeName());
    hostnameCallBack(named, line);
}

void enablePasswordCallBack(const CWords& words, CLine& line)
{
    Device::CHalvoDevice* device = configuredDevice(line);
    if (!device || words.empty())
        return;
    std::string password = words.back();
    if (password.size() > kMaxPasswordLength) {
        line.println("% Overly long Password truncated after 25 characters");
        password.resize(kMaxPasswordLength);
    }
    std::string encoded;
    if (device->isPasswordEncryption() && encodeType7Password(password, encoded))
        device->setEnablePassword(encoded, 7);
    else
        device->setEnablePassword(password, 0);
}

void enablePassword7CallBack(const CWords& words, CLine& line)
{
    Device::CHalvoDevice* device = configuredDevice(line);
    if (!device || words.empty())
        return;
    std::string clear;
    if (!decodeType7Password(words.back(), clear)) {
        line.println("Invalid encrypted password: " + words.back());
        return;
    }
    device->setEnablePassword(words.back(), 7);
}

void noEnablePasswordCallBack(const CWords&, CLine& line)
{
    if (Device::CHalvoDevice* device = configuredDevice(line))
        device->setEnablePassword(std::string(), 0);
}

void enableSecretCallBack(const CWords& words, CLine& line)
{
    Device::CHalvoDevice* device = configuredDevice(line);
    if (device && !words.empty())
        device->setEnableSecret(Util::md5Crypt(words.back().c_str()));
}

void enableSecret5CallBack(const CWords& words, CLine& line)
{
    Device::CHalvoDevice* device = configuredDevice(line);
    if (device && !words.empty())
        device->setEnableSecret(words.back());
}

void noEnableSecretCallBack(const CWords&, CLine& line)
{
    if (Device::CHalvoDevice* device = configuredDevice(line))
        device->setEnableSecret(std::string());
}

void servicePasswordEncryptionCallBack(const CWords& words, CLine& line)
{
    if (Device::CHalvoDevice* device = configuredDevice(line))
        device->setPasswordEncryption(!negated(words));
}

void bootSystemFlashCallBack(const CWords& words, CLine& line)
{
    Device::CHalvoDevice* device = configuredDevice(line);
    if (!device || words.empty())
        return;
    if (negated(words))
        device->removeBootSystem(words.back());
    else
        device->addBootSystem(words.back());
}

void clockTimezoneCallBack(const CWords& words, CLine& line)
{
    Device::CHalvoDevice* device = configuredDevice(line);
    if (!device)
        return;
    if (negated(words)) {
        device->setTimeZone(std::string(), 0, 0);
        return;
    }
    // clock, timezone, the name, the hours and perhaps the minutes.
    if (words.size() < 4)
        return;
    long hours = 0;
    long minutes = 0;
    if (!readNumber(words[3], hours) || (words.size() > 4 && !readNumber(words[4], minutes)))
        return;
    if (words[2].size() > kMaxTimeZoneLength) {
        line.println("Time zone is limited to 7 characters");
        return;
    }
    device->setTimeZone(words[2], static_cast<std::int16_t>(hours), static_cast<std::int16_t>(minutes));
}

} // namespace CommandSet
