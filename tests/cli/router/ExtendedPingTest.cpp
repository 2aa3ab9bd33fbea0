#include "cli/engine/Line.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace ExtendedPingCases {
namespace {

// The ping bench: a router whose ICMP process sends into a peer that the test answers.
class ExtendedPing : public ::testing::Test
{
protected:
    std::string run(const std::string& keys)
    {
        b.type(keys);
        return b.screen.take();
    }

    RouterKit::CPingBench b;
};

TEST_F(ExtendedPing, DefaultsEverywhereSendFiveEchoesOfHundredBytes)
{
    EXPECT_EQ(run("ping\r"), "ping\nProtocol [ip]: ");
    EXPECT_EQ(run("\r"), "\nTarget IP address: ");
    EXPECT_EQ(run("10.0.0.2\r"), "10.0.0.2\nRepeat count [5]: ");
    EXPECT_EQ(run("\r"), "\nDatagram size [100]: ");
    EXPECT_EQ(run("\r"), "\nTimeout in seconds [2]: ");
    EXPECT_EQ(run("\r"), "\nExtended commands [n]: ");
    EXPECT_EQ(run("\r"), "\nSweep range of sizes [n]: ");
    EXPECT_EQ(run("\r"),
        "\nType escape sequence to abort.\nSending 5, 100-byte ICMP Echos to 10.0.0.2, timeout is 2 seconds:\n");
    b.time.runFor(20000);
    EXPECT_EQ(b.peer.destinations.size(), 5u);
    EXPECT_EQ(run(""), ".....\nSuccess rate is 0 percent (0/5)\n\nRouter#");
}

TEST_F(ExtendedPing, NumbersOutOfRangeRepeatTheQuestion)
{
    struct CRow
    {
        const char* question;
        const char* typed;
        bool accepted;
    };
    const std::vector<CRow> rows = {
        { "Repeat count [5]: ", "0", false },
        { "Repeat count [5]: ", "-1", false },
        { "Repeat count [5]: ", "5x", false },
        { "Repeat count [5]: ", "2147483648", false },
        { "Repeat count [5]: ", "2147483647", true },
        { "Datagram size [100]: ", "35", false },
        { "Datagram size [100]: ", "18025", false },
        { "Datagram size [100]: ", "36", true },
        { "Timeout in seconds [2]: ", "3601", false },
        { "Timeout in seconds [2]: ", "abc", false },
        { "Timeout in seconds [2]: ", "0", true },
    };
    const std::map<std::string, std::string> messages = {
        { "Repeat count [5]: ", "% A decimal number between 1 and 2147483647." },
        { "Datagram size [100]: ", "% A decimal number between 36 and 18024." },
        { "Timeout in seconds [2]: ", "% A decimal number between 0 and 3600." },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(std::string(row.question) + row.typed);
        run("\x03");
        b.console().setMode("enable", true);
        run("ping\r\r10.0.0.2\r");
        for (const char* earlier : { "Repeat count [5]: ", "Datagram size [100]: " }) {
            if (earlier == std::string(row.question))
                break;
            run("\r");
        }
        const std::string out = run(std::string(row.typed) + "\r");
        if (row.accepted)
            EXPECT_EQ(out.find(messages.at(row.question)), std::string::npos) << out;
        else
            EXPECT_EQ(out, std::string(row.typed) + "\n" + messages.at(row.question) + "\n" + row.question);
    }
}

TEST_F(ExtendedPing, AWrongProtocolOrTargetEndsTheDialogue)
{
    EXPECT_EQ(run("ping\rappletalk\r"),
        "ping\nProtocol [ip]: appletalk\n% Unknown protocol - \"appletalk\", type \"ping ?\" for help\n\nRouter#");
    EXPECT_EQ(run("ping\r\r\r"), "ping\nProtocol [ip]: \nTarget IP address: \n% Bad IP address\n\nRouter#");
    EXPECT_EQ(run("ping\r\r10.0.0.2\r\r\x03"),
        "ping\nProtocol [ip]: \nTarget IP address: 10.0.0.2\nRepeat count [5]: \nDatagram size [100]: \nRouter#");
    EXPECT_TRUE(b.peer.destinations.empty());
    EXPECT_EQ(b.console().getCurrentModeName(), "enable");
}

TEST_F(ExtendedPing, TheExtendedOptionsTakeOnlyWhatIsSupported)
{
    run("ping\r\r10.0.0.2\r\r\r\r");
    EXPECT_EQ(run("maybe\r"), "maybe\n% Please answer 'yes' or 'no'.\nExtended commands [n]: ");
    EXPECT_EQ(run("y\r"), "y\nSource address or interface: ");
    EXPECT_EQ(run("10.9.9.9\r"), "10.9.9.9\n% Invalid source\nSource address or interface: ");
    EXPECT_EQ(run("\r"), "\nType of service [0]: ");
    EXPECT_EQ(run("7\r"), "7\nSet DF bit in IP header? [no]: ");
    EXPECT_EQ(run("yes\r"),
        "yes\n% This version of Corvalumenix does not support this option.\nSet DF bit in IP header? [no]: ");
    EXPECT_EQ(run("\r"), "\nValidate reply data? [no]: ");
    EXPECT_EQ(run("n\r"), "n\nData pattern [0xABCD]: ");
    EXPECT_EQ(run("0x1234\r"), "0x1234\nInvalid pattern, try again.\nData pattern [0xABCD]: ");
    EXPECT_EQ(run("7\r"), "7\n% This version of Corvalumenix does not support this option.\nData pattern [0xABCD]: ");
    EXPECT_EQ(run("0XABCD\r"), "0XABCD\nLoose, Strict, Record, Timestamp, Verbose[none]: ");
    EXPECT_EQ(run("t\r"),
        "t\n% This version of Corvalumenix does not support this option.\n"
        "Loose, Strict, Record, Timestamp, Verbose[none]: ");
    EXPECT_EQ(run("x\r"), "x\n% No such option - \"x\"\nLoose, Strict, Record, Timestamp, Verbose[none]: ");
    EXPECT_EQ(run("n\r"), "n\nSweep range of sizes [n]: ");
    EXPECT_EQ(run("y\r"),
        "y\n% This version of Corvalumenix does not support this option.\nSweep range of sizes [n]: ");
}

} // namespace
} // namespace ExtendedPingCases
