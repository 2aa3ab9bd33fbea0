#pragma once

#include "engine/core/IpAddress.h"

// An address with a mask: a routing protocol's network statement, stored with the mask (shown with the
// wildcard where the command line asks for one).
class CIpNetwork
{
public:
    CIpNetwork() = default;
    CIpNetwork(const CIpAddress& address, const CIpAddress& mask)
        : m_address(address)
        , m_mask(mask)
    {
    }

    const CIpAddress& getAddress() const { return m_address; }
    const CIpAddress& getMask() const { return m_mask; }
    void setAddress(const CIpAddress& address) { m_address = address; }
    void setMask(const CIpAddress& mask) { m_mask = mask; }

    bool operator==(const CIpNetwork& other) const { return m_address == other.m_address && m_mask == other.m_mask; }
    bool operator!=(const CIpNetwork& other) const { return !(*this == other); }

private:
    CIpAddress m_address;
    CIpAddress m_mask;
};
