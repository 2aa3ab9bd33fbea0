#pragma once

#include <cstdint>

namespace Port {

// Port type codes, fixed when a port is made. The file saves the enumerator text of the table.
enum EPortType : int {
    eConsole = 0,
    eAux = 1,
    eCopperEthernet = 2,
    eCopperFastEthernet = 3,
    eCopperGigabitEthernet = 4,
    eFiberFastEthernet = 5,
    eFiberGigabitEthernet = 6,
    eSerial = 7,
    eSmartSerial = 8,
    eAccessPointWirelessG = 9,
    eAccessPointWirelessN = 10,
    eHostWirelessG = 11,
    eHostWirelessN = 12,
    eSubInterface = 13,
    eLoopback = 14,
    eVlan = 15,
    eModem = 16,
    eRs232 = 17,
    eFRSerial = 18,
    eCopperCoaxial = 19,
    eNullInterface = 20, // a router's null interface; no enumerator text, never written
};

// What a type decides: its saved text, the interface-name prefixes and the speed and duplex defaults.
struct CPortTypeInfo
{
    const char* enumText;
    const char* prefix; // "FastEthernet"
    const char* shortPrefix; // "Fa", for command output
    std::uint32_t defaultBandwidth; // kbit/s
    bool defaultFullDuplex;
    std::uint32_t maxBandwidth; // kbit/s, the most that negotiation reaches
};

// A code outside 0-19 has empty texts, bandwidth 0 and full duplex.
const CPortTypeInfo& portTypeInfo(int type);

constexpr bool isSerialType(int type)
{
    return type == eSerial || type == eSmartSerial || type == eFRSerial;
}
constexpr bool isSerialOrModemType(int type)
{
    return isSerialType(type) || type == eModem;
}
constexpr bool isCopperEthernetType(int type)
{
    return type >= eCopperEthernet && type <= eCopperGigabitEthernet;
}
constexpr bool isFiberEthernetType(int type)
{
    return type == eFiberFastEthernet || type == eFiberGigabitEthernet;
}
constexpr bool isEthernetType(int type)
{
    return type >= eCopperEthernet && type <= eFiberGigabitEthernet;
}
constexpr bool isWirelessType(int type)
{
    return type >= eAccessPointWirelessG && type <= eHostWirelessN;
}
constexpr bool isAccessPointWirelessType(int type)
{
    return type == eAccessPointWirelessG || type == eAccessPointWirelessN;
}
constexpr bool isHostWirelessType(int type)
{
    return type == eHostWirelessG || type == eHostWirelessN;
}
constexpr bool isPhysicalType(int type)
{
    return type != eSubInterface && type != eLoopback && type != eVlan;
}

} // namespace Port
