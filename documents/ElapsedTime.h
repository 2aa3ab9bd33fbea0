#pragma once

#include <QtCore/QString>

#include <cstdint>

// A duration as the clocks show it: hours, minutes and seconds of at least two digits each ("00:01:05"); the
// seconds are rounded to the nearest one unless `withFraction`, which adds the milliseconds ("00:01:05.250").
QString formatElapsedTime(std::uint64_t milliseconds, bool withFraction);
