/*
 * Checks the stored form of documents and the reading of the text inside it. scramble() works on
 * bytes alone, pack() and unpack() turn text into a stored document or options file and back, and
 * parseDocument() turns the text into a DOM. Since scrambling twice gives the original bytes, the
 * tests open a stored form with scramble(), change it, and scramble it again to make damaged input
 * with an otherwise intact outer layer. Refusals are expected to come back as a false result,
 * mostly with a reason in the error string.
 */
#include "documents/Container.h"
#include "documents/XmlScan.h"
#include "tests/documents/DocumentsKit.h"
#include "tests/support/Mutator.h"

#include <QtCore/QFile>
#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

namespace ContainerCases {

namespace {

// The macro has to expand to a string literal, as it is joined with "/" at compile time. A file
// that cannot be opened records a failure but does not stop the test.
QByteArray readData(const char* name)
{
    QFile file(QStringLiteral(CX_DOCUMENTS_TEST_DATA "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Takes int values so that bytes above 0x7F can be written in braces without a narrowing error.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int value : values)
        out.append(static_cast<char>(value));
    return out;
}

TEST(Container, EachByteIsXoredWithTheLowByteOfItsDistanceFromTheEnd)
{
    // XOR with zero gives the key itself, so the result shows the key byte at each position. At
    // index i of n bytes it is (n - i) mod 256.
    const QByteArray zeros(300, '\0');
    const QByteArray scrambled = Documents::scramble(zeros);
    EXPECT_EQ(static_cast<unsigned char>(scrambled[0]), 44); // 300 mod 256
    EXPECT_EQ(static_cast<unsigned char>(scrambled[44]), 0); // 256 from the end
    EXPECT_EQ(static_cast<unsigned char>(scrambled[299]), 1);
    EXPECT_EQ(Documents::scramble(scrambled), zeros);
}

TEST(Container, TheOptionsFileAlsoComplementsEveryByte)
{
    // A 4-byte block of zeros is XORed with 4, 3, 2 and 1, then inverted.
    QByteArray block = Documents::scramble(QByteArray(4, '\0'));
    for (char& byte : block)
        byte = static_cast<char>(~byte);
    // Inverting 4, 3, 2 and 1 gives 0xFB, 0xFC, 0xFD and 0xFE.
    EXPECT_EQ(block, bytes({ 0xFB, 0xFC, 0xFD, 0xFE }));
    // The length 11 takes in the literal's terminating zero after its 10 characters.
    const QByteArray text("<OPTIONS/>", 11);
    const QByteArray stored = Documents::pack(text, Documents::EContainer::eOptions);
    const QByteArray plain = Documents::pack(text);
    ASSERT_EQ(stored.size(), plain.size());
    for (qsizetype i = 0; i < stored.size(); ++i)
        EXPECT_EQ(static_cast<unsigned char>(stored[i]), static_cast<unsigned char>(~plain[i]));
    EXPECT_EQ(*Documents::unpack(stored, Documents::EContainer::eOptions, nullptr), text);
    // The two kinds are not interchangeable: unpack() has to be told the kind that pack() used.
    EXPECT_FALSE(Documents::unpack(plain, Documents::EContainer::eOptions, nullptr));
}

TEST(Container, PackingEqualsTheFileThatPythonBuilt)
{
    const QByteArray text = readData("python-lab.xml") + QByteArray(1, '\0');
    const QByteArray python = readData("python-lab.cxn");
    // Equality of the whole file pins down the compressed stream and the scrambling, not just the
    // text that comes out.
    EXPECT_EQ(Documents::pack(text), python);
    const QByteArray unscrambled = Documents::scramble(python);
    const auto* head = reinterpret_cast<const unsigned char*>(unscrambled.constData());
    // The unscrambled form starts with the length of the unpacked text in four bytes, highest byte
    // first.
    EXPECT_EQ((head[0] << 24) | (head[1] << 16) | (head[2] << 8) | head[3], text.size());
    QString error;
    const auto unpacked = Documents::unpack(python, Documents::EContainer::eDocument, &error);
    ASSERT_TRUE(unpacked) << error.toStdString();
    EXPECT_EQ(*unpacked, text);
}

TEST(Container, DamagedContainersAreRefusedWithAReason)
{
    const QByteArray text = QByteArray(2000, 'x') + QByteArray(1, '\0');
    const QByteArray stored = Documents::pack(text);
    // Damage is done on the unscrambled bytes, so that it hits the length or the stream at a known
    // place. The table scrambles the result again.
    QByteArray flipped = Documents::scramble(stored);
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x10);
    QByteArray liar = Documents::scramble(stored);
    // The text has 2001 bytes, 0x07D1, so the last length byte goes from 0xD1 to 0xD0 without a
    // borrow. The later increment gives 0xD2, without a carry.
    liar[3] = static_cast<char>(liar[3] - 1); // one byte fewer than the stream holds
    QByteArray huge = Documents::scramble(stored);
    huge[0] = 0x7F; // far above the cap
    // A few bytes that claim the cap: refused after inflating what the stream holds, without taking the cap.
    QByteArray atCap = Documents::scramble(stored);
    // Writes the cap highest byte first, with shifts of 24, 16, 8 and 0.
    for (int i = 0; i < 4; ++i)
        atCap[i] = static_cast<char>(Documents::kMaxUnpackedSize >> (24 - 8 * i));
    QByteArray oneMore = Documents::scramble(stored);
    oneMore[3] = static_cast<char>(oneMore[3] + 1);
    const struct
    {
        const char* what;
        QByteArray stored;
    } cases[] = {
        { "cut in half", stored.left(stored.size() / 2) },
        { "a flipped byte in the stream", Documents::scramble(flipped) },
        { "a length field one short", Documents::scramble(liar) },
        { "a length above the cap", Documents::scramble(huge) },
        { "a length at the cap over a short stream", Documents::scramble(atCap) },
        { "a length one more than the stream holds", Documents::scramble(oneMore) },
        { "the cap claimed by a stream of ten bytes", Documents::scramble(atCap.left(10)) },
        { "empty", QByteArray() },
        { "four bytes", QByteArray(4, '\0') },
        { "plain XML", QByteArray("<OPTIONS/>") },
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        QString error;
        EXPECT_FALSE(Documents::unpack(entry.stored, Documents::EContainer::eDocument, &error));
        EXPECT_FALSE(error.isEmpty());
    }
}

// Mutated stored forms of both kinds unpack to at most the claimed length or are refused with a reason; what
// unpacks parses or is refused.
TEST(Container, MutatedStoredFormsUnpackOrAreRefused)
{
    const QByteArray text = Documents::terminated(QByteArray("<CORVALUMENIX><VERSION>4.1</VERSION><NETWORK>")
        + QByteArray("<DEVICE><NAME>PC0</NAME></DEVICE>").repeated(20) + "</NETWORK></CORVALUMENIX>");
    ::Test::CMutator mutate(::Test::fuzzSeed(7));
    const int rounds = ::Test::fuzzRounds(600);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        const auto kind = mutate.draw(2) ? Documents::EContainer::eDocument : Documents::EContainer::eOptions;
        const QByteArray stored = mutate.bytes(Documents::pack(text, kind));
        // The answer is ignored on purpose of the loop: the call only has to cope with arbitrary
        // bytes.
        Documents::looksStored(stored, kind);
        QString why;
        const auto unpacked = Documents::unpack(stored, kind, &why);
        if (!unpacked) {
            EXPECT_FALSE(why.isEmpty());
            continue;
        }
        EXPECT_LE(unpacked->size(), qsizetype(Documents::kMaxUnpackedSize));
        QDomDocument doc;
        // Emptied so that a reason found below must come from the parser.
        why.clear();
        if (!Documents::parseDocument(Documents::textBeforeZero(*unpacked), doc, &why)) {
            EXPECT_FALSE(why.isEmpty());
        }
    }
}

TEST(Container, AStoredFormIsToldFromXmlByItsHeaderNotItsFirstByte)
{
    const QByteArray angled = DocumentsKit::storedBeginningWith('<', QByteArray("<CORVALUMENIX/>"));
    ASSERT_TRUE(angled.startsWith('<'));
    EXPECT_TRUE(Documents::looksStored(angled));
    EXPECT_TRUE(Documents::unpack(angled, Documents::EContainer::eDocument, nullptr));
    const QByteArray options = Documents::pack(QByteArray("<OPTIONS/>", 11), Documents::EContainer::eOptions);
    EXPECT_TRUE(Documents::looksStored(options, Documents::EContainer::eOptions));
    // The same bytes are a stored form only when asked about under their own kind.
    EXPECT_FALSE(Documents::looksStored(options));
    QByteArray badHeader = Documents::scramble(angled);
    // Bytes 4 and 5, right after the length, are the zlib header. Read as one 16-bit number it
    // must divide by 31, and flipping the lowest bit shifts it by one.
    badHeader[5] = static_cast<char>(badHeader[5] ^ 0x01); // no longer a multiple of 31
    for (const QByteArray& other : { QByteArray("<CORVALUMENIX><VERSION>4.1</VERSION></CORVALUMENIX>"),
             QByteArray("  <CORVALUMENIX/>"), QByteArray("<A/>"), QByteArray(), Documents::scramble(badHeader) })
        EXPECT_FALSE(Documents::looksStored(other)) << other.toStdString();
}

TEST(Container, TheTextStopsAtTheFirstZeroByte)
{
    // The explicit length 9, 4 + 1 + 4, keeps the part behind the embedded zero, which would
    // otherwise be cut off before the function saw it.
    EXPECT_EQ(Documents::textBeforeZero(QByteArray("<A/>\0<B/>", 9)), QByteArray("<A/>"));
    EXPECT_EQ(Documents::textBeforeZero(QByteArray("<A/>")), QByteArray("<A/>"));
    QDomDocument doc;
    doc.appendChild(doc.createElement("A"));
    const QByteArray text = Documents::documentText(doc);
    EXPECT_EQ(text.back(), '\0');
    // The single zero is the terminator at the end, so textBeforeZero() gives back the complete
    // text.
    EXPECT_EQ(text.count('\0'), 1);
    EXPECT_FALSE(text.startsWith("<?xml"));
}

TEST(XmlScan, DeepNestingAndMalformedTextAreRefusedBeforeTheDom)
{
    // Builds depth opening tags followed by as many closing ones: nested(2) is <A><A></A></A>.
    auto nested = [](int depth) {
        return QByteArray("<A>").repeated(depth) + QByteArray("</A>").repeated(depth);
    };
    QDomDocument doc;
    QString error;
    // The limit itself is still allowed; one level more is refused.
    EXPECT_TRUE(Documents::parseDocument(nested(Documents::kMaxDocumentNesting), doc, &error)) << error.toStdString();
    EXPECT_FALSE(Documents::parseDocument(nested(Documents::kMaxDocumentNesting + 1), doc, &error));
    EXPECT_TRUE(error.contains("nest deeper")) << error.toStdString();
    // Far too deep for the DOM parser to be let near it.
    EXPECT_FALSE(Documents::parseDocument(nested(200000), doc, &error));
    // Crossed tags and empty text are refused as well, not only deep nesting.
    EXPECT_FALSE(Documents::parseDocument("<A><B></A>", doc, &error));
    EXPECT_FALSE(Documents::parseDocument("", doc, &error));
}

} // namespace

} // namespace ContainerCases
