#pragma once

#include <QtCore/QString>

#include <functional>
#include <memory>
#include <vector>

namespace Traffic {

class CEvent;
class CSignal;

// One entry of the event-list filter menu: a label from the text table and the user's tick.
class CFilter
{
public:
    // The label is the current text of the text-table entry of the source text.
    explicit CFilter(const char* sourceText);
    CFilter(const CFilter&) = delete;
    CFilter& operator=(const CFilter&) = delete;
    virtual ~CFilter() = default;

    virtual bool accepts(const CEvent* event) const = 0;
    virtual QString getName() const { return m_name; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    QString m_name;
    bool m_enabled = true;
};

// A filter that looks at the packet of a frame instance.
class CPacketFilter : public CFilter
{
public:
    using CFilter::CFilter;

    // A frame instance's inbound copy, else its outbound copy; null for other events.
    static const CSignal* getFramePdu(const CEvent* event);
};

// Lets through the frame instances, with a packet copy, of traffic records of one type.
class CTrafficTypeFilter : public CPacketFilter
{
public:
    CTrafficTypeFilter(int type, const char* sourceText);

    bool accepts(const CEvent* event) const override;
    int getType() const { return m_type; }

private:
    int m_type;
};

// A network document's filters, in menu order; the list owns them. An event is accepted when an enabled
// filter accepts it; an empty list accepts nothing.
class CFilterList
{
public:
    CFilterList() = default;
    CFilterList(const CFilterList&) = delete;
    CFilterList& operator=(const CFilterList&) = delete;
    ~CFilterList();

    // Takes ownership; null is ignored.
    void append(CFilter* filter);
    int getCount() const { return static_cast<int>(m_filters.size()); }
    // std::out_of_range past the end.
    CFilter* getFilterAt(int index) const;
    // Take a filter out without deleting it; the caller owns it then.
    bool remove(CFilter* filter);
    void removeAt(int index);
    // Empties the list without deleting the filters.
    void clear() { m_filters.clear(); }
    // Deletes every filter, first to last.
    void deleteAll();
    bool accepts(const CEvent* event) const;

private:
    std::vector<CFilter*> m_filters;
};

// Appends the sixteen standard filters of a new network document, in menu order: the type filters of ARP,
// LNQ, DHCP, EIGRP and ICMP, the given packet filters of RIP, TCP and UDP, then the type filters of VTP, STP,
// OSPF, DTP, TELNET, TFTP, HTTP and DNS. The list takes the three packet filters; a null one is left out.
void appendStandardFilters(CFilterList& list, std::unique_ptr<CFilter> rip, std::unique_ptr<CFilter> tcp,
    std::unique_ptr<CFilter> udp);

// The packet filters of RIP, TCP and UDP look inside their protocols' headers, so those protocols register
// their makers at engine start-up under the filter's source text (Names::kFilterRip, kFilterTcp, kFilterUdp).
using FilterMaker = std::function<std::unique_ptr<CFilter>()>;
void registerStandardFilter(const char* sourceText, FilterMaker maker);
// The sixteen standard filters with the registered packet filters; a CEngineException names a packet filter
// that no protocol registered, since the saved ticks are read by position.
void appendStandardFilters(CFilterList& list);

} // namespace Traffic
