// The network's part of an activity's check tree and initial set-up: the root of both, holding one subtree
// per device. Devices are matched by name.
#include "engine/catalogue/steps/Network.h"
#include "engine/core/Assessment.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"

#include <typeinfo>

Activity::CTreeNode* CNetwork::compare()
{
    const Activity::CCheckItem& item = Catalogue::Network::itemNetwork;
    auto* root = new Activity::CTreeNode(Activity::eOtherClass, item.label(), item.key());
    for (Device::CDevice* device : m_devices)
        root->addChild(device->compare());
    return root;
}

void CNetwork::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    if (!node)
        return;
    if (node->getChildCount() == 0) {
        node->setChecked(true);
        return;
    }
    const auto* answer = dynamic_cast<const CNetwork*>(other);
    if (!answer)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        Device::CDevice* mine = getDevice(child->getText());
        Device::CDevice* theirs = answer->getDevice(child->getText());
        // A router and a switch of the same name have nothing to compare.
        if (mine && theirs && typeid(*mine) == typeid(*theirs))
            mine->compareWith(child, theirs);
    }
}

Activity::CTreeNode* CNetwork::getPopulateTree()
{
    // The tree is new and the caller's already; a copy of it would only leak the original.
    return compare();
}

void CNetwork::populate(Activity::CTreeNode* node)
{
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        if (Device::CDevice* device = getDevice(child->getText()))
            device->populate(child);
    }
}
