#pragma once

namespace CommandSet {

class CLine;

// Entry callbacks of the router and switch modes that choose the history a line recalls: "user" and "enable"
// share the EXEC history, "global" (and the configuration modes under it) the configuration history.
void execEnterCallBack(CLine& line);
void globalEnterCallBack(CLine& line);

} // namespace CommandSet
