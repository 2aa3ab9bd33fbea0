#pragma once

#include "engine/protocols/ethernet/EthernetHeaders.h"

namespace Switching {

// A frame tagged with its 802.1Q VLAN. It saves as the plain Ethernet header it derives from: the tag is not
// written, and a saved tagged frame reads back untagged.
class CDot1qHeader : public Ethernet::CEthernetHeader
{
public:
    static constexpr std::uint16_t kTpid = 0x8100;
    // Type fields from here up are Ethernet II types; below, 802.3 lengths.
    static constexpr std::uint16_t kFirstEtherType = 1500;

    CDot1qHeader(Traffic::CPdu* payload, const CMacAddress& source, const CMacAddress& destination,
        std::uint16_t vlan, std::uint16_t type);
    CDot1qHeader(const CDot1qHeader& other) = default;

    CDot1qHeader* clone() const override { return new CDot1qHeader(*this); }
    // The Ethernet header's size + 6.
    int getSize() const override { return CEthernetHeader::getSize() + 6; }
    virtual QString getDot1qClassName() const { return QStringLiteral("CDot1qHeader"); }

    std::uint16_t getTpid() const { return m_tpid; }
    std::uint8_t getPriority() const { return m_priority; }
    std::uint8_t getCfi() const { return m_cfi; }
    std::uint16_t getVlan() const { return m_vlan; }
    std::uint16_t getType() const { return m_type; }

private:
    std::uint16_t m_tpid = kTpid;
    std::uint8_t m_priority = 0;
    std::uint8_t m_cfi = 0;
    std::uint16_t m_vlan;
    std::uint16_t m_type;
};

inline CDot1qHeader::CDot1qHeader(Traffic::CPdu* payload, const CMacAddress& source,
    const CMacAddress& destination, std::uint16_t vlan, std::uint16_t type)
    : CEthernetHeader(payload, source, destination, 0)
    , m_vlan(vlan)
    , m_type(type)
{
}

} // namespace Switching
