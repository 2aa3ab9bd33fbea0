#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

// "show ip protocols": the EIGRP, RIP and OSPF processes with their timers, networks and sources.
void showIpProtocolsCallBack(const CWords& words, CLine& line);

} // namespace CommandSet
