#include "engine/catalogue/steps/Tcp.h"

namespace Catalogue::Tcp {

using Traffic::CFlowChartNode;
constexpr bool kIn = CFlowChartNode::kIn;
constexpr bool kOut = CFlowChartNode::kOut;

// Built in this order during static initialisation.
// clang-format off
// Every connection step has the same name; the objects tell them apart.
const CFlowChartNode CTcpConnection_request_accepted("CTcpConnection_",
    "The connection request is accepted.", kIn, 4);
const CFlowChartNode CTcpConnection_wait_ack_buffer("CTcpConnection_",
    "The TCP connection is waiting for an ACK for the last sent segment. It buffers the data to be sent later.", kOut, 4);
const CFlowChartNode CTcpConnection_close_connection("CTcpConnection_",
    "The device closes the TCP connection to [[IP]] on port [[PORT]].", kOut, 4);
const CFlowChartNode CTcpConnection_close_server_port("CTcpConnection_",
    "The device closes the TCP server port [[PORT]].", kOut, 4);
const CFlowChartNode CTcpConnection_connected("CTcpConnection_",
    "The TCP connection is successful.", kIn, 4);
const CFlowChartNode CTcpConnection_already_exists("CTcpConnection_",
    "The connection already exists on the device. The device drops the connection request.", kIn, 4);
const CFlowChartNode CTcpConnection_refused("CTcpConnection_",
    "The TCP connection was refused.", kIn, 4);
const CFlowChartNode CTcpConnection_reset("CTcpConnection_",
    "The TCP connection was reset.", kIn, 4);
const CFlowChartNode CTcpConnection_decap_data("CTcpConnection_",
    "The device de-encapsulates data and passes to the upper layers.", kIn, 4);
const CFlowChartNode CTcpConnection_disconnected("CTcpConnection_",
    "The TCP connection was disconnected.", kIn, 4);
const CFlowChartNode CTcpConnection_not_established("CTcpConnection_",
    "The TCP connection is not in ESTABLISHED state. The device drops the data.", kOut, 4);
const CFlowChartNode CTcpConnection_old_sequence("CTcpConnection_",
    "The TCP segment has an old sequence number. The device drops the duplicate segment.", kIn, 4);
const CFlowChartNode CTcpConnection_encap_data("CTcpConnection_",
    "The device encapsulates the data in a TCP header.", kOut, 4);
const CFlowChartNode CTcpConnection_expected_sequence("CTcpConnection_",
    "The TCP segment has the expected peer sequence number. The device increments to the peer sequence number.", kIn, 4);
const CFlowChartNode CTcpConnection_max_retransmissions("CTcpConnection_",
    "The connection has reached the maximum number of retransmissions. The connection times out.", kOut, 4);
const CFlowChartNode CTcpConnection_expected_ack("CTcpConnection_",
    "The TCP segment has the expected ACK number. The device pops the last sent segment from the buffer.", kIn, 4);
const CFlowChartNode CTcpConnection_receive_data("CTcpConnection_",
    "The device receives data.", kIn, 4);
const CFlowChartNode CTcpConnection_receive_segment_connection("CTcpConnection_",
    "The device receives a TCP [[FLAGS]] segment on the connection to [[IP]] on port [[PORT]].", kIn, 4);
const CFlowChartNode CTcpConnection_receive_segment_server_port("CTcpConnection_",
    "The device receives a TCP [[FLAGS]] segment on server port [[PORT]].", kIn, 4);
const CFlowChartNode CTcpConnection_process_refuses("CTcpConnection_",
    "The calling process refuses the connection request.", kIn, 4);
const CFlowChartNode CTcpConnection_retransmit("CTcpConnection_",
    "TCP retransmits the segment again.", kOut, 4);
const CFlowChartNode CTcpConnection_retransmission_timeout("CTcpConnection_",
    "The retransmission timer expires for a TCP connection to [[IP]] on port [[PORT]].", kOut, 4);
const CFlowChartNode CTcpConnection_data_too_large("CTcpConnection_",
    "The data is too large to be sent in one segment. The device sends part of the data now and buffers the rest to be sent later.", kOut, 4);
const CFlowChartNode CTcpConnection_send_next_segment("CTcpConnection_",
    "The buffer has more segments to send. The device sends the next segment in the buffer.", kIn, 4);
const CFlowChartNode CTcpConnection_send_segment("CTcpConnection_",
    "The device sends a TCP [[FLAGS]] segment.", kOut, 4);
const CFlowChartNode CTcpConnection_server_port_syn_only("CTcpConnection_",
    "The server port accepts only SYN segments. The device sends back a RST and drops the segment.", kIn, 4);
const CFlowChartNode CTcpConnection_set_state_in("CTcpConnection_",
    "The device sets the connection state to [[STATE]].", kIn, 4);
const CFlowChartNode CTcpConnection_set_state_out("CTcpConnection_",
    "The device sets the connection state to [[STATE]].", kOut, 4);
const CFlowChartNode CTcpConnection_take_from_buffer("CTcpConnection_",
    "The device takes out the data from the buffer.", kOut, 4);
const CFlowChartNode CTcpConnection_unexpected_sequence("CTcpConnection_",
    "The TCP segment has an unexpected sequence number. The device drops the segment.", kIn, 4);
const CFlowChartNode CTcpConnection_store_segment("CTcpConnection_",
    "The device receives a segmentation of data. It stores the data in the buffer.", kIn, 4);
// Every TCP process step has the same name as well.
const CFlowChartNode CTcpProcess_connect("CTcpProcess_",
    "The device tries to make a TCP connection to [[IP]] on port [[PORT]].", kOut, 4);
const CFlowChartNode CTcpProcess_invalid_destination("CTcpProcess_",
    "The destination IP address is not valid. The connection failed.", kOut, 4);
const CFlowChartNode CTcpProcess_no_connection("CTcpProcess_",
    "The requesting port or connection does not exist on this device. TCP sends back a RST+ACK and drops the segment.", kIn, 4);
const CFlowChartNode CTcpProcess_no_free_port("CTcpProcess_",
    "The device does not have any more available TCP ports. The connection failed.", kOut, 4);
const CFlowChartNode CTcpProcess_local_port_unavailable("CTcpProcess_",
    "The requested local TCP port is not available. The connection failed.", kOut, 4);
const CFlowChartNode CTcpProcess_invalid_header("CTcpProcess_",
    "The received segment is not a valid TCP header. The device drops it.", kIn, 4);
const CFlowChartNode CTcpProcess_port_in_use("CTcpProcess_",
    "The requested port [[PORT]] is already in use. The server port failed.", kOut, 4);
// clang-format on

const std::vector<const Traffic::CFlowChartNode*>& steps()
{
    static const std::vector<const Traffic::CFlowChartNode*> all {
        &CTcpConnection_request_accepted,
        &CTcpConnection_wait_ack_buffer,
        &CTcpConnection_close_connection,
        &CTcpConnection_close_server_port,
        &CTcpConnection_connected,
        &CTcpConnection_already_exists,
        &CTcpConnection_refused,
        &CTcpConnection_reset,
        &CTcpConnection_decap_data,
        &CTcpConnection_disconnected,
        &CTcpConnection_not_established,
        &CTcpConnection_old_sequence,
        &CTcpConnection_encap_data,
        &CTcpConnection_expected_sequence,
        &CTcpConnection_max_retransmissions,
        &CTcpConnection_expected_ack,
        &CTcpConnection_receive_data,
        &CTcpConnection_receive_segment_connection,
        &CTcpConnection_receive_segment_server_port,
        &CTcpConnection_process_refuses,
        &CTcpConnection_retransmit,
        &CTcpConnection_retransmission_timeout,
        &CTcpConnection_data_too_large,
        &CTcpConnection_send_next_segment,
        &CTcpConnection_send_segment,
        &CTcpConnection_server_port_syn_only,
        &CTcpConnection_set_state_in,
        &CTcpConnection_set_state_out,
        &CTcpConnection_take_from_buffer,
        &CTcpConnection_unexpected_sequence,
        &CTcpConnection_store_segment,
        &CTcpProcess_connect,
        &CTcpProcess_invalid_destination,
        &CTcpProcess_no_connection,
        &CTcpProcess_no_free_port,
        &CTcpProcess_local_port_unavailable,
        &CTcpProcess_invalid_header,
        &CTcpProcess_port_in_use,
    };
    return all;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    static const std::vector<const Activity::CCheckItem*> none;
    return none;
}

} // namespace Catalogue::Tcp
