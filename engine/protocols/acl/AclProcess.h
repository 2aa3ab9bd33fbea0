#pragma once

#include "engine/core/Assessment.h"
#include "engine/core/Process.h"

#include <memory>
#include <string>
#include <vector>

namespace Acl {

class CAccessList;

// A router's access lists and the filter that applies its interfaces' access groups: every packet coming up
// from a router port passes the port's inbound list, every packet going out the outgoing port's outbound
// list unless the router made it. Lists are looked up by name at each packet.
class CAclProcess : public CProcess, public Activity::CComparable, public Activity::CInitialPopulator
{
public:
    explicit CAclProcess(Device::CDevice* device = nullptr);
    ~CAclProcess() override;

    // Exactly one higher and one lower process.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent*) override { }
    // Deletes every list.
    void reset() override;

    // Takes the list unless one of that name exists (then the caller keeps it). True when taken.
    bool addAccessList(const std::string& name, CAccessList* list);
    void removeAccessList(const std::string& name);
    CAccessList* findAccessList(const std::string& name) const;
    int getAccessListCount() const { return static_cast<int>(m_lists.size()); }
    // Throws std::out_of_range outside the list.
    CAccessList* getAccessListAt(int index) const { return m_lists.at(static_cast<std::size_t>(index)).get(); }

    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    Activity::CTreeNode* getPopulateTree() override { return nullptr; }
    void populate(Activity::CTreeNode*) override { }

private:
    std::vector<std::unique_ptr<CAccessList>> m_lists;
};

} // namespace Acl
