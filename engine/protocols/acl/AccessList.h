#pragma once

#include "engine/core/IpAddress.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Traffic {
class CPdu;
}

namespace Acl {

// One entry of an access list: a permit or deny statement, or a remark.
class CAclStatement
{
public:
    explicit CAclStatement(bool permit)
        : m_action(permit ? 1 : 0)
    {
    }
    virtual ~CAclStatement() = default;

    // Same concrete class and action; kinds add their own fields.
    virtual bool isEqual(const CAclStatement& other) const;
    virtual bool match(const Traffic::CPdu* pdu) const;
    virtual std::string getText() const;

    bool isPermit() const { return m_action != 0; }
    std::uint32_t getMatchCount() const { return m_matchCount; }
    void incrementMatchCount() { ++m_matchCount; }
    void clearMatchCount() { m_matchCount = 0; }

protected:
    std::uint8_t m_action;
    std::uint32_t m_matchCount = 0;
};

class CAclRemark : public CAclStatement
{
public:
    explicit CAclRemark(const std::string& text)
        : CAclStatement(true)
        , m_text(text)
    {
    }
    bool isEqual(const CAclStatement& other) const override;
    std::string getText() const override { return "remark " + m_text; }
    const std::string& getRemark() const { return m_text; }

private:
    std::string m_text;
};

// "any", "host A" or "A W" of an address stored masked with its mask.
std::string addressForm(const CIpAddress& address, const CIpAddress& mask);

// Looks at the source address only.
class CStdIpStatement : public CAclStatement
{
public:
    CStdIpStatement(bool permit, const CIpAddress& address, const CIpAddress& wildcard);

    void setSourceAddress(const CIpAddress& address) { m_source = address & m_sourceMask; }
    void setSourceWildcard(const CIpAddress& wildcard);
    const CIpAddress& getSourceAddress() const { return m_source; }
    const CIpAddress& getSourceMask() const { return m_sourceMask; }

    bool isEqual(const CAclStatement& other) const override;
    bool match(const Traffic::CPdu* pdu) const override;
    std::string getText() const override;

protected:
    CIpAddress m_source;
    CIpAddress m_sourceMask;
};

// A router's numbered or named list; owns its entries.
class CAccessList
{
public:
    CAccessList(const std::string& name, bool extended);
    ~CAccessList();
    CAccessList(const CAccessList&) = delete;
    CAccessList& operator=(const CAccessList&) = delete;

    const std::string& getName() const { return m_name; }
    bool isExtended() const { return m_extended; }

    // Takes the statement unless an equal one is present; then the caller keeps it. True when taken.
    bool addStatement(CAclStatement* statement);
    // Deletes the first equal statement with the remarks right before it; the probe stays the caller's.
    bool removeStatement(const CAclStatement& probe);
    void addRemark(const std::string& text);

    int getStatementCount() const { return static_cast<int>(m_statements.size()); }
    // Throw "out of range" past the end.
    CAclStatement* getStatementAt(int index) const;
    int getEntryCount() const { return static_cast<int>(m_entries.size()); }
    std::string getEntryTextAt(int index) const;
    int getRemarkCount() const { return static_cast<int>(m_remarks.size()); }
    std::string getRemarkAt(int index) const;

    // The first matching statement, counted; null means the implicit deny.
    CAclStatement* match(const Traffic::CPdu* pdu) const;
    // The first matching statement's action, without counting.
    bool permits(const Traffic::CPdu* pdu) const;
    bool isEqual(const CAccessList& other) const;
    std::string getHeaderText() const;
    void clearMatchCounts();

private:
    std::string m_name;
    std::vector<CAclStatement*> m_statements; // held by m_entries
    std::vector<std::string> m_remarks; // every remark ever added
    std::vector<std::unique_ptr<CAclStatement>> m_entries;
    bool m_extended;
};

} // namespace Acl
