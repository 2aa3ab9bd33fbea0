/*
 * Runs the PC prompt's ping and tracert as jobs on the line. A command takes an address as it is,
 * or sends a name through resolveForLine first; either way a heading is printed and the job
 * started, with the busy key listener on the line. The ICMP process then reports through the
 * callbacks below, which are given only the line and find the job through it. The finish and abort
 * callbacks, or a look-up that ends without starting a job, must give the line back, or it would
 * stay busy.
 */
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "cli/sets/DnsLineCallback.h"
#include "cli/sets/PcParts.h"
#include "cli/sets/PcPrompt.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/protocols/ip/IcmpProcess.h"
#include "engine/protocols/ip/PingProcess.h"
#include "engine/protocols/ip/TraceRouteProcess.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace CommandSet {
namespace {

using Ping = CPingProcess<Device::CDevice>;
using Trace = CTraceRouteProcess<Device::CDevice>;

constexpr int kPingCount = 4;
constexpr int kTimeout = 5000;
constexpr int kPingInterval = 1000;
constexpr int kTraceInterval = 100;
constexpr int kProbesPerHop = 3;
// The tracert heading spells this number out in its text, so the two must change together.
constexpr int kMaximumHops = 30;
constexpr int kDataSize = 100;

CLine* lineOf(CTerminalLine* line)
{
    return dynamic_cast<CLine*>(line);
}

// A void pointer may only be turned back into the type it was made from, here CTerminalLine.
// Casting it straight to CLine could give a wrong address if the base is not at the start of the
// object.
CLine* lineOf(void* user)
{
    return lineOf(static_cast<CTerminalLine*>(user));
}

// Null when the line has no job or one of another kind. The callbacks use this to tell whether the
// ping still belongs to the line.
Ping* pingOf(CLine& line)
{
    return dynamic_cast<Ping*>(line.getJob());
}

Trace* traceOf(CLine& line)
{
    return dynamic_cast<Trace*>(line.getJob());
}

std::string number(std::uint64_t value)
{
    return std::to_string(value);
}

// The job is put on the line before it starts, because a callback that runs during start() looks
// it up there and would otherwise print nothing.
void runJob(CLine& line, CJob* job)
{
    line.setKeyListener(CBusyKeyListener::getInstance());
    line.setJob(job);
    job->start();
}

void startPing(CLine& line, Icmp::CIcmpProcess& icmp, const CIpAddress& target, int count)
{
    // The explicit cast fixes which pointer travels as the callbacks' user argument; lineOf(void*)
    // relies on exactly this type.
    CJob* job = icmp.startPing(target, CIpAddress(""), count, static_cast<CTerminalLine*>(&line),
        &pcPingTimeoutCallBack, &pcPingReplyCallBack, &pcPingFinishedCallBack, &pcPingAbortCallBack,
        &pcPingUnreachableCallBack, kTimeout, kPingInterval, kDataSize);
    runJob(line, job);
}

void startTrace(CLine& line, Icmp::CIcmpProcess& icmp, const CIpAddress& target)
{
    CJob* job = icmp.startTraceRoute(target, CIpAddress(""), kProbesPerHop, 1, kMaximumHops, &line,
        &pcTracertTimeoutCallBack, &pcTracertHopCallBack, &pcTracertCompleteCallBack, &pcTracertAbortCallBack,
        kTimeout, kTraceInterval, kDataSize);
    runJob(line, job);
}

void printPingHeading(CLine& line, const std::string& target)
{
    line.println("");
    line.println("Pinging " + target + " with 32 bytes of data:");
    line.println("");
    line.flushOutput(-1);
}

void printTraceHeading(CLine& line, const std::string& target)
{
    line.println("");
    line.println("Tracing route to " + target + " over a maximum of 30 hops: ");
    line.flushOutput(-1);
}


// A look-up's end that hands the line back: the command's listener shows the prompt when the answer came
// inside the command, the callback otherwise.
void endLookup(Dns::CDnsTerminalLineCallback& callback)
{
    CLine& line = callback.getLine();
    line.clearInput();
    giveLineBack(line, !callback.isAnsweredInsideCommand());
}

// Continues a ping once its name is resolved. The count is kept here because the answer may come
// after the command has returned and its words are gone.
class CPcPingDnsCallback : public Dns::CDnsTerminalLineCallback
{
public:
    CPcPingDnsCallback(CLine& line, int count)
        : CDnsTerminalLineCallback(line)
        , m_count(count)
    {
    }

    void onLookupFailed(const std::string& name, int) override
    {
        getLine().println("Ping request could not find host " + name + ". Please check the name and try again.");
        endLookup(*this);
    }
    void onLookupSucceeded(const std::vector<CIpAddress>& addresses) override
    {
        CLine& line = getLine();
        // The process is looked up again rather than remembered, since time may have passed since
        // the command ran.
        Icmp::CIcmpProcess* icmp = PcParts::icmp(line);
        if (addresses.empty() || !icmp) {
            endLookup(*this);
            return;
        }
        printPingHeading(line, addresses.front().toString());
        // Only the first address is used. The line is not given back here: the ping now occupies
        // it, and the ping's own finish or abort callback does that.
        startPing(line, *icmp, addresses.front(), m_count);
    }
    void onLookupAborted() override { endLookup(*this); }

private:
    int m_count;
};

// Continues a trace in the same way as the ping callback, but has no setting to carry over, so the
// inherited constructor is enough.
class CPcTracertDnsCallback : public Dns::CDnsTerminalLineCallback
{
public:
    using CDnsTerminalLineCallback::CDnsTerminalLineCallback;

    void onLookupFailed(const std::string& name, int) override
    {
        getLine().println("Unable to resolve target system name " + name + ".");
        endLookup(*this);
    }
    void onLookupSucceeded(const std::vector<CIpAddress>& addresses) override
    {
        CLine& line = getLine();
        Icmp::CIcmpProcess* icmp = PcParts::icmp(line);
        if (addresses.empty() || !icmp) {
            endLookup(*this);
            return;
        }
        printTraceHeading(line, addresses.front().toString());
        startTrace(line, *icmp, addresses.front());
    }
    void onLookupAborted() override { endLookup(*this); }
};

// The width of one probe column: the digits of the time-out and six more.
std::size_t traceColumn(const Trace& trace)
{
    // With the time-out of 5000 this is 4 + 6 = 10 characters, so "12 ms" is followed by five
    // spaces.
    return number(static_cast<std::uint64_t>(trace.getTimeout())).size() + 6;
}

} // namespace

// Starts a look-up whose end may come either inside this call or later. The callback is told which
// case applies, because that decides who shows the next prompt.
void resolveForLine(CLine& line, const std::string& name, std::unique_ptr<Dns::CDnsTerminalLineCallback> callback)
{
    // The busy listener goes on first. An immediate answer may give the line back during
    // resolve(), and setting the listener after that would block a line that is already free.
    line.setKeyListener(CBusyKeyListener::getInstance());
    callback->setAnsweredInsideCommand(true);
    Device::CDnsResolver* resolver = PcParts::resolver(line);
    CJob* lookup = nullptr;
    // A missing resolver is reported through the callback as well, so the message and the return
    // of the line are the same as for a failed look-up.
    if (resolver)
        lookup = resolver->resolve(name, callback.get());
    else
        callback->onLookupFailed(name, 2);
    // No job means the end has already been handled. The line must not be touched now, as it may
    // already hold the ping or trace that the answer started.
    if (!lookup)
        return; // answered: the callback goes with the unique pointer
    // A pending look-up still needs the callback after this function returns, so the unique
    // pointer must let go of it; otherwise it would be destroyed while in use.
    Dns::CDnsTerminalLineCallback* owned = callback.release();
    owned->setAnsweredInsideCommand(false);
    line.setJob(lookup);
}

void printTranslating(CLine& line, const std::string& name)
{
    Device::CDnsClientService* names = nullptr;
    if (auto* halvo = dynamic_cast<Device::CHalvoDevice*>(line.getDevice()))
        names = dynamic_cast<Device::CDnsClientService*>(halvo->getDnsClient());
    // Without DNS settings, or with no server set, the text names the broadcast address
    // 255.255.255.255. No line end is printed, so later output continues on the same line.
    const CIpAddress server = names ? names->getServerAddress() : CIpAddress();
    line.print("Translating \"" + name + "\"...domain server ("
        + (server.isValid() ? server.toString() : std::string("255.255.255.255")) + ")");
    line.flushOutput(-1);
}

void pcPingCallBack(const CWords& words, CLine& line)
{
    std::size_t next = 1;
    int count = kPingCount;
    // The tree admits "-n" before or after the target, with a number from 1 to 2147483647.
    auto readCount = [&] {
        // The first condition makes sure a number follows before it is read. In "ping -n 2 host"
        // the first call moves next from 1 to 3, where the target is; in "ping host -n 2" it does
        // nothing and the second call reads the count. If both places have one, the later count
        // wins.
        if (next + 1 < words.size() && words[next] == "-n") {
            count = static_cast<int>(std::strtol(words[next + 1].c_str(), nullptr, 10));
            next += 2;
        }
    };
    readCount();
    if (next >= words.size())
        return;
    const std::string target = words[next++];
    readCount();

    Icmp::CIcmpProcess* icmp = PcParts::icmp(line);
    if (!icmp)
        return;
    // A typed address skips the look-up, so pinging by address works without any DNS.
    if (CIpAddress::isValidAddress(target)) {
        printPingHeading(line, target);
        startPing(line, *icmp, CIpAddress(target), count);
        return;
    }
    resolveForLine(line, target, std::make_unique<CPcPingDnsCallback>(line, count));
}

void pcTracertCallBack(const CWords& words, CLine& line)
{
    if (words.size() < 2)
        return;
    // The target is the last word, whatever was typed between it and the command.
    const std::string& target = words.back();
    Icmp::CIcmpProcess* icmp = PcParts::icmp(line);
    if (!icmp)
        return;
    if (CIpAddress::isValidAddress(target)) {
        printTraceHeading(line, target);
        startTrace(line, *icmp, CIpAddress(target));
        return;
    }
    resolveForLine(line, target, std::make_unique<CPcTracertDnsCallback>(line));
}

void pcPingReplyCallBack(void* user)
{
    CLine* line = lineOf(user);
    Ping* ping = line ? pingOf(*line) : nullptr;
    if (!ping)
        return;
    line->println("Reply from " + ping->getReplyAddress().toString() + ": bytes=32 time="
        + number(ping->getLastRoundTripTime()) + "ms TTL=" + number(ping->getLastTtl()));
    line->flushOutput(-1);
}

void pcPingTimeoutCallBack(void* user)
{
    CLine* line = lineOf(user);
    Ping* ping = line ? pingOf(*line) : nullptr;
    // A broadcast ping's time-out also runs after its replies: then it has nothing to say.
    if (!ping || ping->getReplyAddress().isValid())
        return;
    line->println("Request timed out.");
    line->flushOutput(-1);
}

void pcPingUnreachableCallBack(void* user)
{
    CLine* line = lineOf(user);
    Ping* ping = line ? pingOf(*line) : nullptr;
    if (!ping)
        return;
    line->println("Reply from " + ping->getReplyAddress().toString() + ": Destination host unreachable.");
    line->flushOutput(-1);
}

void pcPrintPingStatistics(CLine& line)
{
    Ping* ping = pingOf(line);
    line.println("");
    // For a broadcast ping, or when the line's job is not a ping, only the two blank lines are
    // printed.
    if (ping && !ping->isBroadcast()) {
        const std::uint64_t sent = ping->getSentCount();
        const std::uint64_t received = ping->getReceivedCount();
        // Whole percent received, so that a partial loss rounds up; 64 bits keep large counts exact.
        const std::uint64_t loss = sent ? 100 - received * 100 / sent : 0;
        line.println("Ping statistics for " + ping->getDestination().toString() + ":");
        // With 3 sent and 2 received the loss is 100 - 200 / 3 = 100 - 66 = 34 percent. With
        // nothing sent it is 0, which also avoids a division by zero.
        line.println("    Packets: Sent = " + number(sent) + ", Received = " + number(received) + ", Lost = "
            + number(sent - received) + " (" + number(loss) + "% loss),");
        // Without a reply there are no times to show, and the average below would divide by zero.
        // The average is cut to whole milliseconds: 10 ms over 3 replies gives 3.
        if (received != 0) {
            line.println("Approximate round trip times in milli-seconds:");
            line.println("    Minimum = " + number(ping->getMinimumRoundTripTime()) + "ms, Maximum = "
                + number(ping->getMaximumRoundTripTime()) + "ms, Average = "
                + number(ping->getTotalRoundTripTime() / received) + "ms");
        }
    }
    line.println("");
    line.flushOutput(-1);
}

// A job that is no longer the line's (the line was reset when its device went off) has nothing to say there.
void pcPingFinishedCallBack(void* user)
{
    CLine* line = lineOf(user);
    if (line && pingOf(*line)) {
        // The statistics are read from the line's job, so they must be printed before the line is
        // given back. They also flush the output, so no flush is needed here.
        pcPrintPingStatistics(*line);
        giveLineBack(*line);
    }
}

void pcPingAbortCallBack(void* user)
{
    CLine* line = lineOf(user);
    if (line && pingOf(*line)) {
        // An interrupted ping still reports on the packets sent so far, ahead of the Control-C
        // lines.
        pcPrintPingStatistics(*line);
        line->println("Control-C");
        line->println("^C");
        line->flushOutput(-1);
        giveLineBack(*line);
    }
}

void pcTracertHopCallBack(CTerminalLine* terminal)
{
    CLine* line = lineOf(terminal);
    Trace* trace = line ? traceOf(*line) : nullptr;
    if (!trace)
        return;
    line->print(padRight(number(trace->getLastRoundTripTime()) + " ms", traceColumn(*trace)));
    // The address is printed once per hop, after the time of its third probe; the first two probes
    // add only their columns.
    if (trace->getProbesSentAtHop() == kProbesPerHop)
        line->print(trace->getReplyAddress().toString());
    line->flushOutput(-1);
}

void pcTracertTimeoutCallBack(CTerminalLine* terminal)
{
    CLine* line = lineOf(terminal);
    Trace* trace = line ? traceOf(*line) : nullptr;
    if (!trace)
        return;
    line->print(padRight("*", traceColumn(*trace)));
    // The last probe decides how the hop's row ends: a reply there prints the address, a time-out
    // prints this text.
    if (trace->getProbesSentAtHop() == kProbesPerHop)
        line->print("Request timed out.");
    line->flushOutput(-1);
}

void pcTracertCompleteCallBack(CTerminalLine* terminal)
{
    CLine* line = lineOf(terminal);
    if (line && traceOf(*line)) {
        // The hop callbacks print without a line end, so the first empty println finishes the last
        // row and the second leaves a blank line.
        line->println("");
        line->println("");
        line->println("Trace complete.");
        line->println("");
        giveLineBack(*line);
    }
}

void pcTracertAbortCallBack(CTerminalLine* terminal)
{
    CLine* line = lineOf(terminal);
    if (line && traceOf(*line)) {
        // The abort can come in the middle of a hop's row, so that row is ended before the
        // message. Unlike ping, a trace has no statistics to show.
        line->println("");
        line->println("Control-C");
        line->println("^C");
        line->flushOutput(-1);
        giveLineBack(*line);
    }
}

} // namespace CommandSet
