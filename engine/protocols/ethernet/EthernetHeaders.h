#pragma once

#include "engine/core/MacAddress.h"
#include "engine/core/Pdu.h"

#include <QtCore/QString>

#include <cstdint>

// The Ethernet family of headers. A frame is a chain: an Ethernet header whose payload is the higher-layer
// PDU (Ethernet II) or an LLC or SNAP header carrying it (802.3). None writes XML of its own; frames are
// never saved. Sizes are exact sums: short frames are not padded.
namespace Ethernet {

class CEthernetHeader : public Traffic::CHeader
{
public:
    // Takes ownership of the payload.
    CEthernetHeader(Traffic::CPdu* payload, const CMacAddress& source, const CMacAddress& destination,
        std::uint32_t fcs = 0);
    CEthernetHeader(const CEthernetHeader& other) = default;

    CEthernetHeader* clone() const override;
    QString getClassName() const override;
    // Payload + 16: two addresses and the check sequence.
    int getSize() const override;

    CMacAddress getSourceMac() const { return m_source; }
    CMacAddress getDestinationMac() const { return m_destination; }
    std::uint32_t getFcs() const { return m_fcs; }

private:
    CMacAddress m_source;
    CMacAddress m_destination;
    std::uint32_t m_fcs;
};

class CEthernetIIHeader : public CEthernetHeader
{
public:
    CEthernetIIHeader(Traffic::CPdu* payload, const CMacAddress& source, const CMacAddress& destination,
        std::uint16_t type, std::uint32_t fcs = 0);
    CEthernetIIHeader(const CEthernetIIHeader& other) = default;

    CEthernetIIHeader* clone() const override;
    QString getClassName() const override;
    int getSize() const override; // payload + 18
    std::uint16_t getType() const { return m_type; }

private:
    std::uint16_t m_type;
};

class CIEEE802Dot3Header : public CEthernetHeader
{
public:
    // The length written is the carried LLC or SNAP header's length field.
    CIEEE802Dot3Header(Traffic::CPdu* payload, const CMacAddress& source, const CMacAddress& destination,
        std::uint16_t length, std::uint32_t fcs = 0);
    CIEEE802Dot3Header(const CIEEE802Dot3Header& other) = default;

    CIEEE802Dot3Header* clone() const override;
    QString getClassName() const override;
    int getSize() const override; // payload + 18
    std::uint16_t getLength() const { return m_length; }

private:
    std::uint16_t m_length;
};

// Shown by the inspector; nothing here builds one.
class CIEEE802Dot3zHeader : public CIEEE802Dot3Header
{
public:
    CIEEE802Dot3zHeader(Traffic::CPdu* payload, const CMacAddress& source, const CMacAddress& destination,
        std::uint16_t length, std::uint32_t fcs, const QString& extension);
    CIEEE802Dot3zHeader(const CIEEE802Dot3zHeader& other) = default;

    CIEEE802Dot3zHeader* clone() const override;
    QString getClassName() const override;
    int getSize() const override; // the 802.3 size + the extension's characters
    const QString& getExtension() const { return m_extension; }

private:
    QString m_extension;
};

class CLLCHeader : public Traffic::CHeader
{
public:
    // Throws Util::CEngineException when the control text has more than 2 characters; nothing is made and
    // the payload stays the caller's.
    CLLCHeader(Traffic::CPdu* payload, std::uint8_t dsap, std::uint8_t ssap, const QString& control,
        const QString& information);
    CLLCHeader(const CLLCHeader& other) = default;

    CLLCHeader* clone() const override;
    QString getClassName() const override;
    // Payload + control + information + 4.
    int getSize() const override;

    std::uint8_t getDsap() const { return m_dsap; }
    std::uint8_t getSsap() const { return m_ssap; }
    const QString& getControl() const { return m_control; }
    const QString& getInformation() const { return m_information; }
    std::int32_t getLength() const { return m_length; }
    void setLength(std::int32_t length) { m_length = length; }

private:
    std::uint8_t m_dsap;
    std::uint8_t m_ssap;
    QString m_control;
    QString m_information;
    std::int32_t m_length;
};

class CSnapLLCHeader : public CLLCHeader
{
public:
    CSnapLLCHeader(Traffic::CPdu* payload, std::uint8_t dsap, std::uint8_t ssap, const QString& control,
        const QString& information, std::uint32_t organisationCode, std::uint16_t type);
    CSnapLLCHeader(const CSnapLLCHeader& other) = default;

    CSnapLLCHeader* clone() const override;
    QString getClassName() const override;
    int getSize() const override; // the LLC size + 5
    std::uint32_t getOrganisationCode() const { return m_organisationCode; }
    std::uint16_t getType() const { return m_type; }

private:
    std::uint32_t m_organisationCode;
    std::uint16_t m_type;
};

// What a hub repeats to every port after a collision.
class CJamSignal : public Traffic::CPdu
{
public:
    CJamSignal* clone() const override { return new CJamSignal(*this); }
    QString getClassName() const override;
};

// The value by which an encapsulation picks the process above it and the header kind it builds.
class CEthernetTypeKey
{
public:
    static constexpr std::int32_t kEthernetII = 1;
    static constexpr std::int32_t kIeee8023 = 2;
    static constexpr std::uint8_t kSnapSap = 0xAA;

    CEthernetTypeKey(std::int32_t kind, std::uint16_t type, std::uint8_t dsap, std::uint8_t ssap)
        : m_kind(kind)
        , m_type(type)
        , m_dsap(dsap)
        , m_ssap(ssap)
    {
    }

    std::int32_t getKind() const { return m_kind; }
    std::uint16_t getType() const { return m_type; }
    std::uint8_t getDsap() const { return m_dsap; }
    std::uint8_t getSsap() const { return m_ssap; }
    // A kind-2 key whose access points are both 0xAA stands for a SNAP header.
    bool isSnap() const { return m_kind == kIeee8023 && m_dsap == kSnapSap && m_ssap == kSnapSap; }

    bool operator<(const CEthernetTypeKey& other) const;
    bool operator==(const CEthernetTypeKey& other) const;

private:
    std::int32_t m_kind;
    std::uint16_t m_type;
    std::uint8_t m_dsap;
    std::uint8_t m_ssap;
};

// The keys the device builders register.
CEthernetTypeKey ipKey();
CEthernetTypeKey arpKey();
CEthernetTypeKey stpKey();
CEthernetTypeKey lnqKey();
CEthernetTypeKey vtpKey();
CEthernetTypeKey dtpKey();

} // namespace Ethernet
