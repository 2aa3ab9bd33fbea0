#include "documents/ElapsedTime.h"

#include <gtest/gtest.h>

namespace ElapsedTimeCases {

namespace {

// Whole milliseconds: rounded to the second with the carry into minutes and hours, or truncated with the
// milliseconds shown, never a seconds field of 60 or half a second added.
TEST(ElapsedTime, SecondsRoundWithTheirCarryAndTheFractionIsTheMilliseconds)
{
    const struct {
        std::uint64_t ms;
        bool fraction;
        const char* text;
    } cases[] = { { 0, false, "00:00:00" }, { 499, false, "00:00:00" }, { 500, false, "00:00:01" },
        { 59600, false, "00:01:00" }, { 3599500, false, "01:00:00" }, { 3600000, false, "01:00:00" },
        { 360000000, false, "100:00:00" }, { 0, true, "00:00:00.000" }, { 1234, true, "00:00:01.234" },
        { 59999, true, "00:00:59.999" }, { 65250, true, "00:01:05.250" } };
    for (const auto& c : cases)
        EXPECT_EQ(formatElapsedTime(c.ms, c.fraction), QString::fromLatin1(c.text)) << c.ms << " " << c.fraction;
}

} // namespace

} // namespace ElapsedTimeCases
