/*
 * Holds the prepared traffic of a document, grouped into scenarios, and moves it to and from XML.
 * A scenario takes a reference on each record it lists and, on removal, stops the record before
 * giving the reference back. The set owns its scenarios and tracks the current one; switching
 * stops the patterned records of the old scenario and starts those of the new. Loading first
 * leaves no scenario current, reads the saved ones in order and makes one current only after all
 * of them were read.
 */
#include "engine/core/Scenario.h"

#include "engine/core/Exception.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/core/XmlText.h"

#include <QtCore/QLoggingCategory>
#include <QtXml/QDomDocument>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

Q_LOGGING_CATEGORY(lcScenario, "cx.engine.scenario", QtWarningMsg)

// Only the controller counts references; without one the scenario is the record's only holder.
void holdRecord(Traffic::CUserTraffic* traffic)
{
    // The record is registered with the controller before the first reference is counted on it.
    if (Simulation::CSimulation* simulation = Simulation::getSimulation()) {
        simulation->registerObject(traffic);
        simulation->addReference(traffic);
    }
}

// Counterpart of holdRecord. The record may be gone when this returns, so callers take it out of
// their list first and do not touch it afterwards.
void releaseRecord(Traffic::CUserTraffic* traffic)
{
    if (Simulation::CSimulation* simulation = Simulation::getSimulation())
        simulation->releaseReference(traffic);
    else
        delete traffic;
}

QDomElement translatedText(QDomDocument& doc, const QString& name, const QString& text)
{
    QDomElement element = doc.createElement(name);
    // Empty text gives an element without a text node, which reads back as an empty string.
    if (!text.isEmpty())
        element.appendChild(doc.createTextNode(Util::escapeXmlText(text)));
    element.setAttribute(QStringLiteral("translate"), QStringLiteral("true"));
    return element;
}

// Reports a failed reading through the log and, when the caller gave a place for it, through
// `error`. It always answers false, so that a reader can return its result directly.
bool reject(QString* error, const QString& message)
{
    if (error)
        *error = message;
    qCWarning(lcScenario).noquote() << message;
    return false;
}

} // namespace

CScenario::CScenario(const QString& name, const QString& description)
    : m_name(name)
    , m_description(description)
{
}

CScenario::~CScenario()
{
    while (!m_traffic.empty()) {
        // The record leaves the list before it is stopped and released, so the list never holds a
        // pointer to a deleted record.
        Traffic::CUserTraffic* traffic = m_traffic.front();
        m_traffic.erase(m_traffic.begin());
        traffic->stop();
        releaseRecord(traffic);
    }
}

Traffic::CUserTraffic* CScenario::getUserTrafficAt(int index) const
{
    if (index < 0)
        throw std::out_of_range("CScenario::getUserTrafficAt");
    return m_traffic.at(static_cast<std::size_t>(index));
}

void CScenario::addUserTraffic(Traffic::CUserTraffic* traffic)
{
    if (!traffic)
        return;
    // Duplicates are not filtered: a record added twice has two entries and a reference for each.
    m_traffic.push_back(traffic);
    holdRecord(traffic);
}

void CScenario::deleteUserTrafficAt(int index)
{
    if (index < 0 || index >= getUserTrafficCount()) {
        qCDebug(lcScenario).noquote()
            << "!!!Exception in CScenario::deleteUserTrafficAt() : index out of range";
        throw Util::CEngineException("Exception in CScenario::deleteUserTrafficAt() : index out of range");
    }
    Traffic::CUserTraffic* traffic = m_traffic[static_cast<std::size_t>(index)];
    // Stopped while the scenario's reference still keeps the record alive; the release below may
    // delete it.
    traffic->stop();
    m_traffic.erase(m_traffic.begin() + index);
    releaseRecord(traffic);
}

void CScenario::deleteUserTraffic(Traffic::CUserTraffic* traffic)
{
    const auto it = std::find(m_traffic.begin(), m_traffic.end(), traffic);
    if (it != m_traffic.end())
        deleteUserTrafficAt(static_cast<int>(it - m_traffic.begin()));
}

// A patterned record counts whatever the time. For a one-time record the comparison is strict:
// with time 500, a start at 500 does not count and one at 501 does, unless patternedOnly is set.
// Records of other kinds are passed over.
bool CScenario::hasTrafficAfter(std::uint64_t time, bool patternedOnly) const
{
    for (const Traffic::CUserTraffic* traffic : m_traffic) {
        if (dynamic_cast<const Traffic::CPatternedTraffic*>(traffic))
            return true;
        const auto* once = dynamic_cast<const Traffic::COneTimeTraffic*>(traffic);
        if (!patternedOnly && once && once->getStartTime() > time)
            return true;
    }
    return false;
}

QDomElement CScenario::serialize(QDomDocument& doc) const
{
    QDomElement element = doc.createElement(QStringLiteral("SCENARIO"));
    // Name and description must stay first and in this order, because deserialize goes by position
    // and does not look at the tag names.
    element.appendChild(translatedText(doc, QStringLiteral("NAME"), m_name));
    element.appendChild(translatedText(doc, QStringLiteral("DESCRIPTION"), m_description));
    qCDebug(lcScenario).noquote() << "serializing CScenario";
    for (const Traffic::CUserTraffic* traffic : m_traffic) {
        element.appendChild(traffic->serialize(doc));
        qCDebug(lcScenario).noquote() << "serializing user traffic";
    }
    return element;
}

bool CScenario::deserialize(
    const QDomElement& element, const Simulation::CNetworkDocument* document, QString* error)
{
    QDomElement child = element.firstChildElement();
    if (child.isNull())
        return reject(error, QStringLiteral("A scenario needs its NAME."));
    m_name = Util::unescapeXmlText(child.text());
    qCDebug(lcScenario).noquote() << " stuff " + m_name;
    child = child.nextSiblingElement();
    m_description = child.isNull() ? QString() : Util::unescapeXmlText(child.text());
    // Everything from the third child on is a record. With a name alone, `child` is already null
    // here, its next sibling is null too, and the loop does not run.
    for (child = child.nextSiblingElement(); !child.isNull(); child = child.nextSiblingElement()) {
        QString reason;
        std::unique_ptr<Traffic::CUserTraffic> traffic
            = Traffic::createUserTrafficFromXml(child, document, &reason);
        // The name, the description and the records added so far are kept on this failure; the
        // message names the scenario by the name just read.
        if (!traffic)
            return reject(error, QStringLiteral("Scenario \"%1\": %2").arg(m_name, reason));
        addUserTraffic(traffic.release());
    }
    return true;
}

CScenarioSet::~CScenarioSet()
{
    // Cleared directly rather than through setCurrentScenario: each scenario's destructor stops
    // its own records, patterned ones included.
    m_current = nullptr;
    for (CScenario* scenario : m_scenarios)
        delete scenario;
}

CScenario* CScenarioSet::getScenarioAt(int index) const
{
    if (index < 0)
        throw std::out_of_range("CScenarioSet::getScenarioAt");
    return m_scenarios.at(static_cast<std::size_t>(index));
}

CScenario* CScenarioSet::findScenario(const QString& name) const
{
    const auto it = std::find_if(
        m_scenarios.begin(), m_scenarios.end(), [&name](const CScenario* s) { return s->getName() == name; });
    return it == m_scenarios.end() ? nullptr : *it;
}

// Adding does not make the scenario current, and a null is ignored.
void CScenarioSet::addScenario(CScenario* scenario)
{
    if (scenario)
        m_scenarios.push_back(scenario);
}

void CScenarioSet::deleteScenarioAt(int index)
{
    qCDebug(lcScenario).noquote() << "CScenarioSet::deleteScenarioAt";
    if (index < 0 || index >= getScenarioCount()) {
        qCDebug(lcScenario).noquote()
            << "!!!Exception in CScenarioSet::deleteScenarioAt() : index out of range";
        throw Util::CEngineException("Exception in CScenarioSet::deleteScenarioAt() : index out of range");
    }
    qCDebug(lcScenario).noquote() << "index = " + QString::number(index)
            + " and size = " + QString::number(getScenarioCount());
    CScenario* scenario = m_scenarios[static_cast<std::size_t>(index)];
    // A current scenario that went would leave the set pointing at nothing.
    if (scenario == m_current)
        setCurrentScenario(nullptr);
    // Erased before the delete, so that the set does not list a scenario that is being destroyed.
    m_scenarios.erase(m_scenarios.begin() + index);
    delete scenario;
}

void CScenarioSet::deleteScenario(CScenario* scenario)
{
    const auto it = std::find(m_scenarios.begin(), m_scenarios.end(), scenario);
    if (it != m_scenarios.end())
        deleteScenarioAt(static_cast<int>(it - m_scenarios.begin()));
}

// The scenario is not looked up in the set. Passing the one that is already current stops its
// patterned records and starts them again.
void CScenarioSet::setCurrentScenario(CScenario* scenario)
{
    const auto patterned = [](CScenario* s, bool start) {
        for (int i = 0; i < s->getUserTrafficCount(); ++i) {
            // One-time records fail this cast and are neither started nor stopped by a switch.
            if (auto* traffic = dynamic_cast<Traffic::CPatternedTraffic*>(s->getUserTrafficAt(i)))
                start ? traffic->start() : traffic->stop();
        }
    };
    // The old scenario is walked here, so it must still be alive; deleteScenarioAt therefore calls
    // this before its delete.
    if (m_current)
        patterned(m_current, false);
    m_current = scenario;
    if (m_current)
        patterned(m_current, true);
}

QDomElement CScenarioSet::serialize(QDomDocument& doc) const
{
    QDomElement element = doc.createElement(QStringLiteral("SCENARIOSET"));
    for (const CScenario* scenario : m_scenarios)
        element.appendChild(scenario->serialize(doc));
    return element;
}

bool CScenarioSet::deserialize(
    const QDomElement& element, const Simulation::CNetworkDocument* document, QString* error)
{
    // Stops the running patterned records before anything is replaced, and leaves no scenario
    // current should the reading fail below.
    setCurrentScenario(nullptr);
    if (!m_scenarios.empty())
        deleteScenarioAt(0);
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // Owned here until it has been read completely: on failure this scenario is deleted
        // together with the records it had read, while those already added stay in the set.
        auto scenario = std::make_unique<CScenario>();
        if (!scenario->deserialize(child, document, error))
            return false;
        addScenario(scenario.release());
    }
    // Guarantees that front() below has an element even when the saved set was empty.
    if (m_scenarios.empty())
        addScenario(new CScenario(QStringLiteral("Scenario 0"), QString()));
    setCurrentScenario(m_scenarios.front());
    return true;
}
