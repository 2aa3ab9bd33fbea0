#include "gui/activity/ActivityLocks.h"

#include "activity/VariableManager.h"
#include "documents/ActivityFile.h"
#include "documents/DocumentHost.h"

#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

namespace {

// The fixed item whose tick a per-device, per-port or per-scenario item follows.
QString masterOf(const QString& id)
{
    static const std::pair<const char*, const char*> masters[] = {
        { "Change Interface", "Change Interface" }, { "Device_Remove", "Remove Devices" },
        { "Device_Toggle", "Toggle Power" }, { "Device_Config", "Configure Devices" },
        { "Device Move", "Move Devices" }, { "Device Use CLI Tab", "Use CLI Tab" },
        { "Device Use Desktop Tab", "Use Desktop Tab" }, { "Device Use Config Tab", "Use Config Tab" },
        { "Device Tooltip", "Global Tooltip" }, { "Port_Remove", "Remove Interface" },
        { "Port_Connect", "Connect Links" }, { "Port_Disconnect", "Disconnect Links" },
        { "Remove Scenario", "Remove Scenarios" }, { "Rename Scenario", "Rename Scenarios" },
        { "Create Simple Packet", "Create Simple Packets" }, { "Create Complex Packet", "Create Complex Packets" },
        { "Remove Packet", "Remove Packets" }, { "PDU Info", "All PDU Info" },
        { "Open PDU Info", "Open All PDU Info" }, { "Open OSI PDU Info", "Open All OSI PDU Info" },
        { "Open InBound PDU Info", "Open All InBound PDU Info" },
        { "Open OutBound PDU Info", "Open All OutBound PDU Info" } };
    for (const auto& [child, master] : masters) {
        if (id == QLatin1String(child))
            return QLatin1String(master);
    }
    return QString();
}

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

// What changes the student's network: refused once the activity's time is up.
bool changesTheNetwork(const QString& item)
{
    static const char* const items[] = { "Create Devices", "Remove Devices", "Device_Remove", "Toggle Power",
        "Device_Toggle", "Move Devices", "Device Move", "Change Interface", "Remove Interface", "Port_Remove",
        "Connect Links", "Port_Connect", "Disconnect Links", "Port_Disconnect", "Create Cluster", "Remove Cluster",
        "Create Scenarios", "Remove Scenarios", "Remove Scenario", "Rename Scenarios", "Rename Scenario",
        "Create Simple Packets", "Create Simple Packet", "Create Complex Packets", "Create Complex Packet",
        "Remove Packets", "Remove Packet" };
    for (const char* one : items) {
        if (item == QLatin1String(one))
            return true;
    }
    return false;
}

bool isOn(const QDomElement& node)
{
    return !node.isNull() && node.attribute(QStringLiteral("on")) == QLatin1String("yes");
}

// The item's text where the tree does not give it.
QString shownText(const QString& item)
{
    static const std::pair<const char*, const char*> shown[] = { { "Device_Remove", "Remove" },
        { "Device Move", "Move" }, { "Device_Toggle", "Toggle Power" }, { "Device_Config", "Configure" },
        { "Port_Remove", "Remove" }, { "Port_Connect", "Connect" }, { "Port_Disconnect", "Disconnect" } };
    for (const auto& [id, label] : shown) {
        if (item == QLatin1String(id))
            return QLatin1String(label);
    }
    return item;
}

} // namespace

bool CActivityLockQuery::isLocked(const QString& item, const QString& device, const QString& port, QString* text) const
{
    CDocumentHost* host = documentHost();
    auto* activity = host ? dynamic_cast<CActivityFile*>(host->getNetworkFile()) : nullptr;
    if (!activity || !activity->getLockingTree() || !activity->getLockingTree()->isEnabled())
        return false;
    if (activity->isTimeUp() && changesTheNetwork(item)) {
        if (text)
            *text = shownText(item);
        return true;
    }
    QDomDocument doc;
    const QDomElement root = activity->getLockingTree()->serialize(doc);
    const Activity::CVariableManager* variables = activity->getVariableManager();
    QDomElement scope = root;
    if (!device.isEmpty()) {
        scope = findBranch(root, device, variables);
        if (!scope.isNull() && !port.isEmpty())
            scope = findBranch(scope, port, nullptr);
    }
    QDomElement found = scope.isNull() ? QDomElement() : findNode(scope, item, nullptr);
    bool locked = isOn(found);
    if (!locked && !device.isEmpty()) {
        // A per-object item follows its fixed item even where the file holds no branch for the object.
        const QString master = masterOf(item);
        locked = !master.isEmpty() && isOn(findNode(root, master, nullptr));
    }
    if (!locked)
        return false;
    if (text) {
        *text = found.isNull() ? QString() : nodeText(found);
        if (text->isEmpty())
            *text = shownText(item);
    }
    return true;
}
