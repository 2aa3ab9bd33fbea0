#pragma once

#include "engine/core/IpAddress.h"

#include <QtCore/QString>
#include <QtXml/QDomElement>

#include <cstdint>

class QDomDocument;

namespace Activity {

class CPool;
class CNumberPool;
class CStringPool;
class CIpPool;
class CVariableManager;

// How a variable takes its value from its pool.
enum EVariableType : std::int32_t {
    eEntireRange = 0, // stands for the whole pool; a check accepts any of its values
    eRandom = 1, // a value drawn at random, distinct from the others drawn from the pool
    eElementPosition = 2, // the value at the variable's index
};

enum class EPoolKind { eNumber = 0, eString = 1, eIp = 2 };

// A named value an activity puts in its texts as "[[name]]". It refers to a pool of its own kind that the
// variable manager owns and keeps while any variable uses it.
class CVariable
{
public:
    virtual ~CVariable() = default;
    CVariable(const CVariable&) = delete;
    CVariable& operator=(const CVariable&) = delete;

    virtual EPoolKind kind() const = 0;
    // The value as text: for an "Entire Range" variable its whole pool ("10 - 20", "a;b;c").
    virtual QString getValueText() const = 0;
    // A new value from the pool by the type; false, with the value kept, without a pool.
    virtual bool redraw() = 0;
    QDomElement serialize(QDomDocument& doc) const;
    // Reads the five children by position and finds the pool of the variable's kind by name. False, with the
    // reason, for a missing child, a bad number, a type other than 0, 1 or 2, or a pool that is not there.
    bool deserialize(const QDomElement& element, const CVariableManager& manager, QString* error = nullptr);

    const QString& getName() const { return m_name; }
    CPool* getPool() const { return m_pool; }
    std::int32_t getType() const { return m_type; }
    std::int32_t getIndex() const { return m_index; }

protected:
    CVariable() = default;
    void store(const QString& name, CPool* pool, std::int32_t type, std::int32_t index);
    virtual QString elementName() const = 0;
    // The saved VALUE text, read back; false when it is no value of the kind.
    virtual bool readValue(const QString& text) = 0;
    virtual QString savedValue() const = 0;

private:
    QString m_name;
    CPool* m_pool = nullptr;
    std::int32_t m_index = -1;
    std::int32_t m_type = eEntireRange;
};

class CNumberVariable : public CVariable
{
public:
    CNumberVariable() = default;
    // Stores the four and computes the value as redraw does (a "Random" one draws at once).
    CNumberVariable(const QString& name, CNumberPool* pool, std::int32_t type, std::int32_t index);
    void set(const QString& name, CNumberPool* pool, std::int32_t type, std::int32_t index);

    EPoolKind kind() const override { return EPoolKind::eNumber; }
    QString getValueText() const override;
    bool redraw() override;
    std::int32_t getValue() const { return m_value; }

protected:
    QString elementName() const override { return QStringLiteral("NUMBER_VAR"); }
    bool readValue(const QString& text) override;
    QString savedValue() const override { return QString::number(m_value); }

private:
    CNumberPool* pool() const;
    std::int32_t m_value = -1;
};

class CStringVariable : public CVariable
{
public:
    CStringVariable() = default;
    CStringVariable(const QString& name, CStringPool* pool, std::int32_t type, std::int32_t index);
    void set(const QString& name, CStringPool* pool, std::int32_t type, std::int32_t index);

    EPoolKind kind() const override { return EPoolKind::eString; }
    QString getValueText() const override;
    bool redraw() override;
    const QString& getValue() const { return m_value; }

protected:
    QString elementName() const override { return QStringLiteral("STRING_VAR"); }
    bool readValue(const QString& text) override;
    QString savedValue() const override { return m_value; }

private:
    CStringPool* pool() const;
    QString m_value;
};

class CIpVariable : public CVariable
{
public:
    CIpVariable() = default;
    CIpVariable(const QString& name, CIpPool* pool, std::int32_t type, std::int32_t index);
    void set(const QString& name, CIpPool* pool, std::int32_t type, std::int32_t index);

    EPoolKind kind() const override { return EPoolKind::eIp; }
    QString getValueText() const override;
    bool redraw() override;
    const CIpAddress& getValue() const { return m_value; }

protected:
    QString elementName() const override { return QStringLiteral("IP_VAR"); }
    bool readValue(const QString& text) override;
    QString savedValue() const override;

private:
    CIpPool* pool() const;
    CIpAddress m_value;
};

} // namespace Activity
