#include "documents/Container.h"
#include "documents/NetworkFile.h"
#include "gui/shell/AppWindow.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWindow.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <set>

// Every network file the guide ships, and damaged copies of it, reach a fixed point through the program's own
// File > Open and save: what the reader accepts writes, once opened again, the same text; what it refuses
// leaves the open network as it was. A list keyed by a number or a name that the reader merged, renamed or
// read as 0 would change on the second round and fail here.
namespace FileFixedPointCases {

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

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

// The first element named `tag` given twice, one after the other.
CDamage twice(const char* tag)
{
    return [tag](const QByteArray& text) -> std::optional<QByteArray> {
        const auto span = elementSpan(text, tag);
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

struct CDamageRow
{
    const char* what;
    CDamage damage;
    // What the reader's message says when it must refuse the copy; empty when it may open it.
    const char* refusal = "";
};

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

    QByteArray written() const { return window->getNetworkFile()->serializeText(); }

    GuiKit::CRecordingPrompt prompt;
    QString directory;
};

} // namespace

TEST_F(FileFixedPoint, EveryShippedNetworkAndItsDamagedCopiesReachAFixedPointOrAreRefused)
{
    const CDamageRow rows[] = {
        { "as shipped", [](const QByteArray& text) { return std::optional<QByteArray>(text); } },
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
        { "a DHCP pool given twice", twice("POOL"),
            "DHCP_SERVER element: the pool \"serverPool\" is listed twice." },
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
        { "an attribute dropped", replaced("", " translate=\"true\"", "") },
        { "the text cut short",
            [](const QByteArray& text) { return std::optional<QByteArray>(text.left(text.size() / 2)); },
            "" },
    };
    const QStringList files
        = QDir(QStringLiteral(CX_HELP_DIR "/labs")).entryList({ "*.cxn" }, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    std::set<QByteArray> seen; // some labs start from the same network
    for (const QString& file : files) {
        const std::optional<QByteArray> stored = Documents::unpack(
            readAll(QStringLiteral(CX_HELP_DIR "/labs/") + file), Documents::EContainer::eDocument, nullptr);
        ASSERT_TRUE(stored) << file.toStdString();
        const QByteArray shipped = Documents::textBeforeZero(*stored);
        if (!seen.insert(shipped).second)
            continue;
        for (const CDamageRow& row : rows) {
            const std::optional<QByteArray> damaged = row.damage(shipped);
            if (!damaged)
                continue;
            SCOPED_TRACE(file.toStdString() + ", " + row.what);
            // The lab itself is open while the copy is tried.
            QString refusal;
            ASSERT_TRUE(open(QStringLiteral(CX_HELP_DIR "/labs/") + file, &refusal)) << refusal.toStdString();
            const QByteArray before = written();
            CNetworkFile* lab = window->getNetworkFile();
            writeAll(directory + "/damaged.cxn", *damaged);
            prompt.calls.clear();
            if (!window->fileOpen(directory + "/damaged.cxn")) {
                EXPECT_FALSE(prompt.calls.empty());
                EXPECT_EQ(window->getNetworkFile(), lab);
                EXPECT_EQ(written(), before);
                // The window's box is the same for every refusal; the reader's own message says why.
                auto reader = std::make_unique<CNetworkFile>();
                EXPECT_FALSE(reader->openFile(directory + "/damaged.cxn"));
                const std::string why = reader->getLastError().toStdString();
                reader.reset();
                EXPECT_NE(why.find(row.refusal), std::string::npos) << why;
                // A device's own list is refused naming the device, by its place in the file, and what is
                // wrong.
                if (std::string(row.refusal).find(" element: ") != std::string::npos) {
                    static const std::regex named("DEVICE [0-9]+: $");
                    const std::size_t at = why.find(row.refusal);
                    EXPECT_TRUE(at != std::string::npos && std::regex_search(why.substr(0, at), named))
                        << why;
                    EXPECT_EQ(at + std::string(row.refusal).size(), why.size()) << why;
                }
                EXPECT_EQ(window->getNetworkFile(), lab);
                continue;
            }
            EXPECT_STREQ(row.refusal, "") << "opened";
            const QByteArray first = written();
            writeAll(directory + "/saved.cxn", Documents::pack(first));
            ASSERT_TRUE(open(directory + "/saved.cxn", &refusal)) << refusal.toStdString();
            EXPECT_EQ(written().toStdString(), first.toStdString());
        }
    }
}

} // namespace FileFixedPointCases
