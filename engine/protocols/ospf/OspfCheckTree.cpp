/*
 * Builds a tree of gradable OSPF settings from a router, marks such a tree against an answer
 * router, and writes chosen values from it back into the configuration. The main process handles
 * the top level: it pairs nodes with processes by number and hands the subtree to the matching
 * process. There, nodes are recognised by the item keys that compare() gave them, so the three
 * passes must agree on those keys and on the text form of the values. For several items a resolved
 * value on the node takes precedence over the answer router or the node's own text.
 */
#include "engine/catalogue/steps/Ospf.h"
#include "engine/devices/Device.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/ospf/OspfArea.h"
#include "engine/protocols/ospf/OspfMainProcess.h"
#include "engine/protocols/ospf/OspfProcess.h"

namespace Ospf {

using namespace Catalogue::Ospf;

namespace {

// Returns a bare allocation, which the caller has to attach to a parent or hand on.
Activity::CTreeNode* itemNode(const Activity::CCheckItem& item, const QString& value, bool variable)
{
    return new Activity::CTreeNode(Activity::eRoutingClass, item.label(), item.key(), value, variable);
}

// A resolved value on the node replaces the answer router's setting: with "1" resolved, mine is
// tested against "1" and theirs is ignored. With nothing resolved, the two routers must hold equal
// text.
bool matches(const Activity::CTreeNode* child, const QString& mine, const QString& theirs)
{
    const QString resolved = child->getResolvedValue();
    if (!resolved.isEmpty())
        return Activity::compareWithVariable(resolved, mine);
    return mine == theirs;
}

// A resolved value read as a decimal mode; false when empty or not a number.
bool modeOf(const Activity::CTreeNode* child, std::uint32_t& mode)
{
    const QString value = child->getResolvedValue();
    bool ok = false;
    // A failed conversion yields 0, so mode is overwritten even when the result is false; callers
    // must test the result first.
    mode = value.toUInt(&ok);
    return !value.isEmpty() && ok;
}

// "address wildcard area" split at blanks; false unless there are three parts and the area is a number.
bool splitNetwork(const QString& text, CIpAddress& address, CIpAddress& wildcard, std::uint32_t& area)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return false;
    // From here on the outputs are filled before they are checked, so callers must not use them on
    // false.
    bool ok = false;
    area = parts[2].toUInt(&ok);
    address = CIpAddress(parts[0].toStdString());
    wildcard = CIpAddress(parts[1].toStdString());
    return ok && address.isValid() && wildcard.isValid();
}

QString valueOrText(const Activity::CTreeNode* node)
{
    const QString resolved = node->getResolvedValue();
    return resolved.isEmpty() ? node->getText() : resolved;
}

// Null covers a missing device as well as a port that is not a router port, so callers need a
// single test.
Port::CRouterPort* routerPort(Device::CDevice* device, const std::string& name)
{
    return device ? dynamic_cast<Port::CRouterPort*>(device->getPort(name)) : nullptr;
}

} // namespace

// Adds one subtree per process. The numbers that compareWith() and populate() look up are read
// back from the text of these subtrees.
Activity::CTreeNode* COspfMainProcess::compare()
{
    auto* root = itemNode(itemOspf, QString(), false);
    for (const auto& process : m_processes)
        root->addChild(process->compare());
    return root;
}

void COspfMainProcess::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    if (!node)
        return;
    // A tree without processes demands nothing, so the node passes whatever the other side has;
    // this is settled before the other side is looked at.
    if (node->getChildCount() == 0) {
        node->setChecked(true);
        return;
    }
    auto* answer = dynamic_cast<COspfMainProcess*>(other);
    if (!answer)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        bool ok = false;
        const unsigned int id = child->getText().toUInt(&ok);
        if (!ok)
            continue;
        COspfProcess* mine = findProcess(id);
        COspfProcess* theirs = answer->findProcess(id);
        // A process that exists on one side alone leaves the marks in its subtree as they were.
        if (mine && theirs)
            mine->compareWith(child, theirs);
    }
}

void COspfMainProcess::populate(Activity::CTreeNode* node)
{
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        bool ok = false;
        const unsigned int id = child->getText().toUInt(&ok);
        if (!ok)
            continue;
        // Fills in processes that already exist; a number without a process here is passed over,
        // not created.
        if (COspfProcess* process = findProcess(id))
            process->populate(child);
    }
}

Activity::CTreeNode* COspfProcess::compare()
{
    QString label = itemProcessId.label();
    label.replace(QStringLiteral("[[PID]]"), QString::number(m_processId));
    auto* root = new Activity::CTreeNode(
        Activity::eRoutingClass, label, QString::number(m_processId), QString(), false);
    Activity::CTreeNode* authentication = itemNode(itemAreaAuthentication, QString(), false);
    for (const auto& area : m_areas) {
        const QString number = QString::number(area->getAreaId().toInt());
        QString label = itemArea.label();
        label.replace(QStringLiteral("[[NUM]]"), number);
        authentication->addChild(new Activity::CTreeNode(Activity::eRoutingClass, label, number, number, true));
    }
    root->addChild(authentication);
    root->addChild(itemNode(itemDefaultInformation, QString::number(m_defaultInformation), true));
    // The value is the mode, so that a saved tree compares and populates a number.
    root->addChild(itemNode(itemLogAdjacencyChanges, QString::number(m_logAdjacency), true));
    Activity::CTreeNode* passive = itemNode(itemPassiveInterface, QString(), false);
    passive->addChild(itemNode(itemDefault, QString(), false));
    // Lists the device's router ports whatever their passive state; that state is read from both
    // routers when marking. Without a device, just the default entry is there.
    if (Device::CDevice* device = getDevice()) {
        for (int i = 0; i < device->getPortCount(); ++i) {
            if (auto* port = dynamic_cast<Port::CRouterPort*>(device->getPortAt(i))) {
                const QString name = QString::fromStdString(port->getName());
                passive->addChild(new Activity::CTreeNode(Activity::eRoutingClass, name, name, name, true));
            }
        }
    }
    root->addChild(passive);
    Activity::CTreeNode* networks = itemNode(itemNetworks, QString(), false);
    for (int i = 0; i < getNetworkStatementCount(); ++i) {
        const COspfNetworkStatement statement = getNetworkStatementAt(i);
        const QString prefix = QString::fromStdString(
            statement.network.getAddress().toString() + " " + statement.network.getMask().toString());
        const QString number = QString::number(statement.areaId.toInt());
        const QString text = prefix + QStringLiteral(" ") + number;
        networks->addChild(
            new Activity::CTreeNode(Activity::eRoutingClass, prefix + QStringLiteral(" area") + number, text, text, true));
    }
    root->addChild(networks);
    return root;
}

void COspfProcess::compareWith(Activity::CTreeNode* node, Activity::CComparable* otherComparable)
{
    auto* other = dynamic_cast<COspfProcess*>(otherComparable);
    if (!node || !other)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        const QString& text = child->getText();
        if (text == itemDefaultInformation.key()) {
            child->setChecked(matches(
                child, QString::number(m_defaultInformation), QString::number(other->m_defaultInformation)));
        } else if (text == itemLogAdjacencyChanges.key()) {
            child->setChecked(
                matches(child, QString::number(m_logAdjacency), QString::number(other->m_logAdjacency)));
        } else if (text == itemPassiveInterface.key()) {
            for (int j = 0; j < child->getChildCount(); ++j) {
                Activity::CTreeNode* item = child->getChild(j);
                // The default entry sits among the ports and is handled first, or its key would be
                // looked up as a port name.
                if (item->getText() == itemDefault.key()) {
                    item->setChecked(matches(item, QString::number(int(m_passiveDefault)),
                        QString::number(int(other->m_passiveDefault))));
                    continue;
                }
                const std::string name = item->getText().toStdString();
                Port::CRouterPort* mine = routerPort(getDevice(), name);
                Port::CRouterPort* theirs = routerPort(other->getDevice(), name);
                // A port missing on either router fails the item. Each side is asked under its own
                // process number.
                item->setChecked(mine && theirs
                    && mine->isOspfPassive(static_cast<std::int32_t>(m_processId))
                        == theirs->isOspfPassive(static_cast<std::int32_t>(other->m_processId)));
            }
        } else if (text == itemAreaAuthentication.key()) {
            for (int j = 0; j < child->getChildCount(); ++j) {
                Activity::CTreeNode* item = child->getChild(j);
                bool ok = false;
                const std::uint32_t number = valueOrText(item).toUInt(&ok);
                const COspfArea* mine = ok ? findAreaByNumber(number) : nullptr;
                const COspfArea* theirs = ok ? other->findAreaByNumber(number) : nullptr;
                // If the number is unreadable or the area is missing on one side, the item keeps
                // its former mark.
                if (mine && theirs)
                    item->setChecked(mine->getAuthentication() == theirs->getAuthentication());
            }
        } else if (text == itemNetworks.key()) {
            // An empty list demands nothing and passes.
            if (child->getChildCount() == 0)
                child->setChecked(true);
            for (int j = 0; j < child->getChildCount(); ++j) {
                Activity::CTreeNode* item = child->getChild(j);
                CIpAddress address;
                CIpAddress wildcard;
                std::uint32_t number = 0;
                if (!splitNetwork(valueOrText(item), address, wildcard, number))
                    continue;
                // The item passes if this router's area covers the statement's address, so a
                // statement written differently can satisfy it. The other router is not consulted,
                // and the wildcard is parsed but not compared.
                if (const COspfArea* area = findAreaByNumber(number))
                    item->setChecked(area->coversAddress(address));
            }
        }
    }
}

// Takes over the default-information mode, the logging mode and the networks; other nodes are
// skipped. Networks are added to those already configured, and none is removed.
void COspfProcess::populate(Activity::CTreeNode* node)
{
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        const Activity::CTreeNode* child = node->getChild(i);
        std::uint32_t mode = 0;
        if (child->getText() == itemDefaultInformation.key() && modeOf(child, mode))
            setDefaultInformationOriginate(mode);
        else if (child->getText() == itemLogAdjacencyChanges.key() && modeOf(child, mode))
            setLogAdjacencyChanges(mode);
        else if (child->getText() == itemNetworks.key()) {
            for (int j = 0; j < child->getChildCount(); ++j) {
                const QString value = child->getChild(j)->getResolvedValue();
                CIpAddress address;
                CIpAddress wildcard;
                std::uint32_t number = 0;
                // A resolved value is required here, without the fall-back to the text that
                // compareWith() uses, so a listed network with nothing resolved is not added. The
                // area comes first in the statement although it is last in the text.
                if (!value.isEmpty() && splitNetwork(value, address, wildcard, number))
                    addNetwork({ CIpAddress(number), CIpNetwork(address, wildcard) });
            }
        }
    }
}

} // namespace Ospf
