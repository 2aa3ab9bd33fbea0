#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Small text helpers that command output, word matching and configuration writers share. Only the blank and
// the ASCII letters take part in trimming and case changes; every other byte passes through unchanged.
namespace CommandSet {

inline constexpr std::size_t kNoPosition = std::string::npos;

std::string spaces(std::size_t count);
std::string trimLeft(const std::string& text);
std::string trimRight(const std::string& text);
std::string trim(const std::string& text);
// Every occurrence replaced, left to right; a replacement is never searched again. An empty search text
// changes nothing.
std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement);
// The text filled up to the width; a text at least that long is returned unchanged.
std::string padRight(const std::string& text, std::size_t width, char fill = ' ');
std::string padLeft(const std::string& text, std::size_t width, char fill = ' ');
// The first decimal digit at or after the start, or kNoPosition.
std::size_t indexOfDigit(const std::string& text, std::size_t start = 0);
std::string toLower(const std::string& text);
std::string toUpper(const std::string& text);
// The first position at which the two texts differ; kNoPosition when they are equal, the shorter length when
// one begins with the other.
std::size_t diff(const std::string& a, const std::string& b);
// True when a is not empty and b begins with a.
bool isPrefixOf(const std::string& a, const std::string& b);
std::string quoteIfSpaced(const std::string& text);

using CPairList = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
// "1-5,7" gives (1,5), (7,7). Throws Util::CInvalidConversion for a malformed list.
CPairList stringToVectorOfPairs(const std::string& text);
std::string vectorOfPairsToString(const CPairList& pairs);

// Lower-case hexadecimal, padded on the left with "0" to the width, never cut.
std::string toHexString(std::uint32_t value, std::size_t width);
// hh:mm:ss followed by ", ".
std::string formatDuration(std::uint32_t seconds);
// hh:mm:ss followed by one blank.
std::string formatDuration2(std::uint32_t seconds);
std::string joinWithTrailingSeparator(const std::vector<std::string>& texts, const std::string& separator);

} // namespace CommandSet
