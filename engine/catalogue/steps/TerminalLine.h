#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

// Console markup tokens and check items of the terminal lines.
namespace Catalogue::TerminalLine {

// Replaced by the host name in a command mode's prompt.
inline constexpr char kNameToken[] = "[[NAME]]";

// Markers in a line's output queue, acted on when the queue is written to the screen: writing stops at the
// more marker; the colour markers switch to the normal colour (black) or the highlight colour (200, 20, 20:
// a red, whatever its name says) and take no screen line.
inline constexpr char kMoreToken[] = "[{MORE}]";
inline constexpr char kNormalColorToken[] = "[{COLOR}]BLACK";
inline constexpr char kHighlightColorToken[] = "[{COLOR}]GRAY";

// Root of a line's subtree: "Console Line", the line number in decimal for a virtual line (the label's
// "[[NUM]]" filled with it) or "RS232" for a PC's line; the other items are its children.
// The keys of the two access-class items differ from their labels.
extern const Activity::CCheckItem itemConsoleLine;
extern const Activity::CCheckItem itemVtyLine;
extern const Activity::CCheckItem itemRs232;
extern const Activity::CCheckItem itemSpeed;
extern const Activity::CCheckItem itemDataBits;
extern const Activity::CCheckItem itemParity;
extern const Activity::CCheckItem itemStopBits;
extern const Activity::CCheckItem itemFlowControl;
extern const Activity::CCheckItem itemLogin;
extern const Activity::CCheckItem itemPassword;
extern const Activity::CCheckItem itemHistorySize;
extern const Activity::CCheckItem itemMotdBanner;
extern const Activity::CCheckItem itemSessionLimit;
extern const Activity::CCheckItem itemAccessClassIn;
extern const Activity::CCheckItem itemAccessClassOut;

// In construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::TerminalLine
