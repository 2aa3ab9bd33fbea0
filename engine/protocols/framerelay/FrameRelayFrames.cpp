/*
 * Constructs the three Frame Relay frame kinds, storing the values they are given without checking
 * them, and supplies the circuit header's copy and size.
 */
#include "engine/protocols/framerelay/FrameRelayFrames.h"

namespace FrameRelay {

CFrameRelayHeader::CFrameRelayHeader(
    std::uint16_t dlci, bool makerEncapsulation, std::uint16_t type, Traffic::CPdu* payload)
    : CHeader(payload)
    , m_dlci(dlci)
    , m_maker(makerEncapsulation)
    , m_type(type)
{
}

CFrameRelayHeader* CFrameRelayHeader::clone() const
{
    return new CFrameRelayHeader(*this);
}

int CFrameRelayHeader::getSize() const
{
    // The base size plus 7, so a base size of 100 is reported as 107.
    return CHeader::getSize() + 7;
}

CLmiFrame::CLmiFrame(bool statusEnquiry, int lmiType)
    : m_statusEnquiry(statusEnquiry)
    , m_lmiType(lmiType)
{
}

CInvArpFrame::CInvArpFrame(const CIpAddress& sender, const CIpAddress& target, std::uint16_t dlci, int operation)
    : m_sender(sender)
    , m_target(target)
    , m_dlci(dlci)
    , m_operation(operation)
{
}

} // namespace FrameRelay
