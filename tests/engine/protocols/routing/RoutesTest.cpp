/*
 * Tests the value types and holders that routes live in, without a router around them. Single
 * entries come first: masking, preference, copying and cloning. Then come the two holders, whose
 * ownership rules differ: a CRoutingNetwork deletes a static entry it drops but merely unlinks a
 * protocol route, while a CNetworkRoutes deletes the routes it holds. For that reason a RIP route
 * stays in a unique_ptr when it goes into a network, and is passed as a bare new object to a list.
 */
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProtocol.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace RoutesCases {

using namespace Routing;

namespace {

CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

// The caller owns the result. The parameters run distance, then metric, whereas the constructor
// takes the metric in the middle and the distance last.
CRoutingEntry* rip(const char* hop, int distance, int metric)
{
    return new CRoutingEntry(CRoutingEntry::kRip, ip("10.0.0.0"), ip("255.0.0.0"), metric, ip(hop), nullptr, distance);
}

} // namespace

TEST(Routes, ConstructorsMaskTheNetwork)
{
    CRoutingEntry route('R', ip("10.1.2.3"), ip("255.255.0.0"), 1, ip("1.1.1.1"), nullptr);
    EXPECT_EQ(route.getNetwork(), ip("10.1.0.0"));
    EXPECT_EQ(route.getAdminDistance(), 0u);

    CRoutingEntry defaults;
    EXPECT_EQ(defaults.getType(), 'C');
    EXPECT_FALSE(defaults.getNetwork().isValid());
    EXPECT_FALSE(defaults.hasNextHop());

    CRoutingEntry unmasked('S', ip("10.1.2.3"), ip("0.0.0.0"), 0, ip("1.1.1.1"), nullptr, 1);
    unmasked.setNetwork(ip("10.1.2.3"));
    EXPECT_EQ(unmasked.getNetwork(), ip("10.1.2.3"));
    unmasked.setSubnetMask(ip("255.255.255.0"));
    EXPECT_EQ(unmasked.getNetwork(), ip("10.1.2.0"));
    unmasked.setNetwork(ip("10.1.7.9"));
    EXPECT_EQ(unmasked.getNetwork(), ip("10.1.7.0"));
}

TEST(Routes, PreferenceByDistanceThenMetric)
{
    struct Case
    {
        unsigned int distanceA, metricA, distanceB, metricB;
        // Positive when a is preferred, negative when b is, 0 for a tie. Distance decides first,
        // so 1/0 beats 120/1. The metric counts when the distances match, so 120/1 beats 120/2,
        // and 0xFFFFFFFF loses to 16 because it is not read as -1.
        int expected;
    } cases[] = {
        { 1, 0, 120, 1, 1 },
        { 120, 1, 1, 0, -1 },
        { 120, 1, 120, 2, 1 },
        { 120, 1, 120, 1, 0 },
        { 120, 0xFFFFFFFFu, 120, 16, -1 },
        { 0xFFFFFFFFu, 0, 1, 0, -1 }, // compared unsigned
    };
    for (const Case& c : cases) {
        CRoutingEntry a('R', ip("10.0.0.0"), ip("255.0.0.0"), 0, ip("1.1.1.1"), nullptr);
        CRoutingEntry b('R', ip("10.0.0.0"), ip("255.0.0.0"), 0, ip("2.2.2.2"), nullptr);
        a.setAdminDistance(c.distanceA);
        a.setMetric(c.metricA);
        b.setAdminDistance(c.distanceB);
        b.setMetric(c.metricB);
        EXPECT_EQ(a.compare(&b), c.expected) << c.distanceA << "/" << c.metricA << " vs " << c.distanceB << "/"
                                             << c.metricB;
    }
}

TEST(Routes, CopyDropsOwnerAndTimeStampAssignKeepsThem)
{
    // getProtocolType is the one override needed to make the class concrete, so the notifications
    // called below run the base versions.
    class CProtocol : public CRoutingProtocol
    {
    public:
        CProtocol()
            : CRoutingProtocol(nullptr, nullptr)
        {
        }
        int getProtocolType() const override { return 1; }
    } protocol;
    CRoutingEntry route('D', ip("10.0.0.0"), ip("255.0.0.0"), 5, ip("1.1.1.1"), nullptr, 90);
    route.setOwner(&protocol);
    route.setTimeStamp(QDateTime::fromSecsSinceEpoch(1000));
    CRoutingEntry copy(route);
    EXPECT_EQ(copy.getOwner(), nullptr);
    EXPECT_TRUE(copy.getTimeStamp().isNull());
    // Equality leaves out the owner and the time stamp, since the copy has neither.
    EXPECT_TRUE(copy.equals(route));
    CRoutingEntry assigned;
    assigned.assign(route);
    EXPECT_EQ(assigned.getOwner(), &protocol);
    EXPECT_EQ(assigned.getTimeStamp(), route.getTimeStamp());

    // A protocol that overrides no notification ignores them all.
    protocol.onRouteChanged(&route, true);
    protocol.onRouteRemoved(ip("10.0.0.0"), ip("255.0.0.0"));
    protocol.reinstallRoutes();
    protocol.setAdminDistance(90);
    EXPECT_EQ(protocol.getAdminDistance(), 90);
}

TEST(Routes, StaticRouteFlagsAndPlainClone)
{
    CStaticRoute route(ip("20.0.0.0"), ip("255.0.0.0"), ip("10.0.0.2"), nullptr, 1);
    EXPECT_EQ(route.getType(), 'S');
    EXPECT_FALSE(route.isInstalled());
    EXPECT_FALSE(route.isAutomatic());
    EXPECT_TRUE(route.isInRunningConfig());
    // clone() yields a plain CRoutingEntry, so the cast to CStaticRoute gives null although the
    // values still compare equal.
    std::unique_ptr<CRoutingEntry> clone(route.clone());
    EXPECT_EQ(clone->getType(), 'S');
    EXPECT_EQ(dynamic_cast<CStaticRoute*>(clone.get()), nullptr);
    EXPECT_TRUE(clone->equals(route));
}

TEST(Routes, NetworkDropsStaticByValueAndProtocolRoutesOnlyByIdentity)
{
    CRoutingNetwork network(ip("10.0.0.0"), ip("255.0.0.0"));
    network.addEntry(new CRoutingEntry('S', ip("10.0.0.0"), ip("255.0.0.0"), 0, ip("1.1.1.1"), nullptr, 1));
    // The unique_ptr stays the owner while the network merely refers to the route.
    std::unique_ptr<CRoutingEntry> ripRoute(rip("2.2.2.2", 120, 1));
    network.addEntry(ripRoute.get());

    // Another object equal in value to the static copy removes (and deletes) the copy.
    CStaticRoute description(ip("10.0.0.0"), ip("255.0.0.0"), ip("1.1.1.1"), nullptr, 1);
    // description is a stack object used for comparison. What gets deleted is the network's own
    // static entry, leaving the RIP route.
    network.removeEntry(&description);
    ASSERT_EQ(network.getEntryCount(), 1);

    // An equal RIP route that is another object removes nothing.
    std::unique_ptr<CRoutingEntry> twin(rip("2.2.2.2", 120, 1));
    network.removeEntry(twin.get());
    EXPECT_EQ(network.getEntryCount(), 1);

    // The RIP route itself is only unlinked: the protocol can still use it.
    network.removeEntry(ripRoute.get());
    EXPECT_EQ(network.getEntryCount(), 0);
    // This read would touch freed memory if the network had deleted the route.
    EXPECT_EQ(ripRoute->getMetric(), 1u);
    EXPECT_THROW(network.getEntryAt(0), std::out_of_range);
}

TEST(Routes, RotationOverEqualCostPaths)
{
    CRoutingNetwork network(ip("10.0.0.0"), ip("255.0.0.0"));
    EXPECT_EQ(network.getNextEntry(), nullptr);
    std::unique_ptr<CRoutingEntry> a(rip("1.1.1.1", 120, 1));
    std::unique_ptr<CRoutingEntry> b(rip("2.2.2.2", 120, 1));
    std::unique_ptr<CRoutingEntry> c(rip("3.3.3.3", 120, 1));
    network.addEntry(a.get());
    EXPECT_EQ(network.getNextEntry(), a.get());
    EXPECT_EQ(network.getNextEntry(), a.get());
    // a was handed out last, so the rotation goes on with b and c before it wraps back to a.
    network.addEntry(b.get());
    network.addEntry(c.get());
    std::vector<CRoutingEntry*> order;
    for (int i = 0; i < 4; ++i)
        order.push_back(network.getNextEntry());
    // Later paths join the cycle at its end.
    EXPECT_EQ(order, (std::vector<CRoutingEntry*> { b.get(), c.get(), a.get(), b.get() }));
    network.removeEntry(c.get());
    // b was the last path handed out, so the rotation has to survive losing its current position.
    network.removeEntry(b.get());
    EXPECT_EQ(network.getNextEntry(), a.get());
    EXPECT_EQ(network.findEntryByNextHop(ip("1.1.1.1")), a.get());
    EXPECT_EQ(network.findEntryByNextHop(ip("9.9.9.9")), nullptr);
    // The unique_ptrs are destroyed before the network, which was declared first. Emptying it here
    // keeps it from holding pointers to freed routes.
    network.removeAllEntries();
}

TEST(Routes, NetworkRoutesOwnTheirRoutes)
{
    CNetworkRoutes list(ip("10.0.0.0"), ip("255.0.0.0"));
    CRoutingEntry* a = rip("1.1.1.1", 120, 1);
    list.addRoute(a);
    list.addRoute(rip("2.2.2.2", 120, 1));
    CRoutingEntry stranger;
    list.removeRoute(&stranger); // not held: left alone
    EXPECT_EQ(list.getRouteCount(), 2);
    EXPECT_EQ(list.findRouteByNextHop(ip("2.2.2.2")), list.getRouteAt(1));
    // The list deletes a here, so the pointer must not be used after this line.
    list.removeRoute(a);
    EXPECT_EQ(list.getRouteCount(), 1);
    EXPECT_THROW(list.getRouteAt(1), std::out_of_range);
}

TEST(Routes, NetworkRoutesKeepTheirOrderAsTheyGrowPastFourAndShrinkBack)
{
    CNetworkRoutes list(ip("10.0.0.0"), ip("255.0.0.0"));
    std::vector<CRoutingEntry*> held;
    for (int i = 1; i <= 6; ++i) {
        // The temporary string lives until the end of the full expression, long enough for rip()
        // to copy its text.
        held.push_back(rip(("1.1.1." + std::to_string(i)).c_str(), 120, i));
        list.addRoute(held.back());
    }
    const auto order = [&list] {
        std::vector<CRoutingEntry*> walked;
        for (int i = 0; i < list.getRouteCount(); ++i)
            walked.push_back(list.getRouteAt(i));
        return walked;
    };
    EXPECT_EQ(order(), held);
    EXPECT_EQ(list.findRouteByNextHop(ip("1.1.1.6")), held[5]);
    EXPECT_EQ(list.findRouteByNextHop(ip("1.1.1.9")), nullptr);
    // Down to four (back inside the list) and below, then past four again: the order holds each time.
    for (int at : { 1, 4, 0 }) {
        // From hops .1 to .6, index 1 drops .2, index 4 then drops .6 and index 0 drops .1,
        // leaving .3, .4 and .5. The list deletes the route, so held just forgets the pointer.
        list.removeRoute(held[static_cast<std::size_t>(at)]);
        held.erase(held.begin() + at);
        EXPECT_EQ(order(), held);
    }
    EXPECT_EQ(list.findRouteByNextHop(ip("1.1.1.5")), held.back());
    EXPECT_EQ(list.findRouteByNextHop(ip("1.1.1.6")), nullptr);
    for (int i = 7; i <= 9; ++i) {
        held.push_back(rip(("1.1.1." + std::to_string(i)).c_str(), 120, i));
        list.addRoute(held.back());
    }
    EXPECT_EQ(order(), held);
    // Three survivors and three new routes make six, so index 6 is the first one past the end.
    EXPECT_THROW(list.getRouteAt(6), std::out_of_range);
    list.removeAllRoutes(); // deletes every route: the leak check sees any left behind
    EXPECT_EQ(list.getRouteCount(), 0);
    EXPECT_EQ(list.findRouteByNextHop(ip("1.1.1.3")), nullptr);
}

} // namespace RoutesCases
