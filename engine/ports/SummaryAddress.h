#pragma once

#include "engine/core/IpAddress.h"

#include <cstdint>

namespace Eigrp {

// A summary address that an interface advertises for one EIGRP autonomous system: network, mask and
// administrative distance. The router port that holds one owns it.
class CSummaryAddress
{
public:
    CSummaryAddress(const CIpAddress& network, const CIpAddress& mask, std::uint8_t distance)
        : m_network(network)
        , m_mask(mask)
        , m_distance(distance)
    {
    }
    virtual ~CSummaryAddress() = default;

    const CIpAddress& getNetwork() const { return m_network; }
    const CIpAddress& getMask() const { return m_mask; }
    std::uint8_t getDistance() const { return m_distance; }

private:
    CIpAddress m_network;
    CIpAddress m_mask;
    std::uint8_t m_distance;
};

} // namespace Eigrp
