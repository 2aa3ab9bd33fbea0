#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

// Explanation steps and check items of the web client and the web server.
namespace Catalogue::Http {

// Web client; all four are named CHttpClient_send_url_request.
extern const Traffic::CFlowChartNode CHttpClient_send_url_request_send_request;
extern const Traffic::CFlowChartNode CHttpClient_send_url_request_connect;
extern const Traffic::CFlowChartNode CHttpClient_send_url_request_receive_reply;
extern const Traffic::CFlowChartNode CHttpClient_send_url_request_receive_error;

// Web server check items: the root of its subtree and its one child.
extern const Activity::CCheckItem kItemHttp;
extern const Activity::CCheckItem kItemHttpEnable;

// Web server.
extern const Traffic::CFlowChartNode CHttpServer_sending_page;
extern const Traffic::CFlowChartNode CHttpServer_sending_page_not_found;
extern const Traffic::CFlowChartNode CHttpServer_send_url_request_unauthorized;
extern const Traffic::CFlowChartNode CHttpServer_send_url_request_received;

// Every step and check item of this family, in construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Http
