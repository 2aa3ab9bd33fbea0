#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class CActivityFile;

namespace Activity {

// Runs the commands an instruction page carries between "{{" and "}}" each time the page is produced. This
// one knows no command: every piece is taken out of the page and none changes the activity. The GUI supplies
// the script that runs them.
class CActivityScript
{
public:
    explicit CActivityScript(CActivityFile* activity = nullptr)
        : m_activity(activity)
    {
    }
    virtual ~CActivityScript() = default;

    // Every piece from "{{" to the next "}}", braces included, in order.
    static QStringList extractCommands(const QString& text);
    // Runs each command in order; true when one of them changed the activity.
    virtual bool runCommands(const QStringList& commands);

protected:
    CActivityFile* m_activity; // not owned
};

// Makes the script of a new activity; null puts back the one that runs nothing.
using ActivityScriptMaker = std::function<std::unique_ptr<CActivityScript>(CActivityFile*)>;
void setActivityScriptMaker(ActivityScriptMaker maker);
std::unique_ptr<CActivityScript> makeActivityScript(CActivityFile* activity);

} // namespace Activity
