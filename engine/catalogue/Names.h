#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

// Source texts of the short names and messages in the text table that code
// outside the catalogue reads after start-up. Read the current text with
// CTranslationDB::instance()->text(Names::kRouter); keep a copy, not the
// entry's address. The texts are the program's own, byte for byte (odd
// spacing and trailing blanks included).
namespace Names {

// Device kinds, as Device::CDevice::getTranslatedTypeName returns them and as
// the stem of a new device's default name.
inline constexpr char kAccessPoint[] = "Access Point";
inline constexpr char kCloud[] = "Cloud";
inline constexpr char kHub[] = "Hub";
inline constexpr char kPc[] = "PC";
inline constexpr char kRouter[] = "Router";
inline constexpr char kSwitch[] = "Switch";
inline constexpr char kServer[] = "Server";
inline constexpr char kPrinter[] = "Printer";
inline constexpr char kRepeater[] = "Repeater";
inline constexpr char kBridge[] = "Bridge";
inline constexpr char kDslModem[] = "DSL Modem";
inline constexpr char kCableModem[] = "Cable Modem";
inline constexpr char kWirelessRouter[] = "Wireless Router";
inline constexpr char kIpPhone[] = "IP Phone";

inline constexpr std::array<const char*, 14> kDeviceKindNames = {
    kAccessPoint,
    kCloud,
    kHub,
    kPc,
    kRouter,
    kSwitch,
    kServer,
    kPrinter,
    kRepeater,
    kBridge,
    kDslModem,
    kCableModem,
    kWirelessRouter,
    kIpPhone,
};

// Questions about files and configurations.
inline constexpr char kChangeDeviceNameCaption[] = "Do You Want Change Device Name ?";
inline constexpr char kOverwriteFileCaption[] = "Overwrite File?";
inline constexpr char kOverwrite[] = "Overwrite"; // the reader appends a line naming the file
inline constexpr char kYes[] = "&Yes";
inline constexpr char kNo[] = "&No";
inline constexpr char kNoWritePermissionCaption[] = "No Write Permission";
inline constexpr char kUnableToWriteToFile[] = "Unable to write to file "; // the file's line follows
inline constexpr char kEraseStartupConfig[] = "Erase the startup-config file?"; // caption and text

inline constexpr std::array<const char*, 8> kQuestionTexts = {
    kChangeDeviceNameCaption,
    kOverwriteFileCaption,
    kOverwrite,
    kYes,
    kNo,
    kNoWritePermissionCaption,
    kUnableToWriteToFile,
    kEraseStartupConfig,
};

// Workspace levels of the default background images.
inline constexpr char kLogical[] = "Logical";
inline constexpr char kIntercity[] = "Intercity";
inline constexpr char kCity[] = "City";
inline constexpr char kBuilding[] = "Building";

inline constexpr std::array<const char*, 4> kWorkspaceLevels = { kLogical, kIntercity, kCity, kBuilding };

// Physical workspace.
inline constexpr char kMoveTo[] = "Move to "; // the place's name follows
inline constexpr char kTable[] = "Table";
inline constexpr char kRack[] = "Rack";

inline constexpr std::array<const char*, 3> kPhysicalWorkspaceTexts = { kMoveTo, kTable, kRack };

// Dial-up connections, shown in the PC's dial-up window.
inline constexpr char kInvalidUsernamePassword[] = "Invalid username/password.";
inline constexpr char kPhoneNotAnswering[] = "Phone number not answering.";
inline constexpr char kNoDialTone[] = "No dial tone.";
inline constexpr char kDisconnected[] = "Disconnected.";
inline constexpr char kDialing[] = "Dialing...";
inline constexpr char kConnected[] = "Connected.";
inline constexpr char kPhoneBusy[] = "Phone number is busy.";
inline constexpr char kPhoneNotFound[] = "Phone number not found.";

inline constexpr std::array<const char*, 8> kDialUpMessages = {
    kInvalidUsernamePassword,
    kPhoneNotAnswering,
    kNoDialTone,
    kDisconnected,
    kDialing,
    kConnected,
    kPhoneBusy,
    kPhoneNotFound,
};

// Event-list filters. The network document builds its filters in this order,
// and the network file names the FILTERS element's attributes by these texts.
inline constexpr char kFilterArp[] = "ARP";
inline constexpr char kFilterLnq[] = "LNQ";
inline constexpr char kFilterDhcp[] = "DHCP";
inline constexpr char kFilterEigrp[] = "EIGRP";
inline constexpr char kFilterIcmp[] = "ICMP";
inline constexpr char kFilterRip[] = "RIP";
inline constexpr char kFilterTcp[] = "TCP";
inline constexpr char kFilterUdp[] = "UDP";
inline constexpr char kFilterVtp[] = "VTP";
inline constexpr char kFilterStp[] = "STP";
inline constexpr char kFilterOspf[] = "OSPF";
inline constexpr char kFilterDtp[] = "DTP";
inline constexpr char kFilterTelnet[] = "TELNET";
inline constexpr char kFilterTftp[] = "TFTP";
inline constexpr char kFilterHttp[] = "HTTP";
inline constexpr char kFilterDns[] = "DNS";

inline constexpr std::array<const char*, 16> kFilterNames = {
    kFilterArp,
    kFilterLnq,
    kFilterDhcp,
    kFilterEigrp,
    kFilterIcmp,
    kFilterRip,
    kFilterTcp,
    kFilterUdp,
    kFilterVtp,
    kFilterStp,
    kFilterOspf,
    kFilterDtp,
    kFilterTelnet,
    kFilterTftp,
    kFilterHttp,
    kFilterDns,
};

namespace Detail {
template <std::size_t... N> constexpr auto join(const std::array<const char*, N>&... lists)
{
    std::array<const char*, (N + ...)> all {};
    std::size_t next = 0;
    ((std::copy(lists.begin(), lists.end(), all.begin() + next), next += N), ...);
    return all;
}
} // namespace Detail

// Every name and message above; the text table holds them from its construction.
inline constexpr auto kAllNames = Detail::join(kDeviceKindNames, kQuestionTexts, kWorkspaceLevels,
    kPhysicalWorkspaceTexts, kDialUpMessages, kFilterNames);
static_assert(kAllNames.size() == 53);

} // namespace Names
