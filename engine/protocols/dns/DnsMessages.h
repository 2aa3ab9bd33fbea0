#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Pdu.h"

#include <memory>
#include <string>
#include <vector>

namespace Dns {

// A question: the address of one name.
class CDnsQuery : public Traffic::CPdu
{
public:
    CDnsQuery() = default;
    explicit CDnsQuery(const std::string& name)
        : m_name(name)
    {
    }
    CDnsQuery* clone() const override { return new CDnsQuery(*this); }
    QString getClassName() const override { return QStringLiteral("CDnsQuery"); }
    int getSize() const override { return 1; }

    const std::string& getName() const { return m_name; }

private:
    std::string m_name;
};

// An answer: one address for one name.
class CDnsResponse : public CDnsQuery
{
public:
    CDnsResponse() = default;
    CDnsResponse(const std::string& name, const CIpAddress& address)
        : CDnsQuery(name)
        , m_address(address)
    {
    }
    CDnsResponse* clone() const override { return new CDnsResponse(*this); }
    QString getClassName() const override { return QStringLiteral("CDnsResponse"); }
    int getSize() const override { return 2; }

    const CIpAddress& getAddress() const { return m_address; }

private:
    CIpAddress m_address;
};

// A query or an answer message. It owns copies of its questions and answers and carries no payload, so its
// size stays 1 whatever the lists hold.
class CDnsHeader : public Traffic::CPdu
{
public:
    CDnsHeader() = default;
    explicit CDnsHeader(bool response)
        : m_response(response)
    {
    }
    CDnsHeader(const CDnsHeader& other);
    CDnsHeader& operator=(const CDnsHeader&) = delete;

    CDnsHeader* clone() const override { return new CDnsHeader(*this); }
    QString getClassName() const override { return QStringLiteral("CDnsHeader"); }
    int getSize() const override { return 1; }

    bool isResponse() const { return m_response; }
    void setResponse(bool response) { m_response = response; }
    void addQuery(const CDnsQuery& query) { m_queries.emplace_back(query.clone()); }
    void addAnswer(const CDnsResponse& answer) { m_answers.emplace_back(answer.clone()); }
    int getQueryCount() const { return static_cast<int>(m_queries.size()); }
    int getAnswerCount() const { return static_cast<int>(m_answers.size()); }
    // Null when there is none.
    const CDnsQuery* getQuery() const { return m_queries.empty() ? nullptr : m_queries.front().get(); }
    const CDnsResponse* getAnswer() const { return m_answers.empty() ? nullptr : m_answers.front().get(); }
    // Throw "out of range" for an index not below the count.
    const CDnsQuery* getQueryAt(int index) const;
    const CDnsResponse* getAnswerAt(int index) const;
    std::vector<CDnsResponse> getAnswers() const;

private:
    bool m_response = false;
    std::vector<std::unique_ptr<CDnsQuery>> m_queries;
    std::vector<std::unique_ptr<CDnsResponse>> m_answers;
};

// A host or record name: letters, digits and the characters from "A" to "z", with "." and "-" inside.
bool isValidHostName(const std::string& name);

} // namespace Dns
