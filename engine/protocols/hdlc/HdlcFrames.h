/*
 * Defines the HDLC frame, whose type field says what it carries, and the SLARP message that
 * travels as its payload. CHdlcProcess wraps outgoing packets in the frame and, on arrival,
 * handles SLARP itself and passes other types to the process registered for them.
 */
#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Pdu.h"

#include <QtCore/QString>

#include <cstdint>

// HDLC frames and the SLARP message they carry between two serial ports.
namespace Hdlc {

class CHdlcFrame : public Traffic::CHeader
{
public:
    // Marks frames that the HDLC process sends on its own behalf; the two types below are mapped
    // to processes above it.
    static constexpr std::uint16_t kSlarpType = 0x8035;
    static constexpr std::uint16_t kIpType = 0x0800;
    static constexpr std::uint16_t kLnqType = 0x2000;

    // Takes ownership of the payload. An address other than 0x0F or 0x8F becomes 0x0F.
    CHdlcFrame(std::uint8_t address, std::uint16_t type, Traffic::CPdu* payload);
    CHdlcFrame(const CHdlcFrame& other) = default;

    CHdlcFrame* clone() const override;
    QString getClassName() const override;
    int getSize() const override; // payload + 9

    std::uint8_t getAddress() const { return m_address; }
    std::uint8_t getControl() const { return m_control; }
    std::uint16_t getType() const { return m_type; }
    std::uint32_t getFcs() const { return m_fcs; }
    // Tests the type field alone, so the receiver still has to check that the payload is a
    // CSlarpData.
    bool isSlarp() const { return m_type == kSlarpType; }

private:
    std::uint8_t m_address;
    std::uint8_t m_control = 0;
    std::uint16_t m_type;
    std::uint32_t m_fcs = 0;
};

// Its code selects the receiver's action: a keepalive sets the line protocol, a request is
// answered with a reply.
class CSlarpData : public Traffic::CHeader
{
public:
    enum ECode : std::uint32_t { eRequest = 0, eKeepAlive = 1, eReply = 2 };

    CSlarpData(std::uint32_t code, bool lineUp);
    CSlarpData(const CSlarpData& other) = default;

    CSlarpData* clone() const override;
    QString getClassName() const override;
    int getSize() const override; // payload + 24

    std::uint32_t getCode() const { return m_code; }
    const CIpAddress& getAddress() const { return m_address; }
    const CIpAddress& getMask() const { return m_mask; }
    std::uint16_t getReliability() const { return m_reliability; }
    bool isRequest() const { return m_code == eRequest; }
    bool isKeepAlive() const { return m_code == eKeepAlive; }
    bool isLineUp() const { return m_lineUp; }

private:
    std::uint32_t m_code;
    CIpAddress m_address;
    CIpAddress m_mask;
    std::uint32_t m_mySequence = 0;
    std::uint32_t m_yourSequence = 0;
    std::uint32_t m_sequence = 0;
    std::uint16_t m_reliability = 0xFFFF;
    // In a keepalive, true raises the receiver's line protocol and false lowers it.
    bool m_lineUp;
};

} // namespace Hdlc
