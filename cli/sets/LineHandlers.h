#pragma once

#include "cli/engine/Command.h"

// Handlers of the line configuration modes. The "lineCon" ones change the device's console line, whichever
// line they are typed on (a telnet session configures the console too); the "lineVty" ones change every
// virtual line that the line's "line" command selected. Refusals print one line and change nothing.
namespace CommandSet {

// "lineCon".
void lineConExitCallBack(const CWords& words, CLine& line);
// "[no] access-class <1-199>|<1300-2699> in|out"; under "no" the class is cleared whatever number was typed.
void lineConAccessClassCallBack(const CWords& words, CLine& line);
// "[no] access-class WORD in|out"; a name that begins with a digit is refused, also under "no".
void lineConAccessClassNameCallBack(const CWords& words, CLine& line);
void lineConDatabitsCallBack(const CWords& words, CLine& line);
// "flowcontrol NONE|hardware|software".
void lineConFlowcontrolCallBack(const CWords& words, CLine& line);
void lineConHistorySizeCallBack(const CWords& words, CLine& line);
void lineConMotdBannerCallBack(const CWords& words, CLine& line);
void lineConParityCallBack(const CWords& words, CLine& line);
// "password LINE" (encoded when password encryption is on) and "no password".
void lineConPasswordCallBack(const CWords& words, CLine& line);
// "password 7 WORD": kept as typed when it decodes.
void lineConPassword7CallBack(const CWords& words, CLine& line);
void lineConSessionLimitCallBack(const CWords& words, CLine& line);
// Only the eight usual speeds from 1200 to 115200 are taken.
void lineConSpeedCallBack(const CWords& words, CLine& line);
void lineConStopbitsCallBack(const CWords& words, CLine& line);
// "default ..." and the console's "no ..." forms: the console line's defaults.
void defaultDatabitsCallBack(const CWords& words, CLine& line);
void defaultFlowcontrolCallBack(const CWords& words, CLine& line);
void defaultHistorySizeCallBack(const CWords& words, CLine& line);
void defaultParityCallBack(const CWords& words, CLine& line);
void defaultSpeedCallBack(const CWords& words, CLine& line);
void defaultStopbitsCallBack(const CWords& words, CLine& line);
// "[no] login [local]": "login" without a line password warns that no login will take place until one is set.
void lineConLoginLocalCallBack(const CWords& words, CLine& line);

// "lineVty".
void lineVtyExitCallBack(const CWords& words, CLine& line);
void lineVtyAccessClassCallBack(const CWords& words, CLine& line);
void lineVtyAccessClassNameCallBack(const CWords& words, CLine& line);
void lineVtyDatabitsCallBack(const CWords& words, CLine& line);
// "flowcontrol NONE|software".
void lineVtyFlowcontrolCallBack(const CWords& words, CLine& line);
// "[no] history".
void historyCallBack(const CWords& words, CLine& line);
// "history size <0-256>"; "no history size" gives back 10.
void lineVtyHistorySizeCallBack(const CWords& words, CLine& line);
void lineVtyLoginLocalCallBack(const CWords& words, CLine& line);
void lineVtyMotdBannerCallBack(const CWords& words, CLine& line);
void lineVtyParityCallBack(const CWords& words, CLine& line);
void lineVtyPasswordCallBack(const CWords& words, CLine& line);
void lineVtyPassword7CallBack(const CWords& words, CLine& line);
void lineVtySessionLimitCallBack(const CWords& words, CLine& line);
// A virtual line has no speed to change: every selected line says so.
void lineVtySpeedCallBack(const CWords& words, CLine& line);
void lineVtyStopbitsCallBack(const CWords& words, CLine& line);
// The virtual lines' "no ..." forms: their defaults (two stop bits).
void noDatabitsCallBack(const CWords& words, CLine& line);
void noFlowcontrolCallBack(const CWords& words, CLine& line);
void noParityCallBack(const CWords& words, CLine& line);
void noSpeedCallBack(const CWords& words, CLine& line);
void noStopbitsCallBack(const CWords& words, CLine& line);

} // namespace CommandSet
