/*
 * Holds the packet objects, reports their sizes and writes their byte images for the message
 * digest. computeDigest drives the work: it takes the length from getSize, writes the common
 * header with encodeHeader and lets the subclass add its part through encodeBody, so those two
 * overrides must agree to the byte. Packets are copied with clone; update and ack packets share
 * their lists between copies until one copy is about to change its own.
 */
#include "engine/protocols/ospf/OspfPacket.h"

#include "engine/core/Md5.h"
#include "engine/protocols/ospf/OspfLsa.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Ospf {

// The subclasses override this, so a copy made through a base pointer keeps its full type. The
// caller owns the new object.
COspfPacket* COspfPacket::clone() const
{
    return new COspfPacket(*this);
}

int COspfPacket::getSize() const
{
    return kHeaderSize;
}

// The argument must point to at least 16 bytes, since all of m_digest is compared.
bool COspfPacket::verifyDigest(const std::uint8_t* digest) const
{
    return std::equal(m_digest.begin(), m_digest.end(), digest);
}

void COspfPacket::getDigest(std::uint8_t* buffer) const
{
    std::copy(m_digest.begin(), m_digest.end(), buffer);
}

// getSize and encodeBody are virtual, so the image fits the real packet type. A hello with two
// neighbours takes 44 + 8 = 52 bytes, and 68 are hashed with the key field. Authentication data
// must be set before this call, because encodeHeader copies it into the image.
void COspfPacket::computeDigest(const std::string& key)
{
    const std::size_t size = static_cast<std::size_t>(getSize());
    // The zero fill pads a short key to 16 bytes and gives a fixed value to bytes that encodeBody
    // skips; otherwise equal packets could hash differently.
    std::vector<std::uint8_t> image(size + 16, 0);
    encodeHeader(image.data());
    encodeBody(image.data());
    std::copy_n(key.data(), std::min<std::size_t>(key.size(), 16), image.data() + size);
    Util::CMd5Context context;
    Util::MD5Init(context);
    Util::MD5Update(context, image.data(), image.size());
    Util::MD5Final(m_digest, context);
}

void COspfPacket::setPassword(const std::string& text)
{
    // Without the clearing, the tail of a longer earlier password would survive behind a shorter
    // one.
    m_authData.fill(0);
    std::copy_n(text.data(), std::min<std::size_t>(text.size(), 8), m_authData.begin());
}

void COspfPacket::setAuthenticationBytes(const char* bytes)
{
    m_authData.fill(0);
    if (bytes == nullptr)
        return;
    for (std::size_t i = 0; i < m_authData.size() && bytes[i] != '\0'; ++i)
        m_authData[i] = static_cast<std::uint8_t>(bytes[i]);
}

// Reuses the 8 password bytes: two zeros, the key ID that getKeyId reads back, the digest length
// 16 and the sequence number in the last four.
void COspfPacket::setCryptoAuth(std::uint8_t keyId, std::uint32_t sequenceNumber)
{
    m_authData[0] = 0;
    m_authData[1] = 0;
    m_authData[2] = keyId;
    m_authData[3] = 16;
    put32(m_authData.data() + 4, sequenceNumber);
}

bool COspfPacket::isPasswordEqual(const std::string& text) const
{
    std::array<std::uint8_t, 8> bytes {};
    std::copy_n(text.data(), std::min<std::size_t>(text.size(), 8), bytes.begin());
    return isPasswordEqual(bytes.data());
}

// Stops at the first difference or common zero, so the argument may be shorter than 8 bytes if it
// ends in a zero.
bool COspfPacket::isPasswordEqual(const std::uint8_t* bytes) const
{
    for (std::size_t i = 0; i < m_authData.size(); ++i) {
        if (m_authData[i] != bytes[i])
            return false;
        if (bytes[i] == 0)
            return true;
    }
    return true;
}

void COspfPacket::encodeHeader(std::uint8_t* buffer) const
{
    buffer[0] = m_version;
    buffer[1] = m_type;
    // The length comes from getSize, so a value given to setPacketLength does not reach the image.
    put16(buffer + 2, static_cast<std::uint32_t>(getSize()));
    putAddress(buffer + 4, m_routerId);
    putAddress(buffer + 8, m_areaId);
    buffer[12] = 0;
    buffer[13] = 0;
    buffer[14] = 0;
    buffer[15] = static_cast<std::uint8_t>(m_authType);
    std::copy(m_authData.begin(), m_authData.end(), buffer + 16);
}

void COspfPacket::encodeBody(std::uint8_t*) const
{
}

COspfHelloPacket* COspfHelloPacket::clone() const
{
    return new COspfHelloPacket(*this);
}

int COspfHelloPacket::getSize() const
{
    // The fixed part, common header included, is 44 bytes; three neighbours make it 56.
    return 44 + 4 * getNeighborCount();
}

void COspfHelloPacket::addNeighbor(const CIpAddress& routerId)
{
    const bool listed = std::any_of(m_neighbors.begin(), m_neighbors.end(),
        [&](const CIpAddress& known) { return known.toInt() == routerId.toInt(); });
    if (!listed)
        m_neighbors.push_back(routerId);
}

void COspfHelloPacket::encodeBody(std::uint8_t* buffer) const
{
    putAddress(buffer + 24, m_networkMask);
    put16(buffer + 28, m_helloInterval);
    buffer[30] = m_options;
    buffer[31] = m_priority;
    // Bytes 32 and 33 are not written and keep the zeros of the caller's buffer.
    put16(buffer + 34, m_deadInterval & 0xFFFF);
    putAddress(buffer + 36, m_designatedRouter);
    putAddress(buffer + 40, m_backupDesignatedRouter);
    std::uint8_t* at = buffer + 44;
    for (const CIpAddress& neighbor : m_neighbors) {
        putAddress(at, neighbor);
        at += 4;
    }
}

// The base class starts as kHello, so the other packet types set their own type in their
// constructors.
COspfDDPacket::COspfDDPacket()
{
    setType(kDatabaseDescription);
}

COspfDDPacket* COspfDDPacket::clone() const
{
    return new COspfDDPacket(*this);
}

int COspfDDPacket::getSize() const
{
    return 32 + kLsaHeaderSize * getHeaderCount();
}

bool COspfDDPacket::isDuplicateOf(const COspfDDPacket& other) const
{
    return m_mtu == other.m_mtu && m_init == other.m_init && m_master == other.m_master
        && m_more == other.m_more && m_sequenceNumber == other.m_sequenceNumber;
}

std::uint8_t COspfDDPacket::getFlags() const
{
    // Init, more and master together give 7; more alone gives 2.
    return static_cast<std::uint8_t>((m_init ? 4 : 0) | (m_more ? 2 : 0) | (m_master ? 1 : 0));
}

void COspfDDPacket::encodeBody(std::uint8_t* buffer) const
{
    put16(buffer + 24, m_mtu);
    buffer[26] = m_options;
    buffer[27] = getFlags();
    put32(buffer + 28, m_sequenceNumber);
    std::uint8_t* at = buffer + 32;
    for (const COspfLSAHeader& header : m_headers) {
        header.encode(at);
        at += kLsaHeaderSize;
    }
}

COspfLSRPacket::COspfLSRPacket()
{
    setType(kLinkStateRequest);
}

COspfLSRPacket* COspfLSRPacket::clone() const
{
    return new COspfLSRPacket(*this);
}

int COspfLSRPacket::getSize() const
{
    return kHeaderSize + 12 * getRequestCount();
}

void COspfLSRPacket::encodeBody(std::uint8_t* buffer) const
{
    std::uint8_t* at = buffer + kHeaderSize;
    for (const COspfLSR& request : m_requests) {
        request.encode(at);
        at += 12;
    }
}

COspfLSUPacket::COspfLSUPacket()
{
    setType(kLinkStateUpdate);
}

// Copies the pointer to the list, not the list, so the cost does not grow with the number of LSAs.
COspfLSUPacket::COspfLSUPacket(const COspfLSUPacket& other)
    : COspfPacket(other)
    , m_lsas(other.m_lsas)
{
}

COspfLSUPacket::~COspfLSUPacket() = default;

COspfLSUPacket* COspfLSUPacket::clone() const
{
    return new COspfLSUPacket(*this);
}

int COspfLSUPacket::getSize() const
{
    int size = kHeaderSize;
    // encodeBody copies image() while this adds getLength(); the two must match for each LSA, or
    // the buffer would have the wrong size.
    for (const auto& lsa : lsas())
        size += lsa->getLength();
    return size;
}

const COspfLSUPacket::CLsaList& COspfLSUPacket::lsas() const
{
    // m_lsas stays null until the first add; the empty list lets readers loop without a check.
    static const CLsaList none;
    return m_lsas ? *m_lsas : none;
}

// Changes to the list go through here. If a packet with two LSAs is cloned and the clone adds one,
// the clone first gets its own list and ends with three, while the original keeps two. The split
// copies pointers, not LSAs.
COspfLSUPacket::CLsaList& COspfLSUPacket::ownLsas()
{
    if (!m_lsas)
        m_lsas = std::allocate_shared<CLsaList>(Util::CSmallAllocator<CLsaList>());
    else if (m_lsas.use_count() > 1)
        m_lsas = std::allocate_shared<CLsaList>(Util::CSmallAllocator<CLsaList>(), *m_lsas);
    return *m_lsas;
}

void COspfLSUPacket::addLsa(const COspfLSA& lsa)
{
    ownLsas().emplace_back(lsa.clone());
}

void COspfLSUPacket::addLsa(std::shared_ptr<const COspfLSA> lsa)
{
    // Null is ignored because getSize and encodeBody dereference each entry unchecked.
    if (lsa)
        ownLsas().push_back(std::move(lsa));
}

void COspfLSUPacket::encodeBody(std::uint8_t* buffer) const
{
    std::uint8_t* at = buffer + kHeaderSize;
    for (const auto& lsa : lsas()) {
        const std::vector<std::uint8_t> bytes = lsa->image();
        std::copy(bytes.begin(), bytes.end(), at);
        at += bytes.size();
    }
}

COspfLSAckPacket::COspfLSAckPacket()
{
    setType(kLinkStateAck);
}

COspfLSAckPacket* COspfLSAckPacket::clone() const
{
    return new COspfLSAckPacket(*this);
}

// Works like ownLsas, except that a split copies the headers themselves.
COspfLSAckPacket::CHeaderList& COspfLSAckPacket::ownHeaders()
{
    if (!m_headers)
        m_headers = std::allocate_shared<CHeaderList>(Util::CSmallAllocator<CHeaderList>());
    else if (m_headers.use_count() > 1)
        m_headers = std::allocate_shared<CHeaderList>(Util::CSmallAllocator<CHeaderList>(), *m_headers);
    return *m_headers;
}

void COspfLSAckPacket::addHeader(const COspfLSAHeader& header)
{
    ownHeaders().push_back(header);
}

void COspfLSAckPacket::reserveHeaders(std::size_t count)
{
    // Going through ownHeaders puts the capacity in this packet's own list, not in one shared with
    // copies.
    ownHeaders().reserve(count);
}

int COspfLSAckPacket::getSize() const
{
    return kHeaderSize + kLsaHeaderSize * getHeaderCount();
}

void COspfLSAckPacket::encodeBody(std::uint8_t* buffer) const
{
    if (!m_headers)
        return;
    std::uint8_t* at = buffer + kHeaderSize;
    for (const COspfLSAHeader& header : *m_headers) {
        header.encode(at);
        at += kLsaHeaderSize;
    }
}

} // namespace Ospf
