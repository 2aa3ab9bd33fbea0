/*
 * Implements the parts of the advertisement that own memory or add up sizes, and the filter that
 * finds advertisements in the event list. The frame and its address record hold raw pointers, so
 * copies clone each element they keep and destructors delete them. The filter strips the known
 * link headers and tests what remains.
 */
#include "engine/protocols/lnq/LnqFrames.h"

#include "engine/protocols/ethernet/Dot1qHeader.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/framerelay/FrameRelayFrames.h"
#include "engine/protocols/hdlc/HdlcFrames.h"
#include "engine/protocols/ppp/PppFrames.h"

#include <algorithm>
#include <typeinfo>

namespace Lnq {

CLnqAddress::CLnqAddress(const CLnqAddress& other)
    : CLnqTypeLengthValue(other)
    , m_count(other.m_count)
{
    // The count can exceed the entries afterwards: with two entries, one of them empty, the copy
    // holds one while a count of 2 stays.
    for (const CLnqAddressPacket* entry : other.m_entries) {
        if (!entry->getAddress().empty())
            m_entries.push_back(entry->clone());
    }
}

CLnqAddress::~CLnqAddress()
{
    for (CLnqAddressPacket* entry : m_entries)
        delete entry;
}

int CLnqAddress::getSize() const
{
    int size = 4;
    for (const CLnqAddressPacket* entry : m_entries)
        size += entry->getSize();
    return size;
}

CLnqFrame::CLnqFrame(const CLnqFrame& other)
    : CPdu(other)
    , m_version(other.m_version)
    , m_timeToLive(other.m_timeToLive)
    , m_checksum(other.m_checksum)
{
    for (const CLnqTypeLengthValue* tlv : other.m_tlvs)
        m_tlvs.push_back(tlv->clone());
}

CLnqFrame::~CLnqFrame()
{
    for (CLnqTypeLengthValue* tlv : m_tlvs)
        delete tlv;
}

int CLnqFrame::getSize() const
{
    int size = 4;
    for (const CLnqTypeLengthValue* tlv : m_tlvs)
        size += tlv->getSize();
    return size;
}

void CLnqFrame::addTlv(CLnqTypeLengthValue* tlv)
{
    if (tlv)
        m_tlvs.push_back(tlv);
}

void CLnqFrame::removeTlv(CLnqTypeLengthValue* tlv)
{
    // Compares pointers, not contents, so a clone of a held record is not found.
    const auto it = std::find(m_tlvs.begin(), m_tlvs.end(), tlv);
    if (it == m_tlvs.end())
        return;
    m_tlvs.erase(it);
    delete tlv;
}

CLnqFilter::CLnqFilter()
    : CPacketFilter("LNQ")
{
}

bool CLnqFilter::accepts(const Traffic::CEvent* event) const
{
    const Traffic::CSignal* pdu = getFramePdu(event);
    if (!pdu)
        return false;
    // A jam signal carries no headers, so it is tested before any are peeled.
    if (dynamic_cast<const Ethernet::CJamSignal*>(pdu))
        return true;
    // Peels from the outside in: Ethernet, SNAP, the serial framings, then the tag.
    pdu = Traffic::peelHeader<Ethernet::CIEEE802Dot3Header>(pdu);
    pdu = Traffic::peelHeader<Ethernet::CSnapLLCHeader>(pdu);
    pdu = Traffic::peelHeader<Hdlc::CHdlcFrame>(pdu);
    pdu = Traffic::peelHeader<Ppp::CPppFrame>(pdu);
    pdu = Traffic::peelHeader<FrameRelay::CFrameRelayHeader>(pdu);
    pdu = Traffic::peelHeader<Switching::CDot1qHeader>(pdu);
    // The null test has to come first, as typeid on a null pointer's target throws. The exact type
    // is compared, so a derived class would not match.
    return pdu && typeid(*pdu) == typeid(CLnqFrame);
}

} // namespace Lnq
