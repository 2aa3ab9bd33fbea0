/*
 * Runs ping as a job of the terminal line. A literal address goes straight on to startPingEchoes;
 * a name first passes through a look-up whose callback object ends in pingLookupSucceeded or
 * pingLookupFailed. From then on the ICMP job drives the output: its callbacks get the line as a
 * void pointer, find the job on it and print a mark or the closing statistics. The line's job
 * pointer is the state they share, so it is set before the job starts and cleared only after the
 * statistics are read.
 */
#include "cli/router/RouterPing.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "cli/sets/DnsLineCallback.h"
#include "engine/core/IpAddress.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/protocols/ip/IcmpProcess.h"
#include "engine/protocols/ip/PingProcess.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace CommandSet {
namespace {

using CPingJob = CPingProcess<Device::CDevice>;

constexpr int kDataSize = 100;
// In milliseconds. printSending spells it out as "2 seconds" in fixed text, so a new value here
// needs the same change there.
constexpr int kTimeout = 2000;
constexpr int kInterval = 100;
const char kUnrecognizedHost[] = "% Unrecognized host or address or protocol not running.";

// The cast checks nothing: user must be the very CLine pointer that startPingEchoes passed, not a
// pointer to one of its bases.
CLine& lineOf(void* user)
{
    return *static_cast<CLine*>(user);
}

// Null both when the line has no job and when its job is of another kind, which makes it the
// callbacks' test for whether the ping is still running on this line.
CPingJob* pingJob(CLine& line)
{
    return dynamic_cast<CPingJob*>(line.getJob());
}

int echoCount(const CIpAddress& target)
{
    return target.isMulticast() ? 1 : 5;
}

void printSending(CLine& line, int count, const std::string& target)
{
    line.println("");
    line.println("Type escape sequence to abort.");
    line.println("Sending " + std::to_string(count) + ", " + std::to_string(kDataSize)
        + "-byte ICMP Echos to " + target + ", timeout is 2 seconds:");
    line.flushOutput();
}

// Back to the mode's own prompt and keys, without its entry action.
void backToMode(CLine& line)
{
    line.setCommandMode(line.getCurrentMode(), true);
    line.setJob(nullptr);
}

void startEchoes(CLine& line, const CIpAddress& target, int count)
{
    startPingEchoes(line, target, CIpAddress(), static_cast<std::uint32_t>(count), kTimeout, kDataSize);
}

} // namespace

// A missing device, a missing ICMP process and a refused start all end in the same null job, so
// one branch handles the three.
void startPingEchoes(CLine& line, const CIpAddress& target, const CIpAddress& source, std::uint32_t count,
    std::uint32_t timeout, std::uint32_t size)
{
    Device::CTerminalLineDevice* device = line.getDevice();
    Icmp::CIcmpProcess* icmp = device ? device->getProcess<Icmp::CIcmpProcess>() : nullptr;
    CJob* job = icmp ? icmp->startPing(target, source, static_cast<int>(count), &line, &pingTimeoutCallBack,
                    &pingReplyCallBack, &pingFinishedCallBack, &pingAbortedCallBack, &pingUnreachableCallBack,
                    static_cast<int>(timeout), kInterval, static_cast<int>(size))
                     : nullptr;
    if (!job) {
        // A device without its IP stack has nothing to send the echoes with.
        line.println(kUnrecognizedHost);
        line.flushOutput();
        backToMode(line);
        return;
    }
    // Listener and job are in place before start(), because the callbacks find the ping through
    // the line's job; a mark that came earlier would be dropped by their pingJob test.
    line.setKeyListener(CBusyKeyListener::getInstance());
    line.setJob(job);
    job->start();
}

namespace {

// The common end of a finished and an aborted ping. The job is cleared last because
// printPingSuccessRate reads its figures from it; cleared earlier, only two empty lines would be
// printed.
void finishPing(CLine& line)
{
    // A line that no longer holds the job (reset with its device) is not given back a second time.
    if (!pingJob(line))
        return;
    printPingSuccessRate(line);
    line.setCommandMode(line.getCurrentMode(), true);
    line.showPrompt();
    line.setJob(nullptr);
}

// The name look-up of one ping: the first address found starts the echoes.
class CQelPingDnsCallback : public Dns::CDnsTerminalLineCallback
{
public:
    // The name is held as a copy because the look-up can outlast the command's words, and because
    // the success and abort calls bring no name with them.
    CQelPingDnsCallback(CLine& line, std::string name)
        : CDnsTerminalLineCallback(line)
        , m_name(std::move(name))
    {
    }

    void onLookupStart() override { printTranslating(getLine(), m_name); }
    void onLookupFailed(const std::string& name, int code) override { pingLookupFailed(getLine(), name, code); }
    void onLookupSucceeded(const std::vector<CIpAddress>& addresses) override
    {
        // A look-up that succeeds without an address counts as not found; front() on an empty
        // vector would be undefined.
        if (addresses.empty())
            pingLookupFailed(getLine(), m_name, 3);
        else
            pingLookupSucceeded(getLine(), addresses.front());
    }
    // Code 3 picks the failure branch that also shows the prompt, which an abort needs because the
    // command itself has already returned.
    void onLookupAborted() override
    {
        getLine().print(" % Name lookup aborted");
        onLookupFailed(m_name, 3);
    }

private:
    std::string m_name;
};

} // namespace

// The target is the last word, so the words before it play no part.
void pingCallBack(const CWords& words, CLine& line)
{
    if (words.empty())
        return;
    const std::string& target = words.back();
    if (CIpAddress::isValidAddress(target)) {
        const CIpAddress address(target);
        const int count = echoCount(address);
        printSending(line, count, target);
        startEchoes(line, address, count);
        return;
    }
    // A device without a name client answers at once, as one whose look-ups are switched off.
    resolveForLine(line, target, std::make_unique<CQelPingDnsCallback>(line, target));
}

// The count is worked out from the address found, since a name may lead to a multicast address:
// one echo then, five otherwise. The heading shows that address, not the typed name.
void pingLookupSucceeded(CLine& line, const CIpAddress& address)
{
    const int count = echoCount(address);
    printSending(line, count, address.toString());
    startEchoes(line, address, count);
}

void pingLookupFailed(CLine& line, const std::string& name, int code)
{
    backToMode(line);
    line.clearInput();
    if (code == 3) {
        line.println(std::string("\n") + kUnrecognizedHost + "\n");
        line.showPrompt();
    } else {
        line.println("Translating \"" + name + "\"\n" + kUnrecognizedHost + "\n");
    }
    line.flushOutput();
}

void pingTimeoutCallBack(void* user)
{
    CLine& line = lineOf(user);
    const CPingJob* job = pingJob(line);
    if (!job)
        return;
    // The dot is left out when the job holds a reply address, so an echo that was answered gets no
    // time-out mark as well.
    if (!job->getReplyAddress().isValid())
        line.print(".");
    line.flushOutput();
}

void pingReplyCallBack(void* user)
{
    CLine& line = lineOf(user);
    const CPingJob* job = pingJob(line);
    if (!job)
        return;
    if (job->isBroadcast()) {
        // The sent count already includes the echo being answered, so one is taken off to number
        // requests from 0: after the first echo the count is 1 and the text says request 0.
        line.print("\nReply to request " + std::to_string(job->getSentCount() - 1) + " from "
            + job->getReplyAddress().toString() + ", " + std::to_string(job->getLastRoundTripTime()) + " ms");
    } else {
        line.print("!");
    }
    line.flushOutput();
}

void pingUnreachableCallBack(void* user)
{
    CLine& line = lineOf(user);
    if (!pingJob(line))
        return;
    line.print("U");
    line.flushOutput();
}

void pingFinishedCallBack(void* user)
{
    finishPing(lineOf(user));
}

void pingAbortedCallBack(void* user)
{
    finishPing(lineOf(user));
}

void printPingSuccessRate(CLine& line)
{
    line.println("");
    const CPingJob* job = pingJob(line);
    if (job && !job->isBroadcast()) {
        const std::uint32_t sent = job->getSentCount();
        const std::uint32_t received = job->getReceivedCount();
        // Whole-number division rounds down: 4 of 5 gives 400 / 5 = 80, 2 of 3 gives 66. With
        // nothing sent, as after a very early abort, the rate is 0 instead of a division by zero.
        const std::uint32_t rate = sent == 0 ? 0 : received * 100 / sent;
        std::string text = "Success rate is " + std::to_string(rate) + " percent (" + std::to_string(received)
            + "/" + std::to_string(sent) + ")";
        // The figures are of the echo replies alone: an unreachable answer or a time-out adds nothing.
        if (received > 0) {
            text += ", round-trip min/avg/max = " + std::to_string(job->getMinimumRoundTripTime()) + "/"
                + std::to_string(job->getTotalRoundTripTime() / received) + "/"
                + std::to_string(job->getMaximumRoundTripTime()) + " ms";
        }
        line.println(text);
    }
    line.println("");
    line.flushOutput();
}

} // namespace CommandSet
