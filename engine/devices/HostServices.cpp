#include "engine/devices/HostServices.h"

#include "engine/catalogue/CheckItem.h"

#include <mutex>

namespace Device {

Activity::CTreeNode* serviceSwitchTree(const Activity::CCheckItem& root, const Activity::CCheckItem& enable, bool on)
{
    auto* node = new Activity::CTreeNode(0, root.label(), root.key());
    node->addChild(new Activity::CTreeNode(
        0, enable.label(), enable.key(), on ? QStringLiteral("1") : QStringLiteral("0"), true));
    return node;
}

void compareServiceSwitch(Activity::CTreeNode* node, const Activity::CCheckItem& enable, bool mine, bool answer)
{
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        if (child->getText() != enable.key())
            continue;
        const QString expected = child->getResolvedValue();
        // The own state is compared as "1" or "0", the form serviceSwitchTree stores.
        child->setChecked(expected.isEmpty() ? mine == answer
                                             : Activity::compareWithVariable(expected, QString::number(mine ? 1 : 0)));
    }
}

void populateServiceSwitch(Activity::CTreeNode* node, const Activity::CCheckItem& enable, CServiceSwitch& service)
{
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        const Activity::CTreeNode* child = node->getChild(i);
        const QString value = child->getResolvedValue();
        // An empty value leaves the service as it is; text that is not a number converts to 0 and
        // switches it off.
        if (child->getText() == enable.key() && !value.isEmpty())
            service.setEnabled(value.toInt() > 0);
    }
}

namespace {

struct CHostStandIns
{
    std::mutex lock;
    HostStandInCreator creator;
};

CHostStandIns& hostStandIns()
{
    static CHostStandIns instance;
    return instance;
}

} // namespace

void setHostStandInCreator(HostStandInCreator creator)
{
    CHostStandIns& standIns = hostStandIns();
    std::lock_guard<std::mutex> guard(standIns.lock);
    standIns.creator = std::move(creator);
}

CProcess* createHostProcess(const std::string& className, CDevice* device)
{
    if (!isProcessClassRegistered(className)) {
        HostStandInCreator creator;
        {
            CHostStandIns& standIns = hostStandIns();
            std::lock_guard<std::mutex> guard(standIns.lock);
            // Copied under the lock and called after its release: the mutex is not recursive, so a
            // creator that came back into this function would otherwise deadlock.
            creator = standIns.creator;
        }
        if (creator) {
            if (CProcess* process = creator(className, device))
                return process;
        }
    }
    return createProcess(className, device);
}

void mapHigherProcess(CProcess* lower, std::uint64_t key, CProcess* higher)
{
    if (auto* map = dynamic_cast<CHigherProcessMap*>(lower))
        map->mapHigherProcess(key, higher);
}

} // namespace Device
