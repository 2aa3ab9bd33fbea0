#pragma once

#include "cli/engine/Command.h"

#include <cstdint>
#include <string>

namespace CommandSet {

// One row of the PVC listing.
struct CPvcListEntry
{
    std::int16_t dlci = 0;
    std::string interfaceName;
    std::int32_t status = 0; // 0 active, 1 inactive, 2 static, else deleted
    std::int32_t usage = 0; // 0 local, 1 switched, else unused
};
std::string pvcStatusText(const CPvcListEntry& row);
std::string pvcUsageText(const CPvcListEntry& row);

// The Frame Relay listings of a router: LMI counters, address maps and PVCs.
void showFrameRelayLmiCallBack(const CWords& words, CLine& line);
void showFrameRelayMapCallBack(const CWords& words, CLine& line);
void showFrameRelayPvcCallBack(const CWords& words, CLine& line);

// "show frame-relay" and its listings below a router's show command.
void addRouterShowFrameRelay(CCommand* show);

} // namespace CommandSet
