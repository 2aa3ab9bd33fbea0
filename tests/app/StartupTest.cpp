#include "app/Program.h"
#include "documents/ActivityFile.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Network.h"
#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/DeviceWindows.h"
#include "gui/shell/GuiSeam.h"

#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace StartupCases {
namespace {

// Sends this process's standard output and error into a file while it lives.
class CCapturedOutput
{
public:
    explicit CCapturedOutput(const QString& path)
    {
        std::fflush(stdout);
        std::fflush(stderr);
        m_file = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        m_out = ::dup(1);
        m_err = ::dup(2);
        ::dup2(m_file, 1);
        ::dup2(m_file, 2);
    }
    ~CCapturedOutput()
    {
        std::fflush(stdout);
        std::fflush(stderr);
        ::dup2(m_out, 1);
        ::dup2(m_err, 2);
        for (int fd : { m_out, m_err, m_file })
            ::close(fd);
    }

private:
    int m_file = -1;
    int m_out = -1;
    int m_err = -1;
};

// The program started and quit with no fault prints nothing: its progress lines are off unless the logging
// rules turn them on, and a machine without sound stays quiet however often a sound plays.
TEST(Startup, TheProgramStartedAndQuitPrintsNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    qunsetenv("QT_LOGGING_RULES");
    // A desktop session has its runtime folder; without one Qt says so.
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static char name[] = "corvalumenix";
    char* argv[] = { name, nullptr };
    int result = -1;
    {
        CCapturedOutput captured(folder.filePath(QStringLiteral("output.txt")));
        result = App::runProgram(1, argv, [](QWidget* window) {
            QTimer::singleShot(0, window, [window] {
                for (int i = 0; i < 3; ++i)
                    playOptionSound(QStringLiteral("/../Sounds/pullDown.wav"));
                window->close();
            });
        });
    }
    EXPECT_EQ(result, 0);
    QFile output(folder.filePath(QStringLiteral("output.txt")));
    ASSERT_TRUE(output.open(QIODevice::ReadOnly));
    // The offscreen platform that the tests run on says what it cannot do; the program says nothing.
    QStringList lines = QString::fromLocal8Bit(output.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("This plugin does not support")); });
    EXPECT_EQ(lines.join(QLatin1Char('\n')).toStdString(), "");
}

// Started on an X display that never takes a connection, the program says so and ends with a failure: not
// with an abort, no window and a core, as the X platform ends a process it cannot start.
TEST(Startup, ADisplayThatTakesNoConnectionEndsTheProgramWithAFailureNotAnAbort)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A display number that no server on this machine has.
    int number = 6000 + static_cast<int>(::getpid() % 3000);
    struct stat info;
    while (::stat(QStringLiteral("/tmp/.X11-unix/X%1").arg(number).toLocal8Bit().constData(), &info) == 0)
        ++number;
    const QString display = QStringLiteral(":%1").arg(number);
    const QString outputPath = folder.filePath(QStringLiteral("output.txt"));
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int output = ::open(outputPath.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(output, 2);
        ::setenv("DISPLAY", display.toLocal8Bit().constData(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        App::setDisplayWait(std::chrono::milliseconds(300));
        static char name[] = "corvalumenix";
        char* argv[] = { name, nullptr };
        const int result = App::runProgram(1, argv);
        std::fflush(stderr);
        ::_exit(result);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), EXIT_FAILURE);
    QFile output(outputPath);
    ASSERT_TRUE(output.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLocal8Bit(output.readAll()).toStdString(),
        "Corvalumenix 4.11: cannot open the display " + display.toStdString()
            + ": no X server takes connections there.\n");
}

// The program ends when its main window closes, whatever else is open: File > Exit with an activity open,
// "No" to the save question, and the event loop returns, though the activity's instruction window was shown
// and counting down and a device window was open. Should the program stay, the loop is ended after a few
// hundred turns and the test fails.
TEST(Startup, TheProgramEndsWhenItsMainWindowClosesWithAnActivityOpen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString lab = folder.filePath(QStringLiteral("quit.cxa"));
    static char name[] = "corvalumenix";
    char* argv[] = { name, nullptr };
    bool othersShown = false;
    bool asked = false;
    int turnsAfterClose = -1;
    QStringList shownAfterClose;
    const int result = App::runProgram(1, argv, [&](QWidget* top) {
        auto* window = static_cast<CAppWindow*>(top);
        QTimer::singleShot(0, window, [&, window] {
            CNetworkFile* blank = window->getNetworkFile();
            {
                CActivityFile authored;
                authored.setTimerType(1);
                authored.setCountdown(60000);
                authored.setCurrentPageText(QStringLiteral("Wait."));
                ASSERT_TRUE(authored.saveFile(lab));
            }
            window->setNetworkFile(blank);
            ASSERT_TRUE(window->fileOpen(lab));
            Device::CDevice* pc = Device::createDevice(Device::ePc, "PC-CX");
            ASSERT_NE(pc, nullptr);
            {
                // The student's work, which the save question offers to keep.
                Simulation::CEngineLock lock;
                window->getNetworkFile()->getNetwork()->addDevice(pc);
            }
            deviceWindows()->showDeviceDialog(pc, window);
            int shown = 0;
            for (QWidget* other : QApplication::topLevelWidgets())
                shown += other != window && other->isVisible()
                    && (other->objectName() == "Activity Instructions" || other->windowTitle() == pc->getName());
            othersShown = shown == 2;
            // Each turn of the loop answers a save question "No", and counts the turns once the main window went.
            auto* turns = new QTimer(qApp);
            QObject::connect(turns, &QTimer::timeout, [&, window] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    for (QAbstractButton* button : box->buttons()) {
                        if (button->text() == QLatin1String("&No")) {
                            asked = true;
                            button->click();
                            return;
                        }
                    }
                }
                if (window->isVisible())
                    return;
                if (++turnsAfterClose == 300) {
                    for (QWidget* other : QApplication::topLevelWidgets()) {
                        if (other->isVisible())
                            shownAfterClose << other->objectName();
                    }
                    QCoreApplication::exit(3);
                }
            });
            turns->start(0);
            QAction* exit = window->findChild<QAction*>(QStringLiteral("fileExitAction"));
            ASSERT_NE(exit, nullptr);
            exit->trigger();
        });
    });
    EXPECT_TRUE(othersShown);
    EXPECT_EQ(result, 0) << "still shown: " << shownAfterClose.join(QStringLiteral(", ")).toStdString();
    EXPECT_LT(turnsAfterClose, 300);
    EXPECT_TRUE(asked);
}

} // namespace
} // namespace StartupCases
