#pragma once

#include "engine/core/MacAddress.h"
#include "engine/core/Pdu.h"
#include "engine/ports/PortServices.h"

#include <QtCore/QString>

#include <cstdint>

namespace Wireless {

// Frame-control words of the frames this system builds.
enum EFrameControl : std::uint16_t {
    eAssociationRequest = 0x0000,
    eAssociationResponse = 0x0100,
    eProbeRequest = 0x0400,
    eProbeResponse = 0x0500,
    eDataFrame = 0x2000,
    eFromAccessPoint = 0x0040, // direction flag of data sent by the access-point side
    eFromStation = 0x0080, // direction flag of data sent by a station
};

// Radio standards in a network-type mask.
enum ENetworkType : std::int32_t {
    eBaseStandard = 1,
    eStandardG = 2,
    eStandardN = 4,
};

// The wireless frame around an Ethernet frame or a management payload. Its fields exist only in flight: a
// saved chain keeps the header's type and its payload.
class CWirelessHeader : public Traffic::CHeader, public Port::CWirelessFrame
{
public:
    // Takes ownership of the payload.
    CWirelessHeader(Traffic::CPdu* payload, std::uint16_t frameControl, const CMacAddress& address1,
        const CMacAddress& address2, const CMacAddress& address3, const CMacAddress& address4,
        std::uint8_t sequence = 0, std::uint16_t duration = 0);
    // An empty header, for the saved chain's reader.
    CWirelessHeader();
    CWirelessHeader(const CWirelessHeader& other) = default;

    CWirelessHeader* clone() const override;
    QString getClassName() const override;
    // The payload plus 34.
    int getSize() const override;
    // The shared header element with its type, then the payload's element.
    QDomElement serialize(QDomDocument& doc) const override;

    CMacAddress getAddress1() const { return m_address1; }
    CMacAddress getAddress2() const { return m_address2; }
    CMacAddress getAddress3() const { return m_address3; }
    CMacAddress getAddress4() const { return m_address4; }

    std::uint16_t getFrameControl() const { return m_frameControl; }
    std::uint16_t getDuration() const { return m_duration; }
    bool isManagementFrame() const { return m_frameControl < 0x1000; }
    bool isControlFrame() const { return m_frameControl >= 0x1000 && m_frameControl < 0x2000; }
    bool isDataFrame() const override { return m_frameControl >= 0x2000 && m_frameControl < 0x3000; }
    std::uint16_t getFrameType() const { return m_frameControl & 0xFF00; }
    // With replace the word becomes value, otherwise value is ORed in.
    bool setFrameControl(std::uint16_t value, bool replace);

    void setSequence(std::uint8_t sequence) { m_sequence = sequence; }
    std::uint8_t getSequence() const { return m_sequence; }

private:
    std::uint16_t m_frameControl = 0;
    std::uint16_t m_duration = 0;
    CMacAddress m_address1;
    CMacAddress m_address2;
    CMacAddress m_address3;
    std::uint8_t m_sequence = 0;
    CMacAddress m_address4;
};

// What a probe or association frame says of its sender. Not saved: it writes and reads a plain PDU element.
class CManagementFrame : public Traffic::CPdu
{
public:
    CManagementFrame() = default;
    CManagementFrame(const CManagementFrame& other) = default;

    CManagementFrame* clone() const override;
    int getSize() const override { return 1; }

    QString ssid;
    std::int32_t networkType = eBaseStandard | eStandardG | eStandardN;
    std::int32_t radioBand = 0;
    std::int32_t authenticationType = 0; // 0 open, 1 WEP
    QString wepKey;
};

// The address every station and access point hears.
CMacAddress broadcastMac();
// The address a data frame leaves empty ("0.0.0.0" has four groups, so it gives the empty address).
CMacAddress emptyMac();
// A real address (the empty one is not).
bool isValidMac(const CMacAddress& address);

} // namespace Wireless
