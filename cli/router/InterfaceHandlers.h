#pragma once

#include "cli/engine/Command.h"

namespace Port {
class CPort;
class CRouterPort;
} // namespace Port

// The interface configuration handlers that router and switch interface modes share. Each works on the port
// the line's interface mode configures, looked up by name on every command.
namespace CommandSet {

// The configured port. When it is gone (deleted on another line, by an encapsulation change, or by a
// power-off), the line says so and goes back to global configuration, and the answer is null.
Port::CPort* interfacePortOrLeave(CLine& line);
Port::CRouterPort* routerPortOrLeave(CLine& line);

// "ip address A.B.C.D A.B.C.D" with its host, mask, overlap and duplicate checks; "no ip address".
void ipAddressCallBack(const CWords& words, CLine& line);
// "[no] shutdown", with the interface's state lines.
void shutdownCallBack(const CWords& words, CLine& line);
// "speed 10|100|1000|auto", "duplex auto|full|half" and their no forms: copper Ethernet only.
void speedCallBack(const CWords& words, CLine& line);
void duplexCallBack(const CWords& words, CLine& line);
// "mac-address H.H.H" (unicast only); "no mac-address" gives back the burned-in address.
void macAddressCallBack(const CWords& words, CLine& line);
// "description LINE"; "no description".
void descriptionCallBack(const CWords& words, CLine& line);
// "arp timeout <0-2147483>" in seconds; "no arp timeout" gives back four hours.
void arpTimeoutCallBack(const CWords& words, CLine& line);

} // namespace CommandSet
