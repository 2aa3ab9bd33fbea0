#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

class CCommand;

// The "show ip eigrp" listings, for every EIGRP process or the one whose AS number ends the words.
void showIpEigrpNeighborsCallBack(const CWords& words, CLine& line);
void showIpEigrpTopologyCallBack(const CWords& words, CLine& line);
void showIpEigrpTopologyAllLinksCallBack(const CWords& words, CLine& line);
// One topology entry: an optional AS number, the network and an optional mask end the words.
void showIpEigrpTopologyNumberAddressCallBack(const CWords& words, CLine& line);
void showIpEigrpInterfacesCallBack(const CWords& words, CLine& line);
void showIpEigrpTrafficCallBack(const CWords& words, CLine& line);

// The branch below "show ip eigrp".
void addShowIpEigrpCommands(CCommand* eigrp);

} // namespace CommandSet
