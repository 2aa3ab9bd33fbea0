/*
 * Checks that a network built in the shown window comes back the same after it is saved and
 * opened, and that a file which is refused leaves the open network untouched. Most tests build a
 * small lab, take a picture of it by value, put files through the window's save and open, then
 * compare a second picture with the first. The helpers at the top make the container directly with
 * zlib, so the stored bytes are held against a second implementation and not just the program's
 * own reader. Answers and file names for dialogs are queued, and must be queued before the window
 * call that asks for them.
 */
#include "cli/engine/Line.h"
#include "documents/Container.h"
#include "documents/DocumentHost.h"
#include "documents/NetworkFile.h"
#include "documents/Options.h"
#include "engine/core/IpAddress.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/Network.h"
#include "engine/devices/Pc.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/DevicePalette.h"
#include "gui/workspace/ClusterItem.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/Workspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWindow.h"
#include "tests/support/Mutator.h"
#include "tests/support/FileBytes.h"

#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtXml/QDomDocument>

#include <zlib.h>

#include <map>
#include <memory>

namespace NetworkFileLabCases {

namespace {

using Test::readAll;
using Test::writeAll;

// What Python's zlib.compress(data) gives: zlib's compress at its default level.
QByteArray zlibCompress(const QByteArray& data)
{
    // zlib takes size as the room available and gives it back as the bytes written. compressBound
    // is the worst case, so the output always fits, even for data that does not shrink.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(size), '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
            static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION)
        != Z_OK)
        return {};
    // Cuts off the unused tail of the worst-case buffer; left in, it would lengthen the container
    // and so change every scramble key.
    out.resize(static_cast<qsizetype>(size));
    return out;
}

// The container as a Python script builds it: the 4-byte big-endian length, zlib.compress, the scramble.
QByteArray pythonContainer(const QByteArray& textWithZero)
{
    // The length counts the uncompressed text with its closing zero byte, not the compressed
    // bytes: a text of 9 characters is stored as 10.
    const auto n = static_cast<quint32>(textWithZero.size());
    QByteArray packed;
    packed.append(static_cast<char>(n >> 24)).append(static_cast<char>(n >> 16));
    packed.append(static_cast<char>(n >> 8)).append(static_cast<char>(n));
    packed += zlibCompress(textWithZero);
    // The key of a byte is its distance from the end, modulo 256: in a container of 300 bytes the
    // first is XORed with 300 & 255 = 44 and the last with 1. The loop must run after the whole
    // container is put together, since the keys need the final size and the length prefix is
    // scrambled too. The key depends on place and size alone, so the same pass applied again
    // undoes it.
    for (qsizetype i = 0; i < packed.size(); ++i)
        packed[i] = static_cast<char>(packed[i] ^ ((packed.size() - i) & 0xFF));
    return packed;
}

// Reads the length prefix of an unscrambled container, so bytes 00 00 01 02 give 258. The caller
// must pass at least four bytes; nothing here checks it.
quint32 bigEndian(const QByteArray& bytes)
{
    // Through unsigned char, because a plain char of 0x80 or more may be negative and would spread
    // its sign over the upper bits.
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
}

// Searches the catalogue entries of one device type for an exact model name and gives nullptr when
// there is none, which buildLab turns into a failure naming the model.
Device::CDeviceDescriptor* model(int type, const char* name)
{
    for (int i = 0; i < Device::getDeviceDescriptorCountOfType(type); ++i)
        if (Device::getDeviceDescriptorOfTypeAt(type, i)->getModel() == name)
            return Device::getDeviceDescriptorOfTypeAt(type, i);
    return nullptr;
}

// What the lab holds, to compare a network read back with the one saved.
struct CLabPicture
{
    // Keyed by name, so the order of the devices in the network does not matter in a comparison. A
    // device without an icon is recorded at (-1, -1).
    std::map<QString, std::pair<std::string, QPointF>> devices; // name: model and icon centre
    // A vector in the network's own link order, so the comparison also fails if the cables come
    // back in another order or with their ends swapped.
    std::vector<std::string> cables;                            // "device:port-device:port kind"
    std::map<std::string, std::string> addresses;               // "device:port": "address/mask"
    std::map<QString, std::string> gateways;
    std::map<QString, std::string> hostNames; // of the devices that have a prompt
    QString description;
};

// The fixture shared by the tests: buildLab fills the window's network, picture copies its state
// out, and reopen replaces the document. Device pointers taken before a reopen belong to the old
// document, which is why the comparisons go through CLabPicture, which holds only values.
class NetworkFileLab : public GuiKit::CShownWindowTest
{
protected:
    void SetUp() override
    {
        // The base class sets up first, before this fixture adds its own scratch folder.
        CShownWindowTest::SetUp();
        directory = GuiKit::scratchFolder();
    }

    // Finds the port of the first device whose cable has an end on the other one. Both ends are
    // tested because either device may be the cable's "from" side. It gives nullptr when no cable
    // joins them, and also when the port found is not a CHostPort.
    static Port::CHostPort* portTo(Device::CDevice* device, Device::CDevice* other)
    {
        for (int i = 0; i < device->getPortCount(); ++i) {
            // A port with no link, or with a link that is not a cable, gives null here and is
            // passed over.
            auto* cable = dynamic_cast<Link::CCable*>(device->getPortAt(i)->getLink());
            if (cable && (cable->getFromPort()->getDevice() == other || cable->getToPort()->getDevice() == other))
                return dynamic_cast<Port::CHostPort*>(device->getPortAt(i));
        }
        return nullptr;
    }

    // R1, S1, PC0 and PC1 placed as the user places them, each PC and the router cabled to the switch by the
    // automatic cable, the addresses, the PCs' gateway, R1's host name and a description.
    void buildLab()
    {
        const struct {
            int type;
            const char* model;
            const char* name;
            QPointF point;
        } rows[] = { { Device::eRouter, "Router-CX", "R1", { 400, 100 } },
            { Device::eSwitch, "7134-86", "S1", { 400, 250 } }, { Device::ePc, "PC-CX", "PC0", { 250, 400 } },
            { Device::ePc, "PC-CX", "PC1", { 550, 400 } } };
        for (const auto& row : rows) {
            // Looked up and checked before placing, so a model missing from the catalogue is
            // reported by name.
            Device::CDeviceDescriptor* descriptor = model(row.type, row.model);
            ASSERT_NE(descriptor, nullptr) << row.model;
            Device::CDevice* device = view()->placeDevice(row.point, QPixmap(), descriptor);
            ASSERT_NE(device, nullptr) << row.model;
            // The names given here are what the rest of the test relies on: the lookups below, the
            // keys of the picture and the ends of its cables.
            device->setName(QString::fromLatin1(row.name));
        }
        Device::CDevice* r1 = network()->getDevice("R1");
        Device::CDevice* s1 = network()->getDevice("S1");
        Device::CDevice* pc0 = network()->getDevice("PC0");
        Device::CDevice* pc1 = network()->getDevice("PC1");
        ASSERT_TRUE(r1 && s1 && pc0 && pc1);
        autoCable(pc0, s1);
        autoCable(pc1, s1);
        autoCable(r1, s1);
        // Checks that each of the three automatic cables was really made, since portTo below finds
        // ports by following them.
        ASSERT_EQ(network()->getNumberOfLinks(), 3u);

        const std::pair<Device::CDevice*, const char*> addresses[] = { { r1, "10.0.0.1" }, { pc0, "10.0.0.2" },
            { pc1, "10.0.0.3" } };
        for (const auto& [device, address] : addresses) {
            // The automatic cable chose the port, so it is found through the cable and not by a
            // fixed port name.
            Port::CHostPort* port = portTo(device, s1);
            ASSERT_NE(port, nullptr) << device->getName().toStdString();
            port->setIpAddress(CIpAddress(address), CIpAddress("255.255.255.0"));
        }
        for (Device::CDevice* pc : { pc0, pc1 }) {
            auto* host = dynamic_cast<Device::CPc*>(pc);
            ASSERT_NE(host, nullptr);
            host->setDefaultGateway(CIpAddress("10.0.0.1"));
        }
        // R1 boots, and its host name is typed at its console.
        auto* router = dynamic_cast<Device::CHalvoDevice*>(r1);
        ASSERT_NE(router, nullptr);
        // Must come before the console is used: the router's boot runs on the document's
        // scheduler, which this call moves on by 20 simulated seconds.
        runSeconds(20);
        auto* console = dynamic_cast<CommandSet::CLine*>(router->getConsoleLine());
        ASSERT_NE(console, nullptr);
        // Puts the line straight into global configuration mode, where the hostname command is
        // accepted, without typing the commands that lead there.
        console->setMode("global", true);
        // Keys go in one at a time as from a keyboard. The closing carriage return is 13, below
        // 32, so it is sent with the kCtrl flag, while the letters and the space go with 0.
        for (const char key : std::string("hostname R1\r"))
            console->keyPressed(static_cast<unsigned char>(key), key < 32 ? CommandSet::Key::kCtrl : 0);
        ASSERT_EQ(router->getHostName(), "R1");
        EXPECT_EQ(console->getPrompt(), "R1(config)#");
        window->updateNetworkInfo(QStringLiteral("<b>Lab</b> of two desks"));
    }

    // Reads everything from the live network, view and document, and keeps copies only. A picture
    // taken before a save therefore stays valid after that document has been replaced.
    CLabPicture picture() const
    {
        CLabPicture seen;
        for (unsigned int i = 0; i < network()->getNumberOfDevices(); ++i) {
            Device::CDevice* device = network()->getDeviceByIndex(i);
            CComponentItem* icon = view()->findComponentItem(device);
            // The centre comes from the icon in the view, not from the device, so the comparison
            // covers what the user sees.
            seen.devices[device->getName()] = { device->getDescriptor()->getModel(),
                icon ? icon->centrePoint() : QPointF(-1, -1) };
            for (int p = 0; p < device->getPortCount(); ++p) {
                auto* host = dynamic_cast<Port::CHostPort*>(device->getPortAt(p));
                // A default-built CIpAddress stands for "no address set", so such ports are
                // skipped.
                if (host && host->getIpAddress() != CIpAddress())
                    seen.addresses[device->getName().toStdString() + ":" + host->getName()]
                        = host->getIpAddress().toString() + "/" + host->getSubnetMask().toString();
            }
            if (auto* pc = dynamic_cast<Device::CPc*>(device))
                seen.gateways[device->getName()] = pc->getDefaultGateway().toString();
            if (auto* halvo = dynamic_cast<Device::CHalvoDevice*>(device))
                seen.hostNames[device->getName()] = halvo->getHostName();
        }
        for (unsigned int i = 0; i < network()->getNumberOfLinks(); ++i) {
            auto* cable = dynamic_cast<Link::CCable*>(network()->getLinkAt(i));
            if (!cable)
                continue;
            seen.cables.push_back(cable->getFromPort()->getDevice()->getName().toStdString() + ":"
                + cable->getFromPort()->getName() + "-" + cable->getToPort()->getDevice()->getName().toStdString()
                + ":" + cable->getToPort()->getName() + " " + std::to_string(cable->getLinkType()));
        }
        seen.description = window->getNetworkFile()->getDescription();
        return seen;
    }

    // Uses EXPECT throughout, so one run reports every part that differs and not just the first.
    void expectSame(const CLabPicture& a, const CLabPicture& b)
    {
        EXPECT_EQ(a.devices, b.devices);
        EXPECT_EQ(a.cables, b.cables);
        EXPECT_EQ(a.addresses, b.addresses);
        EXPECT_EQ(a.gateways, b.gateways);
        EXPECT_EQ(a.hostNames, b.hostNames);
        EXPECT_EQ(a.description, b.description);
    }

    // Fires, in order, every timer of the installed document due within the span (its clock stands still
    // while paused).
    void runSeconds(std::uint32_t seconds)
    {
        // The scheduler counts in milliseconds: 20 seconds advance it by 20000.
        window->getNetworkFile()->getScheduler()->advance(seconds * 1000);
        // Delivers the events that the timers posted to Qt's queue, so that their effects are in
        // place before the caller looks.
        QCoreApplication::sendPostedEvents();
    }

    // New (not saving what is shown), then File > Open of the path.
    bool reopen(const QString& path)
    {
        // Queued before fileNew, which asks its question during the call.
        prompt.answers.push_back(1);
        // Clearing the lab first means that what picture sees afterwards can only have come from
        // the file.
        window->fileNew();
        return window->fileOpen(path);
    }

    // Hands out the queued answers and records each message box in calls, where the tests read its
    // caption and text.
    GuiKit::CRecordingPrompt prompt;
    // Supplies the queued names when the window asks for a file name, so no dialog has to be
    // worked by hand.
    GuiKit::CRecordingSeam seam;
    QString directory;
};

// Checks the saved file layer by layer, from scramble to length, zlib stream and XML, then opens
// the same text in three forms: as saved, in a container built here, and as bare XML.
TEST_F(NetworkFileLab, TheLabIsSavedAsLabCxnInTheStoredFormAndOpensAgainInEveryForm)
{
    buildLab();
    const CLabPicture saved = picture();
    ASSERT_EQ(saved.devices.size(), 4u);
    ASSERT_EQ(saved.addresses.size(), 3u);
    EXPECT_EQ(saved.gateways.at("PC0"), "10.0.0.1");
    EXPECT_EQ(saved.gateways.at("PC1"), "10.0.0.1");
    EXPECT_EQ(saved.hostNames.at("R1"), "R1");

    // Given without an extension on purpose: the save is expected to add ".cxn".
    seam.fileNames.push_back(directory + "/lab");
    ASSERT_TRUE(window->fileSaveAs());
    const QString path = directory + "/lab.cxn";
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(window->windowTitle(), applicationBanner() + " - " + path);

    // Unscrambled: the length of the text with its zero byte, then exactly zlib's compress of it.
    const QByteArray unscrambled = Documents::scramble(readAll(path));
    const auto unpacked = Documents::unpack(readAll(path), Documents::EContainer::eDocument, nullptr);
    ASSERT_TRUE(unpacked);
    const QByteArray text = Documents::textBeforeZero(*unpacked);
    const QByteArray withZero = text + QByteArray(1, '\0');
    // Shows that the text ends in exactly one zero byte with nothing after it.
    EXPECT_EQ(*unpacked, withZero);
    EXPECT_EQ(bigEndian(unscrambled), static_cast<quint32>(withZero.size()));
    // The compressed stream starts after the 4-byte length. An exact match also holds the program
    // to zlib's default level, since another level could give different bytes that unpack just as
    // well.
    EXPECT_EQ(unscrambled.mid(4), zlibCompress(withZero));

    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(text));
    QStringList children;
    for (QDomElement child = doc.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        children << child.tagName();
    // The lists are compared in order, so the sequence of the sections counts as well as their
    // presence.
    EXPECT_EQ(children, QStringList({ "VERSION", "NETWORK", "SCENARIOSET", "OPTIONS", "PHYSICALWORKSPACE", "FILTERS",
                            "CLUSTERS", "LINES", "RECTANGLES", "ELLIPSES" }));
    const QDomNamedNodeMap filters = doc.documentElement().firstChildElement("FILTERS").attributes();
    ASSERT_EQ(filters.count(), 16);
    for (int i = 0; i < filters.count(); ++i)
        EXPECT_EQ(filters.item(i).nodeValue(), "yes") << filters.item(i).nodeName().toStdString();

    // Closed and opened again in a new document: the same devices, places, cables, settings and description.
    ASSERT_TRUE(reopen(path));
    expectSame(picture(), saved);
    EXPECT_EQ(window->getNetworkFile()->getFilePath(), path);

    // The container Python builds the same way, and a plain-XML copy.
    writeAll(directory + "/python.cxn", pythonContainer(withZero));
    ASSERT_TRUE(reopen(directory + "/python.cxn"));
    expectSame(picture(), saved);
    // Written without the closing zero, the scramble or the compression, so the reader must tell
    // bare XML from a container.
    writeAll(directory + "/plain.cxn", text);
    ASSERT_TRUE(reopen(directory + "/plain.cxn"));
    expectSame(picture(), saved);
}

// A network document written without the program's workspace, as a tool or a benchmark writes one, opens in
// the program: the devices stand in rows at the top of the logical view, cabled, in a tree of clusters as new.
TEST_F(NetworkFileLab, AFileWrittenWithoutTheProgramsWorkspaceOpensWithItsDevicesInRows)
{
    const QString path = directory + QStringLiteral("/headless.cxn");
    {
        // The window is the host again however this block ends, once the document has gone.
        struct CHeadless : CDocumentHost
        {
            explicit CHeadless(CDocumentHost* window)
                : window(window)
            {
                setDocumentHost(this);
            }
            ~CHeadless() override
            {
                // The document goes first, while this object is still the host. Left to the
                // member's own destructor, it would go after the window had become the host again.
                document.reset();
                setDocumentHost(window);
            }
            CDocumentHost* window;
            std::unique_ptr<CNetworkFile> document;
        } headless(window.get());
        headless.document = std::make_unique<CNetworkFile>();
        CNetworkFile& document = *headless.document;
        installEngineParts(&document);
        CNetwork& built = *document.getNetwork();
        // The order matters: the router gets index 0, the switch 1 and the PC 2, and the lookups
        // by index below and after the reopening depend on it.
        const std::pair<int, const char*> rows[] = { { Device::eRouter, "Router-CX" }, { Device::eSwitch, "7134-86" },
            { Device::ePc, "PC-CX" } };
        for (const auto& [type, name] : rows) {
            Device::CDevice* device = Device::createDevice(type, name);
            ASSERT_NE(device, nullptr) << name;
            built.addDevice(device);
        }
        const auto firstFast = [](Device::CDevice* device) -> Port::CPort* {
            for (int i = 0; i < device->getPortCount(); ++i)
                if (device->getPortAt(i)->getName().rfind("FastEthernet", 0) == 0)
                    return device->getPortAt(i);
            return nullptr;
        };
        Port::CPort* pcPort = firstFast(built.getDeviceByIndex(2));
        Port::CPort* switchPort = firstFast(built.getDeviceByIndex(1));
        ASSERT_TRUE(pcPort && switchPort);
        // Held by the unique_ptr until addLink, so a failed connection does not leak the cable.
        auto cable = std::make_unique<Link::CCopper>(Link::CCopper::eStraightThrough, 0);
        // The PC's port is given first and so is the "from" end, which the check after the
        // reopening expects.
        ASSERT_TRUE(cable->connectPorts(pcPort, switchPort)) << pcPort->getName() << " " << switchPort->getName();
        built.addLink(cable.release());
        auto* host = dynamic_cast<Port::CHostPort*>(pcPort);
        ASSERT_NE(host, nullptr);
        host->setIpAddress(CIpAddress("10.0.0.2"), CIpAddress("255.255.255.0"));
        const bool saved = document.saveFile(path);
        // Done before the result is checked, because a failed ASSERT returns at once and would
        // leave the engine parts installed for a document about to be destroyed.
        installEngineParts(nullptr);
        ASSERT_TRUE(saved);
    }
    // If the file is refused, the text of the last message box is printed as the reason.
    ASSERT_TRUE(reopen(path)) << (prompt.calls.empty() ? std::string() : prompt.calls.back().text.toStdString());
    ASSERT_EQ(network()->getNumberOfDevices(), 3u);
    ASSERT_EQ(network()->getNumberOfLinks(), 1u);
    EXPECT_EQ(view()->rootCluster()->getId(), QStringLiteral("1-1"));
    EXPECT_EQ(view()->rootCluster()->getName(), QStringLiteral("Root"));
    std::vector<QPointF> centres;
    for (unsigned int i = 0; i < 3; ++i) {
        CComponentItem* icon = view()->findComponentItem(network()->getDeviceByIndex(i));
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isVisible());
        centres.push_back(icon->centrePoint());
    }
    // One row in the order of the devices, 80 apart: device i is centred at x = 60 + 80 * i, so
    // the PC, index 2, is at 220.
    EXPECT_EQ(centres, (std::vector<QPointF> { { 60, 60 }, { 140, 60 }, { 220, 60 } }));
    auto* cable = dynamic_cast<Link::CCable*>(network()->getLinkAt(0));
    ASSERT_NE(cable, nullptr);
    auto* pc = dynamic_cast<Port::CHostPort*>(cable->getFromPort());
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(pc->getDevice(), network()->getDeviceByIndex(2));
    EXPECT_EQ(pc->getIpAddress(), CIpAddress("10.0.0.2"));
    EXPECT_EQ(view()->linkItems().size(), 1u);
}

// Tries three kinds of damage, each caught at a different depth: the container's length, the zlib
// stream, and the version inside a sound container.
TEST_F(NetworkFileLab, AFileItRefusesLeavesTheLabInstalled)
{
    buildLab();
    const CLabPicture saved = picture();
    seam.fileNames.push_back(directory + "/lab.cxn");
    ASSERT_TRUE(window->fileSaveAs());
    const QByteArray stored = readAll(directory + "/lab.cxn");
    const QByteArray text = Documents::textBeforeZero(
        *Documents::unpack(stored, Documents::EContainer::eDocument, nullptr));

    QByteArray flipped = Documents::scramble(stored);
    // The middle byte lies well past the 4-byte length, so the damage falls in the compressed
    // data. One bit is changed and the size stays the same, so the scramble keys still fit.
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x10);
    QByteArray newer = text;
    // Depends on the saved text holding exactly this version element; otherwise nothing would be
    // replaced, the file would open and the case would fail.
    newer.replace("<VERSION>4.1</VERSION>", "<VERSION>4.2</VERSION>");
    const std::pair<const char*, QByteArray> cases[] = {
        { "cut in half", stored.left(stored.size() / 2) },
        { "a flipped byte in the zlib stream", Documents::scramble(flipped) },
        { "version 4.2", Documents::pack(newer + QByteArray(1, '\0')) },
    };
    CNetworkFile* lab = window->getNetworkFile();
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // Emptied for each case, so the box checked below belongs to this file and not to the one
        // before.
        prompt.calls.clear();
        writeAll(directory + "/bad.cxn", bytes);
        EXPECT_FALSE(window->fileOpen(directory + "/bad.cxn"));
        ASSERT_FALSE(prompt.calls.empty());
        EXPECT_EQ(prompt.calls.back().caption, "Invalid File -- Corvalumenix 4.11");
        // The lab is installed again, whole, and the window shows it.
        EXPECT_EQ(window->getNetworkFile(), lab);
        EXPECT_EQ(network()->getNumberOfDevices(), 4u);
        expectSame(picture(), saved);
        // No wait cursor may be left behind when opening ends early.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// Mutated copies of the saved lab opened from File > Open, with the real devices and workspace: each opens or
// is refused with the box, and a refused one leaves the lab installed and whole.
TEST_F(NetworkFileLab, MutatedLabFilesOpenOrAreRefusedAndARefusalLeavesTheLab)
{
    buildLab();
    seam.fileNames.push_back(directory + "/lab.cxn");
    ASSERT_TRUE(window->fileSaveAs());
    const QByteArray stored = readAll(directory + "/lab.cxn");
    const QByteArray text = Documents::textBeforeZero(
        *Documents::unpack(stored, Documents::EContainer::eDocument, nullptr));
    // The lab is read back before its picture is taken, so every later comparison is between
    // networks that came from the same file.
    ASSERT_TRUE(reopen(directory + "/lab.cxn"));
    const CLabPicture saved = picture();
    ::Test::CMutator random(::Test::fuzzSeed(101));
    const int rounds = ::Test::fuzzRounds(18);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        const int form = random.draw(4);
        // Form 0 damages the stored container itself, which mostly tests the unpacking. Form 1
        // damages the text and packs it properly, so the damage reaches the XML reader. The
        // remaining values, half of the draws, write the damaged text as bare XML.
        writeAll(directory + "/mutated.cxn", form == 0 ? random.bytes(stored)
                : form == 1                            ? Documents::pack(Documents::terminated(random.text(text)))
                                                       : random.text(text));
        // Taken anew in each round, since a reopen in the round before put another document in
        // place.
        CNetworkFile* lab = window->getNetworkFile();
        prompt.calls.clear();
        if (window->fileOpen(directory + "/mutated.cxn")) {
            // A file that opens must also run: the timers of the damaged network are fired for 30
            // simulated seconds, to bring out trouble that loading alone would not show.
            runSeconds(30);
            // Back to the lab for the next round.
            ASSERT_TRUE(reopen(directory + "/lab.cxn"));
            expectSame(picture(), saved);
            continue;
        }
        ASSERT_FALSE(prompt.calls.empty());
        EXPECT_EQ(window->getNetworkFile(), lab);
        expectSame(picture(), saved);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// Undoes the options container by hand and compares it with zlib's output, then reads the settings
// through COptions to check the defaults.
TEST_F(NetworkFileLab, TheOptionsFileOfTheFirstStartIsTheComplementedContainerOfZlibsCompress)
{
    // The first start (this process's) found no "CX4.conf" and wrote the defaults.
    const QString path = COptions::optionsPath(COptions::applicationDirectory());
    const QByteArray stored = readAll(path);
    ASSERT_FALSE(stored.isEmpty());
    QByteArray plain = stored;
    // The complement lies over the whole file, length included. It is an XOR with 0xFF, so doing
    // it before or after the scramble gives the same bytes.
    for (char& byte : plain)
        byte = static_cast<char>(~byte);
    plain = Documents::scramble(plain);
    const auto text = Documents::unpack(stored, Documents::EContainer::eOptions, nullptr);
    ASSERT_TRUE(text);
    EXPECT_EQ(bigEndian(plain), static_cast<quint32>(text->size()));
    EXPECT_EQ(plain.mid(4), zlibCompress(*text));
    EXPECT_TRUE(text->startsWith("<OPTIONS>"));

    // It reads back to the defaults it was written with.
    COptions reread(QString(), COptions::applicationDirectory());
    EXPECT_TRUE(reread.isAnimationOn() && reread.isAutoDock() && reread.isLogging() && reread.isLinkLightsShown());
    // Checked before setPassword below, which changes this same object.
    EXPECT_FALSE(reread.hasPassword());
    EXPECT_EQ(reread.getLanguage(), "default.cxl");
    EXPECT_EQ(reread.getBackgrounds().size(), 8);
    EXPECT_EQ(reread.getFileMenuFont(), (COptions::CFont { "Tahoma", 8 }));
    EXPECT_EQ(reread.getTabSwitchFont(), (COptions::CFont { "Verdana", 10 }));
    reread.setPassword(QStringLiteral("lab"));
    // The stored value starts with a scheme mark, so it is not the typed word itself;
    // checkPassword is given the typed word.
    EXPECT_TRUE(reread.getStoredPassword().startsWith("$1$"));
    EXPECT_TRUE(reread.checkPassword(QStringLiteral("lab")));
}

} // namespace

} // namespace NetworkFileLabCases
