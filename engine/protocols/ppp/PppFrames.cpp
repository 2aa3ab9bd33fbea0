/*
 * Builds, copies and sizes the PPP frame, its payloads and the dial-up signalling frame.
 */
#include "engine/protocols/ppp/PppFrames.h"

namespace Ppp {

// Address 255 is kept and a value such as 0 is stored as 15, so getAddress returns one of just two
// values.
CPppFrame::CPppFrame(std::uint8_t address, std::uint16_t protocol, Traffic::CPdu* payload)
    : CHeader(payload)
    , m_address(address == 255 ? 255 : 15)
    , m_protocol(protocol)
{
}

CPppFrame* CPppFrame::clone() const
{
    return new CPppFrame(*this);
}

QString CPppFrame::getClassName() const
{
    return QStringLiteral("CPppFrame");
}

int CPppFrame::getSize() const
{
    // An LCP payload, whose size is 8, therefore makes a frame of 17.
    return CHeader::getSize() + 9;
}

CLCPFrame::CLCPFrame(std::uint32_t code, std::uint32_t option)
    : m_code(code)
    , m_option(option)
{
}

CLCPFrame* CLCPFrame::clone() const
{
    return new CLCPFrame(*this);
}

QString CLCPFrame::getClassName() const
{
    return QStringLiteral("CLCPFrame");
}

CAuthPacket::CAuthPacket(std::uint8_t code, std::uint8_t identifier, const std::string& value, const std::string& name)
    : m_code(code)
    , m_identifier(identifier)
    , m_value(value)
    , m_name(name)
{
}

CDialFrame::CDialFrame(bool fromModem, const std::string& number, std::int32_t status, const std::string& message)
    : m_fromModem(fromModem)
    , m_number(number)
    , m_message(message)
    , m_status(status)
{
}

} // namespace Ppp
