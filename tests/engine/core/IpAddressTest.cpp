/*
 * Checks the IPv4 address type, from text parsing and formatting to masks, classful networks, host
 * rules and ordering. An address carries a 32-bit value, whether it is valid, and a mark for the
 * decimal form, and the tests pin down which of these each operation looks at. Most tests run a
 * table of cases and name the case at hand with SCOPED_TRACE. Valid fixtures come from ip(), which
 * reports a text that does not parse.
 */
#include "engine/core/IpAddress.h"

#include <gtest/gtest.h>

#include <optional>

namespace IpAddressCases {

namespace {

CIpAddress ip(const char* text)
{
    const CIpAddress address { std::string(text) };
    EXPECT_TRUE(address.isValid()) << text; // guards the fixtures themselves
    return address;
}

} // namespace

TEST(IpAddress, ParsesDottedDecimalAndRefusesEverythingElse)
{
    // A std::string can hold a zero byte: the last case is eight characters long, a good address
    // followed by one such byte, and has to be refused for it.
    struct Case {
        std::string text;
        std::optional<unsigned int> value; // nothing: not valid
    };
    const Case cases[] = {
        { "192.168.1.1", 0xC0A80101u },
        { "192.168.001.010", 0xC0A8010Au }, // leading zeros are decimal
        { "0.0.0.0", 0u },
        { "255.255.255.255", 0xFFFFFFFFu },
        { "000000000001.2.3.4", 0x01020304u },
        { "256.1.1.1", std::nullopt },
        { "1.2.3.256", std::nullopt },
        { "1.2.3", std::nullopt },
        { "1.2.3.4.5", std::nullopt },
        { "1..2.3", std::nullopt },
        { ".1.2.3", std::nullopt },
        { "1.2.3.", std::nullopt },
        { "...", std::nullopt },
        { "", std::nullopt },
        { " 1.2.3.4", std::nullopt },
        { "1.2.3.4 ", std::nullopt },
        { "1.2. 3.4", std::nullopt },
        { "-1.2.3.4", std::nullopt },
        { "+1.2.3.4", std::nullopt },
        { "1.2.3.x", std::nullopt },
        { "1.2.3.4x", std::nullopt },
        { "1.2.3.99999999999", std::nullopt },
        { "1.2.3.4294967297", std::nullopt }, // would wrap to 1 in 32 bits
        { std::string("1.2.3.4\0", 8), std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        const CIpAddress address(c.text);
        EXPECT_EQ(address.isValid(), c.value.has_value());
        EXPECT_EQ(address.toInt(), c.value.value_or(0)); // not valid always holds 0
        // The static check has to agree with the constructor on each text.
        EXPECT_EQ(CIpAddress::isValidAddress(c.text), c.value.has_value());
        if (c.value) {
            EXPECT_EQ(CIpAddress(address.toString()), address); // text form reads back
        }
    }
}

TEST(IpAddress, EveryOctetWidthIsWrittenWithoutLeadingZeros)
{
    // The first octet is the highest byte: 0x0A09630B splits into 0A, 09, 63 and 0B and is written
    // 10.9.99.11. The cases mix octets of one, two and three digits.
    const std::pair<std::uint32_t, const char*> cases[] = { { 0x00000000u, "0.0.0.0" },
        { 0xFFFFFFFFu, "255.255.255.255" }, { 0x0A09630Bu, "10.9.99.11" }, { 0x64C80164u, "100.200.1.100" },
        { 0x01020304u, "1.2.3.4" }, { 0xC0A8000Au, "192.168.0.10" } };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(CIpAddress(value).toString(), text);
        EXPECT_EQ(CIpAddress(std::string(text)).toInt(), value);
    }
}

TEST(IpAddress, InvalidAddressesAreAllEqualAndDifferFromTheNullAddress)
{
    const CIpAddress unset;
    // Failed parsing ends in the same state as default construction, whatever octets had been
    // read.
    const CIpAddress unparsed(std::string("1.2.3"));
    EXPECT_EQ(unset.toString(), "0.0.0.0");
    EXPECT_EQ(unset, unparsed);
    // Both hold the value 0, so equality has to take validity into account as well.
    EXPECT_NE(unset, CIpAddress::nullAddress());
    EXPECT_TRUE(CIpAddress::nullAddress().isValid());
    EXPECT_EQ(CIpAddress::nullAddress(), CIpAddress(0u));
    EXPECT_EQ(CIpAddress::broadcastAddress(), ip("255.255.255.255"));
    EXPECT_NE(ip("10.0.0.1"), ip("10.0.0.2"));
}

TEST(IpAddress, OctetsAndTextForms)
{
    const CIpAddress a = ip("192.168.1.2");
    // Octets count from the left; positions outside 0 to 3 give 0 and do not fail.
    EXPECT_EQ(a.getOctet(0), 192);
    EXPECT_EQ(a.getOctet(3), 2);
    EXPECT_EQ(a.getOctet(4), 0);
    EXPECT_EQ(a.getOctet(-1), 0);
    EXPECT_EQ(CIpAddress().getOctet(0), 0);
    EXPECT_EQ(a.toString(), "192.168.1.2");

    EXPECT_EQ(ip("255.255.255.0").toHexString(), "FFFFFF00");
    EXPECT_EQ(ip("0.0.0.255").toHexString(), "FF");
    EXPECT_EQ(ip("10.0.171.205").toHexString(), "A00ABCD");
    EXPECT_EQ(ip("0.0.0.0").toHexString(), "");
}

TEST(IpAddress, MaskBitsBothWays)
{
    // Counts outside 0 to 32 are clamped, so 40 acts as 32 and -1 as 0. The ends deserve their own
    // cases because shifting a 32-bit value by 32 is undefined in C++.
    const struct {
        int bits;
        const char* mask;
    } fromBits[] = {
        { 0, "0.0.0.0" },
        { 1, "128.0.0.0" },
        { 8, "255.0.0.0" },
        { 24, "255.255.255.0" },
        { 31, "255.255.255.254" },
        { 32, "255.255.255.255" },
        { 40, "255.255.255.255" },
        { -1, "0.0.0.0" },
    };
    for (const auto& c : fromBits) {
        SCOPED_TRACE(c.bits);
        const CIpAddress mask = CIpAddress::fromMaskBits(c.bits);
        EXPECT_TRUE(mask.isValid());
        EXPECT_EQ(mask.toString(), c.mask);
    }
    // For each of the 33 prefix lengths, turning bits into a mask and back must lose nothing.
    for (int bits = 0; bits <= 32; ++bits) {
        SCOPED_TRACE(bits);
        EXPECT_EQ(CIpAddress::fromMaskBits(bits).getMaskBits(), bits);
        EXPECT_TRUE(CIpAddress::fromMaskBits(bits).isValidMask());
    }
    EXPECT_EQ(ip("255.0.255.0").getMaskBits(), 8); // stops at the first zero
}

TEST(IpAddress, ValidMasksAreContiguousFromTheTop)
{
    const struct {
        CIpAddress mask;
        bool valid;
    } cases[] = {
        { ip("0.0.0.0"), true },
        { ip("255.255.255.0"), true },
        { ip("255.255.255.255"), true },
        { ip("255.255.254.0"), true },
        { ip("255.0.255.0"), false },
        { ip("0.255.255.255"), false },
        { ip("255.255.255.253"), false },
        { CIpAddress(), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask.toString());
        EXPECT_EQ(c.mask.isValidMask(), c.valid);
    }
}

TEST(IpAddress, NetworkBroadcastAndWildcardArithmetic)
{
    const CIpAddress host = ip("192.168.1.77");
    const CIpAddress mask = ip("255.255.255.192");
    // In the last octet 77 is 01001101 and the mask 192 is 11000000, so the network part is 64.
    // Setting the six host bits, 63, gives the broadcast address 127.
    EXPECT_EQ(host.getNetworkAddress(mask), ip("192.168.1.64"));
    EXPECT_EQ(host.getBroadcastAddress(mask), ip("192.168.1.127"));
    EXPECT_EQ(host & mask, ip("192.168.1.64"));
    EXPECT_EQ(~mask, ip("0.0.0.63"));
    EXPECT_EQ(~~mask, mask);
    // Arithmetic on an address that is not valid works on 0 and gives a valid result.
    EXPECT_EQ(CIpAddress().getBroadcastAddress(mask), ip("0.0.0.63"));
    // Inverting 0 sets all 32 bits, and the result is valid although the operand was not.
    EXPECT_EQ(~CIpAddress(), CIpAddress::broadcastAddress());

    // The mask cuts the last octet into blocks of 64: 77 and 100 both lie in 64 to 127, while 128
    // begins the next block.
    EXPECT_TRUE(host.isSameNetwork(ip("192.168.1.100"), mask));
    EXPECT_FALSE(host.isSameNetwork(ip("192.168.1.128"), mask));
    EXPECT_TRUE(host.isInNetwork("192.168.1.64", "255.255.255.192"));
    EXPECT_FALSE(host.isInNetwork("192.168.2.64", "255.255.255.192"));
    // A text that does not parse counts as 0: a bad mask matches everything.
    EXPECT_TRUE(host.isInNetwork("10.0.0.0", "bad"));
}

TEST(IpAddress, ClassfulMaskAndNetwork)
{
    const struct {
        const char* address;
        const char* mask;
        const char* network;
    } cases[] = {
        { "10.1.1.1", "255.0.0.0", "10.0.0.0" },
        { "0.1.2.3", "255.0.0.0", "0.0.0.0" },
        { "127.255.0.1", "255.0.0.0", "127.0.0.0" },
        { "128.0.0.1", "255.255.0.0", "128.0.0.0" },
        { "172.16.5.1", "255.255.0.0", "172.16.0.0" },
        { "191.255.1.1", "255.255.0.0", "191.255.0.0" },
        { "192.168.1.1", "255.255.255.0", "192.168.1.0" },
        { "224.0.0.5", "255.255.255.0", "224.0.0.0" },
        { "250.1.2.3", "255.255.255.0", "250.1.2.0" },
        { "0.0.0.0", "0.0.0.0", "0.0.0.0" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(ip(c.address).getClassfulMask(), ip(c.mask));
        EXPECT_EQ(ip(c.address).getClassfulNetwork(), ip(c.network));
    }
}

TEST(IpAddress, HostAddressClassification)
{
    // Hosts have a first octet of 1 to 126 or 128 to 223. From 224 up an address is multicast or
    // reserved: 224 to 239 is multicast, 240 and above experimental. The broadcast address falls
    // into that last range too, so its flags overlap.
    const struct {
        const char* address;
        bool host, multicastOrReserved, experimental, multicast, broadcast;
    } cases[] = {
        { "0.1.2.3", false, false, false, false, false },
        { "1.0.0.0", true, false, false, false, false },
        { "126.255.255.255", true, false, false, false, false },
        { "127.0.0.1", false, false, false, false, false },
        { "128.0.0.0", true, false, false, false, false },
        { "223.255.255.255", true, false, false, false, false },
        { "224.0.0.1", false, true, false, true, false },
        { "239.255.255.255", false, true, false, true, false },
        { "240.0.0.0", false, true, true, false, false },
        { "255.255.255.255", false, true, true, false, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const CIpAddress a = ip(c.address);
        EXPECT_EQ(a.isValidHost(), c.host);
        EXPECT_EQ(a.isMulticastOrReserved(), c.multicastOrReserved);
        EXPECT_EQ(a.isExperimental(), c.experimental);
        EXPECT_EQ(a.isMulticast(), c.multicast);
        EXPECT_EQ(a.isBroadcast(), c.broadcast);
    }
    EXPECT_FALSE(CIpAddress().isValidHost());
}

TEST(IpAddress, HostForMaskExcludesNetworkAndBroadcast)
{
    const struct {
        const char* address;
        const char* mask;
        bool valid;
    } cases[] = {
        { "192.168.1.1", "255.255.255.0", true },
        { "192.168.1.254", "255.255.255.0", true },
        { "192.168.1.0", "255.255.255.0", false },
        { "192.168.1.255", "255.255.255.0", false },
        { "10.0.0.5", "255.255.255.252", true },
        { "10.0.0.7", "255.255.255.252", false },
        { "10.0.0.4", "255.255.255.254", false },
        { "10.0.0.5", "255.255.255.254", false },
        { "10.0.0.5", "255.255.255.255", false },
        { "10.255.255.255", "255.0.0.0", false },
        { "10.255.255.254", "255.0.0.0", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " " + c.mask);
        EXPECT_EQ(ip(c.address).isValidHostForMask(ip(c.mask)), c.valid);
    }
}

TEST(IpAddress, DottedQuadAcceptsBeginningsOfAnAddress)
{
    // A text passes if more characters could still turn it into an address, or if it is one
    // already. So the empty text and a dot after the first, second or third octet are fine, but a
    // dot after the fourth is not. An octet above 255 is refused at once, as further digits cannot
    // mend it.
    const struct {
        std::string text;
        bool accepted;
    } cases[] = {
        { "", true },
        { "10", true },
        { "10.", true },
        { "10.1.2", true },
        { "10.1.2.", true },
        { "10.1.2.3", true },
        { "10..1", false },
        { ".1", false },
        { "256", false },
        { "10.1.2.300", false },
        { "1.2.3.4.", false },
        { "1.2.3.4.5", false },
        { " 1", false },
        { "1 ", false },
        { "+1", false },
        { "1.x", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(CIpAddress::isDottedQuad(c.text), c.accepted);
    }
}

TEST(IpAddress, OrdersByValueAlone)
{
    // The first octet weighs most: 0x09FFFFFF is below 0x0A000000, however large the later octets
    // are.
    EXPECT_LT(ip("9.255.255.255"), ip("10.0.0.0"));
    EXPECT_LT(ip("127.0.0.1"), ip("128.0.0.0")); // unsigned, not signed
    EXPECT_GT(ip("255.0.0.0"), ip("1.0.0.0"));
    // Ordering ignores validity, whereas equality does not: an unset address is neither below nor
    // above the null address, yet differs from it. Code that takes "neither is less" to mean
    // equal, as ordered containers do, would treat the two as one key.
    EXPECT_LE(CIpAddress(), CIpAddress::nullAddress());
    EXPECT_GE(CIpAddress(), CIpAddress::nullAddress());
}

// An OSPF area typed "0" is written back as "0": the mark travels with copies, never with what is computed
// from the address, and two addresses of one value are equal whichever form they were typed in.
TEST(IpAddress, TheDecimalFormMarkIsCopiedButNotComputedOrCompared)
{
    // The mark starts out false, both for an address built from a number and for one read from
    // text.
    CIpAddress area(0u);
    EXPECT_FALSE(area.isDecimalForm());
    EXPECT_FALSE(ip("10.0.0.0").isDecimalForm());
    area.setDecimalForm(true);
    // Copy construction and assignment are checked separately, since each has to carry the mark.
    const CIpAddress copied(area);
    CIpAddress assigned;
    assigned = area;
    EXPECT_TRUE(copied.isDecimalForm());
    EXPECT_TRUE(assigned.isDecimalForm());
    EXPECT_EQ(area, CIpAddress::nullAddress());
    EXPECT_FALSE(area != CIpAddress::nullAddress());

    // Inversion, masking and the classful look-ups each build a new address, which starts without
    // the mark even though its source has it.
    CIpAddress marked = ip("10.1.2.3");
    marked.setDecimalForm(true);
    EXPECT_FALSE((~marked).isDecimalForm());
    EXPECT_FALSE(marked.getNetworkAddress(ip("255.0.0.0")).isDecimalForm());
    EXPECT_FALSE((marked & ip("255.255.0.0")).isDecimalForm());
    EXPECT_FALSE(marked.getClassfulMask().isDecimalForm());
    EXPECT_FALSE(marked.getClassfulNetwork().isDecimalForm());
    marked.setDecimalForm(false);
    EXPECT_FALSE(marked.isDecimalForm());
}

} // namespace IpAddressCases
