#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Timer.h"
#include "engine/protocols/ospf/OspfLsa.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Port {
class CRouterPort;
}

namespace Ospf {

class COspfArea;
class COspfProcess;

// The link-state database of one area: router, network and AS-external LSAs,
// their ageing and refresh, this router's own origination and the route
// calculation that follows every change.
class COspfDatabase
{
public:
    static constexpr std::uint64_t kAgeingMs = 1000;
    static constexpr std::uint64_t kRouteCalculationMs = 5000;
    static constexpr std::uint16_t kRefreshAge = 1800;

    COspfDatabase(COspfProcess* process, COspfArea* area);
    ~COspfDatabase();
    COspfDatabase(const COspfDatabase&) = delete;
    COspfDatabase& operator=(const COspfDatabase&) = delete;

    int getLsaCount() const;
    std::uint32_t getChecksumSum() const;
    COspfLSAHeader getLsaHeaderAt(int index) const;
    // The LSA's index among the LSAs of its type, or -1.
    int findLsaIndex(std::uint8_t type, const CIpAddress& advertisingRouter, const CIpAddress& linkStateId) const;
    const COspfLSA* findLsaByRequest(const COspfLSR& request) const;
    const COspfLSA* findLsaByHeader(const COspfLSAHeader& header) const;
    const COspfLSA* findLsa(const COspfLSA& lsa) const;
    const COspfLSA* findLsaWithArrival(const COspfLSA& lsa, std::uint64_t& installed, std::uint8_t& arrival) const;
    bool installLsa(const COspfLSA& lsa, std::uint8_t arrival);
    // A router, network or AS-external LSA of its own record class; the database takes no other.
    static bool isSupported(const COspfLSA& lsa);
    bool isSelfOriginated(const COspfLSA& lsa) const;

    void buildRouterLsa();
    void buildNetworkLsa(Port::CRouterPort* port);
    void buildAsExternalLsas();
    void removeOwnRouterLsa();
    void removeNetworkLsa(const COspfLSA& lsa);
    void flushAsExternalLsas();
    void flushNetworkLsas(const CIpAddress& routerId, const CIpAddress& address);
    bool hasDefaultToAdvertise() const;
    void scheduleRouteCalculation();
    bool isRouteCalculationPending() const { return m_routeTimer.isPending(); }

    void onAgeingTimer();
    void onRouteCalculationTimer();

    void setRouterSequence(std::int32_t next) { m_routerSequence = next; }
    void setNetworkSequence(std::int32_t next) { m_networkSequence = next; }
    void setAsExternalSequence(std::int32_t next) { m_asExternalSequence = next; }
    std::int32_t getRouterSequence() const { return m_routerSequence; }

    int getRouterLsaCount() const { return static_cast<int>(m_router.size()); }
    int getNetworkLsaCount() const { return static_cast<int>(m_network.size()); }
    int getAsExternalLsaCount() const { return static_cast<int>(m_external.size()); }
    COspfRouterLSA getRouterLsaAt(int index) const;
    COspfNetworkLSA getNetworkLsaAt(int index) const;
    COspfAsExternalLSA getAsExternalLsaAt(int index) const;
    // The index'th LSA of a router, network or AS-external type, without a copy.
    const COspfLSA& getLsaAt(std::uint8_t type, int index) const;

private:
    struct CEntry
    {
        std::unique_ptr<COspfLSA> lsa; // null for a hole left by an erased entry
        std::uint8_t arrival = 0;
        std::uint64_t installed = 0;
        std::uint64_t key = 0;
    };
    // One kind of LSA in the order of installation, found by its identity through an index. An erased entry
    // leaves a hole, so that the positions the index holds stay true; the holes go before anything reads the
    // list by position, or once they outnumber the entries.
    class CList
    {
    public:
        explicit CList(bool keyedById) : m_keyedById(keyedById) {}
        std::uint64_t keyOf(std::uint32_t advertisingRouter, std::uint32_t linkStateId) const
        {
            return (static_cast<std::uint64_t>(advertisingRouter) << 32) | (m_keyedById ? linkStateId : 0u);
        }
        // A position among the entries and holes, or -1.
        int find(std::uint32_t advertisingRouter, std::uint32_t linkStateId) const;
        CEntry& at(std::size_t position) { return m_entries[position]; }
        const CEntry& at(std::size_t position) const { return m_entries[position]; }
        std::size_t positions() const { return m_entries.size(); }
        std::size_t size() const { return m_entries.size() - m_holes; }
        // The index'th live entry.
        const CEntry& live(std::size_t index) const;
        void append(CEntry entry);
        void eraseAt(std::size_t position);
        // Closes the holes, so that positions are indexes again.
        void compact() const;

    private:

        bool m_keyedById;
        mutable std::vector<CEntry> m_entries;
        mutable std::unordered_map<std::uint64_t, std::size_t> m_positions;
        mutable std::size_t m_holes = 0;
    };

    CList* listOf(std::uint8_t type);
    const CList* listOf(std::uint8_t type) const;
    COspfLSA* find(const COspfLSA& lsa) const;
    // A position in the list of the type, or -1.
    int findPosition(std::uint8_t type, const CIpAddress& advertisingRouter, const CIpAddress& linkStateId) const;
    void originate(COspfLSA& lsa, std::int32_t& counter);
    static void eraseAt(CList& list, std::size_t position);
    void append(CList& list, const COspfLSA& lsa, std::uint8_t arrival);
    bool ownsAddress(const CIpAddress& address) const;
    void debug(const std::string& text) const;
    std::uint64_t now() const;

    COspfProcess* m_process; // not owned
    COspfArea* m_area; // not owned
    CList m_router { false };
    CList m_network { true };
    CList m_external { false };
    CTimerHandle m_ageingTimer;
    CTimerHandle m_routeTimer;
    std::int32_t m_routerSequence = kInitialSequenceNumber;
    std::int32_t m_networkSequence = kInitialSequenceNumber;
    std::int32_t m_asExternalSequence = kInitialSequenceNumber;
};

} // namespace Ospf
