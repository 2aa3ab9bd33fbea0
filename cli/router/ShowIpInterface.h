#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

// "show ip interface" in its full, brief and per-interface forms, in the EXEC modes of routers.
void showIpInterfaceCallBack(const CWords& words, CLine& line);
void routerShowIpInterfaceBriefCallBack(const CWords& words, CLine& line);
void showIpInterfaceEthernetCallBack(const CWords& words, CLine& line);
void showIpInterfaceLoopbackCallBack(const CWords& words, CLine& line);
void showIpInterfaceSerialCallBack(const CWords& words, CLine& line);

} // namespace CommandSet
