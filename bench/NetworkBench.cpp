// The network container at scale: networks of 1,000 and 10,000 devices in a chain (each device cabled to the
// next) are built with default names, saved as a network file is (text written device by device), read back
// through the document pre-scan and the network reader, and deleted; one unnamed device is added after as many
// named ones as the network holds; every device is removed one by one; and an activity's check tree of that
// many devices is matched against one listing them in reverse order. A control does plainly linear work of the
// same memory per device. The last lines print, per step, the cost of 10,000 devices over the cost of 1,000
// (linear would be 10).
//
// Each step runs twice. In the bound run the caches are flushed before every timed step: 1,000 devices (2 MB)
// otherwise stay in the caches from the set-up while 10,000 (20 MB) do not, and the ratio would measure the
// caches rather than the engine. The warm run keeps them, for comparison, and is not bound. Both run on a heap
// of huge pages where the system grants them, for the same reason with the TLB.

#include "engine/catalogue/Names.h"
#include "engine/catalogue/TranslationDB.h"
#include "engine/core/Assessment.h"
#include "engine/core/XmlInput.h"
#include "engine/core/XmlSink.h"
#include "engine/devices/CatalogueServices.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/ports/Link.h"
#include "engine/ports/Module.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortType.h"
#include "engine/ports/SavedElement.h"

#include <QtXml/QDomDocument>

#include <benchmark/benchmark.h>

#include <immintrin.h>
#include <malloc.h>
#include <sys/mman.h>

#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// A device with a fixed board of two Fast Ethernet ports; the board and the ports are its own.
class CBenchDevice : public Device::CDevice
{
public:
    explicit CBenchDevice(int type)
        : Device::CDevice(QString())
        , m_type(type)
        , m_board(Port::eLineCard)
    {
        for (const char* name : { "FastEthernet0", "FastEthernet1" }) {
            auto* port = new Port::CPort(Port::eCopperFastEthernet);
            port->setName(name);
            m_board.addPort(port, m_board.getPortCount());
        }
        setModuleTree(&m_board);
    }
    ~CBenchDevice() override
    {
        for (int i = getPortCount(); i-- > 0;)
            removePort(getPortAt(i));
    }
    int getDeviceType() const override { return m_type; }
    std::string getTypeName() const override { return Device::deviceTypeToString(m_type); }
    QString getTranslatedTypeName() const override
    {
        return CTranslationDB::instance()->text(m_type == Device::eSwitch ? Names::kSwitch : Names::kRouter);
    }
    void setDefaults() override { }

private:
    int m_type;
    Port::CModule m_board;
};

// Creates bench devices and writes their two ports as PORT elements of the MODULE element.
class CBenchCatalogue : public Device::CCatalogueServices
{
public:
    CBenchCatalogue() { Device::setCatalogueServices(this); }
    ~CBenchCatalogue() override { Device::setCatalogueServices(nullptr); }
    Device::CDevice* createDevice(int type, const std::string&) override { return new CBenchDevice(type); }
    std::string getModel(const Device::CDeviceDescriptor*) const override { return "Bench"; }
    QDomElement serializeModuleTree(QDomDocument& doc, const Port::CModule& root) const override
    {
        QDomElement module = doc.createElement(QStringLiteral("MODULE"));
        for (int i = 0; i < root.getPortCount(); ++i)
            module.appendChild(root.getPortAt(i)->serialize(doc));
        return module;
    }
    bool deserializeModuleTree(const QDomElement& module, Port::CModule& root, QString* error) override
    {
        int i = 0;
        for (QDomElement port = module.firstChildElement(QStringLiteral("PORT")); !port.isNull();
             port = port.nextSiblingElement(QStringLiteral("PORT")), ++i) {
            if (i >= root.getPortCount() || !root.getPortAt(i)->deserialize(port, error))
                return false;
        }
        return true;
    }
    bool deserializeModuleTree32(const QDomElement&, Port::CModule&, QString*) override { return false; }
};

// The address ranges mapped to the heap, lowest first.
std::vector<std::pair<std::uintptr_t, std::uintptr_t>> heapMappings()
{
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> ranges;
    if (FILE* maps = std::fopen("/proc/self/maps", "r")) {
        char line[512];
        unsigned long from = 0;
        unsigned long to = 0;
        while (std::fgets(line, sizeof line, maps))
            if (std::strstr(line, "[heap]") && std::sscanf(line, "%lx-%lx", &from, &to) == 2)
                ranges.emplace_back(from, to);
        std::fclose(maps);
    }
    return ranges;
}

// The heap's first address and, below its free top, how far it is in use. The heap grows upwards from a start
// that never moves, so the mappings are read once.
std::pair<std::uintptr_t, std::uintptr_t> heapInUse()
{
    static const std::uintptr_t start = [] {
        const auto ranges = heapMappings();
        return ranges.empty() ? std::uintptr_t(0) : ranges.front().first;
    }();
    if (!start)
        return { 0, 0 };
    const struct mallinfo2 heap = mallinfo2();
    return { start, start + heap.arena - heap.keepcost };
}

// Takes every line of the heap in use (all that the set-up allocated) out of every cache level, then reads and
// writes every line of a buffer larger than the caches, which also takes the heap's pages out of the TLB. The
// sweep alone is not enough: this machine's caches kept part of a 1,000-device network through a 64 MB one.
void flushCaches()
{
    const auto [from, to] = heapInUse();
    _mm_mfence();
    for (std::uintptr_t line = from & ~std::uintptr_t(63); line < to; line += 64)
        _mm_clflush(reinterpret_cast<const void*>(line));
    _mm_mfence();
    static std::vector<unsigned char> buffer(std::size_t(64) << 20);
    for (std::size_t i = 0; i < buffer.size(); i += 64)
        ++buffer[i];
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
}

// Grows the heap to 1 GB at once, more than the largest step takes, keeps it, and asks for transparent huge
// pages over it, where the system grants them. With 4 KB pages the TLB covers a few MB, so the 230 MB that a
// document of 10,000 devices takes pays for page walks that its 23 MB at 1,000 pays far less often: the
// ratio would measure the page size rather than the engine. Returns whether huge pages were granted.
bool growHugeHeap()
{
    // Fixed thresholds: glibc otherwise raises them after the largest block freed so far (the saved text of
    // 10,000 devices), and the heap would give its pages back after a round of 10,000 devices but keep those
    // of 1,000. A heap that never shrinks treats both alike.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    mallopt(M_MMAP_MAX, 0);
    void* block = std::malloc(std::size_t(1) << 30);
    benchmark::DoNotOptimize(block);
    std::free(block);
    mallopt(M_MMAP_MAX, 65536); // glibc's default
    bool granted = false;
    for (const auto& [from, to] : heapMappings())
        granted = madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) == 0 || granted;
    // The system may still refuse them all.
    bool allowed = false;
    if (std::FILE* mode = std::fopen("/sys/kernel/mm/transparent_hugepage/enabled", "r")) {
        char text[128] = {};
        allowed = std::fgets(text, sizeof text, mode) && !std::strstr(text, "[never]");
        std::fclose(mode);
    }
    return granted && allowed;
}

// Ends a timed step's set-up: flushes the caches in the bound run.
void startStep(benchmark::State& state)
{
    if (state.range(1))
        flushCaches();
    state.ResumeTiming();
}

// Each measured step is a function of its own, kept out of line, so that an instruction profile can be taken of
// that step alone (valgrind --tool=callgrind --toggle-collect='*buildChain*').

// n devices, routers and switches in turn, with default names, each cabled to the next.
[[gnu::noinline]] std::unique_ptr<CNetwork> buildChain(int n)
{
    auto network = std::make_unique<CNetwork>();
    CNetwork::setCurrentNetwork(network.get());
    Device::CDevice* previous = nullptr;
    for (int i = 0; i < n; ++i) {
        auto* device = new CBenchDevice(i % 2 ? Device::eSwitch : Device::eRouter);
        network->addDevice(device);
        if (previous) {
            auto* cable = new Link::CCopper(Link::CCopper::eStraightThrough, 1);
            cable->connectPorts(previous->getPortAt(1), device->getPortAt(0));
            network->addLink(cable);
        }
        previous = device;
    }
    return network;
}

// As a network file is saved: text written element by element, one device at a time.
[[gnu::noinline]] QByteArray save(const CNetwork& network)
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

[[gnu::noinline]] std::unique_ptr<CNetwork> readBack(const QByteArray& text)
{
    QDomDocument doc;
    QString error;
    if (!Util::parseXmlDocument(text, doc, &error))
        return nullptr;
    auto network = std::make_unique<CNetwork>();
    CNetwork::setCurrentNetwork(network.get());
    if (!network->deserialize(doc.documentElement().firstChildElement(), nullptr, &error))
        return nullptr;
    return network;
}

[[gnu::noinline]] void deleteNetwork(std::unique_ptr<CNetwork>& network)
{
    network.reset();
    CNetwork::setCurrentNetwork(nullptr);
}

// Every device removed one by one, first listed first, with its cables.
[[gnu::noinline]] void removeEveryDevice(CNetwork& network)
{
    while (network.getNumberOfDevices() > 0)
        network.removeDevice(network.getDeviceByIndex(0));
}

[[gnu::noinline]] void addUnnamedRouter(CNetwork& network)
{
    network.addDevice(new CBenchDevice(Device::eRouter));
}

[[gnu::noinline]] void matchTrees(Activity::CTreeNode& mine, const Activity::CTreeNode& theirs)
{
    mine.copyCheckTypes(&theirs);
}

void networkBuild(benchmark::State& state)
{
    CBenchCatalogue catalogue;
    for (auto _ : state) {
        state.PauseTiming();
        startStep(state);
        auto network = buildChain(static_cast<int>(state.range(0)));
        state.PauseTiming();
        deleteNetwork(network);
        state.ResumeTiming();
    }
}

void networkSave(benchmark::State& state)
{
    CBenchCatalogue catalogue;
    auto network = buildChain(static_cast<int>(state.range(0)));
    qsizetype bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        startStep(state);
        bytes = save(*network).size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    deleteNetwork(network);
}

void networkRead(benchmark::State& state)
{
    CBenchCatalogue catalogue;
    auto built = buildChain(static_cast<int>(state.range(0)));
    const QByteArray text = save(*built);
    deleteNetwork(built);
    for (auto _ : state) {
        state.PauseTiming();
        startStep(state);
        auto network = readBack(text);
        if (!network || network->getNumberOfDevices() != static_cast<unsigned int>(state.range(0))) {
            state.SkipWithError("the network did not read back");
            break;
        }
        state.PauseTiming();
        deleteNetwork(network);
        state.ResumeTiming();
    }
}

void networkDelete(benchmark::State& state)
{
    CBenchCatalogue catalogue;
    for (auto _ : state) {
        state.PauseTiming();
        auto network = buildChain(static_cast<int>(state.range(0)));
        startStep(state);
        deleteNetwork(network);
    }
}

void networkRemoveEach(benchmark::State& state)
{
    CBenchCatalogue catalogue;
    for (auto _ : state) {
        state.PauseTiming();
        auto network = buildChain(static_cast<int>(state.range(0)));
        startStep(state);
        removeEveryDevice(*network);
        state.PauseTiming();
        deleteNetwork(network);
        state.ResumeTiming();
    }
}

// One unnamed router after as many routers named as the default names would be ("Router0", ...).
void networkNameAfterNamed(benchmark::State& state)
{
    CBenchCatalogue catalogue;
    const QString stem = CTranslationDB::instance()->text(Names::kRouter);
    for (auto _ : state) {
        state.PauseTiming();
        auto network = std::make_unique<CNetwork>();
        for (int i = 0; i < state.range(0); ++i) {
            auto* device = new CBenchDevice(Device::eRouter);
            device->setName(stem + QString::number(i));
            network->addDevice(device);
        }
        startStep(state);
        addUnnamedRouter(*network);
        state.PauseTiming();
        deleteNetwork(network);
        state.ResumeTiming();
    }
}

// Check types copied between two trees of that many sibling devices listed in opposite orders.
void checkTreeMatchReversed(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    Activity::CTreeNode mine(Activity::eOtherClass, QStringLiteral("Network"), QStringLiteral("network"));
    Activity::CTreeNode theirs(Activity::eOtherClass, QStringLiteral("Network"), QStringLiteral("network"));
    for (int i = 0; i < n; ++i) {
        const QString key = QStringLiteral("Router%1").arg(i);
        const QString reversed = QStringLiteral("Router%1").arg(n - 1 - i);
        mine.addChild(new Activity::CTreeNode(Activity::eOtherClass, key, key));
        theirs.addChild(new Activity::CTreeNode(Activity::eOtherClass, reversed, reversed));
    }
    theirs.setCheckType(Activity::ECheckType::On);
    for (int i = 0; i < n; ++i)
        theirs.getChild(i)->setCheckType(Activity::ECheckType::On);
    for (auto _ : state) {
        state.PauseTiming();
        startStep(state);
        matchTrees(mine, theirs);
    }
    benchmark::DoNotOptimize(mine.countChecked());
}

// The control: plainly linear work of the same shape per device. Per device a block of the bench device's size,
// one of a port's size for each of its two ports and one of a cable's size, every byte written, then all of them
// freed in the order allocated. Its ratio is what ten times the memory alone costs on this machine.
[[gnu::noinline]] void allocateTouchFree(int n, std::vector<void*>& blocks)
{
    static constexpr std::size_t kSizes[] = { sizeof(CBenchDevice), sizeof(Port::CPort), sizeof(Port::CPort),
        sizeof(Link::CCopper) };
    for (int i = 0; i < n; ++i) {
        for (const std::size_t size : kSizes) {
            void* block = ::operator new(size);
            std::memset(block, i & 0xff, size);
            blocks.push_back(block);
        }
    }
    benchmark::DoNotOptimize(blocks.data());
    benchmark::ClobberMemory();
    for (void* block : blocks)
        ::operator delete(block);
    blocks.clear();
}

void controlAllocateTouchFree(benchmark::State& state)
{
    std::vector<void*> blocks;
    blocks.reserve(static_cast<std::size_t>(state.range(0)) * 4);
    for (auto _ : state) {
        state.PauseTiming();
        startStep(state);
        allocateTouchFree(static_cast<int>(state.range(0)), blocks);
    }
    state.counters["bytes"] = static_cast<double>(
        (sizeof(CBenchDevice) + 2 * sizeof(Port::CPort) + sizeof(Link::CCopper)) * static_cast<std::size_t>(state.range(0)));
}

// Sizes 1,000 and 10,000, each in the bound run (caches flushed, second argument 1) and the warm run (0). The
// flush costs far more than the cheaper steps, so the bound run of those takes a fixed count of rounds.
void sizes(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({ "devices", "flushed" });
    for (const int flushed : { 1, 0 })
        for (const int devices : { 1000, 10000 })
            bench->Args({ devices, flushed });
    bench->Unit(benchmark::kMillisecond);
}

#define CX_NETWORK_BENCH(name) BENCHMARK(name)->Apply(sizes)
CX_NETWORK_BENCH(networkBuild);
CX_NETWORK_BENCH(networkSave);
CX_NETWORK_BENCH(networkRead);
CX_NETWORK_BENCH(networkDelete);
CX_NETWORK_BENCH(networkRemoveEach);
// Its set-up (the named devices) costs far more than the measured step: a fixed count of rounds.
CX_NETWORK_BENCH(networkNameAfterNamed)->Iterations(100);
CX_NETWORK_BENCH(checkTreeMatchReversed)->Iterations(200);
CX_NETWORK_BENCH(controlAllocateTouchFree)->Iterations(200);

// Keeps each benchmark's time per size and prints the 10,000 / 1,000 ratios after the table.
class CScaleReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!median && run.run_type != Run::RT_Iteration)
                continue;
            // The arguments read "devices:N/flushed:F".
            const std::string& args = run.run_name.args;
            const std::size_t slash = args.find('/');
            const std::string devices = args.substr(0, slash);
            const bool warm = slash != std::string::npos && args.compare(slash + 1, std::string::npos, "flushed:0") == 0;
            const std::string step = run.run_name.function_name + (warm ? " (warm caches)" : "");
            const std::string key = step + "/" + devices;
            if (median || !m_fromMedian.count(key))
                m_times[step][devices] = run.GetAdjustedRealTime();
            if (median)
                m_fromMedian.insert(key);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // False when a ratio of the bound run is above the bound.
    bool printRatios(double bound) const
    {
        bool within = true;
        for (const auto& [name, times] : m_times) {
            const auto small = times.find("devices:1000");
            const auto large = times.find("devices:10000");
            if (small == times.end() || large == times.end() || small->second <= 0)
                continue;
            const double ratio = large->second / small->second;
            // The control is the yardstick, not a step of the network; the warm run is for comparison.
            const bool control = name.rfind("control", 0) == 0;
            const bool warm = name.find("(warm caches)") != std::string::npos;
            const bool above = !control && !warm && ratio > bound;
            std::printf("%s: 10,000 devices cost %.2fx 1,000%s\n", name.c_str(), ratio,
                control ? " (control)" : above ? " (above the bound)" : "");
            within = within && !above;
        }
        return within;
    }

private:
    std::map<std::string, std::map<std::string, double>> m_times; // step -> devices -> time
    std::set<std::string> m_fromMedian;
};

} // namespace

int main(int argc, char** argv)
{
    std::printf("heap on transparent huge pages: %s\n", growHugeHeap() ? "yes" : "no (4 KB pages)");
    // A ratio compares two runs made a minute apart, and this machine's speed drifts by more than the bound's
    // margin in a minute: by default the repetitions of every size and step are interleaved in a random order,
    // so that a drift falls on both sizes alike. Flags given on the command line come after these and win.
    std::vector<char*> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static char repetitions[] = "--benchmark_repetitions=9";
    static char minTime[] = "--benchmark_min_time=0.2";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + (argc > 0 ? 1 : 0), { interleave, repetitions, minTime, aggregates });
    args.push_back(nullptr);
    int count = argc + 4;
    argv = args.data();
    benchmark::Initialize(&count, argv);
    argc = count;
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CScaleReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.printRatios(12.0) ? 0 : 1;
}
