/*
 * Defines frames that derive from Traffic::CHeader, so processes can pass them along as signals
 * and tell them apart with dynamic_cast. The circuit header wraps a payload and names its protocol
 * by type, while the LMI and inverse ARP frames keep their data in fields of their own and hand no
 * payload to the base. Of the fields declared here, setters exist only for the circuit header's
 * DLCI and the LMI status list.
 */
#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Pdu.h"

#include <QtCore/QString>

#include <cstdint>
#include <utility>
#include <vector>

// Frame Relay frames: the header that carries a packet on a circuit, LMI status enquiries and messages, and
// inverse ARP.
namespace FrameRelay {

// These values go into the header's type field on sending and select the higher process on
// receiving.
inline constexpr std::uint16_t kIpType = 0x0800;
inline constexpr std::uint16_t kInvArpType = 0x0806;
inline constexpr std::uint16_t kLnqType = 0x2000;

class CFrameRelayHeader : public Traffic::CHeader
{
public:
    // Takes ownership of the payload.
    CFrameRelayHeader(std::uint16_t dlci, bool makerEncapsulation, std::uint16_t type, Traffic::CPdu* payload);
    CFrameRelayHeader(const CFrameRelayHeader& other) = default;

    CFrameRelayHeader* clone() const override;
    int getSize() const override; // payload + 7

    std::uint16_t getDlci() const { return m_dlci; }
    void setDlci(std::uint16_t dlci) { m_dlci = dlci; }
    std::uint16_t getType() const { return m_type; }
    bool isMakerEncapsulation() const { return m_maker; }
    std::uint32_t getFcs() const { return 0; }

private:
    std::uint16_t m_dlci;
    bool m_maker;
    std::uint16_t m_type;
};

class CLmiFrame : public Traffic::CHeader
{
public:
    CLmiFrame(bool statusEnquiry, int lmiType);
    CLmiFrame(const CLmiFrame& other) = default;

    CLmiFrame* clone() const override { return new CLmiFrame(*this); }

    void addPvcStatus(std::uint16_t dlci, bool active) { m_pvcs.emplace_back(dlci, active); }
    int getPvcCount() const { return static_cast<int>(m_pvcs.size()); }
    // The index must lie in 0 to getPvcCount() - 1; at() throws std::out_of_range otherwise, also
    // for a negative index.
    std::uint16_t getPvcDlciAt(int index) const { return m_pvcs.at(static_cast<std::size_t>(index)).first; }
    bool isPvcActiveAt(int index) const { return m_pvcs.at(static_cast<std::size_t>(index)).second; }
    bool isStatusEnquiry() const { return m_statusEnquiry; }
    int getLmiType() const { return m_lmiType; }

private:
    bool m_statusEnquiry;
    int m_lmiType;
    std::vector<std::pair<std::uint16_t, bool>> m_pvcs;
};

class CInvArpFrame : public Traffic::CHeader
{
public:
    CInvArpFrame(const CIpAddress& sender, const CIpAddress& target, std::uint16_t dlci, int operation);
    CInvArpFrame(const CInvArpFrame& other) = default;

    CInvArpFrame* clone() const override { return new CInvArpFrame(*this); }

    // Any operation other than 0 counts as a request.
    bool isRequest() const { return m_operation != 0; }
    const CIpAddress& getSenderAddress() const { return m_sender; }
    const CIpAddress& getTargetAddress() const { return m_target; }
    std::uint16_t getDlci() const { return m_dlci; }

private:
    CIpAddress m_sender;
    CIpAddress m_target;
    std::uint16_t m_dlci;
    int m_operation;
};

} // namespace FrameRelay
