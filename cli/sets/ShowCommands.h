#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

// The displays of the device itself in the EXEC modes of routers and switches. Each reads, prints and
// changes nothing.

// The version text of the image the line's device runs; nothing for a set that is no image (the ROM monitor,
// the PC prompt).
void showVersionCallBack(const CWords& words, CLine& line);
// The ARP table, unanswered requests first.
void showArpCallBack(const CWords& words, CLine& line);
// The name service settings and the static host table.
void showHostsCallBack(const CWords& words, CLine& line);
// The device clock, with the time zone when one is set ("*" and UTC otherwise).
void showClockCallBack(const CWords& words, CLine& line);
// The line's current history, oldest first.
void showHistoryCallBack(const CWords& words, CLine& line);
// The TCP connections that are not listening, long and brief; nothing without TCP.
void showTcpCallBack(const CWords& words, CLine& line);
void showTcpBriefCallBack(const CWords& words, CLine& line);

} // namespace CommandSet
