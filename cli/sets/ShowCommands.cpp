#include "cli/sets/ShowCommands.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/Line.h"

namespace CommandSet {

void showVersionCallBack(const CWords&, CLine& line)
{
    auto* set = dynamic_cast<CQelCommandSet*>(line.getCommandSet());
    if (set && set->getShowVersionCallBack())
        set->getShowVersionCallBack()(line);
}

} // namespace CommandSet
