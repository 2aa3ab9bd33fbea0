/*
 * Checks the settings of a host port: address and mask, ARP time-out, DHCP flag and negotiation.
 * They are followed through change events, an XML round trip, the check tree that compares and
 * sets them, and creation by class name. Ports added to a device belong to `keptPorts()`, not to
 * the device, and the fixture frees them after each test. Several tests load a port with values
 * other than its defaults first, so a value left alone can be told from one that was reset.
 */
#include "engine/catalogue/steps/Port.h"
#include "engine/devices/catalogue/PortDescriptor.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/PortClasses.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SwitchPort.h"
#include "tests/support/FakeActivity.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestDevices.h"
#include "tests/support/XmlRoundTrip.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <memory>

namespace HostPortCases {

namespace {

using ::Test::CTestDevice;

// A device with an ARP process that records the ageing restarts it is asked for.
class CArpDevice : public CTestDevice, public Port::CArpAgeingHolder, public Port::CArpAgeing
{
public:
    CArpDevice()
        : CTestDevice(Device::eRouter, QStringLiteral("R"))
    {
    }
    // The device is its own ageing process. The getter is const but has to return something that
    // can be changed, hence the cast.
    Port::CArpAgeing* getArpAgeing() const override { return const_cast<CArpDevice*>(this); }
    // Keeps port and time of each request in order, so a test can check both how often and with
    // what the ageing was restarted.
    void restartAgeing(Port::CHostPort* port, std::int32_t ms) override { restarts.push_back({ port, ms }); }

    std::vector<std::pair<Port::CHostPort*, std::int32_t>> restarts;
};

// Ports outlive the test's devices, which forget them as they go.
std::vector<std::unique_ptr<Port::CPort>>& keptPorts()
{
    // One list for the whole program run, so ports would pile up from test to test if `TearDown`
    // did not empty it.
    static std::vector<std::unique_ptr<Port::CPort>> ports;
    return ports;
}

Port::CHostPort* addHostPort(CTestDevice& device, const std::string& name)
{
    auto* port = new Port::CHostPort(Port::eCopperFastEthernet);
    // The list takes ownership here. The pointer handed to the device and returned to the test
    // stays valid until `TearDown`.
    keptPorts().emplace_back(port);
    port->setName(name);
    device.addPort(port);
    return port;
}

class HostPort : public ::testing::Test
{
protected:
    // Runs after the test body has returned, when its local devices are already destroyed, so no
    // device is left holding a freed port.
    void TearDown() override { keptPorts().clear(); }
    ::Test::CSimTime time;
};

TEST_F(HostPort, StartsWithoutAnAddressAndNegotiating)
{
    Port::CHostPort port(Port::eCopperFastEthernet);
    EXPECT_FALSE(port.getIpAddress().isValid());
    EXPECT_FALSE(port.getSubnetMask().isValid());
    // In milliseconds: 14400 seconds, or four hours.
    EXPECT_EQ(port.getArpTimeout(), 14'400'000);
    EXPECT_FALSE(port.isDhcpEnabled());
    EXPECT_FALSE(port.getWiringClass());
    EXPECT_TRUE(port.isAutoNegotiate());
    EXPECT_TRUE(port.isAutoNegotiateBandwidth());
    EXPECT_TRUE(port.isAutoNegotiateDuplex());

    // Moves the settings away from their defaults, so the checks after `setDefaultSettings` show
    // what was really reset and what was left alone.
    port.setIpAddressValue(CIpAddress("10.0.0.1"));
    port.setArpTimeout(60'000);
    port.setDhcpEnabled(true);
    port.setAutoNegotiate(false);
    port.setDefaultSettings();
    EXPECT_FALSE(port.getIpAddress().isValid());
    EXPECT_EQ(port.getArpTimeout(), 14'400'000);
    EXPECT_TRUE(port.isDhcpEnabled()) << "the DHCP flag survives the defaults";
    EXPECT_TRUE(port.isAutoNegotiateDuplex());
}

TEST_F(HostPort, AnAddressChangeRaisesOneEventWithTheOldPair)
{
    CTestDevice device(Device::ePc, QStringLiteral("PC"));
    ::Test::CRecordingProcess listener;
    device.addEventListener(&listener);
    device.setPower(true);
    Port::CHostPort* port = addHostPort(device, "FastEthernet0");
    port->setIpAddress(CIpAddress("10.0.0.1"), CIpAddress("255.0.0.0"));
    // Forgets the event of the first assignment, so that an empty list below means the repeated
    // pair raised nothing.
    listener.clear();

    port->setIpAddress(CIpAddress("10.0.0.1"), CIpAddress("255.0.0.0"));
    EXPECT_TRUE(listener.events.empty()) << "the same pair raises nothing";

    std::vector<std::pair<std::string, std::string>> previous;
    struct CCapture : ::Test::CRecordingProcess
    {
        std::vector<std::pair<std::string, std::string>>* seen;
        // Replaces the base recording, which notes the kind of an event, because this test needs
        // the old address and mask carried inside it.
        void processEvent(Device::CDeviceEvent* event) override
        {
            if (auto* ip = dynamic_cast<Port::CPortIpChangedEvent*>(event))
                seen->push_back({ ip->getPreviousAddress().toString(), ip->getPreviousMask().toString() });
        }
    } capture;
    // Must be set before the listener is registered, as the handler writes through this pointer.
    capture.seen = &previous;
    device.addEventListener(&capture);
    // Only the mask changes, yet the event carries the complete old pair.
    port->setIpAddress(CIpAddress("10.0.0.1"), CIpAddress("255.255.0.0"));
    ASSERT_EQ(previous.size(), 1u);
    EXPECT_EQ(previous[0], (std::pair<std::string, std::string>("10.0.0.1", "255.0.0.0")));
    EXPECT_EQ(listener.eventKinds(), std::vector<int> { Port::eIpChanged });
    // Both listeners are destroyed before `device`, which was declared first. Taking them off here
    // keeps the device from holding pointers to dead objects.
    device.removeEventListener(&capture);
    device.removeEventListener(&listener);
}

TEST_F(HostPort, TheArpTimeoutRestartsTheAgeingOfItsDevice)
{
    CArpDevice device;
    Port::CHostPort* port = addHostPort(device, "FastEthernet0/0");
    // The port finds the ageing process through the device it was added to and passes itself
    // along, so one device can serve several ports.
    port->setArpTimeout(60'000);
    ASSERT_EQ(device.restarts.size(), 1u);
    EXPECT_EQ(device.restarts[0].first, port);
    EXPECT_EQ(device.restarts[0].second, 60'000);
    port->resetArpTimeout();
    EXPECT_EQ(port->getArpTimeout(), 14'400'000);
    EXPECT_EQ(device.restarts.size(), 1u) << "the no form restarts nothing";
}

TEST_F(HostPort, WritesItsThreeChildrenAndReadsThemBackByPosition)
{
    struct Row
    {
        const char* address;
        const char* mask;
        std::int32_t timeout;
        std::vector<QString> written; // IP, SUBNET, TIMEOUT
    };
    const std::vector<Row> rows {
        { "192.168.1.1", "255.255.255.0", 60000,
            { "192.168.1.1", "255.255.255.0", "60000" } },
        { "0.0.0.0", "", 0, { "", "", "0" } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.address);
        Port::CHostPort port(Port::eCopperFastEthernet);
        port.setIpAddressValue(CIpAddress(std::string(row.address)));
        port.setSubnetMaskValue(CIpAddress(std::string(row.mask)));
        port.setArpTimeout(row.timeout);
        QDomDocument doc;
        const QDomElement element = port.serialize(doc);
        std::vector<QString> names;
        std::vector<QString> texts;
        // Walks backwards from the last child and inserts at the front, which gives the three in
        // document order however many children the port writes before them.
        for (QDomElement child = element.lastChildElement(); names.size() < 3; child = child.previousSiblingElement()) {
            names.insert(names.begin(), child.tagName());
            texts.insert(texts.begin(), child.text());
        }
        EXPECT_EQ(names, (std::vector<QString> { "IP", "SUBNET", "TIMEOUT" }));
        EXPECT_EQ(texts, row.written);

        Port::CHostPort copy(Port::eCopperFastEthernet);
        ASSERT_TRUE(copy.deserialize(element));
        EXPECT_EQ(copy.getIpAddress().toString(), port.getIpAddress().toString());
        // The unset address is written empty and comes back as not valid, not as a valid 0.0.0.0.
        EXPECT_EQ(copy.getIpAddress().isValid(), std::string(row.address) != "0.0.0.0");
        EXPECT_EQ(copy.getArpTimeout(), row.timeout) << "0 is never ageing, not the default";
    }

    // Whatever the last three children are called, they are IP, SUBNET and TIMEOUT.
    Port::CHostPort source(Port::eCopperFastEthernet);
    QDomDocument doc;
    QDomElement element = source.serialize(doc);
    const QDomElement timeout = element.lastChildElement();
    const QDomElement subnet = timeout.previousSiblingElement();
    QDomElement ip = subnet.previousSiblingElement();
    ip.setTagName("A");
    // The source port has no address, so its element is empty and this text becomes the whole
    // content.
    ip.appendChild(doc.createTextNode("10.1.1.1"));
    Port::CHostPort renamed(Port::eCopperFastEthernet);
    ASSERT_TRUE(renamed.deserialize(element));
    EXPECT_EQ(renamed.getIpAddress().toString(), "10.1.1.1");

    QString error;
    Port::CHostPort bad(Port::eCopperFastEthernet);
    bad.setIpAddressValue(CIpAddress("10.9.9.9"));
    QDomDocument badDoc;
    const QDomElement broken = ::Test::parseElement(badDoc,
        "<PORT><TYPE>eCopperFastEthernet</TYPE><POWER>true</POWER><IP>1.2.3.4</IP><SUBNET/><TIMEOUT/></PORT>");
    EXPECT_FALSE(bad.deserialize(broken, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(bad.getIpAddress().toString(), "10.9.9.9") << "a failed read changes nothing";

    // An empty TIMEOUT keeps the current time-out; one that is no number in range is refused.
    struct TimeoutRow
    {
        const char* text;
        bool read;
        std::int32_t timeout;
    };
    // 2147483647 is the largest value a signed 32-bit integer holds, so the next number must be
    // refused rather than wrap. A leading space is refused too.
    for (const TimeoutRow& row :
        { TimeoutRow { "", true, 60000 }, TimeoutRow { "2147483647", true, 2147483647 },
            TimeoutRow { "2147483648", false, 60000 }, TimeoutRow { "-1", false, 60000 },
            TimeoutRow { "abc", false, 60000 }, TimeoutRow { " 5", false, 60000 } }) {
        SCOPED_TRACE(row.text);
        Port::CHostPort target(Port::eCopperFastEthernet);
        // Differs from the default of 14400000, so keeping the current value cannot be mistaken
        // for a reset.
        target.setArpTimeout(60000);
        Port::CHostPort written(Port::eCopperFastEthernet);
        // Comes before TIMEOUT in the element. A reader that stored values as it went would leave
        // this address behind when the time-out is refused.
        written.setIpAddressValue(CIpAddress("10.1.1.1"));
        QDomDocument rowDoc;
        QDomElement rowElement = written.serialize(rowDoc);
        QDomElement timeoutChild = rowElement.lastChildElement();
        ASSERT_EQ(timeoutChild.tagName(), "TIMEOUT");
        // The old number has to go first, otherwise the element's text would be the old and new
        // values joined together.
        while (timeoutChild.hasChildNodes())
            timeoutChild.removeChild(timeoutChild.firstChild());
        timeoutChild.appendChild(rowDoc.createTextNode(QString::fromLatin1(row.text)));
        QString why;
        EXPECT_EQ(target.deserialize(rowElement, &why), row.read) << why.toStdString();
        EXPECT_EQ(target.getArpTimeout(), row.timeout);
        if (!row.read) {
            EXPECT_TRUE(why.contains("TIMEOUT")) << why.toStdString();
            EXPECT_FALSE(target.getIpAddress().isValid()) << "a refused read sets nothing";
        }
    }
}

TEST_F(HostPort, CheckTreeComparesAndSetsTheAddress)
{
    CTestDevice device(Device::ePc, QStringLiteral("PC"));
    Port::CHostPort* port = addHostPort(device, "FastEthernet0");
    port->setIpAddressValue(CIpAddress("10.0.0.1"));
    port->setSubnetMaskValue(CIpAddress("255.0.0.0"));
    // The caller owns the returned tree.
    std::unique_ptr<Activity::CTreeNode> tree(port->compare());
    // The address and mask nodes come last, so they are found by counting from the end, whatever
    // nodes stand before them.
    const int count = tree->getChildCount();
    ASSERT_GE(count, 2);
    EXPECT_EQ(tree->getChild(count - 2)->getText(), "IP Address");
    EXPECT_EQ(tree->getChild(count - 2)->getNodeValue(), "10.0.0.1");
    EXPECT_EQ(tree->getChild(count - 1)->getText(), "Subnet Mask");

    CTestDevice answerDevice(Device::ePc, QStringLiteral("PC"));
    Port::CHostPort* answer = addHostPort(answerDevice, "FastEthernet0");
    answer->setIpAddressValue(CIpAddress("10.0.0.1"));
    answer->setSubnetMaskValue(CIpAddress("255.255.0.0"));
    port->compareWith(tree.get(), answer);
    EXPECT_EQ(tree->getChild(count - 2)->getCheckType(), Activity::ECheckType::On);
    EXPECT_EQ(tree->getChild(count - 1)->getCheckType(), Activity::ECheckType::Off);

    ::Test::CFakeActivity activity;
    Activity::CTreeNode setup(Activity::eOtherClass, "FastEthernet0", "FastEthernet0");
    auto* item = new Activity::CTreeNode(Activity::eIpClass, "IP Address", "IP Address", "", true);
    // The new address comes from the variable name. The value passed to the constructor is empty.
    item->setVariableName("172.16.0.9");
    setup.addChild(item);
    port->populate(&setup);
    EXPECT_EQ(port->getIpAddress().toString(), "172.16.0.9");
    // The setup tree has no node for the mask, so the port keeps the one it had.
    EXPECT_EQ(port->getSubnetMask().toString(), "255.0.0.0");
}

TEST_F(HostPort, IsRegisteredForTheCatalogue)
{
    // Has to come first, since the descriptors below name the class to create as text.
    Port::registerPortClasses();
    std::unique_ptr<Port::CPort> port(Port::CPortDescriptor(Port::eCopperEthernet, "CHostPort").createPort());
    EXPECT_NE(dynamic_cast<Port::CHostPort*>(port.get()), nullptr);
    std::unique_ptr<Port::CPort> switchPort(
        Port::CPortDescriptor(Port::eCopperFastEthernet, "CSwitchPort").createPort());
    // The cast checks the real type of the object, which a wrong registration would change without
    // any error from the creation itself.
    EXPECT_NE(dynamic_cast<Port::CSwitchPort*>(switchPort.get()), nullptr);
    std::unique_ptr<Port::CPort> routerPort(Port::CPortDescriptor(Port::eSerial, "CRouterPort").createPort());
    EXPECT_NE(dynamic_cast<Port::CRouterPort*>(routerPort.get()), nullptr);
}

} // namespace

} // namespace HostPortCases
