/*
 * Tests the graph that protocol processes form through their higher and lower links, and the map
 * by which a dispatcher finds the process for a port. Small processes with empty handlers stand in
 * for real protocols, so what is exercised is linking, unlinking, index checks and destruction.
 * Links are made from the upper side, and the tests then read both ends, since the two lists must
 * agree. The port map rests on the same links: mapping a port adds a lower process to the
 * dispatcher, and unmapping the port or destroying the process takes away both the link and the
 * entry.
 */
#include "engine/core/Process.h"
#include "engine/core/Exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace ProcessCases {

namespace
{

// A protocol engine that checks nothing.
class CPlainProcess : public CProcess
{
public:
    using CProcess::CProcess;
    void init() override { }
    bool processReceive(
        Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return true;
    }
    bool processSend(
        Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return true;
    }
    void processEvent(Device::CDeviceEvent*) override { }
};

// Wired like a port: exactly one higher process, no lower process.
class CPortLikeProcess : public CPlainProcess
{
public:
    // The higher side is checked first, so a process wired wrongly on both sides reports the
    // higher-process text. Both 0 and 2 higher processes fail the first check.
    void init() override
    {
        if (m_higherProcesses.size() != 1)
            throw Util::CEngineException("CPort does not have one higher process.");
        if (!m_lowerProcesses.empty())
            throw Util::CEngineException("CPort has lower processes.");
    }
};

// Adds routing to the inherited port map: sends go through the lookup, while received signals are
// accepted unread.
class CDispatcher : public CPortMappedProcess
{
public:
    CDispatcher()
        : CPortMappedProcess(nullptr)
    {
    }
    void init() override { }
    bool processReceive(
        Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return true;
    }
    // Picks the lower process for the port, as a port dispatcher does.
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*,
        Traffic::CFrameInstance* frame) override
    {
        // An unmapped port yields null, and the send then returns false instead of calling through
        // it. A mapped process is handed this dispatcher as its process argument, in place of the
        // one passed in.
        CProcess* lower = getProcessForPort(port);
        return lower && lower->processSend(signal, port, param, this, frame);
    }
    void processEvent(Device::CDeviceEvent*) override { }
};

// The map keys ports by identity only; a stand-in process serves as one.
Port::CPort* portKey(CProcess* process)
{
    // The result is no real port, so it may be stored and compared but not dereferenced.
    // CPlainProcess::processSend ignores its port argument, which lets such a key travel through a
    // dispatch.
    return reinterpret_cast<Port::CPort*>(process);
}

// Turns the outcome of an action into text, so one comparison covers both the message and the case
// where nothing is thrown. An exception unrelated to CEngineException leaves the helper and makes
// the test fail.
std::string thrownText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Util::CEngineException& e) {
        return e.what();
    }
    return "<nothing thrown>";
}

} // namespace

// The same process may be linked more than once, and every such link counts on both sides. After
// the insert the list is lower, other, lower. Removing lower by pointer drops just its first
// entry, leaving other, lower, so removing index 0 then takes out other.
TEST(ProcessGraph, LinkingKeepsBothSidesInStep)
{
    CPlainProcess upper, lower, other;
    upper.addLowerProcess(&lower);
    upper.addLowerProcess(&lower);
    upper.insertLowerProcess(&other, 1);

    ASSERT_EQ(upper.getLowerProcessCount(), 3);
    EXPECT_EQ(upper.getLowerProcessAt(0), &lower);
    EXPECT_EQ(upper.getLowerProcessAt(1), &other);
    EXPECT_EQ(upper.getLowerProcessAt(2), &lower);
    EXPECT_EQ(lower.getHigherProcessCount(), 2);
    EXPECT_TRUE(other.hasHigherProcess(&upper));

    upper.removeLowerProcess(&lower);
    EXPECT_EQ(upper.getLowerProcessCount(), 2);
    EXPECT_EQ(lower.getHigherProcessCount(), 1);
    EXPECT_TRUE(upper.hasLowerProcess(&lower));

    upper.removeLowerProcessAt(0);
    EXPECT_FALSE(upper.hasLowerProcess(&other));
    EXPECT_FALSE(other.hasHigherProcess(&upper));
    EXPECT_EQ(upper.getLowerProcessAt(0), &lower);
}

// Unlinking by pointer ignores a process that is not in the list, unlike unlinking by a bad index.
// Links have a direction, so lower cannot drop upper through its own list of lower processes.
TEST(ProcessGraph, RemovingWhatIsNotLinkedChangesNothing)
{
    CPlainProcess upper, lower, stranger;
    upper.addLowerProcess(&lower);
    EXPECT_NO_THROW(upper.removeLowerProcess(&stranger));
    EXPECT_NO_THROW(lower.removeLowerProcess(&upper)); // the wrong direction
    EXPECT_EQ(upper.getLowerProcessCount(), 1);
    EXPECT_EQ(lower.getHigherProcessCount(), 1);
    EXPECT_EQ(stranger.getHigherProcessCount(), 0);
}

// With one link, index 0 is the sole entry, so 1 and -1 fail for removal, and inserting at 2 would
// leave a gap. The counts read afterwards show that the refused insert added nothing on either
// side.
TEST(ProcessGraph, BadIndexesThrowAndChangeNothing)
{
    CPlainProcess upper, lower;
    upper.addLowerProcess(&lower);

    EXPECT_EQ(thrownText([&] { upper.removeLowerProcessAt(1); }), "out of range.");
    EXPECT_EQ(thrownText([&] { upper.removeLowerProcessAt(-1); }), "out of range.");
    EXPECT_EQ(thrownText([&] { upper.insertLowerProcess(&lower, 2); }), "out of range.");
    EXPECT_EQ(upper.getLowerProcessCount(), 1);
    EXPECT_EQ(lower.getHigherProcessCount(), 1);

    // Reading by index is held to std::out_of_range, so the exception's type is checked here and
    // not its text.
    EXPECT_THROW(upper.getLowerProcessAt(1), std::out_of_range);
    EXPECT_THROW(upper.getHigherProcessAt(0), std::out_of_range);
    EXPECT_THROW(lower.getHigherProcessAt(-1), std::out_of_range);
}

// Each row wires a fresh port and compares the message from init. The third row has the one higher
// process required, so the first check passes and the lower-process check is reached.
TEST(ProcessGraph, InitReportsWrongWiringWithTheKindsText)
{
    struct SCase {
        const char* what;
        int higher;
        int lower;
        std::string thrown;
    };
    const SCase cases[] = {
        { "no higher process", 0, 0, "CPort does not have one higher process." },
        { "two higher processes", 2, 0, "CPort does not have one higher process." },
        { "a lower process", 1, 1, "CPort has lower processes." },
        { "wired right", 1, 0, "<nothing thrown>" },
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CPortLikeProcess port;
        // These are destroyed before port, in reverse order of declaration, while still linked to
        // it, so the cleanup relies on destructors undoing links.
        CPlainProcess above1, above2, below;
        CPlainProcess* above[] = { &above1, &above2 };
        for (int i = 0; i < c.higher; ++i)
            above[i]->addLowerProcess(&port);
        if (c.lower)
            port.addLowerProcess(&below);
        EXPECT_EQ(thrownText([&] { port.init(); }), c.thrown);
    }
}

TEST(ProcessGraph, BaseDefaultsAcceptUserTrafficAndKeepNoState)
{
    CPlainProcess process;
    EXPECT_TRUE(process.processUserTraffic(nullptr));
    EXPECT_NO_THROW(process.reset());
    EXPECT_EQ(process.getDevice(), nullptr);
    const auto device = reinterpret_cast<Device::CDevice*>(&process); // identity only
    EXPECT_EQ(CPlainProcess(device).getDevice(), device);
}

// Before the reset, middle has top twice and itself among its higher processes, and bottom and
// itself below. Its destructor has to remove both of top's entries and cope with a loop that
// alters its own lists while it unlinks.
TEST(ProcessGraph, DeletingALinkedProcessLeavesNoDanglingNeighbour)
{
    CPlainProcess top, bottom;
    auto middle = std::make_unique<CPlainProcess>();
    top.addLowerProcess(middle.get());
    top.addLowerProcess(middle.get());
    middle->addLowerProcess(&bottom);
    middle->addLowerProcess(middle.get()); // a loop onto itself
    middle.reset();

    EXPECT_EQ(top.getLowerProcessCount(), 0);
    EXPECT_EQ(bottom.getHigherProcessCount(), 0);
}

// Members are destroyed in reverse order, so the mapped processes go before the dispatcher and
// drop their links and entries while it still exists.
class PortMap : public ::testing::Test
{
protected:
    CDispatcher dispatcher;
    CPortLikeProcess port1, port2;
    CPlainProcess arp; // the top of port 2's stack
};

TEST_F(PortMap, MapsEachPortToTheTopOfItsStack)
{
    arp.addLowerProcess(&port2);
    dispatcher.mapPort(&port1, portKey(&port1));
    // Process and key differ here: port2 identifies the entry, while arp is what the lookup
    // returns and what the dispatcher links to.
    dispatcher.mapPort(&arp, portKey(&port2));

    EXPECT_EQ(dispatcher.getProcessForPort(portKey(&port1)), &port1);
    EXPECT_EQ(dispatcher.getProcessForPort(portKey(&port2)), &arp);
    EXPECT_EQ(dispatcher.getLowerProcessCount(), 2);
    EXPECT_TRUE(arp.hasHigherProcess(&dispatcher));
    EXPECT_TRUE(dispatcher.processSend(nullptr, portKey(&port2), nullptr, nullptr, nullptr));
    // arp is a mapped process but not a mapped port, so a lookup by its address finds nothing.
    EXPECT_FALSE(dispatcher.processSend(nullptr, portKey(&arp), nullptr, nullptr, nullptr));
}

// A refused call must leave neither a changed entry nor a half-made link, which is why arp is
// expected to have no higher process.
TEST_F(PortMap, MappingTwiceThrowsAndChangesNothing)
{
    dispatcher.mapPort(&port1, portKey(&port1));
    EXPECT_EQ(thrownText([&] { dispatcher.mapPort(&arp, portKey(&port1)); }),
        "Port is already mapped to another process.");
    EXPECT_EQ(dispatcher.getProcessForPort(portKey(&port1)), &port1);
    EXPECT_EQ(dispatcher.getLowerProcessCount(), 1);
    EXPECT_EQ(arp.getHigherProcessCount(), 0);
}

TEST_F(PortMap, UnmapUnlinksAndForgetsThePort)
{
    // Looking up an unknown port gives null, while unmapping one throws.
    EXPECT_EQ(dispatcher.getProcessForPort(portKey(&port1)), nullptr);
    EXPECT_EQ(thrownText([&] { dispatcher.unmapPort(portKey(&port1)); }), "Port is not mapped to a process.");

    dispatcher.mapPort(&port1, portKey(&port1));
    dispatcher.unmapPort(portKey(&port1));
    EXPECT_EQ(dispatcher.getProcessForPort(portKey(&port1)), nullptr);
    EXPECT_FALSE(port1.hasHigherProcess(&dispatcher));
    EXPECT_EQ(dispatcher.getLowerProcessCount(), 0);
    EXPECT_EQ(thrownText([&] { dispatcher.unmapPort(portKey(&port1)); }), "Port is not mapped to a process.");
}

// top is destroyed without a call to unmapPort. Its entry has to go with it, or the lookup would
// return a dangling pointer and the last mapPort would be refused as already mapped.
TEST_F(PortMap, DeletingAMappedProcessDropsItsPort)
{
    auto top = std::make_unique<CPlainProcess>();
    dispatcher.mapPort(top.get(), portKey(&port2));
    dispatcher.mapPort(&port1, portKey(&port1));
    top.reset();

    EXPECT_EQ(dispatcher.getProcessForPort(portKey(&port2)), nullptr);
    EXPECT_EQ(dispatcher.getProcessForPort(portKey(&port1)), &port1);
    EXPECT_EQ(dispatcher.getLowerProcessCount(), 1);
    EXPECT_NO_THROW(dispatcher.mapPort(&arp, portKey(&port2)));
}

} // namespace ProcessCases
