#pragma once

#include "engine/core/MacAddress.h"
#include "engine/core/Pdu.h"

#include <QtCore/QString>

#include <cstdint>

namespace Stp {

// A bridge identifier: the priority (with the VLAN added as system-id extension) and the base MAC address.
// Lower elects the root.
class CStpId
{
public:
    // Priority 0 and the empty address, which equals no real one.
    CStpId();
    CStpId(std::uint32_t priority, const CMacAddress& address);
    CStpId(const CStpId& other) = default;
    CStpId& operator=(const CStpId& other) = default;
    virtual ~CStpId() = default;

    virtual QString getClassName() const { return QStringLiteral("CStpId"); }

    bool operator==(const CStpId& other) const;
    bool operator!=(const CStpId& other) const { return !(*this == other); }
    // Priority first, then the address text.
    bool operator<(const CStpId& other) const;
    bool operator>(const CStpId& other) const;

    std::uint32_t getPriority() const { return m_priority; }
    const CMacAddress& getMacAddress() const { return m_address; }
    // "32769 / 0001.0001.0001"
    QString toString() const;

private:
    CMacAddress m_address;
    std::uint32_t m_priority;
};

// A bridge protocol data unit, configuration or topology change notification, carrying the VLAN of the
// instance that sent it. It adds nothing to a frame's size and saves none of its fields.
class CStpFrame : public Traffic::CPdu
{
public:
    static constexpr std::int32_t kConfiguration = 0;
    static constexpr std::int32_t kTcn = 128;
    static constexpr std::uint8_t kTcaFlag = 0x80;
    static constexpr std::uint8_t kTcFlag = 0x01;

    // A topology change notification.
    explicit CStpFrame(std::int32_t vlan);
    // A configuration BPDU: max age 20, hello 2, forward delay 15 s.
    CStpFrame(const CStpId& rootId, std::uint32_t rootPathCost, const CStpId& bridgeId, std::uint16_t portId,
        bool tca, bool tc, std::uint16_t messageAge, std::int32_t vlan);
    CStpFrame(const CStpFrame& other) = default;

    CStpFrame* clone() const override { return new CStpFrame(*this); }
    QString getClassName() const override { return QStringLiteral("CStpFrame"); }

    std::uint16_t getProtocolId() const { return m_protocolId; }
    std::int8_t getVersion() const { return m_version; }
    std::int32_t getMessageType() const { return m_messageType; }
    std::uint8_t getFlags() const { return m_flags; }
    CStpId getRootId() const { return m_rootId; }
    std::uint32_t getRootPathCost() const { return m_rootPathCost; }
    CStpId getBridgeId() const { return m_bridgeId; }
    std::uint16_t getPortId() const { return m_portId; }
    std::uint16_t getMessageAge() const { return m_messageAge; }
    std::uint16_t getMaxAge() const { return m_maxAge; }
    std::uint16_t getHelloTime() const { return m_helloTime; }
    std::uint16_t getForwardDelay() const { return m_forwardDelay; }
    std::int32_t getVlan() const { return m_vlan; }
    bool isTopologyChangeAck() const { return (m_flags & kTcaFlag) != 0; }
    bool isTopologyChange() const { return (m_flags & kTcFlag) != 0; }
    bool isTcn() const { return m_messageType != 0; }

private:
    std::uint16_t m_protocolId = 0;
    std::int8_t m_version = 0;
    std::int32_t m_messageType = 0;
    std::uint8_t m_flags = 0;
    CStpId m_rootId;
    std::uint32_t m_rootPathCost = 0;
    CStpId m_bridgeId;
    std::uint16_t m_portId = 0;
    std::uint16_t m_messageAge = 0;
    std::uint16_t m_maxAge = 0;
    std::uint16_t m_helloTime = 0;
    std::uint16_t m_forwardDelay = 0;
    std::int32_t m_vlan = 0;
};

} // namespace Stp
