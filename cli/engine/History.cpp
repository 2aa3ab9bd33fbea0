#include "cli/engine/History.h"

namespace CommandSet {

CCommandHistory::CCommandHistory(int size)
    : m_size(size < 0 ? 0 : size)
{
}

void CCommandHistory::add(const std::string& text)
{
    if (m_lines.size() >= 2 && m_lines[m_lines.size() - 2] == text) {
        m_current = m_lines.size() - 1;
        return;
    }
    m_lines.back() = text;
    m_lines.emplace_back();
    while (m_lines.size() > static_cast<std::size_t>(m_size) + 1)
        m_lines.erase(m_lines.begin());
    m_current = m_lines.size() - 1;
}

std::string CCommandHistory::previous(const std::string& typing)
{
    if (m_current == m_lines.size() - 1)
        m_lines.back() = typing;
    if (m_current > 0)
        --m_current;
    return m_lines[m_current];
}

std::string CCommandHistory::next()
{
    if (m_current + 1 < m_lines.size())
        ++m_current;
    return m_lines[m_current];
}

void CCommandHistory::setSize(int size)
{
    m_size = size < 0 ? 0 : size;
    while (m_lines.size() > static_cast<std::size_t>(m_size) + 1) {
        m_lines.erase(m_lines.begin());
        if (m_current > 0)
            --m_current;
    }
}

void CCommandHistory::clear()
{
    m_lines.assign(1, std::string());
    m_current = 0;
}

CCommandLog& CCommandLog::instance()
{
    static CCommandLog log;
    return log;
}

void CCommandLog::add(const CCommandLogEntry& entry)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_enabled)
        return;
    m_entries.push_back(entry);
    while (m_entries.size() > kMaxEntries)
        m_entries.pop_front();
}

void CCommandLog::setEnabled(bool on)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_enabled = on;
}

bool CCommandLog::isEnabled() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_enabled;
}

void CCommandLog::clear()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_entries.clear();
}

std::vector<CCommandLogEntry> CCommandLog::entries() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return { m_entries.begin(), m_entries.end() };
}

std::size_t CCommandLog::size() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_entries.size();
}

} // namespace CommandSet
