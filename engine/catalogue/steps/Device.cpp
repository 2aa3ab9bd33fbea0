#include "engine/catalogue/steps/Device.h"

namespace Catalogue::Device {

const Activity::CCheckItem itemStartupConfig("Startup Config", "Startup Config");
const Activity::CCheckItem itemHostName("Host Name", "Host Name");
const Activity::CCheckItem itemVtyLines("VTY Lines", "VTY Lines");
const Activity::CCheckItem itemConfigRegister("Config-Register", "Config-Register");
const Activity::CCheckItem itemBannerMotd("Banner motd", "Banner MOTD");
const Activity::CCheckItem itemEnablePassword("Enable Password", "Enable Password");
const Activity::CCheckItem itemServicePasswordEncryption(
    "Service Password Encryption", "Service Password Encryption");
const Activity::CCheckItem itemClockTimezone("Clock Timezone", "Clock Timezone");
const Activity::CCheckItem itemBootSystem("Boot System", "Boot System Files");
const Activity::CCheckItem itemStaticMac("Static MAC", "Static MAC");
const Activity::CCheckItem itemFlashFiles("Flash Files", "Flash Files");
const Activity::CCheckItem itemFrameRelayConnections("Frame Relay Connections", "Frame-Relay Connections");
const Activity::CCheckItem itemDslConnections("DSL Connections", "DSL Connections");
const Activity::CCheckItem itemCableConnections("Cable Connections", "Cable Connections");
const Activity::CCheckItem itemPower("Power", "Power");
const Activity::CCheckItem itemPorts("Ports", "Ports");
const Activity::CCheckItem itemSpeed("Speed", nullptr);
const Activity::CCheckItem itemRs232("RS232", nullptr);
const Activity::CCheckItem itemDefaultGatewayPc("Default Gateway", "Default Gateway");
const Activity::CCheckItem itemDnsServer("DNS Server", "DNS Server IP");
const Activity::CCheckItem itemUserNames("User Names", "User Names");
const Activity::CCheckItem itemVlans("VLANS", "VLANS");
const Activity::CCheckItem itemVlanName("VLAN Name", "VLAN Name");
const Activity::CCheckItem itemDefaultGatewaySwitch("Default Gateway", "Default Gateway");
const Activity::CCheckItem itemEnableSecret("Enable Secret", "Enable Secret");
const Activity::CCheckItem itemRemoteManagement("Remote Management", "Remote Management");
const Activity::CCheckItem itemPassword("Password", "Password");
const Activity::CCheckItem itemNatEntry("NAT Entry", "Single Port Forwarding");
const Activity::CCheckItem itemWirelessSecurityMode("Wireless Security Mode", nullptr);
const Activity::CCheckItem itemInternetConnection("Internet Connection", "Internet Connection");
const Activity::CCheckItem itemDefaultGatewayWirelessRouter("Default Gateway", "Default Gateway");
const Activity::CCheckItem itemDnsServerIp("DNS Server IP", "DNS Server IP");

const std::vector<const Traffic::CFlowChartNode*>& steps()
{
    static const std::vector<const Traffic::CFlowChartNode*> list;
    return list;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    static const std::vector<const Activity::CCheckItem*> list {
        &itemStartupConfig,
        &itemHostName,
        &itemVtyLines,
        &itemConfigRegister,
        &itemBannerMotd,
        &itemEnablePassword,
        &itemServicePasswordEncryption,
        &itemClockTimezone,
        &itemBootSystem,
        &itemStaticMac,
        &itemFlashFiles,
        &itemFrameRelayConnections,
        &itemDslConnections,
        &itemCableConnections,
        &itemPower,
        &itemPorts,
        &itemSpeed,
        &itemRs232,
        &itemDefaultGatewayPc,
        &itemDnsServer,
        &itemUserNames,
        &itemVlans,
        &itemVlanName,
        &itemDefaultGatewaySwitch,
        &itemEnableSecret,
        &itemRemoteManagement,
        &itemPassword,
        &itemNatEntry,
        &itemWirelessSecurityMode,
        &itemInternetConnection,
        &itemDefaultGatewayWirelessRouter,
        &itemDnsServerIp,
    };
    return list;
}

} // namespace Catalogue::Device
