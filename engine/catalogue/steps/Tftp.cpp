/*
 * Defines the fixed explanation steps for TFTP clients, servers and transfers, and the two check
 * items of the TFTP server. The objects hold no protocol logic: code that handles TFTP picks the
 * constant that fits what happened, or walks the whole family through steps() and checkItems().
 * Both routes lead to the same objects, because the lists store addresses and not copies. The
 * header's extern declarations are needed here, since a const at namespace scope would otherwise
 * be visible in this source file only.
 */
#include "engine/catalogue/steps/Tftp.h"

namespace Catalogue::Tftp {

using Activity::CCheckItem;
using Traffic::CFlowChartNode;

// Built in this order; texts are the text table's source texts.
// clang-format off
const CFlowChartNode CTftpClient_start_read("CTftpClient_start_read", "The TFTP client starts a read session with the TFTP server.", CFlowChartNode::kOut, 7);
const CFlowChartNode CTftpClient_start_write("CTftpClient_start_write", "The TFTP client starts a write session with the TFTP server.", CFlowChartNode::kOut, 7);
// Key first, label second, and here they differ: "TFTP" identifies the item while "TFTP Server" is
// what is shown. The label can be reworded on its own; a new key would no longer match trees saved
// with the old one.
const CCheckItem kItemTftp("TFTP", "TFTP Server");
const CCheckItem kItemTftpEnable("TFTP Enable", "TFTP Enable");
// From here on several steps share one name string, so the name cannot tell an invalid request
// from a read or a write. Only the constant, its text and its direction do.
const CFlowChartNode CTftpServer_resend_file_request_invalid("CTftpServer_resend_file_request", "The received UDP segment is not a valid TFTP request. The device drops the segment.", CFlowChartNode::kIn, 7);
const CFlowChartNode CTftpServer_resend_file_request_read("CTftpServer_resend_file_request", "The TFTP server receives a TFTP read request from the TFTP client.", CFlowChartNode::kIn, 7);
const CFlowChartNode CTftpServer_resend_file_request_write("CTftpServer_resend_file_request", "The TFTP server receives a TFTP write request from the TFTP client.", CFlowChartNode::kIn, 7);
const CFlowChartNode CTftpServer_resend_file_request_not_found("CTftpServer_resend_file_request", "The TFTP server does not have the requested file. It sends back a TFTP error message to the TFTP client.", CFlowChartNode::kOut, 7);
const CFlowChartNode CTftpServer_resend_file_request_receiving("CTftpServer_resend_file_request", "The TFTP server starts receiving the file from the TFTP client.", CFlowChartNode::kOut, 7);
const CFlowChartNode CTftpServer_resend_file_request_sending("CTftpServer_resend_file_request", "The TFTP server has the requested file. It starts sending the file to the TFTP client.", CFlowChartNode::kOut, 7);
const CFlowChartNode CTftpSession_last_segment("CTftpSession", "The TFTP segment is the last one of the session.", CFlowChartNode::kIn, 7);
const CFlowChartNode CTftpSession_invalid_segment("CTftpSession", "The received UDP segment is not a valid TFTP segment. The device drops the segment.", CFlowChartNode::kIn, 7);
const CFlowChartNode CTftpSession_receive_ack("CTftpSession", "The device receives a TFTP ACK segment.", CFlowChartNode::kIn, 7);
// Same name and sentence as CTftpSession_send_data_out; the two differ in direction alone. Use
// this one where the DATA segment is explained on the incoming side, for instance as the answer to
// a received segment.
const CFlowChartNode CTftpSession_send_data_in("CTftpSession", "The device sends a TFTP DATA segment.", CFlowChartNode::kIn, 7);
const CFlowChartNode CTftpSession_receive_error("CTftpSession", "The device receives a TFTP ERROR segment. It stops the TFTP session.", CFlowChartNode::kIn, 7);
const CFlowChartNode CTftpSession_unexpected_segment("CTftpSession", "The device is not expecting the received TFTP segment. It drops the segment.", CFlowChartNode::kIn, 7);
const CFlowChartNode CTftpSession_unexpected_request("CTftpSession", "The device receives a TFTP request, but it is not expecting one. It drops the segment.", CFlowChartNode::kIn, 7);
const CFlowChartNode CTftpSession_timeout_resend("CTftpSession", "The device times out waiting for a TFTP reply. It resends the previous segment.", CFlowChartNode::kOut, 7);
const CFlowChartNode CTftpSession_send_ack("CTftpSession", "The device sends a TFTP ACK segment.", CFlowChartNode::kOut, 7);
const CFlowChartNode CTftpSession_send_data_out("CTftpSession", "The device sends a TFTP DATA segment.", CFlowChartNode::kOut, 7);
const CFlowChartNode CTftpSession_send_request("CTftpSession", "The TFTP client sends a TFTP request to the TFTP server.", CFlowChartNode::kOut, 7);
// clang-format on

const std::vector<const CFlowChartNode*>& steps()
{
    // Built once, on the first call, and C++ makes that first call safe across threads. The vector
    // takes only addresses, so it can be filled before the nodes themselves are constructed, but
    // the nodes must not be read that early. A new step has to be entered here by hand, at the
    // place that matches its definition above.
    static const std::vector<const CFlowChartNode*> list {
        &CTftpClient_start_read,
        &CTftpClient_start_write,
        &CTftpServer_resend_file_request_invalid,
        &CTftpServer_resend_file_request_read,
        &CTftpServer_resend_file_request_write,
        &CTftpServer_resend_file_request_not_found,
        &CTftpServer_resend_file_request_receiving,
        &CTftpServer_resend_file_request_sending,
        &CTftpSession_last_segment,
        &CTftpSession_invalid_segment,
        &CTftpSession_receive_ack,
        &CTftpSession_send_data_in,
        &CTftpSession_receive_error,
        &CTftpSession_unexpected_segment,
        &CTftpSession_unexpected_request,
        &CTftpSession_timeout_resend,
        &CTftpSession_send_ack,
        &CTftpSession_send_data_out,
        &CTftpSession_send_request,
    };
    return list;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    // The two items are defined between the client and server steps, yet are listed apart from
    // them because the types differ.
    static const std::vector<const CCheckItem*> list {
        &kItemTftp,
        &kItemTftpEnable,
    };
    return list;
}

} // namespace Catalogue::Tftp
