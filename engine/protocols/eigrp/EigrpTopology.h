#pragma once

#include "engine/core/IpAddress.h"
#include "engine/protocols/routing/RoutingEntry.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Eigrp {

class CEigrpInternal;
class CEigrpNeighbor;
class CEigrpProcess;
class CEigrpTopologyTable;

// An EIGRP path ('D'): a route built from a route TLV, of which it keeps its own copy, with the distance the
// neighbour reported.
class CEigrpRoutingEntry : public Routing::CRoutingEntry
{
public:
    CEigrpRoutingEntry(const CEigrpInternal& tlv, Port::CPort* port, CEigrpProcess* process);
    CEigrpRoutingEntry(const CEigrpRoutingEntry& other);
    ~CEigrpRoutingEntry() override;

    CRoutingEntry* clone() const override { return new CEigrpRoutingEntry(*this); }
    CEigrpRoutingEntry* cloneRoute() const { return new CEigrpRoutingEntry(*this); }

    // A copy that keeps the reported distance (the copy constructor recomputes it from the TLV).
    CEigrpRoutingEntry* copyPath() const;
    void copyFrom(const CEigrpRoutingEntry& other);
    // Keeps a copy; metric and reported distance become its metric with the owner's weights.
    void setTlv(const CEigrpInternal& tlv);
    CEigrpInternal* getTlv() const { return m_tlv; }
    std::uint32_t getReportedDistance() const { return m_reportedDistance; }
    void setReportedDistance(std::uint32_t distance) { m_reportedDistance = distance; }
    CEigrpProcess* getProcess() const { return m_process; }
    // A valid next hop other than 0.0.0.0.
    bool isLearned() const;
    // Makes the path unreachable: bandwidth 0, delay, metric and reported distance all ones.
    void makeUnreachable();

private:
    CEigrpInternal* m_tlv = nullptr; // owned
    std::uint32_t m_reportedDistance = 0;
    CEigrpProcess* m_process;
};

// The bookkeeping of one active destination.
class CEigrpReplyTable
{
public:
    CEigrpReplyTable() = default;
    ~CEigrpReplyTable();
    CEigrpReplyTable(const CEigrpReplyTable&) = delete;
    CEigrpReplyTable& operator=(const CEigrpReplyTable&) = delete;

    void clear();
    // A copy becomes the best reply.
    void setBestReply(const CEigrpRoutingEntry* route);
    CEigrpRoutingEntry* getBestReply() const { return m_bestReply; }
    // The latest path heard through each next hop while the destination is active, from replies, updates
    // and queries alike: the active phase ends on what the neighbours said last, not on an older reply. A
    // copy replaces the one through the same next hop.
    void hearPath(const CEigrpRoutingEntry* route);
    // The next hop is gone: nothing it said counts any more.
    void forgetPathsVia(const CIpAddress& nextHop);
    const std::vector<CEigrpRoutingEntry*>& getHeardPaths() const { return m_heard; }
    // The best heard path, the first of equals; null when none was heard.
    const CEigrpRoutingEntry* getBestHeardPath() const;
    void addQueryOrigin(CEigrpNeighbor* neighbor) { m_origins.push_back(neighbor); }
    void addExpectedReply(CEigrpNeighbor* neighbor) { m_expected.push_back(neighbor); }
    bool removeQueryOrigin(const CEigrpNeighbor* neighbor);
    bool removeExpectedReply(const CEigrpNeighbor* neighbor);
    const std::vector<CEigrpNeighbor*>& getQueryOrigins() const { return m_origins; }
    const std::vector<CEigrpNeighbor*>& getExpectedReplies() const { return m_expected; }
    void setExpectedCount(std::uint32_t count) { m_expectedCount = count; }
    std::uint32_t getExpectedCount() const { return m_expectedCount; }
    void setActiveSince(std::uint64_t time) { m_activeSince = time; }
    std::uint64_t getActiveSince() const { return m_activeSince; }

private:
    std::vector<CEigrpNeighbor*> m_origins; // not owned
    std::vector<CEigrpNeighbor*> m_expected; // not owned
    std::uint32_t m_expectedCount = 0;
    CEigrpRoutingEntry* m_bestReply = nullptr; // owned
    std::vector<CEigrpRoutingEntry*> m_heard; // owned
    std::uint64_t m_activeSince = 0;
};

// One destination: its paths best first, the feasible distance and how many of the first paths are
// successors.
class CEigrpTopologyEntry
{
public:
    enum EState : int { ePassive = 0, eActive = 1, eUpdate = 2, eQuery = 3, eReply = 4 };

    CEigrpTopologyEntry();
    ~CEigrpTopologyEntry();
    CEigrpTopologyEntry(const CEigrpTopologyEntry&) = delete;
    CEigrpTopologyEntry& operator=(const CEigrpTopologyEntry&) = delete;

    // Takes the path over and recomputes; false when the path was not feasible and is gone.
    bool addEigrpRoutingEntry(CEigrpRoutingEntry* route);
    void removeEigrpRoutingEntry(CEigrpRoutingEntry* route);
    int getEigrpRoutingEntryCount() const { return static_cast<int>(m_paths.size()); }
    CEigrpRoutingEntry* getEigrpRoutingEntryAt(int index) const
    {
        if (index < 0 || index >= getEigrpRoutingEntryCount())
            throwOutOfBound();
        return m_paths[static_cast<std::size_t>(index)];
    }
    // Hands the path back to the caller without recomputing.
    CEigrpRoutingEntry* removeEigrpRoutingEntryAt(int index);

    void setState(int state);
    int getState() const { return m_state; }
    bool isActive() const { return m_state == eActive; }
    std::string getStateCode() const;
    std::string getStateName() const;
    const CIpAddress& getNetwork() const { return m_network; }
    const CIpAddress& getSubnetMask() const { return m_mask; }
    std::uint32_t getFeasibleDistance() const { return m_feasibleDistance; }
    std::uint32_t getSuccessorCount() const { return m_successorCount; }
    bool isChanging() const { return m_changing; }
    void setChanging(bool changing) { m_changing = changing; }
    CEigrpReplyTable* getReplyTable() const { return m_replyTable; }

private:
    friend class CEigrpTopologyTable;
    [[noreturn]] static void throwOutOfBound();
    // Sorts the paths and drops those that are not feasible; false when the given one is among them.
    bool recompute(const CEigrpRoutingEntry* added = nullptr);

    int m_state = ePassive;
    CIpAddress m_network;
    CIpAddress m_mask;
    std::uint32_t m_feasibleDistance = 0xFFFFFFFFu;
    std::uint32_t m_successorCount = 0;
    std::vector<CEigrpRoutingEntry*> m_paths; // owned
    bool m_changing = false;
    CEigrpReplyTable* m_replyTable; // owned
    // The table that finds this entry by its network and mask, told when they change.
    CEigrpTopologyTable* m_table = nullptr;
};

// The destinations of one process, in the order they were first learned.
class CEigrpTopologyTable
{
public:
    CEigrpTopologyTable() = default;
    ~CEigrpTopologyTable() { clear(); }
    CEigrpTopologyTable(const CEigrpTopologyTable&) = delete;
    CEigrpTopologyTable& operator=(const CEigrpTopologyTable&) = delete;

    void clear();
    void addEntry(CEigrpTopologyEntry* entry);
    void removeEntry(CEigrpTopologyEntry* entry);
    int getEntryCount() const { return static_cast<int>(m_entries.size()); }
    CEigrpTopologyEntry* getEntryAt(int index) const;
    void removeEntryAt(int index);
    CEigrpTopologyEntry* findEntry(const CIpAddress& network, const CIpAddress& mask) const;
    bool contains(const CEigrpTopologyEntry* entry) const;
    // Into the entry of its network and mask, made when there is none; false when the path is gone.
    bool addRoute(CEigrpRoutingEntry* route);
    // The entry took a new network or mask: it is found by them from now on.
    void rekey(CEigrpTopologyEntry* entry, const CIpAddress& oldNetwork, const CIpAddress& oldMask);

private:
    // A network and mask as one value; two addresses that are not valid are the same whatever their numbers.
    struct SKey
    {
        std::uint64_t network;
        std::uint64_t mask;
        bool operator==(const SKey& other) const { return network == other.network && mask == other.mask; }
    };
    struct SKeyHash
    {
        std::size_t operator()(const SKey& key) const
        {
            return static_cast<std::size_t>((key.network * 0x9E3779B97F4A7C15ull) ^ (key.mask * 0xC2B2AE3D27D4EB4Full));
        }
    };
    static SKey keyOf(const CIpAddress& network, const CIpAddress& mask);
    // Points the key at its first entry in the list, or drops it when none is left.
    void reindex(const SKey& key);
    void unindex(const CEigrpTopologyEntry* entry);

    std::vector<CEigrpTopologyEntry*> m_entries; // owned, the order the listings show
    // Each network and mask to the first entry in the list that has them.
    std::unordered_map<SKey, CEigrpTopologyEntry*, SKeyHash> m_index;
};

} // namespace Eigrp
