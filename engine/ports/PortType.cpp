/*
 * Answers what a port type stands for by indexing one constant table with the type code.
 */
#include "engine/ports/PortType.h"

#include <array>

namespace Port {
namespace {

constexpr bool kFull = true;
constexpr bool kHalf = false;

// The row position is the EPortType code, so rows must stay in enumerator order. Leaving one out
// still compiles: later rows shift down and the last entry has null texts.
constexpr std::array<CPortTypeInfo, 20> kTypes = { {
    { "eConsole", "Console", "Con", 0, kFull, 10000 },
    { "eAux", "Aux", "Aux", 0, kFull, 10000 },
    { "eCopperEthernet", "Ethernet", "Eth", 10000, kHalf, 10000 },
    { "eCopperFastEthernet", "FastEthernet", "Fa", 100000, kHalf, 100000 },
    { "eCopperGigabitEthernet", "GigabitEthernet", "Gig", 1000000, kHalf, 1000000 },
    { "eFiberFastEthernet", "FastEthernet", "Fa", 100000, kHalf, 100000 },
    { "eFiberGigabitEthernet", "GigabitEthernet", "Gig", 1000000, kHalf, 1000000 },
    { "eSerial", "Serial", "Ser", 1544, kFull, 10000 },
    { "eSmartSerial", "Serial", "Ser", 1544, kFull, 10000 },
    { "eAccessPointWirelessG", "Wireless", "Wi", 11000, kHalf, 54000 },
    { "eAccessPointWirelessN", "Wireless", "Wi", 11000, kHalf, 270000 },
    { "eHostWirelessG", "Wireless", "Wi", 11000, kHalf, 54000 },
    { "eHostWirelessN", "Wireless", "Wi", 11000, kHalf, 270000 },
    { "eSubInterface", "", "", 0, kFull, 10000 },
    { "eLoopback", "Loopback", "Lo", 0, kFull, 10000 },
    { "eVlan", "Vlan", "Vlan", 0, kFull, 10000 },
    { "eModem", "Modem", "Modem", 56, kFull, 10000 },
    { "eRs232", "Rs232", "Rs232", 0, kFull, 10000 },
    { "eFRSerial", "Serial", "Ser", 1544, kFull, 10000 },
    { "eCopperCoaxial", "Coaxial", "Coax", 1544, kFull, 10000 },
} };

// Texts are empty rather than null, so callers can print them.
constexpr CPortTypeInfo kUnknownType { "", "", "", 0, kFull, 0 };

} // namespace

const CPortTypeInfo& portTypeInfo(int type)
{
    // The negative test must precede the cast to an unsigned index. eNullInterface (20) equals the
    // table size and so gets kUnknownType.
    if (type < 0 || type >= static_cast<int>(kTypes.size()))
        return kUnknownType;
    return kTypes[static_cast<std::size_t>(type)];
}

} // namespace Port
