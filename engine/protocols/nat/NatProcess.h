#pragma once

#include "engine/core/Assessment.h"
#include "engine/core/Process.h"

#include <QtCore/QPointer>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QObject;

namespace Acl {
class CAclProcess;
}

namespace Nat {

class CNatEntry;
class CNatList;
class CNatPool;
class CNatTable;

// Address translation between a router's inside and outside interfaces: the pools, rules and static
// translations, the translation table with a time-out per dynamic translation, and the table window.
class CNatProcess : public CProcess, public Activity::CComparable, public Activity::CInitialPopulator
{
public:
    static constexpr int kTableChangedEvent = 3345;
    static constexpr int kTableResetEvent = 3346;
    static constexpr std::int64_t kIcmpTimeout = 60000;
    static constexpr std::int64_t kUdpTimeout = 300000;
    static constexpr std::int64_t kTcpTimeout = 86400000;

    explicit CNatProcess(Acl::CAclProcess* acl, Device::CDevice* device = nullptr);
    ~CNatProcess() override;

    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    // A removed port takes its interface rules with it.
    void processEvent(Device::CDeviceEvent* event) override;
    void reset() override;
    virtual QObject* getTableWindow() const { return m_tableWindow.data(); }
    virtual void setTableWindow(QObject* window) { m_tableWindow = window; }

    bool addPool(const std::string& name);
    CNatPool* findPool(const std::string& name) const;
    int getPoolCount() const { return static_cast<int>(m_pools.size()); }
    CNatPool* getPoolAt(int index) const;
    bool removePool(const std::string& name);

    // Takes the entry unless a static translation already holds its inside local or inside global key
    // (then the caller keeps it). True when taken.
    bool addStaticEntry(CNatEntry* entry);
    bool removeStaticEntry(const CNatEntry& entry);
    int getStaticEntryCount() const { return static_cast<int>(m_statics.size()); }
    CNatEntry* getStaticEntryAt(int index) const;
    bool hasStaticEntry(const CNatEntry& entry) const;

    // Takes the rule, replacing one for the same access list.
    bool addRule(CNatList* rule);
    CNatList* findRule(const std::string& accessList) const;
    int getRuleCount() const { return static_cast<int>(m_rules.size()); }
    CNatList* getRuleAt(int index) const;
    bool removeRule(const std::string& accessList);

    // Back to the static translations alone.
    void clearTranslations();
    // The table becomes copies (without timers) of another's entries.
    void replaceTranslations(const CNatTable& other);
    CNatTable* getTranslationTable() const { return m_table.get(); }
    Acl::CAclProcess* getAclProcess() const { return m_acl; }

    void notifyTableChanged();
    void onTranslationTimeout(CNatEntry* entry);

    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    Activity::CTreeNode* getPopulateTree() override { return nullptr; }
    void populate(Activity::CTreeNode* node) override;

    // A static item's text as an entry (owned by the caller): two words a plain one, else an extended one.
    static CNatEntry* parseStaticItem(const std::string& text);

private:
    void startTimer(CNatEntry* entry, std::int64_t timeout);
    void refreshTimer(CNatEntry* entry, std::int64_t timeout);
    bool sameStaticKeys(const CNatEntry& a, const CNatEntry& b) const;
    bool clashesWithStatic(const CNatEntry& entry) const;

    std::unique_ptr<CNatTable> m_table;
    std::map<std::string, std::unique_ptr<CNatPool>> m_pools;
    std::vector<std::unique_ptr<CNatEntry>> m_statics;
    std::map<std::string, std::unique_ptr<CNatList>> m_rules;
    QPointer<QObject> m_tableWindow;
    Acl::CAclProcess* m_acl;
};

} // namespace Nat
