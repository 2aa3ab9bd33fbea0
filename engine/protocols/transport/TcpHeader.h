#pragma once

#include "engine/core/Pdu.h"

#include <cstdint>
#include <vector>

namespace Tcp {

// A TCP segment. Sequence and acknowledgement numbers count segments, not bytes. Only the ports, the
// checksum, LENGTH and the payload are saved; the counters and flags of a saved header read back as 0.
class CTcpHeader : public Traffic::CSegmentHeader
{
public:
    enum EFlag : std::uint8_t {
        eFin = 1,
        eSyn = 2,
        eRst = 4,
        ePsh = 8,
        eAck = 16,
    };
    static constexpr int kOwnSize = 20; // on top of the segment header's 12

    CTcpHeader() = default;
    // Takes the payload over (null allowed).
    CTcpHeader(Traffic::CPdu* payload, std::uint32_t sourcePort, std::uint32_t destinationPort,
        std::uint32_t sequenceNumber, std::uint32_t acknowledgementNumber, std::uint8_t flags);
    CTcpHeader(const CTcpHeader& other) = default; // clones the payload

    CTcpHeader* clone() const override;
    QString getClassName() const override;
    int getSize() const override;
    // "PDU": TYPE "CTcpHeader", SRC, DST, CHK, LENGTH, then the payload's element.
    QDomElement serialize(QDomDocument& doc) const override;
    // By position. Ports above 65535, a LENGTH that is not a decimal 0..255 or a payload that cannot be
    // re-created answer false and leave the header as it was.
    bool deserialize(const QDomElement& element) override;

    bool isFin() const { return m_flags & eFin; }
    bool isSyn() const { return m_flags & eSyn; }
    bool isRst() const { return m_flags & eRst; }
    bool isPsh() const { return m_flags & ePsh; }
    bool isAck() const { return m_flags & eAck; }
    // ACK alone and nothing carried.
    bool isPureAck() const;
    bool hasPayload() const { return getPayload() != nullptr; }

    std::uint8_t getFlags() const { return m_flags; }
    // Replaces the flag byte, or adds the given bits to it.
    void setFlags(std::uint8_t flags, bool replace);
    std::uint32_t getSequenceNumber() const { return m_sequenceNumber; }
    void setSequenceNumber(std::uint32_t number) { m_sequenceNumber = number; }
    std::uint32_t getAcknowledgementNumber() const { return m_acknowledgementNumber; }
    void setAcknowledgementNumber(std::uint32_t number) { m_acknowledgementNumber = number; }
    std::uint8_t getLength() const { return m_length; }
    void setLength(std::uint8_t length) { m_length = length; }
    // The set flags as "FIN", "SYN", "RST", "PUSH", "ACK" joined by "+", in that order; empty without flags.
    QString getFlagText() const;

private:
    std::uint32_t m_sequenceNumber = 0;
    std::uint32_t m_acknowledgementNumber = 0;
    std::uint8_t m_length = 0; // carried through the file only
    std::uint8_t m_flags = 0;
};

// A small list of PDUs it does not own, with a capacity.
class CTcpBuffer
{
public:
    CTcpBuffer() = default;
    explicit CTcpBuffer(std::uint32_t capacity)
        : m_capacity(capacity)
    {
    }
    CTcpBuffer(const CTcpBuffer& other) = default;
    virtual ~CTcpBuffer() = default;

    virtual int size() const { return static_cast<int>(m_pdus.size()); }
    virtual CTcpBuffer* clone() const { return new CTcpBuffer(*this); }
    virtual QDomElement serialize(QDomDocument& doc) const;
    virtual bool deserialize(const QDomElement&) { return true; }
    virtual QString getClassName() const { return QStringLiteral("CTcpBuffer"); }

    std::uint32_t getCapacity() const { return m_capacity; }
    Traffic::CPdu* front() const { return m_pdus.empty() ? nullptr : m_pdus.front(); }
    CTcpHeader* frontAsTcpHeader() const;
    Traffic::CPdu* at(int index) const;
    void removeAt(int index);
    // Before the entry at the index; into an empty buffer at the front.
    void insertAt(int index, Traffic::CPdu* pdu);
    // Refused when the buffer already holds more than its capacity.
    bool append(Traffic::CPdu* pdu);
    void removeFront();
    void clear() { m_pdus.clear(); }

private:
    std::uint32_t m_capacity = 0;
    std::vector<Traffic::CPdu*> m_pdus; // not owned
};

} // namespace Tcp
