/*
 * Models what is sent over a PPP link as plain data objects, with no parsing or byte layout. A
 * CPppFrame wraps one payload and carries a protocol number beside it, while PAP and CHAP packets
 * share one base and differ in their codes and in how value and name are filled. Of the fields
 * declared here, only the LCP option and the dial frame's direction have setters. Receivers find
 * the type by dynamic_cast and then switch on the code or status, so each concrete class needs its
 * own clone.
 */
#pragma once

#include "engine/core/Pdu.h"

#include <QtCore/QString>

#include <cstdint>
#include <string>

// The frames of PPP links: the PPP frame, its LCP, PAP and CHAP payloads, and the dial-up signalling between
// modem ports and the cloud.
namespace Ppp {

// The numbers for LCP, PAP, CHAP and IP are the standard PPP protocol values.
inline constexpr std::uint16_t kLcpProtocol = 0xC021;
inline constexpr std::uint16_t kPapProtocol = 0xC023;
inline constexpr std::uint16_t kChapProtocol = 0xC223;
inline constexpr std::uint16_t kIpProtocol = 0x0021;
inline constexpr std::uint16_t kLnqProtocol = 0x0207;

class CPppFrame : public Traffic::CHeader
{
public:
    // Takes ownership of the payload. An address other than 15 and 255 becomes 15.
    CPppFrame(std::uint8_t address, std::uint16_t protocol, Traffic::CPdu* payload);
    CPppFrame(const CPppFrame& other) = default;

    CPppFrame* clone() const override;
    QString getClassName() const override;
    int getSize() const override; // payload + 9

    std::uint8_t getAddress() const { return m_address; }
    // 3 is the standard control value for unnumbered information, which PPP uses by default.
    std::uint16_t getControl() const { return 3; }
    std::uint16_t getProtocol() const { return m_protocol; }
    // Constant: no checksum is computed, so this field cannot reveal a damaged frame.
    std::uint32_t getFcs() const { return 0; }

private:
    std::uint8_t m_address;
    std::uint16_t m_protocol;
};

class CLCPFrame : public Traffic::CPdu
{
public:
    enum ECode : std::uint32_t { eConfigureRequest = 1, eConfigureAck = 2, eConfigureNak = 3, eConfigureReject = 4,
        eEchoRequest = 9, eEchoReply = 10 };

    CLCPFrame(std::uint32_t code, std::uint32_t option);
    CLCPFrame(const CLCPFrame& other) = default;

    CLCPFrame* clone() const override;
    QString getClassName() const override;
    // Fixed, whatever the code and option are.
    int getSize() const override { return 8; }

    std::uint32_t getCode() const { return m_code; }
    std::uint32_t getOption() const { return m_option; }
    void setOption(std::uint32_t option) { m_option = option; }

private:
    std::uint32_t m_code;
    std::uint32_t m_option;
};

// A PAP or CHAP packet: code, identifier, value (password, challenge or hash) and name (user or message).
class CAuthPacket : public Traffic::CPdu
{
public:
    CAuthPacket(std::uint8_t code, std::uint8_t identifier, const std::string& value, const std::string& name);
    CAuthPacket(const CAuthPacket& other) = default;

    // The 2 covers code and identifier: a challenge of 4 characters from a host named R1 counts 4
    // + 2 + 2 = 8.
    int getSize() const override { return static_cast<int>(m_value.size() + m_name.size() + 2); }
    std::uint8_t getCode() const { return m_code; }
    std::uint8_t getIdentifier() const { return m_identifier; }
    const std::string& getValue() const { return m_value; }
    const std::string& getName() const { return m_name; }

private:
    std::uint8_t m_code;
    std::uint8_t m_identifier;
    std::string m_value;
    std::string m_name;
};

class CPAPPacket : public CAuthPacket
{
public:
    enum ECode : std::uint8_t { eRequest = 1, eAck = 2, eNak = 3 };

    CPAPPacket(std::uint8_t code, std::uint8_t identifier, const std::string& value, const std::string& name)
        : CAuthPacket(code, identifier, value, name)
    {
    }
    // For replies: the message takes the place of the name, so getName returns the text and
    // getValue is empty.
    CPAPPacket(std::uint8_t code, std::uint8_t identifier, const std::string& message)
        : CAuthPacket(code, identifier, std::string(), message)
    {
    }
    CPAPPacket* clone() const override { return new CPAPPacket(*this); }
    QString getClassName() const override { return QStringLiteral("CPAPPacket"); }
};

class CChapPacket : public CAuthPacket
{
public:
    // Apart from eResponse, these numbers are not those of standard CHAP, where Challenge is 1,
    // Success 3 and Failure 4. Use the names, since a standard 1 would be read here as a dial-in.
    enum ECode : std::uint8_t { eDialIn = 1, eResponse = 2, eSuccess = 4, eFailure = 5, eChallenge = 6 };

    CChapPacket(std::uint8_t code, std::uint8_t identifier, const std::string& value, const std::string& name)
        : CAuthPacket(code, identifier, value, name)
    {
    }
    CChapPacket(std::uint8_t code, std::uint8_t identifier, const std::string& name)
        : CAuthPacket(code, identifier, std::string(), name)
    {
    }
    CChapPacket* clone() const override { return new CChapPacket(*this); }
    QString getClassName() const override { return QStringLiteral("CChapPacket"); }
};

// Dial-up signalling between a modem port and the cloud; size 0.
class CDialFrame : public Traffic::CPdu
{
public:
    // A PC asks with eCallRequest; the other values report how the call goes, and eHangUp ends it
    // from either side.
    enum EStatus : std::int32_t { eCallRequest = 0, eConnected = 1, eBusy = 2, eNotFound = 3, eHangUp = 4,
        eRinging = 5 };

    CDialFrame(bool fromModem, const std::string& number, std::int32_t status, const std::string& message);
    CDialFrame(const CDialFrame& other) = default;

    CDialFrame* clone() const override { return new CDialFrame(*this); }

    std::int32_t getStatus() const { return m_status; }
    const std::string& getNumber() const { return m_number; }
    const std::string& getMessage() const { return m_message; }
    bool isFromModem() const { return m_fromModem; }
    // PCs and routers ignore frames marked as from a modem, so one passed on to the far end must
    // have the mark cleared.
    void setFromModem(bool fromModem) { m_fromModem = fromModem; }

private:
    bool m_fromModem;
    std::string m_number;
    std::string m_message;
    std::int32_t m_status;
};

} // namespace Ppp
