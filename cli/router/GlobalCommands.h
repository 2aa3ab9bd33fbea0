#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

// The router's global configuration tree and their "no" forms: banner, boot, clock, config-register, enable,
// end, exit, hostname, line, lnq, service, username and the name service under "ip". "interface", the
// access lists, address translation and the routing commands are added by their own builders.
void addRouterGlobalCommands(CCommand* global);

// "username WORD password [0] LINE": encoded when password encryption is on; "no username WORD" removes it.
void usernamePasswordCallBack(const CWords& words, CLine& line);
void usernamePassword0CallBack(const CWords& words, CLine& line);
// "username WORD password 7 WORD": kept as typed when it is a well-formed hidden text.
void usernamePassword7CallBack(const CWords& words, CLine& line);

// The device's name client: "[no] ip domain-lookup"; "ip name-server A.B.C.D" and "no ip name-server" (both
// turn look-up on); "ip host WORD" with one to three addresses replaces the entry; "no ip host WORD" removes
// it, or only the addresses typed after it, and says "No such hostname" for a name it does not hold.
void ipDomainLookupCallBack(const CWords& words, CLine& line);
void noIpDomainLookupCallBack(const CWords& words, CLine& line);
void ipNameServerCallBack(const CWords& words, CLine& line);
void noIpNameServerCallBack(const CWords& words, CLine& line);
void ipHostCallBack(const CWords& words, CLine& line);
void noIpHostCallBack(const CWords& words, CLine& line);
// "[no] lnq run": the router's neighbour discovery started or stopped.
void routerLnqRunCallBack(const CWords& words, CLine& line);
void routerNoLnqRunCallBack(const CWords& words, CLine& line);

} // namespace CommandSet
