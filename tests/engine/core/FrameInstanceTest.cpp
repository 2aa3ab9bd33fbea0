/*
 * Checks the life of a frame instance: the packet copies it keeps, its fate marks and decision
 * steps, its ports and progress, and the counted references that decide when its traffic record is
 * freed. Most tests set up a CEngineWorld, whose clock stamps new frames and whose controller
 * counts references and deletes frames. A frame made through frameAt() is owned either by a
 * unique_ptr or by the controller's deleteFrameInstance(), not by both. Event lists are checked as
 * well, since they select frames by device.
 */
#include "engine/core/FrameInstance.h"
#include "engine/catalogue/FlowChartNode.h"
#include "engine/core/Exception.h"
#include "engine/core/Pdu.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "tests/engine/core/EngineFakes.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace FrameInstanceCases {

using Test::CEngineWorld;
using Test::CFakeDevice;
using Test::CFakePort;
using Traffic::CDecision;
using Traffic::CEvent;
using Traffic::CEventList;
using Traffic::CFlowChartNode;
using Traffic::CFrameInstance;
using Traffic::CHeader;
using Traffic::CPdu;
using Traffic::CUserTraffic;

namespace {

// The placeholder stands here twice on purpose, which shows what a single replacement does to
// repeated places.
const QString kSendText = QStringLiteral("[[PORT_NAME]] sends out the frame on [[PORT_NAME]].");
const CFlowChartNode kSendStep("CTest_send", &kSendText, CFlowChartNode::kOut, 1);

// A record that counts its deletions, so that tests see when the controller frees it.
class CCountedTraffic : public CUserTraffic
{
public:
    explicit CCountedTraffic(int& deleted)
        : CUserTraffic(0, Traffic::eIcmpTraffic, nullptr, nullptr, QString(), nullptr, nullptr)
        , m_deleted(deleted)
    {
    }
    ~CCountedTraffic() override { ++m_deleted; }
    // Refers to the test's own counter, which therefore has to outlive the record.
    int& m_deleted;
};

// Leaves packets, ports and delay empty, for tests that look at other things. The caller takes
// over the new frame.
CFrameInstance* frameAt(CFakeDevice* device, CUserTraffic* traffic = nullptr)
{
    return new CFrameInstance(traffic, device, nullptr, nullptr, nullptr, nullptr, 0);
}

} // namespace

TEST(FrameInstance, KeepsIndependentClonesOfTheCallersPacket)
{
    CEngineWorld world;
    // One packet is passed as both inbound and outbound, so sharing a single clone between the two
    // sides would show up below.
    auto packet = std::make_unique<CHeader>(new CPdu);
    std::unique_ptr<CFrameInstance> frame(
        new CFrameInstance(nullptr, nullptr, nullptr, packet.get(), packet.get(), nullptr, 7));

    ASSERT_NE(frame->getInboundPdu(), nullptr);
    ASSERT_NE(frame->getOutboundPdu(), nullptr);
    EXPECT_NE(frame->getInboundPdu(), frame->getOutboundPdu());
    EXPECT_NE(frame->getInboundPdu(), packet.get());
    packet->setPayload(nullptr);
    packet.reset();
    // The copies still hold their own payloads after the caller's packet is gone.
    EXPECT_NE(static_cast<CHeader*>(frame->getInboundPdu())->getPayload(), nullptr);
    EXPECT_NE(static_cast<CHeader*>(frame->getOutboundPdu())->getPayload(), nullptr);
    EXPECT_EQ(frame->getDelay(), 7u);
    // Setting null drops the copy instead of leaving the old one in place.
    frame->setOutboundPdu(nullptr);
    EXPECT_EQ(frame->getOutboundPdu(), nullptr);
}

// What only an event list reads is not built for an instance nothing will show: no packet copies, no steps;
// its fate marks still hold. The engine records what it makes in simulation mode or without a controller.
TEST(FrameInstance, AnUnrecordedInstanceKeepsNoCopiesAndNoSteps)
{
    CEngineWorld world;
    EXPECT_FALSE(Traffic::isRecordingFrames()) << "real-time mode";
    auto packet = std::make_unique<CHeader>(new CPdu);
    // The last argument, false, makes the instance an unrecorded one.
    std::unique_ptr<CFrameInstance> frame(
        new CFrameInstance(nullptr, nullptr, nullptr, packet.get(), packet.get(), nullptr, 7, false));
    EXPECT_FALSE(frame->isRecorded());
    EXPECT_EQ(frame->getInboundPdu(), nullptr);
    EXPECT_EQ(frame->getOutboundPdu(), nullptr);
    // With a packet given, this would also take an outbound copy on a recorded instance; here just
    // the mark is set.
    frame->setForwarded(true, packet.get());
    frame->setInboundPdu(packet.get());
    EXPECT_TRUE(frame->isForwarded());
    EXPECT_EQ(frame->getInboundPdu(), nullptr);
    EXPECT_EQ(frame->getOutboundPdu(), nullptr);
    // Callers must expect null here: an unrecorded frame has no step to fill placeholders in.
    EXPECT_EQ(Traffic::addStep(frame.get(), kSendStep), nullptr);
    // The drop itself still counts although its step is not kept.
    Traffic::dropWithStep(frame.get(), kSendStep, packet.get());
    EXPECT_TRUE(frame->isDropped());
    EXPECT_EQ(frame->getDecisionCount(), 0);

    world.m_simulation.setSimulationMode(true);
    EXPECT_TRUE(Traffic::isRecordingFrames()) << "simulation mode";
    world.m_simulation.setSimulationMode(false);
    // The controller is process-wide, so the world's own one is put back after this check, before
    // the world is torn down.
    Simulation::setSimulation(nullptr);
    EXPECT_TRUE(Traffic::isRecordingFrames()) << "no controller";
    Simulation::setSimulation(&world.m_simulation);
}

TEST(FrameInstance, CreationTimeIsTheCurrentSchedulersClock)
{
    CEngineWorld world;
    // Moves the clock first, so a frame stamped with 0 would be noticed.
    world.m_time.runFor(1234);
    std::unique_ptr<CFrameInstance> frame(frameAt(nullptr));
    EXPECT_EQ(frame->getCreationTime(), 1234u);
}

TEST(FrameInstance, ALaterFateReplacesTheEarlierOneButTheCollisionMarksStay)
{
    CEngineWorld world;
    CPdu packet;
    std::unique_ptr<CFrameInstance> frame(frameAt(nullptr));

    frame->setBuffered(true);
    // Buffered gives way to dropped, and the packet passed along becomes the outbound copy that
    // the frame did not have before.
    frame->setDropped(true, &packet);
    EXPECT_TRUE(frame->isDropped());
    EXPECT_FALSE(frame->isBuffered());
    ASSERT_NE(frame->getOutboundPdu(), nullptr);
    EXPECT_EQ(frame->getOutboundPdu()->getClassName(), QStringLiteral("CPdu"));

    // The two collision marks form a group of their own: setting accepted clears dropped but
    // leaves them alone.
    frame->setCollided(true);
    frame->setCollision(true);
    frame->setAccepted(true);
    EXPECT_TRUE(frame->isAccepted());
    EXPECT_TRUE(frame->isCollided());
    EXPECT_TRUE(frame->isCollision());
    EXPECT_FALSE(frame->isDropped());

    frame->setForwarded(true); // without a signal the outbound copy stays
    EXPECT_NE(frame->getOutboundPdu(), nullptr);
    // Clears each of the seven fates and again spares the collision marks.
    frame->clearStatusMarks();
    EXPECT_FALSE(frame->isForwarded() || frame->isBuffered() || frame->isDropped() || frame->isNotForwarded()
        || frame->isAccepted() || frame->isHeld() || frame->isUnexpected());
    EXPECT_TRUE(frame->isCollided() && frame->isCollision());
}

TEST(FrameInstance, DecisionsFillTheirPlaceholdersInOrder)
{
    CEngineWorld world;
    std::unique_ptr<CFrameInstance> frame(frameAt(nullptr));

    CDecision* decision = frame->addNodeDecision(&kSendStep);
    // The first pair given for a placeholder fills both of its places in the text, so the second
    // value, Fa0/2, does not appear.
    decision->addReplacement(QStringLiteral("[[PORT_NAME]]"), QStringLiteral("Fa0/1"))
        .addReplacement(QStringLiteral("[[PORT_NAME]]"), QStringLiteral("Fa0/2"));
    EXPECT_EQ(decision->getText(), QStringLiteral("Fa0/1 sends out the frame on Fa0/1."));
    CDecision* step = Traffic::addStep(frame.get(), kSendStep);
    // The step follows the decision added above, hence position 1.
    EXPECT_EQ(step, frame->getDecisionAt(1));
    // A null frame is accepted and simply yields no step.
    EXPECT_EQ(Traffic::addStep(nullptr, kSendStep), nullptr);

    // Caught by hand instead of with EXPECT_THROW because the message is compared too. The refused
    // decision must leave the count at 2.
    try {
        frame->addDecision(nullptr);
        FAIL() << "a null decision must be refused";
    } catch (const Util::CEngineException& e) {
        EXPECT_STREQ(e.what(), "Null pointer passes into addDecision().");
    }
    EXPECT_EQ(frame->getDecisionCount(), 2);
    EXPECT_THROW(frame->getDecisionAt(2), std::out_of_range);
    EXPECT_THROW(frame->getDecisionAt(-1), std::out_of_range);
    EXPECT_THROW(frame->getOutgoingPortAt(0), std::out_of_range);
}

TEST(FrameInstance, LinkedDevicesFollowTheOutgoingPortsInOrder)
{
    CEngineWorld world;
    CFakeDevice a(QStringLiteral("A")), b(QStringLiteral("B")), c(QStringLiteral("C"));
    // One port with a single link, one with two and one with none.
    CFakePort cable("Fa0/0", { &b });
    CFakePort wireless("Wireless0", { &c, &b });
    CFakePort loose("Fa0/1");
    std::unique_ptr<CFrameInstance> frame(frameAt(&a));
    frame->addOutgoingPort(&cable);
    frame->addOutgoingPort(&loose);
    frame->addOutgoingPort(&wireless);

    // The loose port adds nothing, and B appears twice because it is reached through two ports:
    // devices are not merged.
    EXPECT_EQ(frame->getLinkedDevices(), (std::vector<Device::CDeviceBase*> { &b, &c, &b }));
    // Ports keep their positions whether linked or not, so the loose one still takes up position
    // 1.
    EXPECT_EQ(frame->getOutgoingPortAt(2), &wireless);
}

TEST(FrameInstance, ProgressIsMeasuredAgainstTheCurrentEvent)
{
    CEngineWorld world;
    CFakeDevice* device = world.m_document.addDevice(QStringLiteral("PC0"));
    world.m_simulation.setSimulationMode(true);
    world.m_time.runFor(100);
    // Created at 100 with a delay of 40, while the current event will stand at 130: 30 * 100 / 40
    // gives 75 percent.
    CFrameInstance* moving = new CFrameInstance(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 40);
    CFrameInstance* still = frameAt(nullptr);
    world.m_time.runFor(30);
    CFrameInstance* current = frameAt(device);
    // Adding the frame makes its creation time the current event time, which the progress of the
    // other two is measured against.
    world.m_simulation.addEvent(current);
    EXPECT_EQ(world.m_simulation.getCurrentEventTime(), world.m_time.now());

    EXPECT_EQ(moving->getProgressPercent(), 75u); // 30 of 40 ms
    EXPECT_EQ(still->getProgressPercent(), 0u) << "a zero delay never divides";
    EXPECT_EQ(current->getProgressPercent(), 0u) << "not created before the current event";
    // These are plain pointers, so all three are handed to the controller for deletion, whether or
    // not they were added as events.
    for (CFrameInstance* frame : { moving, still, current })
        world.m_simulation.deleteFrameInstance(frame);
}

TEST(EventList, RemovesTheFirstEntryOnlyAndSelectsFrameInstancesByDevice)
{
    CEngineWorld world;
    CFakeDevice a(QStringLiteral("A")), b(QStringLiteral("B"));
    // The unique_ptrs keep ownership; the lists below just point to the events, and may hold one
    // twice.
    std::unique_ptr<CFrameInstance> atA(frameAt(&a)), atB(frameAt(&b)), againA(frameAt(&a));
    CEvent plain;
    CEventList list;
    list.append(atA.get());
    list.append(&plain);
    list.append(atB.get());
    list.append(atA.get());
    // The list now reads atA, againA, plain, atB, atA.
    list.insertAt(againA.get(), 1);

    // Plain events are left out, duplicates are kept and the order stays: atA, againA, atA.
    const CEventList atDeviceA = list.getFrameInstancesAt(&a);
    ASSERT_EQ(atDeviceA.getCount(), 3);
    EXPECT_EQ(atDeviceA.getEventAt(1), againA.get());

    EXPECT_TRUE(list.remove(atA.get()));
    ASSERT_EQ(list.getCount(), 4);
    EXPECT_EQ(list.getEventAt(0), againA.get());
    EXPECT_EQ(list.getEventAt(3), atA.get()) << "only the first entry goes";
    EXPECT_FALSE(list.remove(nullptr));
    EXPECT_THROW(list.getEventAt(4), std::out_of_range);
    // Four entries are left, so position 6 lies beyond the end.
    EXPECT_THROW(list.insertAt(&plain, 6), std::out_of_range);
}

TEST(FrameInstance, ItsRecordGoesWithTheLastCountedReference)
{
    CEngineWorld world;
    Simulation::CSimulation& simulation = world.m_simulation;
    int deleted = 0;
    auto* traffic = new CCountedTraffic(deleted);
    simulation.registerObject(traffic);
    simulation.addReference(traffic); // the engine's own hold

    CFrameInstance* first = frameAt(nullptr, traffic);
    simulation.registerFrameInstance(first);
    CFrameInstance* second = frameAt(nullptr, traffic);
    simulation.registerFrameInstance(second);
    simulation.registerFrameInstance(second); // twice counts once
    // One for the engine's hold and two for each frame: the first when the frame is made with a
    // record already in the table, the second when it is registered.
    EXPECT_EQ(simulation.getReferenceCount(traffic), 5);

    // Gives back both of the first frame's references, 5 to 3; the release of the engine's hold
    // then leaves 2.
    simulation.deleteFrameInstance(first);
    simulation.releaseReference(traffic);
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(simulation.getReferenceCount(traffic), 2);
    simulation.deleteFrameInstance(second);
    EXPECT_EQ(deleted, 1);
    // The record was freed at zero and has left the table; -1 means unknown, as opposed to a count
    // of 0.
    EXPECT_EQ(simulation.getReferenceCount(traffic), -1);
    EXPECT_EQ(simulation.getRegisteredFrameInstanceCount(), 0);
}

TEST(FrameInstance, ARecordEnteredAfterTheInstanceIsNotReleasedTwice)
{
    CEngineWorld world;
    Simulation::CSimulation& simulation = world.m_simulation;
    int deleted = 0;
    auto* traffic = new CCountedTraffic(deleted);
    CFrameInstance* early = frameAt(nullptr, traffic); // not counted: the record is not in the table yet
    simulation.registerObject(traffic);
    simulation.addReference(traffic);
    simulation.registerObject(traffic); // entering it again keeps the count
    simulation.registerFrameInstance(early);
    // One is the engine's hold, the other comes from registering the frame; its construction added
    // none.
    EXPECT_EQ(simulation.getReferenceCount(traffic), 2);

    // Must give back just the one reference that was counted. Giving back two would free the
    // record under the engine's hold.
    simulation.deleteFrameInstance(early);
    EXPECT_EQ(deleted, 0) << "the engine's hold is still counted";
    EXPECT_EQ(simulation.getReferenceCount(traffic), 1);
    simulation.releaseReference(traffic);
    EXPECT_EQ(deleted, 1);
    simulation.releaseReference(traffic); // unknown now: ignored
    simulation.releaseReference(nullptr);
    EXPECT_FALSE(simulation.addReference(nullptr));
}

TEST(FrameInstance, AnOwnEventOpensARecordThatClosingFrees)
{
    CEngineWorld world;
    CFakeDevice device(QStringLiteral("PC0"));
    CFrameInstance* frame
        = Traffic::openOwnEvent(&device, Traffic::eStpTraffic, 0xFF8EE0, QStringLiteral("STP"));
    ASSERT_NE(frame->getUserTraffic(), nullptr);
    EXPECT_EQ(frame->getUserTraffic()->getType(), Traffic::eStpTraffic);
    EXPECT_EQ(frame->getUserTraffic()->getSourceDevice(), &device);
    EXPECT_EQ(frame->getDevice(), &device);
    EXPECT_EQ(world.m_simulation.getRegisteredFrameInstanceCount(), 1);
    // Both references belong to the frame, from its construction and its registration, so no extra
    // hold keeps the record alive once the frame is closed.
    EXPECT_EQ(world.m_simulation.getReferenceCount(frame->getUserTraffic()), 2);

    Traffic::closeOwnEvent(frame); // real-time mode: instance and record go at once (ASan checks)
    EXPECT_EQ(world.m_simulation.getRegisteredFrameInstanceCount(), 0);
}

TEST(FrameInstance, WithoutAControllerAnOwnEventStillCleansUp)
{
    ::Test::CSimTime time;
    CFakeDevice device(QStringLiteral("PC0"));
    // With no controller there is no table to count in, and closing must still cope with the
    // record that opening made.
    Traffic::closeOwnEvent(Traffic::openOwnEvent(&device, Traffic::eArpTraffic, 0));
    std::unique_ptr<CFrameInstance> frame(frameAt(&device));
    // There is no current event to measure against, so progress reads 0.
    EXPECT_EQ(frame->getProgressPercent(), 0u);
}

} // namespace FrameInstanceCases
