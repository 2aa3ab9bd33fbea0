#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Timer.h"
#include "engine/protocols/ospf/OspfLsa.h"

#include <cstdint>
#include <memory>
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

private:
    struct CEntry
    {
        std::unique_ptr<COspfLSA> lsa;
        std::uint8_t arrival = 0;
        std::uint64_t installed = 0;
        // The LSA's identity kept beside it, so that a search reads the list and not every LSA.
        std::uint32_t advertisingRouter = 0;
        std::uint32_t linkStateId = 0;
    };
    using CList = std::vector<CEntry>;

    CList* listOf(std::uint8_t type);
    const CList* listOf(std::uint8_t type) const;
    COspfLSA* find(const COspfLSA& lsa) const;
    void originate(COspfLSA& lsa, std::int32_t& counter);
    void eraseAt(CList& list, std::size_t index);
    void append(CList& list, const COspfLSA& lsa, std::uint8_t arrival);
    bool ownsAddress(const CIpAddress& address) const;
    void debug(const std::string& text) const;
    std::uint64_t now() const;

    COspfProcess* m_process; // not owned
    COspfArea* m_area; // not owned
    CList m_router;
    CList m_network;
    CList m_external;
    CTimerHandle m_ageingTimer;
    CTimerHandle m_routeTimer;
    std::int32_t m_routerSequence = kInitialSequenceNumber;
    std::int32_t m_networkSequence = kInitialSequenceNumber;
    std::int32_t m_asExternalSequence = kInitialSequenceNumber;
};

} // namespace Ospf
