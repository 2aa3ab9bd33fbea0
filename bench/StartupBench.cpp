// Start-up as a user waits for it: from starting the program to its main window painted, a whole process timed
// from outside. The control is a bare Qt program that starts
// and paints a main window with a graphics view the same way, on the same machine in the same run: the ratio
// to it travels between machines better than a time does.
//
//     bench_startup [ROUNDS]       the program beside the control, taking turns (5 rounds by default)
//
// The program is found beside this one's folder. Without a display the offscreen platform is used. The program prints "shown" after its first paint when
// CX_STARTUP_PROBE is set, and then quits.

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QMainWindow>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The control: a main window around a graphics view, shown, "shown" printed after its first paint.
int bareWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    QGraphicsScene scene;
    scene.addRect(0, 0, 100, 100);
    auto* view = new QGraphicsView(&scene);
    window.setCentralWidget(view);
    window.resize(1000, 720);
    window.show();
    struct CProbe : QObject
    {
        QWidget* window = nullptr;
        bool fired = false;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (!fired && event->type() == QEvent::Paint && watched->isWidgetType()
                && static_cast<QWidget*>(watched)->window() == window) {
                fired = true;
                QTimer::singleShot(0, this, [] {
                    std::fputs("shown\n", stdout);
                    std::fflush(stdout);
                    // Straight out of the loop: closing the windows could ask questions.
                    QCoreApplication::exit(0);
                });
            }
            return false;
        }
    } probe;
    probe.window = &window;
    app.installEventFilter(&probe);
    return app.exec();
}

struct CRun
{
    double shown = -1; // wall seconds from the start to the "shown" line; -1 when it never came
    double cpu = -1;   // user and system seconds of the whole process
};

// Starts the command, waits for its "shown" line and its end.
CRun timeRun(const std::vector<std::string>& command)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return {};
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> args;
        for (const std::string& word : command)
            args.push_back(const_cast<char*>(word.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    CRun run;
    std::string seen;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
        seen.append(buffer, static_cast<std::size_t>(got));
        if (run.shown < 0 && seen.find("shown\n") != std::string::npos)
            run.shown = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    close(pipeEnds[0]);
    int status = 0;
    rusage usage {};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    run.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0)
        return bareWindow(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::error_code failed;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed)
        return 1;
    const std::filesystem::path build = self.parent_path().parent_path();
    const std::string program = (build / "app" / "corvalumenix").string();
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("CX_STARTUP_PROBE", "1", 1);
    // A home of its own: the program's stored preferences and first-start questions stay out of the figures.
    const std::filesystem::path home = std::filesystem::temp_directory_path() / ("cx-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(home);
    setenv("HOME", home.c_str(), 1);
    const std::vector<std::vector<std::string>> commands {
        { self.string(), "--bare" },
        { program },
    };
    const char* names[] = { "control: bare Qt main window", "main window shown" };
    std::vector<std::vector<double>> shown(commands.size());
    std::vector<std::vector<double>> cpu(commands.size());
    bool ok = true;
    // One warm-up round loads the libraries into the page cache; then the two take turns.
    for (int round = 0; round <= rounds && ok; ++round) {
        for (std::size_t c = 0; c < commands.size(); ++c) {
            const CRun run = timeRun(commands[c]);
            if (run.shown < 0) {
                std::printf("%s: no window shown (%s)\n", names[c], commands[c].back().c_str());
                ok = false;
                break;
            }
            if (round > 0) {
                shown[c].push_back(run.shown);
                cpu[c].push_back(run.cpu);
            }
        }
    }
    std::filesystem::remove_all(home, failed);
    if (!ok)
        return 1;
    const double control = median(shown[0]);
    for (std::size_t c = 0; c < commands.size(); ++c) {
        std::printf("%-34s %7.3f s to the first paint (median of %d), process CPU %7.3f s, over the control %.2f\n",
            names[c], median(shown[c]), rounds, median(cpu[c]), median(shown[c]) / control);
    }
    return 0;
}
