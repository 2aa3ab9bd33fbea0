/*
 * Keeps named pools of numbers, texts and addresses with the variables that take values from them,
 * and swaps "[[...]]" references in text for those values. A pool has to exist before setVariable
 * can bind a variable to it, and drawValues gives the variables fresh values before text is
 * substituted. Substitution runs from applyToNetwork through substituteVariables and
 * getVariableValue to resolve, where an empty string means failure. Variables hold plain pointers
 * to pools owned here, so pools are changed in place, moved only by their owning pointers, and not
 * removed while a variable uses them.
 */
#include "activity/VariableManager.h"

#include "activity/Pool.h"
#include "engine/core/Scenario.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/devices/NetworkWorkspace.h"
#include "engine/ports/SavedElement.h"

#include <QtCore/QRegularExpression>
#include <QtXml/QDomDocument>

#include <map>

namespace Activity {

namespace {

const QString kOpen = QStringLiteral("[[");
const QString kClose = QStringLiteral("]]");

// A position inside braces is nested at most once ("R{K}"); anything deeper is no reference.
constexpr int kMaxReferenceDepth = 4;

// Linear scan in list order. The vector keeps ownership; the pointer stays good while the vector
// grows or shifts, because the pool itself is on the heap, and ends with the pool's removal.
template <class Pool>
Pool* findIn(const std::vector<std::unique_ptr<Pool>>& pools, const QString& name)
{
    for (const auto& pool : pools) {
        if (pool->getName() == name)
            return pool.get();
    }
    return nullptr;
}

// Each child element is read as a pool, whatever its tag. After a failure the pools read so far
// remain in the vector, so the caller must pass one it can throw away, as deserialize does.
template <class Pool>
bool readPools(const QDomElement& container, std::vector<std::unique_ptr<Pool>>& pools, QString* error)
{
    for (QDomElement child = container.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        auto pool = std::make_unique<Pool>();
        if (!pool->deserialize(child, error))
            return false;
        pools.push_back(std::move(pool));
    }
    return true;
}

// Only the owning pointers change hands. The pools keep their addresses, so variables already
// bound to them need no rebinding.
template <class Pool>
void movePools(std::vector<std::unique_ptr<Pool>>& from, std::vector<std::unique_ptr<Pool>>& to)
{
    for (auto& pool : from)
        to.push_back(std::move(pool));
    // The moves leave null pointers behind, which findIn would dereference.
    from.clear();
}

} // namespace

QString variableNotFoundText(const QString& reference)
{
    return QStringLiteral("ERROR: VARIABLE NOT FOUND [[") + reference + kClose;
}

CVariableManager::CVariableManager() = default;

CVariableManager::~CVariableManager()
{
    // Variables first: they point at the pools.
    m_variables.clear();
}

bool CVariableManager::addNumberPool(const QString& name, std::int32_t start, std::int32_t end)
{
    // Equal bounds are refused too: 5 to 5 fails, 5 to 6 passes.
    if (start >= end)
        return false;
    // Changing the pool in place instead of replacing it keeps the pointers held by its variables
    // valid.
    if (CNumberPool* pool = findIn(m_numberPools, name))
        pool->setRange(start, end);
    else
        m_numberPools.push_back(std::make_unique<CNumberPool>(name, start, end));
    return true;
}

bool CVariableManager::addStringPool(const QString& name, const QStringList& values)
{
    // isNull is narrower than isEmpty: a name of "" that is not null gets past this test.
    if (name.isNull() || values.isEmpty())
        return false;
    if (CStringPool* pool = findIn(m_stringPools, name))
        pool->setValues(values);
    else
        m_stringPools.push_back(std::make_unique<CStringPool>(name, values));
    return true;
}

bool CVariableManager::addIpPool(const QString& name, const CIpAddress& network, const CIpAddress& mask,
    const CIpAddress& first, const CIpAddress& last)
{
    if (name.isNull() || !network.isValid() || !mask.isValid() || !first.isValid() || !last.isValid())
        return false;
    // Compared as integers. Equal ends pass, giving a range of one address, unlike the number
    // pools, which need two different bounds.
    if (first.toInt() > last.toInt())
        return false;
    if (CIpPool* pool = findIn(m_ipPools, name))
        pool->setAddresses(network, mask, first, last);
    else
        m_ipPools.push_back(std::make_unique<CIpPool>(name, network, mask, first, last));
    return true;
}

// Compares pool addresses, not names, so a pool of another kind that shares the name does not
// count as in use.
bool CVariableManager::isPoolInUse(const CPool* pool) const
{
    for (const auto& variable : m_variables) {
        if (variable->getPool() == pool)
            return true;
    }
    return false;
}

bool CVariableManager::removePool(EPoolKind kind, const QString& name)
{
    // Generic so that one body serves the three vectors, whose element types differ.
    auto remove = [&](auto& pools) {
        for (auto it = pools.begin(); it != pools.end(); ++it) {
            if ((*it)->getName() != name)
                continue;
            // The search ends at the first pool of the name. If that one is in use, a later pool
            // of the same name is not tried.
            if (isPoolInUse(it->get()))
                return false;
            // Destroys the pool and invalidates the iterator, hence the return straight after.
            pools.erase(it);
            return true;
        }
        return false;
    };
    switch (kind) {
    case EPoolKind::eNumber:
        return remove(m_numberPools);
    case EPoolKind::eString:
        return remove(m_stringPools);
    case EPoolKind::eIp:
        return remove(m_ipPools);
    }
    return false;
}

bool CVariableManager::removeVariable(const QString& name)
{
    for (auto it = m_variables.begin(); it != m_variables.end(); ++it) {
        if ((*it)->getName() == name) {
            m_variables.erase(it);
            return true;
        }
    }
    return false;
}

CPool* CVariableManager::findPool(const QString& name) const
{
    if (CPool* pool = findIn(m_numberPools, name))
        return pool;
    if (CPool* pool = findIn(m_stringPools, name))
        return pool;
    return findIn(m_ipPools, name);
}

CPool* CVariableManager::findPool(EPoolKind kind, const QString& name) const
{
    switch (kind) {
    case EPoolKind::eNumber:
        return findIn(m_numberPools, name);
    case EPoolKind::eString:
        return findIn(m_stringPools, name);
    case EPoolKind::eIp:
        return findIn(m_ipPools, name);
    }
    return nullptr;
}

// The candidates stand in the same order as the searches in findPool(name). Keep the two in step,
// or a name shared by two kinds would give a kind that does not match the pool found.
bool CVariableManager::getPoolKind(const QString& name, EPoolKind& kind) const
{
    for (EPoolKind candidate : { EPoolKind::eNumber, EPoolKind::eString, EPoolKind::eIp }) {
        if (findPool(candidate, name)) {
            kind = candidate;
            return true;
        }
    }
    return false;
}

// In "x[[A]]y" the open mark is at 1 and the close mark at 4, so the name is the 4 - 1 - 2 = 1
// character from index 3, "A". Braces are not parsed here: "R{3}" is looked up as a name of four
// characters, and resolve has to split it first.
CVariable* CVariableManager::findVariable(const QString& text) const
{
    QString name = text;
    if (const qsizetype open = text.indexOf(kOpen); open >= 0) {
        const qsizetype close = text.indexOf(kClose, open + kOpen.size());
        if (close < 0)
            return nullptr;
        name = text.mid(open + kOpen.size(), close - open - kOpen.size());
    }
    for (const auto& variable : m_variables) {
        if (variable->getName() == name)
            return variable.get();
    }
    return nullptr;
}

bool CVariableManager::setVariable(const QString& name, std::int32_t type, const QString& poolName, const QString& position)
{
    if (type < eEntireRange || type > eElementPosition)
        return false;
    EPoolKind kind;
    if (!getPoolKind(poolName, kind))
        return false;
    CPool* pool = findPool(kind, poolName);
    // An empty position gives -1, "7" gives 7, and "5000000000" gives 0 because it does not fit 32
    // bits. The range is tested before the cast so that the narrowing cannot change the value.
    std::int32_t index = -1;
    if (!position.isEmpty()) {
        const std::optional<std::int64_t> read = Util::readInteger(position.trimmed());
        index = read && *read >= INT32_MIN && *read <= INT32_MAX ? static_cast<std::int32_t>(*read) : 0;
    }
    std::unique_ptr<CVariable> made;
    CVariable* existing = findVariable(name);
    // The variable's kind equals the pool's kind here, which is what makes the static casts below
    // valid. Updating in place also keeps pointers to the variable usable.
    if (existing && existing->kind() == kind) {
        switch (kind) {
        case EPoolKind::eNumber:
            static_cast<CNumberVariable*>(existing)->set(name, static_cast<CNumberPool*>(pool), type, index);
            break;
        case EPoolKind::eString:
            static_cast<CStringVariable*>(existing)->set(name, static_cast<CStringPool*>(pool), type, index);
            break;
        case EPoolKind::eIp:
            static_cast<CIpVariable*>(existing)->set(name, static_cast<CIpPool*>(pool), type, index);
            break;
        }
        return true;
    }
    switch (kind) {
    case EPoolKind::eNumber:
        made = std::make_unique<CNumberVariable>(name, static_cast<CNumberPool*>(pool), type, index);
        break;
    case EPoolKind::eString:
        made = std::make_unique<CStringVariable>(name, static_cast<CStringPool*>(pool), type, index);
        break;
    case EPoolKind::eIp:
        made = std::make_unique<CIpVariable>(name, static_cast<CIpPool*>(pool), type, index);
        break;
    }
    if (existing) {
        // The pool is of another kind now: a variable of that kind takes the old one's place in the order.
        for (auto& variable : m_variables) {
            // The assignment destroys the old variable, so existing dangles from here on. The
            // place matters because drawValues goes through the list in order.
            if (variable.get() == existing) {
                variable = std::move(made);
                return true;
            }
        }
    }
    m_variables.push_back(std::move(made));
    return true;
}

void CVariableManager::resetPools()
{
    for (const auto& pool : m_numberPools)
        pool->resetDraws();
    for (const auto& pool : m_stringPools)
        pool->resetDraws();
    for (const auto& pool : m_ipPools)
        pool->resetDraws();
}

bool CVariableManager::drawValues()
{
    // Has to come before the loop; otherwise the draws of the previous round would still be on
    // record while the new values are drawn.
    resetPools();
    for (const auto& variable : m_variables)
        variable->redraw();
    return true;
}

QString CVariableManager::getVariableValue(const QString& reference) const
{
    return resolve(reference, 0);
}

// For "R{K}" the part is "K"; if K's value is "4", the result is the value at position 4 of R's
// pool. Without braces the variable's own current value is returned.
QString CVariableManager::resolve(const QString& reference, int depth) const
{
    if (depth > kMaxReferenceDepth)
        return QString();
    const qsizetype brace = reference.indexOf(QLatin1Char('{'));
    if (brace < 0) {
        const CVariable* variable = findVariable(reference);
        return variable ? variable->getValueText() : QString();
    }
    // The first "}" ends the part, so in "R{S{2}}" the part is "S{2", which has no closing brace
    // and resolves to nothing. Text after the brace is ignored.
    const qsizetype end = reference.indexOf(QLatin1Char('}'), brace + 1);
    if (end < 0)
        return QString();
    const QString part = reference.mid(brace + 1, end - brace - 1);
    // One or two digits are a literal position. "R{123}" therefore looks for a variable named
    // "123" instead.
    static const QRegularExpression digits(QStringLiteral("^\\d\\d?$"));
    std::int64_t position = 0;
    if (digits.match(part).hasMatch()) {
        position = part.toInt();
    } else {
        const QString value = resolve(part, depth + 1);
        if (value.isEmpty())
            return QString();
        // A value that does not read as an integer selects position 0, while an empty one has
        // already failed the whole reference.
        position = Util::readInteger(value.trimmed()).value_or(0);
    }
    // Only the pool of the outer variable is used here, not its drawn value.
    const CVariable* variable = findVariable(reference.left(brace));
    if (!variable || !variable->getPool())
        return QString();
    return variable->getPool()->getValueAt(position);
}

QString CVariableManager::substituteVariables(const QString& text) const
{
    // One pass over the text, so that a value holding "[[" is never taken for a reference.
    QString result;
    // Caches by reference text, so one repeated in the text is resolved once per call.
    std::map<QString, QString> resolved;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = text.indexOf(kOpen, from);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(kClose, open + kOpen.size());
        // An unclosed "[[" ends the scan, and the text from there on is kept as it stands.
        if (close < 0)
            break;
        const QString reference = text.mid(open + kOpen.size(), close - open - kOpen.size());
        auto it = resolved.find(reference);
        if (it == resolved.end()) {
            const QString value = getVariableValue(reference);
            // Empty is the failure signal of getVariableValue, so a variable whose value really is
            // empty is marked as not found as well.
            it = resolved.emplace(reference, value.isEmpty() ? variableNotFoundText(reference) : value).first;
        }
        // For "a[[N]]b" this adds "a", then the value follows, and from becomes 4 + 2 = 6, where
        // the tail "b" starts.
        result += QStringView(text).mid(from, open - from);
        result += it->second;
        from = close + kClose.size();
    }
    // Nothing was replaced, since a replacement moves from past at least four characters.
    if (from == 0)
        return text;
    result += QStringView(text).mid(from);
    return result;
}

// Overwrites the references with values, so a later drawValues does not reach these texts.
// Scenarios, network and workspace may each be null and are then skipped, with the result still
// true.
bool CVariableManager::applyToNetwork(CVariableTarget* target) const
{
    if (!target)
        return false;
    target->setDescription(substituteVariables(target->getDescription()));
    if (CScenarioSet* scenarios = target->getScenarioSet()) {
        for (int i = 0; i < scenarios->getScenarioCount(); ++i) {
            CScenario* scenario = scenarios->getScenarioAt(i);
            scenario->setName(substituteVariables(scenario->getName()));
            scenario->setDescription(substituteVariables(scenario->getDescription()));
        }
    }
    if (CNetwork* network = target->getNetwork()) {
        for (unsigned int i = 0; i < network->getNumberOfDevices(); ++i) {
            Device::CDevice* device = network->getDeviceByIndex(i);
            const QString name = substituteVariables(device->getName());
            if (name != device->getName())
                device->setName(name);
        }
    }
    if (CNetworkWorkspace* workspace = target->getWorkspace()) {
        for (int i = 0; i < workspace->getNoteCount(); ++i)
            workspace->setNoteText(i, substituteVariables(workspace->getNoteText(i)));
    }
    return true;
}

bool CVariableManager::findVariable(const QString& text, int& type) const
{
    const CVariable* variable = findVariable(text);
    if (!variable)
        return false;
    type = variable->getType();
    return true;
}

// Asks the whole pool, not the value currently drawn, so another value from the same pool is
// accepted too.
bool CVariableManager::acceptsValue(const QString& text, const QString& value) const
{
    const CVariable* variable = findVariable(text);
    return variable && variable->getPool() && variable->getPool()->contains(value);
}

// The order of the four containers is part of the format: deserialize finds them by position, not
// by tag.
QDomElement CVariableManager::serialize(QDomDocument& doc) const
{
    QDomElement manager = doc.createElement(QStringLiteral("VARIABLE_MANAGER"));
    // QDomElement is a shared handle, so children added to the returned element after this append
    // still land in the tree.
    auto container = [&](const char* name) {
        QDomElement element = doc.createElement(QString::fromLatin1(name));
        manager.appendChild(element);
        return element;
    };
    QDomElement numbers = container("NUMBER_POOLS");
    for (const auto& pool : m_numberPools)
        numbers.appendChild(pool->serialize(doc));
    QDomElement strings = container("STRING_POOLS");
    for (const auto& pool : m_stringPools)
        strings.appendChild(pool->serialize(doc));
    QDomElement addresses = container("IP_POOLS");
    for (const auto& pool : m_ipPools)
        addresses.appendChild(pool->serialize(doc));
    QDomElement variables = container("VARIABLES_POOLS");
    for (const auto& variable : m_variables)
        variables.appendChild(variable->serialize(doc));
    return manager;
}

bool CVariableManager::deserialize(const QDomElement& element, QString* error)
{
    QDomElement containers[4];
    QDomElement child = element.firstChildElement();
    // With two children the loop stops at i = 2 and reports 2 of 4. Children beyond the fourth are
    // ignored.
    for (int i = 0; i < 4; ++i, child = child.nextSiblingElement()) {
        if (child.isNull()) {
            Util::setReadError(error, QStringLiteral("The variables element has %1 of its 4 elements.").arg(i));
            return false;
        }
        containers[i] = child;
    }
    // Read aside and taken over whole, so that a fault appends nothing.
    CVariableManager read;
    // Pools come before variables because each variable looks up its pool while it is read.
    if (!readPools(containers[0], read.m_numberPools, error) || !readPools(containers[1], read.m_stringPools, error)
        || !readPools(containers[2], read.m_ipPools, error))
        return false;
    for (QDomElement item = containers[3].firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
        std::unique_ptr<CVariable> variable;
        if (item.tagName() == QLatin1String("NUMBER_VAR"))
            variable = std::make_unique<CNumberVariable>();
        else if (item.tagName() == QLatin1String("STRING_VAR"))
            variable = std::make_unique<CStringVariable>();
        else if (item.tagName() == QLatin1String("IP_VAR"))
            variable = std::make_unique<CIpVariable>();
        else
            continue;
        // The lookup goes to the pools just read, not to those this manager already holds, so a
        // loaded variable binds to its own document's pool even when the name exists here too.
        if (!variable->deserialize(item, read, error))
            return false;
        read.m_variables.push_back(std::move(variable));
    }
    movePools(read.m_numberPools, m_numberPools);
    movePools(read.m_stringPools, m_stringPools);
    movePools(read.m_ipPools, m_ipPools);
    for (auto& variable : read.m_variables)
        m_variables.push_back(std::move(variable));
    read.m_variables.clear();
    return true;
}

} // namespace Activity
