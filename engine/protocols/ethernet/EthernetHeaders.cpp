/*
 * Implements the Ethernet and LLC headers and the frame-type keys that the encapsulation processes
 * match on. Headers nest: an Ethernet II header carries the PDU directly, while an 802.3 header
 * carries an LLC or SNAP header that holds the PDU. Sizes build up along the class hierarchy, each
 * class adding its own share to its base's. The key functions at the end return the values that a
 * received frame's headers must reproduce field by field to reach the registered process.
 */
#include "engine/protocols/ethernet/EthernetHeaders.h"

#include "engine/core/Exception.h"

#include <tuple>

namespace Ethernet {

CEthernetHeader::CEthernetHeader(
    Traffic::CPdu* payload, const CMacAddress& source, const CMacAddress& destination, std::uint32_t fcs)
    : CHeader(payload)
    , m_source(source)
    , m_destination(destination)
    , m_fcs(fcs)
{
}

// Each header class overrides this to copy its full type, so cloning through a base pointer does
// not slice off the derived fields. A new subclass needs its own override.
CEthernetHeader* CEthernetHeader::clone() const
{
    return new CEthernetHeader(*this);
}

// CDot1qHeader does not override this and so reports the same name, keeping its own in
// getDot1qClassName().
QString CEthernetHeader::getClassName() const
{
    return QStringLiteral("CEtherentHeader");
}

// Subclasses add to this figure: Ethernet II and 802.3 headers come to 18 above CHeader's size,
// and a tagged one to 22. Changing it shifts them all.
int CEthernetHeader::getSize() const
{
    return CHeader::getSize() + 16;
}

CEthernetIIHeader::CEthernetIIHeader(Traffic::CPdu* payload, const CMacAddress& source,
    const CMacAddress& destination, std::uint16_t type, std::uint32_t fcs)
    : CEthernetHeader(payload, source, destination, fcs)
    , m_type(type)
{
}

CEthernetIIHeader* CEthernetIIHeader::clone() const
{
    return new CEthernetIIHeader(*this);
}

QString CEthernetIIHeader::getClassName() const
{
    return QStringLiteral("CEtherentIIHeader");
}

int CEthernetIIHeader::getSize() const
{
    return CEthernetHeader::getSize() + 2;
}

CIEEE802Dot3Header::CIEEE802Dot3Header(Traffic::CPdu* payload, const CMacAddress& source,
    const CMacAddress& destination, std::uint16_t length, std::uint32_t fcs)
    : CEthernetHeader(payload, source, destination, fcs)
    , m_length(length)
{
}

CIEEE802Dot3Header* CIEEE802Dot3Header::clone() const
{
    return new CIEEE802Dot3Header(*this);
}

QString CIEEE802Dot3Header::getClassName() const
{
    return QStringLiteral("CIEEE802Dot3Header");
}

int CIEEE802Dot3Header::getSize() const
{
    return CEthernetHeader::getSize() + 2;
}

CIEEE802Dot3zHeader::CIEEE802Dot3zHeader(Traffic::CPdu* payload, const CMacAddress& source,
    const CMacAddress& destination, std::uint16_t length, std::uint32_t fcs, const QString& extension)
    : CIEEE802Dot3Header(payload, source, destination, length, fcs)
    , m_extension(extension)
{
}

CIEEE802Dot3zHeader* CIEEE802Dot3zHeader::clone() const
{
    return new CIEEE802Dot3zHeader(*this);
}

QString CIEEE802Dot3zHeader::getClassName() const
{
    return QStringLiteral("CIEEE802Dot3zHeader");
}

int CIEEE802Dot3zHeader::getSize() const
{
    return CIEEE802Dot3Header::getSize() + static_cast<int>(m_extension.size());
}

namespace {

// Runs before the header takes the payload, so that a refused header leaves it with the caller.
Traffic::CPdu* checkedControl(Traffic::CPdu* payload, const QString& control)
{
    if (control.size() > 2)
        throw Util::CEngineException(
            "Exception in CLLCHeader::CLLCHeader() : exceeding the max length of the control field.");
    return payload;
}

} // namespace

// The length comes from the constructor arguments, so it does not depend on the order in which the
// members are initialised. Control "3" with no information gives 1 + 0 + 2 = 3. A control text of
// three or more characters throws.
CLLCHeader::CLLCHeader(Traffic::CPdu* payload, std::uint8_t dsap, std::uint8_t ssap, const QString& control,
    const QString& information)
    : CHeader(checkedControl(payload, control))
    , m_dsap(dsap)
    , m_ssap(ssap)
    , m_control(control)
    , m_information(information)
    , m_length(static_cast<std::int32_t>(control.size() + information.size()) + 2)
{
}

CLLCHeader* CLLCHeader::clone() const
{
    return new CLLCHeader(*this);
}

QString CLLCHeader::getClassName() const
{
    return QStringLiteral("CLLCHeader");
}

// Adds 4 where the stored length adds 2, so the two are not interchangeable: control "3" alone
// contributes 5 here but gives a length of 3.
int CLLCHeader::getSize() const
{
    return CHeader::getSize() + static_cast<int>(m_control.size() + m_information.size()) + 4;
}

CSnapLLCHeader::CSnapLLCHeader(Traffic::CPdu* payload, std::uint8_t dsap, std::uint8_t ssap,
    const QString& control, const QString& information, std::uint32_t organisationCode, std::uint16_t type)
    : CLLCHeader(payload, dsap, ssap, control, information)
    , m_organisationCode(organisationCode)
    , m_type(type)
{
    // The base constructor knows nothing of the SNAP fields, so their 5 is added afterwards, for
    // example 3 + 5 = 8. getSize() adds the same 5, and the two should change together.
    setLength(getLength() + 5);
}

CSnapLLCHeader* CSnapLLCHeader::clone() const
{
    return new CSnapLLCHeader(*this);
}

QString CSnapLLCHeader::getClassName() const
{
    return QStringLiteral("CSnapLLCHeader");
}

int CSnapLLCHeader::getSize() const
{
    return CLLCHeader::getSize() + 5;
}

QString CJamSignal::getClassName() const
{
    return QStringLiteral("CJamSignal");
}

// Compares kind first, then type, DSAP and SSAP, over the same four fields as operator==, so that
// keys neither of which sorts before the other are equal. The unsigned cast puts a negative kind
// after the positive ones.
bool CEthernetTypeKey::operator<(const CEthernetTypeKey& other) const
{
    // The kind compares as an unsigned number.
    return std::make_tuple(static_cast<std::uint32_t>(m_kind), m_type, m_dsap, m_ssap)
        < std::make_tuple(static_cast<std::uint32_t>(other.m_kind), other.m_type, other.m_dsap, other.m_ssap);
}

// Fields that a frame kind does not use count as well. A plain LLC key registered with a non-zero
// type would not match a received frame, whose type is read as 0.
bool CEthernetTypeKey::operator==(const CEthernetTypeKey& other) const
{
    return m_kind == other.m_kind && m_type == other.m_type && m_dsap == other.m_dsap && m_ssap == other.m_ssap;
}

// The access points are 0 because keys rebuilt from Ethernet II frames have 0 there; 0x0800 is the
// EtherType of IPv4.
CEthernetTypeKey ipKey()
{
    return { CEthernetTypeKey::kEthernetII, 0x0800, 0, 0 };
}

CEthernetTypeKey arpKey()
{
    return { CEthernetTypeKey::kEthernetII, 0x0806, 0, 0 };
}

// Plain LLC has no type field, hence the 0; the frame is recognised by access point 0x42 on both
// sides.
CEthernetTypeKey stpKey()
{
    return { CEthernetTypeKey::kIeee8023, 0, 0x42, 0x42 };
}

// 0xAA on both sides marks SNAP. This key and the two below differ only in the type, so the type
// alone decides which process gets the frame.
CEthernetTypeKey lnqKey()
{
    return { CEthernetTypeKey::kIeee8023, 0x2000, 0xAA, 0xAA };
}

CEthernetTypeKey vtpKey()
{
    return { CEthernetTypeKey::kIeee8023, 0x2003, 0xAA, 0xAA };
}

CEthernetTypeKey dtpKey()
{
    return { CEthernetTypeKey::kIeee8023, 0x2004, 0xAA, 0xAA };
}

} // namespace Ethernet
