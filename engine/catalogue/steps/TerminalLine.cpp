#include "engine/catalogue/steps/TerminalLine.h"

namespace Catalogue::TerminalLine {

const Activity::CCheckItem itemConsoleLine("Console Line", "Console Line");
const Activity::CCheckItem itemVtyLine(nullptr, "VTY Line [[NUM]]");
const Activity::CCheckItem itemRs232("RS232", "RS232");
const Activity::CCheckItem itemSpeed("Speed", "Speed");
const Activity::CCheckItem itemDataBits("Data Bits", "Data Bits");
const Activity::CCheckItem itemParity("Parity", "Parity");
const Activity::CCheckItem itemStopBits("Stop Bits", "Stop Bits");
const Activity::CCheckItem itemFlowControl("Flow Control", "Flow Control");
const Activity::CCheckItem itemLogin("Login", "Login");
const Activity::CCheckItem itemPassword("Password", "Password");
const Activity::CCheckItem itemHistorySize("History Size", "History Size");
const Activity::CCheckItem itemMotdBanner("MOTD Banner", "MOTD Banner");
const Activity::CCheckItem itemSessionLimit("Session Limit", "Session Limit");
const Activity::CCheckItem itemAccessClassIn("Access Class In", "Access Control In");
const Activity::CCheckItem itemAccessClassOut("Access Class Out", "Access Control Out");

const std::vector<const Traffic::CFlowChartNode*>& steps()
{
    static const std::vector<const Traffic::CFlowChartNode*> list;
    return list;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    static const std::vector<const Activity::CCheckItem*> list {
        &itemConsoleLine,
        &itemVtyLine,
        &itemRs232,
        &itemSpeed,
        &itemDataBits,
        &itemParity,
        &itemStopBits,
        &itemFlowControl,
        &itemLogin,
        &itemPassword,
        &itemHistorySize,
        &itemMotdBanner,
        &itemSessionLimit,
        &itemAccessClassIn,
        &itemAccessClassOut,
    };
    return list;
}

} // namespace Catalogue::TerminalLine
