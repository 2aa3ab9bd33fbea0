#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

class CCommandMode;

// The numbered lists of global configuration: "access-list <1-99>|<100-199> deny|permit|remark ...".
void buildRouterAccessListCommands(CCommand* global);
// "tcp" under the extended "deny", the extended "permit" and the extended remark text.
void buildRouterAccessListPortCommands(CCommand* global);
// "no access-list <1-99>|<100-199>" and "[no] ip access-list standard|extended <number>|WORD".
void addNamedAccessListCommands(CCommand* global);

// The trees of the named modes "stdNacl" and "extNacl", with their handlers.
void addRouterStdNaclCommands(CCommandMode* mode);
void addRouterExtNaclCommands(CCommandMode* mode);

// Entry handlers: a first word "no" or "default" removes the equal entry instead of adding one. Words with a
// list number work on that list (made when missing); without one, on the line's named list.
void standardAccessListHostEntryCallBack(const CWords& words, CLine& line);
void standardAccessListEntryCallBack(const CWords& words, CLine& line);
void extendedAccessListIpEntryCallBack(const CWords& words, CLine& line);
// "icmp" entries, and the "ip" entries of the named mode, which may select an ICMP message too.
void extendedAccessListIcmpEntryCallBack(const CWords& words, CLine& line);
// "tcp" and "udp" entries.
void extendedAccessListTcpEntryCallBack(const CWords& words, CLine& line);
void remarkCallBack(const CWords& words, CLine& line);
// "ip access-list standard|extended NAME": the list (made when missing) becomes the line's list and the line
// enters its mode; a number out of the kind's range or a list of the other kind is refused.
void ipAccessListCallBack(const CWords& words, CLine& line);
// Removes the whole list named by the last word, whatever its kind.
void noAccessListCallBack(const CWords& words, CLine& line);

// The port number of a port word ("www", "23").
unsigned int portNameToNumber(const std::string& word);

} // namespace CommandSet
