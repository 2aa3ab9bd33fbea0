#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

// The neighbour-discovery listings of routers and switches; each prints "% LNQ is not enabled" while the
// device's process does not run.
void showLnqCallBack(const CWords& words, CLine& line);
void showLnqNeighborsCallBack(const CWords& words, CLine& line);
void showLnqNeighborsDetailCallBack(const CWords& words, CLine& line);
void showLnqEntryAllCallBack(const CWords& words, CLine& line);
void showLnqEntryWordCallBack(const CWords& words, CLine& line);
void showLnqEntryVersionAllCallBack(const CWords& words, CLine& line);
void showLnqEntryVersionWordCallBack(const CWords& words, CLine& line);
void showLnqEntryProtocolAllCallBack(const CWords& words, CLine& line);
void showLnqEntryProtocolWordCallBack(const CWords& words, CLine& line);
void showLnqInterfaceCallBack(const CWords& words, CLine& line);
void showLnqInterfaceEthernetCallBack(const CWords& words, CLine& line);
void showLnqInterfaceSerialCallBack(const CWords& words, CLine& line);

// "show lnq" and its subtree below a router's show command.
void addRouterLnqShowCommands(CCommand* show);

} // namespace CommandSet
