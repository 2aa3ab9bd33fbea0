/*
 * Gives the GUI tests one application and engine for the whole process, and keeps one test from
 * affecting the next. startOnce sets both up and adds a listener that holds a snapshot of the
 * program's state; after each test the listener takes a new snapshot, fails the test if the two
 * differ and restores the first. The recording seam and prompt stand in for dialogs: they log what
 * they were asked and answer from queues that a test fills beforehand. The remaining helpers make
 * scratch folders and measure or save images.
 */
#include "tests/gui/support/GuiKit.h"

#include "app/EngineHooks.h"

#include "documents/Options.h"
#include "documents/Startup.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "cli/engine/History.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolTip>
#include <QtXml/QDomDocument>
#include <gtest/gtest.h>

#include <cstdlib>

namespace GuiKit {
namespace {

// Created on first use and removed with its contents when the static is destroyed at exit, so
// files written below it do not outlive the run.
QTemporaryDir& root()
{
    static QTemporaryDir dir;
    return dir;
}

// Every test draws the same random numbers (jitter, back-off, addresses) whichever tests ran before it and
// whenever the process started: the engine's start seeds them from the clock.
void seedForTest()
{
    Util::seedRandom(1);
}

// Fails a test that leaves the process changed, and gives the next test the state it would have found.
class CProgramStateCheck : public ::testing::EmptyTestEventListener
{
public:
    // The listener is added while the first test is already starting, so that test gets its seed
    // from startOnce and later ones get it here.
    void OnTestStart(const ::testing::TestInfo&) override { seedForTest(); }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        // Typing at a prompt adds to the command log, as it should: the log is emptied between tests instead.
        CommandSet::CCommandLog::instance().clear();
        const QStringList changed = CProgramState::now().changedSince(m_start);
        if (changed.isEmpty())
            return;
        // Listeners receive end events in reverse order, so this one, appended last, adds its
        // failure before the result printer reports the test.
        ADD_FAILURE() << "The test leaves changed for the tests after it: "
                      << changed.join(QStringLiteral("; ")).toStdString();
        // Without this, one test's change would be reported again for the tests that follow it.
        m_start.restore();
    }

private:
    // Taken when the listener is built at the end of startOnce, after the engine has started, so
    // what start-up itself changes counts as the normal state.
    const CProgramState m_start = CProgramState::now();
};

} // namespace

void startOnce()
{
    static bool started = false;
    if (started)
        return;
    // Set before the work below, because building the listener calls CProgramState::now, which
    // calls startOnce again. With the flag still false that call would recurse and create a second
    // QApplication.
    started = true;
    // Offscreen unless a display is asked for (the CI picture is taken under Xvfb).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps a reference to argc and uses argv for as long as it lives, so these are
    // static rather than local.
    static int argc = 1;
    static char name[] = "test_gui";
    static char* argv[] = { name, nullptr };
    new QApplication(argc, argv);
    const QString app = root().path() + QStringLiteral("/bin");
    QDir().mkpath(app);
    // The options path is derived from this directory, so the tests read and write an options file
    // in the temporary folder. It is set before the first use of the store below.
    COptions::setApplicationDirectory(app);
    COptions::setCommandLogSwitch([](bool on) { CommandSet::CCommandLog::instance().setEnabled(on); });
    COptions::instance().setSoundOn(true);
    // The program's own start-up hooks, in its order (app/main.cpp).
    App::addEngineStartupHooks(Simulation::engineStartup());
    Documents::addDocumentStartupHooks(Simulation::engineStartup());
    Simulation::startEngine();
    // The command sets and the rest of the engine go at exit, before the leak check.
    std::atexit([] { Simulation::stopEngine(); });
    ::testing::UnitTest::GetInstance()->listeners().Append(new CProgramStateCheck);
    // The check seeds the tests after this one as they start.
    seedForTest();
}

CProgramState CProgramState::now()
{
    // Makes a snapshot possible without the fixture: the fonts, palettes and style read below need
    // a QApplication.
    startOnce();
    CProgramState state;
    const COptions& options = COptions::instance();
    QDomDocument doc;
    doc.appendChild(options.serialize(doc, true));
    // Kept as indented text, which can be compared as a whole, split into lines by changedSince
    // and parsed again by restore.
    state.m_options = doc.toString(1);
    state.m_challengeMode = options.isChallengeMode();
    QFile file(optionsPath());
    // The flag tells a file that is absent from one that is empty; both would leave the same empty
    // contents. A file that cannot be opened counts as absent.
    state.m_optionsFileExists = file.open(QIODevice::ReadOnly);
    if (state.m_optionsFileExists)
        state.m_optionsFile = file.readAll();
    // QFont's text form can be read back with fromString, which restore relies on.
    state.m_applicationFont = QApplication::font().toString();
    state.m_toolTipFont = QToolTip::font().toString();
    state.m_applicationPalette = QApplication::palette();
    state.m_toolTipPalette = QToolTip::palette();
    state.m_style = QApplication::style()->name();
    // Read along with the name, since a style can be replaced or wrapped by one of the same name
    // that has another delay.
    state.m_toolTipDelay = QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay);
    state.m_overrideCursor = QGuiApplication::overrideCursor() != nullptr;
    state.m_commandLog = CommandSet::CCommandLog::instance().isEnabled();
    return state;
}

QString CProgramState::optionsPath()
{
    return COptions::optionsPath(COptions::applicationDirectory());
}

// Called on the later snapshot with the earlier one as argument; an empty list means they agree.
QStringList CProgramState::changedSince(const CProgramState& before) const
{
    QStringList changed;
    if (m_options != before.m_options) {
        const QStringList was = before.m_options.split(QLatin1Char('\n'));
        QStringList lines;
        // Lists the lines of the later store that the earlier one lacks. If lines A and B become A
        // and C, the message shows C; if B is merely removed, the brackets are empty but the store
        // is still reported.
        for (const QString& line : m_options.split(QLatin1Char('\n'))) {
            if (!was.contains(line))
                lines << line.trimmed();
        }
        changed << QStringLiteral("the options store (%1)").arg(lines.join(QLatin1Char(' ')));
    }
    const std::pair<bool, const char*> rows[] = {
        { m_challengeMode != before.m_challengeMode, "the challenge mode" },
        { m_optionsFileExists != before.m_optionsFileExists || m_optionsFile != before.m_optionsFile,
            "the options file" },
        { m_applicationFont != before.m_applicationFont, "the application font" },
        { m_toolTipFont != before.m_toolTipFont, "the tool-tip font" },
        { m_applicationPalette != before.m_applicationPalette, "the application palette" },
        { m_toolTipPalette != before.m_toolTipPalette, "the tool-tip palette" },
        { m_style != before.m_style || m_toolTipDelay != before.m_toolTipDelay, "the style" },
        { m_overrideCursor != before.m_overrideCursor, "an override cursor" },
        { m_commandLog != before.m_commandLog, "the command log's switch" },
    };
    for (const auto& [differs, what] : rows) {
        if (differs)
            changed << QString::fromLatin1(what);
    }
    return changed;
}

void CProgramState::restore() const
{
    // Only what differs: setting a font or palette again marks it as set by the program.
    const CProgramState current = now();
    COptions& store = COptions::instance();
    if (current.m_options != m_options) {
        // Empties the list from the front before the saved store is read in, so backgrounds added
        // since the snapshot do not remain. The list is fetched again on each pass because the
        // removal changes it.
        while (!store.getBackgrounds().isEmpty())
            store.removeBackground(store.getBackgrounds().front().second);
        QDomDocument doc;
        doc.setContent(m_options);
        store.deserialize(doc.documentElement());
    }
    // Set outside the comparison, since the mode is kept as a field of its own beside the
    // serialized options.
    store.setChallengeMode(m_challengeMode);
    if (current.m_optionsFileExists != m_optionsFileExists || current.m_optionsFile != m_optionsFile) {
        // Removed first in either case: if the snapshot had no file, this alone restores it;
        // otherwise the saved bytes are written to a new one.
        QFile::remove(optionsPath());
        QFile file(optionsPath());
        if (m_optionsFileExists && file.open(QIODevice::WriteOnly))
            file.write(m_optionsFile);
    }
    QFont font;
    // The text is parsed only when the font differs, and the font is set only if parsing succeeds.
    if (current.m_applicationFont != m_applicationFont && font.fromString(m_applicationFont))
        QApplication::setFont(font);
    if (current.m_toolTipFont != m_toolTipFont && font.fromString(m_toolTipFont))
        QToolTip::setFont(font);
    if (current.m_applicationPalette != m_applicationPalette)
        QApplication::setPalette(m_applicationPalette);
    if (current.m_toolTipPalette != m_toolTipPalette)
        QToolTip::setPalette(m_toolTipPalette);
    // The name is enough, as QApplication creates and owns the style. A changed delay under the
    // same name also leads to a newly made style.
    if (current.m_style != m_style || current.m_toolTipDelay != m_toolTipDelay)
        QApplication::setStyle(m_style);
    // Override cursors form a stack, so one call would uncover the cursor below; the loop goes on
    // until none is left.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    // After the store: reading its LOGGING flag switches the log.
    CommandSet::CCommandLog::instance().setEnabled(m_commandLog);
}

// Answers as a user would: with printFile empty the dialog counts as cancelled, otherwise the
// printer is pointed at that file. Refused requests are counted too.
bool CRecordingSeam::printSetup(QPrinter* printer, QWidget*)
{
    ++printSetups;
    if (printFile.isEmpty())
        return false;
    // Set outright, so the output is PDF even if the file name has no such ending.
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(printFile);
    return true;
}

QString scratchFolder()
{
    static int count = 0;
    // Counts up before use, giving scratch1, scratch2 and so on, so no two calls in a process
    // share a folder.
    const QString path = root().path() + QStringLiteral("/scratch%1").arg(++count);
    QDir().mkpath(path);
    return path;
}

Device::CDeviceDescriptor* firstModel(int typeCode)
{
    return Device::getDeviceDescriptorOfTypeAt(typeCode, 0);
}

// Counts distinct colours on a grid of pixels: a 100 by 100 image with step 10 is sampled at 100
// points. The step must be positive or the loops would not end; a null image gives 0.
int colourCount(const QImage& image, int step)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += step)
        for (int x = 0; x < image.width(); x += step)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

QColor meanOf(const QImage& image, const QRect& rect)
{
    // Clipping keeps the reads inside the image: a 10 by 10 rectangle at (-5, 0) on a larger image
    // leaves columns 0 to 4, so 50 pixels.
    const QRect inside = rect.intersected(image.rect());
    long r = 0, g = 0, b = 0, n = 0;
    // QRect's bottom and right are the last row and column inside it, hence the inclusive
    // comparisons. For an empty rectangle they lie before top and left, and the loops do not run.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
            ++n;
        }
    // The division drops fractions, so reds of 255 and 0 average to 127. With no pixels the result
    // is an invalid colour, not black.
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}

// An unset or empty variable means no picture is wanted and counts as success; false means that
// saving failed.
bool saveWhereAsked(const QImage& image, const char* variable)
{
    const QString target = qEnvironmentVariable(variable);
    return target.isEmpty() || image.save(target);
}

int CRecordingPrompt::question(
    const QString& caption, const QString& text, const QStringList& buttons, int, int escapeButton)
{
    calls.push_back({ "question", caption, text, buttons });
    // An answer tied to the question's text wins and stays for later questions. Failing that, the
    // next queued answer is used up, and with the queue empty the escape button is returned, as if
    // the box had been dismissed.
    if (const auto keyed = answersTo.find(text); keyed != answersTo.end())
        return keyed->second;
    if (answers.empty())
        return escapeButton;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

int CRecordingPrompt::questionBox(EBoxKind kind, const QString& caption, const QString& text,
    const QStringList& buttons, int defaultButton, int escapeButton)
{
    const int answer = question(caption, text, buttons, defaultButton, escapeButton);
    // question has just added its record at the back of calls, so the kind of box is filled in
    // there.
    calls.back().box = kind == EBoxKind::eQuestion ? "question"
        : kind == EBoxKind::eInformation           ? "information"
                                                   : "warning";
    return answer;
}

void CRecordingPrompt::warning(const QString& caption, const QString& text)
{
    calls.push_back({ "warning", caption, text, {} });
}

void CRecordingPrompt::critical(const QString& caption, const QString& text)
{
    calls.push_back({ "critical", caption, text, {} });
}

QString CRecordingSeam::openFileName(
    QWidget*, const QString&, const QString& folder, const QString& filter, const QList<QUrl>& places)
{
    openFolders.push_back(folder);
    openPlaces.push_back(places);
    return nextFileName(filter);
}

// Open and save requests draw on the same queue, so a test must queue names in the order the
// dialogs will appear. An empty queue gives a null string, which is how Qt's file dialogs report a
// cancel.
QString CRecordingSeam::nextFileName(const QString& filter)
{
    fileFilters.push_back(filter);
    if (fileNames.empty())
        return QString();
    const QString name = fileNames.front();
    fileNames.pop_front();
    return name;
}

QString CRecordingSeam::saveFileName(QWidget*, const QString&, const QString& start, const QString& filter)
{
    saveStarts.push_back(start);
    return nextFileName(filter);
}

int CRecordingSeam::popupMenu(
    const QStringList& entries, const QPoint&, const QList<QPixmap>& pictures, const QString& name)
{
    menus.push_back(entries);
    menuNames.push_back(name);
    menuPictures.push_back(pictures);
    // No queued choice means the menu was closed without picking an entry.
    if (menuChoices.empty())
        return -1;
    const QString wanted = menuChoices.front();
    menuChoices.pop_front();
    // Choices are queued by text and turned into an index: Delete in a menu of Open and Delete
    // gives 1. A text not in the menu gives -1, the same as no choice.
    return static_cast<int>(entries.indexOf(wanted));
}

} // namespace GuiKit

// Fontconfig and D-Bus (under X) keep their caches until the process ends; the sanitizer counts them as ours.
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer looks this function up by its C name, so it stands outside the namespace. Each
    // line of the string is one rule, matched against the frames of a leak's stack.
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
