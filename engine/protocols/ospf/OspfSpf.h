#pragma once

#include "engine/core/IpAddress.h"
#include "engine/protocols/routing/RoutingEntry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <string>
#include <vector>

namespace Ospf {

class COspfArea;
class COspfLSA;
class COspfProcess;

struct COspfVertexKey
{
    std::uint8_t kind = 0;
    CIpAddress id;
    bool operator==(const COspfVertexKey& other) const { return kind == other.kind && id == other.id; }
    bool operator<(const COspfVertexKey& other) const
    {
        return kind != other.kind ? kind < other.kind : id.toInt() < other.id.toInt();
    }
};

struct COspfNextHop
{
    CIpAddress address; // not valid for a directly attached network
    std::string portName;
    bool operator==(const COspfNextHop& other) const
    {
        return address == other.address && address.isValid() == other.address.isValid() && portName == other.portName;
    }
};

// Adds the next hop unless an equal one is listed.
void addNextHop(std::vector<COspfNextHop>& list, const COspfNextHop& hop);

// Copies of a vertex share its LSA. A run's vertices point at the database's own LSAs, which nothing changes
// while the run lasts; results keep no LSA.
class COspfVertex
{
public:
    COspfVertex() = default;
    COspfVertex(std::uint8_t kind, const CIpAddress& id, const COspfLSA* lsa);
    COspfVertex(std::uint8_t kind, const CIpAddress& id, std::shared_ptr<const COspfLSA> lsa);
    COspfVertex(const COspfVertex&) = default;
    COspfVertex(COspfVertex&&) = default;
    COspfVertex& operator=(const COspfVertex&) = default;
    COspfVertex& operator=(COspfVertex&&) = default;
    ~COspfVertex();

    COspfVertexKey key() const { return { kind, id }; }

    std::uint8_t kind = 1;
    CIpAddress id;
    std::shared_ptr<const COspfLSA> lsa;
    std::vector<COspfNextHop> nextHops;
    std::uint32_t distance = 0;
    std::string portName;
    bool candidate = false; // on the candidate list of a run
    bool inTree = false;
};

struct COspfSpfResult
{
    std::uint8_t kind = 1; // 1 AS boundary router, 2 network
    CIpAddress destination;
    CIpAddress mask;
    std::uint8_t external = 0;
    std::uint32_t distance = 0;
    std::uint32_t forwardMetric = 0;
    CIpAddress sourceRouter;
    std::vector<COspfNextHop> nextHops;

    int getNextHopCount() const { return static_cast<int>(nextHops.size()); }
    COspfNextHop getNextHop(int index) const { return nextHops.at(static_cast<std::size_t>(index)); }
};

// One shortest-path run over an area's database, rooted at this router.
class COspfSpf
{
public:
    explicit COspfSpf(COspfArea* area);
    ~COspfSpf();

    void prepare();
    void run();
    int getResultCount() const { return static_cast<int>(m_results.size()); }
    COspfSpfResult getResultAt(int index) const { return m_results.at(static_cast<std::size_t>(index)); }
    const COspfSpfResult& resultAt(int index) const { return m_results.at(static_cast<std::size_t>(index)); }

private:
    void relax(const COspfVertex& v, const COspfVertexKey& w, std::uint32_t cost);
    // The network result of the destination, or null.
    COspfSpfResult* findNetworkResult(const CIpAddress& destination);
    void addNetworkResult(const COspfSpfResult& result);
    int linkBack(const COspfVertex& v, const COspfVertex& w) const;
    void nextHopsThrough(const COspfVertex& v, COspfVertex& w, int link);
    bool isRoot(const COspfVertex& v) const;
    bool debugging() const;
    void stubStage();
    void externalStage();
    void debug(const std::string& text) const;

    COspfArea* m_area; // not owned
    COspfVertex m_root;
    // Candidates and the tree point into m_vertices, whose entries never move.
    std::map<COspfVertexKey, COspfVertex> m_vertices;
    std::vector<COspfVertex*> m_candidates;
    std::vector<const COspfVertex*> m_tree;
    std::vector<COspfSpfResult> m_results;
    std::unordered_map<std::uint32_t, std::size_t> m_networkResults; // destination to its network result
};

// An 'O' route: one next hop of one result of an area's calculation.
class COspfRoutingEntry : public Routing::CRoutingEntry
{
public:
    COspfRoutingEntry(COspfProcess* process, COspfArea* area, const COspfSpfResult& result, int nextHop);
    COspfRoutingEntry(const COspfRoutingEntry& other);

    COspfRoutingEntry* clone() const override { return new COspfRoutingEntry(*this); }
    COspfArea* getArea() const { return m_area; }
    std::uint32_t getForwardMetric() const { return m_forwardMetric; }
    CIpAddress getSourceRouter() const { return m_sourceRouter; }

private:
    COspfArea* m_area; // not owned
    std::uint32_t m_forwardMetric = 0;
    CIpAddress m_sourceRouter;
};

} // namespace Ospf
