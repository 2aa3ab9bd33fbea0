#include "cli/sets/LineHandlers.h"

#include "cli/engine/Line.h"
#include "cli/engine/Type7.h"
#include "engine/devices/HalvoDevice.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace CommandSet {
namespace {

constexpr unsigned kDefaultSpeed = 9600;
constexpr int kDefaultHistorySize = 10;
constexpr int kNoParity = 2;
constexpr std::array<unsigned, 8> kConsoleSpeeds = { 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200 };

bool isNoForm(const CWords& words)
{
    return !words.empty() && words.front() == "no";
}

// A range or numeric keyword word: its value, 0 for anything else (the tree admits only numbers there).
unsigned long number(const std::string& text)
{
    try {
        return std::stoul(text);
    } catch (const std::exception&) {
        return 0;
    }
}

const std::string& lastWord(const CWords& words)
{
    static const std::string none;
    return words.empty() ? none : words.back();
}

// The word before "in" or "out".
const std::string& classWord(const CWords& words)
{
    static const std::string none;
    return words.size() < 2 ? none : words[words.size() - 2];
}

Device::CHalvoDevice* halvo(const CLine& line)
{
    return dynamic_cast<Device::CHalvoDevice*>(line.getDevice());
}

// The console line of the typing line's device.
CLine* consoleLine(const CLine& line)
{
    return line.getDevice() ? dynamic_cast<CLine*>(line.getDevice()->getLineAt(0)) : nullptr;
}

std::vector<CLine*> selectedVirtualLines(const CLine& line)
{
    std::vector<CLine*> lines;
    for (int i = 0; i < line.countVtyLinesToConfigure(); ++i)
        if (CLine* selected = line.getVtyLineToConfigure(i))
            lines.push_back(selected);
    return lines;
}

void onConsole(const CLine& line, const std::function<void(CLine&)>& change)
{
    if (CLine* console = consoleLine(line))
        change(*console);
}

void onVirtualLines(const CLine& line, const std::function<void(CLine&)>& change)
{
    for (CLine* selected : selectedVirtualLines(line))
        change(*selected);
}

// A virtual line as messages name it: its number after the device's first virtual-line number.
std::string absoluteNumber(const CLine& virtualLine)
{
    const Device::CHalvoDevice* device = halvo(virtualLine);
    const int base = device ? device->getFirstVirtualLineNumber() : 0;
    return std::to_string(base + virtualLine.getNumber());
}

int parityOf(const std::string& keyword)
{
    static const std::array<const char*, 5> kParities = { "even", "mark", "none", "odd", "space" };
    for (std::size_t i = 0; i < kParities.size(); ++i)
        if (keyword == kParities[i])
            return static_cast<int>(i);
    return kNoParity;
}

int flowControlOf(const std::string& keyword)
{
    if (keyword == "hardware")
        return 1;
    return keyword == "software" ? 2 : 0;
}

void setAccessClass(CLine& target, bool in, unsigned value)
{
    if (in)
        target.setAccessClassIn(value);
    else
        target.setAccessClassOut(value);
}

void setAccessClassName(CLine& target, bool in, const std::string& name)
{
    if (in)
        target.setAccessClassInName(name);
    else
        target.setAccessClassOutName(name);
}

bool refusedListName(const std::string& name, CLine& line)
{
    if (!name.empty() && name.front() >= '0' && name.front() <= '9') {
        line.println("% Invalid access list name.");
        return true;
    }
    return false;
}

// The password as it is stored: the typed text, encoded once when password encryption is on.
std::pair<std::string, int> storedPassword(const CWords& words, const CLine& line)
{
    if (isNoForm(words))
        return { std::string(), 0 };
    const std::string& typed = lastWord(words);
    std::string encoded;
    const Device::CHalvoDevice* device = halvo(line);
    if (device && device->isPasswordEncryption() && encodeType7Password(typed, encoded))
        return { encoded, 7 };
    return { typed, 0 };
}

bool validHidden(const std::string& hidden, CLine& line)
{
    std::string clear;
    if (decodeType7Password(hidden, clear))
        return true;
    line.println("Invalid encrypted password: " + hidden);
    return false;
}

int loginModeOf(const CWords& words)
{
    if (isNoForm(words))
        return 0;
    return lastWord(words) == "local" ? 2 : 1;
}

} // namespace

// ---- lineCon

void lineConExitCallBack(const CWords&, CLine& line)
{
    line.setMode("global", false);
}

void lineConAccessClassCallBack(const CWords& words, CLine& line)
{
    const bool in = lastWord(words) == "in";
    const auto value = isNoForm(words) ? 0U : static_cast<unsigned>(number(classWord(words)));
    onConsole(line, [&](CLine& target) { setAccessClass(target, in, value); });
}

void lineConAccessClassNameCallBack(const CWords& words, CLine& line)
{
    if (refusedListName(classWord(words), line))
        return;
    const bool in = lastWord(words) == "in";
    const std::string name = isNoForm(words) ? std::string() : classWord(words);
    onConsole(line, [&](CLine& target) { setAccessClassName(target, in, name); });
}

void lineConDatabitsCallBack(const CWords& words, CLine& line)
{
    const auto bits = static_cast<std::uint8_t>(number(lastWord(words)));
    onConsole(line, [bits](CLine& target) { target.setDataBits(bits); });
}

void lineConFlowcontrolCallBack(const CWords& words, CLine& line)
{
    const int flow = flowControlOf(lastWord(words));
    onConsole(line, [flow](CLine& target) { target.setFlowControl(flow); });
}

void lineConHistorySizeCallBack(const CWords& words, CLine& line)
{
    const auto size = static_cast<int>(number(lastWord(words)));
    onConsole(line, [size](CLine& target) { target.setHistorySize(size); });
}

void lineConMotdBannerCallBack(const CWords& words, CLine& line)
{
    const bool on = !isNoForm(words);
    onConsole(line, [on](CLine& target) { target.setMotdBannerEnabled(on); });
}

void lineConParityCallBack(const CWords& words, CLine& line)
{
    const int parity = parityOf(lastWord(words));
    onConsole(line, [parity](CLine& target) { target.setParity(parity); });
}

void lineConPasswordCallBack(const CWords& words, CLine& line)
{
    const auto [text, type] = storedPassword(words, line);
    onConsole(line, [&](CLine& target) { target.setPassword(text, type); });
}

void lineConPassword7CallBack(const CWords& words, CLine& line)
{
    const std::string& hidden = lastWord(words);
    if (validHidden(hidden, line))
        onConsole(line, [&](CLine& target) { target.setPassword(hidden, 7); });
}

void lineConSessionLimitCallBack(const CWords& words, CLine& line)
{
    const auto limit = isNoForm(words) ? 0U : static_cast<unsigned>(number(lastWord(words)));
    onConsole(line, [limit](CLine& target) { target.setSessionLimit(limit); });
}

void lineConSpeedCallBack(const CWords& words, CLine& line)
{
    const unsigned long speed = number(lastWord(words));
    for (const unsigned supported : kConsoleSpeeds) {
        if (speed == supported) {
            onConsole(line, [supported](CLine& target) { target.setSpeed(supported); });
            return;
        }
    }
    line.println("Failed to change line 0's speed");
}

void lineConStopbitsCallBack(const CWords& words, CLine& line)
{
    const std::string bits = lastWord(words);
    onConsole(line, [&bits](CLine& target) { target.setStopBits(bits); });
}

void defaultDatabitsCallBack(const CWords&, CLine& line)
{
    onConsole(line, [](CLine& target) { target.setDataBits(8); });
}

void defaultFlowcontrolCallBack(const CWords&, CLine& line)
{
    onConsole(line, [](CLine& target) { target.setFlowControl(0); });
}

void defaultHistorySizeCallBack(const CWords&, CLine& line)
{
    onConsole(line, [](CLine& target) { target.setHistorySize(kDefaultHistorySize); });
}

void defaultParityCallBack(const CWords&, CLine& line)
{
    onConsole(line, [](CLine& target) { target.setParity(kNoParity); });
}

void defaultSpeedCallBack(const CWords&, CLine& line)
{
    onConsole(line, [](CLine& target) { target.setSpeed(kDefaultSpeed); });
}

void defaultStopbitsCallBack(const CWords&, CLine& line)
{
    onConsole(line, [](CLine& target) { target.setStopBits("1"); });
}

void lineConLoginLocalCallBack(const CWords& words, CLine& line)
{
    const int mode = loginModeOf(words);
    onConsole(line, [&](CLine& target) {
        target.setLoginMode(mode);
        if (mode == 1 && target.getPassword().empty())
            line.println("% Login disabled on line 0, until 'password' is set");
    });
}

// ---- lineVty

void lineVtyExitCallBack(const CWords&, CLine& line)
{
    line.setMode("global", false);
}

void lineVtyAccessClassCallBack(const CWords& words, CLine& line)
{
    const bool in = lastWord(words) == "in";
    const auto value = isNoForm(words) ? 0U : static_cast<unsigned>(number(classWord(words)));
    onVirtualLines(line, [&](CLine& target) { setAccessClass(target, in, value); });
}

void lineVtyAccessClassNameCallBack(const CWords& words, CLine& line)
{
    if (refusedListName(classWord(words), line))
        return;
    const bool in = lastWord(words) == "in";
    const std::string name = isNoForm(words) ? std::string() : classWord(words);
    onVirtualLines(line, [&](CLine& target) { setAccessClassName(target, in, name); });
}

void lineVtyDatabitsCallBack(const CWords& words, CLine& line)
{
    const auto bits = static_cast<std::uint8_t>(number(lastWord(words)));
    onVirtualLines(line, [bits](CLine& target) { target.setDataBits(bits); });
}

void lineVtyFlowcontrolCallBack(const CWords& words, CLine& line)
{
    const int flow = flowControlOf(lastWord(words));
    onVirtualLines(line, [flow](CLine& target) { target.setFlowControl(flow); });
}

void historyCallBack(const CWords& words, CLine& line)
{
    const bool on = !isNoForm(words);
    onVirtualLines(line, [on](CLine& target) { target.setHistoryEnabled(on); });
}

void lineVtyHistorySizeCallBack(const CWords& words, CLine& line)
{
    const int size = isNoForm(words) ? kDefaultHistorySize : static_cast<int>(number(lastWord(words)));
    onVirtualLines(line, [size](CLine& target) { target.setHistorySize(size); });
}

void lineVtyLoginLocalCallBack(const CWords& words, CLine& line)
{
    const int mode = loginModeOf(words);
    onVirtualLines(line, [&](CLine& target) {
        target.setLoginMode(mode);
        if (mode == 1 && target.getPassword().empty())
            line.println("% Login disabled on line " + absoluteNumber(target) + ", until 'password' is set");
    });
}

void lineVtyMotdBannerCallBack(const CWords& words, CLine& line)
{
    const bool on = !isNoForm(words);
    onVirtualLines(line, [on](CLine& target) { target.setMotdBannerEnabled(on); });
}

void lineVtyParityCallBack(const CWords& words, CLine& line)
{
    const int parity = parityOf(lastWord(words));
    onVirtualLines(line, [parity](CLine& target) { target.setParity(parity); });
}

void lineVtyPasswordCallBack(const CWords& words, CLine& line)
{
    const auto [text, type] = storedPassword(words, line);
    onVirtualLines(line, [&](CLine& target) { target.setPassword(text, type); });
}

void lineVtyPassword7CallBack(const CWords& words, CLine& line)
{
    const std::string& hidden = lastWord(words);
    if (validHidden(hidden, line))
        onVirtualLines(line, [&](CLine& target) { target.setPassword(hidden, 7); });
}

void lineVtySessionLimitCallBack(const CWords& words, CLine& line)
{
    const auto limit = isNoForm(words) ? 0U : static_cast<unsigned>(number(lastWord(words)));
    onVirtualLines(line, [limit](CLine& target) { target.setSessionLimit(limit); });
}

void lineVtySpeedCallBack(const CWords&, CLine& line)
{
    onVirtualLines(line, [&line](CLine& target) {
        line.println("Failed to change line " + absoluteNumber(target) + "'s speed");
    });
}

void lineVtyStopbitsCallBack(const CWords& words, CLine& line)
{
    const std::string bits = lastWord(words);
    onVirtualLines(line, [&bits](CLine& target) { target.setStopBits(bits); });
}

void noDatabitsCallBack(const CWords&, CLine& line)
{
    onVirtualLines(line, [](CLine& target) { target.setDataBits(8); });
}

void noFlowcontrolCallBack(const CWords&, CLine& line)
{
    onVirtualLines(line, [](CLine& target) { target.setFlowControl(0); });
}

void noParityCallBack(const CWords&, CLine& line)
{
    onVirtualLines(line, [](CLine& target) { target.setParity(kNoParity); });
}

void noSpeedCallBack(const CWords&, CLine& line)
{
    onVirtualLines(line, [](CLine& target) { target.setSpeed(kDefaultSpeed); });
}

void noStopbitsCallBack(const CWords&, CLine& line)
{
    onVirtualLines(line, [](CLine& target) { target.setStopBits("2"); });
}

} // namespace CommandSet
