/*
 * Models a neighbour advertisement as a frame that owns a list of type-length-value records, each
 * with its own type code and simulated size. A sender creates records with new and passes them to
 * addTlv; from then on the frame deletes them and clones them with itself. A reader walks them by
 * index and tells them apart by type code or class. Sizes are computed from the contents, while
 * lengths, counts and the checksum are plain stored values that the code here does not derive.
 */
#pragma once

#include "engine/core/EventFilter.h"
#include "engine/core/Pdu.h"

#include <QtCore/QString>

#include <cstdint>
#include <string>
#include <vector>

namespace Lnq {

// One address entry of an address record; not a PDU, deleted by its owner.
class CLnqAddressPacket
{
public:
    CLnqAddressPacket() = default;
    // Sets the protocol type to 2, whereas a default entry has 0 and no address.
    explicit CLnqAddressPacket(const std::string& address)
        : m_protocolType(2)
        , m_address(address)
    {
    }

    int getSize() const { return static_cast<int>(m_address.size()) + 5; }
    CLnqAddressPacket* clone() const { return new CLnqAddressPacket(*this); }

    std::uint8_t getProtocolType() const { return m_protocolType; }
    void setProtocolType(std::uint8_t type) { m_protocolType = type; }
    std::uint8_t getProtocolLength() const { return m_protocolLength; }
    std::uint8_t getProtocol() const { return m_protocol; }
    std::uint16_t getAddressLength() const { return m_addressLength; }
    const std::string& getAddress() const { return m_address; }
    // Changes the text alone, and with it getSize; the protocol type and the stored address length
    // stay as they were.
    void setAddress(const std::string& address) { m_address = address; }

private:
    std::uint8_t m_protocolType = 0;
    std::uint8_t m_protocolLength = 0;
    std::uint8_t m_protocol = 0;
    std::uint16_t m_addressLength = 0;
    std::string m_address;
};

// The base of every type-length-value record of an advertisement.
class CLnqTypeLengthValue : public Traffic::CPdu
{
public:
    CLnqTypeLengthValue() = default;
    CLnqTypeLengthValue(const CLnqTypeLengthValue&) = default;

    // Each concrete record has to override this, or copying a frame would reduce the record to
    // this base and lose its value.
    CLnqTypeLengthValue* clone() const override { return new CLnqTypeLengthValue(*this); }
    // Two bytes of type and two of length. Derived records add the size of their value to these
    // four.
    int getSize() const override { return 4; }
    virtual QString getClassText() const { return QStringLiteral("CLnqTypeLengthValue"); }

    std::uint16_t getType() const { return m_type; }
    void setType(std::uint16_t type) { m_type = type; }
    // A stored field, independent of getSize; setting it does not change the simulated size.
    std::uint16_t getLength() const { return m_length; }
    void setLength(std::uint16_t length) { m_length = length; }

protected:
    // For derived records, which pass their fixed code.
    explicit CLnqTypeLengthValue(std::uint16_t type)
        : m_type(type)
    {
    }

private:
    std::uint16_t m_type = 0;
    std::uint16_t m_length = 0;
};

// A record whose value is one text.
template <std::uint16_t Code> class CLnqTextValue : public CLnqTypeLengthValue
{
public:
    // Lets a reader compare a record's getType with the class's code without creating an object.
    static constexpr std::uint16_t kType = Code;
    explicit CLnqTextValue(const std::string& text = std::string())
        : CLnqTypeLengthValue(Code)
        , m_text(text)
    {
    }
    // Counts one byte per character: "Switch1" gives 4 + 7 = 11. An empty text still takes the
    // four header bytes.
    int getSize() const override { return 4 + static_cast<int>(m_text.size()); }
    const std::string& getText() const { return m_text; }
    void setText(const std::string& text) { m_text = text; }

private:
    std::string m_text;
};

// Text record with code 1. The inherited constructor takes the text, empty by default; clone is
// overridden here because the text template has none of its own.
class CLnqDeviceId : public CLnqTextValue<1>
{
public:
    using CLnqTextValue::CLnqTextValue;
    CLnqDeviceId* clone() const override { return new CLnqDeviceId(*this); }
    QString getClassText() const override { return QStringLiteral("CLnqDeviceId"); }
};

// Text record with code 3, for the port the advertisement names.
class CLnqPortId : public CLnqTextValue<3>
{
public:
    using CLnqTextValue::CLnqTextValue;
    CLnqPortId* clone() const override { return new CLnqPortId(*this); }
    QString getClassText() const override { return QStringLiteral("CLnqPortId"); }
};

// Text record with code 5.
class CLnqSoftwareVersion : public CLnqTextValue<5>
{
public:
    using CLnqTextValue::CLnqTextValue;
    CLnqSoftwareVersion* clone() const override { return new CLnqSoftwareVersion(*this); }
    QString getClassText() const override { return QStringLiteral("CLnqSoftwareVersion"); }
};

// Text record with code 6.
class CLnqPlatform : public CLnqTextValue<6>
{
public:
    using CLnqTextValue::CLnqTextValue;
    CLnqPlatform* clone() const override { return new CLnqPlatform(*this); }
    QString getClassText() const override { return QStringLiteral("CLnqPlatform"); }
};

// The sender's addresses: the count as sent and the entries, owned.
class CLnqAddress : public CLnqTypeLengthValue
{
public:
    static constexpr std::uint16_t kType = 2;
    CLnqAddress()
        : CLnqTypeLengthValue(kType)
    {
    }
    // Keeps the count as it was; only the entries with an address come along.
    CLnqAddress(const CLnqAddress& other);
    // Assigning would copy raw pointers and have two records delete the same entries.
    CLnqAddress& operator=(const CLnqAddress&) = delete;
    ~CLnqAddress() override;

    CLnqAddress* clone() const override { return new CLnqAddress(*this); }
    int getSize() const override;
    QString getClassText() const override { return QStringLiteral("CLnqAddress"); }

    // Set separately from the entries: addAddress does not raise it, so getEntryCount is the bound
    // for getEntryAt.
    std::uint32_t getNumberOfAddresses() const { return m_count; }
    void setNumberOfAddresses(std::uint32_t count) { m_count = count; }
    // Takes ownership.
    void addAddress(CLnqAddressPacket* entry) { m_entries.push_back(entry); }
    int getEntryCount() const { return static_cast<int>(m_entries.size()); }
    // The entry stays owned by the record. An index out of range throws std::out_of_range, a
    // negative one included, since it turns into a huge unsigned value.
    const CLnqAddressPacket* getEntryAt(int index) const { return m_entries.at(static_cast<std::size_t>(index)); }

private:
    std::uint32_t m_count = 0;
    std::vector<CLnqAddressPacket*> m_entries;
};

// Record of what the sender can do, as a set of bits in one byte.
class CLnqCapability : public CLnqTypeLengthValue
{
public:
    static constexpr std::uint16_t kType = 4;
    // The masks can be combined: a router that also switches has 0x01 | 0x08 = 0x09.
    static constexpr std::uint8_t kRouter = 0x01;
    static constexpr std::uint8_t kSwitch = 0x08;
    // Two bits, 0x80 and 0x10, so a test for it has to compare the masked value with the whole
    // mask rather than with zero.
    static constexpr std::uint8_t kIpPhone = 0x90;
    explicit CLnqCapability(std::uint8_t bits = 0)
        : CLnqTypeLengthValue(kType)
        , m_bits(bits)
    {
    }
    CLnqCapability* clone() const override { return new CLnqCapability(*this); }
    // The four header bytes and one byte of capability bits.
    int getSize() const override { return 5; }
    QString getClassText() const override { return QStringLiteral("CLnqCapability"); }
    std::uint8_t getCapabilities() const { return m_bits; }
    void setCapabilities(std::uint8_t bits) { m_bits = bits; }

private:
    std::uint8_t m_bits;
};

// Record with the native VLAN number, 1 unless another is given.
class CLnqNativeVlan : public CLnqTypeLengthValue
{
public:
    static constexpr std::uint16_t kType = 10;
    explicit CLnqNativeVlan(std::uint16_t vlan = 1)
        : CLnqTypeLengthValue(kType)
        , m_vlan(vlan)
    {
    }
    CLnqNativeVlan* clone() const override { return new CLnqNativeVlan(*this); }
    // The four header bytes and two for the VLAN number.
    int getSize() const override { return 6; }
    QString getClassText() const override { return QStringLiteral("CLnqNativeVlan"); }
    std::uint16_t getVlan() const { return m_vlan; }
    void setVlan(std::uint16_t vlan) { m_vlan = vlan; }

private:
    std::uint16_t m_vlan;
};

// Record with the voice VLAN number, 0 unless another is given.
class CLnqVoipVlan : public CLnqTypeLengthValue
{
public:
    static constexpr std::uint16_t kType = 14;
    explicit CLnqVoipVlan(std::uint32_t vlan = 0)
        : CLnqTypeLengthValue(kType)
        , m_vlan(vlan)
    {
    }
    CLnqVoipVlan* clone() const override { return new CLnqVoipVlan(*this); }
    // The value counts as three bytes on top of the four of the header, although the member
    // holding it is wider.
    int getSize() const override { return 7; }
    QString getClassText() const override { return QStringLiteral("CLnqVoipVlan"); }
    std::uint32_t getVlan() const { return m_vlan; }
    void setVlan(std::uint32_t vlan) { m_vlan = vlan; }

private:
    std::uint32_t m_vlan;
};

// A neighbour advertisement. It wraps no payload; its records are owned and copied with it.
class CLnqFrame : public Traffic::CPdu
{
public:
    CLnqFrame() = default;
    CLnqFrame(const CLnqFrame& other);
    // Deleted because a plain member copy would leave two frames deleting the same records; clone
    // or the copy constructor gives independent ones.
    CLnqFrame& operator=(const CLnqFrame&) = delete;
    ~CLnqFrame() override;

    CLnqFrame* clone() const override { return new CLnqFrame(*this); }
    int getSize() const override;

    std::uint8_t getVersion() const { return m_version; }
    void setVersion(std::uint8_t version) { m_version = version; }
    std::uint8_t getTimeToLive() const { return m_timeToLive; }
    void setTimeToLive(std::uint8_t ttl) { m_timeToLive = ttl; }
    // Holds what setChecksum was given; adding or removing records does not update it.
    std::uint16_t getChecksum() const { return m_checksum; }
    void setChecksum(std::uint16_t checksum) { m_checksum = checksum; }

    // Takes ownership; null is ignored.
    void addTlv(CLnqTypeLengthValue* tlv);
    // Removes and deletes it; one not held is ignored.
    void removeTlv(CLnqTypeLengthValue* tlv);
    int getTlvCount() const { return static_cast<int>(m_tlvs.size()); }
    // The frame keeps ownership, and the pointer is dead once removeTlv or the frame's destructor
    // has run. A bad index throws std::out_of_range.
    CLnqTypeLengthValue* getTlvAt(int index) const { return m_tlvs.at(static_cast<std::size_t>(index)); }

private:
    // Version, time to live and checksum take 1 + 1 + 2 bytes, the four that getSize starts from.
    std::uint8_t m_version = 0;
    std::uint8_t m_timeToLive = 0;
    std::uint16_t m_checksum = 0;
    // Owned and free of null pointers, since addTlv refuses them; the copy, size and destructor
    // loops depend on this.
    std::vector<CLnqTypeLengthValue*> m_tlvs;
};

// The event list's "LNQ" filter: advertisements under 802.3 and SNAP, serial framing or a tag, and jam
// signals.
class CLnqFilter : public Traffic::CPacketFilter
{
public:
    CLnqFilter();
    bool accepts(const Traffic::CEvent* event) const override;
};

} // namespace Lnq
