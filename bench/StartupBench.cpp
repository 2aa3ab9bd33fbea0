// Start-up as a user waits for it: from starting the program to its main window painted, a whole process timed
// from outside, without a file and with a 200-device lab given on the command line (as `./run.sh FILE`). The
// control is a bare Qt program that starts and paints a main window with a graphics view the same way, on the
// same machine in the same run: the ratio to it travels between machines better than a time does.
//
//     bench_startup [ROUNDS]       the program beside the control, taking turns (5 rounds by default)
//     bench_startup --write-lab=FILE  only writes the lab, to open it as `./run.sh FILE` does
//
// The program is found beside this one's folder. Without a display the offscreen platform is used. The program
// prints the number of devices of its network and "shown" after its first paint when CX_STARTUP_PROBE is set,
// and then quits. The lab is written first, in a process of its own, by a network document as the program's
// documents save one (without the program's workspace): 10 groups of a router, two switches and 17 PCs, cabled.

#include "documents/DocumentHost.h"
#include "documents/NetworkFile.h"
#include "engine/devices/Network.h"
#include "engine/devices/Switch.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "tests/support/WiredNetwork.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QMainWindow>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kLabGroups = 10;
constexpr int kLabPcsPerGroup = 17;
constexpr int kLabDevices = kLabGroups * (3 + kLabPcsPerGroup);
// A run that shows no window in this time has stopped on a question.
constexpr int kRunLimitMs = 60000;

// Writes the lab at the path through a network document; false when a device, a cable or the file fails.
bool writeLab(const QString& path)
{
    Test::startWiredEngine();
    auto document = std::make_unique<CNetworkFile>();
    installEngineParts(document.get());
    CNetwork& network = *document->getNetwork();
    const auto add = [&network](int type, const char* model, const std::string& name) {
        Device::CDevice* device = Device::createDevice(type, model);
        if (device) {
            device->setName(QString::fromStdString(name));
            network.addDevice(device);
        }
        return device;
    };
    const auto cable = [&network](Port::CPort* a, Port::CPort* b, bool crossOver) {
        auto* copper
            = new Link::CCopper(crossOver ? Link::CCopper::eCrossOver : Link::CCopper::eStraightThrough, 0);
        if (!a || !b || !copper->connectPorts(a, b)) {
            delete copper;
            return false;
        }
        network.addLink(copper);
        return true;
    };
    bool made = true;
    for (int group = 0; group < kLabGroups && made; ++group) {
        const std::string net = "10." + std::to_string(group) + ".0.";
        Device::CDevice* router = add(Device::eRouter, "Router-CX", "Router" + std::to_string(group));
        auto* first = dynamic_cast<Device::CSwitch*>(add(Device::eSwitch, "7134-86", "Switch" + std::to_string(2 * group)));
        auto* second
            = dynamic_cast<Device::CSwitch*>(add(Device::eSwitch, "7134-86", "Switch" + std::to_string(2 * group + 1)));
        made = router && first && second
            && Test::CWiredNetwork::setAddress(router, "FastEthernet0/0", (net + "1").c_str(), "255.255.255.0")
            && cable(router->getPort("FastEthernet0/0"), Test::switchPortAt(first, 0), false)
            && cable(Test::switchPortAt(first, 1), Test::switchPortAt(second, 0), true);
        for (int pc = 0; pc < kLabPcsPerGroup && made; ++pc) {
            Device::CDevice* host
                = add(Device::ePc, "PC-CX", "PC" + std::to_string(group * kLabPcsPerGroup + pc));
            Device::CSwitch* sw = pc < kLabPcsPerGroup / 2 ? first : second;
            const int port = pc < kLabPcsPerGroup / 2 ? 2 + pc : 1 + pc - kLabPcsPerGroup / 2;
            made = host
                && Test::CWiredNetwork::setAddress(host, "FastEthernet", (net + std::to_string(10 + pc)).c_str(),
                    "255.255.255.0")
                && cable(host->getPort("FastEthernet"), Test::switchPortAt(sw, port), false);
        }
    }
    made = made && network.getNumberOfDevices() == static_cast<unsigned int>(kLabDevices) && document->saveFile(path);
    if (!made)
        std::fprintf(stderr, "The lab was not written: %s\n", document->getLastError().toLocal8Bit().constData());
    installEngineParts(nullptr);
    return made;
}

// Writes the lab in a process of its own, so that the engine it starts stays out of the timed runs.
bool writeLabApart(const std::string& path)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0)
        _exit(writeLab(QString::fromStdString(path)) ? 0 : 1);
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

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
    int devices = -1;  // the devices of the network shown, as the program printed them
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
    bool stopped = false;
    for (;;) {
        pollfd ready { pipeEnds[0], POLLIN, 0 };
        const int left = kRunLimitMs
            - static_cast<int>(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (left <= 0 || poll(&ready, 1, left) <= 0) {
            kill(child, SIGKILL);
            stopped = true;
            break;
        }
        if ((got = read(pipeEnds[0], buffer, sizeof buffer)) <= 0)
            break;
        seen.append(buffer, static_cast<std::size_t>(got));
        if (run.shown < 0 && seen.find("shown\n") != std::string::npos)
            run.shown = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    close(pipeEnds[0]);
    int status = 0;
    rusage usage {};
    if (wait4(child, &status, 0, &usage) != child || stopped || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    if (const std::size_t at = seen.find("devices "); at != std::string::npos)
        run.devices = std::atoi(seen.c_str() + at + 8);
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
    if (argc > 1 && std::strncmp(argv[1], "--write-lab=", 12) == 0)
        return writeLab(QString::fromLocal8Bit(argv[1] + 12)) ? 0 : 1;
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
    const std::string lab = (home / "lab200.cxn").string();
    if (!writeLabApart(lab)) {
        std::printf("The %d-device lab could not be written\n", kLabDevices);
        std::filesystem::remove_all(home, failed);
        return 1;
    }
    const std::vector<std::vector<std::string>> commands {
        { self.string(), "--bare" },
        { program },
        { program, lab },
    };
    const char* names[] = { "control: bare Qt main window", "main window shown", "200-device lab shown" };
    // The devices each run must show: none, none and the lab's.
    const int devices[] = { -1, 0, kLabDevices };
    std::vector<std::vector<double>> shown(commands.size());
    std::vector<std::vector<double>> cpu(commands.size());
    bool ok = true;
    // One warm-up round loads the libraries into the page cache; then the two take turns.
    for (int round = 0; round <= rounds && ok; ++round) {
        for (std::size_t c = 0; c < commands.size(); ++c) {
            const CRun run = timeRun(commands[c]);
            if (run.shown < 0 || run.devices != devices[c]) {
                std::printf("%s: %s (%s)\n", names[c], run.shown < 0 ? "no window shown" : "not the network expected",
                    commands[c].back().c_str());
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
    std::printf("%-34s %.2f (wall), %.2f (CPU)\n", "200-device lab over main window", median(shown[2]) / median(shown[1]),
        median(cpu[2]) / median(cpu[1]));
    return 0;
}
