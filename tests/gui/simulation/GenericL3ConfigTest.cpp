/*
 * Checks the configuration page for generic layer 3 traffic: its fixed texts, limits and tab
 * order, its typed getters, and the single message that validate() shows for bad input. The
 * fixture owns one page per test and a prompt that records messages. fill() sets the text and
 * visibility of the five fields, then check() runs validate() and turns the recorded message into
 * one string to compare. The cases show that hidden fields are skipped and that a badly formed TTL
 * is reported ahead of a bad address.
 */
#include "gui/simulation/GenericL3Config.h"
#include "tests/gui/support/GuiKit.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace GenericL3ConfigCases {

namespace {

class GenericL3ConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GuiKit::startOnce();
        made = std::make_unique<CGenericL3Config>(nullptr, "Generic L3 Config");
    }

    // Fills the fields (a null text leaves the field hidden with its label).
    void fill(const char* address, const char* ttl, const char* sequence, const char* source,
        const char* destination)
    {
        const std::pair<QLineEdit*, const char*> fields[] = { { page().m_txtIPAddress, address },
            { page().m_txtTTL, ttl }, { page().m_txtSeqNum, sequence }, { page().m_txtSrcPort, source },
            { page().m_txtDestPort, destination } };
        for (const auto& [field, text] : fields) {
            // No test here shows the page, so its fields are not visible in Qt's sense; the hidden
            // flag set here is what tells a field in use from one left out.
            field->setHidden(text == nullptr);
            field->setText(text ? QString::fromLatin1(text) : QString());
        }
    }
    // The one message validate() showed, as "caption | text", or "" when it passed.
    std::string check()
    {
        // Drops what earlier calls recorded, so that one page can be checked many times in a test.
        prompt.calls.clear();
        const bool passed = page().validate();
        EXPECT_EQ(passed, prompt.calls.empty());
        if (prompt.calls.empty())
            return std::string();
        // These expectations do not stop the test, as a fatal assertion cannot be used in a
        // function that returns a value. Index 0 is there, since the empty case has returned.
        EXPECT_EQ(prompt.calls.size(), 1u);
        EXPECT_EQ(prompt.calls[0].kind, "critical");
        return (prompt.calls[0].caption + QStringLiteral(" | ") + prompt.calls[0].text).toStdString();
    }

    // Declared before the page, so it is destroyed after it.
    GuiKit::CRecordingPrompt prompt;
    std::unique_ptr<CGenericL3Config> made;
    CGenericL3Config& page() { return *made; }
};

namespace {
// The next widget after `from` in the focus chain that takes focus by Tab.
QWidget* nextTabStop(QWidget* from)
{
    QWidget* next = from->nextInFocusChain();
    // The chain is a ring, so the walk ends: if no other widget takes Tab it comes back to the
    // start and returns that. The mask is needed because Qt::StrongFocus holds the TabFocus bit
    // among others.
    while (next != from && (next->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
        next = next->nextInFocusChain();
    return next;
}
} // namespace

TEST_F(GenericL3ConfigTest, TheFormHasItsFieldsLimitsAndTabOrder)
{
    EXPECT_EQ(page().objectName(), QStringLiteral("Generic L3 Config"));
    EXPECT_EQ(page().windowTitle(), QStringLiteral("Generic Configuration"));
    EXPECT_EQ(page().m_ipAddressLabel->text(), QStringLiteral("Destination IP Address:"));
    EXPECT_EQ(page().m_destPortLabel->text(), QStringLiteral("Destination Port:"));
    EXPECT_EQ(page().m_txtIPAddress->maxLength(), 15);
    EXPECT_EQ(page().m_txtTTL->maxLength(), 3);
    EXPECT_EQ(page().m_txtSrcPort->maxLength(), 5);
    EXPECT_EQ(page().m_txtTTL->minimumWidth(), 40);
    EXPECT_EQ(page().m_txtTTL->maximumWidth(), 40);
    EXPECT_EQ(page().palette().color(QPalette::Window), QColor(248, 248, 248));
    EXPECT_EQ(nextTabStop(page().m_txtIPAddress), page().m_txtTTL);
    EXPECT_EQ(nextTabStop(page().m_txtTTL), page().m_txtSeqNum);
    EXPECT_EQ(nextTabStop(page().m_txtSrcPort), page().m_txtDestPort);
    CBaseGenericL3Config form;
    EXPECT_EQ(form.objectName(), QStringLiteral("CBaseGenericL3Config"));

    page().setDestinationAddress(CIpAddress(std::string("192.168.1.2")));
    EXPECT_EQ(page().m_txtIPAddress->text(), QStringLiteral("192.168.1.2"));
    EXPECT_EQ(page().destinationAddress(), CIpAddress(std::string("192.168.1.2")));
    page().m_txtTTL->setText(QStringLiteral("32"));
    page().m_txtSrcPort->setText(QStringLiteral("x1"));
    EXPECT_EQ(page().ttl(), 32u);
    // Text that is no number reads as 0 here; turning it down is left to validate().
    EXPECT_EQ(page().sourcePort(), 0u);
    page().m_txtIPAddress->setText(QStringLiteral("10.0.0"));
    EXPECT_FALSE(page().destinationAddress().isValid());
}

TEST_F(GenericL3ConfigTest, OnlyVisibleFieldsAreCheckedFormatFirstThenAddressThenRange)
{
    struct CCase
    {
        const char* address;
        const char* ttl;
        const char* sequence;
        const char* source;
        const char* destination;
        const char* message;
    };
    // A null pointer hides a field and an empty message means the input passes. Signs and blanks
    // count as format errors, although Qt's own number parsing takes +32 and a leading blank.
    // Twenty digits are more than 64 bits hold, yet the answer must be the range message, so an
    // overflow may not pass for bad format or wrap to a small number. Limits are tried from both
    // sides: port 65535 passes and 65536 fails.
    const CCase cases[] = {
        // A ping: the ports are hidden and empty.
        { "10.0.0.1", "32", "1", nullptr, nullptr, "" },
        // Another application: the sequence number is hidden.
        { "10.0.0.1", "0", nullptr, "1025", "65535", "" },
        { "10.0.0.1", "256", nullptr, "1025", "80",
            "Invalid TTL -- Corvalumenix 4.11 | The TTL is out of range. It must be between 0 and 255." },
        { "10.0.0.1", "32", nullptr, "1025", "65536",
            "Invalid Destination Port -- Corvalumenix 4.11 | The destination port is out of range. It must "
            "be "
            "between 1 and 65535." },
        { "10.0.0.1", "32", nullptr, "0", "80",
            "Invalid Source Port -- Corvalumenix 4.11 | The source port is out of range. It must be between "
            "1 "
            "and 65535." },
        { "10.0.0.1", "32", nullptr, "1234a", "80",
            "Invalid Source Port -- Corvalumenix 4.11 | Enter a valid source port. Valid range is 1 to "
            "65535." },
        { "10.0.0.1", "+32", "1", nullptr, nullptr,
            "Invalid TTL -- Corvalumenix 4.11 | Enter a valid TTL. Valid range is 0 to 255." },
        { "10.0.0.1", "32", " 7", nullptr, nullptr,
            "Invalid Sequence Number -- Corvalumenix 4.11 | Enter a valid sequence number. Valid range is 1 "
            "to "
            "65535" },
        { "10.0.0.1", "32", "99999999999999999999", nullptr, nullptr,
            "Invalid Sequence Number -- Corvalumenix 4.11 | The sequence number is out of range. It must be "
            "between 1 and 65535." },
        { "", "32", "1", nullptr, nullptr,
            "Invalid IP -- Corvalumenix 4.11 | The destination IP address is invalid." },
        // Both wrong: only the TTL is told.
        { "10.0.0", "(3)", "1", nullptr, nullptr,
            "Invalid TTL -- Corvalumenix 4.11 | Enter a valid TTL. Valid range is 0 to 255." },
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.message);
        // fill() writes all five fields each time, so nothing carries over between cases although
        // the page is the same.
        fill(c.address, c.ttl, c.sequence, c.source, c.destination);
        EXPECT_EQ(check(), c.message);
    }
    // A failure leaves the fields as typed.
    EXPECT_EQ(page().m_txtTTL->text(), QStringLiteral("(3)"));
}

} // namespace

} // namespace GenericL3ConfigCases
