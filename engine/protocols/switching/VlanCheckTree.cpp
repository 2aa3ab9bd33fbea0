// The VLAN database's part of a switch's check tree: each VLAN by number, with its name.
#include "engine/catalogue/steps/Device.h"
#include "engine/protocols/switching/Vlan.h"

namespace Switching {

using Activity::CTreeNode;
using Catalogue::Device::itemVlanName;
using Catalogue::Device::itemVlans;

// Builds one node per VLAN in ascending order, each with a name node below it. The VLAN node
// carries the bare number besides its "VLAN 10" label, because compareWith and populate parse the
// number back from the node's text.
CTreeNode* CVlanManager::compare()
{
    auto* root = new CTreeNode(Activity::eSwitchingClass, itemVlans.label(), itemVlans.key(), QString(), false);
    for (int i = 0; i < getVlanCount(); ++i) {
        const CVlan* vlan = getVlanAt(i);
        const QString number = QString::number(vlan->getNumber());
        auto* node = new CTreeNode(Activity::eSwitchingClass, QStringLiteral("VLAN ") + number, number, number);
        node->setTranslate(true);
        auto* name = new CTreeNode(Activity::eSwitchingClass, itemVlanName.label(), itemVlanName.key(), vlan->getName());
        name->setTranslate(true);
        node->addChild(name);
        root->addChild(node);
    }
    return root;
}

void CVlanManager::compareWith(CTreeNode* node, Activity::CComparable* other)
{
    if (!node)
        return;
    // A node without children asks nothing further and counts as met, here and for each VLAN
    // below.
    if (node->getChildCount() == 0) {
        node->setChecked(true);
        return;
    }
    // If the other side is no VLAN database the cast gives null, and names without an expected
    // value of their own then fail.
    const auto* answer = dynamic_cast<const CVlanManager*>(other);
    for (int i = 0; i < node->getChildCount(); ++i) {
        CTreeNode* vlanNode = node->getChild(i);
        if (vlanNode->getChildCount() == 0) {
            vlanNode->setChecked(true);
            continue;
        }
        bool ok = false;
        const std::uint32_t number = vlanNode->getText().toUInt(&ok);
        const CVlan* mine = ok ? getVlan(number) : nullptr;
        // A missing VLAN fails as a whole; its name node is left untouched.
        if (!mine) {
            vlanNode->setChecked(false);
            continue;
        }
        const CVlan* theirs = answer ? answer->getVlan(number) : nullptr;
        for (int j = 0; j < vlanNode->getChildCount(); ++j) {
            CTreeNode* name = vlanNode->getChild(j);
            if (name->getText() != itemVlanName.key())
                continue;
            const QString expected = name->getResolvedValue();
            // An expected value in the node takes precedence. Without one the other switch
            // decides: if its VLAN 10 is called "Sales", this one's must be too, and the check
            // fails if it has no VLAN 10.
            name->setChecked(expected.isEmpty() ? theirs && theirs->getName() == mine->getName()
                                                : Activity::compareWithVariable(expected, mine->getName()));
        }
    }
}

void CVlanManager::populate(CTreeNode* node)
{
    // The null test sits in the loop condition, so a null tree does nothing. VLANs the database
    // lacks are skipped, not created.
    for (int i = 0; node && i < node->getChildCount(); ++i) {
        const CTreeNode* vlanNode = node->getChild(i);
        bool ok = false;
        const std::uint32_t number = vlanNode->getText().toUInt(&ok);
        if (!ok || !getVlan(number))
            continue;
        for (int j = 0; j < vlanNode->getChildCount(); ++j) {
            const CTreeNode* name = vlanNode->getChild(j);
            const QString value = name->getResolvedValue();
            // A name another VLAN has is refused, as "name" in VLAN configuration refuses it.
            if (name->getText() == itemVlanName.key() && !value.isEmpty())
                setVlanName(number, value);
        }
    }
}

} // namespace Switching
