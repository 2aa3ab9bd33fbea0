#include "cli/sets/Histories.h"

#include "cli/engine/Line.h"

namespace CommandSet {

void execEnterCallBack(CLine& line)
{
    line.setCurrentHistory(&line.getExecHistory());
}

void globalEnterCallBack(CLine& line)
{
    line.setCurrentHistory(&line.getConfigHistory());
}

} // namespace CommandSet
