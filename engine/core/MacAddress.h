#pragma once

#include <string>

class CIpAddress;

// A MAC address held as its canonical text: three dot-separated groups of four
// upper-case hexadecimal digits ("0001.42AB.CDEF"). A text with the wrong
// number of dots gives the empty text, which equals no real address.
class CMacAddress
{
public:
    CMacAddress(); // a new random address
    // The canonical form of the text; the digits are not checked, so text
    // from users goes through isValid first.
    explicit CMacAddress(const std::string& text);

    std::string toString() const { return m_text; }

    bool operator==(const CMacAddress& other) const { return m_text == other.m_text; }
    bool operator!=(const CMacAddress& other) const { return m_text != other.m_text; }
    bool operator<(const CMacAddress& other) const { return m_text < other.m_text; }
    bool operator>(const CMacAddress& other) const { return m_text > other.m_text; }

    bool isUnicast() const; // not all zeros and not a group address
    bool isBroadcast() const;
    // IPv4 multicast block, spanning tree, and the neighbour discovery/VTP/DTP group.
    bool isReservedMulticast() const;

    // Draws from Util::random(), so a seeded source repeats the addresses.
    static CMacAddress generateRandom();
    // Three dot-separated groups of one to four hexadecimal digits.
    static bool isValid(const std::string& text);
    // An address or the beginning of one, as typed so far.
    static bool isValidPrefix(const std::string& text);
    static CMacAddress broadcastAddress();
    // The Ethernet group address that carries the IPv4 multicast address.
    static CMacAddress fromIpMulticast(const CIpAddress& address);

private:
    std::string m_text;
};
