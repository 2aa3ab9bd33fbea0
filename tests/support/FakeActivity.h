/*
 * Answers lookups of activity variables from two maps that a test fills through addValue and
 * addPool. Constructing the object makes it the current source and destroying it sets that source
 * to null, not to an earlier one, so keep one fake at a time and let it outlive the code that
 * asks.
 */
#pragma once

#include "engine/core/Assessment.h"

#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>

namespace Test {

// The variables of an open activity, installed for the fake's lifetime. A value variable (type 1) stands for
// its value; a pool variable (type 0) accepts any value of its pool.
class CFakeActivity : public Activity::CActivityVariables
{
public:
    CFakeActivity() { Activity::setCurrentActivityVariables(this); }
    ~CFakeActivity() override { Activity::setCurrentActivityVariables(nullptr); }

    CFakeActivity(const CFakeActivity&) = delete;
    CFakeActivity& operator=(const CFakeActivity&) = delete;

    void addValue(const QString& name, const QString& value) { m_values[name] = value; }
    void addPool(const QString& name, const QSet<QString>& pool) { m_pools[name] = pool; }

    bool findVariable(const QString& text, int& type) const override
    {
        const QString name = bare(text);
        // Pools are looked up first, so a name in both maps is reported as type 0.
        if (m_pools.contains(name)) {
            type = 0;
            return true;
        }
        if (m_values.contains(name)) {
            type = 1;
            return true;
        }
        return false;
    }
    bool acceptsValue(const QString& text, const QString& value) const override
    {
        // An unknown name gives an empty set, which accepts no value.
        return m_pools.value(bare(text)).contains(value);
    }
    QString substituteVariables(const QString& text) const override
    {
        QString result = text;
        // Names are replaced in key order on the running result, so with a = "[[b]]" and b = "7"
        // the text "[[a]]" ends as "7".
        for (auto it = m_values.begin(); it != m_values.end(); ++it)
            result.replace(QStringLiteral("[[") + it.key() + QStringLiteral("]]"), it.value());
        return result;
    }

private:
    static QString bare(const QString& text)
    {
        // Both forms of a name reach the same key: "[[ip]]" has six characters, so mid(2, 2) gives
        // "ip".
        if (text.startsWith(QLatin1String("[[")) && text.endsWith(QLatin1String("]]")))
            return text.mid(2, text.size() - 4);
        return text;
    }

    QMap<QString, QString> m_values;
    QMap<QString, QSet<QString>> m_pools;
};

} // namespace Test
