/*
 * Builds, serialises, checksums and prints link-state advertisements. A body class starts with the
 * length of its fixed part, and adding a link or router raises it, which keeps the length field in
 * step with what encode() writes. An overriding encode() lets the base write the 20 header bytes
 * first, then fills in its body in network byte order. updateChecksum() sums that byte form, so it
 * has to run after the last change to the header or body, the age excepted. The format functions
 * at the end only read an LSA.
 */
#include "engine/protocols/ospf/OspfLsa.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace Ospf {

// The caller owns the copy. Subclasses override this, because copying through the base alone would
// lose the body.
COspfLSA* COspfLSA::clone() const
{
    return new COspfLSA(*this);
}

void COspfLSA::encode(std::uint8_t* buffer) const
{
    m_header.encode(buffer);
}

bool COspfLSA::isNewerThan(const COspfLSA& other) const
{
    return m_header.isNewerThan(other.getHeader());
}

std::vector<std::uint8_t> COspfLSA::image() const
{
    std::vector<std::uint8_t> bytes(
        static_cast<std::size_t>(std::max<int>(getLength(), getEncodedSize())), 0);
    encode(bytes.data());
    // encode() writes its full size whatever the length field says, so the cut comes after it: a
    // router LSA with one link and a length set by hand to 24 fills 36 bytes and returns 24.
    bytes.resize(getLength());
    return bytes;
}

void COspfLSA::updateChecksum()
{
    // A refreshed instance still carries its old checksum: the sum is over a zero field.
    m_header.setChecksum(0);
    const std::vector<std::uint8_t> bytes = image();
    computeChecksum(bytes.data(), static_cast<int>(bytes.size()));
}

void COspfLSA::computeChecksum(const std::uint8_t* image, int length)
{
    m_header.setChecksum(fletcherChecksum(image, length));
}

std::uint16_t COspfLSA::fletcherChecksum(const std::uint8_t* image, int length)
{
    // Checksum field sits at offset 15 of the summed data (offset 17 of the
    // image less the two age bytes), hence the (L - 15) factor.
    constexpr int kBlock = 4102;
    // The age changes while an LSA is held, so its two bytes stay out of the sum; otherwise the
    // checksum would go stale as the LSA ages.
    const int count = length - 2;
    if (count <= 0)
        return 0;
    long c0 = 0;
    long c1 = 0;
    const std::uint8_t* data = image + 2;
    // The sums are reduced once a block instead of at each byte. 4102 is the largest block that
    // fits a signed 32-bit long: starting from 254 and adding bytes of 255, c1 reaches 2146931677,
    // just under the limit of 2147483647.
    for (int start = 0; start < count; start += kBlock) {
        const int end = std::min(count, start + kBlock);
        for (int i = start; i < end; ++i) {
            c0 += data[i];
            c1 += c0;
        }
        c0 %= 255;
        c1 %= 255;
    }
    // Solves for the two check bytes that bring both sums to 0 modulo 255. With count 22, c0 10
    // and c1 20, x is 7 * 10 - 20 = 50 and y is 510 - 10 - 50 = 450, less 255 = 195, which gives
    // 0x32c3.
    long x = ((long(count) - 15) * c0 - c1) % 255;
    // The remainder is negative when c1 outweighs the product, and x has to fit a byte.
    if (x < 0)
        x += 255;
    // 0 and 255 are equal modulo 255. Taking 255 keeps x in 1 to 255, and y then lands in the same
    // range, so neither check byte is ever zero.
    if (x == 0)
        x = 255;
    long y = 510 - c0 - x;
    if (y > 255)
        y -= 255;
    return static_cast<std::uint16_t>(x * 256 + y);
}

COspfRouterLink::COspfRouterLink(
    const CIpAddress& linkId, const CIpAddress& linkData, std::uint8_t type, std::uint16_t metric)
    : m_linkId(linkId)
    , m_linkData(linkData)
    , m_type(type)
    , m_metric(metric)
{
}

bool COspfRouterLink::operator==(const COspfRouterLink& other) const
{
    return m_linkId == other.m_linkId && m_linkData == other.m_linkData && m_type == other.m_type
        && m_metric == other.m_metric;
}

COspfRouterLSA::COspfRouterLSA()
{
    setType(kRouterLsa);
    setLength(24);
}

COspfRouterLSA* COspfRouterLSA::clone() const
{
    return new COspfRouterLSA(*this);
}

void COspfRouterLSA::addLink(const COspfRouterLink& link)
{
    m_links.push_back(link);
    // A link takes 12 bytes: two addresses, type, TOS count and metric. Two links make the length
    // 24 + 2 * 12 = 48, matching getEncodedSize().
    setLength(static_cast<std::uint16_t>(getLength() + 12));
}

void COspfRouterLSA::encode(std::uint8_t* buffer) const
{
    COspfLSA::encode(buffer);
    buffer[20] = m_asBoundary ? 0x02 : 0x00;
    buffer[21] = 0;
    put16(buffer + 22, static_cast<std::uint32_t>(m_links.size()));
    std::uint8_t* at = buffer + 24;
    for (const COspfRouterLink& link : m_links) {
        putAddress(at, link.getLinkId());
        putAddress(at + 4, link.getLinkData());
        at[8] = link.getType();
        at[9] = 0; // no TOS metrics
        put16(at + 10, link.getMetric());
        at += 12;
    }
}

COspfNetworkLSA::COspfNetworkLSA()
{
    setType(kNetworkLsa);
    setLength(24);
}

COspfNetworkLSA* COspfNetworkLSA::clone() const
{
    return new COspfNetworkLSA(*this);
}

void COspfNetworkLSA::addAttachedRouter(const CIpAddress& routerId)
{
    m_routers.push_back(routerId);
    setLength(static_cast<std::uint16_t>(getLength() + 4));
}

void COspfNetworkLSA::encode(std::uint8_t* buffer) const
{
    COspfLSA::encode(buffer);
    putAddress(buffer + 20, m_mask);
    std::uint8_t* at = buffer + 24;
    for (const CIpAddress& router : m_routers) {
        putAddress(at, router);
        at += 4;
    }
}

COspfAsExternalLSA::COspfAsExternalLSA()
{
    setType(kAsExternalLsa);
    setLength(36);
}

COspfAsExternalLSA* COspfAsExternalLSA::clone() const
{
    return new COspfAsExternalLSA(*this);
}

void COspfAsExternalLSA::encode(std::uint8_t* buffer) const
{
    COspfLSA::encode(buffer);
    putAddress(buffer + 20, m_mask);
    buffer[24] = m_metricType2 ? 0x80 : 0x00;
    // The metric goes out in three bytes, high byte first, so 0x012345 becomes 01 23 45 and higher
    // bits are dropped.
    buffer[25] = static_cast<std::uint8_t>(m_metric >> 16);
    buffer[26] = static_cast<std::uint8_t>(m_metric >> 8);
    buffer[27] = static_cast<std::uint8_t>(m_metric);
    putAddress(buffer + 28, m_forwardingAddress);
    put32(buffer + 32, m_tag);
}

namespace {

std::string hex(unsigned value, int digits)
{
    char text[16];
    // The width is a minimum: 0x32c3 with 6 digits becomes 0032c3, while a longer value is not
    // cut.
    std::snprintf(text, sizeof text, "%0*x", digits, value);
    return text;
}

const char* lsaTypeName(std::uint8_t type)
{
    switch (type) {
    case kRouterLsa:
        return "router";
    case kNetworkLsa:
        return "network";
    // AS-external LSAs would end up here too, so formatAsExternalLsa passes its own name instead
    // of calling this.
    default:
        return "unknown";
    }
}

const char* linkTypeName(std::uint8_t type)
{
    switch (type) {
    case COspfRouterLink::kPointToPoint:
        return "p2p";
    case COspfRouterLink::kTransit:
        return "transit";
    case COspfRouterLink::kStub:
        return "stub";
    case COspfRouterLink::kVirtual:
        return "virtual";
    default:
        return "unknown";
    }
}

// age, type, link state ID, advertising router, sequence and checksum.
std::string commonItems(const COspfLSA& lsa, const char* typeName)
{
    return " age=" + std::to_string(lsa.getAge()) + " type=" + typeName + " linkid="
        + lsa.getLinkStateId().toString() + " adv=" + lsa.getAdvertisingRouter().toString() + " seq=0x"
        + hex(static_cast<std::uint32_t>(lsa.getSequenceNumber()), 8) + " sum=0x" + hex(lsa.getChecksum(), 6);
}

} // namespace

std::string formatRouterLsa(const COspfRouterLSA& lsa)
{
    std::string text = commonItems(lsa, lsaTypeName(lsa.getType()))
        + " length=" + std::to_string(lsa.getLength()) + " link#=" + std::to_string(lsa.getLinkCount());
    for (int i = 0; i < lsa.getLinkCount(); ++i) {
        const COspfRouterLink link = lsa.getLink(i);
        text += "\n link_id=" + link.getLinkId().toString() + " link_data=" + link.getLinkData().toString()
            + " type=" + linkTypeName(link.getType()) + " metric=" + std::to_string(link.getMetric());
    }
    return text;
}

std::string formatNetworkLsa(const COspfNetworkLSA& lsa)
{
    std::string text = commonItems(lsa, lsaTypeName(lsa.getType())) + " length="
        + std::to_string(lsa.getLength()) + " router#=" + std::to_string(lsa.getAttachedRouterCount());
    // Without attached routers the dump stays at its first line, and the mask is left out.
    if (lsa.getAttachedRouterCount() > 0)
        text += "\n mask=" + lsa.getNetworkMask().toString();
    for (int i = 0; i < lsa.getAttachedRouterCount(); ++i)
        text += "\n attached router=" + lsa.getAttachedRouter(i).toString();
    return text;
}

std::string formatAsExternalLsa(const COspfAsExternalLSA& lsa)
{
    return commonItems(lsa, "external") + " mask=" + lsa.getNetworkMask().toString()
        + (lsa.isMetricType2() ? " type2" : " type1") + " metric=" + std::to_string(lsa.getMetric())
        + " forward=" + lsa.getForwardingAddress().toString() + " tag=" + std::to_string(lsa.getTag());
}

} // namespace Ospf
