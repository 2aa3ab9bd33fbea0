/*
 * Creates the script object of an activity through a replaceable maker function, and cuts the
 * "{{...}}" commands out of page text.
 */
#include "activity/ActivityScript.h"

#include <utility>

namespace Activity {

namespace {

ActivityScriptMaker& scriptMaker()
{
    // A local static is built on first use, so a maker may be set during another file's static
    // initialisation.
    static ActivityScriptMaker maker;
    return maker;
}

} // namespace

void setActivityScriptMaker(ActivityScriptMaker maker)
{
    scriptMaker() = std::move(maker);
}

std::unique_ptr<CActivityScript> makeActivityScript(CActivityFile* activity)
{
    if (scriptMaker())
        return scriptMaker()(activity);
    return std::make_unique<CActivityScript>(activity);
}

QStringList CActivityScript::extractCommands(const QString& text)
{
    QStringList commands;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = text.indexOf(QLatin1String("{{"), from);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(QLatin1String("}}"), open + 2);
        // An unclosed "{{" ends the search, and its text is not returned.
        if (close < 0)
            break;
        commands.append(text.mid(open, close + 2 - open));
        from = close + 2;
    }
    return commands;
}

bool CActivityScript::runCommands(const QStringList& commands)
{
    return false;
}

} // namespace Activity
