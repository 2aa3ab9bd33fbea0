#include "engine/catalogue/steps/Telnet.h"

namespace Catalogue::Telnet {

using Traffic::CFlowChartNode;

// Built in this order; texts are the text table's source texts.
// clang-format off
const CFlowChartNode CTelnetClientProcess_connection_request("CTelnetClientProcess_connection_request", "A TELNET client process is started, the client makes a connection request to the server.", CFlowChartNode::kOut, 7);
const CFlowChartNode CTelnetClientProcess_send_data("CTelnetClientProcess_send_data", "The TELNET client sends data to the TELNET server.", CFlowChartNode::kOut, 7);
const CFlowChartNode CTelnetClientProcess_unknown_packet("CTelnetClientProcess_unknown_packet", "The TELNET client does not recognize the packet.  The client drops the packet.", CFlowChartNode::kIn, 7);
const CFlowChartNode CTelnetClientProcess_recv_data("CTelnetClientProcess_recv_data", "The TELNET client receives server data. It prints out the data.", CFlowChartNode::kIn, 7);
const CFlowChartNode CTelnetServerProcess_send_data("CTelnetServerProcess_send_data", "The TELNET server sends data to the TELNET client.", CFlowChartNode::kOut, 7);
const CFlowChartNode CTelnetServerProcess_unknown_connection("CTelnetServerProcess_unknown_connection", "The TELNET server does not recognize the connection.  The server drops the packet.", CFlowChartNode::kIn, 7);
const CFlowChartNode CTelnetServerProcess_recv_authentication_info("CTelnetServerProcess_recv_authentication_info", "The TELNET server receives client authentication information.", CFlowChartNode::kIn, 7);
const CFlowChartNode CTelnetServerProcess_recv_user_data("CTelnetServerProcess_recv_user_data", "The TELNET server processes received client data.", CFlowChartNode::kIn, 7);
// clang-format on

const std::vector<const CFlowChartNode*>& steps()
{
    static const std::vector<const CFlowChartNode*> list {
        &CTelnetClientProcess_connection_request,
        &CTelnetClientProcess_send_data,
        &CTelnetClientProcess_unknown_packet,
        &CTelnetClientProcess_recv_data,
        &CTelnetServerProcess_send_data,
        &CTelnetServerProcess_unknown_connection,
        &CTelnetServerProcess_recv_authentication_info,
        &CTelnetServerProcess_recv_user_data,
    };
    return list;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    static const std::vector<const Activity::CCheckItem*> list;
    return list;
}

} // namespace Catalogue::Telnet
