#pragma once

#include <QtCore/QString>

namespace Activity {

// A check item: the untranslated key by which a check-tree node is found
// (saved in activity files, matched exactly) and the text-table entry whose
// current text becomes the node's displayed name. Items of which an object has
// several carry only a label with a placeholder; a few carry only a key.
class CCheckItem
{
public:
    CCheckItem(const char* key, const char* labelSource);

    const QString& key() const { return m_key; }
    bool hasLabel() const { return m_label != nullptr; }
    // The label's current text; empty when the item has no label.
    QString label() const { return m_label ? *m_label : QString(); }
    const QString* labelEntry() const { return m_label; }

private:
    QString m_key;          // empty when the item has no key of its own
    const QString* m_label; // null when the item has no label
};

} // namespace Activity
