#include "engine/core/Exception.h"
#include "engine/devices/FlashStore.h"
#include "engine/devices/HalvoKinds.h"
#include "engine/devices/Network.h"
#include "engine/devices/Router.h"
#include "engine/devices/RouterStacks.h"
#include "engine/devices/Switch.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/FileServices.h"
#include "engine/devices/catalogue/HalvoDeviceDescriptor.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/PortDescriptor.h"
#include "engine/ports/Loopback.h"
#include "engine/ports/PortClasses.h"
#include "engine/ports/SubInterface.h"
#include "tests/engine/devices/HalvoKit.h"
#include "tests/support/FakeActivity.h"
#include "tests/support/SimTime.h"

#include <QtCore/QStringList>
#include <QtCore/QtGlobal>
#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace RouterCases {

namespace {

using ::Test::CBootLineFactory;

const std::string kRomBanner = "System Bootstrap, Version 31.5(6r)J2, RELEASE SOFTWARE (fc1)\n"
                               "Copyright (c) 2000 by Halvo Systems, Inc.\n"
                               "halvo 4375 (MPC860) processor (revision 0x200) with 60416K/5120K bytes of memory\n"
                               "\n";
const std::string kLoginPrompt = "\nPress RETURN to get started!\n\n";

std::string hashes(int count)
{
    return std::string(static_cast<std::size_t>(count), '#');
}

class Routers : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Port::registerPortClasses();
        Port::registerPortClass("CPort", [](int type) { return new Port::CPort(type); });
        Port::registerBuiltInModules();
        Device::registerHalvoDeviceKinds();
        Device::registerBuiltInDeviceModels();
        Device::installCatalogueFileServices();
    }

    Routers()
    {
        Device::registerOsImage(Device::eRouter, "rom", &rom);
        Device::registerOsImage(Device::eRouter, "4370_31.8", &image);
    }
    ~Routers() override
    {
        Device::registerOsImage(Device::eRouter, "rom", nullptr);
        Device::registerOsImage(Device::eRouter, "4370_31.8", nullptr);
    }

    std::unique_ptr<Device::CRouter> newRouter()
    {
        auto* device = Device::createDevice(Device::eRouter, "4375");
        auto* router = dynamic_cast<Device::CRouter*>(device);
        EXPECT_NE(router, nullptr);
        if (router)
            image.target = router;
        return std::unique_ptr<Device::CRouter>(router);
    }
    std::string screen(const Device::CRouter& router) { return CBootLineFactory::console(router)->screen; }

    ::Test::CSimTime time;
    CBootLineFactory lines;
    ::Test::CFakeImage rom { "rom", "", false };
    ::Test::CFakeImage image { "4370_31.8", "K4370" };
};

TEST_F(Routers, ANewRouterBootsItsFlashImageIntoTheSetupDialogue)
{
    std::unique_ptr<Device::CRouter> router = newRouter();
    ASSERT_NE(router, nullptr);
    EXPECT_EQ(router->getHostName(), "Router");
    EXPECT_EQ(router->getConfigRegister(), 0x2102);
    EXPECT_EQ(router->getFirstVirtualLineNumber(), 66);
    EXPECT_TRUE(router->isSwitchingEnabled()) << "the 4375 carries switch modules";
    ASSERT_EQ(router->getFlash()->getFileCount(), 1);
    EXPECT_EQ(router->getFlash()->getFileNameAt(0), "k4370qb-netcor-rv.318-37.J7.bin");
    EXPECT_EQ(router->getNullPort()->getName(), "Null0");
    EXPECT_EQ(router->getPort("Null0"), nullptr) << "Null0 is not in the port list";

    router->setPower(true);
    EXPECT_EQ(screen(*router), kRomBanner + "Self decompressing the image :\n##");
    EXPECT_TRUE(CBootLineFactory::console(*router)->bootListener);
    EXPECT_EQ(router->getRommonVariable("PS1"), "rommon ! > ");
    time.runFor(200 * 49 + 4 * 49);
    EXPECT_EQ(screen(*router), kRomBanner + "Self decompressing the image :\n##" + hashes(49));
    time.runFor(300);
    EXPECT_EQ(screen(*router),
        kRomBanner + "Self decompressing the image :\n##" + hashes(49) + "####################### [OK]\n"
            + "Banner of 4370_31.8\n--- System Configuration Dialog ---\n" + kLoginPrompt);
    EXPECT_EQ(router->getBootCounter(), 0);
    EXPECT_EQ(router->getCurrentImage(), &image);
    EXPECT_EQ(CBootLineFactory::console(*router)->mode, "logout");
}

TEST_F(Routers, AppliesTheStartupConfigurationUnlessTheRegisterSaysOtherwise)
{
    struct Row
    {
        std::uint16_t reg;
        bool applied;
    };
    for (const Row& row : { Row { 0x2102, true }, Row { 0x2142, false } }) {
        std::unique_ptr<Device::CRouter> router = newRouter();
        image.applied.clear();
        router->setStartupConfig({ "hostname R1", "bad", "" });
        router->setNextConfigRegister(row.reg);
        router->setPower(true);
        // A line that does not apply is reported, not dropped in silence.
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& text) {
                if (type == QtWarningMsg)
                    warnings << text;
            });
        time.runFor(11000);
        qInstallMessageHandler(previous);
        EXPECT_EQ(warnings.filter("did not apply").filter("bad").size(), row.applied ? 1 : 0) << warnings.join("|").toStdString();
        EXPECT_EQ(router->getConfigRegister(), row.reg);
        EXPECT_EQ(router->getHostName(), row.applied ? "R1" : "Router");
        const std::string text = screen(*router);
        EXPECT_EQ(text.find("System Configuration Dialog") == std::string::npos, row.applied);
        EXPECT_TRUE(text.size() >= kLoginPrompt.size() && text.substr(text.size() - kLoginPrompt.size()) == kLoginPrompt);
        EXPECT_EQ(image.applied.size(), row.applied ? 3u : 0u);
    }
}

TEST_F(Routers, StopsInTheRomMonitorAndBreaksWithCtrlC)
{
    std::unique_ptr<Device::CRouter> router = newRouter();
    router->setNextConfigRegister(0x2100);
    router->setPower(true);
    EXPECT_EQ(screen(*router), kRomBanner);
    EXPECT_EQ(CBootLineFactory::console(*router)->mode, "rommon");
    EXPECT_FALSE(router->isBooting());

    router->setNextConfigRegister(0x2102);
    router->boot(true, std::string());
    time.runFor(1000);
    router->abortBoot();
    const std::string before = screen(*router);
    EXPECT_NE(before.find("\nmonitor: command \"boot\" aborted due to user interrupt\n<prompt rommon>"), std::string::npos)
        << before;
    time.runFor(20000);
    EXPECT_EQ(screen(*router), before) << "no tick after the break";
}

TEST_F(Routers, ReportsImagesItCannotBoot)
{
    std::unique_ptr<Device::CRouter> router = newRouter();
    router->setStartupConfig({ "boot system flash missing.bin", "boot system flash other.bin" });
    ASSERT_TRUE(router->getFlash()->addImageFile("other.bin", Device::CImageFile { Device::eRouter, "rom" }));
    router->setPower(true);
    const std::string text = screen(*router);
    EXPECT_NE(text.find("boot of \"missing.bin\" failed\nerror returned: File boot failed -- File not accessible\n"
                        "loadprog: error - on file open\nboot: cannot load \"missing.bin\"\n"
                        "loadprog: bad file magic number:      0x0\nboot: cannot load \"other.bin\"\n"
                        "Self decompressing the image :\n##"),
        std::string::npos)
        << text;
    EXPECT_EQ(router->getBootSystemCount(), 2);

    Device::registerOsImage(Device::eRouter, "4370_31.8", nullptr);
    std::unique_ptr<Device::CRouter> bare = newRouter();
    bare->setPower(true);
    EXPECT_EQ(screen(*bare),
        kRomBanner + "Boot process failed...\n\nThe system is unable to boot automatically.  The BOOT\n"
                     "environment variable needs to be set to a bootable\nimage.\n");
    EXPECT_EQ(CBootLineFactory::console(*bare)->mode, "rommon");
}

TEST_F(Routers, ASavedRunningRouterComesBackRunningItsConfiguration)
{
    std::unique_ptr<Device::CRouter> router = newRouter();
    router->setName("R1");
    router->setPower(true);
    time.runFor(11000);
    router->setHostName("R1");
    router->addBootSystem("k4370qb-netcor-rv.318-37.J7.bin");
    router->setNextConfigRegister(0x2142);
    QDomDocument doc;
    const QDomElement element = router->serialize(doc);
    const QDomElement running = element.firstChildElement("RUNNINGCONFIG");
    EXPECT_EQ(running.lastChildElement().text(), "end") << "the writer's empty last line is not saved";

    std::unique_ptr<Device::CRouter> copy = newRouter();
    QString error;
    ASSERT_TRUE(copy->deserialize(element, &error)) << error.toStdString();
    EXPECT_EQ(copy->getHostName(), "R1");
    EXPECT_TRUE(copy->isPowerOn());
    EXPECT_FALSE(copy->isBooting());
    EXPECT_TRUE(copy->getStartupConfig().empty());
    EXPECT_EQ(copy->getNextConfigRegister(), 0x2142);
    EXPECT_EQ(copy->getBootSystemCount(), 1);
    const std::string text = screen(*copy);
    EXPECT_EQ(text.find("System Configuration Dialog"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - kLoginPrompt.size()), kLoginPrompt);
    time.runFor(20000);
    EXPECT_EQ(screen(*copy), text) << "the pending boot was cancelled";

    // A malformed element changes nothing.
    QDomElement broken = element.cloneNode(true).toElement();
    broken.firstChildElement("BUILD_IN_ADDR").firstChild().setNodeValue("not-a-mac");
    std::unique_ptr<Device::CRouter> untouched = newRouter();
    EXPECT_FALSE(untouched->deserialize(broken, &error));
    EXPECT_FALSE(untouched->isPowerOn());
    EXPECT_EQ(untouched->getHostName(), "Router");
    // So does a register that is no 16-bit number: read as 0 it would stop the next boot in the ROM monitor.
    for (const auto& [name, text] : { std::pair { "CONFIG_REGISTER", "0x2102" }, std::pair { "CONFIG_REGISTER", "" },
             std::pair { "NEXT_CONFIG_REGISTER", "65536" }, std::pair { "NEXT_CONFIG_REGISTER", "-1" } }) {
        QDomElement bad = element.cloneNode(true).toElement();
        QDomElement child = bad.firstChildElement(name);
        while (child.hasChildNodes())
            child.removeChild(child.firstChild());
        child.appendChild(doc.createTextNode(text));
        error.clear();
        EXPECT_FALSE(untouched->deserialize(bad, &error)) << name << " " << text;
        EXPECT_TRUE(error.contains(name)) << error.toStdString();
        EXPECT_FALSE(untouched->isPowerOn());
        EXPECT_EQ(untouched->getNextConfigRegister(), Device::CRouter::kDefaultConfigRegister);
    }
}

std::vector<std::string> orderedNames(const Device::CDevice& device)
{
    std::vector<std::string> names;
    for (int i = 0; i < device.getOrderedPortCount(); ++i)
        names.push_back(device.getOrderedPortAt(i)->getName());
    return names;
}

TEST_F(Routers, TheOrderedPortListEndsWithTheLoopbacksInNumberOrder)
{
    std::unique_ptr<Device::CRouter> router = newRouter();
    router->setPower(true);
    const std::vector<std::string> modulePorts = orderedNames(*router);
    ASSERT_FALSE(modulePorts.empty());
    ASSERT_TRUE(router->getLoopbackManager()->addLoopback(5));
    ASSERT_TRUE(router->getLoopbackManager()->addLoopback(0));
    std::vector<std::string> expected = modulePorts;
    expected.insert(expected.end(), { "Loopback0", "Loopback5" });
    EXPECT_EQ(orderedNames(*router), expected);
    EXPECT_EQ(router->getOrderedPortAt(router->getOrderedPortCount() - 1)->getType(), Port::eLoopback);

    ASSERT_TRUE(router->getLoopbackManager()->removeLoopback(0));
    expected = modulePorts;
    expected.push_back("Loopback5");
    EXPECT_EQ(orderedNames(*router), expected);
    router->setPower(false);
    EXPECT_EQ(orderedNames(*router), modulePorts);
}

TEST_F(Routers, SubInterfacesAndLoopbacksLiveAndDieWithTheRouter)
{
    std::unique_ptr<Device::CRouter> router = newRouter();
    auto* parent = dynamic_cast<Port::CRouterPort*>(router->getPort("FastEthernet0/0"));
    ASSERT_NE(parent, nullptr);
    Port::CSubInterface* sub = router->createSubInterface(parent, 10, false);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->getName(), "FastEthernet0/0.10");
    EXPECT_EQ(sub->getMacAddress(), parent->getMacAddress());
    EXPECT_EQ(router->getPort("FastEthernet0/0.10"), sub);
    EXPECT_EQ(router->createSubInterface(parent, 10, false), nullptr);
    router->setPower(true);
    EXPECT_FALSE(parent->getPower()) << "interfaces start shut down";
    ASSERT_TRUE(router->getLoopbackManager()->addLoopback(0));
    EXPECT_TRUE(router->getPort("Loopback0")->isProtocolUp());
    router->setPower(false);
    EXPECT_EQ(router->getPort("FastEthernet0/0.10"), nullptr) << "switching off deletes the sub-interfaces";
    EXPECT_EQ(router->getPort("Loopback0"), nullptr) << "and the loopbacks";
    EXPECT_EQ(parent->getSubInterfaceCount(), 0);
    router->createSubInterface(parent, 20, false);
}

TEST_F(Routers, UsersKeepTheirPasswordsInEitherForm)
{
    std::unique_ptr<Device::CRouter> router = newRouter();
    const std::string encoded = Device::CRouter::encodeType7Password("halvo1", 0);
    EXPECT_EQ(encoded.substr(0, 2), "08");
    std::string plain;
    ASSERT_TRUE(Device::CRouter::decodeType7Password(encoded, &plain));
    EXPECT_EQ(plain, "halvo1");
    for (const char* malformed : { "", "1", "0", "16AA", "08a1", "081" })
        EXPECT_FALSE(Device::CRouter::decodeType7Password(malformed, nullptr)) << malformed;

    router->setUserPassword("bob", encoded, 7);
    router->setUserPassword("alice", "secret", 0);
    EXPECT_EQ(router->getUserPassword("bob"), "halvo1");
    EXPECT_EQ(router->getRawUserPassword("bob"), encoded);
    EXPECT_EQ(router->getUserNameAt(0), "alice");
    EXPECT_EQ(router->getUsePassEntryTextAt(1), "halvo1");
    EXPECT_EQ(router->getUsePassEntryAt(1).password, encoded);
    EXPECT_THROW(router->getUserNameAt(2), Util::CEngineException);

    std::unique_ptr<Activity::CTreeNode> tree(router->compare());
    Activity::CTreeNode* users = tree->findChild("User Names");
    ASSERT_NE(users, nullptr);
    ASSERT_EQ(users->getChildCount(), 2);
    EXPECT_EQ(users->getChild(0)->getName(), "0");
    EXPECT_EQ(users->getChild(1)->getText(), "bob-halvo1");

    // Replacing bob by an activity's plain-text password: logins must see that password.
    ::Test::CFakeActivity activity;
    Activity::CTreeNode setup(Activity::eOtherClass, "R", "R");
    auto* item = new Activity::CTreeNode(Activity::eOtherClass, "User Names", "User Names");
    auto* user = new Activity::CTreeNode(Activity::eOtherClass, "1", "bob-halvo1", "", true);
    user->setVariableName("carol-letmein");
    item->addChild(user);
    setup.addChild(item);
    router->populate(&setup);
    EXPECT_FALSE(router->hasUser("bob"));
    EXPECT_EQ(router->getUserPassword("carol"), "letmein");
}

TEST_F(Routers, AModelWhoseImageCannotBePlacedIsNotMade)
{
    Device::setImageFileInstaller(nullptr);
    EXPECT_EQ(Device::createDevice(Device::eRouter, "4375"), nullptr);
    Device::registerHalvoDeviceKinds();
    std::unique_ptr<Device::CRouter> router = newRouter();
    ASSERT_NE(router, nullptr);

    // A saved router whose kind is not registered says so.
    CNetwork network;
    network.addDevice(router.release());
    QDomDocument doc;
    const QDomElement saved = network.serialize(doc, nullptr);
    Device::registerDeviceClass(Device::eRouter, nullptr);
    CNetwork reopened;
    QString error;
    EXPECT_FALSE(reopened.deserialize(saved, nullptr, &error));
    EXPECT_TRUE(error.contains("no device class for type code 0")) << error.toStdString();
    Device::registerHalvoDeviceKinds();
}

} // namespace

namespace {

class Switches : public Routers
{
protected:
    Switches()
    {
        Device::registerOsImage(Device::eSwitch, "rom", &loader);
        Device::registerOsImage(Device::eSwitch, "7134_31.5_RK4", &switchImage);
    }
    ~Switches() override
    {
        Device::registerOsImage(Device::eSwitch, "rom", nullptr);
        Device::registerOsImage(Device::eSwitch, "7134_31.5_RK4", nullptr);
    }

    ::Test::CFakeImage loader { "rom", "", false };
    ::Test::CFakeImage switchImage { "7134_31.5_RK4", "7134" };
};

TEST_F(Switches, ANewSwitchBootsThroughItsBootLoaderToTheLoginPrompt)
{
    std::unique_ptr<Device::CDevice> device(Device::createDevice(Device::eSwitch, "7134-86"));
    auto* sw = dynamic_cast<Device::CSwitch*>(device.get());
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sw->getHostName(), "Switch");
    EXPECT_EQ(sw->getConfigRegister(), 0x000F);
    EXPECT_EQ(sw->getLineCount(), 17) << "the console and 16 virtual lines";
    sw->setBaseMacAddress("0001.4263.AB01");
    sw->setPower(true);
    const std::string start = "K7134 Boot Loader (K7134-LDROM-R) Version 31.5(24r)RK1, RELEASE SOFTWARE (fc1)\n"
                              "Compiled Mon 22-Jul-02 18:57 by relbuild\n"
                              "Halvo GB-K7134-86 (RC32300) processor (revision C0) with 21039K bytes of memory.\n"
                              "7134-86 starting...\n"
                              "Base ethernet MAC Address: 0001.4263.AB01\n"
                              "Xmodem file system is available.\n"
                              "Initializing Flash...\nflashfs[0]: 1 files, 0 directories\n"
                              "flashfs[0]: 0 orphaned files, 0 orphaned directories\n"
                              "flashfs[0]: Total bytes: 32514048\nflashfs[0]: Bytes used: 0\n"
                              "flashfs[0]: Bytes available: 32514048\nflashfs[0]: flashfs fsck took 1 seconds.\n"
                              "...done Initializing Flash.\n\n"
                              "Boot Sector Filesystem (bs:) installed, fsid: 3\n"
                              "Parameter Block Filesystem (pb:) installed, fsid: 4\n\n\n"
                              "Loading \"flash:/k7134-n3r7j5-rv.315-19.RK4.bin\"...\n##";
    EXPECT_EQ(CBootLineFactory::console(*sw)->screen, start);
    time.runFor(11000);
    EXPECT_EQ(CBootLineFactory::console(*sw)->screen,
        start + hashes(49) + "####################### [OK]\nBanner of 7134_31.5_RK4\n" + kLoginPrompt);
    EXPECT_FALSE(sw->isBooting());

    sw->abortBoot();
    EXPECT_NE(CBootLineFactory::console(*sw)->screen.find("\nBoot process terminated.\n"), std::string::npos);
}

} // namespace

namespace {

// Records what the router asks of the link layers.
class CFakeStacks : public Device::CRouterPortStacks
{
public:
    CFakeStacks() { Device::setRouterPortStacks(this); }
    ~CFakeStacks() override { Device::setRouterPortStacks(nullptr); }
    void buildStack(Device::CRouter&, Port::CPort& port) override { built.push_back(port.getName()); }
    void tearDownStack(Device::CRouter&, Port::CPort& port) override { tornDown.push_back(port.getName()); }
    void setSerialEncapsulation(Device::CRouter&, Port::CPort& port, int kind) override
    {
        encapsulations.push_back({ port.getName(), kind });
    }
    std::vector<std::string> built;
    std::vector<std::string> tornDown;
    std::vector<std::pair<std::string, int>> encapsulations;
};

TEST_F(Routers, TheLinkLayersBuildThePortStacks)
{
    CFakeStacks stacks;
    std::unique_ptr<Device::CRouter> router = newRouter();
    EXPECT_FALSE(stacks.built.empty()) << "every module port got its stack";
    auto* fast = dynamic_cast<Port::CRouterPort*>(router->getPort("FastEthernet0/0"));
    ASSERT_NE(fast, nullptr);
    EXPECT_FALSE(router->setSerialEncapsulation(fast, 1)) << "an Ethernet port has no serial encapsulation";
    Port::CSubInterface* sub = router->createSubInterface(fast, 5, false);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(router->setSerialEncapsulation(sub, 4));
    EXPECT_EQ(stacks.encapsulations.back(), (std::pair<std::string, int>("FastEthernet0/0.5", 4)));
    router->deletePort(sub);
    EXPECT_EQ(stacks.tornDown.back(), "FastEthernet0/0.5");

    router->setPower(true);
    ASSERT_TRUE(router->getLoopbackManager()->addLoopback(1));
    EXPECT_NE(router->getPort("Loopback1")->getEncapsulationProcess(), nullptr) << "the router's own loopback stack";
}

TEST_F(Routers, AnOlderFileRunsItsRunningConfigurationAndKeepsItsStartupConfiguration)
{
    std::unique_ptr<Device::CRouter> router = newRouter();
    QDomDocument doc;
    QDomElement element = doc.createElement("DEVICE");
    const auto add = [&](const QString& name, const QString& text) {
        QDomElement child = doc.createElement(name);
        if (!text.isNull())
            child.appendChild(doc.createTextNode(text));
        element.appendChild(child);
        return child;
    };
    const auto addLines = [&](const QString& name, const std::vector<QString>& lines) {
        QDomElement list = add(name, QString());
        for (const QString& line : lines) {
            QDomElement child = doc.createElement("L");
            child.appendChild(doc.createTextNode(line));
            list.appendChild(child);
        }
        list.appendChild(doc.createElement("EMPTY"));
    };
    // Read by position: name 1, power 2, ports 5, description 11 (from 1); the configurations are the
    // children 14 and 15 counted from 0.
    add("NAME", "Old");
    add("POWER", "true");
    add("A", "");
    add("B", "");
    add("PORTS", QString());
    for (int i = 6; i < 11; ++i)
        add("X", "");
    add("DESCRIPTION", "");
    add("C", "");
    add("D", "");
    add("E", "");
    addLines("S", { "hostname FromStartup" });
    addLines("R", { "hostname FromRunning" });
    QString error;
    ASSERT_TRUE(router->deserialize32(element, &error)) << error.toStdString();
    EXPECT_EQ(router->getHostName(), "FromRunning");
    EXPECT_FALSE(router->isBooting());
    EXPECT_EQ(router->getStartupConfig(), (std::vector<std::string> { "hostname FromStartup", "" }));
}

} // namespace

} // namespace RouterCases
