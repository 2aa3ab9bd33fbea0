/*
 * Holds what an EIGRP process knows of its destinations: a table of entries, each with its
 * candidate paths best first and a reply table for the active phase. A route enters through the
 * table, which finds or makes the entry for its network and mask; the entry then sorts its paths,
 * sets the feasible distance and successor count, and deletes paths that fail. Ownership runs from
 * table to entry to path to TLV copy, so a route handed in is already deleted when adding it
 * returns false. The hash index mirrors the entry list, so the two must change together.
 */
#include "engine/protocols/eigrp/EigrpTopology.h"

#include "engine/core/Exception.h"
#include "engine/protocols/eigrp/EigrpPacket.h"
#include "engine/protocols/eigrp/EigrpProcess.h"

#include <algorithm>

namespace Eigrp {

namespace {

// Lower distance first, then lower metric.
bool isBetter(const CEigrpRoutingEntry* a, const CEigrpRoutingEntry* b)
{
    // Strict on both counts: neither of two equal paths beats the other, so a scan keeps the one
    // it met first.
    return a->getAdminDistance() < b->getAdminDistance()
        || (a->getAdminDistance() == b->getAdminDistance() && a->getMetric() < b->getMetric());
}

} // namespace

CEigrpRoutingEntry::CEigrpRoutingEntry(const CEigrpInternal& tlv, Port::CPort* port, CEigrpProcess* process)
    : CRoutingEntry(kEigrp, tlv.getDestination(), CIpAddress::fromMaskBits(tlv.getPrefixLength()), 0,
        tlv.getNextHop(), port)
    , m_process(process)
{
    setOwner(process);
    // Needs m_process, set in the initializer list above, for the metric weights.
    setTlv(tlv);
    setAdminDistance(process ? process->getInternalDistance() : 90);
}

// Takes destination, mask and next hop from the other route's TLV, which must therefore not be
// null.
CEigrpRoutingEntry::CEigrpRoutingEntry(const CEigrpRoutingEntry& other)
    : CRoutingEntry(kEigrp, other.m_tlv->getDestination(), CIpAddress::fromMaskBits(other.m_tlv->getPrefixLength()),
        0, other.m_tlv->getNextHop(), other.getPort())
    , m_process(other.m_process)
{
    setOwner(other.getOwner());
    setTlv(*other.m_tlv);
    setAdminDistance(other.getAdminDistance());
}

CEigrpRoutingEntry::~CEigrpRoutingEntry()
{
    delete m_tlv;
}

CEigrpRoutingEntry* CEigrpRoutingEntry::copyPath() const
{
    CEigrpRoutingEntry* copy = cloneRoute();
    copy->setReportedDistance(m_reportedDistance);
    return copy;
}

// m_process stays this route's own, so the copied TLV is weighed by this route's process, not the
// other's. The reported distance is reset to the resulting metric.
void CEigrpRoutingEntry::copyFrom(const CEigrpRoutingEntry& other)
{
    setOwner(other.getOwner());
    setTlv(*other.m_tlv);
    setAdminDistance(other.getAdminDistance());
}

void CEigrpRoutingEntry::setTlv(const CEigrpInternal& tlv)
{
    // Cloned before the old TLV is deleted, because the argument may be this route's own TLV.
    auto* copy = static_cast<CEigrpInternal*>(tlv.clone());
    delete m_tlv;
    m_tlv = copy;
    const std::uint32_t metric = m_process ? m_process->metricOf(*m_tlv) : m_tlv->computeMetric(1, 0, 1, 0, 0);
    setMetric(metric);
    m_reportedDistance = metric;
    setCandidateDefault(m_tlv->getFlags() == CEigrpInternal::kCandidateDefault);
}

bool CEigrpRoutingEntry::isLearned() const
{
    return getNextHop().isValid() && getNextHop() != CIpAddress::nullAddress();
}

void CEigrpRoutingEntry::makeUnreachable()
{
    m_tlv->makeUnreachable();
    setMetric(CEigrpInternal::kUnreachable);
    m_reportedDistance = CEigrpInternal::kUnreachable;
}

CEigrpReplyTable::~CEigrpReplyTable()
{
    clear();
}

// Also runs on a table that stays in use, so the best reply has to go back to null. Neighbours are
// only forgotten, while the route copies are deleted.
void CEigrpReplyTable::clear()
{
    m_origins.clear();
    m_expected.clear();
    m_expectedCount = 0;
    m_activeSince = 0;
    delete m_bestReply;
    m_bestReply = nullptr;
    for (CEigrpRoutingEntry* heard : m_heard)
        delete heard;
    m_heard.clear();
}

void CEigrpReplyTable::setBestReply(const CEigrpRoutingEntry* route)
{
    // Copied first, so passing the current best reply back in works. Unlike hearPath, this copy
    // takes its reported distance from the TLV again.
    CEigrpRoutingEntry* copy = route ? route->cloneRoute() : nullptr;
    delete m_bestReply;
    m_bestReply = copy;
}

void CEigrpReplyTable::hearPath(const CEigrpRoutingEntry* route)
{
    if (!route)
        return;
    // Copied before any old path is deleted, since the route may be one of the heard paths itself.
    // Replacing in place keeps at most one path for each next hop, at its old position.
    CEigrpRoutingEntry* copy = route->copyPath();
    for (CEigrpRoutingEntry*& heard : m_heard) {
        if (heard->getNextHop() == route->getNextHop()) {
            delete heard;
            heard = copy;
            return;
        }
    }
    m_heard.push_back(copy);
}

void CEigrpReplyTable::forgetPathsVia(const CIpAddress& nextHop)
{
    for (auto it = m_heard.begin(); it != m_heard.end();) {
        if ((*it)->getNextHop() == nextHop) {
            delete *it;
            it = m_heard.erase(it);
        } else {
            ++it;
        }
    }
}

// The table still owns the result: it is gone once its next hop is heard again or forgotten, or
// the table is cleared.
const CEigrpRoutingEntry* CEigrpReplyTable::getBestHeardPath() const
{
    const CEigrpRoutingEntry* best = nullptr;
    for (const CEigrpRoutingEntry* heard : m_heard) {
        if (!best || isBetter(heard, best))
            best = heard;
    }
    return best;
}

bool CEigrpReplyTable::removeQueryOrigin(const CEigrpNeighbor* neighbor)
{
    // Takes out one occurrence only. Adding does not check for duplicates, so a neighbour added
    // twice has to be removed twice.
    const auto it = std::find(m_origins.begin(), m_origins.end(), neighbor);
    if (it == m_origins.end())
        return false;
    m_origins.erase(it);
    return true;
}

bool CEigrpReplyTable::removeExpectedReply(const CEigrpNeighbor* neighbor)
{
    // m_expectedCount is a separate figure and does not follow this removal.
    const auto it = std::find(m_expected.begin(), m_expected.end(), neighbor);
    if (it == m_expected.end())
        return false;
    m_expected.erase(it);
    return true;
}

CEigrpTopologyEntry::CEigrpTopologyEntry()
    : m_replyTable(new CEigrpReplyTable())
{
}

CEigrpTopologyEntry::~CEigrpTopologyEntry()
{
    delete m_replyTable;
    for (CEigrpRoutingEntry* path : m_paths)
        delete path;
}

bool CEigrpTopologyEntry::addEigrpRoutingEntry(CEigrpRoutingEntry* route)
{
    if (!route)
        return false;
    if (m_paths.empty()) {
        // The first path of an empty entry names its destination. The old network and mask are
        // saved because the table needs them to find the index slot this entry is leaving.
        const CIpAddress oldNetwork = m_network;
        const CIpAddress oldMask = m_mask;
        m_network = route->getNetwork();
        m_mask = route->getSubnetMask();
        if (m_table && (oldNetwork != m_network || oldMask != m_mask))
            m_table->rekey(this, oldNetwork, oldMask);
    }
    m_paths.push_back(route);
    // May delete the route, so nothing after this call may touch it.
    return recompute(route);
}

// Feasible distance and successor count keep their values until the next path is added. A path
// this entry does not hold is left alone, not deleted.
void CEigrpTopologyEntry::removeEigrpRoutingEntry(CEigrpRoutingEntry* route)
{
    const auto it = std::find(m_paths.begin(), m_paths.end(), route);
    if (it == m_paths.end())
        return;
    m_paths.erase(it);
    delete route;
}

void CEigrpTopologyEntry::throwOutOfBound()
{
    throw Util::CEngineException("CEigrpTopologyEntry::getEigrpRoutingEntryAt(): out of bound");
}

CEigrpRoutingEntry* CEigrpTopologyEntry::removeEigrpRoutingEntryAt(int index)
{
    if (index < 0 || index >= getEigrpRoutingEntryCount())
        throwOutOfBound();
    CEigrpRoutingEntry* path = m_paths[static_cast<std::size_t>(index)];
    // Only the pointer leaves the list; from here the caller has to delete the path.
    m_paths.erase(m_paths.begin() + index);
    return path;
}

// With variance 2 and paths of metric/reported distance 1000/1000, 1500/800 and 2500/900, the
// feasible distance is 1000 and the bound 2000. All three stay, but only the first two count as
// successors.
bool CEigrpTopologyEntry::recompute(const CEigrpRoutingEntry* added)
{
    for (std::size_t i = 0; i < m_paths.size(); ++i) {
        std::size_t best = i;
        for (std::size_t j = i + 1; j < m_paths.size(); ++j) {
            if (isBetter(m_paths[j], m_paths[best]))
                best = j;
        }
        if (best != i)
            std::swap(m_paths[i], m_paths[best]);
    }
    m_successorCount = 0;
    if (m_paths.empty()) {
        m_feasibleDistance = CEigrpInternal::kUnreachable;
        return false;
    }
    m_feasibleDistance = m_paths[0]->getMetric();
    const unsigned int distance = m_paths[0]->getAdminDistance();
    const CEigrpProcess* owner = m_paths[0]->getProcess();
    const std::uint32_t variance = owner ? owner->getVariance() : 1;
    // An unreachable best path ends the round early: no successors, and no path is dropped, not
    // even the added one.
    if (m_feasibleDistance == CEigrpInternal::kUnreachable)
        return true;
    const std::uint32_t bound = m_feasibleDistance * variance;
    std::size_t stop = 0;
    for (; stop < m_paths.size(); ++stop) {
        const CEigrpRoutingEntry* path = m_paths[stop];
        // Equality passes, because setTlv makes the reported distance equal to the metric and a
        // best path fresh from it must not fail against itself. The first path that fails ends the
        // scan and is dropped with all that follow it.
        if (path->getAdminDistance() > distance || path->getReportedDistance() > m_feasibleDistance)
            break;
        if (path->getMetric() <= bound)
            ++m_successorCount;
    }
    // A dropped path may still be in the routing table (a successor of an earlier round).
    bool kept = true;
    for (std::size_t i = stop; i < m_paths.size(); ++i) {
        if (m_paths[i] == added)
            kept = false;
        // Has to precede the delete, while the pointer still leads to a live path.
        if (CEigrpProcess* process = m_paths[i]->getProcess())
            process->unlinkPath(this, m_paths[i]);
        delete m_paths[i];
    }
    m_paths.resize(stop);
    return kept;
}

// Going passive wipes the reply table, so read the best reply and the heard paths before this
// call. Other states leave it untouched.
void CEigrpTopologyEntry::setState(int state)
{
    m_state = state;
    if (state == ePassive)
        m_replyTable->clear();
}

std::string CEigrpTopologyEntry::getStateCode() const
{
    static const char* const codes[] = { "P", "A", "U", "Q", "R" };
    // m_state is a plain int that setState does not check, so a number outside 0 to 4 gives an
    // empty string.
    return m_state >= 0 && m_state <= 4 ? codes[m_state] : std::string();
}

std::string CEigrpTopologyEntry::getStateName() const
{
    static const char* const names[] = { "Passive", "Active", "Update", "Query", "Reply" };
    return m_state >= 0 && m_state <= 4 ? names[m_state] : std::string();
}

CEigrpTopologyTable::SKey CEigrpTopologyTable::keyOf(const CIpAddress& network, const CIpAddress& mask)
{
    constexpr std::uint64_t valid = 1ull << 32;
    return { network.isValid() ? network.toInt() | valid : 0, mask.isValid() ? mask.toInt() | valid : 0 };
}

void CEigrpTopologyTable::reindex(const SKey& key)
{
    for (CEigrpTopologyEntry* entry : m_entries) {
        if (keyOf(entry->getNetwork(), entry->getSubnetMask()) == key) {
            m_index[key] = entry;
            return;
        }
    }
    m_index.erase(key);
}

// Call it after the entry has left m_entries, or reindex would find it again, and before it is
// deleted, because its network and mask are read here.
void CEigrpTopologyTable::unindex(const CEigrpTopologyEntry* entry)
{
    const SKey key = keyOf(entry->getNetwork(), entry->getSubnetMask());
    const auto it = m_index.find(key);
    // Another entry of the same destination further down the list takes over.
    if (it != m_index.end() && it->second == entry)
        reindex(key);
}

void CEigrpTopologyTable::clear()
{
    // The list is moved out first, so the table is already empty while its entries are being
    // destroyed.
    std::vector<CEigrpTopologyEntry*> gone = std::move(m_entries);
    m_entries.clear();
    m_index.clear();
    for (CEigrpTopologyEntry* entry : gone)
        delete entry;
}

void CEigrpTopologyTable::addEntry(CEigrpTopologyEntry* entry)
{
    if (!entry)
        return;
    m_entries.push_back(entry);
    // From now on the entry reports a change of its destination through rekey.
    entry->m_table = this;
    // An earlier entry of the same destination stays the one found.
    m_index.emplace(keyOf(entry->getNetwork(), entry->getSubnetMask()), entry);
}

void CEigrpTopologyTable::removeEntry(CEigrpTopologyEntry* entry)
{
    const auto it = std::find(m_entries.begin(), m_entries.end(), entry);
    if (it == m_entries.end())
        return;
    m_entries.erase(it);
    unindex(entry);
    delete entry;
}

CEigrpTopologyEntry* CEigrpTopologyTable::getEntryAt(int index) const
{
    if (index < 0 || index >= getEntryCount())
        throw Util::CEngineException("CEigrpTopologyTable::getEntryAt(): out of bound");
    return m_entries[static_cast<std::size_t>(index)];
}

void CEigrpTopologyTable::removeEntryAt(int index)
{
    if (index < 0 || index >= getEntryCount())
        throw Util::CEngineException("CEigrpTopologyTable::removeEntryAt(): out of bound");
    CEigrpTopologyEntry* entry = m_entries[static_cast<std::size_t>(index)];
    m_entries.erase(m_entries.begin() + index);
    unindex(entry);
    delete entry;
}

CEigrpTopologyEntry* CEigrpTopologyTable::findEntry(const CIpAddress& network, const CIpAddress& mask) const
{
    // An exact match on network and mask, not a longest-prefix lookup.
    const auto it = m_index.find(keyOf(network, mask));
    return it == m_index.end() ? nullptr : it->second;
}

bool CEigrpTopologyTable::contains(const CEigrpTopologyEntry* entry) const
{
    // Compares pointers without reading the entry, so it can tell whether a remembered pointer is
    // still in the table.
    return std::find(m_entries.begin(), m_entries.end(), entry) != m_entries.end();
}

void CEigrpTopologyTable::rekey(CEigrpTopologyEntry* entry, const CIpAddress& oldNetwork, const CIpAddress& oldMask)
{
    if (entry->m_table != this)
        return;
    const SKey oldKey = keyOf(oldNetwork, oldMask);
    const auto it = m_index.find(oldKey);
    if (it != m_index.end() && it->second == entry)
        reindex(oldKey);
    // The entry already carries its new destination. The list is searched rather than the entry
    // stored directly, because an earlier entry with the same destination keeps precedence.
    reindex(keyOf(entry->getNetwork(), entry->getSubnetMask()));
}

bool CEigrpTopologyTable::addRoute(CEigrpRoutingEntry* route)
{
    if (!route)
        return false;
    if (CEigrpTopologyEntry* entry = findEntry(route->getNetwork(), route->getSubnetMask()))
        return entry->addEigrpRoutingEntry(route);
    auto* entry = new CEigrpTopologyEntry();
    // The path goes in before the entry is indexed, since it supplies the network and mask for the
    // key. The entry joins the table even if the path was dropped.
    const bool kept = entry->addEigrpRoutingEntry(route);
    addEntry(entry);
    return kept;
}

} // namespace Eigrp
