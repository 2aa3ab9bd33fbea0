/*
 * Places a simulated cloud device between a PC and a router and checks that traffic and telephone
 * calls get across it. Two tests join a DSL or coaxial line to an Ethernet port and ping through;
 * the others fit modem modules, register two telephone numbers and use the PC's PPP signaling to
 * place calls or feed it frames. Call progress comes back as Qt events for a page object, which
 * delivered() flushes and returns as texts. The ping and call tests run simulated time forward
 * before they read results.
 */
#include "engine/devices/Cloud.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/ports/CloudPorts.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/protocols/ppp/Authentication.h"
#include "engine/protocols/ppp/PhoneSignaling.h"
#include "engine/protocols/ppp/PppFrames.h"
#include "engine/protocols/ppp/PppProcess.h"
#include "tests/support/WiredNetwork.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QObject>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CloudCases {

namespace {

// Stands for the PC's dial-up page: keeps the texts of the progress events posted to it.
class CDialPage : public QObject
{
public:
    // Returns true for a status event to mark it as handled; other events go on to QObject, which
    // keeps its normal behavior.
    bool event(QEvent* event) override
    {
        if (auto* status = dynamic_cast<Ppp::CDialStatusEvent*>(event)) {
            texts.push_back(status->getText().toStdString());
            return true;
        }
        return QObject::event(event);
    }
    std::vector<std::string> texts;
};

// QCoreApplication keeps references to argc and argv, so both are static and live as long as it
// does. The object is created once, on the first call. If an application already exists none is
// made and the result is null, which the caller here ignores.
QCoreApplication* application()
{
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = { name, nullptr };
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    return app;
}

class Cloud : public ::testing::Test
{
protected:
    ::Test::CWiredNetwork net;
    // The devices are created by net.add, so net has to be declared above them.
    Device::CCloud* cloud = net.add<Device::CCloud>(Device::eCloud, "Cloud-CX", "Cloud0");
    Device::CRouter* router = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R1");
    CDialPage page;

    void SetUp() override
    {
        // The application comes first, before a test can post or flush events.
        application();
        ASSERT_NE(cloud, nullptr);
        ASSERT_NE(router, nullptr);
        // Waits in simulated time until the router has booted; 60000 is the upper limit, not a
        // fixed delay.
        ASSERT_TRUE(net.time.runUntilDone([this] { return !router->isBooting(); }, 60000));
    }

    // Null means either that the cloud has no such port or that the port is not of class T.
    template <class T = Port::CPort> T* cloudPort(const char* name) const { return dynamic_cast<T*>(cloud->getPort(name)); }
    // Takes over the cable: if the ports refuse it, the cable is deleted and null comes back. On
    // success the caller still has to add it to the network, as phone() does.
    static Link::CCable* line(Port::CPort* a, Port::CPort* b, Link::CCable* cable)
    {
        if (!cable->connectPorts(a, b)) {
            delete cable;
            return nullptr;
        }
        return cable;
    }
    Link::CCable* phone(Port::CPort* a, Port::CPort* b)
    {
        Link::CCable* cable = line(a, b, new Link::CPhoneLine(0));
        if (cable)
            net.network.addLink(cable);
        return cable;
    }
    // Swaps the device's module in the slot for the named model of the module type.
    static bool fit(Device::CDevice* device, int slot, int type, const char* model)
    {
        Port::CModule* root = device->getModuleTree();
        // Created before the slot is emptied, so an unknown model leaves the device as it was.
        Port::CModule* module = Port::createModule(type, model);
        if (!root || !module)
            return false;
        root->removeModule(slot);
        // The old module is already out at this point. If the new one is refused it still belongs
        // to this function, which deletes it, and the slot stays empty.
        if (!root->insertModule(module, slot)) {
            delete module;
            return false;
        }
        return true;
    }
    // No event loop runs in these tests, so the posted status events are delivered here, limited
    // to this page and this event type. The result holds all texts since the last clear, not just
    // the new ones, which is why tests index into it or look at its end.
    std::vector<std::string> delivered()
    {
        QCoreApplication::sendPostedEvents(&page, Ppp::CDialStatusEvent::kType);
        return page.texts;
    }
};

// The path is PC, modem, telephone line to Modem4, the cloud's connection to Ethernet6, and then
// the router. Both ends share one subnet, so the cloud and modem have to pass the frames through
// for a ping to succeed.
TEST_F(Cloud, APcBehindADslModemReachesARouterOnTheCloudsEthernetPort)
{
    auto* pc = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    Device::CDevice* modem = net.add(Device::eDslModem, "DSL-Modem-CX", "Modem0");
    ASSERT_NE(pc, nullptr);
    ASSERT_NE(modem, nullptr);
    ASSERT_TRUE(::Test::CWiredNetwork::setAddress(pc, "FastEthernet", "192.168.0.2", "255.255.255.0"));
    pc->setDefaultGateway(CIpAddress(std::string("192.168.0.1")));
    ASSERT_TRUE(::Test::CWiredNetwork::setAddress(router, "FastEthernet0/0", "192.168.0.1", "255.255.255.0"));
    router->getPort("FastEthernet0/0")->setPower(true);
    ASSERT_NE(net.cable(pc, "FastEthernet", modem, "Port 1"), nullptr);
    ASSERT_NE(phone(modem->getPort("Port 0"), cloudPort("Modem4")), nullptr);
    ASSERT_NE(net.cable(cloud, "Ethernet6", router, "FastEthernet0/0"), nullptr);
    // Without this connection the two cloud ports are cabled but not joined to each other.
    cloud->addModemConnection(cloudPort("Modem4"), cloudPort("Ethernet6"));
    net.time.runFor(200);
    EXPECT_TRUE(cloud->isPotsPortDsl(cloudPort("Modem4")));
    ::Test::CPingRecorder ping(net.time);
    ASSERT_TRUE(ping.start(pc, "192.168.0.1", 4));
    ASSERT_TRUE(ping.runToEnd());
    // The last line is the summary. Its presence is checked first, since a missing summary would
    // also lack "received=0". A few lost replies are tolerated, but not the loss of all.
    EXPECT_NE(ping.lines.back().find("received="), std::string::npos);
    EXPECT_EQ(ping.lines.back().find("received=0"), std::string::npos) << ping.lines.back();
    EXPECT_NE(ping.lines[1].find("reply 192.168.0.1"), std::string::npos) << ping.lines[1];
}

TEST_F(Cloud, APcBehindACableModemReachesTheRouterAndTheCloudLearnsItsAddress)
{
    auto* pc = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    Device::CDevice* modem = net.add(Device::eCableModem, "Cable-Modem-CX", "Modem0");
    ASSERT_NE(pc, nullptr);
    ASSERT_NE(modem, nullptr);
    ASSERT_TRUE(::Test::CWiredNetwork::setAddress(pc, "FastEthernet", "192.168.0.2", "255.255.255.0"));
    ASSERT_TRUE(::Test::CWiredNetwork::setAddress(router, "FastEthernet0/0", "192.168.0.1", "255.255.255.0"));
    router->getPort("FastEthernet0/0")->setPower(true);
    ASSERT_NE(net.cable(pc, "FastEthernet", modem, "Port 1"), nullptr);
    Link::CCable* coax = line(modem->getPort("Port 0"), cloudPort("Coaxial7"), new Link::CCoaxialLine(0));
    ASSERT_NE(coax, nullptr);
    // The coaxial line is added to the network by hand, because line() merely connects the ports.
    net.network.addLink(coax);
    ASSERT_NE(net.cable(cloud, "Ethernet6", router, "FastEthernet0/0"), nullptr);
    cloud->addModemConnection(cloudPort("Coaxial7"), cloudPort("Ethernet6"));
    cloud->setModemConnectionType(cloudPort("Ethernet6"), false);
    net.time.runFor(200);
    ::Test::CPingRecorder ping(net.time);
    ASSERT_TRUE(ping.start(pc, "192.168.0.1", 3));
    ASSERT_TRUE(ping.runToEnd());
    EXPECT_EQ(ping.lines.back().find("received=0"), std::string::npos) << ping.lines.back();
    // Checked after the ping, since the cloud learns the PC's address from its frames. The answer
    // must be the coaxial port they came in by, not the Ethernet port.
    EXPECT_EQ(cloud->findPortByMac(pc->getPort("FastEthernet")->getMacAddress().toString()), cloudPort("Coaxial7"));
}

// Extends the fixture to a complete telephone path: the PC's modem on the line of number 5551, the
// router's modem on the line of number 5552, and the cloud as the exchange between them.
class DialUp : public Cloud
{
protected:
    Device::CPc* pc = nullptr;
    Port::CPort* pcModem = nullptr;
    Port::CPort* routerModem = nullptr;

    void SetUp() override
    {
        // Runs first because it creates the application and waits for the router to boot before
        // modules are swapped.
        Cloud::SetUp();
        pc = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
        ASSERT_NE(pc, nullptr);
        ASSERT_TRUE(fit(pc, 0, Port::eCxHostModule, "CX-HOST-QB-1AM"));
        ASSERT_TRUE(fit(router, 6, Port::eCxRouterModule, "CX-ROUTER-QB-1AM"));
        ASSERT_TRUE(fit(cloud, 8, Port::eCxCloudModule, "CX-CLOUD-QB-1AM")) << "a third telephone module";
        // Looked up after fitting, because the ports belong to the new modules.
        pcModem = pc->getModuleTree()->getSlotModuleAt(0)->getPortAt(0);
        routerModem = router->getModuleTree()->getSlotModuleAt(6)->getPortAt(0);
        ASSERT_NE(pcModem, nullptr);
        ASSERT_NE(routerModem, nullptr);
        routerModem->setPower(true);
        router->setHostName("R1");
        // The account that the router checks in CHAP; calls that should succeed have to dial with
        // the same name and password.
        router->setUserPassword("student", "lantern", 0);
        ASSERT_NE(ppp(routerModem), nullptr);
        EXPECT_EQ(ppp(routerModem)->getAuthentication(), Ppp::CPppProcess::eChap) << "dial-up asks for CHAP";
        auto* near = cloudPort<Port::CCloudPotsPort>("Modem4");
        auto* far = dynamic_cast<Port::CCloudPotsPort*>(cloud->getModuleTree()->getSlotModuleAt(8)->getPortAt(0));
        ASSERT_NE(near, nullptr);
        ASSERT_NE(far, nullptr);
        near->setPhoneNumber("5551");
        far->setPhoneNumber("5552");
        // A number is set on the port and also registered with the cloud, which needs it to find
        // the port for a dialed number.
        ASSERT_TRUE(cloud->addPhoneNumber("5551", near));
        ASSERT_TRUE(cloud->addPhoneNumber("5552", far));
        ASSERT_NE(phone(pcModem, near), nullptr);
        ASSERT_NE(phone(routerModem, far), nullptr);
        net.time.runFor(100);
    }

    // Null when the port's encapsulation is something other than PPP.
    static Ppp::CPppProcess* ppp(Port::CPort* port) { return dynamic_cast<Ppp::CPppProcess*>(port->getEncapsulationProcess()); }
    // Sets the credentials before dialing, since CHAP uses them once the call is through. The page
    // is passed along to receive the progress events. ASSERT_NE needs a function that returns
    // void.
    void dial(const char* number, const char* user, const char* password)
    {
        ASSERT_NE(ppp(pcModem), nullptr);
        ppp(pcModem)->getChap()->setUsername(user);
        ppp(pcModem)->getChap()->setPassword(password);
        ppp(pcModem)->getSignaling()->dial(number, &page);
    }
};

// The call comes up in two stages: after 100 the link is up at both ends, while the protocol needs
// the longer run because CHAP has to finish first.
TEST_F(DialUp, APcDialsTheRoutersModemAndComesUpByChap)
{
    ASSERT_NE(ppp(routerModem), nullptr) << "router modem ports run PPP";
    dial("5552", "student", "lantern");
    net.time.runFor(100);
    EXPECT_TRUE(pcModem->isLinkUp());
    EXPECT_TRUE(routerModem->isLinkUp());
    net.time.runFor(6000);
    EXPECT_TRUE(routerModem->isProtocolUp());
    EXPECT_TRUE(pcModem->isProtocolUp());
    const std::vector<std::string> texts = delivered();
    // Just the first and last texts are fixed; others may appear between them.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Dialing...");
    EXPECT_EQ(texts.back(), "Connected.");
    EXPECT_EQ(cloud->getCallCount(), 1);
    // Pulling the PC's telephone cable hangs the call up at the router's end.
    net.network.removeLink(pcModem->getLink());
    // The call is gone as soon as the cable is removed, before time moves on. The router's modem
    // learns of it a little later, hence the run that follows.
    EXPECT_EQ(cloud->getCallCount(), 0);
    net.time.runFor(100);
    EXPECT_FALSE(routerModem->isLinkUp());
    EXPECT_FALSE(routerModem->isProtocolUp());
}

// The cloud answers "ringing" and passes the call to the router at once; whichever of the ringing and the
// router's answer reaches the PC first, the call connects and stays connected.
TEST_F(DialUp, ACallConnectsWhicheverOfTheRingingAndTheAnswerComesFirst)
{
    // Different seeds vary the random timing, so that both orders of arrival can occur over the 40
    // rounds.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ::Test::seedRandom(seed);
        // Cleared so that the last text belongs to this round and not to the one before.
        page.texts.clear();
        dial("5552", "student", "lantern");
        net.time.runFor(7000);
        const std::vector<std::string> texts = delivered();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.back(), "Connected.");
        EXPECT_TRUE(pcModem->isLinkUp());
        EXPECT_TRUE(routerModem->isLinkUp());
        ppp(pcModem)->getSignaling()->hangUp(std::string());
        net.time.runFor(1000);
        // Fatal on purpose: a call left over from this round would distort all later ones.
        ASSERT_EQ(cloud->getCallCount(), 0);
    }
}

// The call itself goes through, but CHAP refuses the login, so the link is taken down again as
// well and the last text names the reason.
TEST_F(DialUp, AWrongPasswordHangsTheCallUp)
{
    dial("5552", "student", "wrong");
    net.time.runFor(6000);
    EXPECT_FALSE(routerModem->isProtocolUp());
    EXPECT_FALSE(pcModem->isProtocolUp());
    EXPECT_FALSE(pcModem->isLinkUp());
    const std::vector<std::string> texts = delivered();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "Invalid username/password.");
}

TEST_F(DialUp, BusyNotFoundAndNoDialTone)
{
    dial("5551", "student", "lantern");
    net.time.runFor(100);
    dial("9999", "student", "lantern");
    net.time.runFor(100);
    // Each refused call leaves two texts, the dialing notice and the reason, so the reasons are at
    // positions 1 and 3.
    std::vector<std::string> texts = delivered();
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[1], "Phone number is busy.") << "one's own number";
    EXPECT_EQ(texts[3], "Phone number not found.");
    // No cable: no answer within 2000 ms.
    net.network.removeLink(pcModem->getLink());
    dial("5552", "student", "lantern");
    // Runs just past the limit of 2000, so the wait for a dial tone has ended.
    net.time.runFor(2100);
    texts = delivered();
    EXPECT_EQ(texts.back(), "No dial tone.");
}

} // namespace

namespace {

// Calls the signaling and the cloud's switcher directly with hand-made frames, so no real call is
// involved and the call count and page must remain empty.
TEST_F(DialUp, TheQueueHoldsElevenAndStatusesOutsideTheTableAreIgnored)
{
    Ppp::CPhoneSignaling* signaling = ppp(pcModem)->getSignaling();
    net.network.removeLink(pcModem->getLink());
    // No cable: nothing can leave, so everything waits; past 11 the queue refuses.
    for (int i = 0; i < 12; ++i) {
        Ppp::CDialFrame frame(true, std::to_string(i), 9, std::string());
        // The result is false for a frame that was queued as well as for one that was refused, so
        // just the queue size below tells them apart: 12 offered, 11 kept.
        EXPECT_FALSE(signaling->processSend(&frame, pcModem, nullptr, signaling, nullptr));
    }
    EXPECT_EQ(signaling->getQueueSize(), 11u);
    // The reset discards the waiting frames, so none of them is left over for the checks that
    // follow.
    signaling->reset();
    EXPECT_EQ(signaling->getQueueSize(), 0u);
    // Statuses outside the table, from the cloud to the PC and from a modem to the cloud, change nothing.
    Ppp::CDialFrame odd(false, std::string(), 42, std::string());
    EXPECT_FALSE(signaling->processReceive(&odd, pcModem, nullptr, pcModem, nullptr));
    EXPECT_FALSE(pcModem->isLinkUp());
    Ppp::CDialFrame toCloud(true, std::string(), 42, std::string());
    EXPECT_FALSE(cloud->getSwitcher()->processReceive(&toCloud, cloudPort("Modem4"), nullptr, nullptr, nullptr));
    EXPECT_EQ(cloud->getCallCount(), 0);
    // No status event may have been posted during the whole test, neither by the queued frames nor
    // by the odd statuses.
    EXPECT_TRUE(delivered().empty());
}

} // namespace

} // namespace CloudCases
