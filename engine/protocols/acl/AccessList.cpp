/*
 * Holds permit and deny statements in order and decides which one applies to a packet. The
 * standard statement compares the source address under a mask, and the list asks its statements in
 * insertion order until one matches. m_entries owns statements and remarks in display order, while
 * m_statements points at the statements alone for matching, so adding and removing must keep the
 * two in step. Match counts live in the statements and play no part in comparisons.
 */
#include "engine/protocols/acl/AccessList.h"

#include "engine/core/Exception.h"
#include "engine/protocols/ip/IpHeader.h"

#include <algorithm>
#include <typeinfo>

namespace Acl {

bool CAclStatement::isEqual(const CAclStatement& other) const
{
    // Equal typeids mean both sides have the same concrete class, which is what lets the overrides
    // static_cast other once this has returned true.
    return typeid(*this) == typeid(other) && m_action == other.m_action;
}

bool CAclStatement::match(const Traffic::CPdu*) const
{
    return true;
}

std::string CAclStatement::getText() const
{
    return isPermit() ? "permit" : "deny";
}

bool CAclRemark::isEqual(const CAclStatement& other) const
{
    const auto* remark = dynamic_cast<const CAclRemark*>(&other);
    return remark && typeid(other) == typeid(CAclRemark) && remark->m_text == m_text;
}

std::string addressForm(const CIpAddress& address, const CIpAddress& mask)
{
    if (mask == CIpAddress::nullAddress())
        return "any";
    if (mask == CIpAddress::broadcastAddress())
        return "host " + address.toString();
    return address.toString() + " " + (~mask).toString();
}

CStdIpStatement::CStdIpStatement(bool permit, const CIpAddress& address, const CIpAddress& wildcard)
    : CAclStatement(permit)
    , m_sourceMask(~wildcard)
{
    m_source = address & m_sourceMask;
}

void CStdIpStatement::setSourceWildcard(const CIpAddress& wildcard)
{
    m_sourceMask = ~wildcard;
    m_source = m_source & m_sourceMask;
}

bool CStdIpStatement::isEqual(const CAclStatement& other) const
{
    if (!CAclStatement::isEqual(other))
        return false;
    const auto& o = static_cast<const CStdIpStatement&>(other);
    return m_source == o.m_source && m_sourceMask == o.m_sourceMask;
}

bool CStdIpStatement::match(const Traffic::CPdu* pdu) const
{
    // A null or non-IP packet gives null here and so does not match.
    const auto* ip = dynamic_cast<const Ip::CIpHeader*>(pdu);
    return ip && (ip->getSourceAddress().toInt() & m_sourceMask.toInt()) == m_source.toInt();
}

std::string CStdIpStatement::getText() const
{
    return CAclStatement::getText() + " " + addressForm(m_source, m_sourceMask);
}

CAccessList::CAccessList(const std::string& name, bool extended)
    : m_name(name)
    , m_extended(extended)
{
}

CAccessList::~CAccessList() = default;

bool CAccessList::addStatement(CAclStatement* statement)
{
    if (!statement)
        return false;
    for (const CAclStatement* present : m_statements) {
        if (statement->isEqual(*present))
            return false;
    }
    m_entries.emplace_back(statement);
    m_statements.push_back(statement);
    return true;
}

// Finds the statement by equality in m_statements, then by pointer in m_entries. With the entries
// permit, remark, remark, deny, removing the deny erases three entries and leaves the permit.
// Pointers to the statement handed out earlier dangle afterwards.
bool CAccessList::removeStatement(const CAclStatement& probe)
{
    const auto it = std::find_if(
        m_statements.begin(), m_statements.end(), [&](const CAclStatement* s) { return probe.isEqual(*s); });
    if (it == m_statements.end())
        return false;
    CAclStatement* found = *it;
    m_statements.erase(it);
    auto entry = std::find_if(m_entries.begin(), m_entries.end(), [&](const auto& e) { return e.get() == found; });
    // The remarks directly above the statement go with it.
    auto first = entry;
    while (first != m_entries.begin() && dynamic_cast<const CAclRemark*>(std::prev(first)->get()))
        --first;
    m_entries.erase(first, std::next(entry));
    return true;
}

void CAccessList::addRemark(const std::string& text)
{
    m_remarks.push_back(text);
    m_entries.push_back(std::make_unique<CAclRemark>(text));
}

CAclStatement* CAccessList::getStatementAt(int index) const
{
    if (index < 0 || index >= getStatementCount())
        throw Util::CEngineException("out of range");
    return m_statements[static_cast<std::size_t>(index)];
}

// The index counts remarks too: after one remark and one permit, the permit is entry 1 but
// statement 0.
std::string CAccessList::getEntryTextAt(int index) const
{
    if (index < 0 || index >= getEntryCount())
        throw Util::CEngineException("out of range");
    return m_entries[static_cast<std::size_t>(index)]->getText();
}

std::string CAccessList::getRemarkAt(int index) const
{
    if (index < 0 || index >= getRemarkCount())
        throw Util::CEngineException("out of range");
    return m_remarks[static_cast<std::size_t>(index)];
}

// The first match decides, so a broad statement placed early hides narrower ones after it.
CAclStatement* CAccessList::match(const Traffic::CPdu* pdu) const
{
    for (CAclStatement* statement : m_statements) {
        if (statement->match(pdu)) {
            statement->incrementMatchCount();
            return statement;
        }
    }
    return nullptr;
}

bool CAccessList::permits(const Traffic::CPdu* pdu) const
{
    for (const CAclStatement* statement : m_statements) {
        if (statement->match(pdu))
            return statement->isPermit();
    }
    return false;
}

// Order matters: the same statements in another sequence are unequal, since the first match
// decides. Remark texts must agree in order, but their position among the statements is not
// compared.
bool CAccessList::isEqual(const CAccessList& other) const
{
    if (m_name != other.m_name || m_extended != other.m_extended || m_statements.size() != other.m_statements.size()
        || m_remarks != other.m_remarks)
        return false;
    for (std::size_t i = 0; i < m_statements.size(); ++i) {
        if (!m_statements[i]->isEqual(*other.m_statements[i]))
            return false;
    }
    return true;
}

std::string CAccessList::getHeaderText() const
{
    // Appended rather than added: GCC 12 warns falsely (-Warray-bounds) on the temporaries of a chain of +.
    std::string text = m_extended ? "Extended" : "Standard";
    text += " IP access list ";
    text += m_name;
    return text;
}

void CAccessList::clearMatchCounts()
{
    for (CAclStatement* statement : m_statements)
        statement->clearMatchCount();
}

} // namespace Acl
