/*
 * Builds the command trees for the modes of a switch, from the EXEC modes through global
 * configuration to ports, lines and VLANs. A build function makes a mode, which is itself the root
 * node, and hangs keyword and parameter nodes below it; the caller gets the finished mode. Nodes
 * with a handler name can end a command, the others are steps on the way. Building runs no
 * command: handlers are looked up by name, and later get the typed words. Several of them count
 * words from the end or from a keyword, so the depth and order of the nodes are part of their
 * contract.
 */
#include "cli/switch/SwitchModes.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/KeyListeners.h"
#include "cli/sets/Histories.h"
#include "cli/sets/LogoutMode.h"
#include "cli/switch/SwitchHandlers.h"

#include <string>

namespace CommandSet {
namespace {

// Makes an empty mode for the set, with its own key listener, and returns it as a plain pointer.
// The prompt is stored as given, with the [[NAME]] mark still in it.
CCommandMode* newMode(CCommandSet* set, const std::string& name, const std::string& prompt,
    const std::string& header = std::string())
{
    auto* mode = new CCommandMode(name);
    mode->setCommandSet(set);
    mode->setPrompt(prompt);
    mode->setKeyListener(new CCommandLineKeyListener);
    // The Ethernet port modes pass no header, so theirs stays as the constructor left it.
    if (!header.empty())
        mode->setHelpHeader(header);
    return mode;
}

// A node under the parent, executable when a handler name is given.
CCommand* add(CCommand* parent, const std::string& keyword, const std::string& help,
    const std::string& handler = std::string())
{
    // Returning the new node lets calls nest. They read from the inside out: the innermost call
    // makes the first keyword, and the help text and handler of an outer call stand after the
    // inner one. In add(add(mode, "a", "x"), "b", "y", "h") the handler "h" belongs to "b", not to
    // "a".
    CCommand* node = parent->addCommand(keyword, help);
    // The handler name is plain text, so the compiler does not notice a misspelt one.
    if (!handler.empty())
        node->setEnterHandler(switchHandler(handler));
    return node;
}

// Like add, but the following word may be written straight after the keyword, so "Vlan2" is read
// like "Vlan 2".
CCommand* addJoinable(CCommand* parent, const std::string& keyword, const std::string& help,
    const std::string& handler = std::string())
{
    CCommand* node = parent->addCommandJoinable(keyword, help);
    if (!handler.empty())
        node->setEnterHandler(switchHandler(handler));
    return node;
}

// The three port types under a node that splits digits; each port number runs the handler and gets the
// nodes that the caller hangs below it. Returns the three port-number nodes.
std::vector<CCommand*> addInterfaceSelector(CCommand* parent, const std::string& handler)
{
    // One port type. The number help is used twice, for the slot and for the port after it.
    struct CType
    {
        const char* keyword;
        const char* help;
        const char* numberHelp;
    };
    static const CType kTypes[] = {
        { "Ethernet", "IEEE 802.3", "Ethernet interface number" },
        { "FastEthernet", "FastEthernet IEEE 802.3", "FastEthernet interface number" },
        { "GigabitEthernet", "GigabitEthernet IEEE 802.3z", "GigabitEthernet interface number" },
    };
    // The nodes come back in the order of the table. Callers that hang something below a port must
    // loop over them, or the addition would work for one port type only.
    std::vector<CCommand*> ports;
    for (const CType& type : kTypes) {
        // Type, slot and port become three levels, as in "FastEthernet 0/1". Just the port node
        // gets the handler, so a type or a slot alone is not a complete command.
        CCommand* typeNode = parent->addCommandJoinable(type.keyword, type.help);
        CCommand* slot = typeNode->addCommandSlotted("<0-9>", type.numberHelp);
        ports.push_back(add(slot, "<0-24>", type.numberHelp, handler));
    }
    return ports;
}

// "| begin|exclude|include LINE" after a show command, each running the command's handler.
void addOutputModifiers(CCommand* command, const std::string& handler)
{
    // The bar and the three keywords have no handler, so a filter must be followed by an
    // expression.
    CCommand* bar = add(command, "|", "Output modifiers");
    add(add(bar, "begin", "Begin with the line that matches"), "LINE", "Regular Expression", handler);
    add(add(bar, "exclude", "Exclude lines that match"), "LINE", "Regular Expression", handler);
    add(add(bar, "include", "Include lines that match"), "LINE", "Regular Expression", handler);
}

// The VLAN number is required, as the "Vlan" node itself has no handler.
void addVlanInterfaceChoice(CCommand* parent, const std::string& handler)
{
    add(addJoinable(parent, "Vlan", "Dravent Vlans"), "<1-1005>", "Vlan interface number", handler);
}

// The commands that both EXEC modes hold; the privileged mode adds its own. The user tree writes the
// keyword under a port of "show interfaces" as "switchPort".
void addExecCommands(CCommandMode* mode, bool privileged)
{
    // The first two nodes take input that starts with no keyword: a number resumes that session,
    // and a name opens a telnet connection to it. The second is kept out of the help list but can
    // still be run.
    add(mode, "<1-99>", "Session number to resume", "resumeSessionNumberCallBack");
    add(mode, "WORD", "Open a telnet connection", "telnetCallBack")->setHiddenFromHelp(true);
    // "connect" and "telnet" can be given without a host, which runs the prompting handler, or
    // with one, which runs the same handler as a bare host name.
    add(add(mode, "connect", "Open a terminal connection", "telnetPromptCallBack"), "WORD",
        "IP address or hostname of a remote system", "telnetCallBack");
    add(add(mode, "disconnect", "Disconnect an existing network connection"), "<1-16>",
        "The number of an active network connection", "disconnectCallBack");
    add(mode, "enable", "Turn on privileged commands", "enableCallBack");
    add(mode, "exit", "Exit from the EXEC", "exitCallBack");
    add(mode, "logout", "Exit from the EXEC", "exitCallBack");
    // In the user mode the handler name is empty, so "ping" needs a destination; in the privileged
    // mode "ping" alone starts the extended form. "traceroute" follows the same rule.
    add(add(mode, "ping", "Send echo messages", privileged ? "extendedPingCallBack" : ""), "WORD",
        "Ping destination address or hostname", "pingCallBack");
    CCommand* resume = add(mode, "resume", "Resume an active network connection", "resumeCallBack");
    add(resume, "<1-16>", "The number of an active network connection", "resumeCallBack");
    add(resume, "WORD", "The name of an active network connection or Connection options",
        "resumeNameCallBack");
    add(add(mode, "telnet", "Open a telnet connection", "telnetPromptCallBack"), "WORD",
        "IP address or hostname of a remote system", "telnetCallBack");
    add(add(mode, "traceroute", "Trace route to destination", privileged ? "extendedTracerouteCallBack" : ""),
        "WORD", "Trace route to destination address or hostname", "tracerouteCallBack");

    // addPrivilegedCommands fetches this node by its keyword and extends it, so the keyword must
    // stay the same in both places.
    CCommand* show = add(mode, "show", "Show running system information");
    add(show, "clock", "Display the system clock", "showClockCallBack");
    add(show, "dtp", "DTP information", "showDtpCallBack");
    add(show, "flash:", "display information about flash: file system", "dirCallBack");
    add(show, "history", "Display the session command history", "showHistoryCallBack");
    CCommand* interfaces
        = add(show, "interfaces", "Interface status and configuration", "switchShowInterfacesCallBack");
    // Hangs the keyword below the port nodes of the three types, for commands such as "show
    // interfaces FastEthernet 0/1 switchport". The "switchport" node added further down is a
    // sibling of the port types and is used without naming a port.
    for (CCommand* port : addInterfaceSelector(interfaces, "showSwitchPortInterface"))
        add(port, privileged ? "switchport" : "switchPort", "Show interface switchport information",
            "switchShowInterfacesEthernetCallBack");
    addVlanInterfaceChoice(interfaces, "showVlanInterface");
    addJoinable(interfaces, "switchport", "Show interface switchport information",
        "showInterfacesSwitchportCallBack");
    addJoinable(interfaces, "trunk", "Show interface trunk information", "showInterfacesTrunkCallBack");
    // The variable holds the "interface" node, not "ip": the inner call makes "ip", the outer one
    // "interface". The VLAN choice and "brief" therefore follow "show ip interface".
    CCommand* ipInterface = add(add(show, "ip", "IP information"), "interface",
        "IP interface status and configuration", "showSwitchIpInterface");
    addVlanInterfaceChoice(ipInterface, "showIpInterfaceVlanCallBack");
    addJoinable(ipInterface, "brief", "Brief summary of IP status and configuration",
        "switchShowIpInterfaceBriefCallBack");
    CCommand* lnq = add(show, "lnq", "LNQ information", "showLnqCallBack");
    // Has no handler, so "*" or a name must follow. The "protocol" and "version" nodes are made
    // twice because the forms for all neighbors and for one named neighbor run different handlers.
    CCommand* entry = add(lnq, "entry", "Information for specific neighbor entry");
    CCommand* all = add(entry, "*", "all LNQ neighbor entries", "showLnqEntryAllCallBack");
    add(all, "protocol", "Protocol information", "showLnqEntryProtocolAllCallBack");
    add(all, "version", "Version information", "showLnqEntryVersionAllCallBack");
    CCommand* named = add(entry, "WORD", "Name of LNQ neighbor entry", "showLnqEntryWordCallBack");
    add(named, "protocol", "Protocol information", "showLnqEntryProtocolWordCallBack");
    add(named, "version", "Version information", "showLnqEntryVersionWordCallBack");
    CCommand* lnqInterface
        = add(lnq, "interface", "LNQ interface status and configuration", "showLnqInterfaceCallBack");
    addInterfaceSelector(lnqInterface, "showLnqInterfaceEthernetCallBack");
    add(add(lnq, "neighbors", "LNQ neighbor entries", "showLnqNeighborsCallBack"), "detail",
        "Show detailed information", "showLnqNeighborsDetailCallBack");
    add(add(show, "mac-address-table", "MAC forwarding table", "showMacAddressTableCallBack"), "static",
        "static entry type", "showMacAddressTableStaticCallBack");
    add(show, "sessions", "Information about Telnet connections", "showSessionsCallBack");
    add(add(show, "tcp", "Status of TCP connections", "showTcpCallBack"), "brief", "Brief display",
        "showTcpBriefCallBack");
    add(show, "users", "Display information about terminal lines", "showUsersCallBack");
    add(show, "version", "System hardware and software status", "showVersionCallBack");
    // "show vlan" runs alone and with "brief", while "id" and "name" are incomplete until a value
    // follows.
    CCommand* vlan = add(show, "vlan", "VTP VLAN status", "showVlanCallBack");
    add(vlan, "brief", "VTP all VLAN status in brief", "showVlanBriefCallBack");
    add(add(vlan, "id", "VTP VLAN status by VLAN id"), "<1-1005>", "ISL VLAN IDs 1-1005",
        "showVlanIdCallBack");
    add(add(vlan, "name", "VTP VLAN status by VLAN name"), "WORD", "A VTP VLAN name", "showVlanNameCallBack");
    CCommand* vtp = add(show, "vtp", "VTP information");
    add(vtp, "counters", "VTP statistics", "showVtpCountersCallBack");
    add(vtp, "status", "VTP domain status", "showVtpStatusCallBack");
    // The password can be shown from the privileged mode only; the rest of this tree is the same
    // for both modes apart from the handlers and the keyword chosen above.
    if (privileged)
        add(vtp, "password", "VTP password", "showVtpPasswordCallBack");
}

// Must run after addExecCommands on the same mode, because it extends the "show" node that was
// made there.
void addPrivilegedCommands(CCommandMode* mode)
{
    CCommand* clear = add(mode, "clear", "Reset functions");
    add(clear, "arp-cache", "Clear the entire ARP cache", "clearArpCacheCallBack");
    add(add(clear, "lnq", "Reset lnq information"), "table", "Clear lnq table", "clearLnqTableCallBack");
    add(add(clear, "mac-address-table", "MAC forwarding table"), "dynamic", "dynamic entry type",
        "clearMacAddressTableDynamicCallBack");
    add(add(clear, "vtp", "Clear VTP items"), "counters", "Clear VTP counters", "clearVtpCountersCallBack");

    // The time is followed by day and month in either order. Each order is a branch of its own
    // with its own handler, since the day and the month change places in the words while the year
    // stays last.
    CCommand* time = add(add(mode, "clock", "Manage the system clock"), "set", "Set the time and date");
    CCommand* at = add(time, "hh:mm:ss", "Current Time");
    add(add(add(at, "<1-31>", "Day of the month"), "MONTH", "Month of the year"), "<1993-2035>", "Year",
        "clockSetCallBack");
    add(add(add(at, "MONTH", "Month of the year"), "<1-31>", "Day of the month"), "<1993-2035>", "Year",
        "clockSetMonthFirstCallBack");

    // "configure" alone and "configure terminal" are both complete and run different handlers.
    add(add(mode, "configure", "Enter configuration mode", "configureCallBack"), "terminal",
        "Configure from the terminal", "configureTerminalCallBack");

    // The source comes first and the destination below it. Neither "copy" nor a source node can be
    // run, so both names are required, and each pair offered here has its own handler.
    CCommand* copy = add(mode, "copy", "Copy from one file to another");
    CCommand* running = add(copy, "running-config", "Copy from current system configuration");
    add(running, "startup-config", "Copy to startup configuration", "copyRunningConfigStartupConfigCallBack");
    add(running, "tftp:", "Copy to current system configuration", "copyRunningConfigTftpCallBack");
    CCommand* startup = add(copy, "startup-config", "Copy from startup configuration");
    add(startup, "running-config", "Update (merge with) current system configuration",
        "copyStartupConfigRunningConfigCallBack");
    add(startup, "tftp:", "Update (merge with) current system configuration",
        "copyStartupConfigTftpCallBack");
    CCommand* tftp = add(copy, "tftp:", "Copy from tftp: file system");
    add(tftp, "flash:", "Copy to flash: file system", "copyTftpFlashCallBack");
    add(tftp, "running-config", "Copy configuration from system", "copyTftpRunningConfigCallBack");
    add(tftp, "startup-config", "Copy startup configuration from system", "copyTftpStartupConfigCallBack");

    CCommand* debug = add(mode, "debug", "Debugging functions (see also 'undebug')");
    // Kept in a variable because the same node is hung under "no debug" further down.
    CCommand* swVlan = add(debug, "sw-vlan", "vlan manager");
    add(swVlan, "packets", "vlan manager packets", "debugSwVlanPacketsCallBack");
    add(add(swVlan, "vtp", "vtp protocol debugging"), "events", "vtp events", "debugSwVlanVtpEventsCallBack");

    // A file name and the "flash:" keyword lead to the same handler, which has to tell them apart
    // by the words.
    CCommand* remove = add(mode, "delete", "Delete a file");
    add(remove, "WORD", "File to be deleted", "deleteCallBack");
    add(remove, "flash:", "File to be deleted", "deleteCallBack");
    add(add(mode, "dir", "List files on a filesystem", "dirCallBack"), "flash:", "Directory or file name",
        "dirCallBack");
    add(mode, "disable", "Turn off privileged commands", "disableCallBack");
    add(add(mode, "erase", "Erase a filesystem"), "startup-config", "Erase contents of configuration memory",
        "eraseStartupConfigCallBack");

    CCommand* noDebug = add(add(mode, "no", "Disable debugging informations"), "debug",
        "Debugging functions (see also 'undebug')");
    add(noDebug, "all", "Enable all debugging", "noDebugAllCallBack");
    // The node now has two parents, so a keyword added below "sw-vlan" appears under "debug" and
    // "no debug" alike. Its handlers are therefore the same for switching on and off, and look at
    // the first word to see which was meant.
    noDebug->addChild(swVlan);
    // "undebug" takes over what "no debug" offers, so this must come after both children are in
    // place: "undebug all" and "undebug sw-vlan packets" work like their "no debug" forms.
    add(mode, "undebug", "Disable debugging functions (see also 'debug')")->addChildrenOf(*noDebug);

    add(mode, "reload", "Halt and perform a cold restart", "reloadCallBack");
    add(mode, "setup", "Run the SETUP command facility", "setupCallBack");

    // Looks up the "show" node from addExecCommands instead of adding a second one, so that the
    // shared and the privileged show commands sit in one list.
    CCommand* show = &(*mode)["show"];
    add(show, "arp", "Arp table", "showArpCallBack");
    add(show, "boot", "show boot attributes", "showBootCallBack");
    add(show, "hosts", "IP domain-name, lookup style, nameservers, and host table", "showHostsCallBack");
    CCommand* security
        = add(show, "port-security", "Show secure port information", "showPortSecurityCallBack");
    CCommand* securityInterface = add(security, "interface", "Show secure interface");
    // The ports need two sets of output modifiers, one after the port itself and one after
    // "address", because a filter must run the handler of the command that stands before it. A
    // third set, for the command without a port, follows the loop.
    for (CCommand* port : addInterfaceSelector(securityInterface, "showPortSecurityInterfaceCallBack")) {
        CCommand* address = add(
            port, "address", "Show secure address of interface", "showPortSecurityInterfaceAddressCallBack");
        addOutputModifiers(address, "showPortSecurityInterfaceAddressCallBack");
        addOutputModifiers(port, "showPortSecurityInterfaceCallBack");
    }
    addOutputModifiers(security, "showPortSecurityCallBack");
    add(show, "running-config", "Current operating configuration", "showRunningConfigCallBack");
    // The VLAN is the last word of "show spanning-tree vlan 10", which is where its handler reads
    // it. "vlan" without a number is incomplete, but "show spanning-tree" runs alone.
    add(add(add(show, "spanning-tree", "Spanning Tree Topology", "showSpanningTreeCallBack"), "vlan",
            "VLAN Switch Spanning Trees"),
        "WORD", "vlan range, example: 1,3-5,7,9-11", "showSpanningTreeVlanCallBack");
    add(show, "startup-config", "Contents of startup configuration", "showStartupConfigCallBack");

    add(add(mode, "vlan", "Configure VLAN parameters"), "database", "Configure VLAN database",
        "vlanDatabaseCallBack");
    // These are second names for existing commands: "write" and "write memory" run the handler of
    // "copy running-config startup-config", "write erase" that of "erase startup-config", and
    // "write terminal" that of "show running-config".
    CCommand* write = add(mode, "write", "Write running configuration to memory, network, or terminal",
        "copyRunningConfigStartupConfigCallBack");
    add(write, "erase", "Erase NV memory", "eraseStartupConfigCallBack");
    add(write, "memory", "Write to NV memory", "copyRunningConfigStartupConfigCallBack");
    add(write, "terminal", "Write to terminal", "showRunningConfigCallBack");
}

void addGlobalCommands(CCommandMode* mode)
{
    add(add(add(mode, "banner", "Define a login banner"), "motd", "Set Message of the Day banner"), "LINE",
        "c banner-text c, where 'c' is a delimiting character", "bannerMotdCallBack");
    // The whole path list is one word. bootSystemCallBack splits it at the semicolons, so
    // "a.bin;b.bin" gives two entries in that order.
    add(add(add(mode, "boot", "Boot Commands"), "system", "System Image"), "WORD",
        "pathlist of boot file(s) ... file1;file2;...", "bootSystemCallBack");
    // The variable holds the node for the zone name. An hour offset must follow the name; the
    // minutes are optional, as the hour and the minute nodes both run the handler.
    CCommand* zone
        = add(add(add(mode, "clock", "Configure time-of-day clock"), "timezone", "Configure time zone"),
            "WORD", "name of time zone");
    add(add(zone, "<-23 - 23>", "Hours offset from UTC", "clockTimezoneCallBack"), "<0-59>",
        "Minutes offset from UTC", "clockTimezoneCallBack");
    // The digit in front of a password tells its form. "7" and "5" lead to handlers of their own
    // for text that is already encoded, while "secret 0" and a secret without a digit share the
    // handler for clear text.
    CCommand* enable = add(mode, "enable", "Modify enable password parameters");
    CCommand* password = add(enable, "password", "Assign the privileged level password");
    add(add(password, "7", "Specifies a HIDDEN password will follow"), "WORD",
        "The HIDDEN 'enable' password string", "enablePassword7CallBack");
    add(password, "LINE", "The UNENCRYPTED (cleartext) 'enable' password", "enablePasswordCallBack");
    CCommand* secret = add(enable, "secret", "Assign the privileged level secret");
    add(add(secret, "0", "Specifies an UNENCRYPTED password will follow"), "LINE",
        "The UNENCRYPTED (cleartext) 'enable' secret", "enableSecretCallBack");
    add(add(secret, "5", "Specifies an ENCRYPTED secret will follow"), "LINE",
        "The ENCRYPTED 'enable' secret string", "enableSecret5CallBack");
    add(secret, "LINE", "The UNENCRYPTED (cleartext) 'enable' secret", "enableSecretCallBack");
    // "end" and "exit" run the same handler, so they do the same from this mode.
    add(mode, "end", "Exit from configure mode", "endCallBack");
    add(mode, "exit", "Exit from configure mode", "endCallBack");
    add(add(mode, "hostname", "Set system's network name"), "WORD", "This system's network name",
        "hostnameCallBack");
    // The Ethernet types and "Vlan" enter through different handlers. The ports take slot and port
    // number, the VLAN interface a single number.
    CCommand* interface = add(mode, "interface", "Select an interface to configure");
    addInterfaceSelector(interface, "switchInterfaceCallBack");
    addVlanInterfaceChoice(interface, "interfaceVlanCallBack");
    CCommand* ip = add(mode, "ip", "Global IP configuration subcommands");
    add(add(ip, "default-gateway", "Specify default gateway (if not routing IP)"), "A.B.C.D",
        "IP address of default gateway", "ipDefaultGatewayCallBack");
    add(ip, "domain-lookup", "Enable IP Domain Name System hostname translation", "ipDomainLookupCallBack");
    // A name takes one to three addresses: the three address nodes can all end the command and run
    // the same handler. The name alone is incomplete here.
    add(add(add(add(add(ip, "host", "Add an entry to the ip hostname table"), "WORD", "Name of host"),
                "A.B.C.D", "Host IP address", "ipHostCallBack"),
            "A.B.C.D", "Host IP address", "ipHostCallBack"),
        "A.B.C.D", "Host IP address", "ipHostCallBack");
    add(add(ip, "name-server", "Specify address of name server to use"), "A.B.C.D",
        "Domain server IP address", "ipNameServerCallBack");
    // A line is picked by plain number, as the console, or as a virtual terminal. For plain
    // numbers and for "vty" a second number is optional, and the same handler runs with or without
    // it, so it has to tell one line from a range by the words.
    CCommand* line = add(mode, "line", "Configure a terminal line");
    add(add(line, "<0-16>", "First Line number", "lineCallBack"), "<1-16>", "Last Line number",
        "lineCallBack");
    // The range holds just 0, so there is a single console line to choose.
    add(add(line, "console", "Primary terminal line"), "<0-0>", "First Line number", "lineConsoleCallBack");
    add(add(add(line, "vty", "Virtual terminal"), "<0-15>", "First Line number", "lineVtyCallBack"), "<1-15>",
        "Last Line number", "lineVtyCallBack");
    add(add(mode, "lnq", "Global LNQ configuration subcommands"), "run", "", "switchLnqRunCallBack");
    // Builds the same chain below the mode and below "no", so that both forms keep the distances
    // that macAddressTableStaticVlanInterfaceCallBack relies on: the address three words before
    // "interface" and the VLAN number one word before it. A keyword put between them would make
    // the handler read the wrong words.
    const auto addStaticMac = [](CCommand* parent) {
        CCommand* vlan = add(add(add(parent, "mac-address-table", "Configure the MAC address table"),
                                 "static", "static keyword"),
            "H.H.H", "48 bit mac address");
        CCommand* number = add(add(vlan, "vlan", "VLAN keyword"), "<1-1005>", "VLAN id of mac address table");
        addInterfaceSelector(
            add(number, "interface", "interface"), "macAddressTableStaticVlanInterfaceCallBack");
    };
    addStaticMac(mode);

    // Most commands below "no" stop where the value would begin, as there is nothing to set: "no
    // banner motd" takes no text and "no boot system" no file. Many run the handler of the plain
    // command, which must then recognise the "no" form itself and must not expect a value at the
    // end.
    CCommand* no = add(mode, "no", "Negate a command or set its defaults");
    add(add(no, "banner", "Define a login banner"), "motd", "Set Message of the Day banner",
        "bannerMotdCallBack");
    // The same handler as "boot system"; for the "no" form it stops once the list has been
    // cleared.
    add(add(no, "boot", "Boot Commands"), "system", "System Image", "bootSystemCallBack");
    add(add(no, "clock", "Configure time-of-day clock"), "timezone", "Configure time zone",
        "clockTimezoneCallBack");
    // Unlike the plain form, "password" can be run without a value here. The branch with "7" and
    // the hidden text is also accepted and runs the same handler.
    CCommand* noEnable = add(no, "enable", "Modify enable password parameters");
    add(add(add(noEnable, "password", "Assign the privileged level password", "noEnablePasswordCallBack"),
            "7", "Specifies a HIDDEN password will follow"),
        "WORD", "The HIDDEN 'enable' password string", "noEnablePasswordCallBack");
    add(noEnable, "secret", "Assign the privileged level secret", "noEnableSecretCallBack");
    add(no, "hostname", "Set system's network name", "noHostnameCallBack");
    // "no interface Vlan2" as well as "no interface Vlan 2", as the interface is entered.
    add(addJoinable(add(no, "interface", "Select an interface to configure"), "Vlan", "Dravent Vlans"), "<1-1005>",
        "Vlan interface number", "noInterfaceVlanCallBack");
    // The gateway and the domain lookup have their own "no" handlers, so these need not look for
    // the "no" word.
    CCommand* noIp = add(no, "ip", "Global IP configuration subcommands");
    add(noIp, "default-gateway", "Specify default gateway (if not routing IP)", "noIpDefaultGatewayCallBack");
    add(noIp, "domain-lookup", "Enable IP Domain Name System hostname translation",
        "noIpDomainLookupCallBack");
    // Here the name can end the command too, so the addresses after it are optional, from none up
    // to three.
    add(add(add(add(add(noIp, "hosts", "Add an entry to the ip hostname table"), "WORD", "Name of host",
                    "noIpHostCallBack"),
                "A.B.C.D", "Host IP address", "noIpHostCallBack"),
            "A.B.C.D", "Host IP address", "noIpHostCallBack"),
        "A.B.C.D", "Host IP address", "noIpHostCallBack");
    add(noIp, "name-server", "Specify address of name server to use", "noIpNameServerCallBack");
    add(add(no, "lnq", "Global LNQ configuration subcommands"), "run", "", "switchNoLnqRunCallBack");
    addStaticMac(no);
    add(add(no, "service", "Modify use of network based services"), "password-encryption",
        "Encrypt system passwords", "servicePasswordEncryptionCallBack");
    // "priority" closes the command and takes no value. noSpanningTreeVlanPriorityCallBack
    // therefore finds the VLAN in the second word from the end, and a value node added after it
    // would shift that.
    add(add(add(add(no, "spanning-tree", "Spanning Tree Subsystem"), "vlan", "VLAN Switch Spanning Tree"),
            "WORD", "vlan range, example: 1,3-5,7,9-11"),
        "priority", "Set the bridge priority for the spanning tree", "noSpanningTreeVlanPriorityCallBack");
    // Creating and removing a VLAN share one handler, which tells them apart by the words.
    add(add(no, "vlan", "Vlan commands"), "<1-1005>", "ISL VLAN IDs 1-1005", "globalVlanCallBack");
    CCommand* noVtp = add(no, "vtp", "Configure global VTP state");
    add(noVtp, "mode", "Configure VTP device mode", "vtpModeCallBack");
    add(noVtp, "password", "Set the password for the VTP administrative domain", "vtpPasswordCallBack");
    add(add(noVtp, "version", "Set the adminstrative domain to VTP version"), "<1-2>",
        "Set the adminstrative domain VTP version number", "vtpVersionCallBack");

    add(add(mode, "service", "Modify use of network based services"), "password-encryption",
        "Encrypt system passwords", "servicePasswordEncryptionCallBack");
    // The node holds the value in the range 0 to 61440, and the handler then checks the step of
    // 4096, so 5000 gets past the range and is refused there. The handler expects the list,
    // "priority" and the value as the last three words.
    add(add(add(add(add(mode, "spanning-tree", "Spanning Tree Subsystem"), "vlan",
                    "VLAN Switch Spanning Tree"),
                "WORD", "vlan range, example: 1,3-5,7,9-11"),
            "priority", "Set the bridge priority for the spanning tree"),
        "<0-61440>", "bridge priority in increments of 4096", "spanningTreeVlanPriorityCallBack");
    add(add(mode, "vlan", "Vlan commands"), "<1-1005>", "ISL VLAN IDs 1-1005", "globalVlanCallBack");
    CCommand* vtp = add(mode, "vtp", "Configure global VTP state");
    add(add(vtp, "domain", "Set the name of the VTP administrative domain."), "WORD",
        "The ascii name for the VTP administrative domain.", "vtpDomainCallBack");
    // The three modes run one handler, so it has to read the chosen mode from the words. "mode"
    // alone is incomplete here, while "no vtp mode" is complete without a mode.
    CCommand* vtpMode = add(vtp, "mode", "Configure VTP device mode");
    add(vtpMode, "client", "Set the device to client mode.", "vtpModeCallBack");
    add(vtpMode, "server", "Set the device to server mode.", "vtpModeCallBack");
    add(vtpMode, "transparent", "Set the device to transparent mode.", "vtpModeCallBack");
    add(add(vtp, "password", "Set the password for the VTP administrative domain"), "WORD",
        "The ascii password for the VTP administrative domain.", "vtpPasswordCallBack");
    add(add(vtp, "version", "Set the adminstrative domain to VTP version"), "<1-2>",
        "Set the adminstrative domain VTP version number", "vtpVersionCallBack");
}

// The Ethernet port modes differ only in the speeds they offer.
CCommandMode* buildEthernetMode(CCommandSet* set, const std::string& name, int speeds)
{
    // The three port modes share this prompt, so the prompt does not show which type of port is
    // being configured; the mode name does.
    CCommandMode* mode = newMode(set, name, "[[NAME]](config-if)#");
    add(add(mode, "description", "Interface specific description"), "LINE",
        "Up to 240 characters describing this interface", "descriptionCallBack");
    CCommand* duplex = add(mode, "duplex", "Configure duplex operation.");
    add(duplex, "auto", "Enable AUTO duplex configuration", "duplexCallBack");
    add(duplex, "full", "Force full duplex operation", "duplexCallBack");
    add(duplex, "half", "Force half-duplex operation", "duplexCallBack");
    add(mode, "exit", "Exit from interface configuration mode", "extNaclExitCallBack");
    add(add(mode, "lnq", "Global LNQ configuration subcommands"), "enable", "Enable LNQ on interface",
        "switchLnqEnableCallBack");
    add(add(mode, "mac-address", "Manually set interface MAC address"), "H.H.H", "MAC address",
        "macAddressCallBack");
    add(mode, "shutdown", "Shutdown the selected interface", "shutdownCallBack");
    // The speeds argument counts the fixed speeds on offer, from the slowest up: 1 gives 10, 2
    // adds 100 and 3 adds 1000. "auto" is offered whatever the count. The values share one
    // handler.
    CCommand* speed = add(mode, "speed", "Configure speed operation.");
    add(speed, "10", "Force 10 Mbps operation", "speedCallBack");
    if (speeds >= 2)
        add(speed, "100", "Force 100 Mbps operation", "speedCallBack");
    if (speeds >= 3)
        add(speed, "1000", "Force 1000 Mbps operation", "speedCallBack");
    add(speed, "auto", "Enable AUTO speed configuration", "speedCallBack");

    // These texts are used by more than one node, mostly by a command and its "no" form, and are
    // kept here so that the help stays the same in both places.
    const std::string nativeHelp = "Set trunking native characteristics when interface is in trunking mode";
    const std::string allowedHelp = "Set allowed VLAN characteristics when interface is in trunking mode";
    const std::string allowedVlanHelp = "Set allowed VLANs when interface is in trunking mode";
    const std::string oneVlanHelp = "VLAN ID of a allowed VLAN when this port is in trunking mode";
    const std::string securityMacHelp = "Secure mac address";
    const std::string stickyHelp = "Configure dynamic secure addresses as sticky";

    CCommand* port = add(mode, "switchport", "Set switching mode characteristics");
    add(add(add(port, "access", "Set access mode characteristics of the interface"), "vlan",
            "Set VLAN when interface is in access mode"),
        "<1-1005>", "VLAN ID of the VLAN when this port is in access mode", "switchportAccessVlanCallBack");
    // Unlike speed and duplex, the port modes have a handler for each choice, so the handler need
    // not read the mode from the words. "dynamic" must be followed by "auto" or "desirable".
    CCommand* portMode = add(port, "mode", "Set trunking mode of the interface");
    add(portMode, "access", "Set trunking mode to ACCESS unconditionally", "switchportModeAccessCallBack");
    CCommand* dynamic
        = add(portMode, "dynamic", "Set trunking mode to dynamically negotiate access or trunk mode");
    add(dynamic, "auto", "Set trunking mode dynamic negotiation parameter to AUTO",
        "switchportModeDynamicAutoCallBack");
    add(dynamic, "desirable", "Set trunking mode dynamic negotiation parameter to DESIRABLE",
        "switchportModeDynamicDesirableCallBack");
    add(portMode, "trunk", "Set trunking mode to TRUNK unconditionally", "switchportModeTrunkCallBack");
    // Kept in a variable because it is hung below "trunk" as well, once that node exists.
    CCommand* native = add(port, "native", nativeHelp);
    add(add(native, "vlan", "Set native VLAN when interface is in trunking mode"), "<1-1005>",
        "VLAN ID of the native VLAN when this port is in trunking mode", "switchportNativeVlanCallBack");
    add(port, "nonegotiate", "Device will not engage in negotiation protocol on this interface",
        "switchportNonegotiateCallBack");
    // The command is complete by itself and also leads to the settings below it, so the address,
    // the maximum and the violation mode are entered as separate commands.
    CCommand* security
        = add(port, "port-security", "Security related command", "switchportPortSecurityCallBack");
    CCommand* securityMac = add(security, "mac-address", securityMacHelp);
    add(securityMac, "H.H.H", "48 bit mac address", "switchportPortSecurityMacAddressCallBack");
    // "sticky" alone and "sticky" with an address are both complete and run different handlers:
    // the first is a setting of the port, the second names one address.
    add(add(securityMac, "sticky", stickyHelp, "switchportPortSecurityMacAddressStickyCallBack"), "H.H.H",
        "48 bit mac address", "switchportPortSecurityMacAddressStickyMacCallBack");
    add(add(security, "maximum", "Max secure addresses"), "<1-132>", "Maximum addresses",
        "switchportPortSecurityMaximumCallBack");
    add(add(security, "violation", "Security violation mode"), "shutdown", "Security violation shutdown mode",
        "switchportPortSecurityViolationShutdownCallBack");
    CCommand* trunk = add(port, "trunk", "Set trunking characteristics of the interface");
    // The variable holds the "vlan" node below "allowed", so the forms below read "switchport
    // trunk allowed vlan ...". A word sets the list as a whole, and the keywords change it. "add",
    // "except" and "remove" take a single VLAN number, where the plain form takes a word that can
    // hold a list. Each form has its own handler.
    CCommand* allowed = add(add(trunk, "allowed", allowedHelp), "vlan", allowedVlanHelp);
    add(allowed, "WORD", "VLAN IDs of the allowed VLANs when this port is in trunking mode",
        "switchportTrunkAllowedVlanCallBack");
    add(add(allowed, "add", "add VLANs to the current list"), "<1-1005>", oneVlanHelp,
        "switchportTrunkAllowedVlanAddCallBack");
    add(allowed, "all", "all VLANs", "switchportTrunkAllowedVlanAllCallBack");
    add(add(allowed, "except", "all VLANs except the following"), "<1-1005>", oneVlanHelp,
        "switchportTrunkAllowedVlanExceptCallBack");
    add(allowed, "none", "no VLANs", "switchportTrunkAllowedVlanNoneCallBack");
    add(add(allowed, "remove", "remove VLANs from the current list"), "<1-1005>", oneVlanHelp,
        "switchportTrunkAllowedVlanRemoveCallBack");
    // The node built above gets a second parent, so "switchport native vlan 5" and "switchport
    // trunk native vlan 5" reach the same node and handler. A change below "native" affects both
    // spellings.
    trunk->addChild(native);
    add(add(add(port, "voice", "Voice appliance attributes"), "vlan", "Vlan for voice traffic"), "<1-1005>",
        "Vlan for voice traffic", "switchportVoiceVlanCallBack");

    // The branches below mirror the commands above without their values. Where the handler is the
    // same, as for the description, duplex, speed and shutdown, it has to cope with the "no" in
    // front and the missing value.
    CCommand* no = add(mode, "no", "Negate a command or set its defaults");
    add(no, "description", "Interface specific description", "descriptionCallBack");
    add(no, "duplex", "Configure duplex operation.", "duplexCallBack");
    add(add(no, "lnq", "Global LNQ configuration subcommands"), "enable", "Enable LNQ on interface",
        "switchNoLnqEnableCallBack");
    add(no, "mac-address", "Manually set interface MAC address", "macAddressCallBack");
    add(no, "shutdown", "Shutdown the selected interface", "shutdownCallBack");
    add(no, "speed", "Configure speed operation.", "speedCallBack");
    CCommand* noPort = add(no, "switchport", "Set switching mode characteristics");
    // Access VLAN, port mode, port security and voice VLAN have separate handlers for the "no"
    // form, while the native VLAN shares one with the plain command.
    add(add(noPort, "access", "Set access mode characteristics of the interface"), "vlan",
        "Set VLAN when interface is in access mode", "noSwitchportAccessVlanCallBack");
    add(noPort, "mode", "Set trunking mode of the interface", "noSwitchportModeCallBack");
    CCommand* noNative = add(noPort, "native", nativeHelp);
    add(noNative, "vlan", "Set native VLAN when interface is in trunking mode",
        "switchportNativeVlanCallBack");
    add(noPort, "nonegotiate", "Device will not engage in negotiation protocol on this interface",
        "switchportNonegotiateCallBack");
    CCommand* noSecurity
        = add(noPort, "port-security", "Security related command", "noSwitchportPortSecurityCallBack");
    // Addresses are removed by naming them, so this branch keeps its values. The maximum and the
    // violation mode go back without one and thus end a word earlier than in the plain form.
    CCommand* noSecurityMac = add(noSecurity, "mac-address", securityMacHelp);
    add(noSecurityMac, "H.H.H", "48 bit mac address", "switchportPortSecurityMacAddressCallBack");
    add(add(noSecurityMac, "sticky", stickyHelp, "switchportPortSecurityMacAddressStickyCallBack"), "H.H.H",
        "48 bit mac address", "switchportPortSecurityMacAddressStickyMacCallBack");
    add(noSecurity, "maximum", "Max secure addresses", "switchportPortSecurityMaximumCallBack");
    add(noSecurity, "violation", "Security violation mode",
        "switchportPortSecurityViolationShutdownCallBack");
    CCommand* noTrunk = add(noPort, "trunk", "Set trunking characteristics of the interface");
    // Taking back the allowed list means allowing all VLANs, so this runs the handler of
    // "switchport trunk allowed vlan all".
    add(add(noTrunk, "allowed", allowedHelp), "vlan", allowedVlanHelp,
        "switchportTrunkAllowedVlanAllCallBack");
    // As in the plain form, "native" is reached with and without "trunk" in front.
    noTrunk->addChild(noNative);
    add(add(noPort, "voice", "Voice appliance attributes"), "vlan", "Vlan for voice traffic",
        "noSwitchportVoiceVlanCallBack");
    return mode;
}

// The line modes share their shape; the console adds its "default" branch and the 1300-2699 classes.
void addAccessClass(CCommand* parent, bool console, const std::string& number, const std::string& named)
{
    // The last two arguments are handler names: one for lists given by number, one for lists given
    // by name. The same function builds the "no" form when it is called with the "no" node as
    // parent.
    CCommand* accessClass = add(parent, "access-class", "Filter connections based on an IP access list");
    // A direction must follow the list, since the list node gets no handler. Both directions run
    // the same handler, which reads the direction from the words.
    const auto directions = [](CCommand* node, const std::string& handler) {
        add(node, "in", "Filter incoming connections", handler);
        add(node, "out", "Filter outgoing connections", handler);
    };
    directions(add(accessClass, "<1-199>", "IP access list"), number);
    if (console)
        directions(add(accessClass, "<1300-2699>", "IP expanded access list"), number);
    directions(add(accessClass, "WORD", "Access-list name"), named);
}

// The values of this setting share one handler, which takes the chosen number from the words.
// addParity and addStopbits are built the same way.
void addDatabits(CCommand* parent, const std::string& handler)
{
    CCommand* databits = add(parent, "databits", "Set number of data bits per character");
    add(databits, "5", "Number of data bits", handler);
    // These three get an empty help text; the text stands with the first value only.
    for (const char* bits : { "6", "7", "8" })
        add(databits, bits, "", handler);
}

void addParity(CCommand* parent, const std::string& handler)
{
    CCommand* parity = add(parent, "parity", "Set terminal parity");
    add(parity, "even", "Even parity", handler);
    add(parity, "mark", "Mark parity", handler);
    add(parity, "none", "No parity", handler);
    add(parity, "odd", "Odd parity", handler);
    add(parity, "space", "Space parity", handler);
}

void addStopbits(CCommand* parent, const std::string& handler)
{
    CCommand* stopbits = add(parent, "stopbits", "Set async line stop bits");
    add(stopbits, "1", "One stop bit", handler);
    // A fixed keyword like its neighbours, not a number range, so it must be compared as text.
    add(stopbits, "1.5", "One and one-half stop bits", handler);
    add(stopbits, "2", "Two stop bits", handler);
}

// "login" and "login local" are both complete and share a handler, which has to look for the
// second word.
void addLogin(CCommand* parent, const std::string& handler)
{
    add(add(parent, "login", "Enable password checking", handler), "local", "Local password checking",
        handler);
}

// Both text arguments are handler names, not passwords. The first runs after "7" and a hidden
// string, the second for a clear text line.
void addPassword(CCommand* parent, const std::string& hidden, const std::string& clear)
{
    CCommand* password = add(parent, "password", "Set a password");
    add(add(password, "7", "Specifies a HIDDEN password will follow"), "WORD",
        "The HIDDEN line password string", hidden);
    add(password, "LINE", "The UNENCRYPTED (cleartext) line password", clear);
}

// Shared by the console and the virtual line modes, for the plain, "no" and "default" branches.
const char kHistoryHelp[] = "Enable and control the command history function";
const char kFlowHelp[] = "Set the flow control";
const char kSpeedHelp[] = "Set the transmit and receive speeds";

} // namespace

// The logout mode is not specific to switches, so the common builder makes it.
CCommandMode* buildSwitchLogoutMode(CCommandSet* set)
{
    return buildLogoutMode(set);
}

CCommandMode* buildSwitchUserMode(CCommandSet* set)
{
    // The user and the privileged mode differ in prompt and commands but share the enter callback,
    // so entering either one runs the same code.
    CCommandMode* mode = newMode(set, "user", "[[NAME]]>", "Exec commands:");
    mode->setEnterCallBack(&execEnterCallBack);
    addExecCommands(mode, false);
    return mode;
}

CCommandMode* buildSwitchEnableMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "enable", "[[NAME]]#", "Exec commands:");
    mode->setEnterCallBack(&execEnterCallBack);
    // The order matters: the shared commands create the "show" node that addPrivilegedCommands
    // looks up and extends.
    addExecCommands(mode, true);
    addPrivilegedCommands(mode);
    return mode;
}

// The mode has VLAN and VTP commands like those of the global mode, but its VLAN commands and most
// of its VTP mode commands run handlers of their own. The domain and password handlers are the
// same as in the global mode.
CCommandMode* buildSwitchVlanDatabaseMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(
        set, "vlanDatabase", "[[NAME]](vlan)#", "VLAN database editing buffer manipulation commands:");
    const std::string vlanHelp = "Add, delete, or modify values associated with a single VLAN";
    const std::string vtpHelp = "Perform VTP administrative functions.";
    add(mode, "exit", "Apply changes, bump revision number, and exit mode", "vlanDatabaseExitCallBack");
    CCommand* no = add(mode, "no", "Negate a command or set its defaults");
    // The number node can be run, so "no vlan 5" is complete by itself, and the name branch hangs
    // below it. The plain and the "no" form share the handler for the number.
    CCommand* noVlan
        = add(add(no, "vlan", vlanHelp), "<1-1005>", "ISL VLAN index", "vlanDatabaseVlanCallBack");
    add(add(noVlan, "name", "Ascii name of the VLAN", "noVlanNameCallBack"), "WORD",
        "The ascii name for the VLAN");
    CCommand* noVtp = add(no, "vtp", vtpHelp);
    add(noVtp, "client", "Set the device to client mode.", "vtpModeCallBack");
    add(noVtp, "password", "Set the password for the VTP administrative domain.", "vtpPasswordCallBack");
    add(noVtp, "transparent", "Set the device to transparent mode.", "vlanDatabaseVtpModeCallBack");
    add(noVtp, "v2-mode", "Set the administrative domain to V2 mode.", "vtpV2ModeCallBack");
    CCommand* vlan
        = add(add(mode, "vlan", vlanHelp), "<1-1005>", "ISL VLAN index", "vlanDatabaseVlanCallBack");
    // In the plain form "name" needs a text after it, so the handler sits on the text node and not
    // on the keyword.
    add(add(vlan, "name", "Ascii name of the VLAN"), "WORD", "The ascii name for the VLAN",
        "vlanNameCallBack");
    CCommand* vtp = add(mode, "vtp", vtpHelp);
    add(vtp, "client", "Set the device to client mode.", "vlanDatabaseVtpModeCallBack");
    add(add(vtp, "domain", "Set the name of the VTP administrative domain."), "WORD",
        "The ascii name for the VTP administrative domain.", "vtpDomainCallBack");
    add(add(vtp, "password", "Set the password for the VTP administrative domain."), "WORD",
        "The ascii password for the VTP administrative domain.", "vtpPasswordCallBack");
    add(vtp, "server", "Set the device to server mode.", "vlanDatabaseVtpModeCallBack");
    add(vtp, "transparent", "Set the device to transparent mode.", "vlanDatabaseVtpModeCallBack");
    add(vtp, "v2-mode", "Set the administrative domain to V2 mode.", "vtpV2ModeCallBack");
    return mode;
}

CCommandMode* buildSwitchGlobalMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "global", "[[NAME]](config)#", "Configure commands:");
    // The callback runs on entering the mode; the commands below do not depend on it while the
    // tree is being built.
    mode->setEnterCallBack(&globalEnterCallBack);
    addGlobalCommands(mode);
    return mode;
}

CCommandMode* buildSwitchIntEMode(CCommandSet* set)
{
    // Offers 10 and "auto" as speeds. The mode name, here and in the two builders below, is the
    // visible link to the port type, as the three trees are otherwise alike.
    return buildEthernetMode(set, "intE", 1);
}

CCommandMode* buildSwitchIntFMode(CCommandSet* set)
{
    // A count of 2 adds 100 to the speeds of the Ethernet mode.
    return buildEthernetMode(set, "intF", 2);
}

CCommandMode* buildSwitchIntGMode(CCommandSet* set)
{
    // A count of 3 offers 10, 100, 1000 and "auto".
    return buildEthernetMode(set, "intG", 3);
}

// Built apart from the port modes because a VLAN interface has an IP address and an ARP timeout,
// but no speed, duplex or switchport commands. Description and MAC address run the same handlers
// as on a port.
CCommandMode* buildSwitchIntVMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "intV", "[[NAME]](config-if)#", "Interface configuration commands:");
    add(add(add(mode, "arp", "Set arp type (arpa, probe, snap) or timeout"), "timeout",
            "Set ARP cache timeout"),
        "<0-2147483>", " Seconds ", "arpTimeoutCallBack");
    add(add(mode, "description", "Interface specific description"), "LINE",
        "Up to 240 characters describing this interface", "descriptionCallBack");
    add(mode, "exit", "Exit from interface configuration mode", "extNaclExitCallBack");
    CCommand* address = add(add(mode, "ip", "Interface Internet Protocol config commands"), "address",
        "Set the IP address of an interface");
    // Address and mask are both required: the first node has no handler. "dhcp" is the other way
    // to finish the command.
    add(add(address, "A.B.C.D", "IP address"), "A.B.C.D", "IP subnet mask", "ipAddressCallBack");
    add(address, "dhcp", "IP Address negotiated via DHCP", "ipAddressDhcpCallBack");
    add(add(mode, "mac-address", "Manually set interface MAC address"), "H.H.H", "MAC address",
        "macAddressCallBack");
    CCommand* no = add(mode, "no", "Negate a command or set its defaults");
    add(add(no, "arp", "Set arp type (arpa, probe, snap) or timeout"), "timeout", "Set ARP cache timeout",
        "arpTimeoutCallBack");
    add(no, "description", "Interface specific description", "descriptionCallBack");
    // "no ip address" is complete and shares its handler with the plain command, so that handler
    // must accept a command without address and mask. "dhcp" may still follow and runs its own
    // handler.
    add(add(add(no, "ip", "Interface Internet Protocol config commands"), "address",
            "Set the IP address of an interface", "ipAddressCallBack"),
        "dhcp", "IP Address negotiated via DHCP", "ipAddressDhcpCallBack");
    add(no, "mac-address", "Manually set interface MAC address", "macAddressCallBack");
    // Shutting down and bringing up a VLAN interface are two handlers, where the port modes use
    // one for both.
    add(no, "shutdown", "Shutdown the selected interface", "intVNoShutdownCallBack");
    add(mode, "shutdown", "Shutdown the selected interface", "intVShutdownCallBack");
    return mode;
}

CCommandMode* buildSwitchLineConMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "lineCon", "[[NAME]](config-line)#", "Line configuration commands:");
    addAccessClass(mode, true, "lineConAccessClassCallBack", "lineConAccessClassNameCallBack");
    addDatabits(mode, "lineConDatabitsCallBack");
    // Resets a setting. For data bits, flow control, history size, parity, speed and stop bits,
    // the "no" branch below runs the same handlers, so "default speed" and "no speed" have the
    // same effect. A change to one of these handlers changes both commands.
    CCommand* defaults = add(mode, "default", "Set a command to its defaults");
    add(defaults, "databits", "Set number of data bits per character", "defaultDatabitsCallBack");
    add(defaults, "flowcontrol", kFlowHelp, "defaultFlowcontrolCallBack");
    add(add(defaults, "history", kHistoryHelp), "size", "Set history buffer size",
        "defaultHistorySizeCallBack");
    add(defaults, "parity", "Set terminal parity", "defaultParityCallBack");
    add(defaults, "speed", kSpeedHelp, "defaultSpeedCallBack");
    add(defaults, "stopbits", "Set async line stop bits", "defaultStopbitsCallBack");
    add(mode, "exit", "Exit from line configuration mode", "lineConExitCallBack");
    // The console offers hardware flow control besides software; the virtual lines do not. The
    // choices share one handler.
    CCommand* flow = add(mode, "flowcontrol", kFlowHelp);
    add(flow, "NONE", "Set no flow control", "lineConFlowcontrolCallBack");
    add(flow, "hardware", "Set hardware flow control", "lineConFlowcontrolCallBack");
    add(flow, "software", "Set software flow control", "lineConFlowcontrolCallBack");
    add(add(add(mode, "history", kHistoryHelp), "size", "Set history buffer size"), "<0-256>",
        "Size of history buffer", "lineConHistorySizeCallBack");
    addLogin(mode, "lineConLoginLocalCallBack");
    add(mode, "motd-banner", "Enable the display of the MOTD banner", "lineConMotdBannerCallBack");
    // Access class, login, MOTD banner and password have no "default" form. Their "no" forms run
    // the handlers of the plain commands, which must look for the "no" word.
    CCommand* no = add(mode, "no", "Negate a command or set its defaults");
    addAccessClass(no, true, "lineConAccessClassCallBack", "lineConAccessClassNameCallBack");
    add(no, "databits", "Set number of data bits per character", "defaultDatabitsCallBack");
    add(no, "flowcontrol", kFlowHelp, "defaultFlowcontrolCallBack");
    add(add(no, "history", kHistoryHelp), "size", "Set history buffer size", "defaultHistorySizeCallBack");
    addLogin(no, "lineConLoginLocalCallBack");
    add(no, "motd-banner", "Enable the display of the MOTD banner", "lineConMotdBannerCallBack");
    add(no, "parity", "Set terminal parity", "defaultParityCallBack");
    // Without a value, so the handler for the clear text password must also accept a command that
    // ends with the keyword.
    add(no, "password", "Set a password", "lineConPasswordCallBack");
    add(no, "speed", kSpeedHelp, "defaultSpeedCallBack");
    add(no, "stopbits", "Set async line stop bits", "defaultStopbitsCallBack");
    addParity(mode, "lineConParityCallBack");
    addPassword(mode, "lineConPassword7CallBack", "lineConPasswordCallBack");
    // The upper limit is 2^32 - 1, so a speed needs an unsigned 32-bit value; a signed one would
    // fail for the upper half of the range.
    add(add(mode, "speed", kSpeedHelp), "<0-4294967295>", "Transmit and receive speeds",
        "lineConSpeedCallBack");
    addStopbits(mode, "lineConStopbitsCallBack");
    return mode;
}

// Close to the console mode, but without the "default" branch, the expanded access lists and
// hardware flow control. The handlers are separate ones, even where the keywords are the same.
CCommandMode* buildSwitchLineVtyMode(CCommandSet* set)
{
    CCommandMode* mode
        = newMode(set, "lineVty", "[[NAME]](config-line)#", "Virtual Line configuration commands:");
    addAccessClass(mode, false, "lineVtyAccessClassCallBack", "lineVtyAccessClassNameCallBack");
    addDatabits(mode, "lineVtyDatabitsCallBack");
    add(mode, "exit", "Exit from line configuration mode", "lineVtyExitCallBack");
    CCommand* flow = add(mode, "flowcontrol", kFlowHelp);
    add(flow, "NONE", "Set no flow control", "lineVtyFlowcontrolCallBack");
    add(flow, "software", "Set software flow control", "lineVtyFlowcontrolCallBack");
    // Unlike on the console, "history" is complete without "size" and then runs a handler of its
    // own; "history size" needs the number.
    add(add(add(mode, "history", kHistoryHelp, "historyCallBack"), "size", "Set history buffer size"),
        "<0-256>", "Size of history buffer", "lineVtyHistorySizeCallBack");
    addLogin(mode, "lineVtyLoginLocalCallBack");
    add(mode, "motd-banner", "Enable the display of the MOTD banner", "lineVtyMotdBannerCallBack");
    CCommand* no = add(mode, "no", "Negate a command or set its defaults");
    addAccessClass(no, false, "lineVtyAccessClassCallBack", "lineVtyAccessClassNameCallBack");
    // Data bits, flow control, parity, speed and stop bits go back through handlers made for the
    // "no" form, as there is no "default" command here to share them with.
    add(no, "databits", "Set number of data bits per character", "noDatabitsCallBack");
    // The flow control kind may be named or left out; the three forms run the same handler and so
    // end alike.
    CCommand* noFlow = add(no, "flowcontrol", kFlowHelp, "noFlowcontrolCallBack");
    add(noFlow, "NONE", "Set no flow control", "noFlowcontrolCallBack");
    add(noFlow, "software", "Set software flow control", "noFlowcontrolCallBack");
    // The "no" form ends with "size" and shares the handler of the plain command, which must
    // therefore not count on a number as the last word.
    add(add(no, "history", kHistoryHelp, "historyCallBack"), "size", "Set history buffer size",
        "lineVtyHistorySizeCallBack");
    addLogin(no, "lineVtyLoginLocalCallBack");
    add(no, "motd-banner", "Enable the display of the MOTD banner", "lineVtyMotdBannerCallBack");
    add(no, "parity", "Set terminal parity", "noParityCallBack");
    add(no, "password", "Set a password", "lineVtyPasswordCallBack");
    add(no, "speed", kSpeedHelp, "noSpeedCallBack");
    add(no, "stopbits", "Set async line stop bits", "noStopbitsCallBack");
    addParity(mode, "lineVtyParityCallBack");
    addPassword(mode, "lineVtyPassword7CallBack", "lineVtyPasswordCallBack");
    add(add(mode, "speed", kSpeedHelp), "<0-4294967295>", "Transmit and receive speeds",
        "lineVtySpeedCallBack");
    addStopbits(mode, "lineVtyStopbitsCallBack");
    return mode;
}

// Configures one VLAN and offers just its name. "name" with a text and "no name" run the same
// handler, so a missing text must be read together with the "no" in front. "exit" runs the same
// handler as in the interface modes.
CCommandMode* buildSwitchVlanMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "vlan", "[[NAME]](config-vlan)#", "VLAN configuration commands:");
    add(mode, "exit", "Apply changes, bump revision number, and exit mode", "extNaclExitCallBack");
    add(add(mode, "name", "Ascii name of the VLAN"), "WORD", "The ascii name for the VLAN",
        "vlanModeNameCallBack");
    add(add(mode, "no", "Negate a command or set its defaults"), "name", "Ascii name of the VLAN",
        "vlanModeNameCallBack");
    return mode;
}

} // namespace CommandSet
