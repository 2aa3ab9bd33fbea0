#pragma once

#include <cstdint>
#include <string>

// An IPv4 address (or mask) and whether it came from a valid source. The value
// is in host order, first octet most significant. An address that is not
// valid always holds 0. The decimal-form mark remembers that the address was
// typed as one decimal number (an OSPF area "0"), so that it is written back
// so; copies keep it, computed addresses and comparisons ignore it.
class CIpAddress
{
public:
    CIpAddress() = default; // 0, not valid
    // Dotted decimal: exactly three dots and four runs of digits, each below
    // 256. Anything else gives 0, not valid; never throws.
    explicit CIpAddress(const std::string& text);
    explicit CIpAddress(unsigned int value);

    unsigned int toInt() const { return m_value; }
    bool isValid() const { return m_valid; }
    bool isDecimalForm() const { return m_decimalForm; }
    void setDecimalForm(bool on) { m_decimalForm = on; }
    // Octet 0 is the first, most significant one; 0 when not valid or index out of 0..3.
    std::uint8_t getOctet(int index) const;
    std::string toString() const; // dotted decimal; "0.0.0.0" when not valid
    std::string toHexString() const; // upper case, no leading zeros; "" for 0

    // Masks and networks; every result is valid.
    int getMaskBits() const; // leading one bits, 0..32
    static CIpAddress fromMaskBits(int bits);
    CIpAddress getNetworkAddress(const CIpAddress& mask) const;
    CIpAddress getBroadcastAddress(const CIpAddress& mask) const;
    CIpAddress getClassfulMask() const;
    CIpAddress getClassfulNetwork() const;
    CIpAddress operator&(const CIpAddress& other) const;
    CIpAddress operator~() const; // mask to wildcard and back

    bool isValidMask() const;
    bool isSameNetwork(const CIpAddress& other, const CIpAddress& mask) const;
    bool isInNetwork(const std::string& network, const std::string& mask) const;
    bool isValidHost() const;
    bool isValidHostForMask(const CIpAddress& mask) const;
    bool isMulticastOrReserved() const; // classes D and E
    bool isExperimental() const; // class E
    bool isMulticast() const;
    bool isBroadcast() const;

    static CIpAddress broadcastAddress(); // 255.255.255.255, valid
    static CIpAddress nullAddress(); // 0.0.0.0, valid
    static bool isValidAddress(const std::string& text);
    // True for a dotted-decimal address or the beginning of one, as typed so far.
    static bool isDottedQuad(const std::string& text);

    // Two addresses that are not valid are equal; otherwise value and flag must match.
    bool operator==(const CIpAddress& other) const
    {
        return m_valid == other.m_valid && (!m_valid || m_value == other.m_value);
    }
    bool operator!=(const CIpAddress& other) const { return !(*this == other); }
    // Orders by value alone.
    bool operator<(const CIpAddress& other) const { return m_value < other.m_value; }
    bool operator<=(const CIpAddress& other) const { return m_value <= other.m_value; }
    bool operator>(const CIpAddress& other) const { return m_value > other.m_value; }
    bool operator>=(const CIpAddress& other) const { return m_value >= other.m_value; }

private:
    std::uint32_t m_value = 0;
    bool m_valid = false;
    bool m_decimalForm = false;
};
