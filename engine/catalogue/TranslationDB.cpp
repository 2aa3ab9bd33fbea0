#include "engine/catalogue/TranslationDB.h"

#include <QtCore/QCoreApplication>

CTranslationDB* CTranslationDB::instance()
{
    // Built on first use, which happens while the step constants are built
    // during static initialisation; those constants are destroyed before it.
    static CTranslationDB table;
    return &table;
}

CTranslationDB::CTranslationDB() = default;

CTranslationDB::~CTranslationDB() = default;

const QString* CTranslationDB::entry(const char* sourceText)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    auto [it, inserted] = m_entries.try_emplace(sourceText);
    if (inserted)
        it->second = tr(sourceText);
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
