#include "engine/catalogue/TranslationDB.h"

#include "engine/catalogue/Names.h"

CTranslationDB* CTranslationDB::instance()
{
    // Built on first use, which happens while the step constants are built
    // during static initialisation; those constants register their exit
    // handlers later and so are destroyed before it. A construction that
    // throws leaves it unbuilt, and the next call tries again.
    static CTranslationDB table;
    return &table;
}

CTranslationDB::CTranslationDB()
{
    for (const char* source : Names::kAllNames)
        m_entries.try_emplace(source);
    retranslate();
}

CTranslationDB::~CTranslationDB() = default;

const QString* CTranslationDB::entry(const char* sourceText)
{
    if (!sourceText)
        return &m_noSourceText;
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_entries.find(sourceText);
    if (it == m_entries.end())
        it = m_entries.emplace(sourceText, tr(sourceText)).first;
    return &it->second;
}

void CTranslationDB::retranslate()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    for (auto& [source, text] : m_entries)
        text = tr(source.c_str());
}

std::size_t CTranslationDB::entryCount() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_entries.size();
}
