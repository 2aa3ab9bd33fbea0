/*
 * Exercises the wireless medium with a few antennas on one network: who hears whom and how
 * strongly, which associations survive, and which frames arrive. The fixture builds each station
 * from a device, a wireless port with its antenna, a recording process above the port and an event
 * listener, and joins the antenna to the network last. The tests then move antennas, switch power,
 * send frames or remove devices, and read the outcome from antenna lists, event counts and
 * recorded receptions. Associations are entered on both antennas because each keeps its own list.
 * Receptions can be checked only after simulated time has been run forward.
 */
#include "engine/ports/Antenna.h"
#include "engine/core/Param.h"
#include "engine/devices/Network.h"
#include "engine/ports/PortServices.h"
#include "engine/ports/WirelessEvent.h"
#include "tests/support/TestDevices.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace AntennaCases {

namespace {

using Link::CAntenna;

// Counts the wireless events a device hands its listeners.
class CWirelessListener : public CProcess
{
public:
    void init() override { }
    bool processReceive(
        Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    bool processSend(
        Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    void processEvent(Device::CDeviceEvent* event) override
    {
        // Matching is by class name, so other device events pass through without being counted.
        if (event->getClassName() == "EWirelessEvent")
            ++events;
    }
    int events = 0;
};

// Reports itself as data, which limits delivery to associated antennas. A plain CSizedPdu of the
// same size serves as the contrasting management frame.
class CDataFrame : public ::Test::CSizedPdu, public Port::CWirelessFrame
{
public:
    CDataFrame()
        : ::Test::CSizedPdu(100)
    {
    }
    // Copies the full type, so a clone still answers isDataFrame with true.
    CDataFrame* clone() const override { return new CDataFrame(*this); }
    bool isDataFrame() const override { return true; }
};

// Records the lines a workspace would draw, in call order: a connection stores its type number as
// text, a disconnection stores "-". One vector therefore shows both what happened and in which
// sequence.
class CDrawings : public Port::CWorkspaceNotifier
{
public:
    bool isClosing() const override { return false; }
    bool isSimulationToolbarShown() const override { return false; }
    bool isLogicalShown() const override { return false; }
    bool isRackViewShown() const override { return false; }
    void updateCanvas(Link::CLink*) override { }
    void postRackViewUpdate(Device::CDevice*, Port::CPort*, int) override { }
    void disconnection(Device::CDevice* a, Device::CDevice* b) override { lines.emplace_back("-", a, b); }
    void connection(Device::CDevice* a, Device::CDevice* b, int type) override
    {
        lines.emplace_back(std::to_string(type), a, b);
    }
    std::vector<std::tuple<std::string, Device::CDevice*, Device::CDevice*>> lines;
};

// Holds one station's parts with mixed ownership: the recording process and listener belong to the
// station, while the device belongs to the network and the port goes with the device. The raw
// pointers dangle once the device is removed.
struct CStation
{
    ::Test::CTestDevice* device;
    Port::CPort* port;
    std::unique_ptr<::Test::CRecordingProcess> upper;
    std::unique_ptr<CWirelessListener> listener;
    CAntenna* antenna() const { return port->getAntenna(); }
};

class WirelessMedium : public ::testing::Test
{
protected:
    // The body runs before the members are destroyed, so the listeners and recording processes in
    // stations still exist while the devices that refer to them are deleted.
    ~WirelessMedium() override
    {
        // A test may have installed a CDrawings from its own stack, which is gone by now. The
        // pointer must be cleared before removing devices can report a lost line.
        Port::setWorkspaceNotifier(nullptr);
        // The network deletes the devices; their ports take the antennas out of the medium.
        while (network.getNumberOfDevices() > 0)
            network.removeDevice(network.getDeviceByIndex(0));
    }

    // Builds a powered station at the given position and returns a reference into stations. The
    // port type picks the device: eAccessPointWirelessG gives an access point, eHostWirelessG a
    // PC.
    CStation& add(int portType, double x, double y = 0.0)
    {
        const int deviceType = Port::isAccessPointWirelessType(portType) ? Device::eAccessPoint : Device::ePc;
        auto* device = new ::Test::CTestDevice(deviceType);
        device->setFixedProcessingDelay(1);
        network.addDevice(device);
        CStation station { device, device->createPort(portType, "Wireless0"),
            std::make_unique<::Test::CRecordingProcess>(device), std::make_unique<CWirelessListener>() };
        station.upper->addLowerProcess(station.port);
        // Attached before power and the join, so events from either are counted. Tests that start
        // in range therefore read a baseline first.
        device->addEventListener(station.listener.get());
        device->setPower(true);
        // Joining comes last, when the device is already on, so the new antenna can be heard as
        // soon as it has a position.
        station.antenna()->joinNetwork(&network, CPoint3D(x, y, 0.0));
        stations.push_back(std::move(station));
        return stations.back();
    }

    ::Test::CSimTime time;
    CNetwork network;
    // A deque keeps references to existing elements valid across push_back; tests hold several
    // results of add at once, which a vector could invalidate.
    std::deque<CStation> stations;
};

TEST_F(WirelessMedium, RangeDecidesStrengthAndHearingWhichIsSymmetric)
{
    CStation& ap = add(Port::eAccessPointWirelessG, 0.0);
    CStation& near = add(Port::eHostWirelessG, 99.9);
    // Exactly 100 away is expected to be out of range, while 99.9 is still inside.
    CStation& edge = add(Port::eHostWirelessN, 0.0, 100.0);
    CStation& same = add(Port::eHostWirelessG, 0.0);

    // Strength within range is one over the distance, here about 0.01001.
    EXPECT_NEAR(near.antenna()->getSignalStrength(ap.antenna()), 1.0 / 99.9, 1e-12);
    EXPECT_EQ(edge.antenna()->getSignalStrength(ap.antenna()), 0.0);
    // At distance zero the reciprocal has no value, so the strength is expected to be 1.0.
    EXPECT_EQ(same.antenna()->getSignalStrength(ap.antenna()), 1.0);
    EXPECT_TRUE(near.antenna()->isInRange(ap.antenna()));
    EXPECT_TRUE(ap.antenna()->isInRange(near.antenna()));
    EXPECT_FALSE(edge.antenna()->isInRange(ap.antenna()));
    EXPECT_FALSE(ap.antenna()->isInRange(edge.antenna()));
    // The two are near and same; edge is left out.
    EXPECT_EQ(ap.antenna()->getInRangeCount(), 2);
    EXPECT_EQ(ap.antenna()->getDelayTo(near.antenna()), 0);
    EXPECT_TRUE(network.hasAntenna(ap.antenna()));
    // Membership does not depend on range, so edge counts here too.
    EXPECT_EQ(network.getNumberOfAntennas(), 4u);
    EXPECT_TRUE(ap.port->isLinkUp()) << "an antenna is a link that is up";
}

TEST_F(WirelessMedium, AHostThatIsOffOrDownIsInNoList)
{
    CStation& ap = add(Port::eAccessPointWirelessG, 0.0);
    CStation& host = add(Port::eHostWirelessG, 10.0);
    ASSERT_TRUE(ap.antenna()->isInRange(host.antenna()));

    // Switching only the port off must clear both sides' lists, and switching it on must restore
    // them without a move.
    host.port->setPower(false);
    EXPECT_FALSE(ap.antenna()->isInRange(host.antenna()));
    EXPECT_EQ(host.antenna()->getInRangeCount(), 0);
    host.port->setPower(true);
    EXPECT_TRUE(ap.antenna()->isInRange(host.antenna()));

    host.device->setPower(false);
    EXPECT_FALSE(ap.antenna()->isInRange(host.antenna()));
    EXPECT_EQ(host.antenna()->getInRangeCount(), 0);
}

TEST_F(WirelessMedium, WirelessEventsTellAHostToChooseAnAccessPointAgain)
{
    CStation& ap = add(Port::eAccessPointWirelessG, 0.0);
    CStation& host = add(Port::eHostWirelessG, 500.0);
    EXPECT_EQ(host.listener->events, 0) << "nothing in range";

    host.antenna()->setPosition(CPoint3D(50.0, 0.0, 0.0));
    EXPECT_EQ(host.listener->events, 1) << "first in range, associated with nobody";

    CDrawings drawings;
    Port::setWorkspaceNotifier(&drawings);
    host.antenna()->addAssociation(ap.antenna());
    ap.antenna()->addAssociation(host.antenna());
    // Each of the two addAssociation calls draws its own line.
    ASSERT_EQ(drawings.lines.size(), 2u);
    EXPECT_EQ(std::get<0>(drawings.lines[0]), "8109");
    const int before = host.listener->events;
    // From 50 to 60 the host stays in range of its access point, so it has no reason to choose
    // again.
    host.antenna()->setPosition(CPoint3D(60.0, 0.0, 0.0));
    EXPECT_EQ(host.listener->events, before) << "moving within range while associated";

    drawings.lines.clear();
    // Only the host moves, yet the association must end on both antennas and the host gets exactly
    // one event.
    host.antenna()->setPosition(CPoint3D(200.0, 0.0, 0.0));
    EXPECT_EQ(host.listener->events, before + 1);
    EXPECT_FALSE(host.antenna()->isAssociated(ap.antenna()));
    EXPECT_FALSE(ap.antenna()->isAssociated(host.antenna()));
    EXPECT_FALSE(ap.antenna()->isInRange(host.antenna())) << "the access point no longer hears it either";
    ASSERT_FALSE(drawings.lines.empty());
    EXPECT_EQ(std::get<0>(drawings.lines[0]), "-");
}

TEST_F(WirelessMedium, SwitchingAnAccessPointOffEndsTheAssociationsOfHostsThatAreUp)
{
    CStation& ap = add(Port::eAccessPointWirelessG, 0.0);
    CStation& host = add(Port::eHostWirelessG, 10.0);
    host.antenna()->addAssociation(ap.antenna());
    ap.antenna()->addAssociation(host.antenna());
    const int before = host.listener->events;

    // The host itself is untouched here; its association ends, and its event comes, from the other
    // side's power change.
    ap.device->setPower(false);
    EXPECT_EQ(ap.antenna()->getInRangeCount(), 0);
    EXPECT_EQ(ap.antenna()->getAssociationCount(), 0);
    EXPECT_FALSE(host.antenna()->isInRange(ap.antenna()));
    EXPECT_FALSE(host.antenna()->isAssociated(ap.antenna()));
    EXPECT_EQ(host.listener->events, before + 1);
}

TEST_F(WirelessMedium, DataFramesReachAssociatedAntennasAndOtherFramesEveryAntennaInRange)
{
    CStation& ap = add(Port::eAccessPointWirelessG, 0.0);
    CStation& member = add(Port::eHostWirelessG, 10.0);
    CStation& stranger = add(Port::eHostWirelessG, 20.0);
    ap.antenna()->addAssociation(member.antenna());
    member.antenna()->addAssociation(ap.antenna());

    CDataFrame data;
    ASSERT_TRUE(ap.upper->send(&data));
    // Reception starts within send, before any simulated time passes.
    EXPECT_TRUE(member.port->isReceiving());
    EXPECT_FALSE(stranger.port->isReceiving());
    // A frame that is not delivered to an antenna still occupies the medium around it.
    EXPECT_FALSE(stranger.antenna()->isMediumIdle(stranger.port)) << "the access point in range is sending";
    time.runFor(100);
    ASSERT_EQ(member.upper->receptions.size(), 1u);
    EXPECT_TRUE(stranger.upper->receptions.empty());

    ::Test::CSizedPdu management(100);
    ASSERT_TRUE(ap.upper->send(&management));
    time.runFor(100);
    // Receptions accumulate: the earlier data frame plus this one.
    EXPECT_EQ(member.upper->receptions.size(), 2u);
    EXPECT_EQ(stranger.upper->receptions.size(), 1u) << "a management frame reaches every antenna in range";
    EXPECT_TRUE(stranger.antenna()->isMediumIdle(stranger.port));
}

// An access point deleted while a host is down could stay in that host's association list, to be reached
// when the host comes up again.
TEST_F(WirelessMedium, ADeletedAntennaLeavesEveryListOfTheMedium)
{
    CStation& ap = add(Port::eAccessPointWirelessG, 0.0);
    CStation& host = add(Port::eHostWirelessG, 10.0);
    host.antenna()->addAssociation(ap.antenna());
    ap.antenna()->addAssociation(host.antenna());
    // Being down takes the host out of the in-range lists, so the deletion has to find it through
    // its association list instead.
    host.port->setPower(false);
    ASSERT_TRUE(host.antenna()->isAssociated(ap.antenna())) << "a host that is down keeps its own list";

    // After the removal, gone serves only as an address to look up.
    CAntenna* gone = ap.antenna();
    CAntenna* left = host.antenna();
    network.removeDevice(ap.device);
    // Drops the entry whose device and port are deleted, which makes the host the front station.
    stations.erase(stations.begin());
    EXPECT_FALSE(left->isAssociated(gone));
    EXPECT_EQ(left->getAssociationCount(), 0);
    EXPECT_FALSE(network.hasAntenna(gone));
    EXPECT_EQ(network.getNumberOfLinks(), 1u) << "only the host's antenna";

    stations.front().port->setPower(true); // would touch the deleted antenna
    EXPECT_EQ(stations.front().antenna()->getInRangeCount(), 0);
}

// A host's recomputation changed the access point's lists without the access point's lock, while hand-offs
// read them on another thread. Every change of the lists now waits for the medium's lock.
TEST_F(WirelessMedium, ARecomputationOnAnotherThreadWaitsForTheMediumLock)
{
    CStation& ap = add(Port::eAccessPointWirelessG, 0.0);
    CStation& host = add(Port::eHostWirelessG, 10.0);
    ASSERT_TRUE(ap.antenna()->isInRange(host.antenna()));
    std::atomic<bool> started { false };
    // Declared outside the locked block so that it can be joined after the lock is released;
    // joining inside would deadlock, as the mover waits for that lock.
    std::thread mover;
    {
        // The mutex is recursive, so this thread's own calls on the antennas can take it again.
        std::unique_lock<std::recursive_mutex> medium(CAntenna::mediumLock());
        mover = std::thread([&] {
            started = true;
            host.antenna()->setPosition(CPoint3D(500.0, 0.0, 0.0));
        });
        // The flag is raised just before the move, so the loop below overlaps the mover's attempt
        // to change the lists.
        while (!started)
            std::this_thread::yield();
        int changed = 0;
        for (int i = 0; i < 1000; ++i) {
            std::this_thread::yield();
            // Each of the thousand reads must still see the one host.
            changed += ap.antenna()->getInRangeCount() != 1;
        }
        EXPECT_EQ(changed, 0) << "the lists changed while the medium was held";
    }
    mover.join();
    EXPECT_EQ(ap.antenna()->getInRangeCount(), 0);
    EXPECT_EQ(host.antenna()->getInRangeCount(), 0);
}

TEST_F(WirelessMedium, AnAntennaWithoutANetworkHearsNothing)
{
    ::Test::CTestDevice device(Device::ePc);
    Port::CPort* port = device.createPort(Port::eHostWirelessN, "Wireless0");
    ASSERT_NE(port->getAntenna(), nullptr);
    // The antenna exists from the port's creation and serves as its link, even with no network.
    EXPECT_EQ(port->getLink(), port->getAntenna());
    device.setPower(true);
    port->getAntenna()->updateCoverage();
    EXPECT_EQ(port->getAntenna()->getInRangeCount(), 0);
    EXPECT_TRUE(port->getLinkedPorts().empty());

    ::Test::CTestDevice wired(Device::ePc);
    EXPECT_EQ(wired.createPort(Port::eCopperFastEthernet, "Fa0")->getAntenna(), nullptr);
}

} // namespace

} // namespace AntennaCases
