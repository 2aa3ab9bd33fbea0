#pragma once

#include "activity/Variable.h"
#include "engine/core/Assessment.h"
#include "engine/core/IpAddress.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtXml/QDomElement>

#include <cstdint>
#include <memory>
#include <vector>

class CNetwork;
class CNetworkWorkspace;
class CScenarioSet;
class QDomDocument;

namespace Activity {

class CPool;
class CNumberPool;
class CStringPool;
class CIpPool;

// The texts of a network document that the variables are put into: its description, its scenarios' names
// and descriptions, its devices' names and the notes of its logical view. The activity document hands one
// over for the document it installed.
class CVariableTarget
{
public:
    virtual ~CVariableTarget() = default;
    virtual QString getDescription() const = 0;
    virtual void setDescription(const QString& description) = 0;
    virtual CScenarioSet* getScenarioSet() const = 0;
    virtual CNetwork* getNetwork() const = 0;
    virtual CNetworkWorkspace* getWorkspace() const = 0;
};

// The pools and variables of one activity. It resolves the references written "[[NAME]]", "[[NAME{3}]]"
// and "[[NAME{N}]]" in pages, names and check values, and is the variables the check tree consults while its
// activity is installed. Names are compared exactly and need not be unique: the first match counts.
class CVariableManager : public CActivityVariables
{
public:
    CVariableManager();
    ~CVariableManager() override;
    CVariableManager(const CVariableManager&) = delete;
    CVariableManager& operator=(const CVariableManager&) = delete;

    // False, changing nothing, unless start lies below end; else sets the range of the number pool of that
    // name or appends one.
    bool addNumberPool(const QString& name, std::int32_t start, std::int32_t end);
    // False for a null name or no values; else replaces the values of the text pool of that name or appends
    // one.
    bool addStringPool(const QString& name, const QStringList& values);
    // False for a null name, an address that is not valid, or a first address above the last; else sets the
    // addresses of the address pool of that name or appends one.
    bool addIpPool(const QString& name, const CIpAddress& network, const CIpAddress& mask, const CIpAddress& first,
        const CIpAddress& last);
    // False when there is no such pool, or when a variable still takes its values from it.
    bool removePool(EPoolKind kind, const QString& name);
    bool removeVariable(const QString& name);

    // The first pool of the name: number pools, then text pools, then address pools; null when none.
    CPool* findPool(const QString& name) const;
    CPool* findPool(EPoolKind kind, const QString& name) const;
    // The kind of findPool's pool; false when there is no pool of that name.
    bool getPoolKind(const QString& name, EPoolKind& kind) const;
    // The variable of that name; a text holding "[[" names the part up to the next "]]" (none without one).
    CVariable* findVariable(const QString& text) const;
    // Creates or changes the variable (position text empty: -1, else a decimal number, not a number 0). An
    // existing variable of another kind than the pool is replaced in its place. False, changing nothing, when
    // no pool has that name or the type is not 0, 1 or 2.
    bool setVariable(const QString& name, std::int32_t type, const QString& poolName, const QString& position);

    void resetPools();
    // New values for every variable in list order, every pool's draws forgotten first.
    bool drawValues();
    // The value a reference (the text between "[[" and "]]") stands for; empty when it cannot be resolved.
    QString getVariableValue(const QString& reference) const;
    // Puts the variables' values in place of their references in the description, the scenarios' names and
    // descriptions, the device names and the notes; false without a target.
    bool applyToNetwork(CVariableTarget* target) const;

    // CActivityVariables
    bool findVariable(const QString& text, int& type) const override;
    bool acceptsValue(const QString& text, const QString& value) const override;
    // The text with every reference replaced by its value, or marked "ERROR: VARIABLE NOT FOUND [[ref]]".
    QString substituteVariables(const QString& text) const override;

    QDomElement serialize(QDomDocument& doc) const;
    // Appends the pools and then the variables of a VARIABLE_MANAGER element. False, with the reason, for a
    // missing container, a pool that cannot be read or a variable naming no pool of its kind: nothing is
    // appended then.
    bool deserialize(const QDomElement& element, QString* error = nullptr);

    const std::vector<std::unique_ptr<CNumberPool>>& getNumberPools() const { return m_numberPools; }
    const std::vector<std::unique_ptr<CStringPool>>& getStringPools() const { return m_stringPools; }
    const std::vector<std::unique_ptr<CIpPool>>& getIpPools() const { return m_ipPools; }
    const std::vector<std::unique_ptr<CVariable>>& getVariables() const { return m_variables; }

private:
    QString resolve(const QString& reference, int depth) const;
    bool isPoolInUse(const CPool* pool) const;

    std::vector<std::unique_ptr<CNumberPool>> m_numberPools;
    std::vector<std::unique_ptr<CStringPool>> m_stringPools;
    std::vector<std::unique_ptr<CIpPool>> m_ipPools;
    std::vector<std::unique_ptr<CVariable>> m_variables;
};

// The text an unresolved reference is shown as.
QString variableNotFoundText(const QString& reference);

} // namespace Activity
