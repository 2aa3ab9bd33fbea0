#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace CommandSet {

// Earlier lines of one line's EXEC or configuration modes, oldest first. The last entry stands for the line
// being typed while the user browses.
class CCommandHistory
{
public:
    explicit CCommandHistory(int size = 10);

    void add(const std::string& text);
    std::string previous(const std::string& typing);
    std::string next();
    void setSize(int size);
    int getSize() const { return m_size; }
    void clear();

    // Stored earlier lines (without the entry being typed).
    int getLineCount() const { return static_cast<int>(m_lines.size()) - 1; }
    const std::string& getLineAt(int index) const { return m_lines.at(static_cast<std::size_t>(index)); }

private:
    std::vector<std::string> m_lines { std::string() };
    std::size_t m_current = 0;
    int m_size;
};

struct CCommandLogEntry
{
    CCommandLogEntry(QDateTime time, QString device, std::string prompt, std::string command)
        : m_time(std::move(time))
        , m_device(std::move(device))
        , m_promptText(std::move(prompt))
        , m_command(std::move(command))
    {
    }
    QDateTime m_time;
    QString m_device;
    std::string m_promptText;
    std::string m_command;
};

// The process-wide log of executed lines. Lines typed in a window and lines arriving over telnet on the
// scheduler thread both append, so every access takes the log's own lock.
class CCommandLog
{
public:
    static CCommandLog& instance();

    // The most recent entries kept: a long day of pinging prompts must not grow the log without bound.
    static constexpr std::size_t kMaxEntries = 100'000;

    // Kept only while enabled; past kMaxEntries the oldest entry goes.
    void add(const CCommandLogEntry& entry);
    void setEnabled(bool on);
    bool isEnabled() const;
    void clear();
    // A copy, so that a reader never sees the list change under it.
    std::vector<CCommandLogEntry> entries() const;
    std::size_t size() const;

private:
    CCommandLog() = default;

    mutable std::mutex m_mutex;
    std::deque<CCommandLogEntry> m_entries;
    bool m_enabled = false;
};

} // namespace CommandSet
