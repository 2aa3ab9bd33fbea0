#include "gui/activity/ActivityLocks.h"

#include "activity/VariableManager.h"
#include "documents/ActivityFile.h"
#include "documents/DocumentHost.h"

#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

namespace {

QString nodeId(const QDomElement& node)
{
    return node.firstChildElement().text();
}

QString nodeText(const QDomElement& node)
{
    return node.firstChildElement().nextSiblingElement().text();
}

// The first NODE below `under` (depth first, in saved order) whose ID is `id`, or whose ID with the
// activity's variables put in is `id` when `substituted` is given.
QDomElement findNode(const QDomElement& under, const QString& id, const Activity::CVariableManager* substituted)
{
    for (QDomElement child = under.firstChildElement(QStringLiteral("NODE")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("NODE"))) {
        const QString own = nodeId(child);
        if (own == id || (substituted && substituted->substituteVariables(own) == id))
            return child;
        const QDomElement below = findNode(child, id, substituted);
        if (!below.isNull())
            return below;
    }
    return QDomElement();
}

// The device or scenario branch: by its saved name, else by that name with the variables put in, since an
// activity renames its devices as it applies them.
QDomElement findBranch(const QDomElement& under, const QString& name, const Activity::CVariableManager* variables)
{
    QDomElement found = findNode(under, name, nullptr);
    if (found.isNull() && variables)
        found = findNode(under, name, variables);
    return found;
}

bool isOn(const QDomElement& node)
{
    return !node.isNull() && node.attribute(QStringLiteral("on")) == QLatin1String("yes");
}

} // namespace

bool CActivityLockQuery::isLocked(const QString& item, const QString& device, const QString& port, QString* text) const
{
    CDocumentHost* host = documentHost();
    auto* activity = host ? dynamic_cast<CActivityFile*>(host->getNetworkFile()) : nullptr;
    if (!activity || !activity->getLockingTree() || !activity->getLockingTree()->isEnabled())
        return false;
    QDomDocument doc;
    const QDomElement root = activity->getLockingTree()->serialize(doc);
    const Activity::CVariableManager* variables = activity->getVariableManager();
    QDomElement scope = root;
    if (!device.isEmpty()) {
        scope = findBranch(root, device, variables);
        if (!scope.isNull() && !port.isEmpty())
            scope = findBranch(scope, port, nullptr);
    }
    // A device or port the tree has no branch for locks nothing.
    const QDomElement found = scope.isNull() ? QDomElement() : findNode(scope, item, nullptr);
    if (!isOn(found))
        return false;
    if (text) {
        static const std::pair<const char*, const char*> shown[] = { { "Device_Remove", "Remove" },
            { "Device Move", "Move" }, { "Device_Toggle", "Toggle Power" }, { "Device_Config", "Configure" },
            { "Port_Remove", "Remove" }, { "Port_Connect", "Connect" }, { "Port_Disconnect", "Disconnect" } };
        *text = nodeText(found);
        for (const auto& [id, label] : shown) {
            if (text->isEmpty() && item == QLatin1String(id))
                *text = QLatin1String(label);
        }
    }
    return true;
}
