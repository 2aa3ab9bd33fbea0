/*
 * Copies DNS messages in depth, reads their entries by index and checks host names for the
 * client's table.
 */
#include "engine/protocols/dns/DnsMessages.h"

#include "engine/core/Exception.h"

namespace Dns {

namespace {

// The span from 'A' to 'z' also takes in the ASCII characters between 'Z' and 'a', such as the
// underscore, so "my_host" passes.
bool isNameCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'z');
}

} // namespace

CDnsHeader::CDnsHeader(const CDnsHeader& other)
    : Traffic::CPdu(other)
    , m_response(other.m_response)
{
    // The lists hold unique pointers, so each entry is cloned and the copy shares nothing with the
    // original.
    for (const auto& query : other.m_queries)
        m_queries.emplace_back(query->clone());
    for (const auto& answer : other.m_answers)
        m_answers.emplace_back(answer->clone());
}

const CDnsQuery* CDnsHeader::getQueryAt(int index) const
{
    if (index < 0 || index >= getQueryCount())
        throw Util::CEngineException("out of range");
    return m_queries[static_cast<std::size_t>(index)].get();
}

const CDnsResponse* CDnsHeader::getAnswerAt(int index) const
{
    if (index < 0 || index >= getAnswerCount())
        throw Util::CEngineException("out of range");
    return m_answers[static_cast<std::size_t>(index)].get();
}

std::vector<CDnsResponse> CDnsHeader::getAnswers() const
{
    std::vector<CDnsResponse> answers;
    for (const auto& answer : m_answers)
        answers.push_back(*answer);
    return answers;
}

// "a-b.c" passes, while "-a", "a." and the empty name are refused.
bool isValidHostName(const std::string& name)
{
    if (name.empty() || !isNameCharacter(name.front()))
        return false;
    for (char c : name) {
        if (!isNameCharacter(c) && c != '.' && c != '-')
            return false;
    }
    return name.back() != '.' && name.back() != '-';
}

} // namespace Dns
