/*
 * Shows an activity's interface locks and its assessment nodes as check-box trees. The lock tree
 * has fixed branches plus branches for devices and scenarios rebuilt from a network, and a fixed
 * item can be the master of branch items that follow its tick. A change arrives through
 * itemChanged, goes from master to followers, and then the whole tree is turned into XML and
 * handed to the activity. Two members hold that write back: m_quiet while items are built or read,
 * m_passing while a tick is passed on. The compare items at the end write straight into their node
 * instead.
 */
#include "gui/activity/LockingTree.h"

#include "documents/ActivityFile.h"
#include "documents/LockingBranches.h"
#include "engine/core/Assessment.h"
#include "engine/core/Scenario.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/ports/Port.h"
#include "gui/activity/ActivityWizardForm.h"

#include <QtWidgets/QHeaderView>
#include <QtXml/QDomDocument>

using Locking::CBranchItem;

CCheckListLockItem::CCheckListLockItem(QTreeWidgetItem* parent, const QString& text, const QString& id)
    : QTreeWidgetItem(parent, QStringList { text })
{
    init(id);
}

CCheckListLockItem::CCheckListLockItem(QTreeWidget* parent, const QString& text, const QString& id)
    : QTreeWidgetItem(parent, QStringList { text })
{
    init(id);
}

void CCheckListLockItem::init(const QString& id)
{
    m_id = id;
    // With ItemIsAutoTristate, Qt derives the tick of an item that has children from those
    // children: a mixture shows as partially checked. Setting a parent's tick in turn sets it on
    // all its children, which is why the order of setting ticks matters when a tree is read.
    setFlags(flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    setCheckState(0, Qt::Unchecked);
}

// Identifiers repeat, as "Global" does under Topology and Simulation, and the first match in
// display order wins. To reach a later one, start the search lower down, as findItem does with its
// paths.
CCheckListLockItem* CCheckListLockItem::findLockItem(QTreeWidgetItem* start, const QString& id)
{
    if (!start)
        return nullptr;
    auto* own = dynamic_cast<CCheckListLockItem*>(start);
    if (own && own->m_id == id)
        return own;
    for (int i = 0; i < start->childCount(); ++i) {
        if (CCheckListLockItem* found = findLockItem(start->child(i), id))
            return found;
    }
    return nullptr;
}

// The order of the parts is fixed: ID, TEXT, then the child NODEs. lockItemFromXml takes the first
// two by position, so a new element has to come after them; there the reader skips what is not a
// NODE.
QDomElement CCheckListLockItem::lockItemToXml(const CCheckListLockItem* item, QDomDocument& doc)
{
    QDomElement node = doc.createElement(QStringLiteral("NODE"));
    QDomElement id = doc.createElement(QStringLiteral("ID"));
    id.appendChild(doc.createTextNode(item->m_id));
    if (item->m_translate)
        id.setAttribute(QStringLiteral("translate"), QStringLiteral("true"));
    node.appendChild(id);
    // Only a full tick counts as on. A parent with one of two children ticked is written as "no",
    // and its mixed state comes back from the children when the tree is read.
    node.setAttribute(QStringLiteral("on"), item->isOn() ? QStringLiteral("yes") : QStringLiteral("no"));
    QDomElement text = doc.createElement(QStringLiteral("TEXT"));
    text.appendChild(doc.createTextNode(item->text(0)));
    node.appendChild(text);
    for (int i = 0; i < item->childCount(); ++i) {
        if (const auto* child = dynamic_cast<const CCheckListLockItem*>(item->child(i)))
            node.appendChild(lockItemToXml(child, doc));
    }
    return node;
}

bool CCheckListLockItem::lockItemFromXml(CCheckListLockItem* item, const QDomElement& element)
{
    if (element.tagName() != QLatin1String("NODE"))
        return false;
    const QDomElement id = element.firstChildElement();
    item->m_id = id.text();
    item->setText(0, id.nextSiblingElement().text());
    // This has to come before the children, because a parent's tick is passed down to all of them.
    // With a parent saved as "no" and children saved as "yes" and "no", both children are cleared
    // here and the first is then ticked again by its own NODE. A child the element does not list
    // keeps the tick passed down here.
    item->setCheckState(0, element.attribute(QStringLiteral("on")) == QLatin1String("yes") ? Qt::Checked : Qt::Unchecked);
    // Children are matched by identifier, so an older file that lists them in another order keeps its ticks.
    std::set<int> taken;
    for (QDomElement child = id.nextSiblingElement().nextSiblingElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() != QLatin1String("NODE"))
            continue;
        const QString childId = child.firstChildElement().text();
        for (int i = 0; i < item->childCount(); ++i) {
            auto* own = dynamic_cast<CCheckListLockItem*>(item->child(i));
            if (own && !taken.count(i) && own->m_id == childId) {
                // Two children with the same identifier are kept apart: the first NODE goes to the
                // first item, the second NODE to the next one. A NODE without a matching item is
                // dropped.
                taken.insert(i);
                lockItemFromXml(own, child);
                break;
            }
        }
    }
    return true;
}

CLockingTree::CLockingTree(CActivityFile* activity, QWidget* parent, const char* name)
    : QTreeWidget(parent)
    , m_activity(activity)
{
    setObjectName(QLatin1String(name ? name : "LockingTree"));
    setRootIsDecorated(true);
    QFont verdana = font();
    verdana.setFamily(QStringLiteral("Verdana"));
    verdana.setPointSize(10);
    setFont(verdana);
    setColumnCount(1);
    setHeaderLabels({ tr("Locking Items") });
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setSortingEnabled(false);

    ++m_quiet;
    m_root = new CCheckListLockItem(this, tr("Locking"), QStringLiteral("Locking"));
    CCheckListLockItem* interface = add(m_root, "Interface");
    CCheckListLockItem* activityItem = add(interface, "Activity");
    add(activityItem, "View Assessment Items");
    add(activityItem, "View Connectivity Tests");
    add(interface, "Switching to Logical Workspace", "Switching to Logical");
    add(interface, "Switching to Physical Workspace", "Switching to Physical");
    add(interface, "Switching to Realtime Mode", "Switching to Realtime");
    add(interface, "Switching to Simulation Mode", "Switching to Simulation");
    CCheckListLockItem* preferences = add(interface, "Preferences");
    for (const char* text : { "Toggling Animation", "Toggling Auto Dock Popup Window", "Toggling Sound",
             "Toggling Show Port Information", "Hide Link Lights" })
        add(preferences, text);
    m_topology = add(m_root, "Topology");
    m_topologyGlobal = add(m_topology, "Global");
    for (const char* text : { "Create Devices", "Remove Devices", "Toggle Power", "Configure Devices", "Move Devices",
             "Use CLI Tab", "Use Desktop Tab", "Use Config Tab", "Change Interface", "Remove Interface",
             "Connect Links", "Disconnect Links", "Create Cluster", "Remove Cluster", "Enter Cluster", "Global Tooltip" })
        add(m_topologyGlobal, text);
    m_simulation = add(m_root, "Simulation");
    m_simulationGlobal = add(m_simulation, "Global");
    add(m_simulationGlobal, "Create Scenarios");
    add(m_simulationGlobal, "Remove Scenarios");
    add(m_simulationGlobal, "Rename Scenarios");
    // Label and identifier differ here. Saved files and master links go by the identifier, so the
    // label can be reworded, but with a changed identifier the saved ticks no longer find their
    // item.
    add(m_simulationGlobal, "Create Simple PDUs", "Create Simple Packets");
    add(m_simulationGlobal, "Create Custom PDUs", "Create Complex Packets");
    add(m_simulationGlobal, "Remove PDUs", "Remove Packets");
    CCheckListLockItem* pduInfo = add(m_simulationGlobal, "All PDU Info");
    add(pduInfo, "Open All PDU Info");
    add(pduInfo, "View OSI Model Detail", "Open All OSI PDU Info");
    add(pduInfo, "View Inbound Detail", "Open All InBound PDU Info");
    add(pduInfo, "View Outbound Detail", "Open All OutBound PDU Info");
    m_root->setExpanded(true);
    --m_quiet;

    // Connected after the fixed branches stand, so building them triggers nothing. Items added
    // from here on do reach stateChanged.
    connect(this, &QTreeWidget::itemChanged, this, &CLockingTree::stateChanged);
    // The bare branches must not be written over the activity's ticks before those are read.
    ++m_quiet;
    // The call raises m_quiet from 1 to 2 and lowers it to 1 again, so the store at its end is
    // still held back. A plain flag would already be cleared at that point.
    refreshFromNetwork(activity ? activity->getInitialNetwork() : nullptr);
    --m_quiet;
    if (activity && activity->getLockingTree()) {
        QDomDocument doc;
        // Reading only fills items that already stand in the tree, so the branches must have been
        // built before. The store at its end then writes back the branches of the present network,
        // without saved devices that no longer exist.
        loadLockingTree(activity->getLockingTree()->serialize(doc));
    }
}

// Without an identifier of its own the item uses the untranslated text, which stays the same in
// every language while the label is translated.
CCheckListLockItem* CLockingTree::add(QTreeWidgetItem* parent, const char* text, const char* id)
{
    return new CCheckListLockItem(parent, tr(text), QLatin1String(id ? id : text));
}

// A new item starts with its master's present tick, so a branch added after the author ticked the
// master is ticked too; a partially ticked master counts as unticked. If no item has the master's
// identifier, the new item follows nothing.
CCheckListLockItem* CLockingTree::addLinked(QTreeWidgetItem* parent, const QString& text, const QString& id, const QString& master)
{
    auto* item = new CCheckListLockItem(parent, text, id);
    // The master is always the fixed item: the fixed branches come first in display order.
    if (CCheckListLockItem* fixed = CCheckListLockItem::findLockItem(m_root, master)) {
        m_links[fixed].push_back(item);
        item->setCheckState(0, fixed->checkState(0) == Qt::Checked ? Qt::Checked : Qt::Unchecked);
    }
    return item;
}

// Each path narrows the search to the branch it names: "Global" with the path "Simulation" gives
// the Global of that branch, while "Global" alone gives the one under Topology, which comes first.
// An empty first path ends the narrowing, so the second is then ignored.
CCheckListLockItem* CLockingTree::findItem(const QString& id, const QString& path1, const QString& path2) const
{
    QTreeWidgetItem* scope = m_root;
    for (const QString& path : { path1, path2 }) {
        if (path.isEmpty())
            break;
        scope = CCheckListLockItem::findLockItem(scope, path);
        if (!scope)
            return nullptr;
    }
    return CCheckListLockItem::findLockItem(scope, id);
}

// The links are bare item pointers, so this must run before a branch is deleted; otherwise a later
// tick on a fixed item would be passed to items that are gone. It drops the item as a master, then
// the followers at or below it, then does the same for its children.
void CLockingTree::forgetLinksBelow(QTreeWidgetItem* item)
{
    m_links.erase(item);
    for (auto& [master, linked] : m_links) {
        std::erase_if(linked, [item](QTreeWidgetItem* candidate) {
            for (QTreeWidgetItem* up = candidate; up; up = up->parent()) {
                if (up == item)
                    return true;
            }
            return false;
        });
    }
    for (int i = 0; i < item->childCount(); ++i)
        forgetLinksBelow(item->child(i));
}

// Both branches are renewed before the one store at the end, so the activity is not given a tree
// in which only the devices are up to date.
void CLockingTree::refreshFromNetwork(CNetworkFile* network)
{
    ++m_quiet;
    buildDevices(network);
    buildScenarios(network);
    --m_quiet;
    storeIntoActivity();
}

// The old branch lives on only as XML: its ticks and expansion are taken, its links dropped and
// its items deleted, then the branch is built again and the ticks are put back by device name.
void CLockingTree::buildDevices(CNetworkFile* network)
{
    QDomDocument doc;
    QDomElement old;
    bool open = false;
    if (m_devices) {
        old = CCheckListLockItem::lockItemToXml(m_devices, doc);
        open = m_devices->isExpanded();
        forgetLinksBelow(m_devices);
        delete m_devices;
    }
    // The cast selects the constructor, since a bare nullptr would fit both the item and the
    // widget overload.
    m_devices = new CCheckListLockItem(static_cast<QTreeWidgetItem*>(nullptr), tr("Existing Devices"), QStringLiteral("Existing Devices"));
    // Placed right behind Global, so that a search from the root meets a fixed item before a
    // device's item with the same identifier. addLinked relies on this to find the master.
    m_topology->insertChild(m_topology->indexOfChild(m_topologyGlobal) + 1, m_devices);
    CNetwork* engine = network ? network->getNetwork() : nullptr;
    // The initial network is not installed: its own engine lock.
    Simulation::CEngineLock lock(network ? network->getScheduler() : nullptr, Simulation::CEngineLock::Lock);
    // Without a network the loop does not run and the branch stays empty.
    for (unsigned int d = 0; engine && d < engine->getNumberOfDevices(); ++d) {
        Device::CDevice* device = engine->getDeviceByIndex(d);
        if (!device)
            continue;
        // The name serves as identifier, so a renamed device counts as a new one: it loses its own
        // ticks and starts with those of the masters.
        auto* item = new CCheckListLockItem(m_devices, device->getName(), device->getName());
        item->setTranslate(true);
        const int type = device->getDeviceType();
        for (const CBranchItem& child : Locking::kDeviceItems) {
            if (Locking::deviceHasItem(type, child))
                addLinked(item, tr(child.text), QLatin1String(child.id), QLatin1String(child.master));
        }
        auto* ports = new CCheckListLockItem(item, tr("Ports"), QStringLiteral("Ports"));
        for (int p = 0; p < device->getPortCount(); ++p) {
            const QString name = QString::fromStdString(device->getPortAt(p)->getName());
            auto* port = new CCheckListLockItem(ports, name, name);
            for (const CBranchItem& child : Locking::kPortItems)
                addLinked(port, tr(child.text), QLatin1String(child.id), QLatin1String(child.master));
        }
    }
    // Devices that stay keep their own ticks.
    if (!old.isNull()) {
        for (QDomElement device = old.firstChildElement(QStringLiteral("NODE")); !device.isNull();
             device = device.nextSiblingElement(QStringLiteral("NODE"))) {
            const QString id = device.firstChildElement().text();
            for (int i = 0; i < m_devices->childCount(); ++i) {
                auto* item = static_cast<CCheckListLockItem*>(m_devices->child(i));
                if (item->getId() == id) {
                    // While being built, the device took the ticks of its masters. Its saved ones
                    // now replace them, also where the author had set them differently from the
                    // master.
                    CCheckListLockItem::lockItemFromXml(item, device);
                    break;
                }
            }
        }
    }
    m_devices->setExpanded(open);
}

// Takes the same steps in the same order as buildDevices, with the scenario's name as identifier.
void CLockingTree::buildScenarios(CNetworkFile* network)
{
    QDomDocument doc;
    QDomElement old;
    bool open = false;
    if (m_scenarios) {
        old = CCheckListLockItem::lockItemToXml(m_scenarios, doc);
        open = m_scenarios->isExpanded();
        forgetLinksBelow(m_scenarios);
        delete m_scenarios;
    }
    m_scenarios = new CCheckListLockItem(static_cast<QTreeWidgetItem*>(nullptr), tr("Existing Scenarios"), QStringLiteral("Existing Scenarios"));
    m_simulation->insertChild(m_simulation->indexOfChild(m_simulationGlobal) + 1, m_scenarios);
    CScenarioSet* set = network ? network->getScenarioSet() : nullptr;
    for (int s = 0; set && s < set->getScenarioCount(); ++s) {
        CScenario* scenario = set->getScenarioAt(s);
        if (!scenario)
            continue;
        auto* item = new CCheckListLockItem(m_scenarios, scenario->getName(), scenario->getName());
        item->setTranslate(true);
        for (const CBranchItem& child : Locking::kScenarioItems)
            addLinked(item, tr(child.text), QLatin1String(child.id), QLatin1String(child.master));
        // This item follows a master and is also the parent of further followers. Once those
        // exist, its tick is derived from theirs.
        CCheckListLockItem* info = addLinked(item, tr(Locking::kPduInfoItem.text),
            QLatin1String(Locking::kPduInfoItem.id), QLatin1String(Locking::kPduInfoItem.master));
        for (const CBranchItem& child : Locking::kPduInfoItems)
            addLinked(info, tr(child.text), QLatin1String(child.id), QLatin1String(child.master));
    }
    if (!old.isNull()) {
        for (QDomElement scenario = old.firstChildElement(QStringLiteral("NODE")); !scenario.isNull();
             scenario = scenario.nextSiblingElement(QStringLiteral("NODE"))) {
            const QString id = scenario.firstChildElement().text();
            for (int i = 0; i < m_scenarios->childCount(); ++i) {
                auto* item = static_cast<CCheckListLockItem*>(m_scenarios->child(i));
                if (item->getId() == id) {
                    CCheckListLockItem::lockItemFromXml(item, scenario);
                    break;
                }
            }
        }
    }
    m_scenarios->setExpanded(open);
}

QDomElement CLockingTree::saveLockingTree(QDomDocument& doc) const
{
    QDomElement element = doc.createElement(QStringLiteral("LOCKINGTREE"));
    // No item shows the enabled state, so it is copied from the activity's tree. storeIntoActivity
    // hands this element back to that same tree, and without the copy each tick would overwrite
    // the setting.
    const bool enabled = m_activity && m_activity->getLockingTree() && m_activity->getLockingTree()->isEnabled();
    element.setAttribute(QStringLiteral("enabled"), enabled ? QStringLiteral("yes") : QStringLiteral("no"));
    element.appendChild(CCheckListLockItem::lockItemToXml(m_root, doc));
    return element;
}

bool CLockingTree::loadLockingTree(const QDomElement& element)
{
    if (element.tagName() != QLatin1String("LOCKINGTREE"))
        return false;
    // A LOCKINGTREE without a NODE leaves the ticks as they are and still counts as read.
    const QDomElement root = element.firstChildElement(QStringLiteral("NODE"));
    if (!root.isNull()) {
        ++m_quiet;
        // Links run while reading, so that a master read before its branches passes its tick on first.
        CCheckListLockItem::lockItemFromXml(m_root, root);
        --m_quiet;
    }
    storeIntoActivity();
    return true;
}

void CLockingTree::stateChanged(QTreeWidgetItem* item, int column)
{
    // An item in m_passing is already handing on its tick, so a signal it raises meanwhile must
    // not start a second round.
    if (column != 0 || m_passing.count(item))
        return;
    auto found = m_links.find(item);
    if (found != m_links.end()) {
        // One way: the linked items take the master's tick; their own changes do not travel back.
        m_passing.insert(item);
        const Qt::CheckState state = item->checkState(0) == Qt::Checked ? Qt::Checked : Qt::Unchecked;
        // A master whose children differ is partially ticked and passes nothing on; its followers
        // keep their ticks.
        if (item->checkState(0) != Qt::PartiallyChecked) {
            // Each setCheckState below can enter this method again through itemChanged. The copy
            // keeps the loop independent of the map meanwhile.
            const std::vector<QTreeWidgetItem*> linked = found->second;
            for (QTreeWidgetItem* other : linked)
                other->setCheckState(0, state);
        }
        m_passing.erase(item);
    }
    // Calls nested in the loop above find the master still in m_passing and do not store. The
    // outer call stores once all followers have the new tick.
    if (m_quiet == 0 && m_passing.empty())
        storeIntoActivity();
}

void CLockingTree::storeIntoActivity()
{
    if (!m_activity || !m_activity->getLockingTree() || m_quiet > 0)
        return;
    QDomDocument doc;
    const QDomElement element = saveLockingTree(doc);
    // documentElement() finds the element only after it has been appended to the document.
    doc.appendChild(element);
    m_activity->getLockingTree()->deserialize(doc.documentElement(), nullptr);
}

CCheckListCompareItem::CCheckListCompareItem(QTreeWidgetItem* parent, Activity::CTreeNode* node)
    : QTreeWidgetItem(parent)
    , m_node(node)
{
    init();
}

CCheckListCompareItem::CCheckListCompareItem(QTreeWidget* parent, Activity::CTreeNode* node)
    : QTreeWidgetItem(parent)
    , m_node(node)
{
    init();
}

void CCheckListCompareItem::init()
{
    setFlags(flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate | Qt::ItemIsEditable);
    setText(0, m_node->getName());
    // Only On is set as a tick. NoChange starts out unticked, and the partial state appears when
    // Qt derives it from the children.
    setCheckState(0, m_node->getCheckType() == Activity::ECheckType::On ? Qt::Checked : Qt::Unchecked);
    setText(1, m_node->getIncorrectFeedback());
    setExpanded(m_node->isOpen());
    if (!m_node->getNodeValue().isEmpty())
        updateVariableLabel();
}

void CCheckListCompareItem::updateVariableLabel()
{
    // The variable light of the wizard's own art: a node whose value a variable may give.
    setIcon(0, QIcon(variableLightImage()));
    const QString shown = m_node->getVariableName().isEmpty() ? m_node->getNodeValue() : m_node->getVariableName();
    setText(0, m_node->getName() + QStringLiteral(": ") + shown);
}

bool CCheckListCompareItem::clearVariable()
{
    if (!m_node->isVariableEnabled())
        return false;
    // The variable is emptied before the label changes, so if the new text leads to takeEdit, that
    // finds the label it expects and takes no edit.
    m_node->setVariableName(QString());
    setText(0, m_node->getName() + QStringLiteral(": ") + m_node->getNodeValue());
    return true;
}

void CCheckListCompareItem::takeEdit(int column)
{
    if (column == 1) {
        m_node->setIncorrectFeedback(text(1));
        return;
    }
    if (column != 0)
        return;
    const Qt::CheckState state = checkState(0);
    // A change in column 0 may be a tick or a new label, so the tick is always taken over and the
    // label compared afterwards.
    m_node->setCheckType(state == Qt::Checked ? Activity::ECheckType::On
            : state == Qt::PartiallyChecked ? Activity::ECheckType::NoChange
                                            : Activity::ECheckType::Off);
    // An edited label names the variable that stands for the value; an empty one clears it.
    const QString label = m_node->getNodeValue().isEmpty()
        ? m_node->getName()
        : m_node->getName() + QStringLiteral(": ")
            + (m_node->getVariableName().isEmpty() ? m_node->getNodeValue() : m_node->getVariableName());
    if (text(0) == label)
        return;
    if (!m_node->getNodeValue().isEmpty() && m_node->isVariableEnabled()) {
        QString typed = text(0);
        const QString prefix = m_node->getName() + QStringLiteral(": ");
        if (typed.startsWith(prefix))
            typed = typed.mid(prefix.size());
        // From "IP Address: ip2" the prefix is cut and ip2 becomes the variable. Typing the node's
        // own value empties the variable, and text without the prefix is taken whole.
        m_node->setVariableName(typed == m_node->getNodeValue() ? QString() : typed.trimmed());
    }
    // Writing the label would raise itemChanged again and report the correction as another edit.
    // The label is rewritten even when the node takes no variable, which undoes the typed text.
    treeWidget() ? treeWidget()->blockSignals(true) : false;
    if (m_node->getNodeValue().isEmpty())
        setText(0, m_node->getName());
    else
        updateVariableLabel();
    treeWidget() ? treeWidget()->blockSignals(false) : false;
}

void CCheckListCompareItem::takeOpen(bool open)
{
    m_node->setOpen(open);
}
