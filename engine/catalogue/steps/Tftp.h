#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

// Explanation steps and check items of the TFTP client, the TFTP server and TFTP transfers.
namespace Catalogue::Tftp {

// TFTP client.
extern const Traffic::CFlowChartNode CTftpClient_start_read;
extern const Traffic::CFlowChartNode CTftpClient_start_write;

// TFTP server check items: the root of its subtree and its one child.
extern const Activity::CCheckItem kItemTftp;
extern const Activity::CCheckItem kItemTftpEnable;

// TFTP server; all six are named CTftpServer_resend_file_request.
extern const Traffic::CFlowChartNode CTftpServer_resend_file_request_invalid;
extern const Traffic::CFlowChartNode CTftpServer_resend_file_request_read;
extern const Traffic::CFlowChartNode CTftpServer_resend_file_request_write;
extern const Traffic::CFlowChartNode CTftpServer_resend_file_request_not_found;
extern const Traffic::CFlowChartNode CTftpServer_resend_file_request_receiving;
extern const Traffic::CFlowChartNode CTftpServer_resend_file_request_sending;

// One TFTP transfer; all eleven are named CTftpSession.
extern const Traffic::CFlowChartNode CTftpSession_last_segment;
extern const Traffic::CFlowChartNode CTftpSession_invalid_segment;
extern const Traffic::CFlowChartNode CTftpSession_receive_ack;
extern const Traffic::CFlowChartNode CTftpSession_send_data_in;
extern const Traffic::CFlowChartNode CTftpSession_receive_error;
extern const Traffic::CFlowChartNode CTftpSession_unexpected_segment;
extern const Traffic::CFlowChartNode CTftpSession_unexpected_request;
extern const Traffic::CFlowChartNode CTftpSession_timeout_resend;
extern const Traffic::CFlowChartNode CTftpSession_send_ack;
extern const Traffic::CFlowChartNode CTftpSession_send_data_out;
extern const Traffic::CFlowChartNode CTftpSession_send_request;

// Every step and check item of this family, in construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Tftp
