/*
 * Builds a check item from two optional strings, keeping the text table's entry pointer, not a
 * copy.
 */
#include "engine/catalogue/CheckItem.h"

#include "engine/catalogue/TranslationDB.h"

namespace Activity {

CCheckItem::CCheckItem(const char* key, const char* labelSource)
    : m_key(key ? QString::fromLatin1(key) : QString())
    , m_label(labelSource ? CTranslationDB::instance()->entry(labelSource) : nullptr)
{
}

} // namespace Activity
