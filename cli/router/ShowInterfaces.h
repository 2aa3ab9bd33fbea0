#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

// "show interfaces" in its full and per-interface forms, in the EXEC modes of routers.
void routerShowInterfacesCallBack(const CWords& words, CLine& line);
void routerShowInterfacesEthernetCallBack(const CWords& words, CLine& line);
void showInterfacesLoopbackCallBack(const CWords& words, CLine& line);
void showInterfacesSerialCallBack(const CWords& words, CLine& line);
// A sub-interface as the full listing prints it.
void printSubInterfaceDetail(const CWords& words, CLine& line);

// The switch's texts of a switch-module port and of a VLAN interface (handed the port's name, or "vlan" and
// its number, as extra words). The switch command sets install them at start-up; until then such ports print
// only their status line.
struct CSwitchTexts
{
    Handler switchPortInterface;
    Handler vlanInterface;
    Handler switchIpInterface;
};
void setSwitchTexts(const CSwitchTexts& texts);
const CSwitchTexts& switchTexts();

} // namespace CommandSet
