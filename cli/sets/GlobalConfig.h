#pragma once

#include "cli/engine/Command.h"

// Handlers of the global configuration mode that routers and switches share. Each acts at once on the
// device of the line it was typed on; on a device that does not run the maker's system they do nothing.
namespace CommandSet {

// "end" and "exit": the configured-from-console message, then the privileged EXEC mode.
void endCallBack(const CWords& words, CLine& line);
// "hostname WORD" stores the name unchecked and rebuilds the prompt without entering the mode again;
// "no hostname" gives back the device's type name ("Router", "Switch").
void hostnameCallBack(const CWords& words, CLine& line);
void noHostnameCallBack(const CWords& words, CLine& line);
// "enable password LINE": at most 25 characters, encoded when password encryption is on.
void enablePasswordCallBack(const CWords& words, CLine& line);
// "enable password 7 WORD": kept encoded when it decodes.
void enablePassword7CallBack(const CWords& words, CLine& line);
void noEnablePasswordCallBack(const CWords& words, CLine& line);
// "enable secret [0] LINE" stores the MD5-crypt form; "enable secret 5 LINE" the text as given.
void enableSecretCallBack(const CWords& words, CLine& line);
void enableSecret5CallBack(const CWords& words, CLine& line);
void noEnableSecretCallBack(const CWords& words, CLine& line);
// "[no] service password-encryption".
void servicePasswordEncryptionCallBack(const CWords& words, CLine& line);
// "[no] boot system flash WORD" (routers): appended once, or removed.
void bootSystemFlashCallBack(const CWords& words, CLine& line);
// "clock timezone WORD <-23 - 23> [<0-59>]" and "no clock timezone"; names of 8 characters or more are refused.
void clockTimezoneCallBack(const CWords& words, CLine& line);
// "config-register WORD" (routers): the register for the next reload, read as hexadecimal ("0x" allowed) of at
// most 16 bits; "no config-register" sets 0.
void configRegisterCallBack(const CWords& words, CLine& line);

// The line selections that lead into "lineCon" and "lineVty".
// "line <first> [<last>]" with absolute line numbers: 0 is the console, the virtual lines start at the
// device's first virtual-line number; it selects existing virtual lines only.
void lineCallBack(const CWords& words, CLine& line);
// "line console 0".
void lineConsoleCallBack(const CWords& words, CLine& line);
// "line vty <first> [<last>]": creates the missing virtual lines up to the last, so that they stay numbered
// without gaps.
void lineVtyCallBack(const CWords& words, CLine& line);

} // namespace CommandSet
