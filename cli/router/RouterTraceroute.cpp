/*
 * Traces a route as a job of the terminal line, either at once with default settings or after a
 * question-and-answer dialogue. The plain command takes an address directly or looks a name up
 * first; the dialogue collects its answers one state at a time. Both ways meet in startTrace,
 * which makes the line busy and starts the ICMP job. The job's callbacks then write the hop fields
 * and finally give the line back with its prompt. They recognise their trace by the line's current
 * job, so that pointer must be set before the start and cleared last.
 */
#include "cli/router/RouterTraceroute.h"

#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "cli/sets/DnsLineCallback.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/ip/IcmpProcess.h"
#include "engine/protocols/ip/TraceRouteProcess.h"

#include <limits>
#include <map>
#include <memory>
#include <string>

namespace CommandSet {
namespace {

using CTraceJob = CTraceRouteProcess<Device::CDevice>;

// The defaults are the settings of the plain command; the dialogue overwrites all five. The
// timeout is in milliseconds here, though the dialogue asks for seconds. A default-constructed
// source means that none was chosen.
struct CTraceParameters
{
    CIpAddress source;
    int probes = 3;
    int minimumTtl = 1;
    int maximumTtl = 30;
    int timeout = 3000;
};

// The dialogue does not ask for these two, so the plain and the extended trace share them.
constexpr int kInterval = 100;
constexpr int kDataSize = 100;

// The trace job hands its callbacks the base type, so the cast down is a checked one: a null
// pointer or another kind of line gives null, and the callbacks then do nothing.
CLine* commandLine(CTerminalLine* line)
{
    return dynamic_cast<CLine*>(line);
}

CTraceJob* traceJob(CLine& line)
{
    return dynamic_cast<CTraceJob*>(line.getJob());
}

void printTracing(CLine& line, const std::string& target)
{
    line.println("Type escape sequence to abort.");
    line.println("Tracing the route to " + target);
    line.flushOutput();
}

// Leaves the line either busy with a trace or back in its mode with an error text. It shows no
// prompt itself; the look-up and the dialogue test getJob() afterwards and show one if no trace is
// running.
void startTrace(CLine& line, const CIpAddress& target, const CTraceParameters& parameters)
{
    Device::CTerminalLineDevice* device = line.getDevice();
    Icmp::CIcmpProcess* icmp = device ? device->getProcess<Icmp::CIcmpProcess>() : nullptr;
    CJob* job = icmp ? icmp->startTraceRoute(target, parameters.source, parameters.probes, parameters.minimumTtl,
                    parameters.maximumTtl, &line, &tracerouteTimeoutCallBack, &tracerouteHopTimeCallBack,
                    &tracerouteFinishedCallBack, &tracerouteAbortedCallBack, parameters.timeout, kInterval,
                    kDataSize)
                     : nullptr;
    // This comes before the busy listener is set, because it brings back the mode's own keys and
    // would otherwise replace that listener. It also takes the dialogue's last question off the
    // prompt.
    line.setCommandMode(line.getCurrentMode(), true);
    if (!job) {
        // Nothing to send the probes with.
        line.println("% Unrecognized host or address.");
        line.flushOutput();
        return;
    }
    line.setKeyListener(CBusyKeyListener::getInstance());
    // Set before start() so that the first callback already finds its trace on the line.
    line.setJob(job);
    job->start();
}

// Code 3 means the prompt has to be shown here; with any other code the command is still running
// and only the text is printed.
void lookupFailed(CLine& line, const std::string& name, int code)
{
    line.setCommandMode(line.getCurrentMode(), true);
    line.clearInput();
    line.setJob(nullptr);
    if (code == 3) {
        line.println("\n% Unrecognized host or address.\n");
        line.showPrompt();
    } else {
        line.println("Translating \"" + name + "\"\n% Unrecognized host or address.\n");
    }
    line.flushOutput();
}

class CQelTracerouteDnsCallback : public Dns::CDnsTerminalLineCallback
{
public:
    CQelTracerouteDnsCallback(CLine& line, std::string name)
        : CDnsTerminalLineCallback(line)
        , m_name(std::move(name))
    {
    }

    void onLookupStart() override { printTranslating(getLine(), m_name); }
    void onLookupFailed(const std::string& name, int code) override { lookupFailed(getLine(), name, code); }
    void onLookupSucceeded(const std::vector<CIpAddress>& addresses) override
    {
        CLine& line = getLine();
        if (addresses.empty()) {
            lookupFailed(line, m_name, 3);
            return;
        }
        // The look-up's own job is taken off first, so that getJob() below tells only of the
        // trace. A job left over from the look-up would keep the prompt from appearing when the
        // trace cannot start.
        line.setJob(nullptr);
        line.println("");
        printTracing(line, addresses.front().toString());
        startTrace(line, addresses.front(), CTraceParameters());
        if (!line.getJob())
            line.showPrompt();
    }
    void onLookupAborted() override
    {
        getLine().print(" % Name lookup aborted");
        lookupFailed(getLine(), m_name, 3);
    }

private:
    std::string m_name;
};

// Leaves value untouched on failure. The limit of ten digits keeps stoull in range, as 9999999999
// fits 64 bits; the second test then refuses what 32 bits cannot hold, such as 4294967296.
bool readTraceNumber(const std::string& text, std::uint32_t& value)
{
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const unsigned long long number = std::stoull(text);
    if (number > std::numeric_limits<std::uint32_t>::max())
        return false;
    value = static_cast<std::uint32_t>(number);
    return true;
}

// The caller picks bad outside the range it accepts, so its one range test catches both wrong text
// and wrong numbers. For the probe count an empty answer gives 3, while "abc" gives 0 and fails
// the test for at least 1.
std::uint32_t traceNumberOr(const std::string& answer, std::uint32_t empty, std::uint32_t bad)
{
    if (answer.empty())
        return empty;
    std::uint32_t value = 0;
    return readTraceNumber(answer, value) ? value : bad;
}

} // namespace

void tracerouteCallBack(const CWords& words, CLine& line)
{
    if (words.empty())
        return;
    const std::string& target = words.back();
    if (CIpAddress::isValidAddress(target)) {
        printTracing(line, target);
        startTrace(line, CIpAddress(target), CTraceParameters());
        return;
    }
    resolveForLine(line, target, std::make_unique<CQelTracerouteDnsCallback>(line, target));
}

void tracerouteTimeoutCallBack(CTerminalLine* terminal)
{
    CLine* line = commandLine(terminal);
    if (!line || !traceJob(*line))
        return;
    line->print(padRight("* ", 6));
    line->flushOutput();
}

void tracerouteHopTimeCallBack(CTerminalLine* terminal)
{
    CLine* line = commandLine(terminal);
    const CTraceJob* job = line ? traceJob(*line) : nullptr;
    if (!job)
        return;
    // Wide enough for the longest time within the timeout plus a space: 3000 has 4 digits, " msec"
    // has 5 characters, so the field is 4 + 6 = 10 wide and columns line up.
    const std::size_t width = std::to_string(job->getTimeout()).size() + 6;
    std::string field;
    // The address goes out with the hop's first probe alone. Sixteen columns hold the longest
    // dotted address, 15 characters, and a space.
    if (job->getProbesSentAtHop() == 1)
        field = padRight(job->getReplyAddress().toString(), 16);
    field += padRight(std::to_string(job->getLastRoundTripTime()) + " msec", width);
    line->print(field);
    line->flushOutput();
}

// The job is cleared at the end, and a repeated call then stops at the test below instead of
// showing a second prompt.
void tracerouteFinishedCallBack(CTerminalLine* terminal)
{
    CLine* line = commandLine(terminal);
    // A line that no longer holds the trace (reset with its device) is not given back twice.
    if (!line || !traceJob(*line))
        return;
    line->println("");
    line->setCommandMode(line->getCurrentMode(), true);
    line->showPrompt();
    line->setJob(nullptr);
}

void tracerouteAbortedCallBack(CTerminalLine* terminal)
{
    tracerouteFinishedCallBack(terminal);
}

// The dialogue is made on the heap because it has to outlive this call: the answers arrive later,
// through the line it is registered on.
void extendedTracerouteCallBack(const CWords&, CLine& line)
{
    auto* dialogue = new Common::Icmp::CTraceRouteCallBack(line);
    dialogue->prompt();
    line.setCustomCallBack(dialogue);
    line.setKeyListener(CCustomCommandLineKeyListener::getInstance());
}

namespace Common::Icmp {
namespace {

// The keys are the states of handleInput. A new question needs an entry here as well as a case
// there, since at() throws for a state without text. The defaults in brackets are plain text and
// must agree with the values handleInput uses for an empty answer.
const std::map<int, std::string>& traceQuestions()
{
    static const std::map<int, std::string> table = {
        { 0, "Protocol [ip]: " },
        { 1, "Target IP address: " },
        { 2, "Source address: " },
        { 3, "Numeric display [n]: " },
        { 4, "Timeout in seconds [3]: " },
        { 5, "Probe count [3]: " },
        { 6, "Minimum Time to Live [1]: " },
        { 7, "Maximum Time to Live [30]: " },
    };
    return table;
}

} // namespace

// Sets the state and the question text only; the question appears with the showPrompt at the end
// of handleInput.
void CTraceRouteCallBack::next(int state)
{
    m_state = state;
    getLine().setPromptText(traceQuestions().at(state));
}

// Asks the current question again with an emptied input, but only for the first three; from state
// 3 on it does nothing.
void CTraceRouteCallBack::prompt()
{
    if (m_state > 2)
        return;
    CLine& line = getLine();
    line.setPromptText(traceQuestions().at(m_state));
    line.clearInput();
    line.showPrompt();
}

// Handles one answer per call, with three outcomes. A good answer moves on through next(). A bad
// one sets message and leaves the state alone, so the same question is shown again. A wrong
// protocol or target sets ends, which closes the dialogue.
void CTraceRouteCallBack::handleInput()
{
    CLine& line = getLine();
    const std::string answer = toLower(trim(line.getInput()));
    line.clearInput();
    std::string message;
    bool ends = false;
    const std::string ttlRange = "% A decimal number between 1 and 255.";
    switch (m_state) {
    case 0:
        // The answer is already in lower case, so "IP" and the short form "i" are accepted too.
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
            line.println("% Bad IP address or host name");
            ends = true;
        }
        break;
    case 2: {
        // Starts out unset, so that after the port scan it is valid only if the answer is the
        // address of one of the device's own ports.
        m_source = CIpAddress();
        if (answer.empty()) {
            next(3);
            break;
        }
        Device::CTerminalLineDevice* device = line.getDevice();
        const bool isAddress = CIpAddress::isValidAddress(answer);
        for (int i = 0; isAddress && device && i < device->getPortCount(); ++i) {
            auto* port = dynamic_cast<Port::CHostPort*>(device->getPortAt(i));
            if (port && port->getIpAddress().isValid() && port->getIpAddress() == CIpAddress(answer))
                m_source = port->getIpAddress();
        }
        if (m_source.isValid())
            next(3);
        else
            message = "% Invalid source address";
        break;
    }
    case 3:
        next(4);
        break;
    case 4:
        // Zero is an accepted timeout here, so wrong text is turned into the largest 32-bit
        // number, which fails the test against 3600.
        m_timeout = traceNumberOr(answer, 3, std::numeric_limits<std::uint32_t>::max());
        if (m_timeout <= 3600)
            next(5);
        else
            message = "% A decimal number between 0 and 3600.";
        break;
    case 5:
        m_probeCount = traceNumberOr(answer, 3, 0);
        if (m_probeCount >= 1 && m_probeCount <= 65535)
            next(6);
        else
            message = "% A decimal number between 1 and 65535.";
        break;
    case 6:
        m_minimumTtl = traceNumberOr(answer, 1, 0);
        if (m_minimumTtl >= 1 && m_minimumTtl <= 255)
            next(7);
        else
            message = ttlRange;
        break;
    case 7: {
        m_maximumTtl = traceNumberOr(answer, 30, 0);
        if (m_maximumTtl < 1 || m_maximumTtl > 255) {
            message = ttlRange;
            break;
        }
        printTracing(line, m_target.toString());
        CTraceParameters parameters;
        parameters.source = m_source;
        parameters.probes = static_cast<int>(m_probeCount);
        parameters.minimumTtl = static_cast<int>(m_minimumTtl);
        parameters.maximumTtl = static_cast<int>(m_maximumTtl);
        // Seconds become milliseconds; the limit of 3600 keeps the product at 3,600,000 or less,
        // well within an int.
        parameters.timeout = static_cast<int>(m_timeout * 1000);
        startTrace(line, m_target, parameters);
        // While a trace runs the prompt is left to tracerouteFinishedCallBack, which is why this
        // case returns instead of reaching the showPrompt at the end.
        if (!line.getJob())
            line.showPrompt();
        return;
    }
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

// Leaves by the mode's name, the dialogue being a privileged EXEC command, and empties the input
// so that a half-typed answer does not end up behind the new prompt.
void CTraceRouteCallBack::cancel()
{
    CLine& line = getLine();
    line.println("");
    line.setMode("enable");
    line.clearInput();
    line.showPrompt();
}

} // namespace Common::Icmp

} // namespace CommandSet
