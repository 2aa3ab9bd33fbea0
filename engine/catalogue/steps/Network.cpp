#include "engine/catalogue/steps/Network.h"

namespace Catalogue::Network {

const Activity::CCheckItem itemNetwork("Network", "Network");

const std::vector<const Traffic::CFlowChartNode*>& steps()
{
    static const std::vector<const Traffic::CFlowChartNode*> list;
    return list;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    static const std::vector<const Activity::CCheckItem*> list {
        &itemNetwork,
    };
    return list;
}

} // namespace Catalogue::Network
