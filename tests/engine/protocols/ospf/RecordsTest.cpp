/*
 * Checks OSPF packets and link-state records down to their bytes: sizes, encoded headers and
 * bodies, checksums, MD5 digests, the choice of the newer instance and the text dumps. A typical
 * test fills a record through its setters, encodes it and compares the result with bytes written
 * out by hand. Two helpers work out results on their own, one summing an image and one hashing a
 * buffer, so a checksum or digest is not merely compared with itself. A packet stores a clone of
 * an LSA, so the LSA has to be complete before it is added.
 */
#include "engine/core/Md5.h"
#include "engine/protocols/ospf/OspfLsa.h"
#include "engine/protocols/ospf/OspfPacket.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RecordsCases {

namespace {

using namespace Ospf;

CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

// Sets just the three fields that the comparison cases vary; the others keep their defaults and
// are equal on both sides.
COspfLSAHeader header(std::int32_t sequence, std::uint16_t checksum, std::uint16_t age)
{
    COspfLSAHeader h;
    h.setSequenceNumber(sequence);
    h.setChecksum(checksum);
    h.setAge(age);
    return h;
}

// The Fletcher sums over the image without its age, checksum included, are both 0 modulo 255.
bool checksumVerifies(const COspfLSA& lsa)
{
    const std::vector<std::uint8_t> bytes = lsa.image();
    long c0 = 0;
    long c1 = 0;
    // Starts at 2 because the age fills the first two bytes. The second sum adds up the running
    // first one and so depends on byte order: bytes 1, 2 give sums 3 and 4, while 2, 1 give 3 and
    // 5.
    for (std::size_t i = 2; i < bytes.size(); ++i) {
        c0 = (c0 + bytes[i]) % 255;
        c1 = (c1 + c0) % 255;
    }
    return c0 == 0 && c1 == 0;
}

// Hashes a hand-built buffer in one go; the context must pass through Init, Update and Final in
// this order.
COspfPacket::Digest md5(const std::vector<std::uint8_t>& bytes)
{
    Util::CMd5Context context;
    Util::MD5Init(context);
    Util::MD5Update(context, bytes.data(), bytes.size());
    COspfPacket::Digest digest;
    Util::MD5Final(digest, context);
    return digest;
}

TEST(OspfRecords, PacketSizes)
{
    COspfDDPacket dd;
    EXPECT_EQ(dd.getType(), 2);
    EXPECT_EQ(dd.getVersion(), 2);
    // The 24-byte packet header plus 8 bytes of description fields make 32; three LSA headers of
    // 20 bytes each bring it to 92.
    EXPECT_EQ(dd.getSize(), 32);
    for (int i = 0; i < 3; ++i)
        dd.addHeader(COspfLSAHeader());
    EXPECT_EQ(dd.getSize(), 92);

    COspfLSRPacket lsr;
    lsr.addRequest(COspfLSR(COspfLSAHeader()));
    lsr.addRequest(COspfLSR(COspfLSAHeader()));
    // 24 bytes of header plus two requests of 12 bytes each.
    EXPECT_EQ(lsr.getSize(), 48);

    COspfLSAckPacket ack;
    ack.addHeader(COspfLSAHeader());
    // 24 bytes of packet header plus one LSA header of 20.
    EXPECT_EQ(ack.getSize(), 44);

    COspfRouterLSA router;
    router.addLink(COspfRouterLink(ip("10.0.0.0"), ip("255.0.0.0"), COspfRouterLink::kStub, 1));
    // 20 bytes of LSA header, 4 for flags and link count, and 12 for the one link.
    EXPECT_EQ(router.getLength(), 36);
    COspfLSUPacket update;
    update.addLsa(router);
    update.addLsa(COspfAsExternalLSA());
    // The packet header of 24 plus two LSAs of 36 bytes each, the router LSA with one link and the
    // external LSA.
    EXPECT_EQ(update.getSize(), 96);

    COspfHelloPacket hello;
    EXPECT_EQ(hello.getType(), 1);
    EXPECT_EQ(hello.getSize(), 44);
    hello.addNeighbor(ip("1.1.1.1"));
    hello.addNeighbor(ip("2.2.2.2"));
    // A neighbor that is already listed is not added again, so the count stays at 2 and the size
    // is 44 plus twice 4.
    hello.addNeighbor(ip("1.1.1.1"));
    EXPECT_EQ(hello.getNeighborCount(), 2);
    EXPECT_EQ(hello.getSize(), 52);
}

TEST(OspfRecords, UpdateOwnsClonesAndCopiesThem)
{
    COspfNetworkLSA network;
    network.addAttachedRouter(ip("1.1.1.1"));
    auto update = std::make_unique<COspfLSUPacket>();
    update->addLsa(network);
    // Changes the original after it was added; the packet must not see the second router.
    network.addAttachedRouter(ip("2.2.2.2"));
    std::unique_ptr<COspfLSUPacket> copy(update->clone());
    // Destroys the source packet before the copy is read, so a copy that merely shared the LSA
    // would now point at freed memory.
    update.reset();
    ASSERT_EQ(copy->getLsaCount(), 1);
    // The cast succeeds just when cloning kept the derived class through both copies.
    const auto* held = dynamic_cast<const COspfNetworkLSA*>(copy->getLsa(0));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->getAttachedRouterCount(), 1) << "the packet holds a clone taken when added";
}

TEST(OspfRecords, HeaderImageAndAuthentication)
{
    COspfLSAckPacket ack;
    ack.setRouterId(ip("1.2.3.4"));
    ack.setAuthType(COspfPacket::kAuthSimple);
    ack.setPassword("secretpassword");
    ack.addHeader(COspfLSAHeader());
    std::uint8_t image[24] = {};
    ack.encodeHeader(image);
    // In order: version 2, type 5, length 44 (24 plus one 20-byte LSA header), router ID, area ID,
    // checksum, authentication type 1 and the first eight characters of the password.
    const std::uint8_t expected[24]
        = { 2, 5, 0, 44, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 1, 's', 'e', 'c', 'r', 'e', 't', 'p', 'a' };
    EXPECT_TRUE(std::equal(image, image + 24, expected))
        << "area ID not valid writes zeros; password cut at 8";
    // The stored password was cut to eight characters, and a candidate is cut the same way:
    // "secretpassword" matches through its first eight. A shorter beginning such as "secret" does
    // not.
    EXPECT_TRUE(ack.isPasswordEqual("secretpa"));
    EXPECT_TRUE(ack.isPasswordEqual("secretpassword"));
    EXPECT_FALSE(ack.isPasswordEqual("secret"));

    // With its closing zero the literal has exactly eight bytes, the size of the field. The
    // password ends at the first zero byte, so what follows "ab" is ignored.
    ack.setAuthenticationBytes("ab\0cdef");
    EXPECT_TRUE(ack.isPasswordEqual("ab"));
    // Null is accepted and leaves a field that equals the empty password.
    ack.setAuthenticationBytes(nullptr);
    EXPECT_TRUE(ack.isPasswordEqual(""));

    ack.setCryptoAuth(7, 0x01020304);
    EXPECT_EQ(ack.getKeyId(), 7);
    // Two zero bytes, the key ID 7, the digest length 16, then the sequence number with its
    // highest byte first.
    const std::array<std::uint8_t, 8> crypto = { 0, 0, 7, 16, 1, 2, 3, 4 };
    EXPECT_EQ(ack.getAuthenticationBytes(), crypto);
}

// Builds by hand the bytes that the digest must cover, namely the encoded packet followed by a
// 16-byte key block, and compares the MD5 of that buffer with the packet's own digest.
TEST(OspfRecords, HelloDigestCoversTheImageAndTheKey)
{
    COspfHelloPacket hello;
    hello.setRouterId(ip("1.1.1.1"));
    hello.setAreaId(ip("0.0.0.0"));
    hello.setAuthType(COspfPacket::kAuthDigest);
    hello.setCryptoAuth(1, 5);
    hello.setNetworkMask(ip("255.255.255.0"));
    hello.setRouterDeadInterval(0x10028); // only the low 16 bits count
    hello.setDesignatedRouter(ip("10.0.0.4"));
    hello.addNeighbor(ip("4.4.4.4"));

    // 24 bytes of header, 20 of hello fields and 4 for one neighbor make 48; the key block follows
    // them.
    std::vector<std::uint8_t> image(48 + 16, 0);
    // The length field says 48, so the key block is not counted. The interval of 10 and the
    // priority of 1 were not set above, so these bytes also pin the defaults. The dead interval
    // appears as 0x28, which is what remains of 0x10028 after the cut to 16 bits.
    const std::uint8_t head[] = { 2, 1, 0, 48, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 1, 16, 0, 0, 0, 5,
        255, 255, 255, 0, 0, 10, 0, 1, 0, 0, 0, 0x28, 10, 0, 0, 4, 0, 0, 0, 0, 4, 4, 4, 4 };
    std::copy(std::begin(head), std::end(head), image.begin());
    const std::string key = "0123456789abcdefXYZ";
    std::copy_n(key.begin(), 16, image.begin() + 48);

    // Has to come after the setters, because the digest is taken over the fields as they stand at
    // this moment.
    hello.computeDigest(key);
    const COspfPacket::Digest expected = md5(image);
    EXPECT_TRUE(hello.verifyDigest(expected.data())) << "a key longer than 16 is cut";

    std::unique_ptr<COspfPacket> copy(hello.clone());
    COspfPacket::Digest copied {};
    copy->getDigest(copied.data());
    EXPECT_EQ(copied, expected) << "copies carry the digest";

    hello.computeDigest("");
    std::fill(image.begin() + 48, image.end(), 0);
    const COspfPacket::Digest empty = md5(image);
    EXPECT_TRUE(hello.verifyDigest(empty.data()));
    COspfPacket::Digest almost = empty;
    // Flips one bit in the last byte, so a comparison that stopped before the end would wrongly
    // accept it.
    almost[15] ^= 1;
    EXPECT_FALSE(hello.verifyDigest(almost.data())) << "every byte is compared, zeros or not";
}

// Takes the header bytes from the packet itself and adds the LSA image and key by hand, so what is
// tested is that the LSA body enters the digest directly after the header.
TEST(OspfRecords, DigestOfAnUpdateUsesEachLsaImage)
{
    COspfRouterLSA router;
    router.setAdvertisingRouter(ip("2.2.2.2"));
    router.addLink(COspfRouterLink(ip("10.0.0.0"), ip("255.0.0.0"), COspfRouterLink::kStub, 3));
    COspfLSUPacket update;
    update.addLsa(router);
    update.computeDigest("k");

    std::vector<std::uint8_t> image(24 + 36 + 16, 0);
    update.encodeHeader(image.data());
    const std::vector<std::uint8_t> lsa = router.image();
    std::copy(lsa.begin(), lsa.end(), image.begin() + 24);
    // The key block begins at 24 + 36 = 60; a one-character key leaves its other 15 bytes at zero.
    image[60] = 'k';
    EXPECT_TRUE(update.verifyDigest(md5(image).data()));
}

TEST(OspfRecords, DatabaseDescriptionFlagsAndDuplicates)
{
    COspfDDPacket a;
    a.setInit(true);
    a.setMore(true);
    a.setMaster(true);
    a.setInterfaceMtu(1500);
    a.setSequenceNumber(42);
    // Init counts 4, more 2 and master 1, which gives 7. Clearing more in the copy below leaves 5.
    EXPECT_EQ(a.getFlags(), 7);
    COspfDDPacket b(a);
    b.setOptions(2);
    b.addHeader(COspfLSAHeader());
    EXPECT_TRUE(b.isDuplicateOf(a)) << "options and headers are not compared";
    b.setMore(false);
    EXPECT_FALSE(b.isDuplicateOf(a));
    EXPECT_EQ(b.getFlags(), 5);
}

// A request is three fields of four bytes. The type is widened to a full 32-bit number, so
// kNetworkLsa appears as 0, 0, 0, 2, followed by the link state ID and the advertising router.
TEST(OspfRecords, RequestImage)
{
    COspfLSAHeader h;
    h.setType(kNetworkLsa);
    h.setLinkStateId(ip("10.0.0.4"));
    h.setAdvertisingRouter(ip("4.4.4.4"));
    std::uint8_t image[12] = {};
    COspfLSR(h).encode(image);
    const std::uint8_t expected[12] = { 0, 0, 0, 2, 10, 0, 0, 4, 4, 4, 4, 4 };
    EXPECT_TRUE(std::equal(image, image + 12, expected));
}

// Every row is checked in both directions, because two headers can be neither newer nor the same.
// With equal sequence and checksum, ages 100 and 1005 differ by 905 and the younger wins; 100 and
// 950 differ by 850 and count as one instance; 100 and 1000 differ by exactly 900 and fit neither
// rule.
TEST(OspfRecords, WhichInstanceIsNewer)
{
    struct Case
    {
        COspfLSAHeader a, b;
        bool aNewer, bNewer, same;
        const char* what;
    };
    // In the first row 0x80000001 is negative as a signed number and so older than 0x7FFFFFFF. In
    // the third row age 3600 wins although it is far older than 10, so that rule goes before the
    // age difference.
    const Case cases[] = {
        { header(static_cast<std::int32_t>(0x80000001u), 0, 0), header(0x7FFFFFFF, 0, 0), false, true, false,
            "signed sequence numbers" },
        { header(5, 0x20, 0), header(5, 0x10, 0), true, false, false, "checksum decides" },
        { header(5, 1, 3600), header(5, 1, 10), true, false, false, "MaxAge wins" },
        { header(5, 1, 100), header(5, 1, 1005), true, false, false, "younger by more than 900" },
        { header(5, 1, 100), header(5, 1, 950), false, false, true, "close ages are one instance" },
        { header(5, 1, 100), header(5, 1, 1000), false, false, false, "exactly 900 apart" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.a.isNewerThan(c.b), c.aNewer);
        EXPECT_EQ(c.b.isNewerThan(c.a), c.bNewer);
        EXPECT_EQ(c.a.isSameInstance(c.b), c.same);
        EXPECT_EQ(c.b.isSameInstance(c.a), c.same);
    }
}

TEST(OspfRecords, RouterLsaByteFormAndChecksum)
{
    COspfRouterLSA lsa;
    EXPECT_EQ(lsa.getType(), kRouterLsa);
    std::vector<std::uint8_t> bytes = lsa.image();
    // Without links the LSA is its 20-byte header plus 4 bytes: the flags at 20 and the link count
    // at 22 and 23.
    ASSERT_EQ(bytes.size(), 24u);
    EXPECT_EQ(bytes[20], 0);
    EXPECT_EQ(bytes[22] * 256 + bytes[23], 0);
    lsa.setAsBoundaryRouter(true);
    EXPECT_EQ(lsa.image()[20], 0x02);

    lsa.setLinkStateId(ip("1.1.1.1"));
    lsa.setAdvertisingRouter(ip("1.1.1.1"));
    lsa.setSequenceNumber(kInitialSequenceNumber);
    lsa.addLink(COspfRouterLink(ip("10.0.0.4"), ip("10.0.0.1"), COspfRouterLink::kTransit, 1));
    lsa.addLink(COspfRouterLink(ip("4.4.4.4"), ip("192.168.0.1"), COspfRouterLink::kPointToPoint, 0x1234));
    lsa.addLink(COspfRouterLink(ip("1.1.1.1"), ip("255.255.255.255"), COspfRouterLink::kStub, 1));
    // The 24 bytes from above plus three links of 12 bytes each.
    EXPECT_EQ(lsa.getLength(), 60);
    bytes = lsa.image();
    ASSERT_EQ(bytes.size(), 60u);
    EXPECT_EQ(bytes[23], 3);
    // The first link occupies bytes 24 to 35, so the second begins at 36. Its type is at offset 8
    // and its metric at 10 and 11, high byte first.
    EXPECT_EQ(bytes[36 + 8], COspfRouterLink::kPointToPoint);
    EXPECT_EQ(bytes[36 + 10], 0x12);
    EXPECT_EQ(bytes[36 + 11], 0x34);

    lsa.updateChecksum();
    EXPECT_NE(lsa.getChecksum(), 0);
    EXPECT_TRUE(checksumVerifies(lsa));
    const std::uint16_t first = lsa.getChecksum();
    lsa.updateChecksum();
    EXPECT_EQ(lsa.getChecksum(), first) << "a second update sums over a cleared field";
    // Since the age lies outside the sum, an LSA can grow older without a new checksum.
    lsa.header().setAge(1000);
    lsa.updateChecksum();
    EXPECT_EQ(lsa.getChecksum(), first) << "the age is not summed";
}

TEST(OspfRecords, NetworkAndExternalByteForms)
{
    COspfNetworkLSA network;
    network.setLinkStateId(ip("10.0.0.4"));
    network.setAdvertisingRouter(ip("4.4.4.4"));
    network.setNetworkMask(ip("255.255.255.0"));
    network.addAttachedRouter(ip("4.4.4.4"));
    network.addAttachedRouter(ip("3.3.3.3"));
    EXPECT_EQ(network.getLength(), 32);
    const std::vector<std::uint8_t> bytes = network.image();
    const std::vector<std::uint8_t> body = { 255, 255, 255, 0, 4, 4, 4, 4, 3, 3, 3, 3 };
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 20, bytes.end()), body);
    network.updateChecksum();
    EXPECT_TRUE(checksumVerifies(network));

    COspfAsExternalLSA external;
    EXPECT_EQ(external.getType(), kAsExternalLsa);
    EXPECT_EQ(external.getLength(), 36);
    EXPECT_EQ(external.getTag(), 1u);
    EXPECT_TRUE(external.isMetricType2());
    external.setMetric(0x01020304); // only 24 bits travel
    const std::vector<std::uint8_t> ext = external.image();
    // This byte carries the type 2 flag and sits directly before the 24-bit metric. The metric's
    // top byte 0x01 is dropped; had it leaked in, the value here would be 0x81.
    EXPECT_EQ(ext[24], 0x80);
    EXPECT_EQ(ext[25], 0x02);
    EXPECT_EQ(ext[27], 0x04);
    EXPECT_EQ(ext[35], 1);
    external.updateChecksum();
    EXPECT_TRUE(checksumVerifies(external));
}

TEST(OspfRecords, LengthFieldThatDisagreesWithTheBodyIsNoOverrun)
{
    COspfRouterLSA lsa;
    lsa.addLink(COspfRouterLink(ip("1.1.1.1"), ip("255.255.255.255"), COspfRouterLink::kStub, 1));
    // Makes the length field claim a bare header although the body holds a link. Encoding follows
    // the field, so the image has 20 bytes and the update 24 + 20 = 44.
    lsa.setLength(20);
    EXPECT_EQ(lsa.image().size(), 20u);
    COspfLSUPacket update;
    update.addLsa(lsa);
    update.computeDigest("k"); // the sanitizer watches the buffers
    EXPECT_EQ(update.getSize(), 44);
    // A length of 1 does not reach as far as the checksum field, so no sum is stored and the value
    // stays 0. The update above keeps its own clone with length 20.
    lsa.setLength(1);
    lsa.updateChecksum();
    EXPECT_EQ(lsa.getChecksum(), 0);
}

TEST(OspfRecords, LinkEqualityAndCopies)
{
    const COspfRouterLink a(ip("1.1.1.1"), ip("10.0.0.1"), COspfRouterLink::kPointToPoint, 1);
    EXPECT_EQ(a, COspfRouterLink(ip("1.1.1.1"), ip("10.0.0.1"), COspfRouterLink::kPointToPoint, 1));
    EXPECT_NE(a, COspfRouterLink(ip("1.1.1.1"), ip("10.0.0.1"), COspfRouterLink::kPointToPoint, 2));

    COspfRouterLSA lsa;
    lsa.addLink(a);
    std::unique_ptr<COspfLSA> clone(lsa.clone());
    // Added after cloning, so the clone must still have one link and a length of 20 + 4 + 12 = 36.
    lsa.addLink(a);
    const auto* copy = dynamic_cast<const COspfRouterLSA*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getLinkCount(), 1);
    EXPECT_EQ(copy->getLength(), 36);
}

TEST(OspfRecords, TextDumps)
{
    COspfRouterLSA router;
    router.header().setAge(3);
    router.setLinkStateId(ip("1.1.1.1"));
    router.setAdvertisingRouter(ip("1.1.1.1"));
    router.setSequenceNumber(5);
    router.header().setChecksum(0x1a2b);
    router.addLink(COspfRouterLink(ip("10.0.0.4"), ip("10.0.0.1"), COspfRouterLink::kTransit, 1));
    router.addLink(COspfRouterLink(ip("9.0.0.0"), ip("255.0.0.0"), 9, 2));
    // The sequence number is padded to eight hex digits and the checksum to six. Length 48 is 24
    // plus two links of 12, and link type 9 has no name, so it prints as unknown.
    EXPECT_EQ(formatRouterLsa(router),
        " age=3 type=router linkid=1.1.1.1 adv=1.1.1.1 seq=0x00000005 sum=0x001a2b length=48 link#=2"
        "\n link_id=10.0.0.4 link_data=10.0.0.1 type=transit metric=1"
        "\n link_id=9.0.0.0 link_data=255.0.0.0 type=unknown metric=2");
    // The printed type comes from the header field and not from the class, so a router LSA with
    // type 7 reads as unknown.
    router.setType(7);
    EXPECT_NE(formatRouterLsa(router).find(" type=unknown linkid="), std::string::npos);

    COspfNetworkLSA network;
    network.setSequenceNumber(kInitialSequenceNumber);
    // Without an attached router the dump is the header line alone; the version below has a mask
    // and one router and gains a line for each.
    EXPECT_EQ(formatNetworkLsa(network),
        " age=0 type=network linkid=0.0.0.0 adv=0.0.0.0 seq=0x80000001 sum=0x000000 length=24 router#=0");
    network.setNetworkMask(ip("255.255.255.0"));
    network.addAttachedRouter(ip("4.4.4.4"));
    EXPECT_EQ(formatNetworkLsa(network),
        " age=0 type=network linkid=0.0.0.0 adv=0.0.0.0 seq=0x80000001 sum=0x000000 length=28 router#=1"
        "\n mask=255.255.255.0\n attached router=4.4.4.4");

    COspfAsExternalLSA external;
    external.setLinkStateId(ip("0.0.0.0"));
    external.setAdvertisingRouter(ip("2.2.2.2"));
    // Nearly all of these values are defaults: metric type 2, metric 1 and tag 1 were not set by
    // the test.
    EXPECT_EQ(formatAsExternalLsa(external),
        " age=0 type=external linkid=0.0.0.0 adv=2.2.2.2 seq=0x00000000 sum=0x000000 mask=0.0.0.0 type2 "
        "metric=1"
        " forward=0.0.0.0 tag=1");
}

} // namespace

} // namespace RecordsCases
