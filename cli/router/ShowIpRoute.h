#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

// "show ip route" and its filtered forms, in the user and privileged EXEC modes of routers.
void showIpRouteCallBack(const CWords& words, CLine& line);
void showIpRouteEigrpCallBack(const CWords& words, CLine& line);
void showIpRouteOspfCallBack(const CWords& words, CLine& line);
void showIpRouteRipCallBack(const CWords& words, CLine& line);
void showIpRouteStaticCallBack(const CWords& words, CLine& line);
// "show ip route" with an address: the entry of the network that holds it, or the classful summary.
void showIpRouteWordCallBack(const CWords& words, CLine& line);

} // namespace CommandSet
