// The device's part of an activity's check tree and initial set-up.
#include "engine/catalogue/steps/Device.h"
#include "engine/core/Assessment.h"
#include "engine/devices/Device.h"
#include "engine/ports/Port.h"

namespace Device {

// Builds the tree that compareWith and populate walk later. Both recognise a node by its key, so a
// key changed here has to change there too. Each port builds its own subtree, in the order of
// m_orderedPorts.
Activity::CTreeNode* CDevice::compare()
{
    auto* root = new Activity::CTreeNode(Activity::eOtherClass, m_name, m_name);
    root->setTranslate(true);

    const Activity::CCheckItem& power = Catalogue::Device::itemPower;
    root->addChild(new Activity::CTreeNode(Activity::ePhysicalClass, power.label(), power.key(),
        m_power ? QStringLiteral("1") : QStringLiteral("0"), true));

    const Activity::CCheckItem& portsItem = Catalogue::Device::itemPorts;
    auto* ports = new Activity::CTreeNode(Activity::eOtherClass, portsItem.label(), portsItem.key());
    root->addChild(ports);
    for (Port::CPort* port : m_orderedPorts)
        ports->addChild(port->compare());
    return root;
}

// Marks this device's nodes against the answer device. Keys it does not know are passed over, so a
// derived class can call this first and then handle its own nodes. A null node or an answer that
// is no CDevice leaves the tree unmarked.
void CDevice::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    auto* answer = dynamic_cast<CDevice*>(other);
    if (!node || !answer)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        const QString& key = child->getText();
        if (key == Catalogue::Device::itemPower.key()) {
            // A value in the node is tested against this device's power alone. Without one, the
            // two devices have to agree.
            const QString expected = child->getResolvedValue();
            child->setChecked(expected.isEmpty() ? m_power == answer->m_power
                                                 : Activity::compareBoolean(expected, m_power));
        } else if (key == Catalogue::Device::itemPorts.key()) {
            // No port was asked for, so there is nothing that could fail.
            if (child->getChildCount() == 0) {
                child->setChecked(true);
                continue;
            }
            for (int j = 0; j < child->getChildCount(); ++j) {
                Activity::CTreeNode* portNode = child->getChild(j);
                const std::string name = portNode->getText().toStdString();
                Port::CPort* mine = getPort(name);
                Port::CPort* theirs = answer->getPort(name);
                // A port missing on either device leaves its node's mark as it was.
                if (mine && theirs)
                    mine->compareWith(portNode, theirs);
            }
        }
    }
}

void CDevice::populate(Activity::CTreeNode* node)
{
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        const QString& key = child->getText();
        if (key == Catalogue::Device::itemPower.key()) {
            // No value leaves the power alone, as it does on a port.
            const QString value = child->getResolvedValue();
            // "1" switches the power on. "0" switches it off, and so does text that is no number,
            // because toInt gives 0 for it.
            if (!value.isEmpty())
                setPower(value.toInt() > 0);
        } else if (key == Catalogue::Device::itemPorts.key()) {
            for (int j = 0; j < child->getChildCount(); ++j) {
                Activity::CTreeNode* portNode = child->getChild(j);
                if (Port::CPort* port = getPort(portNode->getText().toStdString()))
                    port->populate(portNode);
            }
        }
    }
}

} // namespace Device
