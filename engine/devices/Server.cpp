#include "engine/devices/Server.h"

#include "engine/catalogue/Names.h"
#include "engine/catalogue/TranslationDB.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/HostServices.h"
#include "engine/ports/Module.h"

#include <QtXml/QDomDocument>

#include <iterator>

namespace Device {
namespace {

constexpr std::uint64_t kTftpCapacity = 1000000000;
constexpr std::uint64_t kHttpCapacity = 100000000;
constexpr std::uint64_t kDhcpServerPort = 67;

struct CImage
{
    const char* fileName;
    int deviceType;
    const char* imageId;
};

const CImage kImages[] = {
    { "k5450-n-rv.316-40.bin", 0, "5450_31.6" },
    { "k5450-netcorw5-rv.319-3.bin", 0, "5450_31.9" },
    { "k6093-netcor-rv.318-37.J7.bin", 0, "6093_31.8" },
    { "k6093-netcorw5-rv.319-56.bin", 0, "6093_31.9" },
    { "k4370qb-netcor-rv.318-37.J7.bin", 0, "4370_31.8" },
    { "k4370qb-netcorw5-rv.319-3.bin", 0, "4370_31.9" },
    { "cx1000-n-rv.316-40.bin", 0, "cx_31.6" },
    { "k7134-n3r7j5-rv.315-19.RK4.bin", 1, "7134_31.5_RK4" },
    { "k7134-n3r7j5-rv.315-19.RK8.bin", 1, "7134_31.5_RK8" },
    { "k7182-swtcore-rv.316-47.GW.bin", 1, "7182_31.6_GW" },
    { "k7182-swtcore-rv.316-47.NUK1.bin", 1, "7182_31.6_NUK1" },
    { "cx3000-n3r7j5-rv.315-19.RK4.bin", 1, "cx_31.5_RK4" },
};

// TFTP_SERVER last: files written before it was kept end with DHCP_SERVER.
const char* const kServiceElements[]
    = { "FILE_MANAGER", "HTTP_SERVER", "DNS_SERVER", "DHCP_SERVER", "TFTP_SERVER" };

void setEnabled(CProcess* process, bool on)
{
    if (auto* service = dynamic_cast<CServiceSwitch*>(process))
        service->setEnabled(on);
}

} // namespace

const char* const CServer::kPageNames[3] = { "index.html", "helloworld.html", "copyrights.html" };

QString CServer::pageText(int index)
{
    switch (index) {
    case 0:
        return QStringLiteral(
            "<html>\n<center><font size='+2' color='blue'>Corvalumenix 4.11</font></center>\n"
            "<hr>Welcome to Corvalumenix 4.11, the best thing since..... Corvalumenix 4.0.\n"
            "<p>Quick Links:\n<br><a href='helloworld.html'>A small page</a>\n"
            "<br><a href='copyrights.html'>Copyrights</a>\n</html>");
    case 1:
        return QStringLiteral("<html>\nHello, world!\n<br><a href='index.html'>Back</a>\n</html>");
    default:
        return QStringLiteral(
            "<html><pre>\nCorvalumenix 4.11\n\nThis simulated web server and the pages it "
            "holds are part of Corvalumenix,\na network simulator for teaching. They may be "
            "copied and changed freely\nfor teaching and learning.\n</pre></html>");
    }
}

CServer::CServer(const QString& name)
    : CPc(name)
    , m_fileManager(createHostProcess("File::CFileManager", this))
    , m_tftpServer(createHostProcess("Tftp::CTftpServer", this))
    , m_webServer(createHostProcess("Http::CHttpServer", this))
    , m_dnsServer(createHostProcess("Dns::CDnsServerProcess", this))
    , m_dhcpServer(createHostProcess("Dhcp::CDhcpServerProcess", this))
{
    auto registerProcess = [this](CProcess* process) {
        if (!dynamic_cast<CStandInProcess*>(process))
            addProcess(process);
    };
    registerProcess(m_fileManager.get());

    m_tftpServer->addLowerProcess(getUdp());
    registerProcess(m_tftpServer.get());
    m_tftpServer->init();
    setEnabled(m_tftpServer.get(), true);

    auto* files = dynamic_cast<CFileStoreBuilder*>(m_fileManager.get());
    if (files) {
        files->addFileSystem("tftp:", kTftpCapacity);
        for (const CImage& image : kImages)
            files->addImageFile("tftp:", image.fileName, image.deviceType, image.imageId);
    }
    registerProcess(m_webServer.get());
    m_webServer->addLowerProcess(getTcp());
    if (files) {
        files->addFileSystem("http:", kHttpCapacity);
        for (int i = 0; i < 3; ++i)
            files->addPage("http:", kPageNames[i], pageText(i));
    }

    registerProcess(m_dnsServer.get());
    m_dnsServer->addLowerProcess(getUdp());
    m_dnsServer->init();
    setEnabled(m_dnsServer.get(), true);

    registerProcess(m_dhcpServer.get());
    m_dhcpServer->addLowerProcess(getUdp());
    mapHigherProcess(getUdp(), kDhcpServerPort, m_dhcpServer.get());
    m_dhcpServer->init();
    addEventListener(m_dhcpServer.get());
    if (auto* pools = dynamic_cast<CDhcpPoolHolder*>(m_dhcpServer.get()))
        pools->addPool("serverPool");
}

CServer::~CServer()
{
    setPower(false);
    delete m_moduleTree;
    removeEventListener(m_dhcpServer.get());
    for (CProcess* process : { m_webServer.get(), m_tftpServer.get(), m_dhcpServer.get(), m_dnsServer.get(),
             m_fileManager.get() }) {
        for (auto it = m_processes.begin(); it != m_processes.end(); ++it) {
            if (it->second == process) {
                m_processes.erase(it);
                break;
            }
        }
    }
    m_webServer.reset();
    m_tftpServer.reset();
    m_dhcpServer.reset();
    m_dnsServer.reset();
    m_fileManager.reset();
}

QString CServer::getTranslatedTypeName() const
{
    return CTranslationDB::instance()->text(Names::kServer);
}

void CServer::setDefaults()
{
    m_webServer->reset();
    CPc::setDefaults();
}

void CServer::setPower(bool on)
{
    Simulation::CEngineLock lock;
    if (on == m_power)
        return;
    CPc::setPower(on);
    if (auto* web = dynamic_cast<CServiceSwitch*>(m_webServer.get()); on && web)
        web->setEnabled(web->isEnabled());
}

QDomElement CServer::serialize(QDomDocument& doc) const
{
    QDomElement engine = CPc::serialize(doc);
    for (const CProcess* process : { m_fileManager.get(), m_webServer.get(), m_dnsServer.get(),
             m_dhcpServer.get(), m_tftpServer.get() }) {
        if (const auto* saved = dynamic_cast<const CSavedProcess*>(process))
            engine.appendChild(saved->serialize(doc));
    }
    return engine;
}

bool CServer::deserialize(const QDomElement& engine, QString* error)
{
    if (!CPc::deserialize(engine, error))
        return false;
    CProcess* processes[] = { m_fileManager.get(), m_webServer.get(), m_dnsServer.get(), m_dhcpServer.get(),
        m_tftpServer.get() };
    static_assert(sizeof(processes) / sizeof(processes[0]) == std::size(kServiceElements));
    for (std::size_t i = 0; i < std::size(kServiceElements); ++i) {
        const QDomElement element = engine.firstChildElement(QString::fromLatin1(kServiceElements[i]));
        auto* saved = dynamic_cast<CSavedProcess*>(processes[i]);
        if (!element.isNull() && saved && !saved->deserialize(element, error))
            return false;
    }
    return true;
}

CProcess* CServer::serviceFor(const QString& key) const
{
    if (key == QLatin1String("DHCP"))
        return m_dhcpServer.get();
    if (key == QLatin1String("DNS"))
        return m_dnsServer.get();
    if (key == QLatin1String("HTTP"))
        return m_webServer.get();
    if (key == QLatin1String("TFTP"))
        return m_tftpServer.get();
    return nullptr;
}

Activity::CTreeNode* CServer::compare()
{
    Activity::CTreeNode* root = CPc::compare();
    for (CProcess* process :
        { m_dhcpServer.get(), m_dnsServer.get(), m_webServer.get(), m_tftpServer.get() }) {
        if (auto* comparable = dynamic_cast<Activity::CComparable*>(process)) {
            if (Activity::CTreeNode* subtree = comparable->compare())
                root->addChild(subtree);
        }
    }
    return root;
}

void CServer::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    CPc::compareWith(node, other);
    const auto* answer = dynamic_cast<const CServer*>(other);
    if (!node || !answer)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        auto* mine = dynamic_cast<Activity::CComparable*>(serviceFor(child->getText()));
        auto* theirs = dynamic_cast<Activity::CComparable*>(answer->serviceFor(child->getText()));
        if (mine && theirs)
            mine->compareWith(child, theirs);
    }
}

void CServer::populate(Activity::CTreeNode* node)
{
    CPc::populate(node);
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        if (auto* populator = dynamic_cast<Activity::CInitialPopulator*>(serviceFor(child->getText())))
            populator->populate(child);
    }
}

} // namespace Device
