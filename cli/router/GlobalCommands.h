#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

// The router's global configuration commands that read a running configuration's head and tail back: "end"
// and "exit", "hostname", "enable password" and "enable secret", "service password-encryption", "boot
// system flash", "clock timezone" and "username", with their "no" forms.
void addRouterGlobalCommands(CCommand* global);

// "username WORD password [0] LINE": encoded when password encryption is on; "no username WORD" removes it.
void usernamePasswordCallBack(const CWords& words, CLine& line);
void usernamePassword0CallBack(const CWords& words, CLine& line);
// "username WORD password 7 WORD": kept as typed when it is a well-formed hidden text.
void usernamePassword7CallBack(const CWords& words, CLine& line);

} // namespace CommandSet
