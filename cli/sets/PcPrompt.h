#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

class CCommandMode;
class CCommandSet;
class CLine;
class CTerminalLine;

// The PC's command prompt: the set "PC1.0" with its single mode "user" ("PC>"), the commands ping, tracert,
// ipconfig, arp, netstat and telnet, and their usage texts. It imitates a desktop command prompt, not the
// router language: keywords are typed in full and "?" is an ordinary character.

// Builds the set with its mode; the caller registers it.
CCommandSet* createPcCommandSet();
CCommandMode* buildPcUserMode(CCommandSet* set);
// Creates the set and registers it (and the PC's image, through which every new PC finds it) under the PC's
// type code and image id. Once per engine start; a second call throws.
void registerPcCommandSet();
// Unregisters the PC's image; the command sets themselves are deleted with the registry.
void unregisterPcCommandSet();

void pcEnterPromptCallBack(CLine& line);
void pcHelpCallBack(const CWords& words, CLine& line);
void pcPingUsageCallBack(const CWords& words, CLine& line);
void pcTracertUsageCallBack(const CWords& words, CLine& line);
void pcTelnetUsageCallBack(const CWords& words, CLine& line);
void pcArpUsageCallBack(const CWords& words, CLine& line);
void pcIpconfigUsageCallBack(const CWords& words, CLine& line);
void pcNetstatUsageCallBack(const CWords& words, CLine& line);

// ping and tracert: by address at once, by name after the DNS client's answer. The line is busy (Ctrl-C aborts)
// until the job ends.
void pcPingCallBack(const CWords& words, CLine& line);
void pcTracertCallBack(const CWords& words, CLine& line);
// What the ping job reports; the user object is the line (a CTerminalLine*).
void pcPingReplyCallBack(void* line);
void pcPingTimeoutCallBack(void* line);
void pcPingUnreachableCallBack(void* line);
void pcPingFinishedCallBack(void* line);
void pcPingAbortCallBack(void* line);
void pcPrintPingStatistics(CLine& line);
// What the traceroute job reports.
void pcTracertHopCallBack(CTerminalLine* line);
void pcTracertTimeoutCallBack(CTerminalLine* line);
void pcTracertCompleteCallBack(CTerminalLine* line);
void pcTracertAbortCallBack(CTerminalLine* line);

// ipconfig, arp and netstat on the PC's first port.
void pcIpconfigCallBack(const CWords& words, CLine& line);
void pcIpconfigAllCallBack(const CWords& words, CLine& line);
void pcIpconfigSetCallBack(const CWords& words, CLine& line);
void pcIpconfigSetGatewayCallBack(const CWords& words, CLine& line);
void pcIpconfigRenewCallBack(const CWords& words, CLine& line);
void pcIpconfigReleaseCallBack(const CWords& words, CLine& line);
void pcArpShowCallBack(const CWords& words, CLine& line);
void pcArpClearCallBack(const CWords& words, CLine& line);
void pcNetstatCallBack(const CWords& words, CLine& line);
void pcNetstatRouteCallBack(const CWords& words, CLine& line);

// Gives a busy line back to its mode: the mode's key listener again, then the prompt (after the queued
// output), and no running job.
void giveLineBack(CLine& line, bool showPrompt = true);

} // namespace CommandSet
