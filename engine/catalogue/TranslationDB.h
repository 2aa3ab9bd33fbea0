#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <map>
#include <mutex>
#include <string>

// The process-wide table of the engine's fixed texts that follow the user's
// language: explanation-step texts, check-item labels, module descriptions,
// device-kind names, filter names and a few messages. An entry is named by its
// source text; entries with the same source text are one entry. Long-lived
// constants keep an entry's address so that they show the language installed
// at start-up without being rebuilt.
//
// Entries are written only during single-threaded start-up (construction and
// the one retranslate() after the translator is installed); afterwards every
// thread reads them through their addresses without a lock.
class CTranslationDB : public QObject
{
    Q_OBJECT

public:
    // The one table, built on first use with every name of Names.h in place.
    static CTranslationDB* instance();

    // The entry of a source text (ASCII). Creates it, filled in the current
    // language, the first time the text is named. The address stays valid
    // until the table is destroyed at exit. A null source text names the one
    // entry without a source text, which stays a null text.
    const QString* entry(const char* sourceText);

    // A copy of the entry's current text.
    QString text(const char* sourceText) { return *entry(sourceText); }

    // Assigns every entry that has a source text again: its translation in
    // context "CTranslationDB" by the installed translator, else the source.
    void retranslate();

    // Number of distinct source texts held.
    std::size_t entryCount() const;

private:
    CTranslationDB();
    ~CTranslationDB() override;

    mutable std::mutex m_mutex;
    // std::map keeps node addresses stable, which the entry pointers rely on.
    std::map<std::string, QString> m_entries;
    const QString m_noSourceText;
};
