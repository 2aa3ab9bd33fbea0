#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

// Short listings of a router's tables, in both EXEC modes.
void showIpDhcpBindingCallBack(const CWords& words, CLine& line);
void showIpRipDatabaseCallBack(const CWords& words, CLine& line);
void showIpRouteConnectedCallBack(const CWords& words, CLine& line);

} // namespace CommandSet
