#include "engine/catalogue/steps/Nat.h"

namespace Catalogue::Nat {

using Traffic::CFlowChartNode;
constexpr bool kIn = CFlowChartNode::kIn;
constexpr bool kOut = CFlowChartNode::kOut;

// Built in this order during static initialisation.
// clang-format off
const CFlowChartNode CNatProcess_add_new_entry("CNatProcess_add_new_entry",
    "An inside source entry is created from a list. The new entry is added to the NAT table.", kOut, 3);
const CFlowChartNode CNatProcess_inside_local_not_found("CNatProcess_inside_local_not_found",
    "The NAT table does not have existing translations with the inside local address and port. It goes through the inside source lists for necessary translations.", kOut, 3);
const CFlowChartNode CNatProcess_list_no_match("CNatProcess_list_no_match",
    "The packet does not match any inside source lists.", kOut, 3);
const CFlowChartNode CNatProcess_nat_found_global("CNatProcess_nat_found_global",
    "The NAT table has a matched entry for this packet. It replaces the inside global address and port with the local ones.", kIn, 3);
const CFlowChartNode CNatProcess_nat_inside("CNatProcess_nat_inside",
    "The packet is going from an inside to an outside network. The router looks up its NAT table for necessary translations.", kOut, 3);
const CFlowChartNode CNatProcess_nat_match("CNatProcess_nat_match",
    "The NAT table has a matched entry for this packet. It replaces the inside local address and port with the global ones.", kOut, 3);
// The same sentence as CNatProcess_no_trans, for the other direction.
const CFlowChartNode CNatProcess_nat_no_global_entry("CNatProcess_nat_no_global_entry",
    "The NAT table does not have a matched entry for this packet. It passes the packet through without translations.", kIn, 3);
const CFlowChartNode CNatProcess_nat_outside("CNatProcess_nat_outside",
    "The packet is coming from an outside network. The router looks up its NAT table for necessary translations.", kIn, 3);
const CFlowChartNode CNatProcess_no_trans("CNatProcess_no_trans",
    "The NAT table does not have a matched entry for this packet. It passes the packet through without translations.", kOut, 3);
const CFlowChartNode CNatProcess_no_available_ip("CNatProcess_no_available_ip",
    "The router cannot allocate an available IP address for translation. It drops the packet.", kOut, 3);
const Activity::CCheckItem kNatItem("NAT", "NAT");
const Activity::CCheckItem kPoolsItem("Pools", "Pools");
const Activity::CCheckItem kInsideSourceListItem("Inside Source List", "Inside Source List");
const Activity::CCheckItem kInsideSourceStaticItem("Inside Source Static", "Inside Source Static");
// clang-format on

const std::vector<const Traffic::CFlowChartNode*>& steps()
{
    static const std::vector<const Traffic::CFlowChartNode*> all {
        &CNatProcess_add_new_entry,
        &CNatProcess_inside_local_not_found,
        &CNatProcess_list_no_match,
        &CNatProcess_nat_found_global,
        &CNatProcess_nat_inside,
        &CNatProcess_nat_match,
        &CNatProcess_nat_no_global_entry,
        &CNatProcess_nat_outside,
        &CNatProcess_no_trans,
        &CNatProcess_no_available_ip,
    };
    return all;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    static const std::vector<const Activity::CCheckItem*> all {
        &kNatItem,
        &kPoolsItem,
        &kInsideSourceListItem,
        &kInsideSourceStaticItem,
    };
    return all;
}

} // namespace Catalogue::Nat
