/*
 * Feeds saved networks to the two readers of CNetwork and checks that each is either read
 * correctly or refused with a reason. The first half writes the older layout as XML text with
 * small string helpers, passes it to deserialize32 and inspects the devices and cables that
 * result. The second half configures a live network, saves it with serialize and passes damaged
 * copies to deserialize, letting simulated time run after each read. Damage comes either from a
 * seeded mutator or from walking the element tree and removing, emptying or overwriting one
 * element at a time, always on a fresh parse and in a new network.
 */
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/ports/Link.h"
#include "engine/ports/Module.h"
#include "engine/ports/Port.h"
#include "cli/engine/CommandSet.h"
#include "cli/engine/ConsoleLine.h"
#include "engine/devices/Router.h"
#include "tests/support/Mutator.h"
#include "tests/support/WiredNetwork.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace OlderNetworkCases {

namespace {

// A port of an older device: its medium and slot, the other fields empty.
struct COldPort
{
    // Written into the XML without escaping, so it must hold no markup characters.
    const char* medium;
    int slot;
};

// A device element of the older files: sixteen children by position (name, power, x, y, ports, kind, ...);
// each port is a PORT element whose children by position hold power, medium and, at 11, the slot.
QString oldDevice(const QString& name, const QString& kind, const std::vector<COldPort>& ports = {})
{
    QString list;
    for (const COldPort& port : ports) {
        // P0 and P1 are written here and P2 to P10 follow as empty elements, which puts the slot
        // at index 11 counting from 0. Leaving out one filler would shift the slot to a position
        // where it is not expected.
        list += QStringLiteral("<PORT><P0>true</P0><P1>%1</P1>").arg(QLatin1String(port.medium));
        for (int i = 2; i < 11; ++i)
            list += QStringLiteral("<P%1/>").arg(i);
        list += QStringLiteral("<P11>%1</P11></PORT>").arg(port.slot);
    }
    // The three-string form of arg replaces all markers in one pass, so a percent sign inside a
    // name or the port list is not substituted again. The arguments are not in the order of the
    // parameters: the port markup goes to the fifth child and the kind to the sixth.
    QString element = QStringLiteral("<DEVICE><C1>%1</C1><C2>true</C2><C3>0</C3><C4>0</C4><C5>%2</C5><C6>%3</C6>")
                          .arg(name, list, kind);
    // Ten empty children bring the six above to sixteen.
    for (int i = 7; i <= 16; ++i)
        element += QStringLiteral("<C%1/>").arg(i);
    return element + QStringLiteral("</DEVICE>");
}

// An older PC with its Ethernet port in slot 0, and an older router with Ethernet in slot 0 and serial in 1.
QString oldPc(const QString& name)
{
    return oldDevice(name, QStringLiteral("o_pc"), { { "Copper Fast Ethernet", 0 } });
}
QString oldRouter(const QString& name)
{
    return oldDevice(name, QStringLiteral("o_router"), { { "Copper Fast Ethernet", 0 }, { "Serial", 1 } });
}

// One end of a link: the device is named by its position among the DEVICE elements, counted from
// 0, and not by its name. Both values are strings so that tests can also write numbers that are
// too large or are not numbers at all.
QString end(const QString& device, const QString& slot)
{
    return QStringLiteral("<E><D>%1</D><S>%2</S></E>").arg(device, slot);
}

// The default for the last argument keeps four children in every link built here, even where no
// DCE applies. A serial link passes a copy of one of its ends instead.
QString oldLink(const QString& name, const QString& a, const QString& b, const QString& dce = QStringLiteral("<DCE/>"))
{
    return QStringLiteral("<LINK><NAME>%1</NAME>%2%3%4</LINK>").arg(name, a, b, dce);
}

// Both arguments are markup joined end to end, and the order in which devices are joined fixes the
// numbers that end() refers to.
QString oldNetwork(const QString& devices, const QString& links)
{
    return QStringLiteral("<NETWORK><DEVICES>%1</DEVICES><LINKS>%2</LINKS></NETWORK>").arg(devices, links);
}

// Every element below the root, in document order.
std::vector<QDomElement> allElements(const QDomElement& root)
{
    // A parent comes before its descendants, and the root itself is left out, so the tests never
    // damage the root. QDomElement is a handle onto shared nodes, so changing an entry of the
    // returned vector changes the document it came from.
    std::vector<QDomElement> out;
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        out.push_back(child);
        const std::vector<QDomElement> below = allElements(child);
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

// Members are destroyed in reverse order, so the network being read into goes before the wired
// network declared above it.
class OlderNetwork : public ::testing::Test
{
protected:
    bool read(const QString& xml)
    {
        QDomDocument doc;
        // EXPECT is used because ASSERT cannot return from a function with a result. Text that is
        // not XML therefore marks the test as failed, but the reader is still called, with a null
        // element.
        EXPECT_TRUE(doc.setContent(xml)) << xml.toStdString();
        // Cleared first so that a message printed by a failing test belongs to this read.
        error.clear();
        return network.deserialize32(doc.documentElement(), nullptr, &error);
    }

    ::Test::CWiredNetwork net;
    CNetwork network;
    QString error;
};

// Every old kind becomes its current type and model; cables are a metre long with no delay.
TEST_F(OlderNetwork, OldKindsBecomeCurrentModelsAndCablesAreOneMetre)
{
    struct CRow
    {
        const char* kind;
        int type;
        const char* model;
    };
    // The row order is also the device order in the file, so row 2 is the hub and row 3 the PC.
    // The link further down depends on those two positions.
    const CRow rows[] = { { "o_router", Device::eRouter, "Router-CX" }, { "o_switch", Device::eSwitch, "Switch-CX" },
        { "o_hub", Device::eHub, "Hub-CX" }, { "o_pc", Device::ePc, "PC-CX" },
        { "o_printer", Device::ePrinter, "Printer-CX" }, { "o_ipphone", Device::eIpPhone, "3815" },
        { "o_server", Device::eServer, "Server-CX" } };
    QString devices;
    for (const CRow& row : rows) {
        const QString kind = QString::fromLatin1(row.kind);
        // Just the PC and the hub are given a port, as they are the two that the cable joins. The
        // other kinds are read with an empty port list.
        devices += kind == QLatin1String("o_pc") ? oldPc(kind)
            : kind == QLatin1String("o_hub")     ? oldDevice(kind, kind, { { "Copper Fast Ethernet", 0 } })
                                                 : oldDevice(kind, kind);
    }
    // Device 3 is the PC and device 2 the hub, each by its slot 0.
    const QString links = oldLink(QStringLiteral("Copper Straight-through"), end("3", "0"), end("2", "0"));
    ASSERT_TRUE(read(oldNetwork(devices, links))) << error.toStdString();
    // Fatal, because the loop below fetches a device for every row and dereferences it.
    ASSERT_EQ(network.getNumberOfDevices(), std::size(rows));
    for (unsigned i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].kind);
        Device::CDevice* device = network.getDeviceByIndex(i);
        EXPECT_EQ(device->getDeviceType(), rows[i].type);
        EXPECT_EQ(device->getDescriptor()->getModel(), rows[i].model);
    }
    ASSERT_EQ(network.getNumberOfLinks(), 1u);
    // The cast checks the class of the cable as well as giving access to it: any other kind of
    // link yields null and stops the test on the next line.
    auto* cable = dynamic_cast<Link::CCopper*>(network.getLinkAt(0));
    ASSERT_NE(cable, nullptr);
    EXPECT_EQ(cable->getLength(), 1.0);
    EXPECT_EQ(cable->getDelay(), 0);
}

// A serial cable's DCE is the end the fourth child names, whichever end that is.
TEST_F(OlderNetwork, TheSerialCableTakesItsDceEndFromTheFourthChild)
{
    // Slot 1 is the serial port that oldRouter gives each router; slot 0 is its Ethernet port.
    const QString s = QStringLiteral("1");
    for (const char* dce : { "0", "1" }) {
        SCOPED_TRACE(dce);
        // A new network for each pass, so link 0 is the cable just read.
        CNetwork fresh;
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(oldNetwork(oldRouter("A") + oldRouter("B"),
            oldLink("Serial", end("0", s), end("1", s), end(dce, s)))));
        ASSERT_TRUE(fresh.deserialize32(doc.documentElement(), nullptr, &error)) << error.toStdString();
        auto* cable = dynamic_cast<Link::CSerial*>(fresh.getLinkAt(0));
        ASSERT_NE(cable, nullptr);
        // The first end in the file becomes the from port and the second the to port, so naming
        // device 0 must give the from port. The conversion to std::string compares the characters,
        // where comparing the bare pointers would compare addresses.
        EXPECT_EQ(cable->getDcePort(), std::string(dce) == "0" ? cable->getFromPort() : cable->getToPort());
        EXPECT_EQ(cable->getLength(), 1.0);
    }
}

// Malformed old files fail with a reason and never crash; what was read before stays.
TEST_F(OlderNetwork, MalformedOldFilesFailWithAReason)
{
    const QString pc = oldPc("PC");
    const QString slot = QStringLiteral("0");
    struct CRow
    {
        const char* what;
        QString xml;
        // How many devices must remain after the refusal. An unknown kind in second place leaves
        // the 1 PC before it, while a fault in a link leaves all devices of the file, since they
        // are read before the links.
        unsigned devices;
    };
    // Rows with two PCs use the same element twice, so both have the same name and still count as
    // 2 devices.
    const std::vector<CRow> rows = {
        { "unknown kind", oldNetwork(pc + oldDevice("X", "o_toaster"), QString()), 1 },
        { "kind missing", oldNetwork(QStringLiteral("<DEVICE><C1>X</C1></DEVICE>"), QString()), 0 },
        { "unknown cable", oldNetwork(pc + pc, oldLink("Laser", end("0", slot), end("1", slot))), 2 },
        { "device number out of range", oldNetwork(pc, oldLink("Fiber", end("0", slot), end("9", slot))), 1 },
        { "huge device number", oldNetwork(pc, oldLink("Copper Cross-over", end("0", slot), end("99999999999999", slot))), 1 },
        { "slot out of range", oldNetwork(pc + pc, oldLink("Copper Cross-over", end("0", "77"), end("1", slot))), 2 },
        { "link without ends", oldNetwork(pc + pc, QStringLiteral("<LINK><NAME>Copper Cross-over</NAME></LINK>")), 2 },
        { "empty link", oldNetwork(pc, QStringLiteral("<LINK/>")), 1 },
        { "console between two PCs", oldNetwork(pc + pc, oldLink("Console", end("0", "0"), end("1", "0"))), 2 },
        { "console between two routers",
            oldNetwork(oldRouter("A") + oldRouter("B"), oldLink("Console", end("0", "0"), end("1", "0"))), 2 },
        { "one port twice", oldNetwork(pc + pc, oldLink("Copper Cross-over", end("0", slot), end("1", slot))
                                                   + oldLink("Copper Cross-over", end("0", slot), end("1", slot))),
            2 },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row needs an empty network, or the devices left by the row before would add to the
        // count.
        CNetwork fresh;
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(row.xml));
        QString why;
        EXPECT_FALSE(fresh.deserialize32(doc.documentElement(), nullptr, &why));
        EXPECT_FALSE(why.isEmpty());
        EXPECT_EQ(fresh.getNumberOfDevices(), row.devices);
    }
    // Garbage in the number fields reads as 0 (the first device, the first slot).
    ASSERT_TRUE(read(oldNetwork(pc + oldDevice("Hub", "o_hub", { { "Copper Fast Ethernet", 0 } }),
        oldLink("Copper Straight-through", end("zz", slot), end("1", "x")))))
        << error.toStdString();
    // The link exists only if the first end came out as the PC and the second as slot 0 of the
    // hub, which is device 1.
    EXPECT_EQ(network.getNumberOfLinks(), 1u);
}

// Every element of a good old file taken away in turn, and every text replaced by garbage: the reader
// answers, with a reason when it refuses.
TEST_F(OlderNetwork, EveryTruncationAndGarbledTextIsAnsweredWithoutACrash)
{
    const QString slot = QStringLiteral("0");
    // The second PC has an empty name on purpose, and the check on the intact file expects it
    // under UNKNOWN. Both cables name slot 0 of PC0 yet both must load, so the console cable does
    // not occupy the Ethernet port.
    const QString good = oldNetwork(oldPc("PC0") + oldPc("") + oldRouter("R"),
        oldLink("Copper Cross-over", end("0", slot), end("1", slot)) + oldLink("Console", end("2", "0"), end("0", "0")));
    QDomDocument original;
    ASSERT_TRUE(original.setContent(good));
    {
        CNetwork whole;
        // The undamaged file has to load first; otherwise a refusal further down would say nothing
        // about the damage.
        ASSERT_TRUE(whole.deserialize32(original.documentElement(), nullptr, &error)) << error.toStdString();
        EXPECT_EQ(whole.getNumberOfLinks(), 2u);
        EXPECT_NE(whole.getDevice(QStringLiteral("UNKNOWN")), nullptr);
    }
    const int elements = static_cast<int>(allElements(original.documentElement()).size());
    // Guards against a walk that finds too little, which would let the loop pass without testing
    // much. The file holds 123 elements: 30 for each PC, 43 for the router, 9 for each link, and
    // the DEVICES and LINKS elements.
    ASSERT_GT(elements, 60);
    for (int i = 0; i < elements; ++i) {
        for (int garble = 0; garble < 3; ++garble) {
            SCOPED_TRACE(std::to_string(i) + "/" + std::to_string(garble));
            // Parsed again on each pass because the damage changes the tree. The text is the same,
            // so index i names the same element every time.
            QDomDocument doc;
            ASSERT_TRUE(doc.setContent(good));
            QDomElement victim = allElements(doc.documentElement()).at(static_cast<std::size_t>(i));
            if (garble == 0) {
                // Takes the whole subtree along, so removing DEVICES leaves links that refer to no
                // device.
                victim.parentNode().removeChild(victim);
            } else {
                // Nested elements go too, so garbling a container such as a PORT replaces
                // everything in it by one piece of text.
                while (victim.hasChildNodes())
                    victim.removeChild(victim.firstChild());
                // The text enters through the tree and not through the parser, so the control
                // character and the angle brackets reach the reader as they are. 4294967296 is 2
                // to the power 32, one more than an unsigned 32-bit number can hold.
                victim.appendChild(doc.createTextNode(garble == 1 ? QStringLiteral("\x01zz<>") : QStringLiteral("4294967296")));
            }
            CNetwork fresh;
            QString why;
            // Reading and refusing are both accepted, since some damage leaves a usable file. A
            // refusal without a reason fails the test.
            if (!fresh.deserialize32(doc.documentElement(), nullptr, &why)) {
                EXPECT_FALSE(why.isEmpty());
            }
        }
    }
}

// Mutated copies of an older file: each is read or refused with a reason.
TEST_F(OlderNetwork, MutatedOldFilesAreReadOrRefusedWithAReason)
{
    const QString good = oldNetwork(oldPc("PC0") + oldDevice("S", "o_switch", { { "Copper Fast Ethernet", 0 } }) + oldRouter("R"),
        oldLink("Copper Straight-through", end("0", "0"), end("1", "0")) + oldLink("Serial", end("2", "1"), end("2", "1")));
    ::Test::CMutator random(::Test::fuzzSeed(83));
    const int rounds = ::Test::fuzzRounds(200);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        QDomDocument doc;
        // A mutation that is no longer XML never reaches the reader. The round still counts, so
        // fewer networks than rounds may be read.
        if (!doc.setContent(random.text(good.toUtf8())))
            continue;
        CNetwork fresh;
        QString why;
        if (!fresh.deserialize32(doc.documentElement(), nullptr, &why)) {
            EXPECT_FALSE(why.isEmpty());
        }
    }
}

// A saved network of configured catalogue devices of every kind, cabled, the router's configuration applied.
class NetworkReading : public ::testing::Test
{
protected:
    // The order matters: devices are added and settled, then cabled and addressed, then the router
    // is configured, and after some simulated time the result is saved. A fatal failure here keeps
    // the test body from running.
    void SetUp() override
    {
        auto* router = net.add<Device::CRouter>(Device::eRouter, "5453QV", "R1");
        Device::CDevice* sw = net.add(Device::eSwitch, "7134-86", "S1");
        Device::CDevice* pc = net.add(Device::ePc, "PC-CX", "PC0");
        Device::CDevice* server = net.add(Device::eServer, "Server-CX", "WEB");
        ASSERT_TRUE(router && sw && pc && server);
        // Every other kind of device, with its own saved element.
        for (const auto& [type, model, name] : std::vector<std::tuple<int, const char*, const char*>> {
                 { Device::eWirelessRouter, "Zantrix-HKS857V", "Home" }, { Device::eAccessPoint, "AccessPoint-CX", "AP" },
                 { Device::eHub, "Hub-CX", "Hub" }, { Device::eBridge, "Bridge-CX", "Bridge" },
                 { Device::ePrinter, "Printer-CX", "Printer" }, { Device::eCloud, "Cloud-CX", "Cloud" } })
            ASSERT_NE(net.add(type, model, name), nullptr) << model;
        ASSERT_TRUE(net.settle(router));
        ASSERT_TRUE(net.settle(sw));
        ASSERT_NE(net.cable(pc, "FastEthernet", sw, "FastEthernet0/1"), nullptr);
        ASSERT_NE(net.cable(server, "FastEthernet", sw, "FastEthernet0/2"), nullptr);
        ASSERT_NE(net.cable(router, "FastEthernet0/0", sw, "FastEthernet0/3"), nullptr);
        ASSERT_TRUE(::Test::CWiredNetwork::setAddress(pc, "FastEthernet", "10.0.0.2", "255.255.255.0"));
        // The configuration is applied through the router's console line, so it must be of the
        // command-line class.
        auto* console = dynamic_cast<CommandSet::CConsoleLine*>(router->getConsoleLine());
        ASSERT_NE(console, nullptr);
        // The lines run in order, and each indented line belongs to the mode opened by the nearest
        // unindented line above it.
        CommandSet::CQelCommandSet::applyStartupConfig(*console,
            { "hostname Edge", "enable secret s", "username u password p", "banner motd #Hello#",
                "interface FastEthernet0/0", " ip address 10.0.0.1 255.255.255.0", " no shutdown", " ip nat inside",
                "interface FastEthernet0/0.5", " encapsulation dot1Q 5", " ip address 10.5.0.1 255.255.255.0",
                "router rip", " version 2", " network 10.0.0.0", "access-list 1 permit 10.0.0.0 0.0.0.255",
                "ip dhcp pool P", " network 10.0.0.0 255.255.255.0", " default-router 10.0.0.1",
                "ip route 0.0.0.0 0.0.0.0 10.0.0.254", "line vty 0 4", " password t", " login" });
        // Simulated milliseconds, passed before the save so that the network has run with its
        // configuration.
        net.time.runFor(5000);
        QDomDocument saved;
        saved.appendChild(net.network.serialize(saved, nullptr));
        text = saved.toByteArray(1);
        // Edge occurs only in the hostname command, so finding it shows that the configuration
        // reached the saved text.
        ASSERT_TRUE(text.contains("Edge"));
    }

    // Reads the document into a network of its own, lets what it read boot and run, and deletes it.
    void read(const QDomDocument& doc)
    {
        CNetwork fresh;
        // Made current before reading, so that code which looks up the current network while
        // devices load or run finds this one.
        CNetwork::setCurrentNetwork(&fresh);
        QString why;
        if (!fresh.deserialize(doc.documentElement(), nullptr, &why)) {
            EXPECT_FALSE(why.isEmpty());
        }
        // Time passes after a refusal too, so any devices that a partial read left behind also get
        // to run.
        net.time.runFor(30000);
        // Must come before the end of the function, where the local network is destroyed;
        // otherwise the current network would be a dangling pointer.
        CNetwork::setCurrentNetwork(&net.network);
    }

    ::Test::CWiredNetwork net;
    QByteArray text;
};

// Mutated copies: each is read or refused with a reason, and what it read boots and runs without a crash.
TEST_F(NetworkReading, MutatedSavedNetworksOfConfiguredDevicesAreReadOrRefused)
{
    ::Test::CMutator random(::Test::fuzzSeed(89));
    const int rounds = ::Test::fuzzRounds(30);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        QDomDocument doc;
        if (doc.setContent(random.text(text)))
            read(doc);
    }
}

// Element by element (a stride of them; all with CX_FUZZ_ROUNDS above three per element): removed, emptied, or
// its text replaced by a hostile value.
TEST_F(NetworkReading, EachElementRemovedEmptiedOrHostileIsReadOrRefused)
{
    QDomDocument original;
    ASSERT_TRUE(original.setContent(text));
    const int elements = static_cast<int>(allElements(original.documentElement()).size());
    ASSERT_GT(elements, 200);
    // Three variants are read per element, so the stride spreads the rounds over the file: 400
    // elements and 60 rounds give 1200 / 60 = 20, which visits 20 elements. With more rounds than
    // variants the quotient is 0, and the lower limit of 1 keeps the loop advancing.
    const int stride = std::max(1, elements * 3 / ::Test::fuzzRounds(60));
    // Among the values are numbers just past a width: 65536 is 2 to the power 16 and 4294967296 is
    // 2 to the power 32, while the row of twenty nines exceeds 64 bits.
    static const char* const hostile[] = { "", "-1", "4294967296", "99999999999999999999", "1e308", "nan",
        "\x01zz<>", "Serial9/9/9", "65536" };
    ::Test::CMutator random(::Test::fuzzSeed(97));
    // The drawn start decides which elements are visited, as the stride alone would always pick
    // the same ones.
    for (int i = random.draw(stride); i < elements; i += stride) {
        for (int garble = 0; garble < 3; ++garble) {
            SCOPED_TRACE(std::to_string(i) + "/" + std::to_string(garble));
            QDomDocument doc;
            ASSERT_TRUE(doc.setContent(text));
            QDomElement victim = allElements(doc.documentElement()).at(static_cast<std::size_t>(i));
            if (garble == 0) {
                victim.parentNode().removeChild(victim);
            } else {
                // Variant 1 stops after this step and leaves the element empty; variant 2 goes on
                // to add a drawn value as its text.
                while (victim.hasChildNodes())
                    victim.removeChild(victim.firstChild());
                if (garble == 2)
                    victim.appendChild(doc.createTextNode(QString::fromLatin1(hostile[random.draw(std::size(hostile))])));
            }
            read(doc);
        }
    }
}

} // namespace

} // namespace OlderNetworkCases
