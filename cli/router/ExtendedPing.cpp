#include "cli/router/ExtendedPing.h"

#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "cli/router/RouterPing.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/ports/HostPort.h"

#include <limits>
#include <map>

namespace CommandSet {

void extendedPingCallBack(const CWords&, CLine& line)
{
    auto* dialogue = new Common::Icmp::CPingCallBack(line);
    dialogue->prompt();
    line.setCustomCallBack(dialogue);
    line.setKeyListener(CCustomCommandLineKeyListener::getInstance());
}

namespace Common::Icmp {
namespace {

constexpr char kUnsupported[] = "% This version of Corvalumenix does not support this option.";
constexpr char kYesOrNo[] = "% Please answer 'yes' or 'no'.";

const std::map<int, std::string>& questions()
{
    static const std::map<int, std::string> table = {
        { 0, "Protocol [ip]: " },
        { 1, "Target IP address: " },
        { 2, "Repeat count [5]: " },
        { 3, "Datagram size [100]: " },
        { 4, "Timeout in seconds [2]: " },
        { 5, "Extended commands [n]: " },
        { 51, "Source address or interface: " },
        { 52, "Type of service [0]: " },
        { 53, "Set DF bit in IP header? [no]: " },
        { 54, "Validate reply data? [no]: " },
        { 55, "Data pattern [0xABCD]: " },
        { 56, "Loose, Strict, Record, Timestamp, Verbose[none]: " },
        { 6, "Sweep range of sizes [n]: " },
    };
    return table;
}

// A whole unsigned decimal number of at most 32 bits.
bool readNumber(const std::string& text, std::uint32_t& value)
{
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const unsigned long long number = std::stoull(text);
    if (number > std::numeric_limits<std::uint32_t>::max())
        return false;
    value = static_cast<std::uint32_t>(number);
    return true;
}

// The answer's number, the default for an empty answer, or the fallback for any other text.
std::uint32_t numberOr(const std::string& answer, std::uint32_t empty, std::uint32_t bad)
{
    if (answer.empty())
        return empty;
    std::uint32_t value = 0;
    return readNumber(answer, value) ? value : bad;
}

bool isNo(const std::string& answer)
{
    return answer.empty() || isPrefixOf(answer, "no");
}

bool isYes(const std::string& answer)
{
    return isPrefixOf(answer, "yes");
}

} // namespace

void CPingCallBack::next(int state)
{
    m_state = state;
    getLine().setPromptText(questions().at(state));
}

void CPingCallBack::prompt()
{
    if (m_state != 0 && m_state != 2)
        return;
    CLine& line = getLine();
    line.setPromptText(questions().at(m_state));
    line.clearInput();
    line.showPrompt();
}

bool CPingCallBack::setSource(const std::string& answer)
{
    Device::CTerminalLineDevice* device = getLine().getDevice();
    if (!device)
        return false;
    const bool isAddress = CIpAddress::isValidAddress(answer);
    for (int i = 0; i < device->getPortCount(); ++i) {
        auto* port = dynamic_cast<Port::CHostPort*>(device->getPortAt(i));
        if (!port || !port->getIpAddress().isValid())
            continue;
        if (isAddress ? port->getIpAddress() == CIpAddress(answer) : toLower(port->getName()) == answer) {
            m_source = port->getIpAddress();
            return true;
        }
    }
    return false;
}

void CPingCallBack::handleInput()
{
    CLine& line = getLine();
    const std::string answer = toLower(trim(line.getInput()));
    line.clearInput();
    std::string message;
    bool ends = false;
    switch (m_state) {
    case 0:
        if (answer.empty() || isPrefixOf(answer, "ip")) {
            next(1);
        } else {
            line.println("% Unknown protocol - \"" + answer + "\", type \"ping ?\" for help");
            ends = true;
        }
        break;
    case 1:
        if (CIpAddress::isValidAddress(answer)) {
            m_target = CIpAddress(answer);
            next(2);
        } else {
            line.println("% Bad IP address");
            ends = true;
        }
        break;
    case 2:
        m_repeatCount = numberOr(answer, 5, 0);
        if (m_repeatCount >= 1 && m_repeatCount <= 2147483647u)
            next(3);
        else
            message = "% A decimal number between 1 and 2147483647.";
        break;
    case 3:
        m_datagramSize = numberOr(answer, 100, 0);
        if (m_datagramSize >= 36 && m_datagramSize <= 18024)
            next(4);
        else
            message = "% A decimal number between 36 and 18024.";
        break;
    case 4:
        m_timeout = numberOr(answer, 2, std::numeric_limits<std::uint32_t>::max());
        if (m_timeout <= 3600)
            next(5);
        else
            message = "% A decimal number between 0 and 3600.";
        break;
    case 5:
        if (isNo(answer))
            next(6);
        else if (isYes(answer))
            next(51);
        else
            message = kYesOrNo;
        break;
    case 51:
        if (answer.empty()) {
            m_source = CIpAddress();
            next(52);
        } else if (setSource(answer)) {
            next(52);
        } else {
            m_source = CIpAddress();
            message = "% Invalid source";
        }
        break;
    case 52:
        next(53);
        break;
    case 53:
    case 54:
        if (isNo(answer))
            next(m_state + 1);
        else
            message = isYes(answer) ? kUnsupported : kYesOrNo;
        break;
    case 55: {
        std::uint32_t value = 0;
        if (answer.empty() || answer == "0xabcd" || (readNumber(answer, value) && value == 43981))
            next(56);
        else
            message = readNumber(answer, value) ? kUnsupported : "Invalid pattern, try again.";
        break;
    }
    case 56:
        if (answer.empty() || isPrefixOf(answer, "none")) {
            next(6);
        } else {
            bool known = false;
            for (const char* option : { "loose", "strict", "record", "timestamp", "verbose" })
                known = known || isPrefixOf(answer, option);
            message = known ? std::string(kUnsupported) : "% No such option - \"" + answer + "\"";
        }
        break;
    case 6:
        if (isNo(answer)) {
            startEchoes();
            return;
        }
        message = isYes(answer) ? kUnsupported : kYesOrNo;
        break;
    default:
        break;
    }
    if (ends) {
        line.setCommandMode(line.getCurrentMode(), true);
        line.println("");
        line.showPrompt();
        return;
    }
    if (!message.empty())
        line.println(message);
    line.showPrompt();
}

void CPingCallBack::startEchoes()
{
    CLine& line = getLine();
    line.println("Type escape sequence to abort.");
    line.println("Sending " + std::to_string(m_repeatCount) + ", " + std::to_string(m_datagramSize)
        + "-byte ICMP Echos to " + m_target.toString() + ", timeout is " + std::to_string(m_timeout) + " seconds:");
    if (m_source.isValid())
        line.println("Packet sent with a source address of " + m_source.toString());
    line.flushOutput();
    // The line is given back to its mode's keys when the job ends; until then the busy keys hold it.
    line.setCommandMode(line.getCurrentMode(), true);
    startPingEchoes(line, m_target, m_source, m_repeatCount, m_timeout * 1000, m_datagramSize);
    if (!line.getJob())
        line.showPrompt();
}

void CPingCallBack::cancel()
{
    CLine& line = getLine();
    line.println("");
    line.setMode("enable");
    line.clearInput();
    line.showPrompt();
}

} // namespace Common::Icmp

} // namespace CommandSet
