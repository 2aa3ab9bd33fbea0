/*
 * Formats a millisecond count as clock text.
 */
#include "documents/ElapsedTime.h"

QString formatElapsedTime(std::uint64_t milliseconds, bool withFraction)
{
    // Rounding carries upwards: 59500 ms becomes 60 s, "00:01:00". With the fraction shown the
    // seconds are cut instead, so 59500 gives "00:00:59.500".
    const std::uint64_t seconds = withFraction ? milliseconds / 1000 : (milliseconds + 500) / 1000;
    const auto two = [](std::uint64_t value) { return QString::number(value).rightJustified(2, QLatin1Char('0')); };
    // Hours do not wrap at 24: 360000 s gives "100:00:00".
    QString text = two(seconds / 3600) + QLatin1Char(':') + two(seconds / 60 % 60) + QLatin1Char(':') + two(seconds % 60);
    if (withFraction)
        text += QLatin1Char('.') + QString::number(milliseconds % 1000).rightJustified(3, QLatin1Char('0'));
    return text;
}
