#pragma once

#include <array>

// Source texts of the module descriptions in the text table. The module
// catalogue reads each once, when it registers its models at start-up, and
// puts the model's name in place of every "[[MODULE_NAME]]"; a text without
// the placeholder is kept as it stands. Several module families share one text.
namespace ModuleDescriptions {

// QB-1R and the generic ...-1CE modules
inline constexpr char kSingleEthernetPort[]
    = "The [[MODULE_NAME]] features a single Ethernet port that can connect a LAN backbone which "
      "can also support either six PRI connections to aggregate ISDN lines, or 24 "
      "synchronous/asynchronous ports.";
// QB-4R
inline constexpr char kFourEthernetPorts[]
    = "The [[MODULE_NAME]] features four Ethernet ports for multifunction solutions that require "
      "higher-density Ethernet than the mixed-media network modules.";
// QB-1R2Y
inline constexpr char kEthernetPortWithCardSlots[]
    = "The [[MODULE_NAME]] provides a single Ethernet port with two KRD slots that can support a "
      "single Ethernet LAN, together with two serial/ISDN backhaul lines, and still allow multiple "
      "serial or ISDN in the same chassis.";
// QB-1VR-ZL and the generic ...-1FFE modules
inline constexpr char kFiberFastEthernet[]
    = "The [[MODULE_NAME]] Module provides 1 Fast-Ethernet interface for use with fiber media. "
      "Ideal for a wide range of LAN applications, the Fast Ethernet network modules support many "
      "internetworking features and standards. Single port network modules offer autosensing "
      "10/100BaseTX or 100BaseFX Ethernet.";
// QB-1VR-DL and the generic ...-1CFE modules
inline constexpr char kCopperFastEthernet[]
    = "The [[MODULE_NAME]] Module provides 1 Fast-Ethernet interface for use with copper media. "
      "Ideal for a wide range of LAN applications, the Fast Ethernet network modules support many "
      "internetworking features and standards. Single port network modules offer autosensing "
      "10/100BaseTX or 100BaseFX Ethernet. The TX (copper) version supports virtual LAN (VLAN) "
      "deployment.";
// QB-1VR2Y
inline constexpr char kCopperFastEthernetWithCardSlots[]
    = "The [[MODULE_NAME]] Module provides 1 Fast-Ethernet interface for use with copper media, in "
      "addition to 2 Wan Interface Card expansion slots. Ideal for a wide range of LAN "
      "applications, the Fast Ethernet network modules support many internetworking features and "
      "standards. Single port network modules offer autosensing 10/100BaseTX or 100BaseFX "
      "Ethernet. The TX (copper) version supports virtual LAN (VLAN) deployment.";
// the generic ...-1CGE modules
inline constexpr char kCopperGigabitEthernet[]
    = "The single-port Halvo Gigabit Ethernet Network Module (part number [[MODULE_NAME]]) "
      "provides Gigabit Ethernet copper connectivity for access routers. The module is supported "
      "by the Halvo 5459, Halvo 8247, Halvo 8413, and Halvo 8416 series routers. This network "
      "module has one gigabit interface converter (GBIC) slot to carry any standard copper or "
      "optical Halvo GBIC.";
// the generic ...-1FGE modules
inline constexpr char kOpticalGigabitEthernet[]
    = "The single-port Halvo Gigabit Ethernet Network Module (part number [[MODULE_NAME]]) "
      "provides Gigabit Ethernet optical connectivity for access routers. The module is supported "
      "by the Halvo 5459, Halvo 8247, Halvo 8413, and Halvo 8416 series routers. This network "
      "module has one gigabit interface converter (GBIC) slot to carry any standard copper or "
      "optical Halvo GBIC.";
// QB-2R2Y
inline constexpr char kTwoEthernetPortsWithCardSlots[]
    = "The [[MODULE_NAME]] provides two Ethernet ports with two KRD slots that can support two "
      "Ethernet LANs, together with two serial/ISDN backhaul lines, and still allow multiple "
      "serial or ISDN in the same chassis.";
// QB-2VR2Y
inline constexpr char kTwoCopperFastEthernetWithCardSlots[]
    = "The [[MODULE_NAME]] Module provides 2 Fast-Ethernet interfaces for use with copper media, "
      "in addition to 2 Wan Interface Card expansion slots. Ideal for a wide range of LAN "
      "applications, the Fast Ethernet network modules support many internetworking features and "
      "standards.";
// QB-2Y
inline constexpr char kCardSlots[]
    = "The [[MODULE_NAME]] Module provides 2 Wan Interface Card expansion slots. It can be used "
      "with a broad range of interface cards supporting a diverse array of physical media and "
      "network protocols.";
// QB-4H/U
inline constexpr char kFourPortSerial[]
    = "The 4-port asynchronous/synchronous serial network module provides flexible multi-protocol "
      "support, with each port individually configurable in synchronous or asynchronous mode, "
      "offering mixed-media dial support in a single chassis. Applications for "
      "Asynchronous/Synchronous support include: \tLow speed WAN aggregation (up to 128 Kbps), "
      "dial-up modem support, Async or Sync connections to management ports of other equipment, "
      "and transport of legacy protocols such as Bi-sync and SDLC.";
// QB-8H/U
inline constexpr char kEightPortSerial[]
    = "The 8-port asynchronous/synchronous serial network module provides flexible multi-protocol "
      "support, with each port individually configurable in synchronous or asynchronous mode, "
      "offering mixed-media dial support in a single chassis. Applications for "
      "Asynchronous/Synchronous support include: \tLow speed WAN aggregation (up to 128 Kbps), "
      "dial-up modem support, Async or Sync connections to management ports of other equipment, "
      "and transport of legacy protocols such as Bi-sync and SDLC.";
// QB-8UX
inline constexpr char kAnalogModemModule[]
    = "The [[MODULE_NAME]] Integrated V.92 analog modem network module provides cost-effective "
      "analog telephone service connectivity for lower-density remote-access service (RAS), "
      "dial-out and fax-out modem access, asynchronous dial-on-demand routing (DDR) plus dial "
      "backup, and remote router management. Both the 8-port and 16-port versions use RJ-11 jacks "
      "to connect the integrated modems to basic analog telephone lines on the public switched "
      "telephone network (PSTN) or private telephony systems.";
// QB-KPN-735
inline constexpr char kSixteenSwitchingPorts[] = "The [[MODULE_NAME]] provides 16 switching ports.";
// KRD-1UX and the generic ...-1AM modules
inline constexpr char kAnalogModemCard[]
    = "The [[MODULE_NAME]] card features dual RJ-11 connectors, which are used for basic telephone "
      "service connection. The KRD-1UX uses one port for connection to a standard telephone line, "
      "and the other port can be connected to a basic analog telephone for use when the modem is "
      "idle.";
// KRD-1OBYP
inline constexpr char kEthernetCard[]
    = "The [[MODULE_NAME]] is a single-port 10 Mbps Ethernet interface card, for use with 10BASE-T "
      "Ethernet LANs.";
// KRD-1G and the generic ...-1S modules
inline constexpr char kSerialCard[]
    = "The [[MODULE_NAME]] provides a single port serial connection to remote sites or legacy "
      "serial network devices such as Synchronous Data Link Control (SDLC) concentrators, alarm "
      "systems, and packet over SONET (POS) devices.";
// KRD-2G and the generic ...-1SS module
inline constexpr char kTwoPortSerial[]
    = "The 2-port asynchronous/synchronous serial network module provides flexible multi-protocol "
      "support, with each port individually configurable in synchronous or asynchronous mode, "
      "offering mixed-media dial support in a single chassis. Applications for "
      "Asynchronous/Synchronous support include: Low speed WAN aggregation (up to 128 Kbps), "
      "dial-up modem support, Async or Sync connections to management ports of other equipment, "
      "and transport of legacy protocols such as Bi-sync and SDLC.";
// KRD-2UX
inline constexpr char kTwoPortAnalogModemCard[]
    = "The [[MODULE_NAME]] card features dual RJ-11 connectors, which are used for basic telephone "
      "service connection. The KRD-2UX has two modem ports to allow multiple data communication "
      "connections.";
// the cloud's CX-CLOUD-QB-1CX
inline constexpr char kCoaxial[]
    = "The [[MODULE_NAME]] card features a single coaxial connector, which are used for cable "
      "modem service connection.";
// VKRD-4KPN
inline constexpr char kFourSwitchingPorts[] = "The [[MODULE_NAME]] provides 4 switching ports.";
// CX-HOST-QB-1W and Zantrix-HJB857V
inline constexpr char kWireless[]
    = "The [[MODULE_NAME]] module provides one 2.4GHz wireless interface suitable for connection "
      "to wireless networks. The module supports protocols that use Ethernet for LAN access.";
// KRD-Cover
inline constexpr char kCardCoverPlate[]
    = "The KRD cover plate provides protection for the internal electronic components. It also "
      "helps maintain adequate cooling by normalizing airflow.";
// QB-Cover
inline constexpr char kModuleCoverPlate[]
    = "The QB cover plate provides protection for the internal electronic components. It also "
      "helps maintain adequate cooling by normalizing airflow.";

// All of them, in the text table's order.
inline constexpr std::array<const char*, 25> kAll = {
    kSingleEthernetPort,
    kFourEthernetPorts,
    kEthernetPortWithCardSlots,
    kFiberFastEthernet,
    kCopperFastEthernet,
    kCopperFastEthernetWithCardSlots,
    kCopperGigabitEthernet,
    kOpticalGigabitEthernet,
    kTwoEthernetPortsWithCardSlots,
    kTwoCopperFastEthernetWithCardSlots,
    kCardSlots,
    kFourPortSerial,
    kEightPortSerial,
    kAnalogModemModule,
    kSixteenSwitchingPorts,
    kAnalogModemCard,
    kEthernetCard,
    kSerialCard,
    kTwoPortSerial,
    kTwoPortAnalogModemCard,
    kCoaxial,
    kFourSwitchingPorts,
    kWireless,
    kCardCoverPlate,
    kModuleCoverPlate,
};

} // namespace ModuleDescriptions
