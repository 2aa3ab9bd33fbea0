#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

class CCommandMode;

// The "show ip ospf" branch below the mode's "show ip": the summary, the database, the interfaces and the
// neighbours, each for every process or one process and area.
void buildShowIpOspf(CCommandMode* mode);
void buildShowIpOspfCommands(CCommand* head);
// The interface names below the anchor, the neighbour listing (true) or the interface listing at their ends.
void buildShowInterfaceCommands(CCommand* anchor, bool neighbor);

void showIpOspfCallBack(const CWords& words, CLine& line);
void showIpOspfDatabaseCallBack(const CWords& words, CLine& line);
void showIpOspfInterfaceCallBack(const CWords& words, CLine& line);
void showIpOspfNeighborCallBack(const CWords& words, CLine& line);

} // namespace CommandSet
