#include "activity/Score.h"

#include "activity/VariableManager.h"
#include "engine/core/Assessment.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"

#include <memory>
#include <utility>
#include <vector>

namespace Activity {

namespace {

// The ticked part of the tree, every node Off: inner items that are not Off with what is ticked below them,
// leaves that are On. An inner item left without children is dropped, so it never counts as a leaf itself.
std::unique_ptr<CTreeNode> tickedCopy(const CTreeNode& node)
{
    std::unique_ptr<CTreeNode> copy(node.cloneWithoutChildren());
    for (int i = 0; i < node.getChildCount(); ++i) {
        const CTreeNode* child = node.getChild(i);
        if (child->getCheckType() == ECheckType::Off)
            continue;
        if (child->getChildCount() == 0) {
            if (child->getCheckType() == ECheckType::On)
                copy->addChild(child->cloneWithoutChildren());
            continue;
        }
        std::unique_ptr<CTreeNode> sub = tickedCopy(*child);
        if (sub->getChildCount() > 0)
            copy->addChild(sub.release());
    }
    return copy;
}

int countItems(const CTreeNode& copy)
{
    return copy.getChildCount() == 0 ? 0 : copy.countLeaves();
}

// Gives the answer network's devices their names back on every way out.
class CNameRestorer
{
public:
    CNameRestorer() = default;
    CNameRestorer(const CNameRestorer&) = delete;
    CNameRestorer& operator=(const CNameRestorer&) = delete;
    ~CNameRestorer()
    {
        for (auto& [device, name] : m_names) {
            if (device->getName() != name)
                device->setName(name);
        }
    }
    void rename(Device::CDevice* device, const QString& name)
    {
        m_names.emplace_back(device, device->getName());
        if (name != device->getName())
            device->setName(name);
    }

private:
    std::vector<std::pair<Device::CDevice*, QString>> m_names;
};

} // namespace

int pointsPossible(const CTreeNode* tree)
{
    return tree ? countItems(*tickedCopy(*tree)) : 0;
}

int pointsEarned(const CTreeNode* tree, CNetwork& user, CNetwork& answer, const CVariableManager& variables)
{
    if (!tree)
        return 0;
    std::unique_ptr<CTreeNode> copy = tickedCopy(*tree);
    if (copy->getChildCount() == 0)
        return 0;
    CNameRestorer restorer;
    for (unsigned int i = 0; i < answer.getNumberOfDevices(); ++i) {
        Device::CDevice* device = answer.getDeviceByIndex(i);
        restorer.rename(device, variables.substituteVariables(device->getName()));
    }
    for (int i = 0; i < copy->getChildCount(); ++i) {
        CTreeNode* device = copy->getChild(i);
        device->setText(variables.substituteVariables(device->getText()));
        device->setName(variables.substituteVariables(device->getName()));
    }
    user.compareWith(copy.get(), &answer);
    copy->updateCheckStates();
    return copy->countChecked();
}

double scorePercent(double earned, double possible)
{
    if (earned < 0)
        return -1.0;
    if (possible <= 0)
        return 100.0;
    return earned / possible * 100.0;
}

} // namespace Activity
