#include "cli/engine/ConsoleLine.h"
#include "cli/engine/DisplaySink.h"
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "documents/Container.h"
#include "documents/NetworkFile.h"
#include "engine/core/IpAddress.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Simulation.h"
#include "engine/devices/Device.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/Network.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Server.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/home/WirelessRouter.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/dns/DnsServer.h"
#include "engine/protocols/http/HttpClient.h"
#include "gui/devices/frame/CommandLine.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/FamilyDialogs.h"
#include "gui/devices/homerouter/HomeRouterWebFrame.h"
#include "gui/devices/homerouter/HomeRouterWebPages.h"
#include "gui/devices/pc/WorkstationApps.h"
#include "gui/devices/pc/WorkstationBrowser.h"
#include "gui/devices/pc/WorkstationDialog.h"
#include "gui/forms/LostFocusLineEdit.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/DevicePalette.h"
#include "gui/shell/DeviceWindows.h"
#include "gui/shell/ModeBars.h"
#include "gui/simulation/SimulationPanel.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWindow.h"
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

// The guide's labs (help/default/labs): each saved network opens at the lab's start, and typing the lab's
// steps gives what its page promises. CX_WRITE_LABS=1 (scripts/lab-networks.sh) builds the start networks
// again and saves them there.
namespace LabsCases {

namespace {

// What a device's terminal shows, kept as text.
class CTextScreen : public CommandSet::CDisplaySink
{
public:
    void moveLeft() override { }
    void moveRight() override { }
    void backSpace() override
    {
        if (!text.empty())
            text.pop_back();
    }
    void deleteCurrent() override { }
    void toEnd() override { }
    void textColor(int, int, int) override { }
    void output(const std::string& more) override { text += more; }
    void clear() override { text.clear(); }
    std::string text;
};

struct CPlaced
{
    int type;
    const char* model;
    const char* name;
    QPointF point;
};

// One step of a lab's page, in the page's order. A device's step opens its window by a click on its icon,
// types the keys on its CLI tab (a PC's Desktop > Command Prompt), lets the command finish and closes the
// window again; what the screen showed meanwhile must hold `expect` and not `absent` when they are given.
// Each line the keys type is one the page gives, in its order; a bare Return (a leading "\r") is the Return
// at "Press RETURN to get started!" that the page asks for.
// "Wait" is a wait the page asks for, in the page's own words (`keys`), of `count` simulated seconds: a wait
// for green lights ends when no cabled port is amber, and fails when that takes longer than the "about N
// seconds" the page gives (a few seconds more), or `count` where it gives none. "Simulation" is the
// mode switch ("Shift+S") or the Capture / Forward button pressed `count` times; its screen is the Type
// column of the event list.
struct CStep
{
    const char* device;
    const char* keys;
    const char* expect = nullptr;
    const char* absent = nullptr;
    int count = 0;
};

CStep wait(const char* words, int seconds)
{
    return { "Wait", words, nullptr, nullptr, seconds };
}

// An address the start network already has, on the device's first cabled port.
struct CAddress
{
    const char* device;
    const char* address;
    const char* mask;
    const char* gateway;
};

struct CLab
{
    const char* file;
    std::vector<CPlaced> devices;
    // In order: the automatic cable, or the cross-over between the named ports ("Router0:FastEthernet1/0").
    std::vector<std::pair<const char*, const char*>> cables;
    std::vector<CStep> steps;
    // What the start network already holds: addresses, and commands typed before it was saved.
    std::vector<CAddress> addresses = {};
    std::vector<CStep> setup = {};
};

const std::vector<CPlaced> kRow { { Device::ePc, "PC-CX", "PC0", { 120, 320 } },
    { Device::eRouter, "Router-CX", "Router0", { 280, 160 } },
    { Device::eRouter, "Router-CX", "Router1", { 480, 160 } },
    { Device::ePc, "PC-CX", "PC1", { 640, 320 } } };
const std::vector<std::pair<const char*, const char*>> kRowCables { { "PC0", "Router0" },
    { "Router0:FastEthernet1/0", "Router1:FastEthernet0/0" }, { "Router1", "PC1" } };
const CStep kPc0 { "PC0", "ipconfig 192.168.1.10 255.255.255.0 192.168.1.1\r" };
const CStep kPc1 { "PC1", "ipconfig 192.168.3.10 255.255.255.0 192.168.3.1\r" };
#define CX_ROUTER0_PORTS                                                                                     \
    "enable\rconfigure terminal\rinterface FastEthernet0/0\rip address 192.168.1.1 255.255.255.0\rno "       \
    "shutdown\r"                                                                                             \
    "interface FastEthernet1/0\rip address 192.168.2.1 255.255.255.0\rno shutdown\rexit\r"
#define CX_ROUTER1_PORTS                                                                                     \
    "enable\rconfigure terminal\rinterface FastEthernet0/0\rip address 192.168.2.2 255.255.255.0\rno "       \
    "shutdown\r"                                                                                             \
    "interface FastEthernet1/0\rip address 192.168.3.1 255.255.255.0\rno shutdown\rexit\r"
const CStep kStatic0 { "Router0", CX_ROUTER0_PORTS "ip route 192.168.3.0 255.255.255.0 192.168.2.2\rend\r" };
const CStep kStatic1 { "Router1", CX_ROUTER1_PORTS "ip route 192.168.1.0 255.255.255.0 192.168.2.1\rend\r" };
// The first ping across both routers: each of them first asks by ARP for the next hop, and the echo it held
// meanwhile is lost.
const CStep kFirstPingAcross { "PC0", "ping 192.168.3.10\r", "Received = 2" };

const CLab kLabs[] = {
    { "first-lan.cxn",
        { { Device::ePc, "PC-CX", "PC0", { 200, 320 } }, { Device::ePc, "PC-CX", "PC1", { 520, 320 } },
            { Device::eSwitch, "7134-86", "Switch0", { 360, 160 } } },
        { { "PC0", "Switch0" }, { "PC1", "Switch0" } },
        { { "PC0", "ipconfig 192.168.1.1 255.255.255.0\r" },
            { "PC1", "ipconfig 192.168.1.2 255.255.255.0\r" },
            wait("Wait until both links are green", 30),
            { "PC0", "ping 192.168.1.2\r", "Received = 4" },
            { "PC0", "arp -a\r", "192.168.1.2" } } },
    { "static-routes.cxn", kRow, kRowCables,
        { kPc0, kPc1, kStatic0, kStatic1,
            { "Router0", "show ip route\r", "S    192.168.3.0/24 [1/0] via 192.168.2.2" },
            kFirstPingAcross, { "PC0", "ping 192.168.3.10\r", "Received = 4" } } },
    { "rip.cxn", kRow, kRowCables,
        { kPc0, kPc1,
            { "Router0",
                CX_ROUTER0_PORTS "router rip\rversion 2\rnetwork 192.168.1.0\rnetwork 192.168.2.0\rend\r" },
            { "Router1",
                CX_ROUTER1_PORTS "router rip\rversion 2\rnetwork 192.168.2.0\rnetwork 192.168.3.0\rend\r" },
            wait("Wait a minute", 60),
            { "Router0", "show ip route\r", "R    192.168.3.0/24 [120/1] via 192.168.2.2" },
            { "PC0", "ping 192.168.3.10\r", "Reply from 192.168.3.10: bytes=32" },
            // The cut: Router1 poisons its lost LAN at once, and Router0 marks the route possibly down (5 s
            // after the cut, and still at 237 s); its flush timer ends 240 s after the cut.
            { "Router1", "configure terminal\rinterface FastEthernet1/0\rshutdown\rend\r" },
            wait("A few seconds later", 5),
            { "Router0", "show ip route\r", "R    192.168.3.0/24 is possibly down, routing via 192.168.2.2" },
            wait("keeps it so for 240 seconds", 232),
            { "Router0", "show ip route\r", "R    192.168.3.0/24 is possibly down, routing via 192.168.2.2" },
            wait("four minutes and a few seconds after the cut", 6),
            { "Router0", "show ip route\r", "C    192.168.2.0/24", "192.168.3.0" },
            { "Router1", "configure terminal\rinterface FastEthernet1/0\rno shutdown\rend\r" },
            wait("at the next update", 40),
            { "Router0", "show ip route\r", "R    192.168.3.0/24 [120/1] via 192.168.2.2" } } },
    { "ospf.cxn", kRow, kRowCables,
        { kPc0, kPc1,
            { "Router0",
                CX_ROUTER0_PORTS "router ospf 1\rnetwork 192.168.1.0 0.0.0.255 area 0\r"
                                 "network 192.168.2.0 0.0.0.255 area 0\rend\r" },
            { "Router1",
                CX_ROUTER1_PORTS "router ospf 1\rnetwork 192.168.2.0 0.0.0.255 area 0\r"
                                 "network 192.168.3.0 0.0.0.255 area 0\rend\r" },
            wait("Wait a minute or so", 90), { "Router0", "show ip ospf neighbor\r", "FULL" },
            { "Router0", "show ip route\r", "O    192.168.3.0/24 [110/2] via 192.168.2.2" },
            { "PC0", "ping 192.168.3.10\r", "Reply from 192.168.3.10: bytes=32" } } },
    { "dhcp.cxn",
        { { Device::eRouter, "Router-CX", "Router0", { 360, 100 } },
            { Device::eSwitch, "7134-86", "Switch0", { 360, 220 } },
            { Device::ePc, "PC-CX", "PC0", { 220, 360 } }, { Device::ePc, "PC-CX", "PC1", { 500, 360 } } },
        { { "Router0", "Switch0" }, { "PC0", "Switch0" }, { "PC1", "Switch0" } },
        { { "Router0",
              "enable\rconfigure terminal\rinterface FastEthernet0/0\rip address 192.168.10.1 255.255.255.0\r"
              "no shutdown\rexit\rip dhcp excluded-address 192.168.10.1 192.168.10.9\rip dhcp pool LAN\r"
              "network 192.168.10.0 255.255.255.0\rdefault-router 192.168.10.1\rend\r" },
            wait("Wait until the switch's lights are green", 35),
            { "PC0", "ipconfig /renew\r", "192.168.10.10" }, { "PC1", "ipconfig /renew\r", "192.168.10.11" },
            { "Router0", "show ip dhcp binding\r", "192.168.10.10" },
            { "PC1", "ping 192.168.10.1\r", "Reply from 192.168.10.1: bytes=32" } } },
    { "nat.cxn",
        { { Device::ePc, "PC-CX", "PC0", { 150, 300 } },
            { Device::eRouter, "Router-CX", "Router0", { 360, 160 } },
            { Device::eServer, "Server-CX", "Server0", { 580, 300 } } },
        { { "PC0", "Router0" }, { "Router0", "Server0" } },
        { { "PC0", "ping 203.0.113.10\r",
              "Request timed out.\n\nPing statistics for 203.0.113.10:\n    Packets: Sent = 4, Received = 0",
              "Reply from 203.0.113.10" },
            // Saved with its configuration, the router greets and waits for Return.
            { "Router0",
                "\renable\rconfigure terminal\rinterface FastEthernet0/0\rip nat inside\rinterface "
                "FastEthernet1/0\r"
                "ip nat outside\rexit\raccess-list 1 permit 192.168.1.0 0.0.0.255\r"
                "ip nat inside source list 1 interface FastEthernet1/0 overload\rend\r" },
            { "PC0", "ping 203.0.113.10\r", "Reply from 203.0.113.10: bytes=32" },
            { "Router0", "show ip nat translations\r", "icmp 203.0.113.1:" },
            { "Router0", "show ip nat translations\r", "192.168.1.10:" } },
        { { "PC0", "192.168.1.10", "255.255.255.0", "192.168.1.1" },
            { "Server0", "203.0.113.10", "255.255.255.0", "" } },
        { { "Router0",
            "enable\rconfigure terminal\rinterface FastEthernet0/0\rip address 192.168.1.1 255.255.255.0\rno "
            "shutdown\r"
            "interface FastEthernet1/0\rip address 203.0.113.1 255.255.255.0\rno shutdown\rend\r" } } },
    { "vlans.cxn",
        { { Device::ePc, "PC-CX", "PC0", { 100, 340 } }, { Device::ePc, "PC-CX", "PC1", { 260, 340 } },
            { Device::eSwitch, "7134-86", "Switch0", { 180, 180 } },
            { Device::eSwitch, "7134-86", "Switch1", { 520, 180 } },
            { Device::ePc, "PC-CX", "PC2", { 440, 340 } }, { Device::ePc, "PC-CX", "PC3", { 600, 340 } } },
        { { "PC0", "Switch0" }, { "PC1", "Switch0" }, { "Switch0", "Switch1" }, { "PC2", "Switch1" },
            { "PC3", "Switch1" } },
        { { "Switch0",
              "\renable\rconfigure terminal\rvlan 10\rname Sales\rvlan 20\rname Staff\rexit\r"
              "interface FastEthernet0/1\rswitchport mode access\rswitchport access vlan 10\r"
              "interface FastEthernet0/2\rswitchport mode access\rswitchport access vlan 20\r"
              "interface FastEthernet0/3\rswitchport mode trunk\rend\r" },
            { "Switch1",
                "\renable\rconfigure terminal\rvlan 10\rname Sales\rvlan 20\rname Staff\rexit\r"
                "interface FastEthernet0/1\rswitchport mode trunk\r"
                "interface FastEthernet0/2\rswitchport mode access\rswitchport access vlan 10\r"
                "interface FastEthernet0/3\rswitchport mode access\rswitchport access vlan 20\rend\r" },
            wait("Wait a minute while the ports that changed VLAN listen and learn again", 60),
            { "Switch0", "show vlan brief\r", "Sales" }, { "Switch0", "show interfaces trunk\r", "Fa0/3" },
            { "PC0", "ping 192.168.1.3\r", "Reply from 192.168.1.3: bytes=32" },
            { "PC1", "ping 192.168.1.4\r", "Reply from 192.168.1.4: bytes=32" },
            { "PC0", "ping 192.168.1.4\r",
                "Request timed out.\n\nPing statistics for 192.168.1.4:\n    Packets: Sent = 4, Received = 0",
                "Reply from 192.168.1.4" } },
        { { "PC0", "192.168.1.1", "255.255.255.0", "" }, { "PC1", "192.168.1.2", "255.255.255.0", "" },
            { "PC2", "192.168.1.3", "255.255.255.0", "" }, { "PC3", "192.168.1.4", "255.255.255.0", "" } } },
    { "acl.cxn", kRow, kRowCables,
        { { "Router1",
              "\renable\rconfigure terminal\raccess-list 1 deny host 192.168.1.10\raccess-list 1 permit any\r"
              "interface FastEthernet1/0\rip access-group 1 out\rend\r" },
            { "PC0", "ping 192.168.3.10\r", "Received = 0", "Reply from 192.168.3.10" },
            // Router0 drops the first echo while it asks Router1's address by ARP; a line that matched
            // nothing shows no count.
            { "Router1", "show access-lists\r",
                "Standard IP access list 1\n    deny host 192.168.1.10 (3 match(es))\n    permit any\n" },
            { "Router1", "configure terminal\rinterface FastEthernet1/0\rno ip access-group 1 out\rend\r" },
            // Router1 dropped the blocked echoes before it asked PC1's address by ARP: it asks now, and the
            // first echo is lost.
            { "PC0", "ping 192.168.3.10\r", "Received = 3, Lost = 1", "data:\n\nReply" } },
        {}, { kPc0, kPc1, kStatic0, kStatic1 } },
    { "arp-tcp.cxn",
        { { Device::ePc, "PC-CX", "PC0", { 160, 300 } },
            { Device::eSwitch, "7134-86", "Switch0", { 360, 200 } },
            { Device::eRouter, "Router-CX", "Router0", { 560, 100 } } },
        { { "PC0", "Switch0" }, { "Router0", "Switch0" } },
        { wait("Wait until the switch's lights are green", 35), { "Simulation", "Shift+S" },
            { "PC0", "telnet 192.168.1.1\r" },
            { "Simulation", "Capture / Forward", "TCP\nARP\nARP\n", "TELNET", 1 },
            { "Simulation", "Capture / Forward", "TELNET", nullptr, 40 }, { "PC0", "", "Password:" },
            { "Simulation", "Shift+R" }, { "PC0", "lab\r", "Router>" }, { "PC0", "exit\r" },
            { "PC0", "arp -a\r", "192.168.1.1" } },
        { { "PC0", "192.168.1.10", "255.255.255.0", "192.168.1.1" } },
        { { "Router0",
            "enable\rconfigure terminal\rinterface FastEthernet0/0\rip address 192.168.1.1 255.255.255.0\rno "
            "shutdown\r"
            "exit\rline vty 0 4\rpassword lab\rlogin\rend\r" } } },
};

// The text with the attributes of each start tag in name order: the order a document writes them in follows
// the process's hash seed, and nothing reads it.
std::string attributesInOrder(const QByteArray& text)
{
    static const QRegularExpression tag(
        QStringLiteral("<([A-Za-z_][\\w.-]*)((?:\\s+[\\w:.-]+=\"[^\"]*\")+)(\\s*/?)>"));
    static const QRegularExpression attribute(QStringLiteral("[\\w:.-]+=\"[^\"]*\""));
    const QString source = QString::fromUtf8(text);
    QString out;
    qsizetype at = 0;
    for (QRegularExpressionMatchIterator it = tag.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QStringList attributes;
        for (QRegularExpressionMatchIterator a = attribute.globalMatch(match.captured(2)); a.hasNext();)
            attributes.append(a.next().captured(0));
        attributes.sort();
        out += source.mid(at, match.capturedStart() - at);
        out += QLatin1Char('<') + match.captured(1) + QLatin1Char(' ') + attributes.join(QLatin1Char(' '))
            + match.captured(3) + QLatin1Char('>');
        at = match.capturedEnd();
    }
    out += source.mid(at);
    return out.toStdString();
}

// The page of the labs' folder (a lab's is the .htm beside its network) as it is stored.
QString pageSource(const char* file)
{
    QString path = QStringLiteral(CX_HELP_DIR "/labs/") + QLatin1String(file);
    if (path.endsWith(QLatin1String(".cxn")))
        path = path.chopped(4) + QStringLiteral(".htm");
    QFile page(path);
    return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

// Marked-up text as the reader sees it.
QString plain(QString html)
{
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    html.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    html.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    html.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    html.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    html.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return html;
}

// A page of the labs as plain text, one space between words.
QString pageText(const char* file)
{
    return plain(pageSource(file)).simplified();
}

// Any page of the guide (or the README, "../../README.md") as plain text, one space between words.
QString guideText(const char* path)
{
    QFile page(QStringLiteral(CX_HELP_DIR "/") + QLatin1String(path));
    return page.open(QIODevice::ReadOnly) ? plain(QString::fromUtf8(page.readAll())).simplified() : QString();
}

// What the guide tells a student to wait for before answering a router that boots without a configuration.
const char* const kWaitForTheQuestion = "wait for \"Continue with configuration dialog? [yes/no]:\"";

// What a page gives the student to type, in its order: each command of its <pre> blocks (what follows the
// prompt, as in "Router(config-if)#end" or "PC0: PC>ipconfig ..."), each command it names in <code>, and an
// empty line, a bare Return, where it says to press Return at the greeting.
std::vector<QString> typedOnPage(const char* file)
{
    static const QRegularExpression part(
        QStringLiteral("<pre>(.*?)</pre>|<code>(.*?)</code>|"
                       "[Pp]ress\\s+Return\\s+at\\s+\"Press\\s+RETURN\\s+to\\s+get\\s+started!\""),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression prompted(
        QStringLiteral("^(?:\\w+:\\s*)?[A-Za-z][\\w-]*(?:\\([\\w-]+\\))?[>#](.*)$"));
    std::vector<QString> lines;
    for (QRegularExpressionMatchIterator it = part.globalMatch(pageSource(file)); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedStart(1) >= 0) {
            // Only a line after a prompt is typed; the others are what the device answers.
            for (const QString& line : plain(match.captured(1)).split(QLatin1Char('\n'))) {
                const QRegularExpressionMatch command = prompted.match(line);
                if (command.hasMatch() && !command.captured(1).trimmed().isEmpty())
                    lines.push_back(command.captured(1).trimmed());
            }
        } else if (match.capturedStart(2) >= 0) {
            const QString code = plain(match.captured(2));
            const QRegularExpressionMatch command = prompted.match(code);
            const QString typed = (command.hasMatch() ? command.captured(1) : code).trimmed();
            if (!typed.isEmpty())
                lines.push_back(typed);
        } else {
            lines.push_back(QString());
        }
    }
    return lines;
}

// The lines the keys type, each ended by Return: a bare Return is an empty line.
std::vector<QString> typedLines(const char* keys)
{
    QStringList lines = QString::fromLatin1(keys).split(QLatin1Char('\r'));
    if (lines.back().isEmpty())
        lines.removeLast();
    return std::vector<QString>(lines.begin(), lines.end());
}

std::string named(const QString& line)
{
    return line.isEmpty() ? std::string("Return at \"Press RETURN to get started!\"")
                          : "\"" + line.toStdString() + "\"";
}

// Empty when the page gives what the step types, its lines one after the other as the student types them,
// or names the simulation key or button it presses; else what the page lacks.
std::string unsaid(const CStep& step, const std::vector<QString>& onPage, const QString& text)
{
    const std::string device = step.device;
    if (device == "Wait")
        return std::string(); // the waits are the page's by their words
    if (device == "Simulation")
        return text.contains(QLatin1String(step.keys)) ? std::string()
                                                       : "the page names no " + device + " " + step.keys;
    const std::vector<QString> lines = typedLines(step.keys);
    if (lines.empty()
        || std::search(onPage.begin(), onPage.end(), lines.begin(), lines.end()) != onPage.end())
        return std::string();
    // The longest run of the step's first lines that the page gives names the line it lacks.
    std::size_t given = lines.size() - 1;
    while (given > 0
        && std::search(onPage.begin(), onPage.end(), lines.begin(), lines.begin() + given) == onPage.end())
        --given;
    return "the page gives no " + named(lines[given])
        + (given > 0 ? " after " + named(lines[given - 1]) : std::string(" for ") + step.device);
}

class LabsTest : public GuiKit::CShownWindowTest
{
protected:
    void SetUp() override
    {
        CShownWindowTest::SetUp();
        installDeviceWindows();
        forgetDeviceWindowGeometry();
    }
    void TearDown() override
    {
        closeAllDeviceDialogs();
        CShownWindowTest::TearDown();
        setDeviceWindows(nullptr);
    }

    static Device::CDeviceDescriptor* model(int type, const char* name)
    {
        for (int i = 0; i < Device::getDeviceDescriptorCountOfType(type); ++i)
            if (Device::getDeviceDescriptorOfTypeAt(type, i)->getModel() == name)
                return Device::getDeviceDescriptorOfTypeAt(type, i);
        return nullptr;
    }

    // Fires, in order, every timer of the installed document due within the span, each at its due time, and
    // leaves its clock at the end of the span.
    void runSeconds(int seconds)
    {
        window->getNetworkFile()->getScheduler()->advance(static_cast<std::uint32_t>(seconds) * 1000);
        QCoreApplication::sendPostedEvents();
    }

    void build(const CLab& lab)
    {
        for (const CPlaced& row : lab.devices) {
            Device::CDeviceDescriptor* descriptor = model(row.type, row.model);
            ASSERT_NE(descriptor, nullptr) << row.model;
            Device::CDevice* device = view()->placeDevice(row.point, QPixmap(), descriptor);
            ASSERT_NE(device, nullptr) << row.model;
            device->setName(QString::fromLatin1(row.name));
        }
        for (const auto& [a, b] : lab.cables)
            cable(a, b);
        ASSERT_EQ(network()->getNumberOfLinks(), lab.cables.size());
    }

    // "PC0" and "Switch0": the automatic cable; "Router0:FastEthernet1/0" and "Router1:FastEthernet0/0": the
    // cross-over, its ports chosen in the port menus.
    void cable(const QString& from, const QString& to)
    {
        const QStringList a = from.split(QLatin1Char(':'));
        const QStringList b = to.split(QLatin1Char(':'));
        Device::CDevice* first = network()->getDevice(a.front());
        Device::CDevice* second = network()->getDevice(b.front());
        ASSERT_TRUE(first && second) << from.toStdString() << " " << to.toStdString();
        if (a.size() == 1) {
            autoCable(first, second);
            return;
        }
        cableBetween(kCrossOver, first, a.back(), second, b.back());
    }

    static constexpr int kStraightThrough = 2;
    static constexpr int kCrossOver = 3;
    // The cable of that button of the Connections box between the two ports, each chosen in its device's list
    // of ports, the first device clicked first.
    void cableBetween(int button, Device::CDevice* first, const QString& firstPort, Device::CDevice* second,
        const QString& secondPort)
    {
        CNetworkComponentBox* box = window->componentBox();
        box->showCategory(4);
        QTest::mouseClick(box->modelButtons().at(button), Qt::LeftButton);
        seam.menuChoices = { firstPort, secondPort };
        QTest::mouseClick(
            view()->viewport(), Qt::LeftButton, {}, at(view()->findComponentItem(first)->centrePoint()));
        QTest::mouseClick(
            view()->viewport(), Qt::LeftButton, {}, at(view()->findComponentItem(second)->centrePoint()));
        EXPECT_TRUE(seam.menuChoices.empty());
    }

    // Every link as "device port - device port", to keep the pages' port names true.
    std::vector<std::string> links() const
    {
        std::vector<std::string> out;
        for (unsigned int i = 0; i < network()->getNumberOfLinks(); ++i) {
            auto* cable = dynamic_cast<Link::CCable*>(network()->getLinkAt(i));
            if (cable)
                out.push_back(cable->getFromPort()->getDevice()->getName().toStdString() + " "
                    + cable->getFromPort()->getName() + " - "
                    + cable->getToPort()->getDevice()->getName().toStdString() + " "
                    + cable->getToPort()->getName());
        }
        return out;
    }

    // The start network's own addresses, on each device's first cabled port.
    void address(const CAddress& row)
    {
        auto* pc = dynamic_cast<Device::CPc*>(network()->getDevice(row.device));
        ASSERT_NE(pc, nullptr) << row.device;
        Port::CHostPort* port = nullptr;
        for (int i = 0; i < pc->getPortCount() && !port; ++i)
            if (pc->getPortAt(i)->getLink())
                port = dynamic_cast<Port::CHostPort*>(pc->getPortAt(i));
        ASSERT_NE(port, nullptr) << row.device;
        port->setIpAddress(CIpAddress(row.address), CIpAddress(row.mask));
        if (*row.gateway)
            pc->setDefaultGateway(CIpAddress(row.gateway));
    }

    // Shift+S on the main window, or the Capture / Forward button pressed `presses` times. Answers the Type
    // column of the event list, one row a line.
    std::string simulate(const char* keys, int presses)
    {
        if (std::string(keys).starts_with("Shift+")) {
            QApplication::setActiveWindow(window.get());
            QTest::keyClick(window.get(), keys[6], Qt::ShiftModifier);
        }
        CSimulationPanel* panel = window->getSimulationPanel();
        for (int i = 0; i < presses; ++i)
            QTest::mouseClick(panel->m_forwardBtn, Qt::LeftButton);
        QCoreApplication::sendPostedEvents();
        std::string types;
        for (int row = 0; row < panel->m_eventListView->topLevelItemCount(); ++row)
            types += panel->m_eventListView->topLevelItem(row)->text(4).toStdString() + "\n";
        return types;
    }

    // The device's window, opened by a click on its icon, on the tab a student types in: a router's or
    // switch's CLI, a PC's Desktop > Command Prompt. Answers that tab's screen.
    CCommandLine* openTerminal(Device::CDevice* device)
    {
        CComponentItem* icon = view()->findComponentItem(device);
        if (!icon)
            return nullptr;
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(icon->centrePoint()));
        auto* dialog = dynamic_cast<CFamilyDialog*>(getDeviceDialog(device));
        if (!dialog)
            return nullptr;
        QApplication::setActiveWindow(dialog);
        auto* pc = dynamic_cast<CWorkstationDialog*>(dialog);
        if (!pc) {
            dialog->c_physicalTab->setCurrentWidget(dialog->m_cliTab);
            return dialog->terminal();
        }
        pc->c_physicalTab->setCurrentWidget(pc->m_DeskTopTab);
        if (!qobject_cast<CWorkstationCommandPrompt*>(pc->application())) {
            auto* button
                = pc->desktopFrame()->findChild<QPushButton*>(QStringLiteral("m_commandPromptButton"));
            if (button)
                QTest::mouseClick(button, Qt::LeftButton);
        }
        auto* prompt = qobject_cast<CWorkstationCommandPrompt*>(pc->application());
        return prompt ? prompt->console() : nullptr;
    }

    // The keys as a student types them, Return for each "\r".
    static void typeInto(CCommandLine* screen, const char* keys)
    {
        const QStringList lines = QString::fromLatin1(keys).split(QLatin1Char('\r'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QTest::keyClicks(screen, lines.at(i));
            if (i + 1 < lines.size())
                QTest::keyClick(screen, Qt::Key_Return);
        }
    }

    static QString shown(CCommandLine* screen)
    {
        QCoreApplication::sendPostedEvents();
        return screen->toPlainText();
    }

    // A PC's command is done when its Command Prompt takes a command again, or in a telnet session when the
    // far end has answered what was `typed` and asks again; a router's or switch's commands here answer at
    // once.
    static bool done(Device::CDevice* device, CCommandLine* screen, const QString& typed)
    {
        if (device->getDeviceType() != Device::ePc)
            return true;
        auto* line = dynamic_cast<CommandSet::CConsoleLine*>(
            dynamic_cast<Device::CTerminalLineDevice*>(device)->getLineAt(0));
        if (dynamic_cast<CommandSet::CCommandPromptKeyListener*>(line->getKeyListener()))
            return true;
        static const QRegularExpression asking(QStringLiteral("[>#:]\\s*$"));
        const QString text = shown(screen);
        return dynamic_cast<CommandSet::CTelnetKeyListener*>(line->getKeyListener()) && text != typed
            && asking.match(text).hasMatch();
    }

    // As the guide's "Before you start" has it: a router without a configuration boots into its System
    // Configuration Dialog, answered no, then Return at the greeting. A router saved with a configuration,
    // and every switch, boots straight to "Press RETURN to get started!": the Return there is the page's to
    // give. A student waits for the boot only where the guide says what to wait for: the question, or the
    // greeting that the step's first Return answers. Else the keys go in at once, while the router takes
    // none.
    void answerBoot(Device::CDevice* device, CCommandLine* screen, const char* keys)
    {
        auto* halvo = dynamic_cast<Device::CHalvoDevice*>(device);
        if (!halvo || Simulation::getSimulation()->isSimulationMode())
            return;
        if (halvo->isBooting() && *keys != '\r' && !page.contains(QLatin1String(kWaitForTheQuestion))
            && !pageText("index.htm").contains(QLatin1String(kWaitForTheQuestion))) {
            ADD_FAILURE() << device->getName().toStdString()
                          << " still boots, and the guide does not say to wait for its question";
            return;
        }
        for (int i = 0; i < 60 && halvo->isBooting(); ++i)
            runSeconds(1);
        // Messages of the ports coming up may follow the question.
        const QString text = shown(screen);
        const qsizetype question
            = text.lastIndexOf(QLatin1String("Continue with configuration dialog? [yes/no]:"));
        if (question < 0 || text.indexOf(QLatin1String("Press RETURN to get started"), question) >= 0)
            return;
        EXPECT_TRUE(pageText("index.htm").contains(QLatin1String("answer no, then press Return")))
            << "the guide does not say how to answer the dialog";
        typeInto(screen, "no\r\r");
    }

    // The step as the page gives it: a wait, the mode switch and its button, or the keys at a device's screen
    // with its window open, the command left to finish (the clock stands still in simulation mode) and the
    // window closed again. Answers what the screen showed meanwhile.
    std::string follow(const CStep& step)
    {
        const std::string name = step.device;
        if (name == "Simulation")
            return simulate(step.keys, step.count);
        if (name == "Wait") {
            if (std::string(step.keys).find("green") == std::string::npos) {
                runSeconds(step.count);
                return std::string();
            }
            const int bound = greenWithin(step);
            for (int i = 0; i < bound && notGreen() > 0; ++i)
                runSeconds(1);
            return notGreen() == 0 ? std::string()
                                   : std::to_string(notGreen()) + " switch ports not yet green after "
                    + std::to_string(bound) + " seconds";
        }
        Device::CDevice* device = network()->getDevice(step.device);
        CCommandLine* screen = device ? openTerminal(device) : nullptr;
        if (!screen)
            return "no screen on " + name;
        answerBoot(device, screen, step.keys);
        const QString before = shown(screen);
        typeInto(screen, step.keys);
        const QString typed = shown(screen);
        lastSeconds = 0;
        if (!Simulation::getSimulation()->isSimulationMode())
            for (; lastSeconds < 120 && !done(device, screen, typed); ++lastSeconds)
                runSeconds(1);
        QString after = shown(screen);
        if (*step.keys && after.startsWith(before))
            after = after.mid(before.size());
        getDeviceDialog(device)->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return after.toStdString();
    }

    // The cabled switch ports whose light is not green: off while the link comes up, amber while the port
    // listens and learns.
    int notGreen() const
    {
        int count = 0;
        for (unsigned int i = 0; i < network()->getNumberOfDevices(); ++i) {
            Device::CDevice* device = network()->getDeviceByIndex(i);
            if (device->getDeviceType() != Device::eSwitch)
                continue;
            // The light itself flashes while frames pass: the state under it is the port's.
            for (int p = 0; p < device->getPortCount(); ++p) {
                auto* port = dynamic_cast<Port::CSwitchPort*>(device->getPortAt(p));
                if (port && port->getLink() && (!port->isLinkUp() || port->isBlockedInAllVlans()))
                    ++count;
            }
        }
        return count;
    }

    // The keys at the device's first line, then the seconds; what its screen showed meanwhile.
    std::string typeAt(const char* name, const char* keys, int seconds)
    {
        auto* device = dynamic_cast<Device::CTerminalLineDevice*>(network()->getDevice(name));
        auto* line = device ? dynamic_cast<CommandSet::CConsoleLine*>(device->getLineAt(0)) : nullptr;
        if (!line)
            return "no line on " + std::string(name);
        CTextScreen screen;
        line->setDisplay(&screen);
        for (const char* key = keys; *key; ++key)
            line->keyPressed(static_cast<unsigned char>(*key), 0);
        runSeconds(seconds);
        line->setDisplay(nullptr);
        return screen.text;
    }

    // A router or switch past its boot, at its user prompt as after Return.
    void wake()
    {
        for (unsigned int i = 0; i < network()->getNumberOfDevices(); ++i) {
            auto* device = dynamic_cast<Device::CTerminalLineDevice*>(network()->getDeviceByIndex(i));
            if (!device || device->getDeviceType() == Device::ePc
                || device->getDeviceType() == Device::eServer)
                continue;
            if (auto* line = dynamic_cast<CommandSet::CLine*>(device->getLineAt(0)))
                line->setMode("user", true);
        }
    }

    static QString labPath(const char* file)
    {
        return QStringLiteral(CX_HELP_DIR "/labs/") + QLatin1String(file);
    }

    GuiKit::CRecordingPrompt prompt;
    GuiKit::CRecordingSeam seam;
    // The open lab's page as plain text, for the time its waits give.
    QString page;
    // The seconds the last device step took to finish.
    int lastSeconds = 0;

    // A wait for green lights ends within the "about N seconds" its page gives (and a few more), or within
    // the table's seconds where the page gives none.
    int greenWithin(const CStep& step) const
    {
        const QRegularExpression about(
            QRegularExpression::escape(QLatin1String(step.keys)) + QStringLiteral("[^.]*?about (\\d+) seconds"));
        const QRegularExpressionMatch match = about.match(page);
        return match.hasMatch() ? match.captured(1).toInt() + 5 : step.count;
    }
};

} // namespace

// Builds each lab's start network as a student would and saves it with the program's own writer.
TEST_F(LabsTest, TheLabNetworksAreWrittenByTheProgramWhenAsked)
{
    if (!qEnvironmentVariableIsSet("CX_WRITE_LABS"))
        GTEST_SKIP() << "CX_WRITE_LABS=1 writes help/default/labs again";
    QDir().mkpath(QStringLiteral(CX_HELP_DIR "/labs"));
    for (const CLab& lab : kLabs) {
        SCOPED_TRACE(lab.file);
        prompt.answers.push_back(1);
        window->fileNew();
        build(lab);
        for (const CAddress& row : lab.addresses)
            address(row);
        if (!lab.setup.empty()) {
            runSeconds(60);
            wake();
        }
        for (const CStep& step : lab.setup) {
            const std::string screen = typeAt(step.device, step.keys, 1);
            EXPECT_EQ(screen.find("% "), std::string::npos) << step.keys << screen;
        }
        for (const std::string& link : links())
            std::printf("%s: %s\n", lab.file, link.c_str());
        // Written afresh, not over the old file (which would ask first).
        QFile::remove(labPath(lab.file));
        QString path = labPath(lab.file);
        path.chop(4);
        seam.fileNames.push_back(path);
        ASSERT_TRUE(window->fileSaveAs());
    }
}

// Each lab file, opened, writes back byte for byte the text it was read from: every part the program wrote
// is read and written again exactly.
TEST_F(LabsTest, EveryLabFileOpenedWritesBackTheTextItWasReadFrom)
{
    for (const CLab& lab : kLabs) {
        SCOPED_TRACE(lab.file);
        QFile file(labPath(lab.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString error;
        const std::optional<QByteArray> stored
            = Documents::unpack(file.readAll(), Documents::EContainer::eDocument, &error);
        ASSERT_TRUE(stored) << error.toStdString();
        prompt.answers.push_back(1);
        window->fileNew();
        ASSERT_TRUE(window->fileOpen(labPath(lab.file)));
        const QByteArray written = window->getNetworkFile()->serializeText();
        EXPECT_EQ(attributesInOrder(Documents::textBeforeZero(written)),
            attributesInOrder(Documents::textBeforeZero(*stored)));
    }
}

// Each lab file opens through File > Open, and its steps, followed as its page gives them from the moment it
// opens, give the replies, routes, leases and events the page names.
TEST_F(LabsTest, EveryLabFileOpensAtItsStartAndItsStepsGiveWhatItsPagePromises)
{
    for (const CLab& lab : kLabs) {
        SCOPED_TRACE(lab.file);
        prompt.answers.push_back(1);
        window->fileNew();
        ASSERT_TRUE(window->fileOpen(labPath(lab.file)));
        ASSERT_EQ(network()->getNumberOfDevices(), lab.devices.size());
        ASSERT_EQ(network()->getNumberOfLinks(), lab.cables.size());
        page = pageText(lab.file);
        const std::vector<QString> onPage = typedOnPage(lab.file);
        // The commands that run longer than a student waits unasked (the index gives the 13 seconds of a
        // ping across both routers), with their seconds.
        std::vector<std::pair<std::string, int>> slow;
        for (const CStep& step : lab.steps) {
            SCOPED_TRACE(std::string(step.device) + ": "
                + QString::fromLatin1(step.keys)
                      .replace(QLatin1Char('\r'), QLatin1String("\\r"))
                      .toStdString());
            // A student who follows the page types nothing it does not give, and gets no further.
            const std::string lacking = unsaid(step, onPage, page);
            if (!lacking.empty()) {
                ADD_FAILURE() << lacking;
                break;
            }
            lastSeconds = 0;
            const std::string screen = follow(step);
            if (lastSeconds > 15)
                slow.emplace_back(step.keys, lastSeconds);
            if (std::string(step.device) == "Wait") {
                EXPECT_EQ(screen, std::string());
            }
            if (step.expect) {
                EXPECT_NE(screen.find(step.expect), std::string::npos) << screen;
            }
            if (step.absent) {
                EXPECT_EQ(screen.find(step.absent), std::string::npos) << screen;
            }
        }
        // Each of them, in order, has its page say how long it runs and to wait for its end: a command typed
        // while a ping runs is never run.
        static const QRegularExpression takes(
            QStringLiteral("takes about (\\d+) seconds to end: wait for its statistics"));
        std::vector<int> said;
        for (QRegularExpressionMatchIterator it = takes.globalMatch(page); it.hasNext();)
            said.push_back(it.next().captured(1).toInt());
        for (std::size_t i = 0; i < std::max(slow.size(), said.size()); ++i) {
            if (i >= said.size()) {
                ADD_FAILURE() << "the page gives no wait for \""
                              << QString::fromStdString(slow[i].first).trimmed().toStdString()
                              << "\", which takes " << slow[i].second << " seconds";
            } else if (i >= slow.size()) {
                ADD_FAILURE() << "the page waits " << said[i] << " seconds for no command";
            } else {
                EXPECT_NEAR(said[i], slow[i].second, 2) << slow[i].first;
            }
        }
        // Back to real time, as a student leaves simulation mode (Shift+R) before the next lab.
        if (Simulation::getSimulation()->isSimulationMode())
            window->getRSSwitch()->realtimeButton_released();
    }
}

// The ARP lab's telnet typed too early, while Switch0 boots and while its ports listen and learn: PC0's ARP
// request is dropped and the telnet gives up within a second, in the words its page quotes.
TEST_F(LabsTest, ATelnetBeforeTheSwitchForwardsGivesUpWithinASecondAsTheArpLabSays)
{
    const QString text = pageText("arp-tcp.htm");
    const char* const kGivesUp = "% Connection timed out; remote host not responding";
    EXPECT_TRUE(
        text.contains(QStringLiteral("within a second of the telnet, PC0 says \"") + QLatin1String(kGivesUp)))
        << text.toStdString();
    for (const int seconds : { 0, 20 }) {
        SCOPED_TRACE(seconds);
        prompt.answers.push_back(1);
        window->fileNew();
        ASSERT_TRUE(window->fileOpen(labPath("arp-tcp.cxn")));
        runSeconds(seconds);
        ASSERT_GT(notGreen(), 0);
        Device::CDevice* pc = network()->getDevice(QStringLiteral("PC0"));
        CCommandLine* screen = openTerminal(pc);
        ASSERT_NE(screen, nullptr);
        const QString before = shown(screen);
        typeInto(screen, "telnet 192.168.1.1\r");
        const QString typed = shown(screen);
        int waited = 0;
        for (; waited < 5000 && !done(pc, screen, typed); waited += 100)
            window->getNetworkFile()->getScheduler()->advance(100);
        EXPECT_LE(waited, 1000);
        EXPECT_EQ(shown(screen).mid(before.size()).toStdString(),
            "telnet 192.168.1.1\nTrying 192.168.1.1 ...\n" + std::string(kGivesUp) + "\n\nPC>");
        getDeviceDialog(pc)->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A mistyped word at Router0 of the NAT lab is looked up as a host name: Server0 answers names and says at once
// that it knows none such, so the error follows within a second; with its DNS service off nobody answers and the
// look-up gives up after about 18 seconds. The labs' index says both.
TEST_F(LabsTest, AMistypedWordInTheNatLabIsAnsweredWithinASecondAndWaitsWithServer0sDnsOff)
{
    const QString index = pageText("index.htm");
    for (const char* said : { "Lab 6, Server0 answers names (its DNS service is On)",
             "the error and the prompt come within a second",
             "in Lab 6 with Server0's DNS service Off, the router waits about 18 seconds" })
        EXPECT_TRUE(index.contains(QLatin1String(said))) << said;
    prompt.answers.push_back(1);
    window->fileNew();
    ASSERT_TRUE(window->fileOpen(labPath("nat.cxn")));
    runSeconds(60);
    wake();
    auto* router = dynamic_cast<Device::CTerminalLineDevice*>(network()->getDevice(QStringLiteral("Router0")));
    auto* server = dynamic_cast<Device::CServer*>(network()->getDevice(QStringLiteral("Server0")));
    ASSERT_TRUE(router && server);
    auto* line = dynamic_cast<CommandSet::CConsoleLine*>(router->getLineAt(0));
    auto* names = dynamic_cast<Dns::CDnsServerProcess*>(server->getDnsServer());
    ASSERT_TRUE(line && names);
    ASSERT_TRUE(names->isEnabled()) << "the lab's server answers names";
    const std::string kError = "% Unknown command or computer name, or unable to find computer address";
    const struct {
        bool dnsOn;
        int fromMs;
        int toMs;
    } rows[] = { { true, 0, 1000 }, { false, 18000, 19000 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dnsOn ? "DNS on" : "DNS off");
        {
            Simulation::CEngineLock lock;
            names->setEnabled(row.dnsOn);
        }
        CTextScreen screen;
        line->setDisplay(&screen);
        for (const char key : std::string("shwo\r"))
            line->keyPressed(static_cast<unsigned char>(key), 0);
        int waited = 0;
        for (; waited < 30000 && screen.text.find(kError) == std::string::npos; waited += 50)
            window->getNetworkFile()->getScheduler()->advance(50);
        line->setDisplay(nullptr);
        EXPECT_NE(screen.text.find("Translating \"shwo\"...domain server (255.255.255.255)"), std::string::npos)
            << screen.text;
        EXPECT_GE(waited, row.fromMs) << screen.text;
        EXPECT_LE(waited, row.toMs) << screen.text;
        EXPECT_TRUE(screen.text.ends_with("Router>")) << screen.text;
    }
}

// Each wait of the table is one the page asks for, in its words, and each "Wait" of a page is in the table.
TEST_F(LabsTest, EveryLabPageWaitsWhereItsStepsWait)
{
    for (const CLab& lab : kLabs) {
        SCOPED_TRACE(lab.file);
        const QString text = pageText(lab.file);
        ASSERT_FALSE(text.isEmpty());
        int waits = 0;
        for (const CStep& step : lab.steps) {
            if (std::string(step.device) != "Wait")
                continue;
            EXPECT_TRUE(text.contains(QLatin1String(step.keys))) << step.keys;
            if (QLatin1String(step.keys).startsWith(QLatin1String("Wait")))
                ++waits;
        }
        EXPECT_EQ(text.count(QStringLiteral("Wait ")), waits) << text.toStdString();
    }
}

// Every lab file of the guide, opened through File > Open and left to run, holds nothing to save: New and
// opening another file ask nothing. Only a change the student makes asks.
TEST_F(LabsTest, ALabOpenedAndNotChangedAsksNothingOnNewOrOpen)
{
    const QStringList files = QDir(QStringLiteral(CX_HELP_DIR "/labs"))
                                  .entryList({ QStringLiteral("*.cxn") }, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), static_cast<qsizetype>(std::size(kLabs)));
    struct CLeave
    {
        const char* how;
        std::function<bool()> leave;
    };
    const CLeave leaves[] = {
        { "New", [this] { return window->fileNew(); } },
        { "Open", [this] { return window->fileOpen(); } },
    };
    for (const QString& file : files) {
        for (const CLeave& leave : leaves) {
            SCOPED_TRACE(file.toStdString() + ", then " + leave.how);
            const QString path = QStringLiteral(CX_HELP_DIR "/labs/") + file;
            seam.fileNames = { path, path };
            prompt.answers = { 1, 1 }; // "No", should it ask
            ASSERT_TRUE(window->fileOpen());
            runSeconds(60);
            wake();
            runSeconds(1);
            prompt.calls.clear();
            EXPECT_TRUE(leave.leave());
            EXPECT_TRUE(prompt.calls.empty()) << prompt.calls.front().text.toStdString();
        }
    }

    // A change after the open asks, whether made on the canvas, at a device's prompt or to a router that
    // is still booting.
    struct CChange
    {
        const char* what;
        int secondsBefore;
        std::function<void()> make;
    };
    const CChange changes[] = {
        { "a device placed", 60,
            [this] { view()->placeDevice(QPointF(600, 400), QPixmap(), model(Device::ePc, "PC-CX")); } },
        { "a router renamed at its prompt", 60,
            [this] { typeAt("Router0", "enable\rconfigure terminal\rhostname Edge\rend\r", 1); } },
        { "a PC's gateway typed at its prompt", 60,
            [this] { typeAt("PC0", "ipconfig 192.168.1.10 255.255.255.0 192.168.1.254\r", 1); } },
        { "a booting router described", 2,
            [this] {
                network()->getDevice(QStringLiteral("Router0"))->setDescription(QStringLiteral("Edge"));
            } },
    };
    for (const CChange& change : changes) {
        SCOPED_TRACE(change.what);
        seam.fileNames = { labPath("static-routes.cxn") };
        ASSERT_TRUE(window->fileOpen());
        runSeconds(change.secondsBefore);
        if (change.secondsBefore >= 60)
            wake();
        change.make();
        runSeconds(60);
        prompt.calls.clear();
        prompt.answers = { 1 }; // No
        EXPECT_TRUE(window->fileNew());
        ASSERT_EQ(prompt.calls.size(), 1u);
        EXPECT_EQ(prompt.calls[0].text,
            QStringLiteral("Any unsaved changes will be lost. Do you want to save your network?"));
    }
}

// Every lab page of the guide opens a lab file that is there, and every lab file has its page.
TEST_F(LabsTest, EveryLabPageNamesItsSavedNetwork)
{
    for (const CLab& lab : kLabs) {
        SCOPED_TRACE(lab.file);
        EXPECT_TRUE(QFile::exists(labPath(lab.file)));
        QString page = labPath(lab.file);
        page.chop(4);
        QFile text(page + QStringLiteral(".htm"));
        ASSERT_TRUE(text.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(text.readAll()).contains(QLatin1String(lab.file)));
    }
}

// A router without a configuration, its CLI tab opened as the file opens: it asks its question about 10
// seconds later, a "no" typed before is lost, and each line after the question is refused until the answer is
// no. The DHCP lab and the labs' index tell the student to wait for the question.
TEST_F(LabsTest, ARouterWithoutConfigurationAsksAboutTenSecondsAfterTheOpenAndLosesWhatWasTypedBefore)
{
    const char* const kQuestion = "Continue with configuration dialog? [yes/no]:";
    const struct
    {
        const char* file;
        std::vector<const char*> said;
    } pages[] = {
        { "labs/dhcp.htm",
            { kWaitForTheQuestion,
                "Router0 boots for about 10 seconds after the file opens, and keys typed meanwhile are lost",
                "A no typed before the question is lost, and then each line of the lab is refused with \"% "
                "Please answer 'yes' or 'no'.\" until you answer no." } },
        { "labs/index.htm",
            { kWaitForTheQuestion,
                "It boots for about 10 seconds after the file opens, and keys typed on its CLI tab "
                "meanwhile are lost",
                "A no typed before the question is lost, and then each line typed after the question is "
                "refused with \"% Please answer 'yes' or 'no'.\" until you answer no." } },
    };
    for (const auto& row : pages) {
        const QString text = guideText(row.file);
        for (const char* said : row.said)
            EXPECT_TRUE(text.contains(QLatin1String(said))) << row.file << ": " << said;
    }

    prompt.answers.push_back(1);
    window->fileNew();
    ASSERT_TRUE(window->fileOpen(labPath("dhcp.cxn")));
    CCommandLine* screen = openTerminal(network()->getDevice(QStringLiteral("Router0")));
    ASSERT_NE(screen, nullptr);
    typeInto(screen, "no\r");
    int waited = 0;
    for (; waited < 30000 && !shown(screen).contains(QLatin1String(kQuestion)); waited += 100)
        window->getNetworkFile()->getScheduler()->advance(100);
    EXPECT_GE(waited, 8000);
    EXPECT_LE(waited, 12000);
    runSeconds(2);
    EXPECT_TRUE(shown(screen).endsWith(QLatin1String(kQuestion) + QLatin1Char(' ')))
        << shown(screen).toStdString();
    const QString before = shown(screen);
    typeInto(screen, "enable\rconfigure terminal\r");
    runSeconds(1);
    EXPECT_EQ(shown(screen).mid(before.size()).toStdString(),
        "enable\n% Please answer 'yes' or 'no'.\n" + std::string(kQuestion)
            + " configure terminal\n% Please answer 'yes' or 'no'.\n" + kQuestion + " ");
    // Answered no at last, it goes on as the guide has it.
    typeInto(screen, "no\r");
    runSeconds(1);
    EXPECT_TRUE(shown(screen).contains(QLatin1String("Press RETURN to get started!")))
        << shown(screen).toStdString();
}

// Lab 2's first ping across both routers ends about 13 seconds after it is typed; a ping typed meanwhile does
// not show and never runs, and one typed after the statistics gets all four replies. Lab 8 starts where Lab 2
// ends. The lab and the labs' index say to wait for the statistics.
TEST_F(LabsTest, APingTypedWhileTheFirstRunsIsNeverRunAndOneTypedAfterItsStatisticsGetsFourReplies)
{
    for (const char* said :
        { "That ping takes about 13 seconds: wait for its statistics, then ping again for four "
          "replies (\"Received = 4\"). A ping typed while the first still runs does not show and "
          "is never run." })
        EXPECT_TRUE(pageText("static-routes.htm").contains(QLatin1String(said))) << said;
    for (const char* said :
        { "A ping across both routers takes about 13 seconds: wait for its statistics before you "
          "type the next one. A ping typed while one still runs does not show and is never run." })
        EXPECT_TRUE(pageText("index.htm").contains(QLatin1String(said))) << said;

    prompt.answers.push_back(1);
    window->fileNew();
    ASSERT_TRUE(window->fileOpen(labPath("acl.cxn")));
    runSeconds(60);
    Device::CDevice* pc = network()->getDevice(QStringLiteral("PC0"));
    CCommandLine* screen = openTerminal(pc);
    ASSERT_NE(screen, nullptr);
    const QString before = shown(screen);
    typeInto(screen, "ping 192.168.3.10\r");
    const QString typed = shown(screen);
    runSeconds(2);
    typeInto(screen, "ping 192.168.3.10\r");
    int waited = 2000;
    for (; waited < 60000 && !done(pc, screen, typed); waited += 100)
        window->getNetworkFile()->getScheduler()->advance(100);
    EXPECT_GE(waited, 12000);
    EXPECT_LE(waited, 14000);
    runSeconds(30);
    const QString first = shown(screen).mid(before.size());
    EXPECT_EQ(first.count(QStringLiteral("ping 192.168.3.10")), 1) << first.toStdString();
    EXPECT_EQ(first.count(QStringLiteral("Ping statistics")), 1) << first.toStdString();
    EXPECT_TRUE(first.contains(QLatin1String("Received = 2"))) << first.toStdString();
    EXPECT_TRUE(first.endsWith(QLatin1String("PC>"))) << first.toStdString();
    typeInto(screen, "ping 192.168.3.10\r");
    runSeconds(10);
    EXPECT_TRUE(shown(screen).mid(before.size() + first.size()).contains(QLatin1String("Received = 4")))
        << shown(screen).toStdString();
}

// Lab 8's routers, saved with their configuration, greet and then say that the lines of both ports are up, in
// the words its page quotes; with the list on, PC0's ping ends about 23 seconds after it is typed.
TEST_F(LabsTest, TheAclLabsRouterGreetsThenReportsBothPortsAndTheBlockedPingEndsAfterAbout23Seconds)
{
    const QString text = pageText("acl.htm");
    const std::string kUp0
        = "%LINEPROTO-5-UPDOWN: Line protocol on Interface FastEthernet0/0, changed state to up";
    const std::string kUp1
        = "%LINEPROTO-5-UPDOWN: Line protocol on Interface FastEthernet1/0, changed state to up";
    EXPECT_TRUE(text.contains(QString::fromStdString("their CLI tab shows \"Press RETURN to get started!\", "
                                                     "followed by two messages as their ports come up, \""
        + kUp0 + "\" and \"" + kUp1 + "\".")))
        << text.toStdString();
    EXPECT_TRUE(
        text.contains(QLatin1String("With the list on, this ping takes about 23 seconds to end: wait for its "
                                    "statistics (\"Received = 0\") before the next step.")));

    prompt.answers.push_back(1);
    window->fileNew();
    ASSERT_TRUE(window->fileOpen(labPath("acl.cxn")));
    for (const char* name : { "Router0", "Router1" }) {
        SCOPED_TRACE(name);
        CCommandLine* screen = openTerminal(network()->getDevice(QLatin1String(name)));
        ASSERT_NE(screen, nullptr);
        runSeconds(30);
        // The console wraps its lines at 80 columns.
        const std::string shownText = shown(screen).remove(QLatin1Char('\n')).toStdString();
        const std::size_t greeting = shownText.find("Press RETURN to get started!");
        ASSERT_NE(greeting, std::string::npos) << shownText;
        EXPECT_EQ(shownText.substr(greeting), "Press RETURN to get started!" + kUp0 + kUp1) << shownText;
        getDeviceDialog(network()->getDevice(QLatin1String(name)))->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    wake();
    typeAt("Router1",
        "enable\rconfigure terminal\raccess-list 1 deny host 192.168.1.10\raccess-list 1 permit any\r"
        "interface FastEthernet1/0\rip access-group 1 out\rend\r",
        1);
    Device::CDevice* pc = network()->getDevice(QStringLiteral("PC0"));
    CCommandLine* screen = openTerminal(pc);
    ASSERT_NE(screen, nullptr);
    typeInto(screen, "ping 192.168.3.10\r");
    const QString typed = shown(screen);
    int waited = 0;
    for (; waited < 60000 && !done(pc, screen, typed); waited += 100)
        window->getNetworkFile()->getScheduler()->advance(100);
    EXPECT_GE(waited, 22000);
    EXPECT_LE(waited, 25000);
    EXPECT_TRUE(shown(screen).contains(QLatin1String("Received = 0"))) << shown(screen).toStdString();
}

// A PC on DHCP, its network opened again or power-cycled: its first request goes out before the switch
// forwards, so it has no address for about a minute, then gets its lease by itself; once the switch forwards,
// "ipconfig /renew" or IP Configuration opened asks at once. The DHCP lab, the PC window and simulation pages
// say so.
TEST_F(LabsTest, APcOnDhcpGetsItsLeaseAboutAMinuteAfterAnOpenOrAPowerCycleAndAtOnceWhenAsked)
{
    const struct
    {
        const char* file;
        const char* said;
    } pages[] = {
        { "labs/dhcp.htm",
            "the PCs get their leases by themselves about a minute later. Until then ipconfig /all shows "
            "0.0.0.0 for the address, mask, gateway and DNS server" },
        { "labs/dhcp.htm",
            "The same happens after Power Cycle Devices, once the router's configuration is in its startup "
            "configuration. First, at Router0's Router#, type copy running-config startup-config and press "
            "Return at \"Destination filename [startup-config]?\": the router answers \"Building "
            "configuration...\" and \"[OK]\"." },
        { "labs/dhcp.htm",
            "Then press Power Cycle Devices, the button in the red bar under the workspace, beside the time (it "
            "is not in a menu), and answer Yes to \"Configurations not in the startup configuration will be "
            "lost. Reset the network?\"." },
        { "labs/dhcp.htm",
            "Once the switch's lights are green, ipconfig /renew, or opening Desktop > IP Configuration "
            "with DHCP chosen, asks at once." },
        { "pc-window.htm",
            "A PC on DHCP gets its lease by itself about a minute after its network is opened or after "
            "Power Cycle Devices" },
        { "pc-window.htm",
            "Until then it has no address: these fields are empty and ipconfig shows 0.0.0.0." },
        { "pc-window.htm",
            "Once the switch's lights are green, opening IP Configuration with DHCP chosen, or "
            "ipconfig /renew at the Command Prompt, asks at once." },
        { "simulation.htm", "A PC on DHCP has no address for about a minute after it" },
        { "simulation.htm",
            "ipconfig /renew at its Command Prompt, once the switch's lights are green, asks at once." },
    };
    for (const auto& row : pages)
        EXPECT_TRUE(guideText(row.file).contains(QLatin1String(row.said))) << row.file << ": " << row.said;

    // Lab 5 done, its router's configuration kept for a power cycle, and saved.
    prompt.answers.push_back(1);
    window->fileNew();
    ASSERT_TRUE(window->fileOpen(labPath("dhcp.cxn")));
    runSeconds(60);
    wake();
    typeAt("Router0",
        "enable\rconfigure terminal\rinterface FastEthernet0/0\rip address 192.168.10.1 255.255.255.0\rno "
        "shutdown\r"
        "exit\rip dhcp pool LAN\rnetwork 192.168.10.0 255.255.255.0\rdefault-router 192.168.10.1\rend\r",
        40);
    EXPECT_EQ(typeAt("Router0", "copy running-config startup-config\r\r", 1),
        "copy running-config startup-config\nDestination filename [startup-config]? \nBuilding "
        "configuration...\n[OK]\nRouter#");
    EXPECT_NE(typeAt("PC0", "ipconfig /renew\r", 10).find("192.168.10."), std::string::npos);
    const QString folder = GuiKit::scratchFolder();
    seam.fileNames.push_back(folder + QStringLiteral("/leases"));
    ASSERT_TRUE(window->fileSaveAs());
    const QString saved = folder + QStringLiteral("/leases.cxn");

    const auto address = [this] {
        auto* pc = dynamic_cast<Device::CPc*>(network()->getDevice(QStringLiteral("PC0")));
        return pc ? dynamic_cast<Port::CHostPort*>(pc->getPortAt(0))->getIpAddress().toString()
                  : std::string();
    };
    enum class EAsk { eNothing, eRenew, eIpConfiguration };
    const struct
    {
        const char* what;
        bool powerCycle;
        EAsk ask;
    } rows[] = {
        { "opened, left alone", false, EAsk::eNothing },
        { "opened, ipconfig /renew", false, EAsk::eRenew },
        { "power-cycled, left alone", true, EAsk::eNothing },
        { "power-cycled, IP Configuration opened", true, EAsk::eIpConfiguration },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        prompt.answers = { 1 };
        window->fileNew();
        ASSERT_TRUE(window->fileOpen(saved));
        if (row.powerCycle) {
            runSeconds(90);
            ASSERT_NE(address(), "0.0.0.0");
            prompt.calls.clear();
            prompt.answers = { 0 }; // Yes
            // The button of the bar under the workspace.
            QTest::mouseClick(window->getRealtimeToolbar()->m_resetNetwork, Qt::LeftButton);
            ASSERT_EQ(prompt.calls.size(), 1u);
            EXPECT_EQ(prompt.calls.front().text.simplified(),
                "Configurations not in the startup configuration will be lost. Reset the network?");
            EXPECT_EQ(prompt.calls.front().buttons.front(), "Yes");
        }
        runSeconds(1);
        EXPECT_EQ(address(), "0.0.0.0");
        if (row.ask == EAsk::eNothing) {
            runSeconds(49);
            const std::string all = typeAt("PC0", "ipconfig /all\r", 1);
            for (const char* field : { "IP Address......................: 0.0.0.0",
                     "Subnet Mask.....................: 0.0.0.0", "Default Gateway.................: 0.0.0.0",
                     "DNS Servers.....................: 0.0.0.0" })
                EXPECT_NE(all.find(field), std::string::npos) << field << "\n" << all;
            int waited = 50;
            for (; waited < 120 && address() == "0.0.0.0"; ++waited)
                runSeconds(1);
            EXPECT_LE(waited, 75);
            EXPECT_TRUE(address().starts_with("192.168.10.")) << address();
            continue;
        }
        runSeconds(44);
        EXPECT_EQ(address(), "0.0.0.0");
        if (row.ask == EAsk::eRenew) {
            EXPECT_NE(
                typeAt("PC0", "ipconfig /renew\r", 1).find("IP Address......................: 192.168.10."),
                std::string::npos);
        } else {
            CComponentItem* icon = view()->findComponentItem(network()->getDevice(QStringLiteral("PC0")));
            ASSERT_NE(icon, nullptr);
            QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(icon->centrePoint()));
            auto* dialog = dynamic_cast<CWorkstationDialog*>(
                getDeviceDialog(network()->getDevice(QStringLiteral("PC0"))));
            ASSERT_NE(dialog, nullptr);
            dialog->c_physicalTab->setCurrentWidget(dialog->m_DeskTopTab);
            auto* button
                = dialog->desktopFrame()->findChild<QPushButton*>(QStringLiteral("m_ipconfigButton"));
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
            auto* settings = qobject_cast<CWorkstationIPSettings*>(dialog->application());
            ASSERT_NE(settings, nullptr);
            EXPECT_TRUE(settings->radioDHCP->isChecked());
            runSeconds(1);
            EXPECT_TRUE(settings->m_ipAddressEdit->text().startsWith(QLatin1String("192.168.10.")))
                << settings->m_ipAddressEdit->text().toStdString();
            dialog->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_TRUE(address().starts_with("192.168.10.")) << address();
    }

    // Without the copy the power cycle takes the pool away, as the page says: no lease comes.
    EXPECT_TRUE(guideText("labs/dhcp.htm")
                    .contains(QLatin1String(
                        "Without the copy, the power cycle takes Router0's addresses and its DHCP pool away.")));
    prompt.answers = { 1 };
    window->fileNew();
    ASSERT_TRUE(window->fileOpen(labPath("dhcp.cxn")));
    runSeconds(60);
    wake();
    typeAt("Router0",
        "enable\rconfigure terminal\rinterface FastEthernet0/0\rip address 192.168.10.1 255.255.255.0\rno "
        "shutdown\rexit\rip dhcp pool LAN\rnetwork 192.168.10.0 255.255.255.0\rend\r",
        40);
    EXPECT_NE(typeAt("PC0", "ipconfig /renew\r", 10).find("192.168.10."), std::string::npos);
    prompt.answers = { 0 };
    QTest::mouseClick(window->getRealtimeToolbar()->m_resetNetwork, Qt::LeftButton);
    runSeconds(180);
    EXPECT_EQ(address(), "0.0.0.0");
    EXPECT_EQ(typeAt("PC0", "ipconfig /renew\r", 10).find("192.168.10."), std::string::npos);
}

// The automatic cable from a PC to a new home router takes its first free port, Internet, where no address is
// handed out; the copper straight-through cable to an Ethernet port reaches the LAN once that port, amber for
// about 30 seconds, forwards. The home router's page says so.
TEST_F(LabsTest, TheAutomaticCableToAHomeRouterTakesItsInternetPortAndAnEthernetPortReachesItsLan)
{
    const QString text = guideText("home-router.htm");
    for (const char* said : { "The automatic cable (Automatically Choose Connection Type) from a PC to a new "
                              "home router takes the "
                              "router's first free port, Internet, where no address is handed out: with DHCP "
                              "chosen, the PC shows \"DHCP "
                              "request failed.\".",
             "To put a PC on the LAN, choose the Copper Straight-through cable instead and click the PC first: "
             "its own list of ports opens (\"RS 232\", \"FastEthernet\"); choose FastEthernet. Then click the "
             "router and choose an Ethernet port (Ethernet 1 to Ethernet 4) in the router's list of ports.",
             "That port listens for about 30 seconds (its light is amber) before it forwards; once it is "
             "green, "
             "ipconfig /renew on the PC's Command Prompt, or choosing DHCP in its IP Configuration, gives "
             "the PC an "
             "address of the router's LAN (\"DHCP request successful.\")." })
        EXPECT_TRUE(text.contains(QLatin1String(said))) << said;

    prompt.answers.push_back(1);
    window->fileNew();
    Device::CDevice* home = view()->placeDevice(
        QPointF(400, 160), QPixmap(), model(Device::eWirelessRouter, "Zantrix-HKS857V"));
    Device::CDevice* pc0 = view()->placeDevice(QPointF(200, 320), QPixmap(), model(Device::ePc, "PC-CX"));
    Device::CDevice* pc1 = view()->placeDevice(QPointF(600, 320), QPixmap(), model(Device::ePc, "PC-CX"));
    ASSERT_TRUE(home && pc0 && pc1);
    autoCable(pc0, home);
    ASSERT_EQ(links(), std::vector<std::string> { "PC0 FastEthernet - Wireless Router0 Internet" });
    EXPECT_NE(typeAt("PC0", "ipconfig /renew\r", 6).find("DHCP request failed."), std::string::npos);

    seam.menus.clear();
    cableBetween(kStraightThrough, pc1, QStringLiteral("FastEthernet"), home, QStringLiteral("Ethernet 1"));
    EXPECT_EQ(window->componentBox()->hint(), QStringLiteral("Copper Straight-through"));
    ASSERT_EQ(seam.menus.size(), 2u);
    EXPECT_EQ(seam.menus.front(), QStringList({ "RS 232", "FastEthernet" })) << "the PC's own list first";
    ASSERT_EQ(links().size(), 2u);
    EXPECT_EQ(links().back(), "PC1 FastEthernet - Wireless Router0 Ethernet 1");
    auto* lan = dynamic_cast<Port::CSwitchPort*>(home->getPort("Ethernet 1"));
    ASSERT_NE(lan, nullptr);
    runSeconds(25);
    EXPECT_TRUE(lan->isBlockedInAllVlans()) << "amber";
    runSeconds(10);
    EXPECT_FALSE(lan->isBlockedInAllVlans()) << "green";
    const std::string renewed = typeAt("PC1", "ipconfig /renew\r", 1);
    EXPECT_NE(renewed.find("IP Address......................: 192.168."), std::string::npos) << renewed;
}

// From a PC on the home router's LAN, the Web Browser reaches the router's pages with the login the page gives a
// new router; a wrong pair opens the box again, empty, with the keyboard in User Name; the password is changed
// on Administration > Management, and a browser opened afterwards takes only the new one.
TEST_F(LabsTest, TheHomeRoutersPageGivesTheWebLoginOfANewRouterAndWhereItIsChanged)
{
    const QString text = guideText("home-router.htm");
    for (const char* said :
        { "From a PC on the LAN, open Desktop > Web Browser, type the router's LAN address (the PC's Default "
          "Gateway, 192.168.n.1) in URL and press Return.",
            "The browser asks for a User Name and a Password: a new router's are \"admin\" and \"wexol\".",
            "A wrong pair opens the box again, empty; Cancel shows \"Unauthorized Access\".",
            "The password is changed on the router's Administration > Management page: type the new one in "
            "Router Password and in Re-enter to Confirm, then press Save Settings at the foot of the page "
            "(\"Settings are successful.\"). The user name stays \"admin\"." })
        EXPECT_TRUE(text.contains(QLatin1String(said))) << said;

    prompt.answers.push_back(1);
    window->fileNew();
    Device::CDevice* home = view()->placeDevice(
        QPointF(400, 160), QPixmap(), model(Device::eWirelessRouter, "Zantrix-HKS857V"));
    auto* pc = dynamic_cast<Device::CPc*>(
        view()->placeDevice(QPointF(200, 320), QPixmap(), model(Device::ePc, "PC-CX")));
    ASSERT_TRUE(home && pc);
    cableBetween(kStraightThrough, pc, QStringLiteral("FastEthernet"), home, QStringLiteral("Ethernet 1"));
    ASSERT_EQ(links().size(), 1u);
    runSeconds(35);
    ASSERT_NE(typeAt("PC0", "ipconfig /renew\r", 1).find("IP Address......................: 192.168."),
        std::string::npos);
    const QString gateway = QString::fromStdString(pc->getDefaultGateway().toString());
    ASSERT_TRUE(gateway.startsWith(QLatin1String("192.168."))) << gateway.toStdString();

    auto* client = pc->getProcess<Http::CHttpClient>();
    ASSERT_NE(client, nullptr);
    const auto settle = [this, client] {
        for (int i = 0; i < 600 && client->isBusy(); ++i)
            window->getNetworkFile()->getScheduler()->advance(100);
        QCoreApplication::sendPostedEvents();
    };
    // Desktop > Web Browser, the address typed and Return.
    const auto browse = [&]() -> CWorkstationWebBrowser* {
        CComponentItem* icon = view()->findComponentItem(pc);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(icon->centrePoint()));
        auto* dialog = dynamic_cast<CWorkstationDialog*>(getDeviceDialog(pc));
        if (!dialog)
            return nullptr;
        QApplication::setActiveWindow(dialog);
        dialog->c_physicalTab->setCurrentWidget(dialog->m_DeskTopTab);
        QTest::mouseClick(
            dialog->desktopFrame()->findChild<QPushButton*>(QStringLiteral("m_webBrowserButton")), Qt::LeftButton);
        auto* browser = qobject_cast<CWorkstationWebBrowser*>(dialog->application());
        if (!browser)
            return nullptr;
        QTest::keyClicks(browser->m_urlEdit, gateway);
        QTest::keyClick(browser->m_urlEdit, Qt::Key_Return);
        settle();
        return browser;
    };
    // The pair typed as a student types it: into the field with the keyboard, Tab, then Return.
    const auto logIn = [&](CWorkstationWebBrowser* browser, const char* user, const char* password) {
        CBaseAuthDialog* login = browser->authDialog();
        QApplication::setActiveWindow(login);
        QWidget* first = QApplication::focusWidget();
        EXPECT_EQ(first, login->m_editName) << (first ? first->objectName().toStdString() : "no focus");
        if (!first)
            return;
        QTest::keyClicks(first, QLatin1String(user));
        QTest::keyClick(first, Qt::Key_Tab);
        QWidget* second = QApplication::focusWidget();
        QTest::keyClicks(second, QLatin1String(password));
        QTest::keyClick(second, Qt::Key_Return);
        settle();
    };

    CWorkstationWebBrowser* browser = browse();
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(browser->authDialog()->isVisible());
    logIn(browser, "admin", "admin");
    ASSERT_TRUE(browser->authDialog()->isVisible()) << "a wrong pair asks again";
    EXPECT_EQ(browser->authDialog()->m_editName->text(), QString());
    EXPECT_EQ(browser->authDialog()->m_editPasswd->text(), QString());
    QTest::mouseClick(browser->authDialog()->btnCancel, Qt::LeftButton);
    EXPECT_EQ(browser->pageView()->toPlainText(), QStringLiteral("Unauthorized Access"));
    QTest::keyClick(browser->m_urlEdit, Qt::Key_Return);
    settle();
    logIn(browser, "admin", "wexol");
    EXPECT_FALSE(browser->authDialog()->isVisible());
    CZanTrixGUI* pages = browser->zanTrixGui();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->currentPage(), pages->m_basicSetup);

    // Administration > Management: the new password twice, then Save Settings.
    emit pages->m_TabHeader->linkClicked(QStringLiteral("Management.asp"));
    settle();
    ASSERT_EQ(pages->currentPage(), pages->m_adminManagement);
    pages->m_adminManagement->m_editPasswd->setText(QStringLiteral("attic7"));
    pages->m_adminManagement->m_editConfirmPasswd->setText(QStringLiteral("attic7"));
    QTest::mouseClick(pages->m_adminManagement->btnSave, Qt::LeftButton);
    settle();
    EXPECT_TRUE(browser->pageView()->toPlainText().contains(QLatin1String("Settings are successful.")));
    auto* login = dynamic_cast<Device::CWebLogin*>(dynamic_cast<Device::CWirelessRouter*>(home)->getWebServer());
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->getUserName(), QStringLiteral("admin"));
    EXPECT_EQ(login->getPassword(), QStringLiteral("attic7"));

    // A browser opened afterwards: the factory password is refused, the new one taken.
    getDeviceDialog(pc)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    browser = browse();
    ASSERT_NE(browser, nullptr);
    logIn(browser, "admin", "wexol");
    EXPECT_TRUE(browser->authDialog()->isVisible());
    logIn(browser, "admin", "attic7");
    EXPECT_FALSE(browser->authDialog()->isVisible());
    ASSERT_NE(browser->zanTrixGui(), nullptr);
    EXPECT_EQ(browser->zanTrixGui()->currentPage(), browser->zanTrixGui()->m_basicSetup);
    getDeviceDialog(pc)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The README's first lab, step 5: a switch starts up for about 10 seconds after it is placed, and a cable
// plugged in meanwhile is red at both ends; then the switch's port is amber for the 30 seconds it listens and
// learns, the PC's green, and then both are green. A cable plugged in once the switch is up starts at amber.
TEST_F(LabsTest, TheReadmesFirstLabsCablesAreRedWhileTheSwitchStartsThenAmberAtTheSwitchThenGreen)
{
    const QString readme = guideText("../../README.md");
    EXPECT_TRUE(readme.contains(QLatin1String(
        "Switch0 starts up for about 10 seconds after it is placed: a cable plugged in meanwhile is red at both "
        "ends. Then each of its ports listens and learns for 30 seconds (amber at the switch) before it "
        "forwards, and both ends are green.")))
        << readme.toStdString();

    prompt.answers.push_back(1);
    window->fileNew();
    Device::CDevice* pc0 = view()->placeDevice(QPointF(200, 320), QPixmap(), model(Device::ePc, "PC-CX"));
    Device::CDevice* pc1 = view()->placeDevice(QPointF(520, 320), QPixmap(), model(Device::ePc, "PC-CX"));
    Device::CDevice* switch0
        = view()->placeDevice(QPointF(360, 160), QPixmap(), model(Device::eSwitch, "7134-86"));
    ASSERT_TRUE(pc0 && pc1 && switch0);
    // Each end's light as the state under it: a light flashes while frames pass.
    enum ELight { eRed, eAmber, eGreen };
    const auto light = [](Port::CPort* port) {
        auto* switchPort = dynamic_cast<Port::CSwitchPort*>(port);
        return !port || !port->isLinkUp() ? eRed
            : switchPort && switchPort->isBlockedInAllVlans() ? eAmber
                                                              : eGreen;
    };
    const auto ends = [&light](Device::CDevice* pc) {
        Port::CPort* near = pc->getPortAt(0);
        auto* cable = dynamic_cast<Link::CCable*>(near->getLink());
        return std::pair { light(near), light(cable ? cable->getOtherPort(near) : nullptr) };
    };
    using CEnds = std::pair<ELight, ELight>;
    const CEnds red(eRed, eRed);
    const CEnds amber(eGreen, eAmber);
    const CEnds green(eGreen, eGreen);
    runSeconds(3);
    autoCable(pc0, switch0);
    runSeconds(1);
    EXPECT_EQ(ends(pc0), red) << "while the switch starts";
    runSeconds(7);
    EXPECT_EQ(ends(pc0), amber) << "the switch up at 10 seconds";
    runSeconds(9);
    autoCable(pc1, switch0);
    EXPECT_EQ(ends(pc1), amber) << "plugged in once the switch is up";
    runSeconds(19);
    EXPECT_EQ(ends(pc0), amber) << "still listening and learning at 39 seconds";
    runSeconds(3);
    EXPECT_EQ(ends(pc0), green) << "30 seconds after the switch came up";
    EXPECT_EQ(ends(pc1), amber);
    runSeconds(9);
    EXPECT_EQ(ends(pc1), green) << "30 seconds after it was plugged in";
}

// The README's first lab, step 10: at PC0's Command Prompt Shift+S types an "S"; after a click on an empty
// spot of the workspace it switches to simulation mode, and the second ping shows only ICMP rows, since PC0
// kept PC1's MAC address from the first.
TEST_F(LabsTest, TheReadmesFirstLabSwitchesToSimulationAfterAClickOnTheWorkspaceAndShowsTheEchoWithoutArp)
{
    // Its words, without the marks of bold type.
    const QString readme = guideText("../../README.md").remove(QStringLiteral("**"));
    for (const char* said :
        { "Click an empty spot of the workspace, so that the keys reach the main window and not "
          "PC0's Command Prompt, and press Shift+S for simulation mode.",
            "Ping again at PC0's Command Prompt, close PC0's window and press Capture / Forward to watch the "
            "echo hop "
            "by hop: the event list shows ICMP rows only, PC0 to Switch0 to PC1 and back, and no ARP "
            "request, since "
            "PC0 has kept PC1's MAC address from the first ping." })
        EXPECT_TRUE(readme.contains(QLatin1String(said))) << said;

    prompt.answers.push_back(1);
    window->fileNew();
    ASSERT_TRUE(window->fileOpen(labPath("first-lan.cxn")));
    typeAt("PC0", "ipconfig 192.168.1.1 255.255.255.0\r", 0);
    typeAt("PC1", "ipconfig 192.168.1.2 255.255.255.0\r", 0);
    runSeconds(45);
    Device::CDevice* pc0 = network()->getDevice(QStringLiteral("PC0"));
    CCommandLine* screen = openTerminal(pc0);
    ASSERT_NE(screen, nullptr);
    typeInto(screen, "ping 192.168.1.2\r");
    runSeconds(10);
    ASSERT_TRUE(shown(screen).contains(QLatin1String("Received = 4")));
    // The keyboard is still PC0's.
    QTest::keyClick(screen, 'S', Qt::ShiftModifier);
    EXPECT_TRUE(shown(screen).endsWith(QLatin1String("PC>S"))) << shown(screen).toStdString();
    EXPECT_FALSE(Simulation::getSimulation()->isSimulationMode());
    QTest::keyClick(screen, Qt::Key_Backspace);

    // A click on an empty spot makes the main window the one the keys reach.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(QPointF(600, 420)));
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), 'S', Qt::ShiftModifier);
    ASSERT_TRUE(Simulation::getSimulation()->isSimulationMode());
    typeInto(screen, "ping 192.168.1.2\r");
    getDeviceDialog(pc0)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(simulate("Capture / Forward", 4), "ICMP\nICMP\nICMP\nICMP\nICMP\n");
    window->getRSSwitch()->realtimeButton_released();
}

} // namespace LabsCases
