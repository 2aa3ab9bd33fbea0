/*
 * Decides whether simulation events pass a list of filters, and builds the standard list.
 * CTrafficTypeFilter matches the type of a frame's user traffic, while the RIP, TCP and UDP
 * filters come from makers that must be registered first. CFilterList owns what it holds and
 * accepts an event as soon as one enabled filter does. The one-argument appendStandardFilters
 * fetches the makers, runs them and hands the results to the longer overload, which fixes the
 * order.
 */
#include "engine/core/EventFilter.h"

#include "engine/catalogue/Names.h"
#include "engine/catalogue/TranslationDB.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Exception.h"
#include "engine/core/UserTraffic.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <stdexcept>

namespace Traffic {

namespace {

struct CFilterMakers
{
    std::mutex mutex;
    FilterMaker rip;
    FilterMaker tcp;
    FilterMaker udp;
};

CFilterMakers& filterMakers()
{
    static CFilterMakers makers;
    return makers;
}

std::unique_ptr<CFilter> makeStandardFilter(const FilterMaker& maker, const char* sourceText)
{
    // An empty maker is not called, so an unregistered one and one that returns null both end in
    // the exception below.
    std::unique_ptr<CFilter> filter = maker ? maker() : nullptr;
    if (!filter)
        throw Util::CEngineException(std::string("No protocol registered the event filter ") + sourceText + ".");
    return filter;
}

} // namespace

CFilter::CFilter(const char* sourceText)
    : m_name(CTranslationDB::instance()->text(sourceText))
{
}

const CSignal* CPacketFilter::getFramePdu(const CEvent* event)
{
    const auto* frame = dynamic_cast<const CFrameInstance*>(event);
    if (!frame)
        return nullptr;
    // The inbound PDU wins when the frame has both.
    return frame->getInboundPdu() ? frame->getInboundPdu() : frame->getOutboundPdu();
}

CTrafficTypeFilter::CTrafficTypeFilter(int type, const char* sourceText)
    : CPacketFilter(sourceText)
    , m_type(type)
{
}

bool CTrafficTypeFilter::accepts(const CEvent* event) const
{
    // A non-null PDU also proves that the event is a CFrameInstance, which the static_cast below
    // relies on.
    if (!getFramePdu(event))
        return false;
    const CUserTraffic* traffic = static_cast<const CFrameInstance*>(event)->getUserTraffic();
    return traffic && traffic->getType() == m_type;
}

CFilterList::~CFilterList()
{
    deleteAll();
}

void CFilterList::append(CFilter* filter)
{
    if (filter)
        m_filters.push_back(filter);
}

CFilter* CFilterList::getFilterAt(int index) const
{
    if (index < 0)
        throw std::out_of_range("CFilterList::getFilterAt");
    return m_filters.at(static_cast<std::size_t>(index));
}

// Takes the filter out without deleting it, so the caller owns it again.
bool CFilterList::remove(CFilter* filter)
{
    const auto it = std::find(m_filters.begin(), m_filters.end(), filter);
    if (it == m_filters.end())
        return false;
    m_filters.erase(it);
    return true;
}

void CFilterList::removeAt(int index)
{
    if (index < 0 || index >= getCount())
        throw std::out_of_range("CFilterList::removeAt");
    // The filter is not deleted here either; fetch it with getFilterAt beforehand to keep hold of
    // it.
    m_filters.erase(m_filters.begin() + index);
}

void CFilterList::deleteAll()
{
    std::vector<CFilter*> filters;
    // Emptying the list before the first delete means no filter's destructor can find dangling
    // pointers in it.
    filters.swap(m_filters);
    for (CFilter* filter : filters)
        delete filter;
}

bool CFilterList::accepts(const CEvent* event) const
{
    // An empty list, or one with every filter disabled, accepts nothing.
    return std::any_of(m_filters.begin(), m_filters.end(),
        [event](const CFilter* filter) { return filter->isEnabled() && filter->accepts(event); });
}

// The order here sets the indexes for getFilterAt: in a list that was empty, ARP is 0, RIP 5, UDP
// 7 and DNS 15. A null argument is skipped and moves the later ones down.
void appendStandardFilters(CFilterList& list, std::unique_ptr<CFilter> rip, std::unique_ptr<CFilter> tcp,
    std::unique_ptr<CFilter> udp)
{
    list.append(new CTrafficTypeFilter(eArpTraffic, Names::kFilterArp));
    list.append(new CTrafficTypeFilter(eLnqTraffic, Names::kFilterLnq));
    list.append(new CTrafficTypeFilter(eDhcpTraffic, Names::kFilterDhcp));
    list.append(new CTrafficTypeFilter(eEigrpTraffic, Names::kFilterEigrp));
    list.append(new CTrafficTypeFilter(eIcmpTraffic, Names::kFilterIcmp));
    list.append(rip.release());
    list.append(tcp.release());
    list.append(udp.release());
    list.append(new CTrafficTypeFilter(eVtpTraffic, Names::kFilterVtp));
    list.append(new CTrafficTypeFilter(eStpTraffic, Names::kFilterStp));
    list.append(new CTrafficTypeFilter(eOspfTraffic, Names::kFilterOspf));
    list.append(new CTrafficTypeFilter(eDtpTraffic, Names::kFilterDtp));
    list.append(new CTrafficTypeFilter(eTelnetTraffic, Names::kFilterTelnet));
    list.append(new CTrafficTypeFilter(eTftpTraffic, Names::kFilterTftp));
    list.append(new CTrafficTypeFilter(eHttpTraffic, Names::kFilterHttp));
    list.append(new CTrafficTypeFilter(eDnsTraffic, Names::kFilterDns));
}

void registerStandardFilter(const char* sourceText, FilterMaker maker)
{
    CFilterMakers& makers = filterMakers();
    const std::lock_guard<std::mutex> guard(makers.mutex);
    // Compares the characters, not the pointers; registering the same text again replaces the
    // earlier maker.
    if (std::strcmp(sourceText, Names::kFilterRip) == 0)
        makers.rip = std::move(maker);
    else if (std::strcmp(sourceText, Names::kFilterTcp) == 0)
        makers.tcp = std::move(maker);
    else if (std::strcmp(sourceText, Names::kFilterUdp) == 0)
        makers.udp = std::move(maker);
    else
        throw Util::CEngineException(std::string("No standard event filter is made by a protocol: ") + sourceText);
}

void appendStandardFilters(CFilterList& list)
{
    // Copies let the makers run after the mutex is released, so one that calls
    // registerStandardFilter does not deadlock.
    FilterMaker rip, tcp, udp;
    {
        CFilterMakers& makers = filterMakers();
        const std::lock_guard<std::mutex> guard(makers.mutex);
        rip = makers.rip;
        tcp = makers.tcp;
        udp = makers.udp;
    }
    // All three filters are made before anything is appended, so a missing maker throws with the
    // list unchanged.
    appendStandardFilters(list, makeStandardFilter(rip, Names::kFilterRip), makeStandardFilter(tcp, Names::kFilterTcp),
        makeStandardFilter(udp, Names::kFilterUdp));
}

} // namespace Traffic
