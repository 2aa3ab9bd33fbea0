#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

// "ip nat pool", "ip nat inside source list|static" and their "no" forms under a global configuration tree.
void buildRouterIpNatCommands(CCommand* global);

// "ip nat pool WORD A.B.C.D A.B.C.D netmask A.B.C.D": the pool (made when missing) takes the three addresses.
void ipNatPoolNetmaskCallBack(const CWords& words, CLine& line);
// "no ip nat pool WORD": "%Pool WORD not found" when there is none.
void noIpNatPoolCallBack(const CWords& words, CLine& line);
// The static translations, with and without ports; a first word "no" removes the equal one or says
// "%Translation not found".
void ipNatInsideSourceStaticCallBack(const CWords& words, CLine& line);
void ipNatInsideSourceStaticPortCallBack(const CWords& words, CLine& line);
// The dynamic rules of a list, onto an interface (always overloaded) or a pool; each replaces the list's rule.
void ipNatInsideSourceListInterfaceCallBack(const CWords& words, CLine& line);
void ipNatInsideSourceListPoolCallBack(const CWords& words, CLine& line);
// "no ip nat inside source list ACL": "%Dynamic mapping not found" when the list has no rule.
void noIpNatInsideSourceListCallBack(const CWords& words, CLine& line);

} // namespace CommandSet
