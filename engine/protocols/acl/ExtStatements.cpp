/*
 * Matches packets against extended statements, which add the destination, the ICMP type and code,
 * and TCP or UDP ports to the standard statement's source test. The ICMP, TCP and UDP classes test
 * their own protocol and leave the addresses to CExtIpStatement::match. Port conditions are turned
 * into an operator with inclusive bounds when set; portPasses tests those bounds, and args turns
 * them back into the original arguments for display. UDP borrows the port fields and text building
 * of the TCP class. Equality climbs the same class chain, starting with the check for the same
 * concrete class.
 */
#include "engine/protocols/acl/ExtStatements.h"

#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/transport/TcpHeader.h"
#include "engine/protocols/transport/UdpHeader.h"

#include <array>
#include <map>

namespace Acl {

// The operator's value is the index into names, so the array must keep the order of the operator
// constants. Values outside 0 to 5 give an empty string.
std::string getPortOperatorName(std::int32_t op)
{
    static const std::array<std::string, 6> names { "", "eq", "lt", "gt", "neq", "range" };
    return op >= 0 && op < 6 ? names[static_cast<std::size_t>(op)] : std::string();
}

// Works on the decimal text of the port: "80" becomes "www", while "443" has no entry and comes
// back unchanged. The same table serves TCP and UDP.
std::string getPortName(const std::string& number)
{
    static const std::map<std::string, std::string> names { { "21", "ftp" }, { "23", "telnet" }, { "25", "smtp" },
        { "53", "domain" }, { "67", "bootps" }, { "68", "bootpc" }, { "69", "tftp" }, { "80", "www" },
        { "110", "pop3" }, { "161", "snmp" } };
    const auto it = names.find(number);
    return it == names.end() ? number : it->second;
}

CExtIpStatement::CExtIpStatement(bool permit, const CIpAddress& source, const CIpAddress& sourceWildcard,
    const CIpAddress& destination, const CIpAddress& destinationWildcard)
    : CStdIpStatement(permit, source, sourceWildcard)
    , m_destinationMask(~destinationWildcard)
{
    m_destination = destination & m_destinationMask;
}

// Delegates the addresses to the first constructor, then narrows the statement to ICMP packets
// with this type and code. The selector is the wording that getText puts after the addresses; it
// takes no part in matching.
CExtIpStatement::CExtIpStatement(bool permit, const CIpAddress& source, const CIpAddress& sourceWildcard,
    const CIpAddress& destination, const CIpAddress& destinationWildcard, std::uint8_t type, std::uint8_t code,
    const std::string& selector)
    : CExtIpStatement(permit, source, sourceWildcard, destination, destinationWildcard)
{
    m_icmpOnly = eIcmpTypeAndCode;
    m_icmpType = type;
    m_icmpCode = code;
    m_icmpSelector = selector;
}

// Matches on the type whatever the code. The code is zeroed so that one left from an earlier
// selection cannot make two equal statements differ in isEqual.
void CExtIpStatement::selectIcmpType(std::uint8_t type, const std::string& selector)
{
    m_icmpOnly = eIcmpType;
    m_icmpType = type;
    m_icmpCode = 0;
    m_icmpSelector = selector;
}

// Makes the statement match no packet at all, while getText still shows the selector.
void CExtIpStatement::selectNoIcmpType(const std::string& selector)
{
    m_icmpOnly = eNoPacket;
    m_icmpType = 0;
    m_icmpCode = 0;
    m_icmpSelector = selector;
}

// As with the source, address bits cleared by an earlier mask stay cleared.
void CExtIpStatement::setDestinationWildcard(const CIpAddress& wildcard)
{
    m_destinationMask = ~wildcard;
    m_destination = m_destination & m_destinationMask;
}

// The selector is compared too, so two statements that match the same packets but are worded
// differently are not equal.
bool CExtIpStatement::isEqual(const CAclStatement& other) const
{
    if (!CStdIpStatement::isEqual(other))
        return false;
    const auto& o = static_cast<const CExtIpStatement&>(other);
    return m_destination == o.m_destination && m_destinationMask == o.m_destinationMask
        && m_icmpSelector == o.m_icmpSelector && m_icmpOnly == o.m_icmpOnly && m_icmpType == o.m_icmpType
        && m_icmpCode == o.m_icmpCode;
}

bool CExtIpStatement::match(const Traffic::CPdu* pdu) const
{
    if (!CStdIpStatement::match(pdu))
        return false;
    // The base match has already confirmed by dynamic_cast that this is an IP header, so the
    // static_cast holds.
    const auto* ip = static_cast<const Ip::CIpHeader*>(pdu);
    if ((ip->getDestinationAddress().toInt() & m_destinationMask.toInt()) != m_destination.toInt())
        return false;
    // Without an ICMP selection the addresses alone decide, whatever the protocol.
    if (m_icmpOnly == eAnyProtocol)
        return true;
    if (m_icmpOnly == eNoPacket || !ip->isIcmp())
        return false;
    const auto* icmp = dynamic_cast<const Icmp::CIcmpMessage*>(ip->getPayload());
    // The code is compared only when both type and code were selected. A payload that is not an
    // ICMP message gives null and does not match.
    return icmp && icmp->getType() == m_icmpType && (m_icmpOnly == eIcmpType || icmp->getCode() == m_icmpCode);
}

// Joins source and destination for the ip and icmp texts. The TCP and UDP texts build their own,
// because the source ports stand between the two addresses.
std::string CExtIpStatement::addresses() const
{
    return addressForm(m_source, m_sourceMask) + " " + addressForm(m_destination, m_destinationMask);
}

std::string CExtIpStatement::getText() const
{
    std::string text = CAclStatement::getText() + " ip " + addresses();
    if (!m_icmpSelector.empty())
        text += " " + m_icmpSelector;
    return text;
}

CExtIcmpStatement::CExtIcmpStatement(bool permit, const CIpAddress& source, const CIpAddress& sourceWildcard,
    const CIpAddress& destination, const CIpAddress& destinationWildcard)
    : CExtIpStatement(permit, source, sourceWildcard, destination, destinationWildcard)
{
}

// This class records its choice in m_hasType and m_hasCode and leaves m_icmpOnly alone, so the
// base match does not apply the type test on its behalf.
CExtIcmpStatement::CExtIcmpStatement(bool permit, const CIpAddress& source, const CIpAddress& sourceWildcard,
    const CIpAddress& destination, const CIpAddress& destinationWildcard, std::uint8_t type, std::uint8_t code,
    const std::string& selector)
    : CExtIpStatement(permit, source, sourceWildcard, destination, destinationWildcard)
    , m_hasType(1)
    , m_hasCode(1)
{
    m_icmpType = type;
    m_icmpCode = code;
    m_icmpSelector = selector;
}

CExtIcmpStatement::CExtIcmpStatement(bool permit, const CIpAddress& source, const CIpAddress& sourceWildcard,
    const CIpAddress& destination, const CIpAddress& destinationWildcard, std::uint8_t type,
    const std::string& selector)
    : CExtIpStatement(permit, source, sourceWildcard, destination, destinationWildcard)
    , m_hasType(1)
{
    m_icmpType = type;
    m_icmpSelector = selector;
}

// Turns a keyword into a type: "echo" gives 8 and "ttl-exceeded" gives 11. The unreachable
// keywords share type 3 and record no code, so they differ in text and equality alone. An unknown
// keyword returns early, leaving type and selector at their initial values.
CExtIcmpStatement::CExtIcmpStatement(bool permit, const CIpAddress& source, const CIpAddress& sourceWildcard,
    const CIpAddress& destination, const CIpAddress& destinationWildcard, const std::string& keyword)
    : CExtIpStatement(permit, source, sourceWildcard, destination, destinationWildcard)
{
    static const std::map<std::string, std::uint8_t> types { { "echo", 8 }, { "echo-reply", 0 },
        { "host-unreachable", 3 }, { "net-unreachable", 3 }, { "port-unreachable", 3 },
        { "protocol-unreachable", 3 }, { "unreachable", 3 }, { "ttl-exceeded", 11 } };
    const auto it = types.find(keyword);
    if (it == types.end())
        return;
    m_hasType = 1;
    m_icmpType = it->second;
    m_icmpSelector = keyword;
}

// The flags are compared besides the base fields because they say whether the stored type and code
// are to be tested, which the numbers do not show.
bool CExtIcmpStatement::isEqual(const CAclStatement& other) const
{
    if (!CExtIpStatement::isEqual(other))
        return false;
    const auto& o = static_cast<const CExtIcmpStatement&>(other);
    return m_hasType == o.m_hasType && m_hasCode == o.m_hasCode;
}

bool CExtIcmpStatement::match(const Traffic::CPdu* pdu) const
{
    if (!CExtIpStatement::match(pdu))
        return false;
    const auto* ip = static_cast<const Ip::CIpHeader*>(pdu);
    if (!ip->isIcmp())
        return false;
    const auto* icmp = dynamic_cast<const Icmp::CIcmpMessage*>(ip->getPayload());
    if (!icmp)
        return true;
    // m_hasCode is set only together with m_hasType, so the type is tested here as well.
    if (m_hasCode)
        return icmp->getType() == m_icmpType && icmp->getCode() == m_icmpCode;
    if (m_hasType)
        return icmp->getType() == m_icmpType;
    return true;
}

std::string CExtIcmpStatement::getText() const
{
    std::string text = CAclStatement::getText() + " icmp " + addresses();
    if (!m_icmpSelector.empty())
        text += " " + m_icmpSelector;
    return text;
}

namespace {

// Inclusive bounds; "lt 0" gets an empty range (low above high) rather than a wrapped one.
void setRange(std::int32_t op, std::uint32_t first, std::uint32_t second, std::int32_t& storedOp, std::uint32_t& low,
    std::uint32_t& high)
{
    // The operator is kept beside the bounds because args needs it to recover what was entered,
    // and because neq is not a range.
    storedOp = op;
    switch (op) {
    case eEq:
    case eNeq:
    case eRange:
        // eq is later tested as a range, so it needs the port in both arguments: first 80 and
        // second 80 give the bounds 80 to 80. For neq, portPasses reads low alone.
        low = first;
        high = second;
        break;
    case eLt:
        if (first == 0) {
            low = 1;
            high = 0;
        } else {
            low = 0;
            // "lt 80" becomes 0 to 79.
            high = first - 1;
        }
        break;
    case eGt:
        // "gt 1023" becomes 1024 to 65535. "gt 65535" gives low 65536 above high 65535, an empty
        // range that no port passes.
        low = first + 1;
        high = 65535;
        break;
    default:
        break;
    }
}

// Reverses setRange. The bounds 0 to 79 of "lt 80" give 80 again, the empty range of "lt 0" is
// recognised by low above high and gives 0, and low 1024 of "gt 1023" gives 1023. The second value
// is 0 except for range.
std::pair<std::uint32_t, std::uint32_t> args(std::int32_t op, std::uint32_t low, std::uint32_t high)
{
    switch (op) {
    case eEq:
    case eNeq:
        return { low, 0 };
    case eLt:
        return { low > high ? 0 : high + 1, 0 };
    case eGt:
        return { low - 1, 0 };
    case eRange:
        return { low, high };
    default:
        return { 0, 0 };
    }
}

// No operator lets each port through, and neq excludes the single port in low. The other operators
// are inclusive ranges by now, and an empty one fails for any port.
bool portPasses(std::int32_t op, std::uint32_t low, std::uint32_t high, std::uint32_t port)
{
    if (op == eNoOperator)
        return true;
    if (op == eNeq)
        return port != low;
    return low <= port && port <= high;
}

// Starts with a space when there is an operator and is empty otherwise, so callers can append it
// directly: range with 21 and 23 gives " range ftp telnet".
std::string portPart(std::int32_t op, std::pair<std::uint32_t, std::uint32_t> ports)
{
    if (op == eNoOperator)
        return std::string();
    std::string text = " " + getPortOperatorName(op) + " " + getPortName(std::to_string(ports.first));
    if (op == eRange)
        text += " " + getPortName(std::to_string(ports.second));
    return text;
}

} // namespace

CExtTcpStatement::CExtTcpStatement(bool permit, const CIpAddress& source, const CIpAddress& sourceWildcard,
    const CIpAddress& destination, const CIpAddress& destinationWildcard, bool established)
    : CExtIpStatement(permit, source, sourceWildcard, destination, destinationWildcard)
    , m_established(established ? 1 : 0)
{
}

// An operator outside eq to range is ignored and the previous condition stays, so a condition
// cannot be removed by passing eNoOperator.
void CExtTcpStatement::setSourcePortRange(std::int32_t op, std::uint32_t first, std::uint32_t second)
{
    if (op >= eEq && op <= eRange)
        setRange(op, first, second, m_sourceOperator, m_sourceLow, m_sourceHigh);
}

void CExtTcpStatement::setDestinationPortRange(std::int32_t op, std::uint32_t first, std::uint32_t second)
{
    if (op >= eEq && op <= eRange)
        setRange(op, first, second, m_destinationOperator, m_destinationLow, m_destinationHigh);
}

// Gives the ports as entered rather than the stored bounds: "lt 80" returns 80 and 0, not 0 and
// 79.
std::pair<std::uint32_t, std::uint32_t> CExtTcpStatement::getSourcePortArgs() const
{
    return args(m_sourceOperator, m_sourceLow, m_sourceHigh);
}

std::pair<std::uint32_t, std::uint32_t> CExtTcpStatement::getDestinationPortArgs() const
{
    return args(m_destinationOperator, m_destinationLow, m_destinationHigh);
}

// Operators are compared along with the bounds, so "lt 80" and "range 0 79" are different
// statements although they pass the same ports.
bool CExtTcpStatement::isEqual(const CAclStatement& other) const
{
    if (!CExtIpStatement::isEqual(other))
        return false;
    const auto& o = static_cast<const CExtTcpStatement&>(other);
    return m_sourceOperator == o.m_sourceOperator && m_sourceLow == o.m_sourceLow && m_sourceHigh == o.m_sourceHigh
        && m_destinationOperator == o.m_destinationOperator && m_destinationLow == o.m_destinationLow
        && m_destinationHigh == o.m_destinationHigh && m_established == o.m_established;
}

// Source and destination conditions must both hold. The UDP statement uses this too.
bool CExtTcpStatement::matchPorts(std::uint32_t source, std::uint32_t destination) const
{
    return portPasses(m_sourceOperator, m_sourceLow, m_sourceHigh, source)
        && portPasses(m_destinationOperator, m_destinationLow, m_destinationHigh, destination);
}

// Tests protocol, addresses, ports and flags, in that order. With established set, the opening SYN
// of a connection fails because it carries neither ACK nor RST, while the SYN-ACK answering it
// passes.
bool CExtTcpStatement::match(const Traffic::CPdu* pdu) const
{
    const auto* ip = dynamic_cast<const Ip::CIpHeader*>(pdu);
    if (!ip || !ip->isTcp())
        return false;
    const auto* tcp = dynamic_cast<const Tcp::CTcpHeader*>(ip->getPayload());
    if (!tcp || !CExtIpStatement::match(pdu))
        return false;
    if (!matchPorts(tcp->getSourcePort(), tcp->getDestinationPort()))
        return false;
    // Return traffic of a connection: only segments that acknowledge or reset.
    return !isEstablished() || tcp->isAck() || tcp->isRst();
}

std::string CExtTcpStatement::text(const char* protocol) const
{
    return CAclStatement::getText() + protocol + addressForm(m_source, m_sourceMask)
        + portPart(m_sourceOperator, getSourcePortArgs()) + " " + addressForm(m_destination, m_destinationMask)
        + portPart(m_destinationOperator, getDestinationPortArgs());
}

std::string CExtTcpStatement::getText() const
{
    return text(" tcp ") + (isEstablished() ? " established" : "");
}

// Passes false for established because UDP has no such flags; the UDP match and text do not look
// at it.
CExtUdpStatement::CExtUdpStatement(bool permit, const CIpAddress& source, const CIpAddress& sourceWildcard,
    const CIpAddress& destination, const CIpAddress& destinationWildcard)
    : CExtTcpStatement(permit, source, sourceWildcard, destination, destinationWildcard, false)
{
}

bool CExtUdpStatement::match(const Traffic::CPdu* pdu) const
{
    const auto* ip = dynamic_cast<const Ip::CIpHeader*>(pdu);
    if (!ip || !ip->isUdp())
        return false;
    const auto* udp = dynamic_cast<const Udp::CUdpHeader*>(ip->getPayload());
    // Calls CExtIpStatement::match by name to step over the TCP match in between, which would
    // reject a UDP packet.
    return udp && CExtIpStatement::match(pdu) && matchPorts(udp->getSourcePort(), udp->getDestinationPort());
}

std::string CExtUdpStatement::getText() const
{
    return text(" udp ");
}

} // namespace Acl
