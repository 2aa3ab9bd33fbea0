/*
 * Drives the document class through its whole life: a small lab is built, saved in the packed
 * form, opened again, damaged, refused and destroyed. The fixture's recording host and prompt take
 * the place of the main window and its message boxes, so tests can check what was asked and what
 * was installed. Round trips run from buildLab through saveFile and open to expectLab, which
 * compares the result with what buildLab put in. Damaged input is made by editing the bytes or the
 * unpacked text of a saved lab and writing them back. Several tests keep one document installed in
 * the host to show that opening another leaves it in place.
 */
#include "documents/Container.h"
#include "documents/NetworkFile.h"
#include "documents/Options.h"
#include "engine/core/EventFilter.h"
#include "engine/core/Scenario.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Simulation.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/protocols/rip/RipFilter.h"
#include "engine/protocols/transport/TransportFilters.h"
#include "tests/documents/DocumentsKit.h"
#include "tests/support/Mutator.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ProgramFolder.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace NetworkFileCases {

namespace {

using DocumentsKit::freshDirectory;

using Test::readAll;
using Test::writeAll;

// The text a stored network file holds, without its zero byte.
QByteArray storedText(const QString& path)
{
    // A file that does not unpack gives an empty array, so a caller sees the same as for an empty
    // text.
    const auto text = Documents::unpack(readAll(path), Documents::EContainer::eDocument, nullptr);
    return text ? Documents::textBeforeZero(*text) : QByteArray();
}

QStringList rootChildren(const QDomDocument& doc)
{
    QStringList names;
    // Stepping by element skips text and comments, so the list holds tag names alone, in document
    // order.
    for (QDomElement child = doc.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

class NetworkFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The options folder has to be set before the options are first asked for, so this comes
        // before the catalogue and the test's own folder.
        DocumentsKit::applicationDirectory();
        DocumentsKit::registerLabKinds();
        directory = freshDirectory();
    }

    // R1, S1, PC0 and PC1, each end device cabled to the switch and the switch to the router.
    void buildLab(CNetworkFile& document)
    {
        CNetwork& network = *document.getNetwork();
        // The order of these four calls fixes the indexes that expectLab checks: R1 is 0, S1 is 1,
        // PC0 is 2 and PC1 is 3.
        Device::CDevice* r1 = DocumentsKit::addDevice(network, Device::eRouter, "5453QV", "R1");
        Device::CDevice* s1 = DocumentsKit::addDevice(network, Device::eSwitch, "7134-86", "S1");
        Device::CDevice* pc0 = DocumentsKit::addDevice(network, Device::ePc, "PC-CX", "PC0");
        Device::CDevice* pc1 = DocumentsKit::addDevice(network, Device::ePc, "PC-CX", "PC1");
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(r1 && s1 && pc0 && pc1);
        pc0->setDescription("first desk");
        DocumentsKit::cable(network, pc0, s1);
        DocumentsKit::cable(network, pc1, s1);
        // Made last, so it is link 2, the one whose two ends expectLab looks at: from S1, to R1.
        DocumentsKit::cable(network, s1, r1);
        ASSERT_EQ(network.getNumberOfLinks(), 3u);
        // The angle brackets have to be escaped in the file, so getting this text back unchanged
        // shows that markup is carried as text.
        document.setDescription("<b>Lab</b> one");
    }

    // Opens the file into a new document the way the main window does; null when it cannot.
    std::unique_ptr<CNetworkFile> open(const QString& path)
    {
        auto document = std::make_unique<CNetworkFile>();
        if (!document->openFile(path)) {
            // The reason is copied out here because the document that holds it is destroyed on
            // return.
            lastError = document->getLastError();
            return nullptr;
        }
        return document;
    }

    void expectLab(const CNetworkFile& document)
    {
        const CNetwork& network = *document.getNetwork();
        ASSERT_EQ(network.getNumberOfDevices(), 4u);
        const char* names[] = { "R1", "S1", "PC0", "PC1" };
        const int types[] = { Device::eRouter, Device::eSwitch, Device::ePc, Device::ePc };
        // The index order is checked along with names and types, so a reader that reorders devices
        // fails here.
        for (unsigned int i = 0; i < 4; ++i) {
            EXPECT_EQ(network.getDeviceByIndex(i)->getName(), names[i]);
            EXPECT_EQ(network.getDeviceByIndex(i)->getDeviceType(), types[i]);
        }
        EXPECT_EQ(network.getDevice("PC0")->getDescription(), "first desk");
        ASSERT_EQ(network.getNumberOfLinks(), 3u);
        auto* link = dynamic_cast<Link::CCable*>(network.getLinkAt(2));
        // The cast gives null for a link of another kind, and the assert stops before it is used.
        ASSERT_TRUE(link);
        EXPECT_EQ(link->getFromPort()->getDevice(), network.getDevice("S1"));
        EXPECT_EQ(link->getToPort()->getDevice(), network.getDevice("R1"));
        EXPECT_EQ(document.getDescription(), "<b>Lab</b> one");
    }

    // Both install themselves process-wide when constructed and withdraw when destroyed. Documents
    // made in a test body are gone before these two, so their destructors still find a host to
    // report to.
    DocumentsKit::CRecordingHost host;
    DocumentsKit::CRecordingPrompt prompt;
    QString directory;
    QString lastError;
};

TEST_F(NetworkFile, ANewDocumentHasItsParts)
{
    CNetworkFile document;
    EXPECT_EQ(document.getNetwork()->getNumberOfDevices(), 0u);
    ASSERT_EQ(document.getScenarioSet()->getScenarioCount(), 1);
    EXPECT_EQ(document.getScenarioSet()->getCurrentScenario()->getName(), "Scenario 0");
    EXPECT_EQ(document.getDescription(), "");
    EXPECT_EQ(document.getFilePath(), "");
    // The addresses are compared: a document does not hold options of its own but refers to the
    // process-wide ones.
    EXPECT_EQ(document.getOptions(), &COptions::instance());
    ASSERT_EQ(document.getFilters()->getCount(), 16);
    // The order matters beyond this test, since others pick filters by index: 0 is ARP, 5 RIP, 6
    // TCP, 7 UDP and 15 DNS.
    const char* names[] = { "ARP", "LNQ", "DHCP", "EIGRP", "ICMP", "RIP", "TCP", "UDP", "VTP", "STP", "OSPF", "DTP",
        "TELNET", "TFTP", "HTTP", "DNS" };
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(document.getFilters()->getFilterAt(i)->getName(), names[i]);
        EXPECT_TRUE(document.getFilters()->getFilterAt(i)->isEnabled());
    }
    ASSERT_TRUE(document.getScheduler());
    EXPECT_TRUE(document.getScheduler()->isRunning());
    // The constructor alone puts the workspace on the host's stack; the document has not been
    // installed with setNetworkFile here.
    EXPECT_EQ(host.stack, std::vector<CNetworkWorkspace*> { document.getWorkspace() });
    EXPECT_TRUE(document.attachToMainWindow());
    // Attaching a second time succeeds as well, and the last record still says connected.
    EXPECT_TRUE(document.attachToMainWindow());
    EXPECT_EQ(host.raised.back(), std::make_pair(document.getWorkspace(), true));
}

TEST_F(NetworkFile, DestroyingTheInstalledDocumentLeavesNothingPointingAtIt)
{
    Simulation::CSimulation simulation;
    // The simulation is process-wide, so the one in place is remembered and put back before the
    // local one goes out of scope.
    Simulation::CSimulation* before = Simulation::getSimulation();
    Simulation::setSimulation(&simulation);
    auto document = std::make_unique<CNetworkFile>();
    host.setNetworkFile(document.get());
    // The simulation panel hands the shown document's filters to the simulation, which every recorded event
    // then passes through.
    simulation.setEventFilter(document->getFilters());
    EXPECT_EQ(Simulation::CScheduler::currentScheduler(), document->getScheduler());
    EXPECT_EQ(CNetwork::currentNetwork(), document->getNetwork());
    // Installing makes the document's scheduler and network the current ones and leaves the
    // scheduler paused.
    EXPECT_TRUE(document->getScheduler()->isPaused());
    // Destroyed while still installed: the host, the current scheduler, the current network and
    // the simulation's filter must each have let go of it, as the next checks show.
    document.reset();
    EXPECT_TRUE(host.stack.empty());
    EXPECT_EQ(host.getNetworkFile(), nullptr);
    EXPECT_EQ(Simulation::CScheduler::currentScheduler(), nullptr);
    EXPECT_EQ(CNetwork::currentNetwork(), nullptr);
    EXPECT_EQ(host.keptCount, -1); // no copied selection to hand over
    EXPECT_EQ(simulation.getEventFilter(), nullptr);
    // Another document's filters stay where they are.
    CNetworkFile other;
    simulation.setEventFilter(other.getFilters());
    {
        // Lives only within these braces. A destructor that cleared the simulation's filters
        // without comparing them with its own would fail the next check.
        CNetworkFile gone;
    }
    EXPECT_EQ(simulation.getEventFilter(), other.getFilters());
    // Taken out by hand while the other document is still alive, so the simulation is not left
    // holding its filters at the end of the test.
    simulation.setEventFilter(nullptr);
    Simulation::setSimulation(before);

    // A base part owns nothing.
    CNetworkFile base(true);
    EXPECT_EQ(base.getNetwork(), nullptr);
    EXPECT_EQ(base.getScheduler(), nullptr);
}

TEST_F(NetworkFile, ReadingWritingAndDestroyingShowTheWaitCursorAndRestoreItOnEveryExit)
{
    auto lab = std::make_unique<CNetworkFile>();
    host.setNetworkFile(lab.get());
    buildLab(*lab);
    ASSERT_TRUE(lab->saveFile(directory + "/lab.cxn"));
    EXPECT_GT(host.waitShown, 0);
    // Equal counts mean that each show was matched by a restore, so the cursor is not left
    // waiting.
    EXPECT_EQ(host.waitRestored, host.waitShown);

    // A file that reads, one refused after the checks and one refused by a part's reader.
    writeAll(directory + "/four.cxn", "<CORVALUMENIX><VERSION>4.1</VERSION><NETWORK/></CORVALUMENIX>");
    // The unpacked text is written back as plain XML, which the reader takes as well, so the model
    // name can be swapped by a simple replace.
    QByteArray badDevice = storedText(directory + "/lab.cxn");
    badDevice.replace("PC-CX", "NO-SUCH-MODEL");
    writeAll(directory + "/bad.cxn", badDevice);
    for (const char* name : { "/lab.cxn", "/four.cxn", "/bad.cxn" }) {
        SCOPED_TRACE(name);
        const int before = host.waitShown;
        // The returned document is dropped at once, so the counts cover its destruction as well as
        // the reading.
        open(directory + name);
        EXPECT_GT(host.waitShown, before);
        EXPECT_EQ(host.waitRestored, host.waitShown);
    }

    // Destroying a document stops its scheduler and clears the animations before its workspace goes.
    host.animationsCleared.clear();
    // Taken while the lab still exists, so it includes the lab's own workspace.
    const std::size_t workspaces = host.stack.size();
    const int before = host.waitShown;
    host.setNetworkFile(nullptr);
    lab.reset();
    // One entry means the animations were cleared once, and its value shows that the workspace was
    // still on the stack then. With the lab alone this is 1, and the stack holds 0 afterwards.
    EXPECT_EQ(host.animationsCleared, std::vector<std::size_t>({ workspaces }));
    EXPECT_EQ(host.stack.size(), workspaces - 1);
    EXPECT_GT(host.waitShown, before);
    EXPECT_EQ(host.waitRestored, host.waitShown);
    EXPECT_EQ(host.waitDeepest, 1); // a destruction or a read shows it once, nested parts do not stack it up
}

// A document that holds a copied selection, as copy and paste leave one.
class CCopyingDocument : public CNetworkFile
{
public:
    // Parses the text into a tree of its own and passes that tree's ownership on together with the
    // count.
    void copy(const QString& text, int count)
    {
        auto doc = std::make_unique<QDomDocument>();
        doc->setContent(text);
        setCopyDocument(std::move(doc), count);
    }
};

TEST_F(NetworkFile, TheMainWindowKeepsTheCopiedSelectionOfADestroyedDocument)
{
    auto document = std::make_unique<CCopyingDocument>();
    document->copy("<COPY><DEVICES/></COPY>", 3);
    document.reset();
    // The host's count starts at -1, so 3 shows that the selection reached it.
    EXPECT_EQ(host.keptCount, 3);
    EXPECT_TRUE(host.keptCopy.contains("<COPY>"));
    // Made after the handover and destroyed at the end of the test, while the host still keeps the
    // copied text.
    CNetworkFile plain;
}

TEST_F(NetworkFile, TheNetworkAloneHasNoLinksOrOtherParts)
{
    CNetworkFile document;
    // The lab has links and a description, so their absence below is the doing of serializeNetwork
    // and not of an empty document.
    buildLab(document);
    const auto doc = document.serializeNetwork();
    EXPECT_EQ(rootChildren(*doc), QStringList({ "VERSION", "NETWORK" }));
    const QDomElement network = doc->documentElement().firstChildElement("NETWORK");
    EXPECT_TRUE(network.firstChildElement("LINKS").isNull());
    EXPECT_TRUE(network.firstChildElement("DESCRIPTION").isNull());
}

TEST_F(NetworkFile, TheStoredTextIsThatOfTheDocumentTree)
{
    // Empty, then the lab with a description XML cannot carry as it is and a cable with a free end, which
    // neither form writes.
    CNetworkFile document;
    // The text writer and the document tree are two ways to the same bytes. They are compared
    // whole, with the closing zero byte, so a difference in a single blank would show.
    EXPECT_EQ(document.serializeText().toStdString(), Documents::documentText(*document.serialize()).toStdString());
    buildLab(document);
    // Mixes control characters, a line end, quotes, markup signs and a private-use character, so
    // that both writers have to encode each of them alike.
    document.setDescription(QStringLiteral("\x03Lab \"two\" & <three>\x03\r\n") + QChar(0xF703));
    auto* loose = new Link::CCopper(Link::CCopper::eStraightThrough, 1);
    // Only the from end is set, so this cable has no port at its other end.
    ASSERT_TRUE(loose->setFromPort(DocumentsKit::freePort(document.getNetwork()->getDevice("S1"))));
    document.getNetwork()->addLink(loose);
    const QByteArray text = document.serializeText();
    EXPECT_EQ(text.toStdString(), Documents::documentText(*document.serialize()).toStdString());
    ASSERT_TRUE(text.endsWith('\0'));
    QDomDocument doc;
    // The closing zero byte is not XML, so the text is cut before it is parsed.
    ASSERT_TRUE(doc.setContent(Documents::textBeforeZero(text)));
    // The network holds four links by now, but only the three that are connected at both ends are
    // written.
    EXPECT_EQ(doc.documentElement().firstChildElement("NETWORK").firstChildElement("LINKS").childNodes().count(), 3);
}

TEST_F(NetworkFile, TheLabIsSavedInTheStoredFormAndOpensAgain)
{
    auto lab = std::make_unique<CNetworkFile>();
    host.setNetworkFile(lab.get());
    buildLab(*lab);
    // The name is given without an extension; the checks below expect ".cxn" to have been added to
    // it.
    ASSERT_TRUE(lab->saveFile(directory + "/lab"));
    const QString path = directory + "/lab.cxn";
    EXPECT_EQ(lab->getFilePath(), path);
    EXPECT_EQ(host.getCaption(), host.applicationTitle() + " - " + path);
    // The file did not exist before, so there was nothing to ask about overwriting.
    EXPECT_TRUE(prompt.calls.empty());

    // Unscrambled, the length field counts the text and its zero byte and the rest is the zlib stream.
    const QByteArray stored = readAll(path);
    // Scrambling undoes itself: the same call that hides the compressed bytes brings them back.
    const QByteArray compressed = Documents::scramble(stored);
    const QByteArray text = storedText(path);
    const auto* head = reinterpret_cast<const unsigned char*>(compressed.constData());
    // qCompress puts the uncompressed length in front as four bytes, highest first. A text of 1000
    // bytes plus its zero gives 0, 0, 3, 233, which is 3 * 256 + 233 = 1001. The bytes are read as
    // unsigned so that values above 127 do not turn negative.
    EXPECT_EQ((head[0] << 24) | (head[1] << 16) | (head[2] << 8) | head[3], text.size() + 1);
    EXPECT_EQ(compressed, qCompress(text + QByteArray(1, '\0')));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(text));
    // The list is compared in order. The first five names are the ones a reader insists on, so
    // they must stay in front.
    EXPECT_EQ(rootChildren(doc),
        QStringList({ "VERSION", "NETWORK", "SCENARIOSET", "OPTIONS", "PHYSICALWORKSPACE", "FILTERS", "CLUSTERS",
            "LINES", "RECTANGLES", "ELLIPSES" }));
    EXPECT_EQ(doc.documentElement().firstChildElement("VERSION").text(), "4.1");
    const QDomElement network = doc.documentElement().firstChildElement("NETWORK");
    // The reader takes a description only when it is the last child of NETWORK, so the writer has
    // to put it there.
    EXPECT_EQ(network.lastChildElement().tagName(), "DESCRIPTION");
    EXPECT_EQ(network.lastChildElement().attribute("translate"), "true");
    const QDomNamedNodeMap filters = doc.documentElement().firstChildElement("FILTERS").attributes();
    EXPECT_EQ(filters.count(), 16);
    for (int i = 0; i < filters.count(); ++i)
        EXPECT_EQ(filters.item(i).nodeValue(), "yes");

    // Opened into a new document, and as a plain-XML copy.
    auto back = open(path);
    ASSERT_TRUE(back) << lastError.toStdString();
    expectLab(*back);
    EXPECT_EQ(back->getVersion(), "4.1");
    EXPECT_EQ(host.getNetworkFile(), lab.get()); // the main window decides what to install
    // The last signal record still belongs to the lab, so opening the second document did not
    // connect that one's workspace.
    EXPECT_EQ(host.raised.back(), std::make_pair(lab->getWorkspace(), true));
    // The same text without packing or scrambling has to open too.
    writeAll(directory + "/plain.cxn", text);
    auto plain = open(directory + "/plain.cxn");
    ASSERT_TRUE(plain) << lastError.toStdString();
    expectLab(*plain);
}

TEST_F(NetworkFile, ALabOfManyPiecesOfTextOpensDeviceByDevice)
{
    // Far more text than the stream hands its reader at once: the pieces meet inside devices.
    auto lab = std::make_unique<CNetworkFile>();
    host.setNetworkFile(lab.get());
    buildLab(*lab);
    CNetwork& network = *lab->getNetwork();
    // Twenty more PCs, PC2 to PC21, which with the four of the lab make the 24 devices counted
    // below.
    for (int i = 2; i < 22; ++i) {
        Device::CDevice* pc = DocumentsKit::addDevice(network, Device::ePc, "PC-CX", QStringLiteral("PC%1").arg(i));
        ASSERT_TRUE(pc);
        // The blanks grow from 2000 for PC2 to 21000 for PC21, 230000 in total, which is more than
        // the 196608 bytes asserted below. The markup signs put escapes among the long runs.
        pc->setDescription(QStringLiteral("desk %1 <%2> & more").arg(i).arg(QString(i * 1000, QLatin1Char(' '))));
    }
    ASSERT_TRUE(lab->saveFile(directory + "/big.cxn"));
    ASSERT_GT(storedText(directory + "/big.cxn").size(), 3 * 64 * 1024);

    auto back = open(directory + "/big.cxn");
    ASSERT_TRUE(back) << lastError.toStdString();
    const CNetwork& opened = *back->getNetwork();
    ASSERT_EQ(opened.getNumberOfDevices(), 24u);
    ASSERT_EQ(opened.getNumberOfLinks(), 3u);
    EXPECT_EQ(opened.getDevice("PC21")->getDescription(),
        QStringLiteral("desk 21 <%1> & more").arg(QString(21 * 1000, QLatin1Char(' '))));
    EXPECT_EQ(back->getDescription(), "<b>Lab</b> one");
    // Comparing the whole text covers each device at once, including those not looked up by name.
    EXPECT_EQ(back->serializeText(), lab->serializeText());
}

TEST_F(NetworkFile, AFileThatPythonBuiltOpens)
{
    // This file was put together outside the program, so it tests the reader without leaning on
    // the document's own writer.
    auto document = open(CX_DOCUMENTS_TEST_DATA "/python-lab.cxn");
    ASSERT_TRUE(document) << lastError.toStdString();
    EXPECT_EQ(document->getDescription(), "Built by Python & zlib");
    // Filters 0 and 15, the first and the last, are off in the file and filter 1 is on, so a
    // reader that ignored the attributes or shifted them by one would fail.
    EXPECT_FALSE(document->getFilters()->getFilterAt(0)->isEnabled());
    EXPECT_TRUE(document->getFilters()->getFilterAt(1)->isEnabled());
    EXPECT_FALSE(document->getFilters()->getFilterAt(15)->isEnabled());
    EXPECT_EQ(document->getScenarioSet()->getScenarioCount(), 1);
}

TEST_F(NetworkFile, AFileItRefusesLeavesTheInstalledDocumentAsItWas)
{
    auto lab = std::make_unique<CNetworkFile>();
    host.setNetworkFile(lab.get());
    buildLab(*lab);
    ASSERT_TRUE(lab->saveFile(directory + "/lab.cxn"));
    const QByteArray stored = readAll(directory + "/lab.cxn");
    QByteArray text = storedText(directory + "/lab.cxn");
    QByteArray flipped = Documents::scramble(stored);
    // The bit is flipped in the unscrambled bytes, which are scrambled again below, so the damage
    // falls inside the compressed stream.
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x01);
    // The first stored byte is the low byte of the size: a stored file can begin with '<'.
    QByteArray angled = Documents::scramble(DocumentsKit::storedBeginningWith('<', text));
    angled[angled.size() / 2] = static_cast<char>(angled[angled.size() / 2] ^ 0x01);
    auto withVersion = [&](const char* version) {
        QByteArray copy = text;
        // Replaces the whole element, so a version with a blank in front reaches the reader
        // exactly as given.
        copy.replace("<VERSION>4.1</VERSION>", QByteArray("<VERSION>") + version + "</VERSION>");
        return copy;
    };
    QByteArray badDevice = text;
    badDevice.replace("PC-CX", "NO-SUCH-MODEL");
    QByteArray badLink = text;
    badLink.replace("eCopper", "eString");
    // Cut before the fifth required child and closed again: the XML is well formed, but only
    // VERSION, NETWORK, SCENARIOSET and OPTIONS are left.
    QByteArray fourChildren = text.left(text.indexOf("<PHYSICALWORKSPACE")) + "</CORVALUMENIX>";
    QByteArray badScenario = text;
    // Adds a second scenario with an unknown PDU type behind the good one, so the refusal comes
    // from the reader of the scenarios.
    badScenario.replace("</SCENARIOSET>",
        "<SCENARIO><NAME>bad</NAME><DESCRIPTION/><PDU><TYPE>nothing</TYPE></PDU></SCENARIO></SCENARIOSET>");
    QByteArray deep = text;
    // The tags are balanced, so an XML parser alone has no complaint; the refusal has to come from
    // a limit on depth.
    deep.replace("<CLUSTERS/>", "<CLUSTERS>" + QByteArray("<C>").repeated(100) + QByteArray("</C>").repeated(100) + "</CLUSTERS>");
    const struct
    {
        const char* what;
        QByteArray bytes;
        // A piece of text that the reason must contain. Any string contains the empty one, so rows
        // with "" only ask that there is some reason.
        const char* reason;
    } cases[] = {
        { "cut in half", stored.left(stored.size() / 2), "" },
        { "a flipped byte in the stream", Documents::scramble(flipped), "corrupted" },
        { "a flipped byte in a stored file that begins with '<'", Documents::scramble(angled), "corrupted" },
        { "version 4.2", Documents::pack(withVersion("4.2") + QByteArray(1, '\0')), "4.2" },
        { "version 4.1 after a blank", withVersion(" 4.1"), " 4.1" },
        { "version 3.2", withVersion("3.2"), "3.2" },
        { "an activity root", QByteArray("<CORVALUMENIX_ACTIVITY><VERSION>4.1</VERSION></CORVALUMENIX_ACTIVITY>"),
            "CORVALUMENIX_ACTIVITY" },
        { "another root", QByteArray("<NETWORK><VERSION>4.1</VERSION></NETWORK>"), "root" },
        { "no children", QByteArray("<CORVALUMENIX/>"), "VERSION" },
        { "four children", fourChildren, "PHYSICALWORKSPACE" },
        { "an unknown model", badDevice, "NO-SUCH-MODEL" },
        { "an unknown cable", badLink, "eString" },
        { "an unreadable scenario", badScenario, "scenarios" },
        { "elements nested 100 deep", deep, "nest deeper" },
        { "an empty file", QByteArray(), "" },
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        writeAll(directory + "/bad.cxn", entry.bytes);
        // The document that failed is already destroyed when this returns, so the checks below
        // also cover what its destructor might have disturbed.
        EXPECT_FALSE(open(directory + "/bad.cxn"));
        EXPECT_FALSE(lastError.isEmpty());
        EXPECT_TRUE(lastError.contains(entry.reason)) << lastError.toStdString();
        EXPECT_EQ(host.getNetworkFile(), lab.get());
        EXPECT_EQ(Simulation::CScheduler::currentScheduler(), lab->getScheduler());
        EXPECT_EQ(CNetwork::currentNetwork(), lab->getNetwork());
        // The pointers alone would not show a lab that was changed in place, so its contents are
        // compared after each refusal too.
        expectLab(*lab);
    }
    EXPECT_FALSE(open(directory + "/does-not-exist.cxn"));
}

// Mutated copies of a saved lab, plain and stored: each opens or is refused with a reason, never crashes, and
// the installed document stays as it was.
TEST_F(NetworkFile, MutatedFilesOpenOrAreRefusedAndLeaveTheInstalledDocument)
{
    auto lab = std::make_unique<CNetworkFile>();
    host.setNetworkFile(lab.get());
    buildLab(*lab);
    ASSERT_TRUE(lab->saveFile(directory + "/lab.cxn"));
    const QByteArray stored = readAll(directory + "/lab.cxn");
    const QByteArray text = storedText(directory + "/lab.cxn");
    ::Test::CMutator mutate(::Test::fuzzSeed(20261218));
    const int rounds = ::Test::fuzzRounds(120);
    for (int round = 0; round < rounds; ++round) {
        QByteArray bytes;
        // Case 0 damages the stored bytes and tests mainly the unpacking. Case 1 damages the text
        // and packs it properly, so the damage gets through to the document's reader. Any other
        // draw gives damaged plain XML.
        switch (mutate.draw(4)) {
        case 0:
            bytes = mutate.bytes(stored);
            break;
        case 1:
            bytes = Documents::pack(Documents::terminated(mutate.text(text)));
            break;
        default:
            bytes = mutate.text(text);
            break;
        }
        // Names the round in a failure message, so that the input that caused it can be found
        // again.
        SCOPED_TRACE(round);
        writeAll(directory + "/mutated.cxn", bytes);
        auto opened = std::make_unique<CNetworkFile>();
        // Either outcome is accepted; only a refusal without a reason counts as a failure.
        if (!opened->openFile(directory + "/mutated.cxn")) {
            EXPECT_FALSE(opened->getLastError().isEmpty());
        }
        opened.reset();
        // ASSERT ends the test at the first round that disturbs the installed document, before
        // later rounds overwrite the file that did it.
        ASSERT_EQ(host.getNetworkFile(), lab.get());
        ASSERT_EQ(CNetwork::currentNetwork(), lab->getNetwork());
    }
    // The contents are compared once, after the last round; within the loop only the pointers are
    // checked.
    expectLab(*lab);
}

TEST_F(NetworkFile, SavingOverAFileAsksFirst)
{
    CNetworkFile document;
    const QString path = directory + "/kept.cxn";
    writeAll(path, "old");
    // 1 is the index of "&No" and -1 stands for no button; both must leave the file and the
    // document's path as they were.
    for (const int answer : { 1, -1 }) {
        prompt.answers = { answer };
        EXPECT_FALSE(document.saveFile(path));
        EXPECT_EQ(readAll(path), "old");
        EXPECT_EQ(document.getFilePath().toStdString(), "");
    }
    // Two saves were tried and two calls recorded, so each asked once and no error box followed
    // the refusal.
    ASSERT_EQ(prompt.calls.size(), 2u);
    EXPECT_EQ(prompt.calls[0].caption, "Overwrite File?");
    EXPECT_EQ(prompt.calls[0].text, "Overwrite\n'" + path + "'?");
    EXPECT_EQ(prompt.calls[0].buttons, QStringList({ "&Yes", "&No" }));
    // Default and escape both point at "&No", so neither way of brushing the question aside
    // overwrites the file.
    EXPECT_EQ(prompt.calls[0].defaultButton, 1);
    EXPECT_EQ(prompt.calls[0].escapeButton, 1);
    prompt.answers = { 0 };
    EXPECT_TRUE(document.saveFile(path));
    EXPECT_NE(readAll(path), "old");
    EXPECT_EQ(document.getFilePath(), path);

    // ".cxn" is appended unless the name ends in it exactly.
    EXPECT_TRUE(document.saveFile(directory + "/Upper.CXN"));
    EXPECT_TRUE(QFile::exists(directory + "/Upper.CXN.cxn"));
}

// A name that could not be written does not become the document's: its file and the window's title stay.
TEST_F(NetworkFile, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept)
{
    CNetworkFile document;
    // The folder does not exist and saving does not create it, which makes the write fail.
    const QString path = directory + "/missing/lab.cxn";
    EXPECT_FALSE(document.saveFile(path));
    ASSERT_EQ(prompt.calls.size(), 1u);
    EXPECT_EQ(prompt.calls[0].kind, "critical");
    EXPECT_EQ(prompt.calls[0].caption, "No Write Permission");
    EXPECT_EQ(prompt.calls[0].text, "Unable to write to file \n'" + path + "'");
    EXPECT_EQ(document.getFilePath().toStdString(), "");
    const QString own = directory + "/own.cxn";
    ASSERT_TRUE(document.saveFile(own));
    // Taken after a save that worked, so the caption carries the document's own file name and the
    // failed save below must not replace it.
    const QString caption = host.getCaption();
    EXPECT_FALSE(document.saveFile(path));
    EXPECT_EQ(document.getFilePath().toStdString(), own.toStdString());
    EXPECT_EQ(host.getCaption().toStdString(), caption.toStdString());
}

TEST_F(NetworkFile, AWriteCutShortIsReportedAndTheOldFileKept)
{
    CNetworkFile document;
    buildLab(document);
    const QString path = directory + "/lab.cxn";
    ASSERT_TRUE(document.saveFile(path));
    const QByteArray saved = readAll(path);
    // The saved file has to be longer than the cap set below, or the second write would simply
    // succeed.
    ASSERT_GT(saved.size(), 64);
    prompt.calls.clear();
    // The file exists by now, so the save first asks about overwriting; 0 is "&Yes" and lets it go
    // on to the write.
    prompt.answers = { 0 };
    bool written = true;
    {
        // The cap holds for the whole process, so it is confined to these braces and is gone
        // before the file is read back and results are reported.
        DocumentsKit::CFileSizeLimit limit(64);
        written = document.saveFile(path);
    }
    EXPECT_FALSE(written);
    // Writing straight over the old file would have left at most 64 bytes of it, so equal bytes
    // show that the old contents were not touched.
    EXPECT_EQ(readAll(path), saved);
    ASSERT_FALSE(prompt.calls.empty());
    EXPECT_EQ(prompt.calls.back().kind, "critical");
    EXPECT_EQ(prompt.calls.back().caption, "No Write Permission");
    EXPECT_EQ(prompt.calls.back().text, "Unable to write to file \n'" + path + "'");
}

TEST_F(NetworkFile, APartThatFailsToWriteItselfLeavesTheSavedFileWhole)
{
    CNetworkFile document;
    buildLab(document);
    const QString path = directory + "/lab.cxn";
    ASSERT_TRUE(document.saveFile(path));
    const QByteArray saved = readAll(path);
    // Set after the first save and long after the workspace was made; it takes effect because the
    // workspace refers to this very flag.
    host.throwOnSave = true;
    prompt.answers = { 0 };
    EXPECT_FALSE(document.saveFile(path));
    // The text of the exception thrown by the part has to come through to the document's last
    // error.
    EXPECT_TRUE(document.getLastError().contains("The rack view lost its place.")) << document.getLastError().toStdString();
    EXPECT_EQ(readAll(path), saved);
    host.throwOnSave = false;
}

// The process works in the folder while this lives; the folder before comes back however the test ends.
class CWorkingFolder
{
public:
    explicit CWorkingFolder(const QString& folder) { QDir::setCurrent(folder); }
    ~CWorkingFolder() { QDir::setCurrent(m_before); }
    CWorkingFolder(const CWorkingFolder&) = delete;
    CWorkingFolder& operator=(const CWorkingFolder&) = delete;

private:
    // Initialised before the constructor's body runs, so it holds the folder from before the
    // change.
    const QString m_before = QDir::currentPath();
};

// Every file below the folder, by its path from there, with its bytes.
std::map<std::string, std::string> filesBelow(const QString& folder)
{
    // A map is sorted by path, so two listings compare equal whatever order the folder is walked
    // in.
    std::map<std::string, std::string> files;
    // Hidden files are included, so a temporary file left behind under a name with a leading dot
    // would show up as a difference.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[QDir(folder).relativeFilePath(path).toStdString()] = readAll(path).toStdString();
    }
    return files;
}

// The program's help folder is put back by every build and its labs are opened by the next student: a save
// never writes there, whichever way the path leads in, and is refused as a file that cannot be written.
TEST_F(NetworkFile, ASaveIntoTheProgramsHelpFolderIsRefusedHoweverThePathLeadsThere)
{
    const ::Test::CProgramFolder program;
    // The help folder stands elsewhere and is reached by a link, as an installed copy may be.
    const QString shipped = program.root() + "/shipped";
    ASSERT_TRUE(QDir().rename(program.help(), shipped));
    ASSERT_TRUE(QFile::link(shipped, program.help()));
    writeAll(program.labs() + "/vlans.cxn", "shipped lab");
    // Taken after the lab was put in place, with the bytes of each file, so both a new file and a
    // changed one would be noticed.
    const std::map<std::string, std::string> before = filesBelow(shipped);
    const QString elsewhere = freshDirectory();
    // Three ways in from outside: a link to the labs folder, one to a lab that exists and one to a
    // lab that does not. The last points at nothing yet, but writing through it would create the
    // file in the help folder.
    ASSERT_TRUE(QFile::link(program.labs(), elsewhere + "/mine"));
    ASSERT_TRUE(QFile::link(program.labs() + "/vlans.cxn", elsewhere + "/vlans.cxn"));
    ASSERT_TRUE(QFile::link(program.labs() + "/fresh.cxn", elsewhere + "/fresh.cxn"));
    // Declared after the program folder and so destroyed before it: the process has left that
    // folder by the time the program folder goes.
    const CWorkingFolder working(program.bin());
    ASSERT_EQ(QDir::currentPath(), program.bin());

    struct CRow
    {
        const char* how;
        QString path;
    };
    // The row that goes up from a linked folder is the subtle one. The system follows the link
    // before it applies "..", so elsewhere/mine/../beside.cxn lands above the labs, inside the
    // help folder. Shortening the path as text would give elsewhere/beside.cxn, which looks
    // harmless.
    const CRow refused[] = {
        { "over the lab", program.labs() + "/vlans.cxn" },
        { "a new file beside it", program.labs() + "/mine.cxn" },
        { "into the help folder itself", program.help() + "/mine.cxn" },
        { "by the help folder's real place", shipped + "/default/labs/real.cxn" },
        { "up from the program's folder", program.bin() + "/../help/default/labs/../labs/up.cxn" },
        { "relative to the working folder", "../help/default/labs/relative.cxn" },
        { "through a linked folder", elsewhere + "/mine/linked.cxn" },
        { "up from a linked folder, which leads above its target", elsewhere + "/mine/../beside.cxn" },
        { "through a link to the lab", elsewhere + "/vlans.cxn" },
        { "through a link to a lab not yet there", elsewhere + "/fresh.cxn" },
    };
    for (const CRow& row : refused) {
        SCOPED_TRACE(row.how);
        CNetworkFile document;
        document.setDescription("Finished by a student");
        prompt.calls.clear();
        // Assigned afresh for each row, since a path with no file behind it may ask nothing and
        // leave its answer in the queue.
        prompt.answers = { 0 }; // "Yes" to overwriting, when asked
        EXPECT_FALSE(document.saveFile(row.path));
        EXPECT_EQ(filesBelow(shipped), before);
        // back() must not be called on an empty list, so a save without any message is reported
        // here and the loop goes on to the next row.
        if (prompt.calls.empty()) {
            ADD_FAILURE() << "Saved without a word";
            continue;
        }
        EXPECT_EQ(prompt.calls.back().kind, "critical");
        EXPECT_EQ(prompt.calls.back().caption, "No Write Permission");
        EXPECT_EQ(prompt.calls.back().text.toStdString(), ("Unable to write to file \n'" + row.path + "'").toStdString());
        EXPECT_EQ(document.getFilePath().toStdString(), "");
    }
    // Beside the help folder, and in a folder whose name only begins like it, saving works as ever.
    ASSERT_TRUE(QDir().mkpath(program.root() + "/helpers"));
    // The second path is relative, which shows that such paths are not refused as a kind, and
    // "helpers" would be refused by a plain comparison of leading characters.
    for (const QString& path : { QString(elsewhere + "/saved.cxn"), QString("../helpers/saved.cxn") }) {
        SCOPED_TRACE(path.toStdString());
        CNetworkFile document;
        EXPECT_TRUE(document.saveFile(path));
        EXPECT_TRUE(QFileInfo::exists(path));
    }
    EXPECT_EQ(filesBelow(shipped), before);
}

TEST_F(NetworkFile, TextsXmlCannotCarryComeBackFromTheFile)
{
    auto document = std::make_unique<CNetworkFile>();
    // XML 1.0 has no way to write most control characters, not even as numeric references, so this
    // text returns whole only if the document encodes such characters itself.
    const QString banner = QStringLiteral("\x03Authorised access only\x03\r\n") + QChar(0xF703) + QChar(0xF720);
    document->setDescription(banner);
    // A scenario's name goes through a different part of the file than the description, so it is
    // tested separately.
    document->getScenarioSet()->getScenarioAt(0)->setName("Scenario\x01");
    ASSERT_TRUE(document->saveFile(directory + "/banner.cxn"));
    auto back = open(directory + "/banner.cxn");
    ASSERT_TRUE(back) << lastError.toStdString();
    EXPECT_EQ(back->getDescription(), banner);
    EXPECT_EQ(back->getScenarioSet()->getScenarioAt(0)->getName(), "Scenario\x01");
}

TEST_F(NetworkFile, FiltersAreWrittenBySourceNameAndReadByEitherName)
{
    CNetworkFile document;
    // Index 5 is RIP, which has to appear as "no" in the file while its neighbours stay "yes".
    document.getFilters()->getFilterAt(5)->setEnabled(false);
    const auto doc = document.serialize();
    const QDomElement filters = doc->documentElement().firstChildElement("FILTERS");
    EXPECT_EQ(filters.attribute("RIP"), "no");
    EXPECT_EQ(filters.attribute("ARP"), "yes");
    // The documents never carry the options password.
    COptions::instance().setPassword("guarded");
    const auto withPassword = document.serialize();
    EXPECT_TRUE(withPassword->documentElement().firstChildElement("OPTIONS").firstChildElement("PASS").text().isEmpty());
    // The options are shared by the whole process, so the password is cleared again for the tests
    // that follow.
    COptions::instance().setPassword("");

    QByteArray text = doc->toByteArray();
    // An older file: "Yes" in another case, a missing attribute, an unknown value.
    text.replace("ARP=\"yes\"", "ARP=\"Yes\"");
    text.replace("DNS=\"yes\"", "");
    text.replace("TCP=\"yes\"", "TCP=\"maybe\"");
    writeAll(directory + "/filters.cxn", text);
    auto back = open(directory + "/filters.cxn");
    ASSERT_TRUE(back) << lastError.toStdString();
    // Only an exact "yes" switches a filter on. Filter 0 is off because "Yes" differs in case, 5
    // was saved as "no", 6 says "maybe" and 15 has no attribute at all.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(back->getFilters()->getFilterAt(i)->isEnabled(), i != 0 && i != 5 && i != 6 && i != 15) << i;
}

TEST_F(NetworkFile, TheRipTcpAndUdpRowsAreTheProtocolsOwnFiltersAndTheirTicksSurviveSaveAndOpen)
{
    // Each of the three is on by itself once, so two rows that were swapped would be noticed; the
    // last case has them all off.
    const struct {
        bool rip, tcp, udp;
    } cases[] = { { true, false, false }, { false, true, false }, { false, false, true }, { false, false, false } };
    for (const auto& ticks : cases) {
        SCOPED_TRACE(::testing::Message() << ticks.rip << ticks.tcp << ticks.udp);
        CNetworkFile document;
        Traffic::CFilterList& filters = *document.getFilters();
        // The casts check the class and not just the name: a general filter that happened to be
        // called RIP would give null.
        EXPECT_NE(dynamic_cast<Rip::CRipPacketFilter*>(filters.getFilterAt(5)), nullptr);
        EXPECT_NE(dynamic_cast<Tcp::CTcpFilter*>(filters.getFilterAt(6)), nullptr);
        EXPECT_NE(dynamic_cast<Udp::CUdpSegmentFilter*>(filters.getFilterAt(7)), nullptr);
        filters.getFilterAt(5)->setEnabled(ticks.rip);
        filters.getFilterAt(6)->setEnabled(ticks.tcp);
        filters.getFilterAt(7)->setEnabled(ticks.udp);
        // Written as plain XML without saveFile, so using the same name in each round raises no
        // question about overwriting.
        writeAll(directory + "/ticks.cxn", document.serialize()->toByteArray());
        auto back = open(directory + "/ticks.cxn");
        ASSERT_TRUE(back) << lastError.toStdString();
        Traffic::CFilterList& read = *back->getFilters();
        EXPECT_NE(dynamic_cast<Rip::CRipPacketFilter*>(read.getFilterAt(5)), nullptr);
        EXPECT_EQ(read.getFilterAt(5)->isEnabled(), ticks.rip);
        EXPECT_EQ(read.getFilterAt(6)->isEnabled(), ticks.tcp);
        EXPECT_EQ(read.getFilterAt(7)->isEnabled(), ticks.udp);
        // The rows on either side, ICMP and VTP, were not touched and must still be on.
        for (int i : { 4, 8 })
            EXPECT_TRUE(read.getFilterAt(i)->isEnabled()) << i;
    }
}

TEST_F(NetworkFile, ItsOptionsAreThoseOfTheOptionsFileWithoutThePassword)
{
    CNetworkFile document;
    QDomDocument optionsFile;
    // The options element becomes the root of a document of its own, the same shape as the one
    // built below, so the two can be compared as text.
    optionsFile.appendChild(COptions::instance().serialize(optionsFile));
    const auto doc = document.serialize();
    QDomDocument written;
    // A node belongs to the document that made it, so it is imported first; true brings its
    // children along.
    written.appendChild(written.importNode(doc->documentElement().firstChildElement("OPTIONS"), true));
    EXPECT_EQ(written.toString(), optionsFile.toString());
}

TEST_F(NetworkFile, OnlyTheFirstFiveChildrenAreRequired)
{
    // Contains the five required children and nothing after them. The name ends in .xml, so
    // opening does not insist on .cxn.
    writeAll(directory + "/five.xml",
        "<CORVALUMENIX><VERSION>4.0</VERSION><NETWORK><DEVICES/><LINKS/><DESCRIPTION>five</DESCRIPTION></NETWORK>"
        "<SCENARIOSET/><OPTIONS/><PHYSICALWORKSPACE/></CORVALUMENIX>");
    auto document = open(directory + "/five.xml");
    ASSERT_TRUE(document) << lastError.toStdString();
    // The version is kept as read and not raised to the one that saving writes.
    EXPECT_EQ(document->getVersion(), "4.0");
    EXPECT_EQ(document->getDescription(), "five");
    // Without a FILTERS element the filters keep the enabled state of a new document, unlike a
    // single attribute left out of an existing element, which switches its filter off.
    EXPECT_TRUE(document->getFilters()->getFilterAt(3)->isEnabled());
}

TEST_F(NetworkFile, OnlyADescriptionThatEndsTheNetworkIsRead)
{
    // The extra element behind the description means that it no longer ends NETWORK, so it is
    // passed over without an error.
    writeAll(directory + "/misplaced.xml",
        "<CORVALUMENIX><VERSION>4.1</VERSION><NETWORK><DEVICES/><LINKS/><DESCRIPTION>early</DESCRIPTION><X/>"
        "</NETWORK><SCENARIOSET/><OPTIONS/><PHYSICALWORKSPACE/></CORVALUMENIX>");
    auto document = open(directory + "/misplaced.xml");
    ASSERT_TRUE(document) << lastError.toStdString();
    EXPECT_EQ(document->getDescription(), "");
    // Here NETWORK has no description and one stands directly under the root, as a sixth child,
    // where it is not taken for the document's own.
    writeAll(directory + "/top.xml",
        "<CORVALUMENIX><VERSION>4.1</VERSION><NETWORK><DEVICES/><LINKS/></NETWORK><SCENARIOSET/><OPTIONS/>"
        "<PHYSICALWORKSPACE/><DESCRIPTION>top</DESCRIPTION></CORVALUMENIX>");
    // The second file is read before the first document is destroyed, so for a moment both exist
    // side by side.
    document = open(directory + "/top.xml");
    ASSERT_TRUE(document) << lastError.toStdString();
    EXPECT_EQ(document->getDescription(), "");
}

} // namespace

} // namespace NetworkFileCases
