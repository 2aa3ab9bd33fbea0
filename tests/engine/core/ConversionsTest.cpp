/*
 * Checks the conversions between text and values in both directions, above all where a number is
 * refused: at the limits of each type, at signs and blanks and at left-over characters. The
 * integer cases share one table, for which converter() hides the type and turns a thrown
 * CInvalidConversion into an empty result, so success and refusal are compared alike. The locale
 * test changes global state and puts it back itself.
 */
#include "engine/core/Conversions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <locale>
#include <optional>

namespace ConversionsCases {

namespace {

// Runs a conversion and gives its value, or nothing when it threw.
template <typename T>
std::optional<T> tryFromString(const std::string& text, bool wholeText)
{
    try {
        return fromString<T>(text, wholeText);
    } catch (const Util::CInvalidConversion&) {
        // Only the expected exception becomes an empty result; any other type passes through and
        // fails the test.
        return std::nullopt;
    }
}

// The function object hides the target type, so one table can mix types. The type field serves
// only the trace message.
struct NumberCase {
    const char* type;
    std::function<std::optional<long long>(const std::string&, bool)> convert;
    std::string text;
    bool wholeText;
    std::optional<long long> expected; // nothing: must throw
};

// Widens the result to long long, which holds each value of the types in the table. The range of
// unsigned long long does not fit, so its limits have a test of their own.
template <typename T>
std::function<std::optional<long long>(const std::string&, bool)> converter()
{
    return [](const std::string& text, bool wholeText) -> std::optional<long long> {
        if (auto value = tryFromString<T>(text, wholeText))
            return static_cast<long long>(*value);
        return std::nullopt;
    };
}

} // namespace

TEST(FromString, ReadsNumbersAndRefusesEverythingElse)
{
    const auto u = converter<unsigned int>();
    const auto i = converter<int>();
    const auto us = converter<unsigned short>();
    const auto s = converter<short>();
    const auto uc = converter<unsigned char>();
    const auto ll = converter<long long>();
    const std::optional<long long> fails;

    // Unsigned types take digits only, so a leading blank, "+42" and even "-0" are refused, while
    // signed types accept a leading blank or plus sign. Without wholeText the text may go on
    // behind the number, but it must still begin with one. Values out of range fail and do not
    // wrap, and unsigned char is read as a number: "65" gives 65.
    const NumberCase cases[] = {
        { "unsigned", u, "42", true, 42 },
        { "unsigned", u, "0", true, 0 },
        { "unsigned", u, "007", true, 7 },
        { "unsigned", u, "4294967295", true, 4294967295LL },
        { "unsigned", u, "42 ", true, fails },
        { "unsigned", u, "42x", true, fails },
        { "unsigned", u, " 42", true, fails },
        { "unsigned", u, "+42", true, fails },
        { "unsigned", u, "-1", true, fails },
        { "unsigned", u, "-0", true, fails },
        { "unsigned", u, "4294967296", true, fails },
        { "unsigned", u, "99999999999999999999999", true, fails },
        { "unsigned", u, "", true, fails },
        { "unsigned", u, "x", true, fails },
        { "unsigned", u, "42x", false, 42 },
        { "unsigned", u, "42 ", false, 42 },
        { "unsigned", u, " 42", false, fails },
        { "unsigned", u, "-1", false, fails },
        { "int", i, " -5", true, -5 },
        { "int", i, "+5", true, 5 },
        { "int", i, "2147483647", true, 2147483647LL },
        { "int", i, "-2147483648", true, -2147483648LL },
        { "int", i, "2147483648", true, fails },
        { "int", i, "-2147483649", true, fails },
        { "int", i, "99999999999", true, fails },
        { "int", i, "-5 ", true, fails },
        { "int", i, "-", true, fails },
        { "int", i, " ", true, fails },
        { "unsigned short", us, "65535", true, 65535 },
        { "unsigned short", us, "65536", true, fails },
        { "unsigned short", us, "-1", true, fails },
        { "short", s, "-32768", true, -32768 },
        { "short", s, "32768", true, fails },
        { "unsigned char", uc, "255", true, 255 },
        { "unsigned char", uc, "65", true, 65 },
        { "unsigned char", uc, "300", true, fails },
        { "unsigned char", uc, "-1", true, fails },
        { "long long", ll, "-9223372036854775808", true, INT64_MIN },
        { "long long", ll, "9223372036854775808", true, fails },
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " \"" + c.text + "\"" + (c.wholeText ? " whole" : " prefix"));
        EXPECT_EQ(c.convert(c.text, c.wholeText), c.expected);
    }
}

TEST(FromString, WideUnsignedLimitsAreExact)
{
    EXPECT_EQ(fromString<unsigned long long>("18446744073709551615"), UINT64_MAX);
    EXPECT_THROW(fromString<unsigned long long>("18446744073709551616"), Util::CInvalidConversion);
    // Standard stream extraction accepts a minus sign for unsigned types and wraps the value, so
    // the refusal has to be made explicitly.
    EXPECT_THROW(fromString<unsigned long long>("-1"), Util::CInvalidConversion);
}

TEST(FromString, FailureNamesTheTypeAndTheText)
{
    try {
        fromString<unsigned int>("42x");
        FAIL() << "no exception";
    } catch (const Util::CEngineException& e) { // callers may catch the base type
        // The message quotes the whole input, including the "42" that could have been read.
        EXPECT_STREQ(e.what(), "fromString<unsigned int>(42x)");
    }
}

TEST(FromString, NonIntegerTypesFollowTheStream)
{
    EXPECT_DOUBLE_EQ(fromString<double>("1.5"), 1.5);
    // Called with one argument, the conversion insists on the whole text, so a single trailing
    // blank is enough to fail.
    EXPECT_THROW(fromString<double>("1.5 "), Util::CInvalidConversion);
    EXPECT_THROW(fromString<double>("abc"), Util::CInvalidConversion);
    // A plain char is read as one character, unlike unsigned char, which is read as a number.
    EXPECT_EQ(fromString<char>("A"), 'A');
    EXPECT_THROW(fromString<char>("AB"), Util::CInvalidConversion);
}

TEST(ToString, WritesWithDefaultFormatting)
{
    EXPECT_EQ(toString<unsigned int>(0), "0");
    EXPECT_EQ(toString<unsigned int>(4294967295u), "4294967295");
    EXPECT_EQ(toString<char>('A'), "A");
    EXPECT_EQ(toString<int>(-5), "-5");
    EXPECT_EQ(toString<short>(-32768), "-32768");
    EXPECT_EQ(toString<unsigned short>(65535), "65535");
    EXPECT_EQ(toString<double>(0.1), "0.1");
    EXPECT_EQ(toString<double>(2.0), "2");
    EXPECT_EQ(toString<std::string>("as is"), "as is");
    EXPECT_EQ(toString<std::int64_t>(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(toString<std::uint64_t>(UINT64_MAX), "18446744073709551615");
    // Octets are numbers, not raw bytes.
    EXPECT_EQ(toString<unsigned char>(200), "200");
    EXPECT_EQ(fromString<unsigned char>(toString<unsigned char>(7)), 7);
}

namespace {

// Groups digits in threes with a comma. A stream that used this locale would write 1234567 as
// "1,234,567" and read "1,234" as 1234.
struct GroupingPunct : std::numpunct<char> {
    char do_thousands_sep() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
};

} // namespace

TEST(Conversions, IgnoreAGroupingGlobalLocale)
{
    // The locale owns the new facet and deletes it with its last reference, so no delete is needed
    // here.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GroupingPunct));
    const std::string written = toString<int>(1234567);
    std::optional<int> read = tryFromString<int>("1,234", true);
    // The old locale returns before the checks, so that neither gtest's own output nor later tests
    // run with grouping.
    std::locale::global(previous);

    EXPECT_EQ(written, "1234567");
    EXPECT_FALSE(read.has_value());
}

} // namespace ConversionsCases
