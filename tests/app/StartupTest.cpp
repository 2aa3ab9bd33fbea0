#include "app/Program.h"
#include "gui/shell/GuiSeam.h"

#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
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

} // namespace
} // namespace StartupCases
