#include "engine/core/Assessment.h"
#include "engine/devices/DeviceKinds.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/Network.h"
#include "engine/devices/Pc.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/devices/Server.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/FileServices.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/ports/Antenna.h"
#include "engine/ports/Console.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortClasses.h"
#include "tests/support/HostStandIns.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestLineDevices.h"
#include "tests/support/XmlRoundTrip.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace HostDevicesCases {

namespace {

// A DHCP client that notes, for every request, whether its device was on when the request went out.
class CRecordingDhcpClient : public ::Test::CStandInDhcpClient
{
public:
    using CStandInDhcpClient::CStandInDhcpClient;
    void startOnPort(Port::CPort* port) override
    {
        requests.push_back(getDevice() && getDevice()->isPowerOn());
        CStandInDhcpClient::startOnPort(port);
    }
    std::vector<bool> requests;
};

class HostDevices : public ::testing::Test
{
protected:
    HostDevices()
    {
        Port::registerPortClasses();
        Device::registerDeviceKinds();
        Port::registerBuiltInModules();
        Device::registerBuiltInDeviceModels();
        Device::installCatalogueFileServices();
        CNetwork::setCurrentNetwork(&network);
    }
    ~HostDevices() override
    {
        CNetwork::setCurrentNetwork(nullptr);
        Device::registerProcessClass("Dhcp::CDhcpClientProcess", nullptr);
    }

    template <class T> T* make(int type, const char* model)
    {
        auto* device = dynamic_cast<T*>(Device::createDevice(type, model));
        EXPECT_NE(device, nullptr) << model;
        network.addDevice(device);
        return device;
    }

    ::Test::CSimTime time;
    ::Test::CFakeLineFactory lines;
    CNetwork network;
};

TEST_F(HostDevices, ANewPcHasItsNameProfileStackAndRs232Port)
{
    auto* pc = make<Device::CPc>(Device::ePc, "PC-CX");
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(pc->getHostName(), "PC");
    auto* wireless = dynamic_cast<::Test::CStandInWirelessClient*>(pc->getWirelessClient());
    ASSERT_NE(wireless, nullptr);
    ASSERT_EQ(wireless->getProfiles().size(), 1u);
    EXPECT_EQ(wireless->getProfiles()[0], std::make_pair(QString("Default"), QString("Default")));
    for (int kind : { 0, 1, 2 })
        EXPECT_NE(pc->getUserTrafficProcess(kind), nullptr);

    ASSERT_EQ(pc->getPortCount(), 1);
    Port::CPort* port = pc->getPortAt(0);
    EXPECT_EQ(port->getName(), "FastEthernet");
    // host IP > ARP look-up > encapsulation > CSMA/CD > port, with ARP on the encapsulation too.
    CProcess* access = port->getHigherProcessAt(0);
    CProcess* encapsulation = access->getHigherProcessAt(0);
    CProcess* lookUp = encapsulation->getHigherProcessAt(0);
    EXPECT_EQ(lookUp->getHigherProcessAt(0), pc->getHostIp());
    EXPECT_TRUE(pc->getArp()->hasLowerProcess(encapsulation));
    EXPECT_EQ(pc->getPort("RS 232"), pc->getRs232());
    EXPECT_EQ(pc->getRs232()->getTerminalLine(), pc->getLineAt(0));

    pc->setPower(true);
    EXPECT_EQ(::Test::CFakeLineFactory::line(*pc, 0)->mode, "user");
}

TEST_F(HostDevices, ChangingTheInterfaceModuleRebuildsTheStack)
{
    auto* pc = make<Device::CPc>(Device::ePc, "PC-CX");
    Port::CModule* root = pc->getModuleTree();
    auto* dhcp = dynamic_cast<Device::CDhcpClientService*>(pc->getDhcpClient());
    ASSERT_NE(dhcp, nullptr);
    dhcp->startOnPort(pc->getPortAt(0));
    root->removeModule(0);
    EXPECT_EQ(pc->getHostIp()->getLowerProcessCount(), 0) << "the old stack is gone";
    EXPECT_EQ(dhcp->getPortDataCount(), 0) << "the DHCP client forgot the card";
    EXPECT_EQ(pc->getArp()->getLowerProcessCount(), 0);
    ASSERT_TRUE(root->insertModule(Port::createModule(Port::eCxHostModule, "CX-HOST-QB-1W"), 0));
    ASSERT_EQ(pc->getPortCount(), 1);
    Port::CPort* wireless = pc->getPortAt(0);
    EXPECT_EQ(wireless->getName(), "Wireless");
    ASSERT_NE(wireless->getAntenna(), nullptr);
    EXPECT_TRUE(network.hasAntenna(wireless->getAntenna()));
    EXPECT_EQ(
        dynamic_cast<::Test::CStandInWirelessClient*>(pc->getWirelessClient())->getServedPort(), wireless);
    pc->setPosition(CPoint3D(5.0, 6.0, 0.0));
    EXPECT_EQ(wireless->getAntenna()->getPosition().getY(), 6.0) << "a single wireless port moves along";

    root->removeModule(0);
    EXPECT_EQ(network.getNumberOfAntennas(), 0u);
    EXPECT_EQ(pc->getWirelessClient()->getLowerProcessCount(), 0);
}

TEST_F(HostDevices, GatewayDnsAndClientsAreSavedAndReadBack)
{
    auto* pc = make<Device::CPc>(Device::ePc, "PC-CX");
    QDomDocument doc;
    QDomElement empty = pc->serialize(doc);
    QDomElement gateway = empty.firstChildElement("GATEWAY");
    ASSERT_FALSE(gateway.isNull());
    EXPECT_FALSE(gateway.hasChildNodes()) << "no gateway";
    pc->setDefaultGateway(CIpAddress("0.0.0.0"));
    EXPECT_FALSE(pc->serialize(doc).firstChildElement("GATEWAY").hasChildNodes());

    pc->setDefaultGateway(CIpAddress("192.168.1.1"));
    dynamic_cast<Device::CDnsClientService*>(pc->getDnsClient())->setServerAddress(CIpAddress("10.0.0.53"));
    QDomElement element = pc->serialize(doc);
    QStringList tail;
    for (QDomElement child = element.firstChildElement("GATEWAY"); !child.isNull();
         child = child.nextSiblingElement())
        tail << child.tagName();
    EXPECT_EQ(tail, QStringList({ "GATEWAY", "DNS_CLIENT", "WIRELESS_CLIENT", "DHCP_CLIENT" }));

    auto* copy = make<Device::CPc>(Device::ePc, "PC-CX");
    ASSERT_TRUE(copy->deserialize(element));
    EXPECT_EQ(copy->getDefaultGateway().toString(), "192.168.1.1");

    element.firstChildElement("GATEWAY").firstChild().setNodeValue("not an address");
    ASSERT_TRUE(copy->deserialize(element));
    EXPECT_FALSE(copy->getDefaultGateway().isValid()) << "a text that is no address leaves no gateway";
}

// Switching a PC that used DHCP off restarted its client while it went off, before the ports were
// re-evaluated; the request now goes out once the PC is on.
TEST_F(HostDevices, APcThatUsedDhcpAsksAgainOnlyOnceItIsOn)
{
    Device::registerProcessClass("Dhcp::CDhcpClientProcess",
        [](Device::CDevice* device, Port::CPort*) { return new CRecordingDhcpClient(device); });
    auto* pc = make<Device::CPc>(Device::ePc, "PC-CX");
    auto* dhcp = dynamic_cast<CRecordingDhcpClient*>(pc->getDhcpClient());
    ASSERT_NE(dhcp, nullptr);
    pc->setPower(true);
    dhcp->startOnPort(pc->getPortAt(0));
    dhcp->requests.clear();

    pc->setPower(false);
    EXPECT_TRUE(dhcp->requests.empty()) << "nothing while the PC goes off";
    pc->setPower(true);
    EXPECT_EQ(dhcp->requests, std::vector<bool>({ true }));

    // Without DHCP a static DNS server stays.
    dhcp->reset();
    auto* dns = dynamic_cast<Device::CDnsClientService*>(pc->getDnsClient());
    dns->setServerAddress(CIpAddress("10.0.0.53"));
    pc->setPower(false);
    pc->setPower(true);
    EXPECT_EQ(dns->getServerAddress().toString(), "10.0.0.53");
    EXPECT_EQ(dhcp->requests.size(), 1u);
}

int childIndex(const Activity::CTreeNode& node, const char* key)
{
    for (int i = 0; i < node.getChildCount(); ++i) {
        if (node.getChild(i)->getText() == QLatin1String(key))
            return i;
    }
    return -1;
}

TEST_F(HostDevices, CheckTreesOfPcPrinterAndServer)
{
    auto* pc = make<Device::CPc>(Device::ePc, "PC-CX");
    auto* printer = make<Device::CPrinter>(Device::ePrinter, "Printer-CX");
    auto* server = make<Device::CServer>(Device::eServer, "Server-CX");
    std::unique_ptr<Activity::CTreeNode> pcTree(pc->compare());
    std::unique_ptr<Activity::CTreeNode> printerTree(printer->compare());
    std::unique_ptr<Activity::CTreeNode> serverTree(server->compare());
    EXPECT_EQ(pcTree->getChildCount(), printerTree->getChildCount() + 1) << "the RS-232 line's subtree";
    EXPECT_EQ(childIndex(*pcTree, "DNS Server"), -1);
    EXPECT_NE(childIndex(*serverTree, "DNS Server"), -1);
    const Activity::CTreeNode* gateway = pcTree->getChild(childIndex(*pcTree, "Default Gateway"));
    EXPECT_EQ(gateway->getNodeClass(), Activity::eIpClass);
    EXPECT_EQ(gateway->getNodeValue(), "0.0.0.0");

    auto* answer = make<Device::CPc>(Device::ePc, "PC-CX");
    answer->setDefaultGateway(CIpAddress("10.1.1.1"));
    Activity::CTreeNode* item = pcTree->getChild(childIndex(*pcTree, "Default Gateway"));
    pc->compareWith(pcTree.get(), answer);
    EXPECT_EQ(item->getCheckType(), Activity::ECheckType::Off);
    pc->setDefaultGateway(CIpAddress("10.1.1.1"));
    pc->compareWith(pcTree.get(), answer);
    EXPECT_EQ(item->getCheckType(), Activity::ECheckType::On);
}

TEST_F(HostDevices, ANewServerHoldsItsImagesPagesAndServices)
{
    auto* server = make<Device::CServer>(Device::eServer, "Server-CX");
    ASSERT_NE(server, nullptr);
    auto* files = dynamic_cast<::Test::CStandInFileManager*>(server->getFileManager());
    ASSERT_NE(files, nullptr);
    ASSERT_EQ(files->getFileSystems().size(), 2u);
    EXPECT_EQ(files->getFileSystems()[0], std::make_pair(std::string("tftp:"), std::uint64_t(1000000000)));
    EXPECT_EQ(files->getFileSystems()[1], std::make_pair(std::string("http:"), std::uint64_t(100000000)));
    ASSERT_EQ(files->getEntries().size(), 15u);
    EXPECT_EQ(files->getEntries()[0].fileName, "k5450-n-rv.316-40.bin");
    EXPECT_EQ(files->getEntries()[7].imageId, "7134_31.5_RK4");
    EXPECT_EQ(files->getEntries()[7].deviceType, 1);
    EXPECT_EQ(files->getEntries()[11].fileName, "cx3000-n3r7j5-rv.315-19.RK4.bin");
    EXPECT_EQ(files->getEntries()[12].fileName, "index.html");
    EXPECT_TRUE(files->getEntries()[12].html.contains("href='helloworld.html'"));
    EXPECT_EQ(
        files->getEntries()[13].html, "<html>\nHello, world!\n<br><a href='index.html'>Back</a>\n</html>");
    EXPECT_EQ(files->getEntries()[14].store, "http:");

    auto* pools = dynamic_cast<::Test::CStandInDhcpServer*>(server->getDhcpServer());
    ASSERT_NE(pools, nullptr);
    EXPECT_EQ(pools->getPools(), std::vector<std::string>({ "serverPool" }));
    EXPECT_TRUE(dynamic_cast<Device::CServiceSwitch*>(server->getTftpServer())->isEnabled());
    EXPECT_TRUE(dynamic_cast<Device::CServiceSwitch*>(server->getDnsServer())->isEnabled());
    EXPECT_TRUE(dynamic_cast<Device::CServiceSwitch*>(server->getWebServer())->isEnabled());
    EXPECT_TRUE(server->getTftpServer()->hasLowerProcess(server->getUdp()));
    EXPECT_TRUE(server->getWebServer()->hasLowerProcess(server->getTcp()));

    QDomDocument doc;
    const QDomElement element = server->serialize(doc);
    QStringList tail;
    for (QDomElement child = element.firstChildElement("FILE_MANAGER"); !child.isNull();
         child = child.nextSiblingElement())
        tail << child.tagName();
    EXPECT_EQ(
        tail, QStringList({ "FILE_MANAGER", "HTTP_SERVER", "DNS_SERVER", "DHCP_SERVER", "TFTP_SERVER" }));
    auto* copy = make<Device::CServer>(Device::eServer, "Server-CX");
    ASSERT_TRUE(copy->deserialize(element));
    QDomDocument again;
    EXPECT_EQ(::Test::xmlText(copy->serialize(again)), ::Test::xmlText(element));
}

TEST_F(HostDevices, EndDevicesGoThroughTheNetworkFileAndABrokenOneLeavesNothing)
{
    for (const auto& [type, model] : { std::pair { Device::ePc, "PC-CX" }, { Device::ePrinter, "Printer-CX" },
             { Device::eServer, "Server-CX" } }) {
        Device::CDevice* device = make<Device::CDevice>(type, model);
        device->setPower(true);
    }
    QDomDocument doc;
    const QDomElement saved = network.serialize(doc, nullptr);
    CNetwork copy;
    QString error;
    ASSERT_TRUE(copy.deserialize(saved, nullptr, &error)) << error.toStdString();
    ASSERT_EQ(copy.getNumberOfDevices(), 3u);
    EXPECT_EQ(copy.getDeviceByIndex(2)->getDeviceType(), Device::eServer);
    EXPECT_TRUE(copy.getDeviceByIndex(0)->isPowerOn());
    QDomDocument again;
    EXPECT_EQ(::Test::xmlText(copy.serialize(again, nullptr)), ::Test::xmlText(saved));

    // A DNS_CLIENT of another layout cannot be kept: the PC element fails and nothing is added.
    QDomElement broken = saved.cloneNode(true).toElement();
    QDomElement engine
        = broken.firstChildElement("DEVICES").firstChildElement("DEVICE").firstChildElement("ENGINE");
    QDomElement dns = engine.firstChildElement("DNS_CLIENT");
    QDomElement deep = dns;
    for (int i = 0; i < 70; ++i)
        deep = deep.appendChild(doc.createElement("X")).toElement();
    CNetwork refused;
    EXPECT_FALSE(refused.deserialize(broken, nullptr, &error));
    EXPECT_EQ(refused.getNumberOfDevices(), 0u);
}

} // namespace

} // namespace HostDevicesCases
