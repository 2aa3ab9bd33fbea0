#pragma once

#include "engine/core/SmallBlocks.h"

#include <QtCore/QString>
#include <QtXml/QDomElement>

#include <cstdint>
#include <memory>

class QDomDocument;

namespace Traffic
{

class CPdu;

// Everything that travels on a link or between the processes of a device.
class CSignal
{
public:
    // Every hop copies the packet with its headers.
    CX_SMALL_BLOCKS

    CSignal() = default;
    CSignal(const CSignal&) = default;
    CSignal& operator=(const CSignal&) = delete;
    virtual ~CSignal() = default;

    // A new object of the same class, owned by the caller: the only copy.
    virtual CSignal* clone() const;
    virtual QString getClassName() const;
    // The signal as a PDU, or null: what every layer asks of each packet, without a cast.
    virtual CPdu* asPdu() { return nullptr; }
    virtual const CPdu* asPdu() const { return nullptr; }
};

// A protocol data unit: a signal with a size in bytes and a saved XML form.
// Every object of a saved chain writes one element "PDU"; its children are read
// back by position, so their order is part of the file format.
class CPdu : public CSignal
{
public:
    CPdu() = default;
    CPdu(const CPdu&) = default;

    CPdu* clone() const override;
    QString getClassName() const override;
    CPdu* asPdu() override { return this; }
    const CPdu* asPdu() const override { return this; }
    virtual int getSize() const;
    // A new, unattached element of `doc`.
    virtual QDomElement serialize(QDomDocument& doc) const;
    // False when the element is not a "PDU". Never throws; on false the object
    // keeps what it held or had read so far and stays usable.
    virtual bool deserialize(const QDomElement& element);
};

// A header wraps one payload and owns it: deleting or cloning the header
// deletes or clones the whole chain below it.
class CHeader : public CPdu
{
public:
    CHeader() = default;
    explicit CHeader(CPdu* payload); // takes ownership
    CHeader(const CHeader& other); // clones the other's payload
    ~CHeader() override;

    CHeader* clone() const override;
    QString getClassName() const override;
    // Its own length (0 here) plus the payload's size.
    int getSize() const override;
    // "PDU" with the child "TYPE". A plain header saves "CIpHeader" as its
    // type, as files always have, so it reads back as an IP header.
    QDomElement serialize(QDomDocument& doc) const override;

    CPdu* getPayload() const { return m_payload; }
    // Takes ownership and deletes the payload held before.
    void setPayload(CPdu* payload);
    // Hands the payload to the caller; the header holds none afterwards.
    CPdu* detachPayload();

protected:
    // Replaces the payload by the chain re-created from `element` through the
    // class-name table; on failure the payload is left as it was and `error`
    // says why.
    bool readPayload(const QDomElement& element, QString* error = nullptr);

private:
    CPdu* m_payload = nullptr; // owned, may be null
};

// The base of transport-layer headers: two port numbers and a checksum that
// is carried and saved but never computed here.
class CSegmentHeader : public CHeader
{
public:
    CSegmentHeader() = default;
    CSegmentHeader(CPdu* payload, std::uint32_t sourcePort, std::uint32_t destinationPort);
    CSegmentHeader(const CSegmentHeader& other) = default;

    CSegmentHeader* clone() const override;
    QString getClassName() const override;
    // The header size plus 12.
    int getSize() const override;
    // "PDU": TYPE (the most derived class name), SRC, DST, CHK as unsigned
    // decimals, then the payload's "PDU" when there is one.
    QDomElement serialize(QDomDocument& doc) const override;
    // Reads SRC, DST and CHK by position (a value without text keeps its
    // default) and re-creates a saved payload. A value that is not an unsigned
    // 32-bit decimal, or a payload that cannot be re-created, answers false;
    // the values before it stay read.
    bool deserialize(const QDomElement& element) override;

    std::uint32_t getSourcePort() const { return m_sourcePort; }
    void setSourcePort(std::uint32_t port) { m_sourcePort = port; }
    std::uint32_t getDestinationPort() const { return m_destinationPort; }
    void setDestinationPort(std::uint32_t port) { m_destinationPort = port; }
    std::uint32_t getChecksum() const { return m_checksum; }
    void setChecksum(std::uint32_t checksum) { m_checksum = checksum; }

private:
    std::uint32_t m_sourcePort = 0;
    std::uint32_t m_destinationPort = 0;
    std::uint32_t m_checksum = 0; // saved as "CHK"
};

// Shares a signal the caller owned (null gives null), its count kept in a small block: a frame the sender
// keeps for a resend travels the link without a copy of its own.
std::shared_ptr<CSignal> share(CSignal* owned);

// The payload when the signal is a header of class H (or derived from it), else the signal itself: how the
// event filters look under the headers that wrap what they are after.
template <class H> const CSignal* peelHeader(const CSignal* signal)
{
    if (const auto* header = dynamic_cast<const H*>(signal))
        return header->getPayload();
    return signal;
}

} // namespace Traffic
