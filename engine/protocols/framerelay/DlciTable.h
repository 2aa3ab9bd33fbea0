#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Process.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace FrameRelay {

class CFrameRelayProcess;

// One address-to-DLCI mapping of a Frame Relay interface: configured, or learned by inverse ARP (dynamic).
class CDlciMapEntry
{
public:
    enum EEncapsulation : int { eHalvo = 0, eIetf = 1, eInterfaceDefault = 2 };

    CDlciMapEntry(const CIpAddress& address, std::uint16_t dlci, bool broadcast, int encapsulation, Port::CPort* port,
        bool dynamic);

    const CIpAddress& getAddress() const { return m_address; }
    std::uint16_t getDlci() const { return m_dlci; }
    bool isBroadcast() const { return m_broadcast; }
    int getEncapsulation() const { return m_encapsulation; }
    Port::CPort* getPort() const { return m_port; }
    bool isDynamic() const { return m_dynamic; }
    // Address, DLCI, broadcast flag and encapsulation.
    bool operator==(const CDlciMapEntry& other) const;
    // "10.0.0.2 102 broadcast halvo": the address, the DLCI, then the flags.
    std::string getOptionsText() const;

private:
    CIpAddress m_address;
    std::uint16_t m_dlci;
    bool m_broadcast;
    int m_encapsulation;
    Port::CPort* m_port; // not owned
    bool m_dynamic;
};

// The map entries, configured PVCs and last LMI status list of one Frame Relay serial interface. A port
// argument of null means every port; a blocked change answers the port that blocks it.
class CDlciTable
{
public:
    virtual ~CDlciTable();
    // Deletes the entries and PVCs; the LMI list stays.
    virtual void clear();

    // Takes the entry when added (null answer); otherwise the caller keeps it.
    Port::CPort* addMapEntry(CDlciMapEntry* entry);
    Port::CPort* addPvc(Port::CPort* port, std::uint16_t dlci);
    // The deleted entry's DLCI through `dlci` when one was deleted.
    Port::CPort* removeMapEntry(Port::CPort* port, const CIpAddress& address, int* dlci = nullptr);
    Port::CPort* removePvc(Port::CPort* port, std::uint16_t dlci);
    void removePortEntries(Port::CPort* port);
    void removeDynamicEntries(Port::CPort* port);
    CDlciMapEntry* findMapEntry(const CIpAddress& address, Port::CPort* port) const;
    bool hasMapEntry(const CDlciMapEntry& entry) const;
    bool hasMapEntryWithDlci(std::uint16_t dlci) const;
    Port::CPort* findPortByDlci(std::uint16_t dlci) const;
    Port::CPort* findPvcPort(std::uint16_t dlci) const;
    int getMapEntryCount(Port::CPort* port = nullptr) const;
    // "out of range" past the end without a port; null with one.
    CDlciMapEntry* getMapEntryAt(int index, Port::CPort* port = nullptr) const;
    int getPvcCount(Port::CPort* port = nullptr) const;
    // "out of range" past the end without a port; 0 with one.
    std::uint16_t getPvcAt(int index, Port::CPort* port = nullptr) const;

    void addLmiPvcStatus(std::uint16_t dlci, bool active) { m_lmi.emplace_back(dlci, active); }
    void clearLmiPvcStatus() { m_lmi.clear(); }
    int getLmiPvcCount() const { return static_cast<int>(m_lmi.size()); }
    std::uint16_t getLmiPvcDlciAt(int index) const { return m_lmi.at(static_cast<std::size_t>(index)).first; }
    bool isLmiPvcActiveAt(int index) const { return m_lmi.at(static_cast<std::size_t>(index)).second; }

private:
    std::vector<std::unique_ptr<CDlciMapEntry>> m_entries;
    std::vector<std::pair<Port::CPort*, std::uint16_t>> m_pvcs;
    std::vector<std::pair<std::uint16_t, bool>> m_lmi;
};

// Above the Frame Relay encapsulation: the DLCI for each IP packet sent, the logical port for each received.
class CDlciLookUp : public CProcess
{
public:
    explicit CDlciLookUp(Device::CDevice* device = nullptr);
    ~CDlciLookUp() override;

    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent*) override { }

    CDlciTable* getTable() const { return m_table.get(); }

private:
    bool sendOn(Traffic::CSignal* signal, Port::CPort* port, std::uint16_t dlci, int encapsulation,
        Traffic::CFrameInstance* frame);

    CProcess* m_higher = nullptr;
    CFrameRelayProcess* m_frameRelay = nullptr;
    std::unique_ptr<CDlciTable> m_table;
};

bool isPointToPoint(const Port::CPort* port);

} // namespace FrameRelay
