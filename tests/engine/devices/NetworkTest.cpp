#include "engine/devices/Network.h"
#include "engine/catalogue/Names.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/NumberedNames.h"
#include "engine/ports/Link.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestDevices.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <vector>

namespace NetworkCases {

namespace {

using ::Test::CTestDevice;

// Tells when it is deleted.
class CWatchedDevice : public CTestDevice
{
public:
    CWatchedDevice(int type, bool* deleted, const QString& name = QString())
        : CTestDevice(type, name)
        , m_deleted(deleted)
    {
    }
    ~CWatchedDevice() override { *m_deleted = true; }

private:
    bool* m_deleted;
};

class CWatchedCable : public Link::CCopper
{
public:
    explicit CWatchedCable(bool* deleted)
        : Link::CCopper(eCrossOver, 0)
        , m_deleted(deleted)
    {
    }
    ~CWatchedCable() override { *m_deleted = true; }

private:
    bool* m_deleted;
};

class NetworkTest : public ::testing::Test
{
protected:
    CTestDevice* add(int type, const QString& name = QString())
    {
        auto* device = new CTestDevice(type, name);
        m_network.addDevice(device);
        return device;
    }

    ::Test::CSimTime m_sim;
    CNetwork m_network;
};

TEST_F(NetworkTest, DefaultNamesCountPerTypeAndAreNeverReused)
{
    CTestDevice* r0 = add(Device::eRouter);
    CTestDevice* r1 = add(Device::eRouter);
    CTestDevice* r2 = add(Device::eRouter);
    CTestDevice* s0 = add(Device::eSwitch);
    EXPECT_EQ(r0->getName(), "Router0");
    EXPECT_EQ(r1->getName(), "Router1");
    EXPECT_EQ(r2->getName(), "Router2");
    EXPECT_EQ(s0->getName(), "Switch0");

    m_network.removeDevice(r1);
    EXPECT_EQ(add(Device::eRouter)->getName(), "Router3");
    EXPECT_EQ(m_network.getDeviceCount(Device::eRouter), 3u);
    EXPECT_EQ(m_network.getNumberOfDevices(), 4u);
}

TEST_F(NetworkTest, StemsComeFromTheTranslatedTypeNames)
{
    const struct
    {
        int type;
        const char* name;
    } rows[] = { { Device::eAccessPoint, "Access Point0" }, { Device::ePc, "PC0" },
        { Device::eWirelessRouter, "Wireless Router0" }, { Device::eIpPhone, "IP Phone0" },
        { Device::eDslModem, "DSL Modem0" }, { Device::eCableModem, "Cable Modem0" } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(add(row.type)->getName(), row.name);
    }
}

TEST_F(NetworkTest, DefaultNamesSkipNamesInUse)
{
    add(Device::eRouter, "PC0");
    CTestDevice* pc = add(Device::ePc);
    EXPECT_EQ(pc->getName(), "PC1");
    EXPECT_EQ(m_network.getNameCounter(Device::ePc), 2);

    CTestDevice* named = add(Device::ePc, "Lab PC");
    EXPECT_EQ(named->getName(), "Lab PC");
    EXPECT_EQ(m_network.getNameCounter(Device::ePc), 2) << "a device that comes with a name moves no counter";
    add(Device::ePc, "Lab PC");
    EXPECT_EQ(m_network.getDeviceCount(Device::ePc), 3u) << "names may repeat";
}

TEST_F(NetworkTest, ListsEachDeviceOnceAndIgnoresUnknownTypes)
{
    CTestDevice* router = add(Device::eRouter);
    m_network.addDevice(router);
    EXPECT_EQ(m_network.getNumberOfDevices(), 1u);
    EXPECT_EQ(m_network.getNameCounter(Device::eRouter), 1);

    CTestDevice stranger(14, "Stranger");
    m_network.addDevice(&stranger);
    m_network.removeDevice(&stranger); // must neither list nor delete it
    EXPECT_EQ(m_network.getNumberOfDevices(), 1u);
    EXPECT_EQ(stranger.getName(), "Stranger");

    bool deleted = false;
    CWatchedDevice elsewhere(Device::eRouter, &deleted, "Elsewhere");
    m_network.removeDevice(&elsewhere);
    EXPECT_FALSE(deleted) << "a device of another network is not deleted";
}

TEST_F(NetworkTest, LooksDevicesUpByIndexTypeAndExactName)
{
    CTestDevice* router = add(Device::eRouter);
    CTestDevice* pc = add(Device::ePc);
    EXPECT_EQ(m_network.getDeviceByIndex(1), pc);
    EXPECT_THROW(m_network.getDeviceByIndex(2), std::out_of_range);
    EXPECT_EQ(m_network.getDeviceAt(Device::eRouter, 0), router);
    EXPECT_EQ(m_network.getDeviceAt(Device::eRouter, 1), nullptr);
    EXPECT_EQ(m_network.getDeviceAt(99, 0), nullptr);
    EXPECT_EQ(m_network.getDeviceCount(99), 0u);
    EXPECT_EQ(m_network.getDevice("PC0"), pc);
    EXPECT_EQ(m_network.getDevice("pc0"), nullptr);
    EXPECT_EQ(m_network.getDevice("PC"), nullptr);

    m_network.clearDevices();
    EXPECT_EQ(m_network.getNumberOfDevices(), 0u);
    EXPECT_EQ(m_network.getDeviceCount(Device::eRouter), 1u) << "the lists per type stay";
    delete router;
    delete pc;
}

TEST_F(NetworkTest, RemovingADeviceDeletesItsCablesOnly)
{
    CTestDevice* a = add(Device::eSwitch);
    CTestDevice* b = add(Device::ePc);
    CTestDevice* c = add(Device::ePc);
    Port::CPort* a0 = a->createPort(Port::eCopperFastEthernet, "FastEthernet0/1");
    Port::CPort* a1 = a->createPort(Port::eCopperFastEthernet, "FastEthernet0/2");
    Port::CPort* b0 = b->createPort(Port::eCopperFastEthernet, "FastEthernet0");
    Port::CPort* c0 = c->createPort(Port::eCopperFastEthernet, "FastEthernet0");
    Port::CPort* c1 = c->createPort(Port::eCopperFastEthernet, "FastEthernet1");
    bool abDeleted = false;
    bool acDeleted = false;
    bool bcDeleted = false;
    auto* ab = new CWatchedCable(&abDeleted);
    auto* ac = new CWatchedCable(&acDeleted);
    auto* bc = new CWatchedCable(&bcDeleted);
    ASSERT_TRUE(ab->connectPorts(a0, b0));
    ASSERT_TRUE(ac->connectPorts(c0, a1)) << "the device at end B counts as well";
    ASSERT_TRUE(bc->connectPorts(b->createPort(Port::eCopperFastEthernet, "FastEthernet1"), c1));
    ::Test::CFakeMedium medium;
    m_network.addLink(ab);
    m_network.addLink(&medium);
    m_network.addLink(ac);
    m_network.addLink(bc);
    m_network.addLink(ab);
    EXPECT_EQ(m_network.getNumberOfLinks(), 4u);

    bool aDeleted = false;
    auto* watched = new CWatchedDevice(Device::eSwitch, &aDeleted, "Watched");
    m_network.addDevice(watched);
    m_network.removeDevice(watched);
    EXPECT_TRUE(aDeleted);

    m_network.removeDevice(a);
    EXPECT_TRUE(abDeleted);
    EXPECT_TRUE(acDeleted);
    EXPECT_FALSE(bcDeleted);
    EXPECT_EQ(b0->getLink(), nullptr) << "a deleted cable leaves the far port";
    EXPECT_EQ(c0->getLink(), nullptr);
    ASSERT_EQ(m_network.getNumberOfLinks(), 2u);
    EXPECT_EQ(m_network.getLinkAt(0), &medium);
    EXPECT_EQ(m_network.getLinkAt(1), bc);
    EXPECT_EQ(m_network.getDeviceCount(Device::eSwitch), 0u);

    m_network.removeLink(&medium);
    EXPECT_EQ(m_network.getNumberOfLinks(), 1u) << "a wireless medium is unlisted, not deleted";

    // The cable's watch writes into this body: it must go before the body ends, not with the fixture.
    m_network.removeLink(bc);
    EXPECT_TRUE(bcDeleted);
    EXPECT_EQ(m_network.getNumberOfLinks(), 0u);
}

TEST_F(NetworkTest, RemovingAnUnlistedCableDoesNothing)
{
    CTestDevice* a = add(Device::ePc);
    CTestDevice* b = add(Device::ePc);
    bool deleted = false;
    CWatchedCable cable(&deleted);
    ASSERT_TRUE(cable.connectPorts(
        a->createPort(Port::eCopperFastEthernet, "F0"), b->createPort(Port::eCopperFastEthernet, "F0")));
    m_network.removeLink(&cable);
    EXPECT_FALSE(deleted);
    EXPECT_NE(cable.getFromPort(), nullptr);
    EXPECT_THROW(m_network.getLinkAt(0), std::out_of_range);
    // The cable goes first here; it leaves both ports as it goes.
}

TEST(NetworkLifetime, DeletingTheNetworkDeletesDevicesAndCables)
{
    ::Test::CSimTime sim;
    bool deviceDeleted[2] = { false, false };
    bool cableDeleted = false;
    {
        CNetwork network;
        auto* a = new CWatchedDevice(Device::eSwitch, &deviceDeleted[0]);
        auto* b = new CWatchedDevice(Device::ePc, &deviceDeleted[1]);
        network.addDevice(a);
        network.addDevice(b);
        a->setPower(true);
        b->setPower(true);
        auto* cable = new CWatchedCable(&cableDeleted);
        cable->connectPorts(
            a->createPort(Port::eCopperFastEthernet, "F0"), b->createPort(Port::eCopperFastEthernet, "F0"));
        network.addLink(cable);
        CNetwork::setCurrentNetwork(&network);
    }
    EXPECT_TRUE(deviceDeleted[0]);
    EXPECT_TRUE(deviceDeleted[1]);
    EXPECT_TRUE(cableDeleted);
    EXPECT_EQ(CNetwork::currentNetwork(), nullptr) << "a deleted network is no longer current";
}

TEST(NetworkLifetime, DeletingTheNetworkDeletesACableWithNoEnds)
{
    bool cableDeleted = false;
    {
        CNetwork network;
        network.addLink(new CWatchedCable(&cableDeleted));
    }
    EXPECT_TRUE(cableDeleted) << "the network owns the cables it lists, attached or not";
}

TEST(NetworkAntennas, AreListedOnceAndNeverDeleted)
{
    CNetwork network;
    auto* first = reinterpret_cast<Link::CAntenna*>(0x10);
    auto* second = reinterpret_cast<Link::CAntenna*>(0x20);
    network.addAntenna(first);
    network.addAntenna(second);
    network.addAntenna(first);
    ASSERT_EQ(network.getNumberOfAntennas(), 2u);
    EXPECT_TRUE(network.hasAntenna(second));
    network.removeAntennaAt(0);
    EXPECT_EQ(network.getAntennaAt(0), second);
    EXPECT_THROW(network.getAntennaAt(1), std::out_of_range);
    network.removeAntenna(second);
    EXPECT_FALSE(network.hasAntenna(second));
}

} // namespace

namespace {

// Notes whether the scheduler was paused while it was deleted.
class CPauseProbe : public CTestDevice
{
public:
    CPauseProbe(Simulation::CScheduler* scheduler, bool* paused)
        : CTestDevice(Device::ePc, "Probe")
        , m_scheduler(scheduler)
        , m_paused(paused)
    {
    }
    ~CPauseProbe() override { *m_paused = m_scheduler->isPaused(); }

private:
    Simulation::CScheduler* m_scheduler;
    bool* m_paused;
};

TEST(NetworkConcurrency, RemovingADevicePausesARunningScheduler)
{
    Simulation::CScheduler* previous = Simulation::CScheduler::currentScheduler();
    Simulation::CScheduler scheduler;
    Simulation::CScheduler::setCurrentScheduler(&scheduler);
    scheduler.start();
    scheduler.resume();
    {
        CNetwork network;
        bool paused = false;
        network.addDevice(new CPauseProbe(&scheduler, &paused));
        network.removeDevice(network.getDevice("Probe"));
        EXPECT_TRUE(paused);
        EXPECT_FALSE(scheduler.isPaused()) << "resumed by the one that paused it";
    }
    scheduler.stop();
    Simulation::CScheduler::setCurrentScheduler(previous);
}

TEST(NetworkPorts, AnInstalledNetworkDeletesTheCableOfAPortThatGoes)
{
    ::Test::CTwoDevices net;
    ASSERT_EQ(net.network.getNumberOfLinks(), 1u);
    net.deviceB->removePort(net.portB);
    EXPECT_EQ(net.network.getNumberOfLinks(), 0u);
    EXPECT_EQ(net.portA->getLink(), nullptr);
    EXPECT_FALSE(net.portA->isLinkUp());
    net.deviceB->addPort(net.portB); // back to its device, which deletes it
}

TEST_F(NetworkTest, FindsDevicesUnderTheirCurrentNames)
{
    CTestDevice* r0 = add(Device::eRouter);
    r0->setName("Core");
    EXPECT_EQ(m_network.getDevice("Core"), r0);
    EXPECT_EQ(m_network.getDevice("Router0"), nullptr);
    CTestDevice* r1 = add(Device::eRouter);
    EXPECT_EQ(r1->getName(), "Router1") << "the counter never goes back";
    r1->setName("Router2");
    EXPECT_EQ(add(Device::eRouter)->getName(), "Router3") << "a renamed device's new name is skipped";

    // Of devices that share a name the first listed one is found, also after the first has gone.
    CTestDevice* first = add(Device::ePc, "Lab");
    CTestDevice* second = add(Device::ePc, "Lab");
    EXPECT_EQ(m_network.getDevice("Lab"), first);
    m_network.removeDevice(first);
    EXPECT_EQ(m_network.getDevice("Lab"), second);
    second->setName("Lab 2");
    EXPECT_EQ(m_network.getDevice("Lab"), nullptr);

    // Devices the list lets go of are renamed without the network.
    m_network.clearDevices();
    r0->setName("Edge");
    EXPECT_EQ(m_network.getDevice("Edge"), nullptr);
    for (CTestDevice* device : { r0, r1, second })
        delete device;
    delete m_network.getDeviceAt(Device::eRouter, 2);
}

TEST_F(NetworkTest, FindsEveryNameAfterTheNameIndexHasGrown)
{
    // Thousands of names make the index grow many times over; renamed devices move within it as it grows.
    std::vector<CTestDevice*> devices;
    for (int i = 0; i < 3000; ++i) {
        devices.push_back(add(Device::eRouter));
        if (i % 7 == 0)
            devices.back()->setName(QStringLiteral("Core %1").arg(i));
    }
    for (int i = 0; i < 3000; ++i) {
        const QString name = i % 7 == 0 ? QStringLiteral("Core %1").arg(i) : QStringLiteral("Router%1").arg(i);
        ASSERT_EQ(m_network.getDevice(name), devices[static_cast<std::size_t>(i)]) << name.toStdString();
    }
    EXPECT_EQ(m_network.getDevice("Router0"), nullptr) << "a renamed device's former name is gone";
    EXPECT_EQ(m_network.getDevice("core 0"), nullptr) << "names differ by case";
}

TEST_F(NetworkTest, CountersContinuePastTheDefaultNamesAFileBrought)
{
    for (int i = 0; i < 200; ++i)
        add(Device::eRouter, QStringLiteral("Router%1").arg(i));
    add(Device::eRouter, "Router500");
    EXPECT_EQ(add(Device::eRouter)->getName(), "Router200");
    EXPECT_EQ(m_network.getNameCounter(Device::eRouter), 201);
    EXPECT_EQ(add(Device::eSwitch)->getName(), "Switch0") << "each type has its own counter";
}

TEST_F(NetworkTest, DefaultNamesFollowRenamesRemovalsAndRepeatedNames)
{
    CTestDevice* named0 = add(Device::eRouter, "Router0");
    CTestDevice* named1 = add(Device::eRouter, "Router1");
    CTestDevice* twin = add(Device::eSwitch, "Router2");
    add(Device::ePc, "Router2");
    add(Device::eRouter, "Router03"); // not the number 3
    add(Device::eRouter, "Router4294967295");
    named1->setName("Core");
    m_network.removeDevice(named0);
    m_network.removeDevice(twin); // the other device named Router2 stays
    EXPECT_EQ(add(Device::eRouter)->getName(), "Router0") << "the name of a removed device is free";
    EXPECT_EQ(add(Device::eRouter)->getName(), "Router1") << "the former name of a renamed device is free";
    EXPECT_EQ(add(Device::eRouter)->getName(), "Router3") << "a name held twice stays in use until both go";
    EXPECT_EQ(m_network.getNameCounter(Device::eRouter), 4);
    named1->setName("Router4");
    EXPECT_EQ(add(Device::eRouter)->getName(), "Router5");

}

TEST(NetworkNames, ClearingTheDevicesFreesTheirNames)
{
    ::Test::CSimTime sim;
    CNetwork network;
    CTestDevice held(Device::eRouter, "Router0");
    network.addDevice(&held);
    network.clearDevices();
    auto* fresh = new CTestDevice(Device::eRouter);
    network.addDevice(fresh);
    EXPECT_EQ(fresh->getName(), "Router0");
}

// A stem that ends in a digit runs into its number ("Lab1" and 1 make "Lab11").
class CDigitStemDevice : public CTestDevice
{
public:
    using CTestDevice::CTestDevice;
    QString getTranslatedTypeName() const override { return QStringLiteral("Lab1"); }
};

TEST_F(NetworkTest, DefaultNamesAfterAStemEndingInADigit)
{
    add(Device::eRouter, "Lab11");
    add(Device::eRouter, "Lab12");
    auto* first = new CDigitStemDevice(Device::eHub);
    m_network.addDevice(first);
    EXPECT_EQ(first->getName(), "Lab10");
    auto* second = new CDigitStemDevice(Device::eHub);
    m_network.addDevice(second);
    EXPECT_EQ(second->getName(), "Lab13");
    EXPECT_EQ(m_network.getNameCounter(Device::eHub), 4);
}

TEST(NumberedNames, SplitsAtAPlainDecimalNumber)
{
    const struct
    {
        const char16_t* name;
        bool numbered;
        const char16_t* stem;
        std::uint32_t number;
    } rows[] = {
        { u"Router12", true, u"Router", 12 },
        { u"Router0", true, u"Router", 0 },
        { u"7", true, u"", 7 },
        { u"Lab 2b3", true, u"Lab 2b", 3 },
        { u"Router4294967295", true, u"Router", 4294967295u },
        { u"Router4294967296", false, u"", 0 },
        { u"Router04", false, u"", 0 },
        { u"Router00", false, u"", 0 },
        { u"Router", false, u"", 0 },
        { u"", false, u"", 0 },
        { u"PC\u0663", false, u"", 0 }, // an Arabic-Indic three: no number
    };
    for (const auto& row : rows) {
        const QString name = QString::fromUtf16(row.name);
        SCOPED_TRACE(name.toStdString());
        QStringView stem;
        std::uint32_t number = 0;
        ASSERT_EQ(Device::CNumberedNames::split(name, &stem, &number), row.numbered);
        if (row.numbered) {
            EXPECT_EQ(stem, QString::fromUtf16(row.stem));
            EXPECT_EQ(number, row.number);
        }
    }
}

// The index against a plain set of the names in use, through insertions and removals of small, large, repeated
// and unnumbered names.
TEST(NumberedNames, AnswersAsTheSetOfNamesInUse)
{
    std::mt19937 random(9);
    const QString stems[] = { QStringLiteral("Router"), QStringLiteral("PC"), QString() };
    std::set<QString> inUse;
    Device::CNumberedNames index;
    for (int step = 0; step < 4000; ++step) {
        const QString& stem = stems[random() % 3];
        std::uint32_t number = random() % 300;
        if (random() % 8 == 0)
            number = 4000000000u + random() % 300; // far past the bitmap
        QString name = stem + QString::number(number);
        if (random() % 16 == 0)
            name = stem + QStringLiteral("0") + QString::number(number); // a leading zero: no number
        if (inUse.count(name)) {
            inUse.erase(name);
            index.remove(name);
        } else {
            inUse.insert(name);
            index.insert(name);
        }
    }
    for (const QString& stem : stems) {
        const Device::CNumberedNames::CNumbers* numbers = index.find(stem);
        for (std::uint32_t n = 0; n < 700; ++n) {
            for (const std::uint32_t number : { n, 4000000000u + n }) {
                const bool expected = inUse.count(stem + QString::number(number)) > 0;
                ASSERT_EQ(numbers && numbers->contains(number), expected) << stem.toStdString() << number;
            }
        }
    }
    for (const QString& name : inUse)
        index.remove(name);
    for (const QString& stem : stems)
        EXPECT_EQ(index.find(stem), nullptr) << "a stem with no number left in use is dropped";
}

TEST_F(NetworkTest, RemovingDevicesKeepsTheOthersInTheirOrder)
{
    std::vector<CTestDevice*> devices;
    for (int i = 0; i < 12; ++i)
        devices.push_back(add(i % 3 ? Device::ePc : Device::eSwitch));
    for (const int gone : { 0, 4, 5, 6, 7, 9, 11 })
        m_network.removeDevice(devices[static_cast<std::size_t>(gone)]);
    const std::vector<int> left { 1, 2, 3, 8, 10 };
    ASSERT_EQ(m_network.getNumberOfDevices(), left.size());
    for (std::size_t i = 0; i < left.size(); ++i)
        EXPECT_EQ(m_network.getDeviceByIndex(static_cast<unsigned int>(i)), devices[static_cast<std::size_t>(left[i])]);
    EXPECT_THROW(m_network.getDeviceByIndex(5), std::out_of_range);
    ASSERT_EQ(m_network.getDeviceCount(Device::eSwitch), 1u);
    EXPECT_EQ(m_network.getDeviceAt(Device::eSwitch, 0), devices[3]);
    EXPECT_EQ(m_network.getDeviceAt(Device::ePc, 3), devices[10]);
    EXPECT_EQ(m_network.getDeviceAt(Device::ePc, 4), nullptr);
    m_network.addDevice(devices[1]);
    EXPECT_EQ(m_network.getNumberOfDevices(), left.size()) << "a listed device is not listed again";
}

} // namespace

} // namespace NetworkCases
