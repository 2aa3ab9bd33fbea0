/*
 * Exercises how CMacAddress turns text into one canonical form, compares and classifies addresses,
 * maps IP multicast groups and draws random vendor addresses. The string constructor and the two
 * static validators are checked separately because they are not equally strict: the constructor
 * only looks at the dot layout and reshapes the groups, while isValid also demands hexadecimal
 * digits and no more than four per group. Comparison and map order follow the canonical text, so
 * different spellings of one address are the same key. The random cases share one global generator
 * and must call seedRandom before drawing to be repeatable.
 */
#include "engine/core/MacAddress.h"

#include "engine/core/IpAddress.h"
#include "tests/support/SimTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace MacAddressCases {

namespace {

// An entry is the first seven characters of a canonical address: four digits, the dot and two
// digits, in upper case. The list must match the generator in both directions, since the test
// fails on a prefix missing here and on an entry that is not drawn. An entry given twice would
// also fail, because the drawn prefixes are counted in a set.
const std::vector<std::string> kPrefixes = {
    "0000.0C", "0001.42", "0001.43", "0001.63", "0001.64", "0001.96", "0001.97", "0001.C7", "0001.C9",
    "0002.16", "0002.17", "0002.4A", "0003.E4", "0004.9A", "0005.5E", "0006.2A", "0007.EC", "0009.7C",
    "000A.41", "000A.F3", "000B.BE", "000C.85", "000C.CF", "000D.BD", "0010.11", "0030.A3", "0030.F2",
    "0040.0B", "0050.0F", "0060.2F", "0060.3E", "0060.47", "0060.5C", "0060.70", "0090.0C", "0090.21",
    "0090.2B", "00D0.58", "00D0.97", "00D0.BA", "00D0.BC", "00D0.D3", "00D0.FF", "00E0.8F", "00E0.A3",
    "00E0.B0", "00E0.F7", "00E0.F9", "00E0.FE",
};

CMacAddress mac(const char* text)
{
    return CMacAddress(std::string(text));
}

} // namespace

TEST(MacAddress, CanonicalForm)
{
    // Two dots are required, otherwise the address is empty. Each of the three groups is then
    // padded on the left with zeros or cut after four characters, and put in upper case: "ab"
    // becomes 00AB and "12345" becomes 1234. Empty groups count too, so ".." is the all-zero
    // address and not the empty one.
    const struct {
        const char* text;
        const char* canonical;
    } cases[] = {
        { "1.2.3", "0001.0002.0003" },
        { "abcd.ef01.2345", "ABCD.EF01.2345" },
        { "abcd.ef01.23z5", "ABCD.EF01.23Z5" },
        { "abcd.ef01.234.", "" }, // groups of four, but a third dot
        { "ab.cdef0.12345", "00AB.CDEF.1234" }, // fourteen characters in other groups
        { "12345.1.1", "1234.0001.0001" },
        { "xyz.1.1", "0XYZ.0001.0001" }, // digits are not checked here
        { "..", "0000.0000.0000" },
        { "FFFF.FFFF.FFFF", "FFFF.FFFF.FFFF" },
        { "1.2", "" },
        { "123456789abc", "" },
        { "1.2.3.4", "" },
        { "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(mac(c.text).toString(), c.canonical);
    }
    EXPECT_EQ(mac("0001.0002.0003"), mac("1.2.3"));
    // A malformed text still gives an object, whose text is empty. It differs from a well-formed
    // address.
    EXPECT_NE(mac("1.2"), mac("1.2.3"));
}

TEST(MacAddress, FullAndPartialValidation)
{
    // "valid" asks whether the text is complete, "prefix" whether typing more could still complete
    // it. "1.2." passes as a prefix because the third group may follow, but "1..2" cannot be
    // repaired by adding characters. "12345.1.1" fails both although the constructor would accept
    // and cut it.
    const struct {
        std::string text;
        bool valid, prefix;
    } cases[] = {
        { "0001.0002.0003", true, true },
        { "1.2.3", true, true },
        { "aBcD.0.fFfF", true, true },
        { "", false, true },
        { "00", false, true },
        { "0001.", false, true },
        { "0001.00", false, true },
        { "0001.0002.", false, true },
        { "1.2", false, true },
        { "12345.1.1", false, false },
        { "g.1.1", false, false },
        { "00g", false, false },
        { "1..2", false, false },
        { "0001..", false, false },
        { ".1.2", false, false },
        { "1.2.3.4", false, false },
        { "1.2.", false, true },
        { "1.2.3.", false, false },
        // Only hexadecimal digits: these would be stored with the sign, blank or "x" in them.
        { "+1.2.3", false, false },
        { " 1.2.3", false, false },
        { "1.2.3 ", false, false },
        { "0x1.2.3", false, false },
        { "-1.2.3", false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(CMacAddress::isValid(c.text), c.valid);
        EXPECT_EQ(CMacAddress::isValidPrefix(c.text), c.prefix);
        // Three groups of four and two dots make 14 characters, so an accepted text must not end
        // up as the empty address.
        if (c.valid) {
            EXPECT_EQ(CMacAddress(c.text).toString().size(), 14u);
        }
    }
}

TEST(MacAddress, UnicastBroadcastAndReservedGroups)
{
    // At most one flag is true in a row, and some rows have none. 0300.0000.0000 has the lowest
    // bit of its first octet set, so it is not unicast, yet it is not one of the reserved groups
    // either. 0200.0000.0001 has that bit clear and counts as unicast. 0180.C200.0000 matches
    // exactly: the next address up is not reserved.
    const struct {
        const char* text;
        bool unicast, broadcast, reserved;
    } cases[] = {
        { "0001.0002.0003", true, false, false }, { "0200.0000.0001", true, false, false },
        { "0000.0000.0000", false, false, false }, { "0100.5E00.0001", false, false, true },
        { "0100.5E7F.FFFF", false, false, true }, { "0180.C200.0000", false, false, true },
        { "0180.C200.0001", false, false, false }, { "0100.0CCC.CCCC", false, false, true },
        { "0300.0000.0000", false, false, false }, { "0F00.0000.0000", false, false, false },
        { "FFFF.FFFF.FFFF", false, true, false },
        { "1.2", false, false, false }, // the empty address is nobody's
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const CMacAddress address = mac(c.text);
        EXPECT_EQ(address.isUnicast(), c.unicast);
        EXPECT_EQ(address.isBroadcast(), c.broadcast);
        EXPECT_EQ(address.isReservedMulticast(), c.reserved);
    }
    EXPECT_EQ(CMacAddress::broadcastAddress().toString(), "FFFF.FFFF.FFFF");
}

TEST(MacAddress, GroupAddressOfIpMulticast)
{
    const struct {
        CIpAddress address;
        const char* mac;
    } cases[] = {
        { CIpAddress(std::string("224.0.0.9")), "0100.5E00.0009" },
        { CIpAddress(std::string("239.128.1.1")), "0100.5E00.0101" }, // top bit of octet 2 dropped
        { CIpAddress(std::string("224.127.171.205")), "0100.5E7F.ABCD" },
        { CIpAddress(), "0100.5E00.0000" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.toString());
        EXPECT_EQ(CMacAddress::fromIpMulticast(c.address).toString(), c.mac);
        EXPECT_TRUE(CMacAddress::fromIpMulticast(c.address).isReservedMulticast());
    }
}

TEST(MacAddress, OrdersByText)
{
    std::map<CMacAddress, int> table;
    table[mac("00E0.F7AA.0001")] = 1;
    table[mac("0001.42AA.0001")] = 2;
    // Assigning through the equal key overwrites the 2 stored above, so the table keeps two
    // entries and the first one holds 3.
    table[mac("1.42aa.1")] = 3; // the same key as the second
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.begin()->first.toString(), "0001.42AA.0001");
    EXPECT_EQ(table.begin()->second, 3);
    EXPECT_GT(mac("00E0.F7AA.0001"), mac("0001.42AA.0001"));
}

TEST(MacAddress, RandomAddressesRepeatWithTheSeed)
{
    // Reseeding inside the lambda makes the result depend on the seed alone and not on draws made
    // earlier by other tests.
    auto draw = [](std::uint32_t seed) {
        ::Test::seedRandom(seed);
        std::vector<std::string> texts;
        for (int i = 0; i < 8; ++i)
            texts.push_back(CMacAddress::generateRandom().toString());
        return texts;
    };
    EXPECT_EQ(draw(11), draw(11));
    EXPECT_NE(draw(11), draw(12));

    // The default constructor is the same draw.
    ::Test::seedRandom(5);
    // A default-constructed address is a random one, not an empty one, and it uses up a draw from
    // the shared generator.
    const CMacAddress first;
    ::Test::seedRandom(5);
    EXPECT_EQ(CMacAddress::generateRandom(), first);
}

TEST(MacAddress, RandomAddressesUseTheVendorPrefixes)
{
    ::Test::seedRandom(3);
    std::set<std::string> prefixesSeen;
    std::map<std::size_t, std::set<char>> digitsSeen; // by position after the prefix
    // With 49 prefixes, 5000 draws give about a hundred for each if they are equally likely. The
    // fixed seed makes the outcome the same on each run.
    for (int i = 0; i < 5000; ++i) {
        const std::string text = CMacAddress().toString();
        // Stops the test on a wrong length, since the fixed positions used below rely on 14
        // characters.
        ASSERT_EQ(text.size(), 14u) << text;
        ASSERT_TRUE(CMacAddress::isValid(text)) << text;
        ASSERT_EQ(CMacAddress(text).toString(), text) << "not canonical: " << text;
        const std::string prefix = text.substr(0, 7);
        ASSERT_NE(std::find(kPrefixes.begin(), kPrefixes.end(), prefix), kPrefixes.end()) << text;
        prefixesSeen.insert(prefix);
        for (std::size_t i = 7; i < text.size(); ++i)
            digitsSeen[i].insert(text[i]);
    }
    EXPECT_EQ(prefixesSeen.size(), kPrefixes.size());
    const std::set<char> everyDigit
        = { '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F' };
    // Positions 7 and 8 finish the second group and 10 to 13 form the third. Position 9 is the
    // dot, checked separately below.
    for (const std::size_t position : { 7, 8, 10, 11, 12, 13 }) {
        SCOPED_TRACE(position);
        EXPECT_EQ(digitsSeen[position], everyDigit);
    }
    EXPECT_EQ(digitsSeen[9], std::set<char>({ '.' }));
}

} // namespace MacAddressCases
