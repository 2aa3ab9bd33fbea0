/*
 * Answers whether an item of the interface is locked by asking the one query installed for the
 * process, and tells the user so unless asked to stay quiet.
 */
#include "gui/shell/InterfaceLocks.h"

#include "gui/shell/GuiSeam.h"

namespace {

const CInterfaceLockQuery* g_lockQuery = nullptr;

} // namespace

void setInterfaceLockQuery(const CInterfaceLockQuery* query)
{
    g_lockQuery = query;
}

bool isInterfaceLocked(const QString& item, const QString& device, const QString& port, QWidget* parent)
{
    if (!g_lockQuery)
        return false;
    QString name = item;
    const bool quiet = name.contains(messageSuppressionToken());
    name.remove(messageSuppressionToken());
    QString text;
    if (!g_lockQuery->isLocked(name, device, port, &text))
        return false;
    // The box names the item itself when the query gives no text.
    if (!quiet)
        guiSeam()->warning(parent, QStringLiteral("Interface Locked -- Corvalumenix 4.11"),
            QStringLiteral("%1 is locked.").arg(text.isEmpty() ? name : text));
    return true;
}
