/*
 * Checks the HTTP catalogue of eight layer 7 steps and two check items. Rows fix the details of
 * seven steps, and the step at index 4 is covered by the total, distinctness and layer checks. The
 * client steps share one name, so a further test looks at them as a group. Both items are compared
 * by key and label.
 */
#include "engine/catalogue/steps/Http.h"

#include "tests/engine/catalogue/steps/StepRows.h"

namespace HttpSteps {

using namespace CatalogueTest;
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
            { &C::CHttpClient_send_url_request_send_request, 0, "CHttpClient_send_url_request",
                "The HTTP client sends a HTTP request to the server.", kOut, 7 },
            { &C::CHttpClient_send_url_request_connect, 1, "CHttpClient_send_url_request",
                "The HTTP client makes a connection to the server.", kOut, 7 },
            { &C::CHttpClient_send_url_request_receive_reply, 2, "CHttpClient_send_url_request",
                "The HTTP client receives a HTTP reply from the server. It displays the page in the web "
                "browser.",
                kIn, 7 },
            { &C::CHttpClient_send_url_request_receive_error, 3, "CHttpClient_send_url_request",
                "The HTTP client receives a HTTP error message from the server.", kIn, 7 },
            { &C::CHttpServer_sending_page_not_found, 5, "CHttpServer_sending_page_not_found",
                "The requesting page does not exist on the server. The server sends back an error message "
                "to the client.",
                kOut, 7 },
            { &C::CHttpServer_send_url_request_unauthorized, 6, "CHttpServer_send_url_request",
                "The username and password in the HTTP request is not correct. The server sends back an "
                "unauthorized error message to the client.",
                kOut, 7 },
            { &C::CHttpServer_send_url_request_received, 7, "CHttpServer_send_url_request",
                "The server receives a HTTP request.", kIn, 7 },
        });
}

TEST(HttpCatalogue, ClientStepsShareANameButNotATextTwoInEachColumn)
{
    const auto client = named(C::steps(), "CHttpClient_send_url_request");
    // Ends the test on a wrong group size, so the counts below don't report follow-on failures.
    ASSERT_EQ(client.size(), 4u);
    // Four texts for four steps means that no two client steps read alike, even though their names
    // do.
    EXPECT_EQ(distinctTexts(client), 4u);
    // Matches the rows above: indices 0 and 1 are outbound, 2 and 3 inbound.
    EXPECT_EQ(countDirection(client, kIn), 2u);
    EXPECT_EQ(countDirection(client, kOut), 2u);
}

TEST(HttpCatalogue, ServerItemsKeyDiffersFromLabel)
{
    // The key is what gets matched and the label is what is shown, so "HTTP" must not be changed
    // to "HTTP Server" to make the two agree.
    expectItems(C::checkItems(),
        {
            { &C::kItemHttp, 0, "HTTP", "HTTP Server" },
            { &C::kItemHttpEnable, 1, "HTTP Enable", "HTTP Enable" },
        });
}

} // namespace HttpSteps
