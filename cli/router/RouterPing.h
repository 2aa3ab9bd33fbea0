#pragma once

#include "cli/engine/Command.h"

#include <cstdint>

class CIpAddress;

namespace CommandSet {

// "ping WORD" of routers and switches: five 100-byte echoes (one to a multicast address), 2 s each, 100 ms
// apart, one mark per echo on one line, then the success rate. The line is busy meanwhile: Ctrl-^ and Ctrl-C
// abort the job, every other key is ignored.
void pingCallBack(const CWords& words, CLine& line);

// Starts the echoes as the line's busy job: count echoes of the size, each waiting timeout ms; an unset source
// lets the IP stack choose. A device without its IP stack says the host is unrecognised.
void startPingEchoes(CLine& line, const CIpAddress& target, const CIpAddress& source, std::uint32_t count,
    std::uint32_t timeout, std::uint32_t size);

// The ends of a name look-up for the ping: a found address starts the echoes; a failure prints the
// unrecognised-host text (code 3: the look-up ran and found nothing, with the prompt; any other code: the
// client refused at once, inside the command, which shows the prompt itself).
void pingLookupSucceeded(CLine& line, const CIpAddress& address);
void pingLookupFailed(CLine& line, const std::string& name, int code);

// The job's callbacks; user is the terminal line.
void pingTimeoutCallBack(void* user);
void pingReplyCallBack(void* user);
void pingUnreachableCallBack(void* user);
void pingFinishedCallBack(void* user);
void pingAbortedCallBack(void* user);
// Ends the line of marks and writes the statistics (none for a broadcast-form ping) and an empty line.
void printPingSuccessRate(CLine& line);

} // namespace CommandSet
