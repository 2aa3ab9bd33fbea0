#include "documents/NetworkFile.h"
#include "documents/Options.h"
#include "gui/shell/FileDialogStart.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/HelpPages.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWindow.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace HelpWindowCases {

namespace {

// The program's help folder stands where the program looks for it, beside its application directory.
void linkHelpFolder()
{
    QDir().mkpath(COptions::applicationDirectory() + QStringLiteral("/../help"));
    const QString link = QDir::cleanPath(COptions::applicationDirectory() + QStringLiteral("/../help/default"));
    if (!QFileInfo(link).exists()) {
        ASSERT_TRUE(QFile::link(QStringLiteral(CX_HELP_DIR), link));
    }
}

} // namespace

class HelpWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GuiKit::startOnce();
        linkHelpFolder();
    }
    void TearDown() override { delete helpWindow(); }

    static QString page(const char* name) { return QDir::cleanPath(helpDirectory() + QLatin1String(name)); }
    static QString shown() { return helpWindow()->browser()->source().toLocalFile(); }
    template <typename T>
    static T* part(const char* name)
    {
        return helpWindow()->findChild<T*>(QLatin1String(name));
    }

    GuiKit::CRecordingSeam seam;
};

// Where the desktop has a viewer the page goes there, and the program shows no window of its own.
TEST_F(HelpWindowTest, APageGoesToTheDesktopsViewerWhenOneStarts)
{
    openHelpPage(QStringLiteral("index.htm"));
    ASSERT_EQ(seam.openedUrls.size(), 1u);
    EXPECT_EQ(seam.openedUrls[0], QUrl::fromLocalFile(page("index.htm")));
    EXPECT_EQ(helpWindow(), nullptr);
}

// With no viewer on the machine the page opens in the help window, whose contents, links, back, forward and
// home lead through the folder; a web address still goes to the desktop, a missing page says so.
TEST_F(HelpWindowTest, WithNoViewerThePageOpensInTheHelpWindowAndItsButtonsLeadThroughThePages)
{
    seam.viewerStarts = false;
    openHelpPage(QStringLiteral("tutorials.htm"));
    ASSERT_NE(helpWindow(), nullptr);
    EXPECT_TRUE(helpWindow()->isVisible());
    EXPECT_EQ(helpWindow()->windowTitle(), "Corvalumenix Help");
    EXPECT_EQ(shown(), page("tutorials.htm"));
    EXPECT_FALSE(helpWindow()->browser()->toPlainText().isEmpty());

    auto* contents = part<QListWidget>("helpContentsList");
    auto* back = part<QToolButton>("helpBackButton");
    auto* forward = part<QToolButton>("helpForwardButton");
    auto* home = part<QToolButton>("helpHomeButton");
    ASSERT_TRUE(contents && back && forward && home);
    ASSERT_GT(contents->count(), 3);
    EXPECT_EQ(contents->item(0)->text(), "Contents");
    EXPECT_FALSE(back->isEnabled());

    // A page of the contents list; back returns, forward goes again.
    QListWidgetItem* chosen = contents->item(2);
    const QString chosenPage = chosen->data(Qt::UserRole).toString();
    EXPECT_TRUE(QFileInfo(chosenPage).isFile()) << chosenPage.toStdString();
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, contents->visualItemRect(chosen).center());
    EXPECT_EQ(shown(), chosenPage);
    EXPECT_EQ(contents->currentRow(), 2);
    ASSERT_TRUE(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(shown(), page("tutorials.htm"));
    ASSERT_TRUE(forward->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    EXPECT_EQ(shown(), chosenPage);
    QTest::mouseClick(home, Qt::LeftButton);
    EXPECT_EQ(shown(), page("index.htm"));
    EXPECT_EQ(contents->currentRow(), 0);

    // A link of the page, relative to it; a web address to the desktop; a missing page.
    emit helpWindow()->browser()->anchorClicked(QUrl(QStringLiteral("about.htm")));
    EXPECT_EQ(shown(), page("about.htm"));
    seam.openedUrls.clear();
    emit helpWindow()->browser()->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
    ASSERT_EQ(seam.openedUrls.size(), 1u);
    EXPECT_EQ(seam.openedUrls[0], QUrl(QStringLiteral("https://example.org/")));
    EXPECT_EQ(shown(), page("about.htm"));
    emit helpWindow()->browser()->anchorClicked(QUrl(QStringLiteral("gone.htm")));
    EXPECT_TRUE(helpWindow()->browser()->toPlainText().contains("Page not found"));

    // Asking again reuses the one window.
    CHelpWindow* first = helpWindow();
    openHelpPage(QStringLiteral("about.htm"));
    EXPECT_EQ(helpWindow(), first);
    EXPECT_EQ(shown(), page("about.htm"));
}

// The help window's picture on the contents page; ./test.sh takes it under Xvfb (CX_HELP_SCREENSHOT).
TEST_F(HelpWindowTest, PictureOfTheHelpWindowIsNotBlank)
{
    seam.viewerStarts = false;
    openHelpPage(QStringLiteral("index.htm"));
    ASSERT_NE(helpWindow(), nullptr);
    helpWindow()->resize(1000, 720);
    QCoreApplication::processEvents();
    const QImage shot = helpWindow()->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(GuiKit::colourCount(shot, 2), 10);
    EXPECT_TRUE(GuiKit::saveWhereAsked(shot, "CX_HELP_SCREENSHOT"));
}

namespace {

// The width each picture of the shown page is drawn at: the advance of its character on its line.
struct CDrawnPicture {
    QString file;
    int drawn;
};
std::vector<CDrawnPicture> drawnPictures(QTextBrowser* browser)
{
    std::vector<CDrawnPicture> found;
    QTextDocument* document = browser->document();
    document->documentLayout()->documentSize();
    const QDir folder = QFileInfo(browser->source().toLocalFile()).dir();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            const QString file = folder.filePath(fragment.charFormat().toImageFormat().name());
            for (int i = 0; i < fragment.length(); ++i) {
                const int at = fragment.position() - block.position() + i;
                const QTextLine line = block.layout()->lineForTextPosition(at);
                found.push_back({ file, qRound(line.cursorToX(at + 1) - line.cursorToX(at)) });
            }
        }
    }
    return found;
}

} // namespace

// Every picture of every page is drawn pixel for pixel, whatever width the page asks, so that a screenshot's
// text can be read; a picture wider than the view makes the page scroll sideways.
TEST_F(HelpWindowTest, EveryPictureIsDrawnAtItsOwnSizeAndAWidePageScrollsSideways)
{
    seam.viewerStarts = false;
    openHelpPage(QStringLiteral("index.htm"));
    ASSERT_NE(helpWindow(), nullptr);
    QTextBrowser* browser = helpWindow()->browser();
    int pictures = 0;
    int widest = 0;
    QDirIterator pages(QDir::cleanPath(helpDirectory()), { QStringLiteral("*.htm") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (pages.hasNext()) {
        const QString page = pages.next();
        SCOPED_TRACE(page.toStdString());
        helpWindow()->showPage(page);
        QCoreApplication::processEvents();
        int pageWidest = 0;
        for (const CDrawnPicture& picture : drawnPictures(browser)) {
            SCOPED_TRACE(picture.file.toStdString());
            const QImage file(picture.file);
            ASSERT_FALSE(file.isNull());
            EXPECT_EQ(picture.drawn, file.width());
            pageWidest = std::max(pageWidest, file.width());
            ++pictures;
        }
        const int beyond = pageWidest - browser->viewport()->width();
        if (beyond > 0) {
            EXPECT_GE(browser->horizontalScrollBar()->maximum(), beyond);
        }
        widest = std::max(widest, pageWidest);
    }
    EXPECT_GT(pictures, 0);
    EXPECT_GT(widest, browser->viewport()->width()) << "no page shows the sideways scrolling";
}

namespace {

// What the help pages call the way to a lab's network, on each page that names one.
constexpr const char* kLabsWay = "File &gt; Open, then <b>labs</b>";

} // namespace

// Every network a lab page names is in the labs folder, and each page says how File > Open reaches it in
// words that hold wherever the program was started from, naming no folder path of a build or an install.
TEST_F(HelpWindowTest, EveryNetworkTheLabPagesNameIsInTheLabsFolderAndEachPageSaysHowToReachIt)
{
    const QDir labs(labsDirectory());
    ASSERT_TRUE(labs.exists()) << labs.path().toStdString();
    static const QRegularExpression named(QStringLiteral("<code>([A-Za-z0-9_-]+\\.cxn)</code>"));
    int naming = 0;
    for (const QString& page : labs.entryList({ QStringLiteral("*.htm") }, QDir::Files, QDir::Name)) {
        SCOPED_TRACE(page.toStdString());
        QFile file(labs.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_FALSE(text.contains(QLatin1String("help/default"))) << "a folder the student's program may not have";
        QStringList names;
        for (auto match = named.globalMatch(text); match.hasNext();)
            names << match.next().captured(1);
        if (names.isEmpty())
            continue;
        ++naming;
        EXPECT_TRUE(text.contains(QLatin1String(kLabsWay)));
        for (const QString& name : names)
            EXPECT_TRUE(QFileInfo(labs.filePath(name)).isFile()) << name.toStdString();
    }
    EXPECT_GT(naming, 0);
}

// The program's main window, shown, with the help folder where the program looks for it.
class HelpWindowOnScreenTest : public GuiKit::CShownWindowTest
{
protected:
    void SetUp() override
    {
        CShownWindowTest::SetUp();
        linkHelpFolder();
    }
    void TearDown() override
    {
        delete helpWindow();
        CShownWindowTest::TearDown();
    }
    void openOnThisScreen();
};

namespace {

std::string described(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).toStdString();
}

} // namespace

// In a process whose one screen has the size CX_HELP_SCREEN names.
void HelpWindowOnScreenTest::openOnThisScreen()
{
    const QRect area = window->screen()->availableGeometry();
    ASSERT_EQ(QStringLiteral("%1x%2").arg(area.width()).arg(area.height()), qEnvironmentVariable("CX_HELP_SCREEN"));
    window->resize(area.size() * 9 / 10);
    window->move(area.topLeft() + QPoint(area.width() / 20, area.height() / 20));
    QCoreApplication::processEvents();
    GuiKit::CRecordingSeam seam;
    seam.viewerStarts = false;
    openHelpPage(QStringLiteral("index.htm"));
    ASSERT_NE(helpWindow(), nullptr);
    QCoreApplication::processEvents();
    QRect frame = helpWindow()->frameGeometry();
    std::cout << "help window " << described(frame) << " on " << described(area) << std::endl;
    EXPECT_TRUE(area.contains(frame)) << described(frame) << " on " << described(area);
    EXPECT_TRUE(frame.contains(window->frameGeometry().center())) << "over the main window";
    // Its own size where the screen has room for it, else all the screen has.
    const QSize border = frame.size() - helpWindow()->size();
    EXPECT_EQ(helpWindow()->size(), QSize(980, 700).boundedTo(area.size() - border));

    // Left partly off the screen and closed, it opens on the screen again.
    helpWindow()->move(area.right() - 100, area.bottom() - 80);
    QCoreApplication::processEvents();
    helpWindow()->close();
    openHelpPage(QStringLiteral("about.htm"));
    QCoreApplication::processEvents();
    frame = helpWindow()->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << described(frame) << " on " << described(area);
}

// What a child run of this program said and how it ended.
struct CChildRun {
    bool started = false;
    bool exited = false;
    int exitCode = -1;
    std::string said;
};

// Runs `arguments` (the program first) with `environment`, its output and errors into `output`, and waits for
// its end. QProcess would start it with a clone that shares this process's memory until the exec, in which the
// thread checker marks this process itself as forked and ends it at its next new thread; posix_spawn's
// child does not run the checker's fork handling.
CChildRun runChild(const QProcessEnvironment& environment, const QStringList& arguments, const QString& output)
{
    CChildRun run;
    std::vector<QByteArray> kept;
    for (const QString& argument : arguments)
        kept.push_back(argument.toLocal8Bit());
    const std::size_t argumentCount = kept.size();
    for (const QString& variable : environment.toStringList())
        kept.push_back(variable.toLocal8Bit());
    std::vector<char*> argv;
    std::vector<char*> envp;
    for (std::size_t i = 0; i < kept.size(); ++i)
        (i < argumentCount ? argv : envp).push_back(kept[i].data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    const QByteArray outputPath = QFile::encodeName(output);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        run.said = "posix_spawn failed: " + std::to_string(failed);
        return run;
    }
    run.started = true;
    // A child that hangs is ended after four minutes, as a test of its own would be.
    if (const int handle = static_cast<int>(syscall(SYS_pidfd_open, child, 0)); handle >= 0) {
        pollfd done { handle, POLLIN, 0 };
        int ready = 0;
        while ((ready = poll(&done, 1, 240000)) < 0 && errno == EINTR) {
        }
        if (ready == 0)
            kill(child, SIGKILL);
        close(handle);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    run.exited = WIFEXITED(status);
    run.exitCode = run.exited ? WEXITSTATUS(status) : -1;
    QFile said(output);
    if (said.open(QIODevice::ReadOnly))
        run.said = QString::fromLocal8Bit(said.readAll()).toStdString();
    return run;
}

// Where the desktop has no viewer the help window opens over the main window and wholly on the screen's
// free part, shrunk only on a screen smaller than itself; moved partly off and opened again, it comes back.
// Each screen is a run of this test in a process of its own whose offscreen screen has that size.
TEST_F(HelpWindowOnScreenTest, TheHelpWindowOpensWhollyOnScreensOfEverySizeOverTheMainWindow)
{
    if (qEnvironmentVariableIsSet("CX_HELP_SCREEN")) {
        openOnThisScreen();
        return;
    }
    const ::testing::TestInfo* self = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QStringLiteral("--gtest_filter=%1.%2").arg(self->test_suite_name(), self->name());
    const QSize screens[] = { { 1024, 768 }, { 1280, 1000 }, { 1920, 1080 }, { 800, 520 } };
    for (const QSize& screen : screens) {
        const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
        SCOPED_TRACE(size.toStdString());
        const QString config = QDir(GuiKit::scratchFolder()).filePath(QStringLiteral("screen-%1.json").arg(size));
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("{ \"windowFrameMargins\": true, \"screens\": [ { \"name\": \"screen\", \"x\": 0, "
                                  "\"y\": 0, \"width\": %1, \"height\": %2, \"logicalDpi\": 96 } ] }")
                       .arg(screen.width())
                       .arg(screen.height())
                       .toUtf8());
        file.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
        environment.insert(QStringLiteral("CX_HELP_SCREEN"), size);
        // The child runs its one test, whatever shard or report the parent was asked for.
        for (const char* own : { "GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_FILTER", "GTEST_OUTPUT" })
            environment.remove(QLatin1String(own));
        const QString output = QDir(GuiKit::scratchFolder()).filePath(QStringLiteral("screen-%1.txt").arg(size));
        const CChildRun run = runChild(environment, { QCoreApplication::applicationFilePath(), filter }, output);
        ASSERT_TRUE(run.started) << run.said;
        const std::string& said = run.said;
        EXPECT_TRUE(run.exited) << said;
        EXPECT_EQ(run.exitCode, 0) << said;
        EXPECT_NE(said.find("[  PASSED  ] 1 test."), std::string::npos) << said;
    }
    // The children leave this process free to start threads: under the thread checker it ended here once.
    bool ran = false;
    std::thread([&ran] { ran = true; }).join();
    EXPECT_TRUE(ran);
}

namespace {

QStringList* g_heard = nullptr;

// Everything said, but the offscreen platform's own complaints about window calls an X screen carries out.
void hear(QtMsgType, const QMessageLogContext&, const QString& text)
{
    static const QRegularExpression offscreenOnly(
        QStringLiteral("^This plugin does not support (propagateSizeHints|raise|requestActivate)\\(\\)$"));
    if (g_heard && !offscreenOnly.match(text).hasMatch())
        g_heard->push_back(text);
}

} // namespace

// F1 on a machine with no viewer for the page (no launcher on the path, the platform's own desktop
// services): nothing on the terminal, and the program's own help window on the contents page.
TEST_F(HelpWindowOnScreenTest, F1WithNoViewerOnTheDesktopSaysNothingOnTheTerminalAndOpensTheHelpWindow)
{
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(GuiKit::scratchFolder()));
    QStringList heard;
    g_heard = &heard;
    const QtMessageHandler previous = qInstallMessageHandler(hear);
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_F1);
    qInstallMessageHandler(previous);
    g_heard = nullptr;
    qputenv("PATH", path);
    EXPECT_EQ(heard.join(QLatin1Char('\n')).toStdString(), "");
    ASSERT_NE(helpWindow(), nullptr);
    EXPECT_TRUE(helpWindow()->isVisible());
    EXPECT_EQ(helpWindow()->browser()->source(),
        QUrl::fromLocalFile(QDir::cleanPath(helpDirectory() + QStringLiteral("index.htm"))));
}

// File > Open offers the labs folder in its dialog's side bar, and opens there while no folder has been used
// yet (and the documents folder "../SAVES" is missing); after that, in the open network's folder (a Save As
// into another folder moves it there), or in the folder used last for a new network.
TEST_F(HelpWindowOnScreenTest, FileOpenOffersTheLabsInItsSideBarAndStartsThereUntilAFolderIsUsed)
{
    const QString labs = QFileInfo(labsDirectory()).canonicalFilePath();
    ASSERT_FALSE(labs.isEmpty()) << labsDirectory().toStdString();
    struct CWorkingFolder {
        QString before = QDir::currentPath();
        ~CWorkingFolder() { QDir::setCurrent(before); }
    } back;
    const QString here = QDir(GuiKit::scratchFolder()).filePath(QStringLiteral("started-here"));
    ASSERT_TRUE(QDir().mkpath(here));
    ASSERT_TRUE(QDir::setCurrent(here));
    ASSERT_FALSE(QFileInfo(QStringLiteral("../SAVES")).exists());
    const QString used = QFileInfo(GuiKit::scratchFolder()).canonicalFilePath();
    FileDialogStart::forget();
    // Whether the lab just opened counts as changed is not asked here: "No" to saving it.
    GuiKit::CRecordingPrompt prompt;
    prompt.answers = { 1, 1, 1, 1, 1, 1, 1 };
    const QString other = QDir(GuiKit::scratchFolder()).filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(other));
    const QString saved = QFileInfo(other).canonicalFilePath();
    struct CRow
    {
        const char* what;
        bool newNetwork;
        QString usedBefore; // a folder chosen in another dialog before
        QString savedAs; // a file the network is saved as first, through Save As's dialog
        QString answer; // typed and accepted; empty: cancelled
        QString folder; // where the dialog opens
    };
    const CRow rows[] = {
        { "nothing used yet", false, QString(), QString(), QStringLiteral("first-lan.cxn"), labs },
        { "a lab open", false, QString(), QString(), QString(), labs },
        { "the lab saved as a file of another folder", false, QString(),
            QDir(saved).filePath(QStringLiteral("mine.cxn")), QString(), saved },
        { "a new network after that Save As", true, QString(), QString(), QString(), saved },
        { "a new network after a folder was used", true, used, QString(), QString(), used },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.newNetwork) {
            ASSERT_TRUE(window->fileNew());
        }
        if (!row.usedBefore.isEmpty())
            FileDialogStart::remember(QDir(row.usedBefore).filePath(QStringLiteral("chosen.cxn")));
        if (!row.savedAs.isEmpty()) {
            QTimer name;
            name.setSingleShot(true);
            QObject::connect(&name, &QTimer::timeout, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(dialog->directory().canonicalPath().toStdString(), labs.toStdString())
                    << "Save As starts beside the lab's file";
                auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(edit, nullptr);
                edit->setText(row.savedAs);
                static_cast<QDialog*>(dialog)->accept();
            });
            name.start(0);
            ASSERT_TRUE(window->fileSaveAs());
            EXPECT_EQ(QFileInfo(window->getNetworkFile()->getFilePath()).canonicalFilePath().toStdString(),
                row.savedAs.toStdString());
        }
        QString folder;
        QStringList places;
        // Answers the dialog once it runs; gone with the row if no dialog ever ran.
        QTimer answer;
        answer.setSingleShot(true);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            folder = dialog->directory().canonicalPath();
            for (const QUrl& place : dialog->sidebarUrls())
                places << QFileInfo(place.toLocalFile()).canonicalFilePath();
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            if (row.answer.isEmpty()) {
                dialog->reject();
                return;
            }
            // The whole path: a name the dialog's folder lacks would stop at its "not found" box.
            edit->setText(QDir(labs).filePath(row.answer));
            static_cast<QDialog*>(dialog)->accept();
        });
        answer.start(0);
        const bool opened = window->fileOpen();
        EXPECT_EQ(opened, !row.answer.isEmpty());
        EXPECT_EQ(folder.toStdString(), row.folder.toStdString());
        EXPECT_TRUE(places.contains(labs)) << places.join(QLatin1Char(' ')).toStdString();
        if (opened) {
            EXPECT_EQ(QFileInfo(window->getNetworkFile()->getFilePath()).canonicalFilePath().toStdString(),
                QDir(labs).filePath(row.answer).toStdString());
        }
    }
    FileDialogStart::forget();
}

} // namespace HelpWindowCases
