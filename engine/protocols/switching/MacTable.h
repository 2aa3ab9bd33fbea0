#pragma once

#include "engine/core/MacAddress.h"
#include "engine/core/Timer.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Port {
class CPort;
}

namespace Switching {

class CMacTable;

// Told when a table changes, so that an attached table window can refresh.
class CMacTableOwner
{
public:
    virtual ~CMacTableOwner() = default;
    virtual void macTableChanged(CMacTable* table) = 0;
};

// One address behind one switch port. The table it lies in belongs to one VLAN. A dynamic entry ages out
// through its own timer, which goes with the entry.
class CMacEntry
{
public:
    static constexpr std::uint32_t kAgeingTime = 300000; // ms

    CMacEntry();
    CMacEntry(Port::CPort* port, bool dynamic, const CMacAddress& address);
    // Port, address and flag; no timer.
    CMacEntry(const CMacEntry& other);
    CMacEntry& operator=(const CMacEntry&) = delete;

    CMacEntry* clone() const { return new CMacEntry(*this); }
    // Same port and address.
    bool operator==(const CMacEntry& other) const;

    Port::CPort* getPort() const { return m_port; }
    void setPort(Port::CPort* port) { m_port = port; }
    const CMacAddress& getMacAddress() const { return m_address; }
    bool isDynamic() const { return m_dynamic; }
    void setDynamic(bool dynamic) { m_dynamic = dynamic; }
    // "    DYNAMIC     " or "    STATIC      ", as the table listing shows it.
    const char* getTypeText() const;

    // The entry's ageing timer: a pending one is cancelled first. Only entries held by a table age.
    void startAgeing(CMacTable* table, std::int64_t milliseconds);
    void stopAgeing() { m_ageingTimer.cancel(); }
    bool isAgeing() const { return m_ageingTimer.isPending(); }
    std::uint64_t getRemainingAge() const { return m_ageingTimer.getRemainingTime(); }

private:
    Port::CPort* m_port = nullptr; // not owned
    CMacAddress m_address;
    bool m_dynamic = false;
    CTimerHandle m_ageingTimer; // cancelled when the entry goes
};

// The address table of one VLAN, in ascending address order. It owns its entries.
class CMacTable
{
public:
    explicit CMacTable(CMacTableOwner* owner = nullptr);
    ~CMacTable();
    CMacTable(const CMacTable&) = delete;
    CMacTable& operator=(const CMacTable&) = delete;

    // Takes the entry, replacing (and deleting) an entry of the same address; tells the owner.
    void addEntry(CMacEntry* entry);
    // Erases and deletes an entry the table holds; tells the owner. Any other entry is left alone.
    void removeEntry(CMacEntry* entry);
    CMacEntry* findEntry(const CMacAddress& address) const;
    Port::CPort* findPort(const CMacAddress& address) const;
    // The first entry in address order behind the port.
    CMacEntry* findEntryByPort(const Port::CPort* port) const;
    int getEntryCount() const { return static_cast<int>(m_entries.size()); }
    // Throws "CMacTable::getEntryAt(): out of bound" past the end.
    CMacEntry* getEntryAt(int index) const;
    // Throws "CMacTable::removeEntryAt(): out of bound" past the end. The owner is not told.
    void removeEntryAt(int index);
    // The owner is not told.
    void removeEntriesOfPort(const Port::CPort* port);
    // Static entries too; tells the owner.
    void clearEntries();
    // Without telling the owner.
    void removeAllEntries();
    void onAgeingTimer(CMacEntry* entry);

    CMacTableOwner* getOwner() const { return m_owner; }
    void setOwner(CMacTableOwner* owner) { m_owner = owner; }

private:
    void signalOwner();

    std::map<CMacAddress, std::unique_ptr<CMacEntry>> m_entries;
    CMacTableOwner* m_owner; // not owned
};

} // namespace Switching
