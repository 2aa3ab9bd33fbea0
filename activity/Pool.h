#pragma once

#include "engine/core/IpAddress.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtXml/QDomElement>

#include <cstdint>
#include <vector>

class QDomDocument;

namespace Activity {

// The values an activity's variables are drawn from: a range of whole numbers, a list of texts or a range of
// IPv4 addresses. Pools live on the GUI thread and belong to the variable manager of one activity.
class CPool
{
public:
    explicit CPool(const QString& name = QString())
        : m_name(name)
    {
    }
    virtual ~CPool() = default;
    CPool(const CPool&) = delete;
    CPool& operator=(const CPool&) = delete;

    const QString& getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    // How many positions the pool has (0 for an empty or reversed range); 64 bits, since an address range
    // may hold 2^32 values.
    virtual std::uint64_t size() const = 0;
    // The value at a zero-based position, as text; empty outside 0..size-1.
    virtual QString getValueAt(std::int64_t position) const = 0;
    virtual bool contains(const QString& text) const = 0;
    // Forgets every value drawn so far.
    virtual void resetDraws() = 0;
    virtual QDomElement serialize(QDomDocument& doc) const = 0;
    // False, with the reason in `error`, when the element's children are missing or hold no valid value; the
    // pool is unchanged then.
    virtual bool deserialize(const QDomElement& element, QString* error = nullptr) = 0;

protected:
    // A position chosen uniformly among those not drawn yet, given in ascending order; -1 when none is left.
    static std::int64_t drawPosition(std::uint64_t size, std::vector<std::uint64_t> drawnAscending);

private:
    QString m_name;
};

class CNumberPool : public CPool
{
public:
    CNumberPool() = default;
    CNumberPool(const QString& name, std::int32_t start, std::int32_t end);

    virtual std::int32_t getStart() const { return m_start; }
    virtual std::int32_t getEnd() const { return m_end; }
    void setRange(std::int32_t start, std::int32_t end);

    std::uint64_t size() const override;
    QString getValueAt(std::int64_t position) const override;
    bool contains(const QString& text) const override;
    void resetDraws() override { m_drawn.clear(); }
    QDomElement serialize(QDomDocument& doc) const override;
    bool deserialize(const QDomElement& element, QString* error = nullptr) override;

    // A value not handed out since the last resetDraws, chosen at random; -1 when none is left.
    std::int32_t drawValue();
    const QList<std::int32_t>& getDrawn() const { return m_drawn; }

private:
    std::int32_t m_start = 0;
    std::int32_t m_end = 0;
    QList<std::int32_t> m_drawn;
};

class CStringPool : public CPool
{
public:
    CStringPool() = default;
    CStringPool(const QString& name, const QStringList& values);

    const QStringList& getValues() const { return m_values; }
    void setValues(const QStringList& values) { m_values = values; }

    std::uint64_t size() const override { return static_cast<std::uint64_t>(m_values.size()); }
    QString getValueAt(std::int64_t position) const override;
    bool contains(const QString& text) const override { return m_values.contains(text); }
    void resetDraws() override { m_drawn.clear(); }
    QDomElement serialize(QDomDocument& doc) const override;
    bool deserialize(const QDomElement& element, QString* error = nullptr) override;

    // A listed text not handed out since the last resetDraws (a text listed twice is handed out once); "-1"
    // when none is left.
    QString drawValue();
    const QStringList& getDrawn() const { return m_drawn; }

private:
    QStringList m_values;
    QStringList m_drawn;
};

// Saved as "STRING_POOL" too: the IP_POOLS container it sits in makes it an address pool.
class CIpPool : public CPool
{
public:
    CIpPool() = default;
    CIpPool(const QString& name, const CIpAddress& network, const CIpAddress& mask, const CIpAddress& first,
        const CIpAddress& last);

    // The network address and the mask are kept and saved; drawing and membership use first to last only.
    void setAddresses(const CIpAddress& network, const CIpAddress& mask, const CIpAddress& first,
        const CIpAddress& last);
    const CIpAddress& getNetwork() const { return m_network; }
    const CIpAddress& getMask() const { return m_mask; }
    const CIpAddress& getFirst() const { return m_first; }
    const CIpAddress& getLast() const { return m_last; }

    std::uint64_t size() const override;
    QString getValueAt(std::int64_t position) const override;
    bool contains(const QString& text) const override;
    void resetDraws() override { m_drawn.clear(); }
    QDomElement serialize(QDomDocument& doc) const override;
    bool deserialize(const QDomElement& element, QString* error = nullptr) override;

    // An address not handed out since the last resetDraws; the empty address when none is left.
    CIpAddress drawValue();
    const QList<CIpAddress>& getDrawn() const { return m_drawn; }

private:
    CIpAddress m_network;
    CIpAddress m_mask;
    CIpAddress m_first;
    CIpAddress m_last;
    QList<CIpAddress> m_drawn;
};

// The dotted text of an address, "0.0.0.0" when it is not valid.
QString addressText(const CIpAddress& address);

} // namespace Activity
