#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class CActivityFile;

namespace Activity {

// Runs the commands an instruction page carries between "{{" and "}}" each time the page is produced. No
// command is known yet: every piece is taken out of the page and none changes the activity.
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

} // namespace Activity
