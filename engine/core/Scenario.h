#pragma once

#include <QtCore/QString>
#include <QtXml/QDomElement>

#include <cstdint>
#include <vector>

class QDomDocument;

namespace Simulation {
class CNetworkDocument;
}
namespace Traffic {
class CUserTraffic;
}

// A named, described list of the traffic the user prepared. The scenario holds one counted reference on each
// record through the simulation controller, which deletes a record when its last reference goes.
class CScenario
{
public:
    CScenario() = default;
    CScenario(const QString& name, const QString& description);
    CScenario(const CScenario&) = delete;
    CScenario& operator=(const CScenario&) = delete;
    // Stops and releases every record, first to last.
    ~CScenario();

    const QString& getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    const QString& getDescription() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }

    int getUserTrafficCount() const { return static_cast<int>(m_traffic.size()); }
    // std::out_of_range past the end.
    Traffic::CUserTraffic* getUserTrafficAt(int index) const;
    // Appends the record and takes the scenario's reference on it.
    void addUserTraffic(Traffic::CUserTraffic* traffic);
    // Stops the record, releases the scenario's reference and takes it out. An index past the end throws
    // Util::CEngineException "Exception in CScenario::deleteUserTrafficAt() : index out of range" and changes
    // nothing.
    void deleteUserTrafficAt(int index);
    // The same for the first entry that is this record; nothing when it is not here.
    void deleteUserTraffic(Traffic::CUserTraffic* traffic);
    // True when a patterned record is here, or (unless patternedOnly) a one-time record starting after the
    // time.
    bool hasTrafficAfter(std::uint64_t time, bool patternedOnly) const;

    // "SCENARIO": NAME, DESCRIPTION, then one "PDU" per record.
    QDomElement serialize(QDomDocument& doc) const;
    // Reads the children by position. A record that cannot be read stops the reading with false (and the
    // reason in `error`); the records read before it stay. Never throws.
    bool deserialize(
        const QDomElement& element, const Simulation::CNetworkDocument* document, QString* error = nullptr);

private:
    QString m_name;
    QString m_description;
    std::vector<Traffic::CUserTraffic*> m_traffic; // counted references, in the order added
};

// A network document's scenarios, one of which is current: only its traffic runs.
class CScenarioSet
{
public:
    CScenarioSet() = default;
    CScenarioSet(const CScenarioSet&) = delete;
    CScenarioSet& operator=(const CScenarioSet&) = delete;
    // Deletes every scenario, first to last.
    ~CScenarioSet();

    int getScenarioCount() const { return static_cast<int>(m_scenarios.size()); }
    // std::out_of_range past the end.
    CScenario* getScenarioAt(int index) const;
    // The first scenario of exactly that name, or null.
    CScenario* findScenario(const QString& name) const;
    // The set takes ownership.
    void addScenario(CScenario* scenario);
    // An index past the end throws Util::CEngineException
    // "Exception in CScenarioSet::deleteScenarioAt() : index out of range" and changes nothing. Deleting the
    // current scenario leaves none current.
    void deleteScenarioAt(int index);
    // Nothing when the scenario is not in the set.
    void deleteScenario(CScenario* scenario);
    // Stops the patterned records of the scenario that was current and starts those of the new one (null:
    // none).
    void setCurrentScenario(CScenario* scenario);
    CScenario* getCurrentScenario() const { return m_current; }

    // "SCENARIOSET" with one "SCENARIO" per scenario.
    QDomElement serialize(QDomDocument& doc) const;
    // Replaces the new document's first scenario by the saved ones and makes the first of them current. A
    // scenario that cannot be read ends the reading with false (and the reason in `error`); those read before
    // it stay and none is current. A set without scenarios reads as a new document's "Scenario 0". Never
    // throws.
    bool deserialize(
        const QDomElement& element, const Simulation::CNetworkDocument* document, QString* error = nullptr);

private:
    std::vector<CScenario*> m_scenarios; // owned, in the order added
    CScenario* m_current = nullptr;
};
