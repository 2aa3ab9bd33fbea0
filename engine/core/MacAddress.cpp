#include "engine/core/MacAddress.h"

#include "engine/core/IpAddress.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

// The vendor prefixes that new ports draw their addresses from.
constexpr std::array<const char*, 49> kVendorPrefixes = {
    "0000.0C", "0001.42", "0001.43", "0001.63", "0001.64", "0001.96", "0001.97", "0001.C7", "0001.C9",
    "0002.16", "0002.17", "0002.4A", "0003.E4", "0004.9A", "0005.5E", "0006.2A", "0007.EC", "0009.7C",
    "000A.41", "000A.F3", "000B.BE", "000C.85", "000C.CF", "000D.BD", "0010.11", "0030.A3", "0030.F2",
    "0040.0B", "0050.0F", "0060.2F", "0060.3E", "0060.47", "0060.5C", "0060.70", "0090.0C", "0090.21",
    "0090.2B", "00D0.58", "00D0.97", "00D0.BA", "00D0.BC", "00D0.D3", "00D0.FF", "00E0.8F", "00E0.A3",
    "00E0.B0", "00E0.F7", "00E0.F9", "00E0.FE",
};

constexpr char kUpperHexDigits[] = "0123456789ABCDEF";
constexpr const char* kBroadcastText = "FFFF.FFFF.FFFF"; // usable during static initialisation

// Only a to z change; every other byte stays as it is.
char toUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Lower-case hexadecimal, filled on the left with "0" up to width.
std::string toHexString(unsigned int number, std::string::size_type width)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    do {
        text.insert(text.begin(), digits[number & 0xF]);
        number >>= 4;
    } while (number != 0);
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// One to four hexadecimal digits and nothing else.
bool isValidGroup(const std::string& group)
{
    return !group.empty() && group.size() <= 4 && std::all_of(group.begin(), group.end(), isHexDigit);
}

} // namespace

CMacAddress::CMacAddress()
    : CMacAddress(generateRandom())
{
}

CMacAddress::CMacAddress(const std::string& text)
{
    // Text already in three groups of four (every drawn address, every saved one) only has its letters raised.
    if (text.size() == 14 && text[4] == '.' && text[9] == '.' && std::count(text.begin(), text.end(), '.') == 2) {
        m_text = text;
        std::transform(m_text.begin(), m_text.end(), m_text.begin(), toUpper);
        return;
    }
    std::string groups[3];
    int dots = 0;
    for (const char c : text) {
        if (c == '.') {
            if (++dots == 3)
                return;
            continue;
        }
        groups[dots] += toUpper(c);
    }
    if (dots != 2)
        return;

    for (std::string& group : groups) {
        if (group.size() > 4)
            group.resize(4);
        else
            group.insert(0, 4 - group.size(), '0');
    }
    m_text = groups[0] + '.' + groups[1] + '.' + groups[2];
}

bool CMacAddress::isUnicast() const
{
    // The group bit is the lowest bit of the first byte, the second hex digit.
    if (m_text.size() < 2 || !isHexDigit(m_text[1]) || m_text == "0000.0000.0000")
        return false;
    const char digit = m_text[1];
    const int value = (digit <= '9') ? digit - '0' : toUpper(digit) - 'A' + 10;
    return (value & 1) == 0;
}

bool CMacAddress::isBroadcast() const
{
    return m_text == kBroadcastText;
}

bool CMacAddress::isReservedMulticast() const
{
    return m_text.starts_with("0100.5E") || m_text == "0180.C200.0000" || m_text == "0100.0CCC.CCCC";
}

CMacAddress CMacAddress::generateRandom()
{
    std::string text = kVendorPrefixes[static_cast<std::size_t>(Util::random()) % kVendorPrefixes.size()];
    for (int i = 0; i < 6; ++i) {
        if (i == 2)
            text += '.';
        text += kUpperHexDigits[Util::random() % 16];
    }
    return CMacAddress(text);
}

bool CMacAddress::isValid(const std::string& text)
{
    if (std::count(text.begin(), text.end(), '.') != 2)
        return false;
    std::string::size_type start = 0;
    for (int i = 0; i < 3; ++i) {
        const std::string::size_type dot = text.find('.', start);
        if (!isValidGroup(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start)))
            return false;
        start = dot + 1;
    }
    return true;
}

bool CMacAddress::isValidPrefix(const std::string& text)
{
    if (std::count(text.begin(), text.end(), '.') > 2)
        return false;
    std::string::size_type start = 0;
    while (start < text.size()) {
        const std::string::size_type dot = text.find('.', start);
        if (!isValidGroup(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start)))
            return false;
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return true;
}

CMacAddress CMacAddress::broadcastAddress()
{
    return CMacAddress(kBroadcastText);
}

CMacAddress CMacAddress::fromIpMulticast(const CIpAddress& address)
{
    // The group address carries only the low 23 bits of the IP address. Every routing update goes to one
    // of a few groups, so each thread keeps the last one made.
    const unsigned int bits = (static_cast<unsigned int>(address.getOctet(1) & 0x7F) << 16)
        | (static_cast<unsigned int>(address.getOctet(2)) << 8) | static_cast<unsigned int>(address.getOctet(3));
    static thread_local std::optional<std::pair<unsigned int, CMacAddress>> last;
    if (last && last->first == bits)
        return last->second;
    const CMacAddress group("0100.5E" + toHexString(address.getOctet(1) & 0x7F, 2) + "."
        + toHexString(address.getOctet(2), 2) + toHexString(address.getOctet(3), 2));
    last.emplace(bits, group);
    return group;
}
