/*
 * Computes the shortest paths of one OSPF area with Dijkstra's algorithm and builds the routing
 * entries that carry the results. prepare() must come first: it turns the area's database into a
 * map of vertices and puts this router's own LSA on the candidate list. run() then moves vertices
 * from the candidates into the tree nearest first, with relax() offering each neighbour a distance
 * and nextHopsThrough() deriving how to reach it. Stub networks and external defaults are worked
 * out afterwards, since they need the finished tree. The candidate and tree lists hold pointers
 * into the vertex map, so that map must not lose entries while they are in use.
 */
#include "engine/protocols/ospf/OspfSpf.h"

#include "engine/core/TypeCast.h"
#include "engine/devices/Device.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/ospf/OspfArea.h"
#include "engine/protocols/ospf/OspfDatabase.h"
#include "engine/protocols/ospf/OspfLsa.h"
#include "engine/protocols/ospf/OspfMainProcess.h"
#include "engine/protocols/ospf/OspfProcess.h"

#include <algorithm>

namespace Ospf {

// Keeps equal-cost hop lists free of duplicates, as two paths of the same cost often leave through
// the same neighbour. Order of discovery is kept.
void addNextHop(std::vector<COspfNextHop>& list, const COspfNextHop& hop)
{
    if (std::find(list.begin(), list.end(), hop) == list.end())
        list.push_back(hop);
}

// ---- vertices ----

COspfVertex::COspfVertex(std::uint8_t kind_, const CIpAddress& id_, const COspfLSA* lsa_)
    : kind(kind_)
    , id(id_)
    , lsa(lsa_ ? lsa_->clone() : nullptr)
{
}

// Shares the given LSA, where the constructor above clones it. stubStage() relies on this to build
// a temporary vertex per stub link without copying the LSA.
COspfVertex::COspfVertex(std::uint8_t kind_, const CIpAddress& id_, std::shared_ptr<const COspfLSA> lsa_)
    : kind(kind_)
    , id(id_)
    , lsa(std::move(lsa_))
{
}

COspfVertex::~COspfVertex() = default;

// ---- the computation ----

COspfSpf::COspfSpf(COspfArea* area)
    : m_area(area)
{
}

COspfSpf::~COspfSpf() = default;

// Without a main process debugging counts as off. Callers test this before they build a message,
// so the strings cost nothing while debugging is off.
bool COspfSpf::debugging() const
{
    const COspfMainProcess* main = m_area->getProcess()->getMainProcess();
    return main && main->isSpfDebugOn();
}

void COspfSpf::debug(const std::string& text) const
{
    m_area->getProcess()->debug(debugging(), text);
}

// Compares kind as well as ID, because a network's link state ID may have the same value as a
// router ID. Until prepare() has found this router's own LSA, the root ID decides through
// isValid().
bool COspfSpf::isRoot(const COspfVertex& v) const
{
    return m_root.id.isValid() && v.kind == m_root.kind && v.id == m_root.id;
}

// The pointer goes into m_results, so it holds only until the next result is appended.
COspfSpfResult* COspfSpf::findNetworkResult(const CIpAddress& destination)
{
    const auto it = m_networkResults.find(destination.toInt());
    return it == m_networkResults.end() ? nullptr : &m_results[it->second];
}

// The index is taken before the push, so it names the slot the result is about to fill. Indexes
// are stored because growth of the vector would move the elements. Router results bypass this
// function and therefore can't be found by findNetworkResult().
void COspfSpf::addNetworkResult(const COspfSpfResult& result)
{
    m_networkResults.emplace(result.destination.toInt(), m_results.size());
    m_results.push_back(result);
}

void COspfSpf::prepare()
{
    if (debugging())
        debug(" OSPF: running SPF for area " + m_area->getAreaId().toString() + ", SPF-type Full");
    if (debugging())
        debug(" OSPF: Initializing to run spf");
    if (debugging())
        debug("  OSPF - spf_intra() - rebuilding the tree");
    const COspfDatabase& database = m_area->getDatabase();
    const CIpAddress routerId = m_area->getProcess()->getRouterId();
    // Not owned: the database keeps its LSAs for the run.
    const auto borrowed = [](const COspfLSA& lsa) {
        // Aliasing an empty shared_ptr gives a pointer with no owner and no count: destroying or
        // copying a vertex never touches the LSA. The database must therefore leave these LSAs in
        // place until the run is over.
        return std::shared_ptr<const COspfLSA>(std::shared_ptr<const COspfLSA>(), &lsa);
    };
    std::vector<COspfVertexKey> roots;
    for (int i = 0; i < database.getRouterLsaCount(); ++i) {
        const COspfLSA& lsa = database.getLsaAt(kRouterLsa, i);
        COspfVertex vertex(kRouterLsa, lsa.getAdvertisingRouter(), borrowed(lsa));
        // The root is this router's own LSA. m_root gets a copy before the vertex is moved into
        // the map; isRoot() needs just its kind and ID.
        if (lsa.getAdvertisingRouter() == routerId) {
            roots.push_back(vertex.key());
            m_root = vertex;
        }
        m_vertices[vertex.key()] = std::move(vertex);
    }
    for (int i = 0; i < database.getNetworkLsaCount(); ++i) {
        const COspfLSA& lsa = database.getLsaAt(kNetworkLsa, i);
        COspfVertex vertex(kNetworkLsa, lsa.getLinkStateId(), borrowed(lsa));
        m_vertices[vertex.key()] = std::move(vertex);
    }
    for (int i = 0; i < database.getAsExternalLsaCount(); ++i) {
        const COspfLSA& lsa = database.getLsaAt(kAsExternalLsa, i);
        // Externals are keyed by the advertising router, not by link state ID, so one vertex
        // stands for each advertiser and the last LSA read takes the place.
        COspfVertex vertex(kAsExternalLsa, lsa.getAdvertisingRouter(), borrowed(lsa));
        m_vertices[vertex.key()] = std::move(vertex);
    }
    // Seeding waits until the map is filled, so the pointers name the final elements. If this
    // router has no router LSA, there is no candidate, the tree stays empty and the run yields no
    // results.
    for (const COspfVertexKey& key : roots) {
        COspfVertex& root = m_vertices[key];
        root.candidate = true;
        m_candidates.push_back(&root);
    }
}

// Takes the nearest candidate each time round. Costs are unsigned, so a vertex that enters the
// tree has its final distance and relax() need not look at it again.
void COspfSpf::run()
{
    while (!m_candidates.empty()) {
        std::size_t best = 0;
        for (std::size_t j = 1; j < m_candidates.size(); ++j) {
            const COspfVertex& c = *m_candidates[j];
            const COspfVertex& b = *m_candidates[best];
            // On equal distance a network goes before a router. A network reaches its routers at
            // cost 0, so with both at 10 the network can still add its next hops to the router,
            // which would be too late once the router was in the tree. Other ties go to the
            // earlier list entry.
            if (c.distance < b.distance || (c.distance == b.distance && c.kind == kNetworkLsa && b.kind == kRouterLsa))
                best = j;
        }
        COspfVertex& next = *m_candidates[best];
        m_candidates.erase(m_candidates.begin() + static_cast<std::ptrdiff_t>(best));
        next.candidate = false;
        next.inTree = true;
        m_tree.push_back(&next);
        const COspfVertex& v = next;
        if (!v.lsa)
            continue;

        if (v.kind == kNetworkLsa) {
            const auto& network = static_cast<const COspfNetworkLSA&>(*v.lsa);
            COspfSpfResult result;
            result.kind = 2;
            result.mask = network.getNetworkMask();
            result.destination = v.id & result.mask;
            result.sourceRouter = network.getLinkStateId();
            result.nextHops = v.nextHops;
            result.distance = v.distance;
            // Vertices arrive in ascending distance, so the first result for a destination is
            // already the nearest and a later one is not needed.
            if (!findNetworkResult(result.destination))
                addNetworkResult(result);
            if (debugging())
                debug("  It is a network LSA " + v.id.toString() + " Router Count "
                    + std::to_string(network.getAttachedRouterCount()));
            for (int j = 0; j < network.getAttachedRouterCount(); ++j) {
                if (debugging())
                    debug("   Processing router " + std::to_string(j) + ", id " + network.getAttachedRouter(j).toString());
                // Leaving a network costs nothing; the cost was paid on the link from a router
                // into it.
                relax(v, { kRouterLsa, network.getAttachedRouter(j) }, 0);
            }
        } else if (v.kind == kRouterLsa) {
            const auto& router = static_cast<const COspfRouterLSA&>(*v.lsa);
            // A boundary router gets a result of kind 1, which is not a route to a network:
            // externalStage() looks it up to learn the distance and next hops towards the
            // advertiser of an external LSA.
            if (router.isAsBoundaryRouter()) {
                COspfSpfResult result;
                result.kind = 1;
                result.destination = router.getAdvertisingRouter();
                result.sourceRouter = router.getLinkStateId();
                result.nextHops = v.nextHops;
                result.distance = v.distance;
                m_results.push_back(result);
            }
            if (debugging())
                debug("  It is a router LSA " + v.id.toString() + " Link Count " + std::to_string(router.getLinkCount()));
            for (int i = 0; i < router.getLinkCount(); ++i) {
                const COspfRouterLink link = router.getLink(i);
                if (debugging())
                    debug("   Processing link " + std::to_string(i) + ", id " + link.getLinkId().toString() + ", link data "
                        + link.getLinkData().toString() + ", type " + std::to_string(link.getType()));
                // Stub links lead to no vertex, so they are passed over here and handled by
                // stubStage().
                if (link.getType() == COspfRouterLink::kTransit)
                    relax(v, { kNetworkLsa, link.getLinkId() }, link.getMetric());
                else if (link.getType() == COspfRouterLink::kPointToPoint || link.getType() == COspfRouterLink::kVirtual)
                    relax(v, { kRouterLsa, link.getLinkId() }, link.getMetric());
            }
        }
    }
    // The order matters: stub links need the final distances of the tree, and the external stage
    // needs the boundary router results collected above.
    stubStage();
    externalStage();
}

// Checks that w also points to v, so a link reported by one side alone is not used. The result is
// the position in w's LSA, an attached router index for a network or a link index for a router,
// and -1 for no match. nextHopsThrough() uses the link index to read the neighbour's interface
// address.
int COspfSpf::linkBack(const COspfVertex& v, const COspfVertex& w) const
{
    if (w.kind == kNetworkLsa) {
        if (v.kind == kNetworkLsa)
            return -1;
        const auto& network = static_cast<const COspfNetworkLSA&>(*w.lsa);
        for (int j = 0; j < network.getAttachedRouterCount(); ++j) {
            if (network.getAttachedRouter(j) == v.lsa->getAdvertisingRouter())
                return j;
        }
        return -1;
    }
    if (w.kind != kRouterLsa)
        return -1;
    const auto& router = static_cast<const COspfRouterLSA&>(*w.lsa);
    for (int i = 0; i < router.getLinkCount(); ++i) {
        const COspfRouterLink link = router.getLink(i);
        if (link.getLinkId() != v.lsa->getLinkStateId())
            continue;
        const bool pointToPoint
            = link.getType() == COspfRouterLink::kPointToPoint || link.getType() == COspfRouterLink::kVirtual;
        // The link type must suit the kind of v, since a matching link ID alone could be a router
        // ID in one case and a network's link state ID in the other.
        if ((pointToPoint && v.kind == kRouterLsa) || (link.getType() == COspfRouterLink::kTransit && v.kind == kNetworkLsa))
            return i;
    }
    return -1;
}

// Offers w a path through v. With v at 10 and a cost of 5 the offer is 15: a w held at 20 drops to
// 15 and loses its old next hops, one at 15 gains v's next hops beside its own, and one at 12
// stays as it is. Missing, aged-out or one-sided neighbours are ignored.
void COspfSpf::relax(const COspfVertex& v, const COspfVertexKey& key, std::uint32_t cost)
{
    const auto found = m_vertices.find(key);
    if (found == m_vertices.end() || !found->second.lsa)
        return;
    COspfVertex& w = found->second;
    if (w.lsa->getAge() >= kMaxAge)
        return;
    const int link = linkBack(v, w);
    if (link < 0) {
        if (debugging())
            debug("    No Link Back");
        return;
    }
    if (w.inTree) {
        if (debugging())
            debug("    Already in SPF Tree");
        return;
    }
    const std::uint32_t distance = v.distance + cost;
    if (!w.candidate) {
        // The distance is set before the next hops are derived, because the debug text there
        // prints it.
        w.distance = distance;
        nextHopsThrough(v, w, link);
        if (debugging())
            debug(" OSPF: putting LSA on the clist LSID " + w.lsa->getLinkStateId().toString() + ", Type "
                + std::to_string(w.lsa->getType()) + ", Adv Rtr. " + w.lsa->getAdvertisingRouter().toString());
        w.candidate = true;
        m_candidates.push_back(&w);
        return;
    }
    const std::uint32_t old = w.distance;
    const auto numbers = [&] { return std::to_string(distance) + " olddist " + std::to_string(old); };
    if (old < distance) {
        if (debugging())
            debug("   Ignore newdist " + numbers());
    } else if (old == distance) {
        if (debugging())
            debug("   Same newdist " + numbers());
        nextHopsThrough(v, w, link);
    } else {
        if (debugging())
            debug("   New newdist " + numbers());
        w.distance = distance;
        w.nextHops.clear();
        nextHopsThrough(v, w, link);
        // A shorter path puts the candidate last, which decides among equal distances.
        m_candidates.erase(std::find(m_candidates.begin(), m_candidates.end(), &w));
        m_candidates.push_back(&w);
    }
}

// Has three cases: v is the root, so the hop comes from a local port; v is a network the root is
// attached to, so w itself is the next hop; or a router lies between, so w inherits v's hops. It
// only adds to w's list, so a caller with a shorter path must clear it first.
void COspfSpf::nextHopsThrough(const COspfVertex& v, COspfVertex& w, int link)
{
    if (isRoot(v)) {
        if (debugging())
            debug("    Vertex V is root");
        CIpAddress a(0u);
        CIpAddress m(0u);
        // For a network the search uses the mask from its LSA. For a router m stays 0, which makes
        // the loop below compare under each port's own mask. The point-to-point link is the one
        // back to the root, so its link data is the neighbour's own address.
        if (w.kind == kNetworkLsa) {
            a = w.lsa->getLinkStateId();
            m = static_cast<const COspfNetworkLSA&>(*w.lsa).getNetworkMask();
        } else if (w.kind == kRouterLsa) {
            const COspfRouterLink l = static_cast<const COspfRouterLSA&>(*w.lsa).getLink(link);
            if (l.getType() == COspfRouterLink::kStub)
                a = l.getLinkId();
            else if (l.getType() == COspfRouterLink::kPointToPoint)
                a = l.getLinkData();
        }
        for (int i = 0; i < m_area->getPortCount(); ++i) {
            const Port::CRouterPort* port = m_area->getPortAt(i);
            const CIpAddress portMask = port->getSubnetMask();
            const std::uint32_t p = port->getIpAddress().toInt() & portMask.toInt();
            COspfNextHop hop;
            // A neighbour address ending in .2 and a port ending in .1 with a /30 mask both reduce
            // to .0, so the port matches and the neighbour becomes the gateway. For a network only
            // the port name is filled in, as it is directly connected. The first matching port
            // ends the search.
            if (m.toInt() == 0) {
                if (p != (a.toInt() & portMask.toInt()))
                    continue;
                hop.address = a;
            } else if (p != (a.toInt() & m.toInt())) {
                continue;
            }
            hop.portName = port->getName();
            addNextHop(w.nextHops, hop);
            w.portName = hop.portName;
            if (debugging())
                debug("    Add better path to LSA ID " + w.id.toString() + ", gateway " + port->getIpAddress().toString()
                    + ", dist " + std::to_string(w.distance));
            return;
        }
        return;
    }
    bool rootAttached = false;
    if (v.kind == kNetworkLsa && v.lsa) {
        const auto& network = static_cast<const COspfNetworkLSA&>(*v.lsa);
        for (int j = 0; j < network.getAttachedRouterCount() && !rootAttached; ++j)
            rootAttached = m_root.id.isValid() && network.getAttachedRouter(j) == m_root.id;
    }
    if (rootAttached) {
        if (debugging())
            debug("    Vertex V is network and directly connected to root");
        if (w.kind == kRouterLsa) {
            const auto& router = static_cast<const COspfRouterLSA&>(*w.lsa);
            for (int i = 0; i < router.getLinkCount(); ++i) {
                const COspfRouterLink l = router.getLink(i);
                if (l.getType() != COspfRouterLink::kTransit || l.getLinkId() != v.id)
                    continue;
                // The link data is w's interface address on the shared network, which the root can
                // reach directly. The port is the one recorded on v when the root reached it.
                addNextHop(w.nextHops, { l.getLinkData(), v.portName });
                w.portName = v.portName;
                if (debugging())
                    debug("    Add path: next-hop " + l.getLinkData().toString() + ", interface " + v.portName);
            }
        }
        return;
    }
    if (debugging())
        debug("    At least one intervening router");
    if (debugging())
        debug("    Next hop count for V=" + std::to_string(v.nextHops.size()));
    // Beyond the first hop the way out of this router doesn't change, so all equal-cost hops of v
    // carry over.
    for (const COspfNextHop& hop : v.nextHops)
        addNextHop(w.nextHops, hop);
}

// Adds the stub networks of each router in the tree. A total of 15 replaces a known result at 20,
// joins its next hops to one at 15 and is dropped against one at 10.
void COspfSpf::stubStage()
{
    for (const COspfVertex* tree : m_tree) {
        const COspfVertex& v = *tree;
        if (v.kind != kRouterLsa || !v.lsa)
            continue;
        const auto& router = static_cast<const COspfRouterLSA&>(*v.lsa);
        for (int j = 0; j < router.getLinkCount(); ++j) {
            const COspfRouterLink link = router.getLink(j);
            if (link.getType() != COspfRouterLink::kStub)
                continue;
            // Summed in 64 bits so that a large distance plus the metric can't wrap and pass for a
            // short path in the comparisons.
            const std::int64_t d = static_cast<std::int64_t>(v.distance) + link.getMetric();
            const CIpAddress network = link.getLinkId() & link.getLinkData();
            COspfSpfResult* found = findNetworkResult(network);
            if (found && static_cast<std::int64_t>(found->distance) < d)
                continue;
            // The temporary vertex carries v's own LSA, so index j names the stub link itself. If
            // v is the root, the link ID selects the local port; otherwise v's next hops are
            // inherited.
            COspfVertex w(kRouterLsa, v.lsa->getAdvertisingRouter(), v.lsa);
            w.distance = static_cast<std::uint32_t>(d);
            nextHopsThrough(v, w, j);
            if (found && static_cast<std::int64_t>(found->distance) == d) {
                for (const COspfNextHop& hop : w.nextHops)
                    addNextHop(found->nextHops, hop);
                continue;
            }
            COspfSpfResult result;
            result.kind = 2;
            result.mask = link.getLinkData();
            result.destination = network;
            result.sourceRouter = v.lsa->getLinkStateId();
            result.nextHops = w.nextHops;
            result.distance = static_cast<std::uint32_t>(d);
            // Overwriting in place keeps the index stored for this destination correct.
            if (found)
                *found = result;
            else
                addNetworkResult(result);
        }
    }
}

// Turns usable external LSAs into a single default route through the nearest advertiser, merging
// next hops when advertisers are equally far. The LSA's own metric is only tested for infinity;
// the choice rests on the distance to the boundary router. This router's own externals are left
// out.
void COspfSpf::externalStage()
{
    const CIpAddress routerId = m_area->getProcess()->getRouterId();
    const CIpAddress zero = CIpAddress::nullAddress();
    for (const auto& [key, vertex] : m_vertices) {
        const auto* external = Util::typeCast<const COspfAsExternalLSA>(vertex.lsa.get());
        if (!external || external->getAge() >= kMaxAge || external->getMetric() == kLsInfinity
            || external->getAdvertisingRouter() == routerId)
            continue;
        const auto boundary = std::find_if(m_results.begin(), m_results.end(), [&](const COspfSpfResult& r) {
            return r.kind == 1 && r.destination == external->getAdvertisingRouter();
        });
        // Without a boundary result the advertiser is not reachable in the tree, or its router LSA
        // doesn't mark it as one.
        if (boundary == m_results.end())
            continue;
        COspfSpfResult result;
        result.kind = 2;
        result.destination = zero;
        result.mask = zero;
        result.external = 1;
        result.sourceRouter = external->getAdvertisingRouter();
        result.distance = boundary->distance;
        result.nextHops = boundary->nextHops;
        // The external flag keeps this apart from a default destination learned inside the area,
        // which is neither merged nor replaced here.
        const auto existing = std::find_if(m_results.begin(), m_results.end(), [&](const COspfSpfResult& r) {
            return r.kind == 2 && r.external && r.destination.toInt() == 0;
        });
        if (existing == m_results.end()) {
            m_results.push_back(result);
        } else if (existing->distance > result.distance) {
            *existing = result;
        } else if (existing->distance == result.distance) {
            for (const COspfNextHop& hop : result.nextHops)
                addNextHop(existing->nextHops, hop);
        }
    }
    // Done last because the comparisons above need the path distance. With advertisers at 20 and
    // 30, the route ends up with forward metric 20 and distance 1.
    for (COspfSpfResult& result : m_results) {
        if (result.kind == 2 && result.external && result.destination.toInt() == 0) {
            result.forwardMetric = result.distance;
            result.distance = 1;
        }
    }
}

// ---- routes ----

COspfRoutingEntry::COspfRoutingEntry(
    COspfProcess* process, COspfArea* area, const COspfSpfResult& result, int nextHop)
    : Routing::CRoutingEntry(kOspf, result.destination, result.mask, static_cast<int>(result.distance), CIpAddress(),
        nullptr, COspfProcess::kDistance)
    , m_area(area)
    , m_forwardMetric(result.forwardMetric)
    , m_sourceRouter(result.sourceRouter)
{
    // One entry carries one next hop, so a result with several needs an entry for each index. An
    // index out of range leaves the entry without a next hop or port. Results hold port names, so
    // the port is looked up on the process's device, which is skipped if there is no process.
    setOwner(process);
    if (nextHop >= 0 && nextHop < result.getNextHopCount()) {
        const COspfNextHop hop = result.getNextHop(nextHop);
        setNextHop(hop.address);
        if (Device::CDevice* device = process ? process->getDevice() : nullptr)
            setPort(device->getPort(hop.portName));
    }
}

// The copy refers to the same area as the original; the area itself is not duplicated.
COspfRoutingEntry::COspfRoutingEntry(const COspfRoutingEntry& other)
    : Routing::CRoutingEntry(other)
    , m_area(other.m_area)
    , m_forwardMetric(other.m_forwardMetric)
    , m_sourceRouter(other.m_sourceRouter)
{
}

} // namespace Ospf
