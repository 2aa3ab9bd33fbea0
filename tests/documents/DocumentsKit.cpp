/*
 * Provides what the document tests share: temporary folders, a catalogue of plain test devices,
 * helpers that build a small cabled network, and a prompt and a host that record what is asked of
 * them. The folders hang below one temporary directory that lives as long as the process.
 * registerLabKinds must run before addDevice, because devices are made through the classes it
 * registers, and cable takes its ports from freePort. The recorders write into public members,
 * which tests read afterwards.
 */
#include "tests/documents/DocumentsKit.h"

#include "documents/Container.h"
#include "documents/Options.h"
#include "engine/core/Exception.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/FileServices.h"
#include "engine/devices/catalogue/HalvoDeviceDescriptor.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/PortDescriptor.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/protocols/rip/Startup.h"
#include "engine/protocols/transport/Startup.h"
#include "tests/support/TestDevices.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtXml/QDomDocument>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <memory>
#include <set>

#include <sys/resource.h>

namespace DocumentsKit {
namespace {

// A device of any type code that deletes the module tree the catalogue gave it.
class CLabDevice : public Test::CTestDevice
{
public:
    explicit CLabDevice(int type)
        : Test::CTestDevice(type)
    {
    }
    ~CLabDevice() override { delete getModuleTree(); }

    // The device kinds name their ports; this stand-in only makes the names unique, so that cables find their
    // ends again when a file is read.
    void assignModulePortNames(Port::CModule* root, const std::string& prefix) override
    {
        // The base class names the ports first and only gaps and repeats are changed here. Names
        // "", "A", "A" become Port0, A, Port2.
        Test::CTestDevice::assignModulePortNames(root, prefix);
        std::set<std::string> taken;
        for (int i = 0; i < getPortCount(); ++i) {
            Port::CPort* port = getPortAt(i);
            if (port->getName().empty() || !taken.insert(port->getName()).second) {
                port->setName("Port" + std::to_string(i));
                // The new name counts as taken too, so a later port that already carries it is
                // renamed in turn.
                taken.insert(port->getName());
            }
        }
    }
};

QTemporaryDir& root()
{
    // Made on the first call; the folder and its contents are removed when the static is destroyed
    // at exit.
    static QTemporaryDir dir;
    return dir;
}

} // namespace

QString applicationDirectory()
{
    // The lambda runs on the first call only, so the options folder is set once and later calls
    // just return its path.
    static const QString directory = [] {
        const QString path = root().path() + QStringLiteral("/app");
        QDir().mkpath(path);
        COptions::setApplicationDirectory(path);
        return path;
    }();
    return directory;
}

QString freshDirectory()
{
    static int count = 0;
    // The counter rises before use: the first call gives fresh1/bin, the second fresh2/bin, so the
    // folder above bin is not shared either.
    const QString path = root().path() + QStringLiteral("/fresh%1/bin").arg(++count);
    QDir().mkpath(path);
    return path;
}

void registerLabKinds()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // The type is captured by value, so each factory keeps its own code after the loop has moved
    // on.
    for (int type = 0; type < Device::kDeviceTypeCount; ++type)
        Device::registerDeviceClass(type, [type] { return new CLabDevice(type); });
    for (const char* name :
        { "CPort", "CSwitchPort", "CCloudPotsPort", "CCloudSerialPort", "CRouterPort", "CHostPort" })
        Port::registerPortClass(name, [](int type) { return new Port::CPort(type); });
    Port::registerBuiltInModules();
    Device::registerBuiltInDeviceModels();
    Device::installCatalogueFileServices();
    // Both hooks do nothing; the image installer answers true, which its callers read as success.
    Device::setImageFileInstaller([](Device::CDevice&, int, const std::string&, const std::string&) { return true; });
    Device::setSwitchingEngineEnabler([](Device::CDevice&) {});
    Rip::registerEventFilter();
    Transport::registerEventFilters();
}

Device::CDevice* addDevice(CNetwork& network, int type, const std::string& model, const QString& name)
{
    Device::CDevice* device = Device::createDevice(type, model);
    // Null is handed on for the test to assert on, and the network stays unchanged.
    if (!device)
        return nullptr;
    device->setName(name);
    network.addDevice(device);
    return device;
}

Port::CPort* freePort(Device::CDevice* device)
{
    for (int i = 0; i < device->getPortCount(); ++i) {
        Port::CPort* port = device->getPortAt(i);
        // Only copper Ethernet ports count, since cable puts a copper link into them; a serial
        // port is passed over even when it is free.
        if (!port->getLink() && (port->getType() == Port::eCopperFastEthernet || port->getType() == Port::eCopperEthernet))
            return port;
    }
    return nullptr;
}

QByteArray storedBeginningWith(char first, const QByteArray& text)
{
    QByteArray padded = text + QByteArray(1, '\0');
    // Bytes that compress badly, so that the stored form grows with them.
    std::uint32_t state = 12345;
    // Each round adds one byte of padding, which shifts the compressed size. An empty result means
    // that none of the 4096 lengths gave the wanted byte.
    for (int i = 0; i < 4096; ++i) {
        const QByteArray stored = Documents::pack(padded);
        if (stored.startsWith(first))
            return stored;
        // Unsigned arithmetic wraps, and the fixed start value gives the same padding on every
        // run. The top byte is used because the low bits of such a generator repeat quickly.
        state = state * 1103515245u + 12345u;
        padded.append(static_cast<char>(state >> 24));
    }
    return QByteArray();
}

void cable(CNetwork& network, Device::CDevice* a, Device::CDevice* b)
{
    auto* copper = new Link::CCopper(Link::CCopper::eStraightThrough, 0);
    // Both ports are looked up before either is connected, so the two devices must differ: one
    // device given twice would yield the same port twice.
    copper->connectPorts(freePort(a), freePort(b));
    network.addLink(copper);
}

int CRecordingPrompt::question(
    const QString& caption, const QString& text, const QStringList& buttons, int defaultButton, int escapeButton)
{
    calls.push_back({ "question", caption, text, buttons, defaultButton, escapeButton });
    if (answers.empty())
        return escapeButton;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

void CRecordingPrompt::warning(const QString& caption, const QString& text)
{
    // A message without choices is recorded with no buttons and -1 for both button numbers.
    calls.push_back({ "warning", caption, text, {}, -1, -1 });
}

void CRecordingPrompt::critical(const QString& caption, const QString& text)
{
    calls.push_back({ "critical", caption, text, {}, -1, -1 });
}

namespace {

// Reads the host's flag through a reference, so setting throwOnSave after the workspace was made
// still makes its next serialize throw. The host must therefore outlive its workspaces.
class CFailingWorkspace : public CHeadlessWorkspace
{
public:
    explicit CFailingWorkspace(const bool& fails)
        : m_fails(fails)
    {
    }
    QDomElement serialize(QDomDocument& doc) override
    {
        if (m_fails)
            throw Util::CEngineException("The rack view lost its place.");
        return CHeadlessWorkspace::serialize(doc);
    }

private:
    const bool& m_fails;
};

} // namespace

std::unique_ptr<CNetworkWorkspace> CRecordingHost::createWorkspace()
{
    return std::make_unique<CFailingWorkspace>(throwOnSave);
}

void CRecordingHost::removeWorkspaceWidget(CNetworkWorkspace* workspace)
{
    // Only pointer values are compared, so a workspace that is not in the stack changes nothing.
    stack.erase(std::remove(stack.begin(), stack.end(), workspace), stack.end());
}

void CRecordingHost::connectWorkspaceSignals(CNetworkWorkspace* workspace, bool connect)
{
    raised.emplace_back(workspace, connect);
    CDocumentHost::connectWorkspaceSignals(workspace, connect);
}

void CRecordingHost::setCopyDocument(const QDomDocument& copy, int count)
{
    keptCopy = copy.toString();
    keptCount = count;
}

CFileSizeLimit::CFileSizeLimit(unsigned long bytes)
{
    // The default action of SIGXFSZ ends the process. It is ignored before the cap is set, so a
    // write past the cap returns an error instead.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_oldSoft = limit.rlim_cur;
    m_oldHard = limit.rlim_max;
    // Only the soft limit drops. An unprivileged process may raise it again up to the hard limit,
    // which the destructor relies on.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

CFileSizeLimit::~CFileSizeLimit()
{
    rlimit limit {};
    limit.rlim_cur = m_oldSoft;
    limit.rlim_max = m_oldHard;
    // The limit goes back before the signal action, so the cap is not in force with the old
    // action.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_oldHandler);
}

} // namespace DocumentsKit
