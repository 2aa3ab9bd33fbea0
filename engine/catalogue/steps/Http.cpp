#include "engine/catalogue/steps/Http.h"

namespace Catalogue::Http {

using Activity::CCheckItem;
using Traffic::CFlowChartNode;

// Built in this order; texts are the text table's source texts.
// clang-format off
const CFlowChartNode CHttpClient_send_url_request_send_request("CHttpClient_send_url_request", "The HTTP client sends a HTTP request to the server.", CFlowChartNode::kOut, 7);
const CFlowChartNode CHttpClient_send_url_request_connect("CHttpClient_send_url_request", "The HTTP client makes a connection to the server.", CFlowChartNode::kOut, 7);
const CFlowChartNode CHttpClient_send_url_request_receive_reply("CHttpClient_send_url_request", "The HTTP client receives a HTTP reply from the server. It displays the page in the web browser.", CFlowChartNode::kIn, 7);
const CFlowChartNode CHttpClient_send_url_request_receive_error("CHttpClient_send_url_request", "The HTTP client receives a HTTP error message from the server.", CFlowChartNode::kIn, 7);
const CCheckItem kItemHttp("HTTP", "HTTP Server");
const CCheckItem kItemHttpEnable("HTTP Enable", "HTTP Enable");
const CFlowChartNode CHttpServer_sending_page("CHttpServer_sending_page", "The server sends back a HTTP reply to the client.", CFlowChartNode::kOut, 7);
const CFlowChartNode CHttpServer_sending_page_not_found("CHttpServer_sending_page_not_found", "The requesting page does not exist on the server. The server sends back an error message to the client.", CFlowChartNode::kOut, 7);
const CFlowChartNode CHttpServer_send_url_request_unauthorized("CHttpServer_send_url_request", "The username and password in the HTTP request is not correct. The server sends back an unauthorized error message to the client.", CFlowChartNode::kOut, 7);
const CFlowChartNode CHttpServer_send_url_request_received("CHttpServer_send_url_request", "The server receives a HTTP request.", CFlowChartNode::kIn, 7);
// clang-format on

const std::vector<const CFlowChartNode*>& steps()
{
    static const std::vector<const CFlowChartNode*> list {
        &CHttpClient_send_url_request_send_request,
        &CHttpClient_send_url_request_connect,
        &CHttpClient_send_url_request_receive_reply,
        &CHttpClient_send_url_request_receive_error,
        &CHttpServer_sending_page,
        &CHttpServer_sending_page_not_found,
        &CHttpServer_send_url_request_unauthorized,
        &CHttpServer_send_url_request_received,
    };
    return list;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    static const std::vector<const CCheckItem*> list {
        &kItemHttp,
        &kItemHttpEnable,
    };
    return list;
}

} // namespace Catalogue::Http
