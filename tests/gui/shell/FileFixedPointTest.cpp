#include "activity/VariableManager.h"
#include "documents/ActivityFile.h"
#include "documents/Container.h"
#include "documents/NetworkFile.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "gui/shell/AppWindow.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWindow.h"
#include "tests/support/FileBytes.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <vector>

// Every network file the guide ships, and damaged copies of it, reach a fixed point through the program's own
// File > Open and save: what the reader accepts writes, once opened again, the same text; what it refuses
// leaves the open network as it was. A list keyed by a number or a name that the reader merged, renamed or
// read as 0 would change on the second round and fail here.
namespace FileFixedPointCases {

namespace {

using Test::readAll;
using Test::writeAll;

// Where the first element named `tag` (at or after `from`) begins and ends, the elements of the same name
// inside it counted; nullopt when the text has none.
std::optional<std::pair<qsizetype, qsizetype>> elementSpan(
    const QByteArray& text, const QByteArray& tag, qsizetype from = 0)
{
    const QByteArray open = '<' + tag;
    auto opensAt = [&](qsizetype at) {
        const char next = at + open.size() < text.size() ? text[at + open.size()] : '\0';
        return next == ' ' || next == '>' || next == '/';
    };
    qsizetype begin = text.indexOf(open, from);
    while (begin >= 0 && !opensAt(begin))
        begin = text.indexOf(open, begin + 1);
    if (begin < 0)
        return std::nullopt;
    const qsizetype head = text.indexOf('>', begin);
    if (head < 0)
        return std::nullopt;
    if (text[head - 1] == '/')
        return std::make_pair(begin, head + 1);
    const QByteArray close = "</" + tag + '>';
    int depth = 1;
    qsizetype at = head;
    while (depth > 0) {
        qsizetype nextOpen = text.indexOf(open, at + 1);
        while (nextOpen >= 0 && !opensAt(nextOpen))
            nextOpen = text.indexOf(open, nextOpen + 1);
        const qsizetype nextClose = text.indexOf(close, at + 1);
        if (nextClose < 0)
            return std::nullopt;
        if (nextOpen >= 0 && nextOpen < nextClose) {
            const qsizetype end = text.indexOf('>', nextOpen);
            depth += text[end - 1] == '/' ? 0 : 1;
            at = end;
        } else {
            --depth;
            at = nextClose + close.size() - 1;
        }
    }
    return std::make_pair(begin, at + 1);
}

using CDamage = std::function<std::optional<QByteArray>(const QByteArray&)>;

// The first element named `tag` (after the first `after`) given twice, one after the other.
CDamage twice(const char* tag, const char* after = "")
{
    return [tag, after](const QByteArray& text) -> std::optional<QByteArray> {
        const qsizetype start = *after ? text.indexOf(after) : 0;
        const auto span = start < 0 ? std::nullopt : elementSpan(text, tag, start);
        if (!span)
            return std::nullopt;
        QByteArray out = text;
        out.insert(span->second, text.mid(span->first, span->second - span->first));
        return out;
    };
}

// The first `from` (after the first `after`) replaced by `to`.
CDamage replaced(const char* after, const char* from, const char* to)
{
    return [=](const QByteArray& text) -> std::optional<QByteArray> {
        const qsizetype start = *after ? text.indexOf(after) : 0;
        const qsizetype at = start < 0 ? -1 : text.indexOf(from, start);
        if (at < 0)
            return std::nullopt;
        QByteArray out = text;
        out.replace(at, qsizetype(qstrlen(from)), to);
        return out;
    };
}

// The text of the first element named `tag` replaced by `to`.
CDamage textOf(const char* tag, const char* to)
{
    return [=](const QByteArray& text) -> std::optional<QByteArray> {
        const auto span = elementSpan(text, tag);
        if (!span)
            return std::nullopt;
        const qsizetype head = text.indexOf('>', span->first);
        const qsizetype close = text.lastIndexOf("</", span->second - 1);
        if (text[head - 1] == '/' || close < head)
            return std::nullopt;
        QByteArray out = text;
        out.replace(head + 1, close - head - 1, to);
        return out;
    };
}

// A PDU from the first device, out of the port named (any port when empty), added to the first scenario.
CDamage pdu(const char* port)
{
    const QByteArray record = QByteArray("<PDU><TYPE patterned=\"no\">0</TYPE><SOURCE>0</SOURCE>") + "<PORT>"
        + port + "</PORT><DESTINATION>10.0.0.9</DESTINATION><COLOR>255</COLOR>"
        + "<TEST_CONDITION>0</TEST_CONDITION></PDU>";
    return [record](const QByteArray& text) -> std::optional<QByteArray> {
        const auto span = elementSpan(text, "SCENARIO");
        if (!span)
            return std::nullopt;
        QByteArray out = text;
        out.insert(text.lastIndexOf("</SCENARIO>", span->second), record);
        return out;
    };
}

struct CDamageRow
{
    const char* what;
    CDamage damage;
    // What the reader's message says when it must refuse the copy; empty when it may open it.
    const char* refusal = "";
};

const std::vector<CDamageRow>& networkDamages()
{
    static const std::vector<CDamageRow> rows = {
        { "as written", [](const QByteArray& text) { return std::optional<QByteArray>(text); } },
        { "a VLAN given twice", twice("VLAN"), "VLANS element: VLAN 1 is listed twice." },
        { "a VLAN number blanked", replaced("<VLAN ", "number=\"", "number=\"\" was=\""),
            "VLANS element: the VLAN number \"\" is no number from 1 to 4094." },
        { "a VLAN number garbled", replaced("<VLANS>", "number=\"1", "number=\"x1"),
            "VLANS element: the VLAN number \"x1\" is no number from 1 to 4094." },
        { "a VLAN number of 0", replaced("<VLANS>", "number=\"1\"", "number=\"0\""),
            "VLANS element: the VLAN number \"0\" is no number from 1 to 4094." },
        { "a VLAN named like another", replaced("<VLANS>", "name=\"fddi-default\"", "name=\"default\""),
            "VLANS element: VLANs 1 and 1002 are both named \"default\"." },
        { "a VLAN without its name", replaced("<VLANS>", "name=\"default\"", "label=\"default\""),
            "VLANS element: VLAN 1 has no name." },
        { "a VLAN of the user's added",
            replaced("<VLANS>", "<VLAN number=\"1\" name=\"default\"/>",
                "<VLAN number=\"1\" name=\"default\"/><VLAN number=\"9\" name=\"x\"/>") },
        { "a VLAN of the user's given twice, the second time named default",
            replaced("<VLANS>", "<VLAN number=\"1\" name=\"default\"/>",
                "<VLAN number=\"1\" name=\"default\"/><VLAN number=\"9\" name=\"x\"/>"
                "<VLAN number=\"9\" name=\"default\"/>"),
            "VLANS element: VLAN 9 is listed twice." },
        { "a DNS record added",
            replaced("", "<MAPPINGS/>", "<MAPPINGS><NAME name=\"a.lab\">10.0.0.1</NAME></MAPPINGS>") },
        { "a DNS record given twice",
            replaced("", "<MAPPINGS/>",
                "<MAPPINGS><NAME name=\"a.lab\">10.0.0.1</NAME><NAME "
                "name=\"a.lab\">10.0.0.2</NAME></MAPPINGS>"),
            "DNS_SERVER element: the name \"a.lab\" is listed twice." },
        { "a DNS record of the file given twice",
            replaced("<MAPPINGS>", "</MAPPINGS>", "<NAME name=\"a.lab\">10.0.0.2</NAME></MAPPINGS>"),
            "DNS_SERVER element: the name \"a.lab\" is listed twice." },
        { "a DHCP pool given twice", twice("POOL"), "DHCP_SERVER element: the pool \"" },
        { "a device given twice", twice("DEVICE") },
        { "a device's name blanked", textOf("NAME", "") },
        { "a cable given twice", twice("LINK"), "LINK" },
        { "a cable's end garbled", textOf("FROM", "x"), "LINK 0" },
        { "a cable's length garbled", textOf("LENGTH", "long") },
        { "a port given twice", twice("PORT") },
        { "a port's address garbled", textOf("MACADDRESS", "zz") },
        { "a slot given twice", twice("SLOT") },
        { "a file given twice", twice("FILE_CONTENT") },
        { "a wireless profile given twice", twice("WIRELESS_PROFILE") },
        { "a power switch garbled", textOf("POWER", "maybe") },
        { "a place given twice", twice("NODE", "<CHILDREN>") },
        { "a place's name blanked", replaced("<CHILDREN>", ">Home City<", "><") },
        { "a place named like its sibling", replaced("<CHILDREN>", ">Rack</NAME>", ">Table</NAME>") },
        { "a place's kind garbled", replaced("<CHILDREN>", "<TYPE>1</TYPE>", "<TYPE>x</TYPE>"),
            "The physical workspace cannot be read: the place \"Home City\" is of the kind \"x\", which "
            "is no number." },
        { "a device's place garbled", replaced("<PHYSICAL translate=\"true\">", "Intercity,", "Nowhere,") },
        { "the home closet garbled", textOf("HOMERACK", "x") },
        { "a cluster given twice",
            replaced("<ROOTCLUSTER>", "</ROOTCLUSTER>",
                "<CLUSTER><NAME>a</NAME><X>1</X><Y>1</Y><CLOUDID>1-1</CLOUDID>"
                "<CLUSTERID>2-1</CLUSTERID></CLUSTER>"
                "<CLUSTER><NAME>b</NAME><X>1</X><Y>1</Y><CLOUDID>1-1</CLOUDID>"
                "<CLUSTERID>2-1</CLUSTERID></CLUSTER></ROOTCLUSTER>") },
        { "a device in a cluster that does not exist", textOf("DEVCLUSTERID", "2-7") },
        { "a scenario given twice", twice("SCENARIO") },
        { "a PDU added", pdu("") },
        // Kept by name, as a PDU of a sub-interface that a reload deleted is saved.
        { "a PDU from a port its device does not have", pdu("Gig9") },
        { "an attribute dropped", replaced("", " translate=\"true\"", "") },
        { "the text cut short",
            [](const QByteArray& text) { return std::optional<QByteArray>(text.left(text.size() / 2)); },
            "" },
    };
    return rows;
}

// Damages to an activity's own lists.
const std::vector<CDamageRow>& activityDamages()
{
    static const std::vector<CDamageRow> rows = {
        { "a string pool given twice", twice("STRING_POOL") },
        { "a variable given twice", twice("STRING_VAR") },
        { "a variable's pool garbled", textOf("POOL_NAME", "nopool"),
            "The variable \"host\" names the pool \"nopool\", which is not there." },
        { "a check-tree node given twice", twice("NODE", "<ID>Network</ID>") },
    };
    return rows;
}

// The damage done inside the `nth` network of an activity (0 the student's, 1 the initial, 2 the answer).
CDamage inNetwork(int nth, CDamage damage)
{
    return [nth, damage](const QByteArray& text) -> std::optional<QByteArray> {
        std::optional<std::pair<qsizetype, qsizetype>> span;
        qsizetype from = 0;
        for (int i = 0; i <= nth; ++i) {
            span = elementSpan(text, "CORVALUMENIX", from);
            if (!span)
                return std::nullopt;
            from = span->second;
        }
        const std::optional<QByteArray> inner = damage(text.mid(span->first, span->second - span->first));
        if (!inner)
            return std::nullopt;
        return text.left(span->first) + *inner + text.mid(span->second);
    };
}

// The writer's order of attributes changes from run to run; the damages look for a VLAN's number first.
QByteArray numberFirst(const QByteArray& text)
{
    static const std::regex vlan("<VLAN name=\"([^\"]*)\" number=\"([0-9]+)\"/>");
    return QByteArray::fromStdString(
        std::regex_replace(text.toStdString(), vlan, "<VLAN number=\"$2\" name=\"$1\"/>"));
}

class FileFixedPoint : public GuiKit::CShownWindowTest
{
protected:
    void SetUp() override
    {
        CShownWindowTest::SetUp();
        directory = GuiKit::scratchFolder();
    }

    // The file opened through File > Open, or the refusal's text.
    bool open(const QString& path, QString* refusal)
    {
        prompt.calls.clear();
        prompt.answers.push_back(1);
        window->fileNew();
        prompt.calls.clear();
        if (window->fileOpen(path))
            return true;
        if (!prompt.calls.empty())
            *refusal = prompt.calls.back().text;
        return false;
    }

    // The text the open document's save writes; the time a student has spent on an activity, which the
    // clock moves between two saves, left out.
    QByteArray written() const
    {
        CNetworkFile* document = window->getNetworkFile();
        if (!activity())
            return document->serializeText();
        static const std::regex used(" TIMEUSEDMS=\"[0-9]+\"");
        return QByteArray::fromStdString(
            std::regex_replace(Documents::documentText(*document->serialize()).toStdString(), used, ""));
    }

    // The network of every kind of device the palette offers, some of them cabled, as the program saves it;
    // empty when it cannot be built.
    QByteArray everyKind() { return someKinds({}); }

    // The same of the kinds given only (every kind when none is), the cables between those it holds.
    QByteArray someKinds(const std::set<int>& kinds)
    {
        std::map<int, Device::CDevice*> devices;
        for (int type = 0; type < Device::kDeviceTypeCount; ++type) {
            if (!kinds.empty() && !kinds.count(type))
                continue;
            Device::CDeviceDescriptor* model = GuiKit::firstModel(type);
            Device::CDevice* device = model
                ? view()->placeDevice(
                    QPointF(100 + 80 * (type % 7), 100 + 120 * (type / 7)), QPixmap(), model)
                : nullptr;
            EXPECT_NE(device, nullptr) << type;
            if (!device)
                return {};
            devices[type] = device;
        }
        for (const auto& [a, b] :
            { std::pair(Device::eRouter, Device::eSwitch), std::pair(Device::eSwitch, Device::ePc),
                std::pair(Device::eSwitch, Device::eServer), std::pair(Device::eHub, Device::ePrinter) }) {
            if (devices.count(a) && devices.count(b))
                autoCable(devices[a], devices[b]);
        }
        EXPECT_GE(network()->getNumberOfLinks(), 3u);
        return numberFirst(Documents::textBeforeZero(window->getNetworkFile()->serializeText()));
    }

    CActivityFile* activity() const { return dynamic_cast<CActivityFile*>(window->getNetworkFile()); }

    // The file as written (`text`, before its zero byte) and each of its damaged copies opened over it
    // through File > Open: what opens writes, saved and opened again, the same text; what is refused leaves
    // the open document as it was, and the box says why after its fixed sentence.
    void reachFixedPoint(const QString& name, const QByteArray& text, const std::vector<CDamageRow>& rows)
    {
        const QString suffix = name.endsWith(QLatin1String(".cxa")) ? ".cxa" : ".cxn";
        const QString original = directory + "/original" + suffix;
        writeAll(original, Documents::pack(Documents::terminated(QByteArray(text))));
        // A refused copy leaves the original open, as checked below; one that opened is replaced by it again.
        bool originalOpen = false;
        QByteArray beforeText;
        for (const CDamageRow& row : rows) {
            const std::optional<QByteArray> damaged = row.damage(text);
            if (!damaged)
                continue;
            SCOPED_TRACE(name.toStdString() + ", " + row.what);
            QString refusal;
            if (!originalOpen) {
                ASSERT_TRUE(open(original, &refusal)) << refusal.toStdString();
                beforeText = written();
                originalOpen = true;
            }
            CNetworkFile* before = window->getNetworkFile();
            const QString copy = directory + "/damaged" + suffix;
            writeAll(copy, *damaged);
            prompt.calls.clear();
            if (!window->fileOpen(copy)) {
                ASSERT_EQ(prompt.calls.size(), 1u);
                EXPECT_EQ(window->getNetworkFile(), before);
                EXPECT_EQ(written().toStdString(), beforeText.toStdString());
                // The box gives the fixed sentence, then the reader's reason.
                const QString box = prompt.calls.back().text;
                const QString fixed
                    = QStringLiteral("The file %1 is not a valid Corvalumenix file.").arg(copy);
                ASSERT_TRUE(box.startsWith(fixed)) << box.toStdString();
                const std::string why = box.mid(fixed.size()).toStdString();
                if (!why.empty()) {
                    EXPECT_EQ(why.substr(0, 2), "\n\n");
                }
                EXPECT_NE(why.find(row.refusal), std::string::npos) << why;
                // A device's own list is refused naming the device by its place in the file and its name,
                // and what is wrong.
                if (std::string(row.refusal).find(" element: ") != std::string::npos) {
                    static const std::regex named("DEVICE [0-9]+ \\(\"[^\"]+\"\\): $");
                    const std::size_t at = why.find(row.refusal);
                    EXPECT_TRUE(at != std::string::npos && std::regex_search(why.substr(0, at), named))
                        << why;
                    EXPECT_EQ(why.find('\n', at), std::string::npos) << why;
                }
                continue;
            }
            originalOpen = false;
            EXPECT_STREQ(row.refusal, "") << "opened";
            const QByteArray first = written();
            writeAll(
                directory + "/saved" + suffix, Documents::pack(Documents::terminated(QByteArray(first))));
            ASSERT_TRUE(open(directory + "/saved" + suffix, &refusal)) << refusal.toStdString();
            EXPECT_EQ(written().toStdString(), first.toStdString());
        }
    }

    GuiKit::CRecordingPrompt prompt;
    GuiKit::CRecordingSeam seam;
    QString directory;
};

// The text before the zero byte of a stored network or activity file.
QByteArray storedText(const QString& path)
{
    const std::optional<QByteArray> stored
        = Documents::unpack(readAll(path), Documents::EContainer::eDocument, nullptr);
    return stored ? Documents::textBeforeZero(*stored) : QByteArray();
}

} // namespace

TEST_F(FileFixedPoint, EveryShippedNetworkAndItsDamagedCopiesReachAFixedPointOrAreRefused)
{
    const QStringList files
        = QDir(QStringLiteral(CX_HELP_DIR "/labs")).entryList({ "*.cxn" }, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    std::set<QByteArray> seen; // some labs start from the same network
    for (const QString& file : files) {
        const QByteArray shipped = storedText(QStringLiteral(CX_HELP_DIR "/labs/") + file);
        ASSERT_FALSE(shipped.isEmpty()) << file.toStdString();
        if (seen.insert(shipped).second)
            reachFixedPoint(file, shipped, networkDamages());
    }
}

// A network of every kind of device the palette offers, some of them cabled, as the program saves it.
TEST_F(FileFixedPoint, ANetworkOfEveryDeviceKindAndItsDamagedCopiesReachAFixedPointOrAreRefused)
{
    const QByteArray text = everyKind();
    ASSERT_FALSE(text.isEmpty());
    reachFixedPoint("every.cxn", text, networkDamages());
}

// An activity made as the wizard makes it, from a network of a router, a switch, a PC, a server and a home
// router, with a VLAN of the user's on its switch, DHCP pools and a DNS record, and a variable: each damage
// is done once, inside the student's, the initial or the answer network in turn.
TEST_F(FileFixedPoint, AnActivityAndItsDamagedCopiesReachAFixedPointOrAreRefused)
{
    QByteArray lab = someKinds(
        { Device::eRouter, Device::eSwitch, Device::ePc, Device::eServer, Device::eWirelessRouter });
    ASSERT_FALSE(lab.isEmpty());
    // A VLAN of the user's on every VLAN list and a DNS record, as the program writes them.
    lab.replace("<VLAN number=\"1\" name=\"default\"/>",
        "<VLAN number=\"1\" name=\"default\"/><VLAN number=\"9\" name=\"x\"/>");
    lab.replace("<MAPPINGS/>", "<MAPPINGS><NAME name=\"a.lab\">10.0.0.1</NAME></MAPPINGS>");
    ASSERT_GE(lab.count("<VLAN number=\"9\" name=\"x\"/>"), 2); // the switch's and the routers'
    ASSERT_TRUE(lab.contains("<NAME name=\"a.lab\">"));
    const QString network = directory + "/lab.cxn";
    writeAll(network, Documents::pack(Documents::terminated(QByteArray(lab))));
    QString refusal;
    ASSERT_TRUE(open(network, &refusal)) << refusal.toStdString();
    // As the wizard makes it: the open network becomes the answer network and the initial one.
    CNetworkFile* document = window->getNetworkFile();
    document->getScheduler()->pause();
    auto* authored = new CActivityFile(); // installs itself as it is built
    ASSERT_TRUE(authored->setAnswerNetwork(document)) << authored->getLastError().toStdString();
    window->setNetworkFile(document);
    window->releaseNetworkFile(document);
    window->installNewDocument(authored);
    ASSERT_TRUE(authored->setInitialNetwork(authored->getAnswerNetwork()))
        << authored->getLastError().toStdString();
    ASSERT_TRUE(authored->setUserNetwork(authored->getInitialNetwork()))
        << authored->getLastError().toStdString();
    Activity::CVariableManager* manager = authored->getVariableManager();
    ASSERT_TRUE(
        manager->addStringPool(QStringLiteral("names"), { QStringLiteral("PC0"), QStringLiteral("PC1") }));
    ASSERT_TRUE(manager->setVariable(QStringLiteral("host"), 1, QStringLiteral("names"), QString()));
    const QString path = directory + "/lab.cxa";
    ASSERT_TRUE(authored->saveFile(path)) << authored->getLastError().toStdString();
    const QByteArray text = numberFirst(storedText(path));
    ASSERT_EQ(
        text.count("<VLAN number=\"9\" name=\"x\"/>"), 3 * lab.count("<VLAN number=\"9\" name=\"x\"/>"));

    // Each keyed list once, and the text cut short.
    const std::set<std::string> picked = { "as written", "a VLAN given twice", "a VLAN number garbled",
        "a VLAN named like another", "a VLAN of the user's given twice, the second time named default",
        "a DNS record of the file given twice", "a DHCP pool given twice", "a device given twice",
        "a cable given twice", "a port given twice", "the text cut short" };
    std::vector<CDamageRow> rows;
    int nth = 0;
    for (const CDamageRow& row : networkDamages()) {
        if (picked.count(row.what))
            rows.push_back({ row.what, inNetwork(nth++ % 3, row.damage), row.refusal });
    }
    for (const CDamageRow& row : activityDamages())
        rows.push_back(row);
    reachFixedPoint("lab.cxa", text, rows);
}

} // namespace FileFixedPointCases
