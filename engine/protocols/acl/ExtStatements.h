/*
 * Models the extended access-list statements, which narrow a source rule by destination and then
 * by ICMP type, TCP ports or UDP ports. A statement is built from a permit flag and address and
 * wildcard pairs, narrowed further through its setters, and then used through the virtual match,
 * isEqual and getText. The classes form a chain rather than a set of siblings: the ICMP and TCP
 * statements extend the IP one, and the UDP statement extends the TCP one to share its port fields
 * and helpers. A cast to a base class therefore also succeeds for the statements derived from it.
 */
#pragma once

#include "engine/protocols/acl/AccessList.h"

namespace Acl {

enum EPortOperator : std::int32_t { eNoOperator = 0, eEq = 1, eLt = 2, eGt = 3, eNeq = 4, eRange = 5 };

// "", "eq", "lt", "gt", "neq", "range"; "" outside 0..5.
std::string getPortOperatorName(std::int32_t op);
// The well-known port names of the list texts, else the number itself.
std::string getPortName(const std::string& number);

// Source and destination, any protocol.
class CExtIpStatement : public CStdIpStatement
{
public:
    CExtIpStatement(bool permit, const CIpAddress& source, const CIpAddress& sourceWildcard,
        const CIpAddress& destination, const CIpAddress& destinationWildcard);
    // ICMP packets only, of the type and code; the selector is the word typed for them and ends the text.
    CExtIpStatement(bool permit, const CIpAddress& source, const CIpAddress& sourceWildcard,
        const CIpAddress& destination, const CIpAddress& destinationWildcard, std::uint8_t type, std::uint8_t code,
        const std::string& selector);

    // ICMP packets only, of the type with any code.
    void selectIcmpType(std::uint8_t type, const std::string& selector);
    // A typed type number that is no ICMP type (above 255): ICMP only and no packet matches; the text keeps
    // the number.
    void selectNoIcmpType(const std::string& selector);

    void setDestinationAddress(const CIpAddress& address) { m_destination = address & m_destinationMask; }
    void setDestinationWildcard(const CIpAddress& wildcard);
    const CIpAddress& getDestinationAddress() const { return m_destination; }
    const CIpAddress& getDestinationMask() const { return m_destinationMask; }
    const std::string& getIcmpSelector() const { return m_icmpSelector; }

    bool isEqual(const CAclStatement& other) const override;
    bool match(const Traffic::CPdu* pdu) const override;
    std::string getText() const override;

protected:
    std::string addresses() const;

    // These are values for m_icmpOnly, which holds one of them at a time. Zero is the unrestricted
    // case, so a statement starts without any ICMP condition.
    enum EIcmpOnly : std::uint8_t { eAnyProtocol = 0, eIcmpTypeAndCode = 1, eNoPacket = 2, eIcmpType = 3 };

    // Kept as text because a typed number may not fit the 8-bit type field: 300 stored there would
    // turn into 44.
    std::string m_icmpSelector;
    std::uint8_t m_icmpOnly = eAnyProtocol;
    std::uint8_t m_icmpType = 0;
    std::uint8_t m_icmpCode = 0;
    // Members are initialised in the order of declaration, so the address comes before its mask.
    // An initialiser for it can't read m_destinationMask yet.
    CIpAddress m_destination;
    CIpAddress m_destinationMask;
};

class CExtIcmpStatement : public CExtIpStatement
{
public:
    // No ICMP selection.
    CExtIcmpStatement(bool permit, const CIpAddress& source, const CIpAddress& sourceWildcard,
        const CIpAddress& destination, const CIpAddress& destinationWildcard);
    // A type and code.
    CExtIcmpStatement(bool permit, const CIpAddress& source, const CIpAddress& sourceWildcard,
        const CIpAddress& destination, const CIpAddress& destinationWildcard, std::uint8_t type, std::uint8_t code,
        const std::string& selector);
    // A type.
    CExtIcmpStatement(bool permit, const CIpAddress& source, const CIpAddress& sourceWildcard,
        const CIpAddress& destination, const CIpAddress& destinationWildcard, std::uint8_t type,
        const std::string& selector);
    // A keyword of the type table; an unknown one selects nothing.
    CExtIcmpStatement(bool permit, const CIpAddress& source, const CIpAddress& sourceWildcard,
        const CIpAddress& destination, const CIpAddress& destinationWildcard, const std::string& keyword);

    bool hasType() const { return m_hasType; }
    bool hasCode() const { return m_hasCode; }

    bool isEqual(const CAclStatement& other) const override;
    bool match(const Traffic::CPdu* pdu) const override;
    std::string getText() const override;

private:
    // Type 0 and code 0 are real ICMP values (an echo reply is type 0, code 0), so a zero in the
    // inherited fields can't stand for "not given"; these flags tell the two apart.
    std::uint8_t m_hasType = 0;
    std::uint8_t m_hasCode = 0;
};

class CExtTcpStatement : public CExtIpStatement
{
public:
    CExtTcpStatement(bool permit, const CIpAddress& source, const CIpAddress& sourceWildcard,
        const CIpAddress& destination, const CIpAddress& destinationWildcard, bool established = false);

    void setSourcePortRange(std::int32_t op, std::uint32_t first, std::uint32_t second);
    void setDestinationPortRange(std::int32_t op, std::uint32_t first, std::uint32_t second);
    std::int32_t getSourcePortOperator() const { return m_sourceOperator; }
    std::int32_t getDestinationPortOperator() const { return m_destinationOperator; }
    std::pair<std::uint32_t, std::uint32_t> getSourcePortArgs() const;
    std::pair<std::uint32_t, std::uint32_t> getDestinationPortArgs() const;
    std::uint32_t getSourcePortLow() const { return m_sourceLow; }
    std::uint32_t getSourcePortHigh() const { return m_sourceHigh; }
    std::uint32_t getDestinationPortLow() const { return m_destinationLow; }
    std::uint32_t getDestinationPortHigh() const { return m_destinationHigh; }
    void setEstablished(bool on) { m_established = on ? 1 : 0; }
    bool isEstablished() const { return m_established != 0; }

    bool isEqual(const CAclStatement& other) const override;
    bool match(const Traffic::CPdu* pdu) const override;
    std::string getText() const override;

protected:
    // Takes bare port numbers instead of a packet, which keeps it independent of the transport
    // header and usable from the UDP subclass.
    bool matchPorts(std::uint32_t source, std::uint32_t destination) const;
    std::string text(const char* protocol) const;

    std::uint8_t m_established = 0;
    std::uint32_t m_sourceLow = 0;
    std::uint32_t m_sourceHigh = 0;
    // Starts as eNoOperator. The operator is kept beside the bounds because they alone can't tell
    // how the ports were given.
    std::int32_t m_sourceOperator = 0;
    std::uint32_t m_destinationLow = 0;
    std::uint32_t m_destinationHigh = 0;
    std::int32_t m_destinationOperator = 0;
};

// Inherits isEqual from the TCP statement along with the port setters. As a UDP statement is also
// a CExtTcpStatement, code that tells the two apart by dynamic_cast must test for UDP first. The
// constructor takes no established argument, so that flag starts at 0.
class CExtUdpStatement : public CExtTcpStatement
{
public:
    CExtUdpStatement(bool permit, const CIpAddress& source, const CIpAddress& sourceWildcard,
        const CIpAddress& destination, const CIpAddress& destinationWildcard);

    bool match(const Traffic::CPdu* pdu) const override;
    std::string getText() const override;
};

} // namespace Acl
