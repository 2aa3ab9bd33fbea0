#pragma once

#include "engine/core/IpAddress.h"
#include "engine/protocols/ospf/OspfLsaHeader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ospf {

// An advertisement as a value: a header and the body of its kind. Its byte
// form exists only for the LS checksum and the message-digest input.
class COspfLSA
{
public:
    COspfLSA() = default;
    COspfLSA(const COspfLSA&) = default;
    COspfLSA& operator=(const COspfLSA&) = default;
    virtual ~COspfLSA() = default;

    virtual COspfLSA* clone() const;
    // Writes the byte form (getEncodedSize() bytes) into buffer.
    virtual void encode(std::uint8_t* buffer) const;
    // Bytes the byte form takes; equals getLength() unless the length field was
    // set by hand, so image buffers are sized by the larger of the two.
    virtual int getEncodedSize() const { return kLsaHeaderSize; }
    // The byte form padded or cut to getLength() bytes.
    std::vector<std::uint8_t> image() const;

    std::uint8_t getType() const { return m_header.getType(); }
    std::uint16_t getAge() const { return m_header.getAge(); }
    CIpAddress getLinkStateId() const { return m_header.getLinkStateId(); }
    CIpAddress getAdvertisingRouter() const { return m_header.getAdvertisingRouter(); }
    std::int32_t getSequenceNumber() const { return m_header.getSequenceNumber(); }
    std::uint16_t getChecksum() const { return m_header.getChecksum(); }
    std::uint16_t getLength() const { return m_header.getLength(); }
    void setType(std::uint8_t type) { m_header.setType(type); }
    void setLength(std::uint16_t length) { m_header.setLength(length); }
    void setLinkStateId(const CIpAddress& id) { m_header.setLinkStateId(id); }
    void setAdvertisingRouter(const CIpAddress& router) { m_header.setAdvertisingRouter(router); }
    void setSequenceNumber(std::int32_t number) { m_header.setSequenceNumber(number); }

    const COspfLSAHeader& getHeader() const { return m_header; }
    // The other header fields (age, options, checksum) are written through this.
    COspfLSAHeader& header() { return m_header; }

    bool isNewerThan(const COspfLSA& other) const;
    bool isSameInstance(const COspfLSA& other) const { return m_header.isSameInstance(other.getHeader()); }

    // Recomputes the LS checksum from the byte form (the checksum field must be 0
    // in that form, so it is cleared first).
    void updateChecksum();
    // The Fletcher checksum over image[2..length), stored in this LSA's header;
    // the image's checksum bytes must be 0.
    void computeChecksum(const std::uint8_t* image, int length);
    static std::uint16_t fletcherChecksum(const std::uint8_t* image, int length);

private:
    COspfLSAHeader m_header;
};

class COspfRouterLink
{
public:
    enum Type : std::uint8_t { kPointToPoint = 1, kTransit = 2, kStub = 3, kVirtual = 4 };

    COspfRouterLink() = default;
    COspfRouterLink(
        const CIpAddress& linkId, const CIpAddress& linkData, std::uint8_t type, std::uint16_t metric);
    COspfRouterLink(const COspfRouterLink&) = default;
    COspfRouterLink& operator=(const COspfRouterLink&) = default;
    virtual ~COspfRouterLink() = default;

    CIpAddress getLinkId() const { return m_linkId; }
    CIpAddress getLinkData() const { return m_linkData; }
    std::uint8_t getType() const { return m_type; }
    std::uint16_t getMetric() const { return m_metric; }

    bool operator==(const COspfRouterLink& other) const;
    bool operator!=(const COspfRouterLink& other) const { return !(*this == other); }

private:
    CIpAddress m_linkId;
    CIpAddress m_linkData;
    std::uint8_t m_type = 0;
    std::uint16_t m_metric = 0;
};

class COspfRouterLSA : public COspfLSA
{
public:
    COspfRouterLSA();

    COspfRouterLSA* clone() const override;
    void encode(std::uint8_t* buffer) const override;
    int getEncodedSize() const override { return 24 + 12 * getLinkCount(); }

    int getLinkCount() const { return static_cast<int>(m_links.size()); }
    COspfRouterLink getLink(int index) const { return m_links[static_cast<std::size_t>(index)]; }
    void addLink(const COspfRouterLink& link);
    void setAsBoundaryRouter(bool on) { m_asBoundary = on; }
    bool isAsBoundaryRouter() const { return m_asBoundary; }

private:
    bool m_asBoundary = false; // the E bit
    std::vector<COspfRouterLink> m_links;
};

class COspfNetworkLSA : public COspfLSA
{
public:
    COspfNetworkLSA();

    COspfNetworkLSA* clone() const override;
    void encode(std::uint8_t* buffer) const override;
    int getEncodedSize() const override { return 24 + 4 * getAttachedRouterCount(); }

    CIpAddress getNetworkMask() const { return m_mask; }
    void setNetworkMask(const CIpAddress& mask) { m_mask = mask; }
    int getAttachedRouterCount() const { return static_cast<int>(m_routers.size()); }
    CIpAddress getAttachedRouter(int index) const { return m_routers[static_cast<std::size_t>(index)]; }
    void addAttachedRouter(const CIpAddress& routerId);

private:
    CIpAddress m_mask;
    std::vector<CIpAddress> m_routers;
};

class COspfAsExternalLSA : public COspfLSA
{
public:
    COspfAsExternalLSA();

    COspfAsExternalLSA* clone() const override;
    void encode(std::uint8_t* buffer) const override;
    int getEncodedSize() const override { return 36; }

    CIpAddress getNetworkMask() const { return m_mask; }
    bool isMetricType2() const { return m_metricType2; }
    std::uint32_t getMetric() const { return m_metric; }
    void setMetric(std::uint32_t metric) { m_metric = metric; }
    CIpAddress getForwardingAddress() const { return m_forwardingAddress; }
    std::uint32_t getTag() const { return m_tag; }

private:
    CIpAddress m_mask;
    bool m_metricType2 = true;
    std::uint32_t m_metric = 1; // 24 bits used
    CIpAddress m_forwardingAddress;
    std::uint32_t m_tag = 1;
};

// One-line dumps for diagnostic printers (no trailing line break).
std::string formatRouterLsa(const COspfRouterLSA& lsa);
std::string formatNetworkLsa(const COspfNetworkLSA& lsa);
std::string formatAsExternalLsa(const COspfAsExternalLSA& lsa);

} // namespace Ospf
