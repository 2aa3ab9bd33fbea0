/*
 * Exercises COptions, which keeps the user's settings in a packed OPTIONS element, and
 * CLanguageHandler, which picks the translation file. The options tests build a COptions on a
 * fresh directory, change it or feed it a prepared file or element, and check its getters or
 * compare its serialized XML. storedOptions turns an XML text into the file form, parse gives an
 * element to read without a file, and CLogRecorder catches what is logged. Some hooks of COptions
 * are static and outlast a test, so the code that sets them also clears them.
 */
#include "documents/Container.h"
#include "documents/LanguageHandler.h"
#include "documents/Options.h"
#include "documents/Startup.h"
#include "engine/core/Engine.h"
#include "tests/documents/DocumentsKit.h"
#include "tests/support/Mutator.h"
#include "tests/support/SimTime.h"
#include "tests/support/FileBytes.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtCore/QStringList>
#include <QtCore/QTranslator>
#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace OptionsCases {

namespace {

using DocumentsKit::freshDirectory;

using Test::readAll;
using Test::writeAll;

// The options file's form of an OPTIONS text.
QByteArray storedOptions(const QByteArray& xml)
{
    // The closing zero is part of the stored text, and eOptions selects the options file's
    // container, which a plain pack call does not ask for.
    return Documents::pack(xml + QByteArray(1, '\0'), Documents::EContainer::eOptions);
}

// The caller passes the document in because the returned element is a handle into its tree, not a
// copy.
QDomElement parse(QDomDocument& doc, const QString& xml)
{
    doc.setContent(xml);
    return doc.documentElement();
}

class Options : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DocumentsKit::applicationDirectory();
        // The switch is static while the lambda holds this fixture, so it is good for one test and
        // TearDown must remove it before the fixture is destroyed.
        COptions::setCommandLogSwitch([this](bool on) { logSwitch.push_back(on); });
    }
    void TearDown() override { COptions::setCommandLogSwitch(nullptr); }

    // Stands for one program start: the constructor reads the options file of the directory, or
    // writes the defaults when there is none. Calling it twice on one directory therefore tests a
    // restart.
    std::unique_ptr<COptions> start(const QString& directory, const QString& fileToOpen = QString())
    {
        return std::make_unique<COptions>(fileToOpen, directory);
    }

    ::Test::CSimTime time; // seeds the random source behind the salts
    DocumentsKit::CRecordingPrompt prompt;
    // The states passed to the command log switch, in call order. Tests clear it after building
    // their options so that just the later calls are compared.
    std::vector<bool> logSwitch;
};

TEST_F(Options, AFirstStartWritesTheDefaultsAndReadsThemBack)
{
    const QString directory = freshDirectory();
    auto options = start(directory);
    EXPECT_TRUE(options->isAnimationOn());
    EXPECT_TRUE(options->isSoundOn());
    EXPECT_TRUE(options->isAutoDock());
    EXPECT_TRUE(options->isLogging());
    EXPECT_TRUE(options->isLinkLightsShown());
    // Joined with "or", so a single flag that starts out true fails the check.
    EXPECT_FALSE(options->isPortShown() || options->isModelShown() || options->isAccessible()
        || options->isPhysicalHidden() || options->isConfigHidden() || options->isCliHidden()
        || options->isDesktopHidden() || options->isGuiHidden() || options->isDeviceLabelHidden()
        || options->isChallengeMode() || options->hasPassword());
    EXPECT_EQ(options->getBufferFullAction(), 0);
    EXPECT_EQ(options->getLanguage(), "default.cxl");
    // The order is that of EFontSlot, since the loop below uses the slot number as the index. A
    // new slot needs a new entry here, or the loop reads past the end.
    const std::vector<COptions::CFont> fonts = { { "Courier New", 8 }, { "Verdana", 8 }, { "Verdana", 8 },
        { "Verdana", 8 }, { "Tahoma", 8 }, { "Verdana", 10 }, { "Courier New", 8 }, { "Verdana", 8 } };
    for (int slot = 0; slot < COptions::eFontSlotCount; ++slot)
        EXPECT_EQ(options->getFont(COptions::EFontSlot(slot)), fonts[slot]) << slot;
    const QList<COptions::Background> backgrounds = options->getBackgrounds();
    // Stops the test on a wrong size, because the lines below index up to 7.
    ASSERT_EQ(backgrounds.size(), 8);
    EXPECT_EQ(backgrounds[0], COptions::Background("Logical", "../backgrounds/logical/grid_10x10.png"));
    EXPECT_EQ(backgrounds[4], COptions::Background("Intercity", "../backgrounds/intercity/gGeoViewInterCity.png"));
    EXPECT_EQ(backgrounds[7], COptions::Background("Building", "../backgrounds/building/gGeoViewBuilding.png"));

    const QString path = COptions::optionsPath(directory);
    ASSERT_TRUE(QFile::exists(path));
    // The second start reads the file: the same values, and no default background added twice.
    auto again = start(directory);
    QDomDocument a;
    QDomDocument b;
    // serialize creates the element but the caller attaches it; until then the document's text
    // would not contain it.
    a.appendChild(options->serialize(a));
    b.appendChild(again->serialize(b));
    EXPECT_EQ(a.toString(), b.toString());
    // The file is the complemented container of the OPTIONS text.
    const QByteArray stored = readAll(path);
    const auto text = Documents::unpack(stored, Documents::EContainer::eOptions, nullptr);
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->startsWith("<OPTIONS>"));
    const QByteArray plain = Documents::scramble(stored);
    // After scramble the first byte is 0xFF: its complement, masked to eight bits, is 0.
    EXPECT_EQ(static_cast<unsigned char>(~plain[0]) & 0xFF, 0); // the length field's high byte
}

// Records the log lines written while it lives; `entries` has each as "category level: text".
class CLogRecorder
{
public:
    CLogRecorder()
    {
        // The lists are static and still hold what an earlier recorder caught, so they are emptied
        // before the handler goes in.
        s_lines.clear();
        s_entries.clear();
        m_previous = qInstallMessageHandler(&CLogRecorder::record);
    }
    // Puts back the handler that was there before, so messages logged after this scope go where
    // they did.
    ~CLogRecorder() { qInstallMessageHandler(m_previous); }
    const QStringList& lines() const { return s_lines; }
    const QStringList& entries() const { return s_entries; }

private:
    // Must be static, because qInstallMessageHandler takes a plain function pointer with no room
    // for an object. Messages are kept and not passed on to the previous handler.
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        s_lines << text;
        const char* level = type == QtDebugMsg ? "debug" : type == QtWarningMsg ? "warning" : "other";
        s_entries
            << QStringLiteral("%1 %2: %3").arg(QLatin1String(context.category), QLatin1String(level), text);
    }
    // Shared by all recorders, so two of them must not be alive at the same time: the second would
    // empty the list of the first.
    static inline QStringList s_lines;
    static inline QStringList s_entries;
    QtMessageHandler m_previous = nullptr;
};

// An options file that cannot be opened says "Open failed" in the options log, its path on the next line;
// a first start's missing file is no fault, so only the debug log has it.
TEST_F(Options, AFileThatCannotBeOpenedWritesOpenFailedAndItsPath)
{
    const QString directory = freshDirectory();
    struct CRow
    {
        const char* what;
        QString path;
        const char* level;
    };
    // The first path lies in a folder that was not created, so there is no file. The second exists
    // but is a folder, which cannot be opened as a file and so counts as a real fault.
    const CRow rows[] = {
        { "missing", directory + QStringLiteral("/none/CX4.conf"), "debug" },
        { "a folder", directory, "warning" },
    };
    // The debug lines are part of the expected entries, so the category's debug level is switched
    // on first; the empty rules after the loop withdraw this.
    QLoggingCategory::setFilterRules(QStringLiteral("cx.documents.options.debug=true"));
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.what);
        // Built before the recorder, so whatever its own first start logs stays out of the entries
        // compared below.
        COptions options(QString {}, freshDirectory());
        // Differs from the default of true, so a failed load that fell back to the defaults would
        // show.
        options.setAnimationOn(false);
        CLogRecorder log;
        EXPECT_FALSE(options.load(row.path));
        EXPECT_EQ(log.entries(),
            (QStringList {
                QStringLiteral("cx.documents.options %1: Open failed").arg(QLatin1String(row.level)),
                QStringLiteral("cx.documents.options debug: ") + row.path }));
        EXPECT_FALSE(options.isAnimationOn());
    }
    QLoggingCategory::setFilterRules(QString());
}

TEST_F(Options, APlainEmptyOrDamagedOptionsFileIsReplacedByTheDefaults)
{
    const QByteArray valid = storedOptions("<OPTIONS><LANGUAGE>default.cxl</LANGUAGE></OPTIONS>");
    QByteArray damaged = valid;
    // Flips one bit of the middle byte. An exclusive or with a value other than zero changes the
    // byte whatever it was, so the copy is sure to differ.
    damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x40);
    // Four ways to be unreadable: XML that was not packed, an empty file, one changed bit, and a
    // text packed without the eOptions argument.
    for (const QByteArray& content : { QByteArray("<OPTIONS><ANIMATION>false</ANIMATION></OPTIONS>"), QByteArray(),
             damaged, Documents::pack("<OPTIONS/>\0") }) {
        const QString directory = freshDirectory();
        writeAll(COptions::optionsPath(directory), content);
        // Started on another directory, so that its constructor does not touch the bad file before
        // load sees it.
        COptions options(QString{}, freshDirectory());
        {
            CLogRecorder log;
            EXPECT_FALSE(options.load(COptions::optionsPath(directory)));
            EXPECT_TRUE(log.lines().contains(QStringLiteral("Corrupted Configuration File"))) << content.size();
        }
        // A real start on the bad file must give the defaults, eight backgrounds included, and
        // leave a file that unpacks as eOptions.
        auto started = start(directory);
        EXPECT_TRUE(started->isAnimationOn());
        EXPECT_EQ(started->getBackgrounds().size(), 8);
        EXPECT_TRUE(Documents::unpack(readAll(COptions::optionsPath(directory)), Documents::EContainer::eOptions, nullptr));
    }
}

// Mutated options files are read or refused; a refused one changes nothing.
TEST_F(Options, MutatedOptionsFilesAreReadOrRefusedWithNothingChanged)
{
    const QString directory = freshDirectory();
    COptions written(QString(), directory);
    // Adds values that differ from the defaults, so the text to be mutated is not just that of a
    // first start.
    written.setTooltipFont(14, "Sans");
    written.addBackground("City", "../backgrounds/city.png");
    const QString path = directory + "/good.conf";
    ASSERT_TRUE(written.save(path));
    const QByteArray stored = readAll(path);
    const auto text = Documents::unpack(stored, Documents::EContainer::eOptions, nullptr);
    ASSERT_TRUE(text);
    // Cuts the text at its closing zero, since storedOptions adds one again after the mutation.
    const QByteArray xml = Documents::textBeforeZero(*text);
    ::Test::CMutator mutate(::Test::fuzzSeed(1218));
    const int rounds = ::Test::fuzzRounds(200);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        // When the draw gives 0 the packed bytes are mutated, which tests the container. Otherwise
        // the XML is mutated and packed afresh, so the container is intact and the damage reaches
        // the reading of the element.
        const QByteArray bytes = mutate.draw(3) == 0 ? mutate.bytes(stored) : storedOptions(mutate.text(xml));
        writeAll(directory + "/mutated.conf", bytes);
        COptions options(QString(), directory);
        QDomDocument before;
        // Taken before load so that a refusal halfway through, with some fields already set, would
        // be noticed.
        before.appendChild(options.serialize(before));
        if (!options.load(directory + "/mutated.conf")) {
            QDomDocument after;
            after.appendChild(options.serialize(after));
            EXPECT_EQ(before.toString(), after.toString());
        }
        // Whatever state the load left, accepted or refused, must still be one that can be saved.
        EXPECT_TRUE(options.save(directory + "/again.conf"));
    }
}

TEST_F(Options, AFileWithAnEmptyBackgroundListKeepsItEmpty)
{
    const QString directory = freshDirectory();
    // BACKGROUNDS is present without children. The eight defaults belong to a first start and must
    // not be filled in when a file was read.
    writeAll(COptions::optionsPath(directory), storedOptions("<OPTIONS><LANGUAGE>default.cxl</LANGUAGE><ANIMATION>true</ANIMATION>"
                                                            "<SOUND>false</SOUND><DOCK>true</DOCK><LOGGING>false</LOGGING>"
                                                            "<PASS/><CONFIGPATH>./</CONFIGPATH><MODELSHOWN>true</MODELSHOWN>"
                                                            "<LINKLIGHTSSHOWN>true</LINKLIGHTSSHOWN><PORTSHOWN>false</PORTSHOWN>"
                                                            "<BACKGROUNDS/></OPTIONS>"));
    auto options = start(directory);
    EXPECT_TRUE(options->getBackgrounds().isEmpty());
    EXPECT_FALSE(options->isSoundOn());
    EXPECT_TRUE(options->isModelShown());
    EXPECT_FALSE(options->isLogging());
}

TEST_F(Options, TheElementIsReadByPosition)
{
    COptions options(QString(), freshDirectory());
    options.setChallengeMode(true);
    // Set to the opposite of what the tenth child says, so the later false proves that the child
    // was read.
    options.setPortShown(true);
    logSwitch.clear();
    QDomDocument doc;
    // LOGGING always comes fifth; a case-different "True" is false; CONFIGPATH is skipped; pointsize reads its
    // leading number; letters keep the size; BUFFER_FULL_ACTION with a sign reads 0.
    const QDomElement element = parse(doc,
        "<OPTIONS>\n <LANGUAGE>fr.cxl</LANGUAGE>\n <SOUND>true</SOUND>\n <ANIMATION>True</ANIMATION>\n"
        " <DOCK>false</DOCK>\n <X>true</X>\n <PASS/>\n <CONFIGPATH>/elsewhere</CONFIGPATH>\n <A>true</A>\n <B/>\n"
        " <C>false</C>\n <BACKGROUNDS><IMAGE first=\"City\" second=\"c.png\"/><IMAGE second=\"x.png\"/></BACKGROUNDS>\n"
        " <H1>true</H1><H2>true</H2><H3>nope</H3><H4>true</H4><H5>true</H5><H6>true</H6><H7>true</H7>\n"
        " <FONT><F pointsize=\" +12 \" family=\"Arial\"/><F pointsize=\"big\" family=\"Ünï\"/></FONT>\n"
        " <BUFFER_FULL_ACTION>-1</BUFFER_FULL_ACTION>\n</OPTIONS>");
    ASSERT_TRUE(options.deserialize(element));
    EXPECT_EQ(options.getLanguage(), "fr.cxl");
    EXPECT_TRUE(options.isAnimationOn()); // position 2 holds <SOUND>true</SOUND>
    EXPECT_FALSE(options.isSoundOn()); // position 3: "True"
    EXPECT_FALSE(options.isAutoDock());
    EXPECT_TRUE(options.isLogging());
    // One reading throws the switch exactly once, with the value of the fifth child.
    EXPECT_EQ(logSwitch, std::vector<bool> { true });
    EXPECT_EQ(options.getConfigPath(), "./");
    EXPECT_TRUE(options.isModelShown());
    EXPECT_FALSE(options.isLinkLightsShown()); // an element without text
    EXPECT_FALSE(options.isPortShown());
    // Challenge mode has no place in the element, so the value set above survives the reading.
    EXPECT_TRUE(options.isChallengeMode());
    // After the eight defaults of the fresh start.
    ASSERT_EQ(options.getBackgrounds().size(), 10);
    EXPECT_EQ(options.getBackgrounds()[8], COptions::Background("City", "c.png"));
    // An IMAGE without its first attribute is still taken, with an empty name.
    EXPECT_EQ(options.getBackgrounds()[9], COptions::Background("", "x.png"));
    EXPECT_TRUE(options.isPhysicalHidden() && options.isConfigHidden() && options.isDesktopHidden()
        && options.isGuiHidden() && options.isDeviceLabelHidden() && options.isAccessible());
    // H3 holds "nope", and any text but "true" reads as false.
    EXPECT_FALSE(options.isCliHidden());
    EXPECT_EQ(options.getCliFont(), (COptions::CFont { "Arial", 12 }));
    // The size "big" has no leading number, so the 8 from before stays while the family is still
    // replaced.
    EXPECT_EQ(options.getHeaderFont(), (COptions::CFont { QString::fromUtf8("Ünï"), 8 }));
    EXPECT_EQ(options.getWorkspaceFont(), (COptions::CFont { "", 8 })); // missing children: empty family
    EXPECT_EQ(options.getBufferFullAction(), 0);

    // Reading it again adds no background twice; a short element leaves the later fields alone.
    options.deserialize(element);
    EXPECT_EQ(options.getBackgrounds().size(), 10);
    QDomDocument shortDoc;
    options.deserialize(parse(shortDoc, "<OPTIONS><LANGUAGE>default.cxl</LANGUAGE></OPTIONS>"));
    // The short element has no second child, and animation, true until now, reads as false. Model
    // shown belongs to the eighth place and keeps its value, so a missing child does not mean the
    // same for each field.
    EXPECT_FALSE(options.isAnimationOn());
    EXPECT_TRUE(options.isModelShown());
    EXPECT_EQ(options.getBufferFullAction(), 0);
}

TEST_F(Options, WrittenAndReadBackEveryFieldSurvives)
{
    const QString directory = freshDirectory();
    COptions options(QString(), directory);
    options.setSoundOn(false);
    options.setLogging(false);
    options.setPortShown(true);
    options.setCliHidden(true);
    options.setBufferFullAction(2);
    options.setTooltipFont(14, QString::fromUtf8("Δejà Vu"));
    options.addBackground(QString::fromUtf8("Città"), QString::fromUtf8("../backgrounds/città.png"));
    options.setLanguage(QString::fromUtf8("français.cxl"));
    options.setPassword("secret");
    const QString path = directory + "/other.conf";
    ASSERT_TRUE(options.save(path));
    // Uses a directory of its own, so its values can come from nowhere but the file loaded next.
    COptions back(QString(), freshDirectory());
    ASSERT_TRUE(back.load(path));
    QDomDocument a;
    QDomDocument b;
    a.appendChild(options.serialize(a));
    b.appendChild(back.serialize(b));
    EXPECT_EQ(a.toString(), b.toString());
    // The password was set on the other object, so the stored digest with its salt must have
    // travelled through the file.
    EXPECT_TRUE(back.checkPassword("secret"));
    EXPECT_EQ(back.getLanguage(), QString::fromUtf8("français.cxl"));
    const QDomElement font = a.documentElement().firstChildElement("FONT").firstChildElement("TOOLTIP");
    // The size is written with a trailing blank, which the reader accepts, as it does in " +12 ".
    EXPECT_EQ(font.attribute("pointsize"), "14 ");
    // Reading goes by position, so adding, dropping or moving a child changes what older files
    // mean.
    EXPECT_EQ(a.documentElement().childNodes().count(), 20);
}

TEST_F(Options, AFailedSaveLeavesTheOldFileWhole)
{
    const QString directory = freshDirectory();
    COptions options(QString(), directory);
    const QString path = directory + "/kept.conf";
    ASSERT_TRUE(options.save(path));
    const QByteArray before = readAll(path);
    // A folder that does not exist cannot be written to.
    EXPECT_FALSE(options.save(directory + "/missing/x.conf"));
    // Without write permission no new file can be made in the folder or renamed into it. The
    // execute permission stays, so the existing file can still be reached.
    QFile::setPermissions(directory, QFile::ReadOwner | QFile::ExeOwner);
    // Changes the text to be saved, so a file that was rewritten after all would differ from the
    // bytes kept above.
    options.setSoundOn(false);
    const bool saved = options.save(path);
    // Restored before the checks, so the folder is writable again whatever they find.
    QFile::setPermissions(directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!saved) { // root may write anywhere
        EXPECT_EQ(readAll(path), before);
    }
}

TEST_F(Options, AWriteCutShortAnswersFalseAndLeavesTheOldFile)
{
    const QString directory = freshDirectory();
    COptions options(QString(), directory);
    const QString path = directory + "/kept.conf";
    ASSERT_TRUE(options.save(path));
    const QByteArray before = readAll(path);
    // The limit below is 32 bytes, so a file no larger than that would fit and the write would not
    // be cut short.
    ASSERT_GT(before.size(), 32);
    options.setSoundOn(false);
    bool saved = true;
    {
        // Lives just for this block, so the limit covers the save and not the reading afterwards.
        DocumentsKit::CFileSizeLimit limit(32);
        saved = options.save(path);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(readAll(path), before);
}

TEST_F(Options, BackgroundsArePairsKeptOnce)
{
    COptions options(QString(), freshDirectory());
    const int before = options.getBackgrounds().size();
    EXPECT_TRUE(options.addBackground("Logical", "a.png"));
    // A repeated pair is not added but still answers true. From a count of n this gives n + 1, n +
    // 1 and, with City, n + 2, since a pair counts as new when either half differs.
    EXPECT_TRUE(options.addBackground("Logical", "a.png"));
    EXPECT_TRUE(options.addBackground("City", "a.png"));
    EXPECT_EQ(options.getBackgrounds().size(), before + 2);
    EXPECT_TRUE(options.removeBackground("a.png"));
    // Removal goes by path and takes one entry, the earliest match. Logical goes first, City with
    // the same path stays for the second call, and the third finds nothing.
    EXPECT_EQ(options.getBackgrounds().back(), COptions::Background("City", "a.png"));
    EXPECT_TRUE(options.removeBackground("a.png"));
    EXPECT_FALSE(options.removeBackground("a.png"));
}

TEST_F(Options, ThePasswordIsKeptOnlyAsItsSaltedDigest)
{
    COptions options(QString(), freshDirectory());
    options.setPassword("letmein");
    const QString first = options.getStoredPassword();
    EXPECT_TRUE(first.startsWith("$1$"));
    EXPECT_TRUE(COptions::isStoredPasswordForm(first));
    EXPECT_FALSE(first.contains("letmein"));
    EXPECT_TRUE(options.checkPassword("letmein"));
    EXPECT_FALSE(options.checkPassword("letmeout"));
    EXPECT_FALSE(options.checkPassword(""));
    options.setPassword("letmein");
    // The same password gives a different stored text because each call draws a new salt, so
    // stored texts cannot be compared to test a password; checkPassword must be used.
    EXPECT_NE(options.getStoredPassword(), first);
    EXPECT_TRUE(options.checkPassword("letmein"));
    // An empty password removes the stored one, and an empty guess must then not count as a match.
    options.setPassword("");
    EXPECT_FALSE(options.hasPassword());
    EXPECT_FALSE(options.checkPassword(""));

    // A clear password of an older file becomes its stored form as it is read.
    QDomDocument doc;
    // PASS is the sixth child, so five fillers stand before it to bring it to its place.
    options.deserialize(parse(doc, "<OPTIONS><L/><A/><S/><D/><G/><PASS>older</PASS></OPTIONS>"));
    EXPECT_TRUE(options.checkPassword("older"));
    EXPECT_TRUE(COptions::isStoredPasswordForm(options.getStoredPassword()));
    QDomDocument written;
    written.appendChild(options.serialize(written));
    EXPECT_FALSE(written.toString().contains("older"));
    // Documents carry no digest at all.
    QDomDocument document;
    // The second argument leaves the digest out, while the PASS element itself stays so that later
    // children keep their positions.
    document.appendChild(options.serialize(document, false));
    EXPECT_TRUE(document.documentElement().firstChildElement("PASS").text().isEmpty());
}

TEST_F(Options, TheLoggingSwitchFollowsTheStoredValueAfterTheEngineStart)
{
    COptions options(QString(), freshDirectory());
    logSwitch.clear();
    options.setLogging(false);
    options.setLogging(true);
    EXPECT_EQ(logSwitch, (std::vector<bool> { false, true }));

    // The command log's own start-up switches it on; the stored "false" must win.
    COptions::instance().setLogging(false);
    logSwitch.clear();
    Simulation::CEngineStartup startup;
    // Registered before the command log's own hook, yet it must run after it. The order comes from
    // the stages, not from the order of registration.
    Documents::addDocumentStartupHooks(startup);
    startup.addStartupHook(Simulation::EStartupStage::eCommandLog, "command log", [this] { logSwitch.push_back(true); });
    startup.runStartup(1);
    EXPECT_EQ(logSwitch, (std::vector<bool> { true, false }));
    // The shared instance outlives this test, so logging is put back on for those that follow.
    COptions::instance().setLogging(true);
}

TEST_F(Options, HidingDeviceLabelsRepaintsOnlyWhenAsked)
{
    COptions options(QString(), freshDirectory());
    int repaints = 0;
    COptions::setLogicalViewRepaint([&] { ++repaints; });
    options.setDeviceLabelHidden(true, false);
    EXPECT_EQ(repaints, 0);
    // The label is already hidden, so this shows that the repaint follows the second argument and
    // not a change of the value.
    options.setDeviceLabelHidden(true, true);
    EXPECT_EQ(repaints, 1);
    EXPECT_TRUE(options.isDeviceLabelHidden());
    // The callback refers to a local counter, so it must be gone before the test returns.
    COptions::setLogicalViewRepaint(nullptr);
}

TEST_F(Options, FontSizesBelowOneAreRefused)
{
    COptions options(QString(), freshDirectory());
    options.setCliFont(0, "");
    // The size 0 is refused but the empty family is taken: the two halves of a font are set
    // independently.
    EXPECT_EQ(options.getCliFont(), (COptions::CFont { "", 8 }));
    options.setCliFont(-3, "Mono");
    options.setTabSwitchFont(11, "Mono");
    EXPECT_EQ(options.getCliFont(), (COptions::CFont { "Mono", 8 }));
    EXPECT_EQ(options.getTabSwitchFont(), (COptions::CFont { "Mono", 11 }));
}

TEST_F(Options, OnlyABareLanguageNameOfTheLanguageFolderIsLoaded)
{
    const QString directory = freshDirectory();
    const QString languages = directory + "/../LANGUAGES";
    QDir().mkpath(languages);
    writeAll(languages + "/nederlands.cxl", QByteArray()); // not a translation: cannot be loaded
    // A file that does exist but lies outside the language folder, next to which the names with a
    // path are tried.
    writeAll(directory + "/outside.cxl", QByteArray());
    CLanguageHandler handler(directory);
    EXPECT_EQ(handler.languageFiles(), QStringList { "nederlands.cxl" });
    // The default name counts as present though the folder holds no such file, as the list above
    // shows.
    EXPECT_TRUE(handler.translationFileExists("default.cxl"));
    EXPECT_TRUE(handler.translationFileExists("nederlands.cxl"));
    prompt.calls.clear();
    for (const char* hostile : { "../bin/outside.cxl", "/etc/passwd", "..\\bin\\outside.cxl", "nederlands.qm",
             "missing.cxl", "" }) {
        SCOPED_TRACE(hostile);
        EXPECT_FALSE(handler.translationFileExists(hostile));
        EXPECT_FALSE(handler.loadTranslation(hostile));
    }
    ASSERT_FALSE(prompt.calls.empty());
    EXPECT_EQ(prompt.calls[0].caption, "File error");
    EXPECT_TRUE(prompt.calls[0].text.startsWith("Cannot find translation file: "));
    EXPECT_TRUE(prompt.calls[0].text.endsWith(". Reverting to default language."));
    // None of the refused names may be left as the installed language.
    EXPECT_EQ(handler.getInstalled(), "default.cxl");
    // A file of the folder that cannot be loaded is still installed as the language, without a warning.
    prompt.calls.clear();
    EXPECT_TRUE(handler.loadTranslation("nederlands.cxl"));
    EXPECT_EQ(handler.getInstalled(), "nederlands.cxl");
    EXPECT_TRUE(prompt.calls.empty());
}

// The build puts the program's own language file beside the program, where the Languages list finds it.
TEST_F(Options, TheProgramsOwnLanguageFileStandsBesideTheProgramAndLoads)
{
    CLanguageHandler handler(QStringLiteral(CX_PROGRAM_DIR));
    EXPECT_TRUE(handler.languageFiles().contains("default.cxl"));
    QTranslator translator;
    // Loaded directly as well, because loadTranslation answers true even for a file that holds no
    // translation.
    EXPECT_TRUE(translator.load("default.cxl", handler.getDirectory()));
    EXPECT_TRUE(handler.loadTranslation("default.cxl"));
    EXPECT_EQ(handler.getInstalled(), "default.cxl");
    EXPECT_TRUE(prompt.calls.empty());
}

TEST_F(Options, TheCommandLineFilesLanguageIsTakenOnlyWhenItIsThere)
{
    const QString directory = freshDirectory();
    const QString file = directory + "/net.xml";
    // Here LANGUAGE sits deep inside plain XML, while the packed text further down has it directly
    // under the root. The setting must be found in both.
    writeAll(file, "<CORVALUMENIX><VERSION>4.1</VERSION><X><OPTIONS><LANGUAGE>default.cxl</LANGUAGE></OPTIONS></X></CORVALUMENIX>");
    EXPECT_EQ(readLanguageSetting(file), "default.cxl");
    writeAll(COptions::optionsPath(directory), storedOptions("<OPTIONS><LANGUAGE>other.cxl</LANGUAGE></OPTIONS>"));
    // The stored language is other.cxl, so default.cxl can have come just from the file on the
    // command line.
    EXPECT_EQ(start(directory, file)->getLanguage(), "default.cxl");

    // A path smuggled in as the language is refused, and the stored language stays.
    writeAll(file, Documents::pack("<CORVALUMENIX><LANGUAGE>../../etc/evil.cxl</LANGUAGE></CORVALUMENIX>\0"));
    // readLanguageSetting returns the text as it stands and judges nothing. The refusal comes in
    // COptions, so any other caller has to check the name itself.
    EXPECT_EQ(readLanguageSetting(file), "../../etc/evil.cxl");
    writeAll(COptions::optionsPath(directory), storedOptions("<OPTIONS><LANGUAGE>default.cxl</LANGUAGE></OPTIONS>"));
    EXPECT_EQ(start(directory, file)->getLanguage(), "default.cxl");
    EXPECT_EQ(readLanguageSetting(directory + "/none.cxn"), "");
}

} // namespace

} // namespace OptionsCases
