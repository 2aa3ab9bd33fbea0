#include "engine/catalogue/steps/Http.h"

#include "AppStepRows.h"

using namespace AppSteps;
namespace C = Catalogue::Http;

TEST(HttpCatalogue, CountsOfStepsAndItems)
{
    EXPECT_EQ(C::steps().size(), 8u);
    EXPECT_EQ(C::checkItems().size(), 2u);
    expectDistinctSteps(C::steps());
    EXPECT_TRUE(allOnLayer(C::steps(), 7));
}

TEST(HttpCatalogue, StepsByteForByte)
{
    expectSteps(C::steps(),
        {
            { &C::CHttpClient_send_url_request_send_request, "CHttpClient_send_url_request", kOut, 7,
                "The HTTP client sends a HTTP request to the server." },
            { &C::CHttpClient_send_url_request_connect, "CHttpClient_send_url_request", kOut, 7,
                "The HTTP client makes a connection to the server." },
            { &C::CHttpClient_send_url_request_receive_reply, "CHttpClient_send_url_request", kIn, 7,
                "The HTTP client receives a HTTP reply from the server. It displays the page in the web "
                "browser." },
            { &C::CHttpClient_send_url_request_receive_error, "CHttpClient_send_url_request", kIn, 7,
                "The HTTP client receives a HTTP error message from the server." },
            { &C::CHttpServer_sending_page_not_found, "CHttpServer_sending_page_not_found", kOut, 7,
                "The requesting page does not exist on the server. The server sends back an error message "
                "to the client." },
            { &C::CHttpServer_send_url_request_unauthorized, "CHttpServer_send_url_request", kOut, 7,
                "The username and password in the HTTP request is not correct. The server sends back an "
                "unauthorized error message to the client." },
            { &C::CHttpServer_send_url_request_received, "CHttpServer_send_url_request", kIn, 7,
                "The server receives a HTTP request." },
        });
}

TEST(HttpCatalogue, ClientStepsShareANameButNotATextTwoInEachColumn)
{
    const auto client = named(C::steps(), "CHttpClient_send_url_request");
    ASSERT_EQ(client.size(), 4u);
    EXPECT_EQ(distinctTexts(client), 4u);
    EXPECT_EQ(countDirection(client, kIn), 2u);
    EXPECT_EQ(countDirection(client, kOut), 2u);
}

TEST(HttpCatalogue, ServerItemsKeyDiffersFromLabel)
{
    expectItems(C::checkItems(),
        {
            { &C::kItemHttp, "HTTP", "HTTP Server" },
            { &C::kItemHttpEnable, "HTTP Enable", "HTTP Enable" },
        });
}
