#include "cli/engine/TextHelpers.h"

#include "engine/core/Exception.h"

namespace CommandSet {
namespace {

const std::string& blankBlock()
{
    static const std::string block(80, ' ');
    return block;
}

const std::string& digits()
{
    static const std::string text = "0123456789";
    return text;
}

std::string twoDigits(std::uint32_t value)
{
    return padLeft(std::to_string(value), 2, '0');
}

} // namespace

std::string spaces(std::size_t count)
{
    std::string result;
    while (count > 80) {
        result += blankBlock();
        count -= 80;
    }
    result.append(blankBlock(), 0, count);
    return result;
}

std::string trimLeft(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string trimRight(const std::string& text)
{
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string trim(const std::string& text)
{
    return trimRight(trimLeft(text));
}

std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement)
{
    if (search.empty())
        return text;
    std::string result = text;
    std::size_t position = 0;
    while ((position = result.find(search, position)) != std::string::npos) {
        result.replace(position, search.size(), replacement);
        position += replacement.size();
    }
    return result;
}

std::string padRight(const std::string& text, std::size_t width, char fill)
{
    if (text.size() >= width)
        return text;
    const std::size_t missing = width - text.size();
    return text + (fill == ' ' ? spaces(missing) : std::string(missing, fill));
}

std::string padLeft(const std::string& text, std::size_t width, char fill)
{
    if (text.size() >= width)
        return text;
    const std::size_t missing = width - text.size();
    return (fill == ' ' ? spaces(missing) : std::string(missing, fill)) + text;
}

std::size_t indexOfDigit(const std::string& text, std::size_t start)
{
    return text.find_first_of(digits(), start);
}

std::string toLower(const std::string& text)
{
    std::string result = text;
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

std::string toUpper(const std::string& text)
{
    std::string result = text;
    for (char& c : result) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

std::size_t diff(const std::string& a, const std::string& b)
{
    const std::size_t shorter = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < shorter; ++i) {
        if (a[i] != b[i])
            return i;
    }
    return a.size() == b.size() ? kNoPosition : shorter;
}

bool isPrefixOf(const std::string& a, const std::string& b)
{
    return !a.empty() && b.compare(0, a.size(), a) == 0;
}

std::string quoteIfSpaced(const std::string& text)
{
    return text.find(' ') == std::string::npos ? text : "\"" + text + "\"";
}

CPairList stringToVectorOfPairs(const std::string& text)
{
    const auto fail = [&text]() { throw Util::CInvalidConversion("stringToVectorOfPairs(" + text + ")"); };
    if (text.empty() || text.front() == ',' || text.back() == ',')
        fail();
    CPairList pairs;
    bool pending = false;
    std::uint32_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::uint64_t number = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            number = number * 10 + static_cast<std::uint64_t>(text[i] - '0');
            if (number > 0xFFFFFFFFull)
                fail();
            ++i;
        }
        if (number == 0)
            fail();
        const auto value = static_cast<std::uint32_t>(number);
        if (i == text.size() || text[i] == ',') {
            if (i < text.size())
                ++i;
            if (pending) {
                if (value < start)
                    fail();
                pairs.emplace_back(start, value);
                pending = false;
            } else {
                pairs.emplace_back(value, value);
            }
        } else if (text[i] == '-') {
            if (pending)
                fail();
            pending = true;
            start = value;
            ++i;
        } else {
            return pairs;
        }
    }
    return pairs;
}

std::string vectorOfPairsToString(const CPairList& pairs)
{
    std::string result;
    for (const auto& [first, second] : pairs) {
        result += std::to_string(first);
        if (first != second)
            result += "-" + std::to_string(second);
        result += ",";
    }
    if (!result.empty())
        result.pop_back();
    return result;
}

std::string toHexString(std::uint32_t value, std::size_t width)
{
    static const char hex[] = "0123456789abcdef";
    std::string result;
    do {
        result.insert(result.begin(), hex[value & 0xF]);
        value >>= 4;
    } while (value);
    return padLeft(result, width, '0');
}

std::string formatDuration(std::uint32_t seconds)
{
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds % 3600 / 60) + ":" + twoDigits(seconds % 60) + ", ";
}

std::string formatDuration2(std::uint32_t seconds)
{
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds % 3600 / 60) + ":" + twoDigits(seconds % 60) + " ";
}

std::string joinWithTrailingSeparator(const std::vector<std::string>& texts, const std::string& separator)
{
    std::string result;
    for (const std::string& text : texts)
        result += text + separator;
    return result;
}

} // namespace CommandSet
