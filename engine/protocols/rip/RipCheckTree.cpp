/*
 * Turns a RIP process's settings into a tree of check items, marks such a tree against an answer
 * process, and reads settings back from one. compare() lays the tree out with this process's
 * values, compareWith() walks a tree of the same shape and checks its items, and populate() feeds
 * resolved values to the setters. The three are tied together by the catalogue item keys, so a key
 * changed in one place has to change in the others.
 */
#include "engine/catalogue/steps/Rip.h"
#include "engine/core/Assessment.h"
#include "engine/devices/Router.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/rip/RipProcess.h"

namespace Rip {

using namespace Catalogue::Rip;
using Activity::CTreeNode;

namespace {

CTreeNode* node(const Activity::CCheckItem& item, const QString& value, bool translate)
{
    auto* made = new CTreeNode(Activity::eRoutingClass, item.label(), item.key(), value);
    made->setTranslate(translate);
    return made;
}

// Writes the form populate() reads back, where a number above 0 means on.
QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// A value of this process against the item: the activity's variable when the item names one, else the
// answer's own value.
void checkValue(CTreeNode* item, const QString& mine, const QString& answer)
{
    const QString expected = item->getResolvedValue();
    item->setChecked(expected.isEmpty() ? mine == answer : Activity::compareWithVariable(expected, mine));
}

// A set-up value read as a whole decimal number; false when it is not one.
bool number(const QString& text, long long* value)
{
    // On a failed parse *value is overwritten with 0, so the caller has to test the result before
    // using it; " 2 " parses as 2 because of the trim.
    bool ok = false;
    *value = text.trimmed().toLongLong(&ok);
    return ok;
}

} // namespace

CTreeNode* CRipProcess::compare()
{
    CTreeNode* root = node(itemRip, QString(), false);
    root->addChild(node(itemVersion, QString::number(m_version), true));
    root->addChild(node(itemAutoSummary, flag(m_autoSummary), true));
    root->addChild(node(itemDefaultInformationOriginate, flag(m_originate), true));
    // The timers item carries no value of its own: compareWith() judges the four intervals as one
    // group.
    root->addChild(node(itemTimers, QString(), false));
    CTreeNode* networks = node(itemNetworks, QString(), false);
    // The address text serves as label, key and value, so compareWith() can parse the item's text
    // back into an address.
    for (const CIpAddress& network : m_networks) {
        const QString text = QString::fromStdString(network.toString());
        auto* child = new CTreeNode(Activity::eRoutingClass, text, text, text);
        child->setTranslate(true);
        networks->addChild(child);
    }
    root->addChild(networks);
    CTreeNode* passive = node(itemPassiveInterface, QString(), false);
    passive->addChild(node(itemDefault, flag(m_passiveDefault), true));
    // With no router the condition fails at once and the default item stands alone; ports that are
    // not router ports get no item.
    for (int i = 0; m_router && i < m_router->getPortCount(); ++i) {
        const auto* port = dynamic_cast<const Port::CRouterPort*>(m_router->getPortAt(i));
        if (!port)
            continue;
        const QString name = QString::fromStdString(port->getName());
        auto* child = new CTreeNode(Activity::eRoutingClass, name, name, name);
        child->setTranslate(true);
        passive->addChild(child);
    }
    root->addChild(passive);
    return root;
}

void CRipProcess::compareWith(CTreeNode* root, Activity::CComparable* other)
{
    // An object of another class makes the cast null, and the tree is then left as it was.
    auto* answer = dynamic_cast<CRipProcess*>(other);
    if (!root || !answer)
        return;
    for (int i = 0; i < root->getChildCount(); ++i) {
        CTreeNode* child = root->getChild(i);
        const QString& key = child->getText();
        if (key == itemVersion.key()) {
            checkValue(child, QString::number(m_version), QString::number(answer->m_version));
        } else if (key == itemAutoSummary.key()) {
            checkValue(child, flag(m_autoSummary), flag(answer->m_autoSummary));
        } else if (key == itemDefaultInformationOriginate.key()) {
            checkValue(child, flag(m_originate), flag(answer->m_originate));
        } else if (key == itemTimers.key()) {
            // The item passes when all four intervals agree. It also passes when m_timersSet is
            // false on both sides, even if the intervals differ.
            if (m_updateInterval == answer->m_updateInterval && m_invalidInterval == answer->m_invalidInterval
                && m_holdDownInterval == answer->m_holdDownInterval && m_flushInterval == answer->m_flushInterval)
                child->setChecked(true);
            else if (!m_timersSet && !answer->m_timersSet)
                child->setChecked(true);
        } else if (key == itemPassiveInterface.key()) {
            for (int j = 0; j < child->getChildCount(); ++j) {
                CTreeNode* item = child->getChild(j);
                if (item->getText() == itemDefault.key()) {
                    checkValue(item, flag(m_passiveDefault), flag(answer->m_passiveDefault));
                    continue;
                }
                // Ports are paired by name across the two routers. A port that is absent on either
                // side, or is not a router port there, leaves the item unchecked.
                const std::string name = item->getText().toStdString();
                const auto* mine = m_router ? dynamic_cast<const Port::CRouterPort*>(m_router->getPort(name)) : nullptr;
                const auto* theirs = answer->m_router
                    ? dynamic_cast<const Port::CRouterPort*>(answer->m_router->getPort(name))
                    : nullptr;
                item->setChecked(mine && theirs && mine->isRipPassive() == theirs->isRipPassive());
            }
        } else if (key == itemNetworks.key()) {
            // With no networks listed there is no child to judge, so the parent item itself is
            // marked as met.
            if (child->getChildCount() == 0)
                child->setChecked(true);
            for (int j = 0; j < child->getChildCount(); ++j) {
                CTreeNode* item = child->getChild(j);
                // The resolved value wins; an item without one falls back to its own text, the
                // address compare() stored there.
                const QString value = item->getResolvedValue().isEmpty() ? item->getText() : item->getResolvedValue();
                const std::string text = value.trimmed().toStdString();
                // The item itself carries the expected address, so it is looked up in this process
                // alone. The validity test comes first, so text that is no address fails without
                // being turned into one.
                item->setChecked(CIpAddress::isValidAddress(text) && hasNetwork(CIpAddress(text)));
            }
        }
    }
}

void CRipProcess::populate(CTreeNode* root)
{
    if (!root)
        return;
    for (int i = 0; i < root->getChildCount(); ++i) {
        const CTreeNode* child = root->getChild(i);
        const QString& key = child->getText();
        const QString value = child->getResolvedValue();
        long long parsed = 0;
        // Networks are handled before the number test below, because their parent item is built
        // with an empty value and would be skipped there.
        if (key == itemNetworks.key()) {
            for (int j = 0; j < child->getChildCount(); ++j) {
                const std::string text = child->getChild(j)->getResolvedValue().trimmed().toStdString();
                // An address that does not parse is skipped, not read as 0.0.0.0.
                if (!text.empty() && CIpAddress::isValidAddress(text))
                    addNetwork(CIpAddress(text));
            }
            continue;
        }
        // An empty or non-numeric value leaves the present setting untouched instead of resetting
        // it to 0.
        if (value.isEmpty() || !number(value, &parsed))
            continue;
        if (key == itemVersion.key()) {
            // The range is tested before the narrowing cast: 258 would otherwise wrap to 2 and
            // pass for a valid version.
            if (parsed >= 0 && parsed <= 2)
                setVersion(static_cast<std::uint8_t>(parsed));
        } else if (key == itemAutoSummary.key()) {
            setAutoSummary(parsed > 0);
        } else if (key == itemDefaultInformationOriginate.key()) {
            setDefaultInformationOriginate(parsed > 0);
        }
    }
}

} // namespace Rip
