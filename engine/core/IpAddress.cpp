#include "engine/core/IpAddress.h"

#include "engine/core/Conversions.h"

#include <algorithm>
#include <bit>

namespace {

// One part of a dotted-decimal text: digits only, at most 255. Signs and white
// space are refused by the unsigned conversion itself.
bool readOctet(const std::string& part, std::uint32_t& octet)
{
    try {
        const unsigned int number = fromString<unsigned int>(part, true);
        if (number > 255)
            return false;
        octet = number;
        return true;
    } catch (const Util::CInvalidConversion&) {
        return false;
    }
}

std::uint32_t maskOfBits(int bits)
{
    if (bits <= 0)
        return 0;
    if (bits >= 32)
        return 0xFFFFFFFFu;
    return ~std::uint32_t(0) << (32 - bits);
}

} // namespace

CIpAddress::CIpAddress(const std::string& text)
{
    if (text.empty() || std::count(text.begin(), text.end(), '.') != 3)
        return;

    std::uint32_t value = 0;
    std::string::size_type start = 0;
    for (int i = 0; i < 4; ++i) {
        const std::string::size_type dot = text.find('.', start);
        const std::string part
            = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        std::uint32_t octet = 0;
        if (part.empty() || !readOctet(part, octet))
            return;
        value = (value << 8) | octet;
        start = dot + 1;
    }
    m_value = value;
    m_valid = true;
}

CIpAddress::CIpAddress(unsigned int value)
    : m_value(value)
    , m_valid(true)
{
}

std::uint8_t CIpAddress::getOctet(int index) const
{
    if (!m_valid || index < 0 || index > 3)
        return 0;
    return static_cast<std::uint8_t>(m_value >> (8 * (3 - index)));
}

std::string CIpAddress::toString() const
{
    // Formatted into one small buffer: addresses are formatted on every hop that records its steps.
    char buffer[16];
    char* out = buffer;
    for (int shift = 24; shift >= 0; shift -= 8) {
        if (shift != 24)
            *out++ = '.';
        const unsigned octet = (m_value >> shift) & 0xFF;
        if (octet >= 100)
            *out++ = static_cast<char>('0' + octet / 100);
        if (octet >= 10)
            *out++ = static_cast<char>('0' + octet / 10 % 10);
        *out++ = static_cast<char>('0' + octet % 10);
    }
    return std::string(buffer, out);
}

std::string CIpAddress::toHexString() const
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint32_t rest = m_value; rest != 0; rest >>= 4)
        text.insert(text.begin(), digits[rest & 0xF]);
    return text;
}

int CIpAddress::getMaskBits() const
{
    return std::countl_one(m_value);
}

CIpAddress CIpAddress::fromMaskBits(int bits)
{
    return CIpAddress(maskOfBits(bits));
}

CIpAddress CIpAddress::getNetworkAddress(const CIpAddress& mask) const
{
    return CIpAddress(m_value & mask.m_value);
}

CIpAddress CIpAddress::getBroadcastAddress(const CIpAddress& mask) const
{
    return CIpAddress(m_value | ~mask.m_value);
}

CIpAddress CIpAddress::getClassfulMask() const
{
    if (m_value == 0)
        return CIpAddress(0u);
    const std::uint32_t first = m_value >> 24;
    if (first < 128)
        return CIpAddress(maskOfBits(8));
    if (first < 192)
        return CIpAddress(maskOfBits(16));
    return CIpAddress(maskOfBits(24));
}

CIpAddress CIpAddress::getClassfulNetwork() const
{
    return CIpAddress(m_value & getClassfulMask().m_value);
}

CIpAddress CIpAddress::operator&(const CIpAddress& other) const
{
    return CIpAddress(m_value & other.m_value);
}

CIpAddress CIpAddress::operator~() const
{
    return CIpAddress(~m_value);
}

bool CIpAddress::isValidMask() const
{
    // The host bits of a contiguous mask are a run of ones at the bottom.
    const std::uint32_t hostBits = ~m_value;
    return m_valid && (hostBits & (hostBits + 1)) == 0;
}

bool CIpAddress::isSameNetwork(const CIpAddress& other, const CIpAddress& mask) const
{
    return (m_value & mask.m_value) == (other.m_value & mask.m_value);
}

bool CIpAddress::isInNetwork(const std::string& network, const std::string& mask) const
{
    return isSameNetwork(CIpAddress(network), CIpAddress(mask));
}

bool CIpAddress::isValidHost() const
{
    const std::uint32_t first = m_value >> 24;
    return first != 0 && first != 127 && first < 224;
}

bool CIpAddress::isValidHostForMask(const CIpAddress& mask) const
{
    // With a /31 or /32 mask every host part is the network or the broadcast address.
    const std::uint32_t hostBits = ~mask.m_value;
    const std::uint32_t host = m_value & hostBits;
    return host != 0 && host != hostBits;
}

bool CIpAddress::isMulticastOrReserved() const
{
    return m_value >= 0xE0000000u;
}

bool CIpAddress::isExperimental() const
{
    return m_value >= 0xF0000000u;
}

bool CIpAddress::isMulticast() const
{
    const std::uint32_t first = m_value >> 24;
    return m_valid && first >= 224 && first <= 239;
}

bool CIpAddress::isBroadcast() const
{
    return m_valid && m_value == 0xFFFFFFFFu;
}

CIpAddress CIpAddress::broadcastAddress()
{
    return CIpAddress(0xFFFFFFFFu);
}

CIpAddress CIpAddress::nullAddress()
{
    return CIpAddress(0u);
}

bool CIpAddress::isValidAddress(const std::string& text)
{
    return CIpAddress(text).isValid();
}

bool CIpAddress::isDottedQuad(const std::string& text)
{
    std::string::size_type start = 0;
    for (int parts = 0; parts < 4 && start < text.size(); ++parts) {
        const std::string::size_type dot = text.find('.', start);
        const std::string part
            = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        std::uint32_t octet = 0;
        if (!readOctet(part, octet))
            return false;
        if (dot == std::string::npos)
            return true;
        if (parts == 3)
            return false; // something follows the fourth part
        start = dot + 1;
    }
    return true;
}

