#include "cli/sets/GlobalConfig.h"

#include "cli/engine/Line.h"
#include "cli/engine/Type7.h"
#include "cli/engine/VirtualLine.h"
#include "engine/core/Md5.h"
#include "engine/devices/HalvoDevice.h"

#include <algorithm>
#include <cctype>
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

// The highest number among the device's virtual lines, -1 when it has none.
int highestVirtualLine(const Device::CHalvoDevice& device)
{
    int highest = -1;
    for (int i = 0; i < device.getLineCount(); ++i)
        if (auto* line = dynamic_cast<CVirtualLine*>(device.getLineAt(i)))
            highest = std::max(highest, line->getNumber());
    return highest;
}

CLine* addVirtualLine(Device::CHalvoDevice& device, int number)
{
    auto* line = new CVirtualLine(&device, number);
    device.addLine(line);
    return line;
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

void configRegisterCallBack(const CWords& words, CLine& line)
{
    Device::CHalvoDevice* device = configuredDevice(line);
    if (!device || words.empty())
        return;
    if (negated(words)) {
        device->setNextConfigRegister(0);
        return;
    }
    std::string digits = words.back();
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        digits.erase(0, 2);
    const bool hex = !digits.empty()
        && std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    // Leading zeros are harmless; more than four significant digits do not fit.
    const std::size_t significant = digits.find_first_not_of('0');
    if (!hex || (significant != std::string::npos && digits.size() - significant > 4)) {
        line.println("%Invalid hex value");
        return;
    }
    device->setNextConfigRegister(static_cast<std::uint16_t>(std::stoul(digits, nullptr, 16)));
}

void lineConsoleCallBack(const CWords&, CLine& line)
{
    line.configuresConsoleLine() = true;
    line.setMode("lineCon", false);
}

void lineVtyCallBack(const CWords& words, CLine& line)
{
    Device::CHalvoDevice* device = configuredDevice(line);
    // line, vty, the first and perhaps the last number.
    long first = 0;
    long last = 0;
    if (!device || words.size() < 3 || !readNumber(words[2], first))
        return;
    last = first;
    if (words.size() > 3 && !readNumber(words[3], last))
        return;
    if (last < first) {
        line.println("% Invalid input detected");
        return;
    }
    std::vector<int>& selected = line.vtyLinesToConfigure();
    selected.clear();
    for (int number = highestVirtualLine(*device) + 1; number < first; ++number)
        addVirtualLine(*device, number);
    for (int number = static_cast<int>(first); number <= last; ++number) {
        if (!device->getVirtualLine(number))
            addVirtualLine(*device, number);
        selected.push_back(number);
    }
    line.setMode("lineVty", false);
}

void lineCallBack(const CWords& words, CLine& line)
{
    Device::CHalvoDevice* device = configuredDevice(line);
    // line, the first and perhaps the last absolute line number.
    long first = 0;
    long last = 0;
    if (!device || words.size() < 2 || !readNumber(words[1], first))
        return;
    const bool ranged = words.size() > 2;
    if (ranged && !readNumber(words[2], last))
        return;
    const long base = device->getFirstVirtualLineNumber();
    std::vector<int>& selected = line.vtyLinesToConfigure();
    selected.clear();
    if (first != 0 && first < base) {
        if (first < 5)
            line.println("%Error: Line " + std::to_string(first) + " is not in async mode");
        else
            line.println("No physical hardware support for line " + std::to_string(first));
        return;
    }
    if (ranged && first == 0) {
        line.println("%Error: Line 1 is not in async mode");
        return;
    }
    if (ranged && last <= first) {
        line.println("% Invalid input detected");
        return;
    }
    if (!ranged) {
        if (first == 0) {
            lineConsoleCallBack(words, line);
            return;
        }
        last = first;
    }
    if (!device->getVirtualLine(static_cast<int>(last - base))) {
        line.println("% Invalid input detected");
        return;
    }
    long next = first;
    for (int i = 0; i < device->getLineCount() && next <= last; ++i) {
        auto* virtualLine = dynamic_cast<CVirtualLine*>(device->getLineAt(i));
        if (virtualLine && virtualLine->getNumber() + base == next) {
            selected.push_back(virtualLine->getNumber());
            ++next;
        }
    }
    line.setMode("lineVty", false);
}

} // namespace CommandSet
