#pragma once

// Explanation steps of TCP connections and the TCP process, and the
// names of the connection states.
// Engines name these constants directly; names repeat and are never looked up.

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <array>
#include <vector>

namespace Catalogue::Tcp {

// Connection state names, indexed by the connection's state value. Shown in
// explanation steps and in connection lists; never translated.
inline constexpr std::array<const char*, 11> kStateNames {
    "CLOSED",
    "SYN_SENT",
    "SYN_RECEIVED",
    "ESTABLISHED",
    "LISTEN",
    "FIN_WAIT_1",
    "TIMED_WAIT",
    "CLOSE_WAIT",
    "FIN_WAIT_2",
    "LAST_ACK",
    "CLOSING",
};

extern const Traffic::CFlowChartNode CTcpConnection_request_accepted;
extern const Traffic::CFlowChartNode CTcpConnection_wait_ack_buffer;
extern const Traffic::CFlowChartNode CTcpConnection_close_connection;
extern const Traffic::CFlowChartNode CTcpConnection_close_server_port;
extern const Traffic::CFlowChartNode CTcpConnection_connected;
extern const Traffic::CFlowChartNode CTcpConnection_already_exists;
extern const Traffic::CFlowChartNode CTcpConnection_refused;
extern const Traffic::CFlowChartNode CTcpConnection_reset;
extern const Traffic::CFlowChartNode CTcpConnection_decap_data;
extern const Traffic::CFlowChartNode CTcpConnection_disconnected;
extern const Traffic::CFlowChartNode CTcpConnection_not_established;
extern const Traffic::CFlowChartNode CTcpConnection_old_sequence;
extern const Traffic::CFlowChartNode CTcpConnection_encap_data;
extern const Traffic::CFlowChartNode CTcpConnection_expected_sequence;
extern const Traffic::CFlowChartNode CTcpConnection_max_retransmissions;
extern const Traffic::CFlowChartNode CTcpConnection_expected_ack;
extern const Traffic::CFlowChartNode CTcpConnection_receive_data;
extern const Traffic::CFlowChartNode CTcpConnection_receive_segment_connection;
extern const Traffic::CFlowChartNode CTcpConnection_receive_segment_server_port;
extern const Traffic::CFlowChartNode CTcpConnection_process_refuses;
extern const Traffic::CFlowChartNode CTcpConnection_retransmit;
extern const Traffic::CFlowChartNode CTcpConnection_retransmission_timeout;
extern const Traffic::CFlowChartNode CTcpConnection_data_too_large;
extern const Traffic::CFlowChartNode CTcpConnection_send_next_segment;
extern const Traffic::CFlowChartNode CTcpConnection_send_segment;
extern const Traffic::CFlowChartNode CTcpConnection_server_port_syn_only;
extern const Traffic::CFlowChartNode CTcpConnection_set_state_in;
extern const Traffic::CFlowChartNode CTcpConnection_set_state_out;
extern const Traffic::CFlowChartNode CTcpConnection_take_from_buffer;
extern const Traffic::CFlowChartNode CTcpConnection_unexpected_sequence;
extern const Traffic::CFlowChartNode CTcpConnection_store_segment;
extern const Traffic::CFlowChartNode CTcpProcess_connect;
extern const Traffic::CFlowChartNode CTcpProcess_invalid_destination;
extern const Traffic::CFlowChartNode CTcpProcess_no_connection;
extern const Traffic::CFlowChartNode CTcpProcess_no_free_port;
extern const Traffic::CFlowChartNode CTcpProcess_local_port_unavailable;
extern const Traffic::CFlowChartNode CTcpProcess_invalid_header;
extern const Traffic::CFlowChartNode CTcpProcess_port_in_use;

// Every step and every check item above, in construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Tcp
