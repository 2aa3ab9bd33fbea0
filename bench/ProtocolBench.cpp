// Whole protocols on catalogue routers, timed on the wall clock while simulated time is stepped as fast as it
// goes: a ping hop, RIP, EIGRP and OSPF on a grid of routers, and saving and opening many configured routers.
// Each figure is printed beside a ratio measured in the same run (real time over simulated time, the larger
// network over the smaller), which travels between machines better than a time does.
//
//     bench_engine_protocols            the full sizes: a 10 x 10 grid, 1,000 and 10,000 routers
//     bench_engine_protocols --smoke    small sizes, to show that every step still runs
//     bench_engine_protocols --only=rip one step alone (ping, rip, eigrp, ospf or files)
//     bench_engine_protocols --state=F  writes each grid's end state to F (tables with their ages, ARP,
//                                       every port's counts), to show that a change to the engine's speed
//                                       changed nothing the network did
//
// The files step times saving and opening each size, and measures their peak memory, each size in a process of
// its own (the program runs itself with --files-time=N and --files-memory=N), so that the heap one size left does
// not hide the other's.

#include "documents/DocumentHost.h"
#include "documents/NetworkFile.h"
#include "engine/core/IpNetwork.h"
#include "engine/core/XmlInput.h"
#include "engine/core/XmlSink.h"
#include "engine/core/XmlStream.h"
#include "engine/devices/NetworkViews.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/protocols/eigrp/EigrpMainProcess.h"
#include "engine/protocols/eigrp/EigrpProcess.h"
#include "engine/protocols/ospf/OspfMainProcess.h"
#include "engine/protocols/ospf/OspfProcess.h"
#include "engine/protocols/rip/RipProcess.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"
#include "tests/support/SteppedRuns.h"
#include "tests/support/WiredNetwork.h"

#include <QtCore/QXmlStreamReader>
#include <QtXml/QDomDocument>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Test::CWiredNetwork;

std::string g_stateFile; // --state=F: where each grid's end state goes

double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

CIpAddress ip(const std::string& text)
{
    return CIpAddress(text);
}

std::string address(int a, int b, int c, int d)
{
    return std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c) + "." + std::to_string(d);
}

bool configure(Device::CRouter* router, const char* port, const std::string& text)
{
    if (!CWiredNetwork::setAddress(router, port, text.c_str(), "255.255.255.0"))
        return false;
    router->getPort(port)->setPower(true);
    return true;
}

// A side x side grid: each router joins its east neighbour on Fast Ethernet 0/0 - 1/0 (copper, subnet
// 10.row.column.0/24) and its south neighbour on Fast Ethernet 4/0 - 5/0 (fiber, 10.100+row.column.0/24).
struct CGrid
{
    int side;
    CWiredNetwork net;
    std::vector<Device::CRouter*> routers;

    explicit CGrid(int n)
        : side(n)
    {
    }

    Device::CRouter* at(int row, int column) const { return routers[row * side + column]; }
    int subnets() const { return 2 * side * (side - 1); }

    bool build()
    {
        for (int i = 0; i < side * side; ++i) {
            auto* router = net.add<Device::CRouter>(Device::eRouter, "Router-CX", ("R" + std::to_string(i)).c_str());
            if (!router)
                return false;
            routers.push_back(router);
        }
        if (!net.time.runUntilDone(
                [this] {
                    for (Device::CRouter* router : routers) {
                        if (router->isBooting())
                            return false;
                    }
                    return true;
                },
                60000))
            return false;
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                if (column + 1 < side) {
                    if (!configure(at(row, column), "FastEthernet0/0", address(10, row, column, 1))
                        || !configure(at(row, column + 1), "FastEthernet1/0", address(10, row, column, 2))
                        || !net.cable(at(row, column), "FastEthernet0/0", at(row, column + 1), "FastEthernet1/0", true))
                        return false;
                }
                if (row + 1 < side) {
                    if (!configure(at(row, column), "FastEthernet4/0", address(10, 100 + row, column, 1))
                        || !configure(at(row + 1, column), "FastEthernet5/0", address(10, 100 + row, column, 2)))
                        return false;
                    auto* link = new Link::CFiber(0);
                    if (!link->connectPorts(at(row, column)->getPort("FastEthernet4/0"),
                            at(row + 1, column)->getPort("FastEthernet5/0"))) {
                        delete link;
                        return false;
                    }
                    net.network.addLink(link);
                }
            }
        }
        net.time.runFor(100);
        return true;
    }

    // The share of every router's full table (every subnet of the grid) that the tables hold.
    double filled() const
    {
        long held = 0;
        for (Device::CRouter* router : routers) {
            if (auto* routing = dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess()))
                held += routing->getRoutingTable()->getNetworkCount();
        }
        return static_cast<double>(held) / (static_cast<double>(subnets()) * static_cast<double>(routers.size()));
    }
    bool full() const { return filled() >= 1.0; }
};

// Appends the grid's state to the --state file: every router's tables with their ages and ARP entries, and
// each port's packet and byte counts, which count the frames every protocol sent.
void writeState(const char* name, CGrid& grid)
{
    if (g_stateFile.empty())
        return;
    std::ofstream out(g_stateFile, std::ios::app);
    out << "== " << name << '\n' << Test::networkState(grid.net);
    for (Device::CRouter* router : grid.routers) {
        for (int i = 0; i < router->getPortCount(); ++i) {
            const Port::CPort* port = router->getPortAt(i);
            if (port->getInputPackets() || port->getOutputPackets())
                out << router->getName().toStdString() << ' ' << port->getName() << " in "
                    << port->getInputPackets() << '/' << port->getInputBytes() << " out "
                    << port->getOutputPackets() << '/' << port->getOutputBytes() << '\n';
        }
    }
}

void printRun(const char* name, double real, double simulated, double filled)
{
    std::printf("%-34s %8.3f s real for %7.1f s simulated: real/simulated %.4f, tables %5.1f%% full\n", name, real,
        simulated, real / simulated, 100.0 * filled);
}

// RIP version 2 on every router over a fixed simulated span.
bool ripGrid(int side, std::uint64_t span)
{
    CGrid grid(side);
    if (!grid.build())
        return false;
    const double real = seconds([&] {
        for (Device::CRouter* router : grid.routers) {
            auto* rip = dynamic_cast<Rip::CRipProcess*>(router->getRipProcess());
            rip->start();
            rip->setVersion(2);
            rip->addNetwork(ip("10.0.0.0"));
        }
        grid.net.time.runFor(span);
    });
    const std::string name = "RIP " + std::to_string(side) + "x" + std::to_string(side) + " fixed span";
    // RIP's periodic updates carry a route one hop per 30 s: the span fills the tables only partly.
    const double filled = grid.filled();
    printRun(name.c_str(), real, span / 1000.0, filled);
    writeState(name.c_str(), grid);
    return filled > 0;
}

// Starts the protocol on every router, then steps simulated time a second at a time until every table is
// full (at most limit ms).
bool untilFull(CGrid& grid, const char* name, const std::function<void(Device::CRouter*)>& start,
    std::uint64_t limit)
{
    const std::uint64_t begin = grid.net.time.now();
    const double real = seconds([&] {
        for (Device::CRouter* router : grid.routers)
            start(router);
        while (!grid.full() && grid.net.time.now() - begin < limit)
            grid.net.time.runFor(1000);
    });
    const std::string label = std::string(name) + " " + std::to_string(grid.side) + "x"
        + std::to_string(grid.side) + " to full tables";
    printRun(label.c_str(), real, (grid.net.time.now() - begin) / 1000.0, grid.filled());
    writeState(label.c_str(), grid);
    return grid.full();
}

bool eigrpGrid(int side)
{
    CGrid grid(side);
    if (!grid.build())
        return false;
    return untilFull(
        grid, "EIGRP",
        [](Device::CRouter* router) {
            auto* main = dynamic_cast<Eigrp::CEigrpMainProcess*>(router->getEigrpMainProcess());
            main->addProcess(100);
            main->findProcess(100)->addNetwork(CIpNetwork(ip("10.0.0.0"), ip("0.255.255.255")));
        },
        600000);
}

bool ospfGrid(int side)
{
    CGrid grid(side);
    if (!grid.build())
        return false;
    return untilFull(
        grid, "OSPF",
        [](Device::CRouter* router) {
            auto* main = dynamic_cast<Ospf::COspfMainProcess*>(router->getOspfMainProcess());
            main->addProcess(1);
            main->findProcess(1)->addNetwork(
                { CIpAddress(0u), CIpNetwork(ip("0.0.0.0"), ip("255.255.255.255")) });
        },
        600000);
}

// PC1 - R - PC2: every echo and every reply crosses two cables, four hops per echo. In simulation mode every
// hop is recorded as the event list records it; the list is emptied after every batch of echoes, as a user
// who resets it would, so that it never fills and stops recording.
bool pingHop(int echoes, bool simulationMode)
{
    CWiredNetwork net;
    auto* router = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R");
    auto* pc1 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC1");
    auto* pc2 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC2");
    if (!router || !pc1 || !pc2 || !net.time.runUntilDone([router] { return !router->isBooting(); }, 60000))
        return false;
    if (!configure(router, "FastEthernet0/0", "10.0.1.1") || !configure(router, "FastEthernet1/0", "10.0.2.1")
        || !CWiredNetwork::setAddress(pc1, "FastEthernet", "10.0.1.2", "255.255.255.0")
        || !CWiredNetwork::setAddress(pc2, "FastEthernet", "10.0.2.2", "255.255.255.0")
        || !net.cable(pc1, "FastEthernet", router, "FastEthernet0/0", true)
        || !net.cable(pc2, "FastEthernet", router, "FastEthernet1/0", true))
        return false;
    pc1->setDefaultGateway(ip("10.0.1.1"));
    pc2->setDefaultGateway(ip("10.0.2.1"));
    net.time.runFor(100);
    // A first ping learns the addresses, so that the timed one sends no ARP.
    Test::CPingRecorder warm(net.time);
    if (!warm.start(pc1, "10.0.2.2", 4) || !warm.runToEnd())
        return false;
    if (simulationMode)
        net.simulation.setSimulationMode(true);
    const int batch = simulationMode ? 50 : echoes;
    std::vector<std::unique_ptr<Test::CPingRecorder>> pings;
    const std::uint64_t begin = net.time.now();
    bool ended = true;
    const double real = seconds([&] {
        for (int sent = 0; sent < echoes && ended; sent += batch) {
            pings.push_back(std::make_unique<Test::CPingRecorder>(net.time));
            const int count = std::min(batch, echoes - sent);
            Test::CPingRecorder& ping = *pings.back();
            ended = ping.start(pc1, "10.0.2.2", count, 2000) && ping.runToEnd(3000ull * count + 10000);
            if (simulationMode)
                net.simulation.enterSimulationMode();
        }
    });
    int replies = 0;
    for (const auto& ping : pings) {
        replies += static_cast<int>(std::count_if(ping->lines.begin(), ping->lines.end(),
            [](const std::string& line) { return line.find(" reply ") != std::string::npos; }));
    }
    std::printf("%-34s %8.3f us real per hop (%d of %d echoes answered, %.1f s simulated)\n",
        simulationMode ? "Ping hop, simulation mode" : "Ping hop, real-time mode", real * 1e6 / (4.0 * echoes),
        replies, echoes, (net.time.now() - begin) / 1000.0);
    // An echo now and then waits on an address resolution whose cache entry aged out, as on a real network.
    return ended && replies >= echoes * 95 / 100;
}

// Routers named and given two addresses each, as a student configures them.
std::unique_ptr<CWiredNetwork> configuredRouters(int count)
{
    auto net = std::make_unique<CWiredNetwork>();
    for (int i = 0; i < count; ++i) {
        auto* router = net->add<Device::CRouter>(Device::eRouter, "Router-CX", ("Lab" + std::to_string(i)).c_str());
        if (!router)
            return nullptr;
        CWiredNetwork::setAddress(router, "FastEthernet0/0", address(10, i / 250, i % 250, 1).c_str(), "255.255.255.0");
        CWiredNetwork::setAddress(router, "FastEthernet1/0", address(172, 16 + i / 250 % 16, i % 250, 1).c_str(),
            "255.255.255.0");
    }
    net->time.runFor(100);
    return net;
}

QByteArray save(const CNetwork& network)
{
    QByteArray text;
    Util::CTextSink sink(text, 1);
    sink.open(QStringLiteral("BENCH"));
    sink.open(QStringLiteral("NETWORK"));
    network.serialize(sink, nullptr);
    sink.close();
    sink.close();
    return text;
}

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"); -1 where the system has none.
long statusKiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.compare(0, key.size(), key) == 0)
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
    }
    return -1;
}

// The peak resident size starts again from the current one (Linux 4.0 and later).
bool resetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

// Bytes the work took at its peak above what was resident before it; -1 when the system cannot tell.
double peakBytes(const std::function<void()>& work)
{
    const bool reset = resetPeak();
    const long before = statusKiB("VmRSS");
    work();
    const long peak = statusKiB("VmHWM");
    return reset && before >= 0 && peak >= 0 ? 1024.0 * static_cast<double>(peak - before) : -1;
}

// Opens as a network file is opened: one pass over the text that checks it and builds each device as it
// streams by.
bool openText(const QByteArray& text, CNetwork& opened, int count)
{
    Util::CXmlStream stream(text);
    // BENCH, then NETWORK.
    if (!stream.nextChild() || !stream.nextChild())
        return false;
    QString error;
    CNetworkViews views;
    return opened.deserialize(stream, nullptr, views, &error) && stream.finish()
        && opened.getNumberOfDevices() == static_cast<unsigned int>(count);
}

// Reads the text as a reader of the file does, every element's name and attributes, and keeps nothing; the
// number of elements, or -1 when the text is not well formed.
long readEveryElement(const QByteArray& text)
{
    QXmlStreamReader reader(text);
    long elements = 0;
    long attributes = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            ++elements;
            attributes += reader.attributes().size();
        }
    }
    return reader.hasError() || attributes < 0 ? -1 : elements;
}

// Saves and opens `count` routers, printing the times when asked; seconds of each, or a negative saving time
// when something failed.
std::pair<double, double> saveOpen(int count, bool print)
{
    std::unique_ptr<CWiredNetwork> net;
    // The anchors of opening: building the same routers from code, and one pass over the text that reads every
    // element and attribute of it and builds nothing.
    const double building = seconds([&] { net = configuredRouters(count); });
    if (!net)
        return { -1, -1 };
    QByteArray text;
    const double saving = seconds([&] { text = save(net->network); });
    bool read = false;
    const double opening = seconds([&] {
        CNetwork opened;
        CNetwork::setCurrentNetwork(&opened);
        read = openText(text, opened, count);
        CNetwork::setCurrentNetwork(&net->network);
    });
    long elements = 0;
    const double reading = seconds([&] { elements = readEveryElement(text); });
    if (print) {
        std::printf("%-34s save %8.3f ms (%6.2f us per router), open %8.3f ms (%6.2f us per router)%s\n",
            (std::to_string(count) + " configured routers").c_str(), saving * 1e3, saving * 1e6 / count,
            opening * 1e3, opening * 1e6 / count, read ? "" : "  (did NOT read back)");
        std::printf("%-34s build from code %8.3f ms, read the text (%.0f KB, %ld elements) %8.3f ms: open over "
                    "build plus read %.2f\n",
            "", building * 1e3, text.size() / 1e3, elements, reading * 1e3, opening / (building + reading));
    }
    return read ? std::make_pair(saving, opening) : std::make_pair(-1.0, -1.0);
}

// Bytes per router at the peak of saving, of opening, and what the opened network keeps; run in a process of
// its own. Prints "memory <save> <open> <kept>" (kept: what is resident after opening over what was before it),
// or nothing when a step failed.
int measureMemory(int count)
{
    // The engine's own start-up is not the network's.
    Test::startWiredEngine();
    std::unique_ptr<CWiredNetwork> net;
    malloc_trim(0);
    const long beforeBuilding = statusKiB("VmRSS");
    net = configuredRouters(count);
    if (!net)
        return 1;
    malloc_trim(0);
    const double built = 1024.0 * static_cast<double>(statusKiB("VmRSS") - beforeBuilding);
    QByteArray text;
    const double saving = peakBytes([&] { text = save(net->network); });
    bool read = false;
    double kept = -1;
    const double opening = peakBytes([&] {
        const long start = statusKiB("VmRSS");
        auto opened = std::make_unique<CNetwork>();
        CNetwork::setCurrentNetwork(opened.get());
        read = openText(text, *opened, count);
        // What the heap freed goes back to the system, so that the resident size shows what the network keeps.
        malloc_trim(0);
        kept = 1024.0 * static_cast<double>(statusKiB("VmRSS") - start);
        CNetwork::setCurrentNetwork(&net->network);
    });
    if (!read)
        return 1;
    std::printf("memory %.0f %.0f %.0f %.0f\n", saving / count, opening / count, kept / count, built / count);
    return 0;
}

// Runs this program again with one argument and hands each line it prints to `line`; false when it cannot be
// started or fails.
bool runSelf(const std::string& argument, const std::function<void(const char* line)>& line)
{
    std::error_code failed;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", failed).string();
    if (failed || self.find('\'') != std::string::npos)
        return false;
    const std::string command = "'" + self + "' " + argument;
    FILE* child = popen(command.c_str(), "r");
    if (!child)
        return false;
    std::array<char, 256> text {};
    while (std::fgets(text.data(), static_cast<int>(text.size()), child))
        line(text.data());
    return pclose(child) == 0;
}

// The peak memory of saving and opening `count` routers, per router, from a process of its own; false when it
// cannot be measured. {save, open, kept after opening, kept after building from code}.
bool memoryPerRouter(int count, std::array<double, 4>& perRouter)
{
    bool found = false;
    const bool ran = runSelf("--files-memory=" + std::to_string(count), [&](const char* line) {
        if (std::sscanf(line, "memory %lf %lf %lf %lf", &perRouter[0], &perRouter[1], &perRouter[2], &perRouter[3])
            == 4)
            found = true;
    });
    return ran && found;
}

// Times saving and opening `count` routers in a process of its own, on its second round there, so that each size
// runs on a heap and caches that the same size has warmed: in one process the smaller size would reuse pages the
// larger one had already touched, and a first round pays the program's one-time costs. Seconds of each, or a
// negative saving time when something failed.
std::pair<double, double> saveOpenInOwnProcess(int count)
{
    std::pair<double, double> times { -1, -1 };
    const bool ran = runSelf("--files-time=" + std::to_string(count), [&](const char* line) {
        if (std::sscanf(line, "times %lf %lf", &times.first, &times.second) != 2)
            std::fputs(line, stdout);
    });
    return ran ? times : std::make_pair(-1.0, -1.0);
}

// Saving and opening `count` configured routers as a user does, through a network document and its stored
// file, in a process of its own: building them from code, saving, and opening into a new document, with the
// memory the built and the opened document keep. Prints "document <build s> <save s> <open s> <file bytes>
// <built bytes> <opened bytes>", or nothing when a step failed.
int documentFiles(int count)
{
    Test::startWiredEngine();
    const QString path = QString::fromStdString(
        (std::filesystem::temp_directory_path() / ("cx-files-" + std::to_string(getpid()) + ".cxn")).string());
    std::filesystem::remove(path.toStdString());
    malloc_trim(0);
    const long beforeBuilding = statusKiB("VmRSS");
    auto document = std::make_unique<CNetworkFile>();
    installEngineParts(document.get());
    bool made = true;
    const double building = seconds([&] {
        CNetwork& network = *document->getNetwork();
        for (int i = 0; i < count && made; ++i) {
            Device::CDevice* router = Device::createDevice(Device::eRouter, "Router-CX");
            made = router != nullptr;
            if (!made)
                break;
            router->setName(QString::fromStdString("Lab" + std::to_string(i)));
            network.addDevice(router);
            CWiredNetwork::setAddress(router, "FastEthernet0/0", address(10, i / 250, i % 250, 1).c_str(),
                "255.255.255.0");
            CWiredNetwork::setAddress(router, "FastEthernet1/0",
                address(172, 16 + i / 250 % 16, i % 250, 1).c_str(), "255.255.255.0");
        }
    });
    malloc_trim(0);
    const double built = 1024.0 * static_cast<double>(statusKiB("VmRSS") - beforeBuilding);
    bool saved = false;
    const double saving = seconds([&] { saved = made && document->saveFile(path); });
    std::error_code failed;
    const auto bytes = std::filesystem::file_size(path.toStdString(), failed);
    installEngineParts(nullptr);
    document.reset();
    malloc_trim(0);
    const long beforeOpening = statusKiB("VmRSS");
    auto opened = std::make_unique<CNetworkFile>();
    bool read = false;
    const double opening = seconds([&] { read = saved && opened->openFile(path); });
    malloc_trim(0);
    const double kept = 1024.0 * static_cast<double>(statusKiB("VmRSS") - beforeOpening);
    read = read && opened->getNetwork()->getNumberOfDevices() == static_cast<unsigned int>(count);
    if (!read)
        std::fprintf(stderr, "The document was not %s: %s\n", saved ? "opened" : "saved",
            opened->getLastError().toLocal8Bit().constData());
    opened.reset();
    std::filesystem::remove(path.toStdString(), failed);
    if (!read || failed)
        return 1;
    std::printf("document %.9f %.9f %.9f %lu %.0f %.0f\n", building, saving, opening,
        static_cast<unsigned long>(bytes), built, kept);
    return 0;
}

// The network document's save and open of `small` and ten times as many routers, the sizes taking turns, each
// in a process of its own; prints the medians and their anchors. False when a run failed.
bool documentSteps(int small, int rounds)
{
    struct CFigures
    {
        std::vector<double> build, save, open, built, kept;
        double bytes = 0;
    };
    CFigures sizes[2];
    for (int round = 0; round < rounds; ++round) {
        for (int size = 0; size < 2; ++size) {
            const int count = size == 0 ? small : small * 10;
            double b = 0, sv = 0, op = 0, built = 0, kept = 0;
            unsigned long bytes = 0;
            bool found = false;
            const bool ran = runSelf("--files-document=" + std::to_string(count), [&](const char* line) {
                if (std::sscanf(line, "document %lf %lf %lf %lu %lf %lf", &b, &sv, &op, &bytes, &built, &kept) == 6)
                    found = true;
            });
            if (!ran || !found)
                return false;
            CFigures& f = sizes[size];
            f.build.push_back(b);
            f.save.push_back(sv);
            f.open.push_back(op);
            f.built.push_back(built);
            f.kept.push_back(kept);
            f.bytes = static_cast<double>(bytes);
        }
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    for (int size = 0; size < 2; ++size) {
        const CFigures& f = sizes[size];
        const int count = size == 0 ? small : small * 10;
        std::printf("%-34s document: build %8.3f ms, save %8.3f ms, open %8.3f ms (file %.0f KB): open over "
                    "build %.2f; kept after building %7.2f KiB per router, after opening %7.2f: opened over "
                    "built %.2f\n",
            (std::to_string(count) + " configured routers").c_str(), median(f.build) * 1e3, median(f.save) * 1e3,
            median(f.open) * 1e3, f.bytes / 1e3, median(f.open) / median(f.build), median(f.built) / 1024 / count,
            median(f.kept) / 1024 / count, median(f.kept) / median(f.built));
    }
    std::printf("%d over %d routers, network document (medians of %d rounds): save %.2f, open %.2f (linear is "
                "10)\n",
        small * 10, small, rounds, median(sizes[1].save) / median(sizes[0].save),
        median(sizes[1].open) / median(sizes[0].open));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    bool smoke = false;
    std::string only; // one step alone (ping, rip, eigrp, ospf, files), for a profiler
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            smoke = true;
        else if (std::strncmp(argv[i], "--only=", 7) == 0)
            only = argv[i] + 7;
        else if (std::strncmp(argv[i], "--state=", 8) == 0)
            g_stateFile = argv[i] + 8;
        else if (std::strncmp(argv[i], "--files-document=", 17) == 0)
            return documentFiles(std::atoi(argv[i] + 17));
        else if (std::strncmp(argv[i], "--files-memory=", 15) == 0)
            return measureMemory(std::atoi(argv[i] + 15));
        else if (std::strncmp(argv[i], "--files-time=", 13) == 0) {
            // The first round warms the heap and the caches for this size; the second is the one timed.
            const int count = std::atoi(argv[i] + 13);
            if (saveOpen(count, false).first <= 0)
                return 1;
            const auto times = saveOpen(count, true);
            std::printf("times %.9f %.9f\n", times.first, times.second);
            return times.first > 0 ? 0 : 1;
        }
    }
    const auto wanted = [&only](const char* step) { return only.empty() || only == step; };
    const int side = smoke ? 3 : 10;
    const int small = smoke ? 20 : 1000;
    bool ok = true;
    if (wanted("ping")) {
        ok = pingHop(smoke ? 20 : 2000, false) && ok;
        ok = pingHop(smoke ? 20 : 2000, true) && ok;
    }
    if (wanted("rip"))
        ok = ripGrid(side, 60000) && ok;
    if (wanted("eigrp"))
        ok = eigrpGrid(side) && ok;
    if (wanted("ospf"))
        ok = ospfGrid(side) && ok;
    if (!wanted("files"))
        return ok ? 0 : 1;
    // The two sizes take turns, and the ratio is that of the medians, so that a slow minute of a shared
    // machine moves both sizes alike.
    const int rounds = smoke ? 1 : 3;
    std::vector<double> fewSave, fewOpen, manySave, manyOpen;
    for (int round = 0; round < rounds; ++round) {
        const auto few = saveOpenInOwnProcess(small);
        const auto many = saveOpenInOwnProcess(small * 10);
        if (few.first <= 0 || many.first <= 0)
            return 1;
        fewSave.push_back(few.first);
        fewOpen.push_back(few.second);
        manySave.push_back(many.first);
        manyOpen.push_back(many.second);
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    std::printf("%d over %d routers (medians of %d rounds): save %.2f, open %.2f (linear is 10)\n", small * 10,
        small, rounds, median(manySave) / median(fewSave), median(manyOpen) / median(fewOpen));
    std::printf("%d over %d routers, time per router: save %.2f, open %.2f (flat is 1)\n", small * 10, small,
        median(manySave) / median(fewSave) / 10, median(manyOpen) / median(fewOpen) / 10);
    // The peak above what was resident before the step, over the routers; the saved text itself is in it.
    std::array<double, 4> few {};
    std::array<double, 4> many {};
    // A system without the peak counters still runs the timed steps.
    if (!memoryPerRouter(small, few) || !memoryPerRouter(small * 10, many) || few[0] <= 0 || few[1] <= 0) {
        std::printf("Peak memory could not be measured on this system\n");
        return documentSteps(small, rounds) && ok ? 0 : 1;
    }
    for (const auto& [count, figures] : { std::make_pair(small, few), std::make_pair(small * 10, many) }) {
        std::printf("%-34s peak save %7.2f KiB per router, peak open %7.2f KiB per router, kept after open "
                    "%7.2f KiB per router, kept after building %7.2f: opened over built %.2f\n",
            (std::to_string(count) + " configured routers").c_str(), figures[0] / 1024, figures[1] / 1024,
            figures[2] / 1024, figures[3] / 1024, figures[2] / figures[3]);
    }
    std::printf("%d over %d routers, peak memory per router: save %.2f, open %.2f (flat is 1)\n", small * 10,
        small, many[0] / few[0], many[1] / few[1]);
    return documentSteps(small, rounds) && ok ? 0 : 1;
    return ok ? 0 : 1;
}
