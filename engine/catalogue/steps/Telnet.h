#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

// Explanation steps and check items of the telnet client and server.
namespace Catalogue::Telnet {

// Telnet client.
extern const Traffic::CFlowChartNode CTelnetClientProcess_connection_request;
extern const Traffic::CFlowChartNode CTelnetClientProcess_send_data;
extern const Traffic::CFlowChartNode CTelnetClientProcess_unknown_packet;
extern const Traffic::CFlowChartNode CTelnetClientProcess_recv_data;

// Telnet server.
extern const Traffic::CFlowChartNode CTelnetServerProcess_send_data;
extern const Traffic::CFlowChartNode CTelnetServerProcess_unknown_connection;
extern const Traffic::CFlowChartNode CTelnetServerProcess_recv_authentication_info;
extern const Traffic::CFlowChartNode CTelnetServerProcess_recv_user_data;

// Every step and check item of this family, in construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Telnet
