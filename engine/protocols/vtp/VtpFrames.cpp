/*
 * Builds the VLAN trunking frames and handles the entries a subset frame owns. Each advertisement
 * constructor fixes its own type code in the base header, so code and class agree from the start.
 * Copying a subset copies its entries as well, which lets a receiver keep a clone after the
 * original is gone.
 */
#include "engine/protocols/vtp/VtpFrames.h"

namespace Vtp {

CVtpFrame::CVtpFrame(std::uint8_t version, std::uint8_t code, const std::string& domainName)
    : m_version(version)
    , m_code(code)
    , m_domainName(domainName)
{
}

CVtpSummaryFrame::CVtpSummaryFrame(std::uint8_t version, const std::string& domainName, std::uint8_t followers,
    std::uint32_t configRevision, const CIpAddress& updaterIp, const std::string& updateTimestamp,
    const CMd5Digest& digest)
    : CVtpFrame(version, kSummary, domainName)
    , m_followers(followers)
    , m_configRevision(configRevision)
    , m_updaterIp(updaterIp)
    , m_updateTimestamp(updateTimestamp)
    , m_digest(digest)
{
}

// The high half of each byte comes first: 0xA7 becomes "A7", and 16 bytes fill the 32 reserved
// characters.
std::string CVtpSummaryFrame::getMd5DigestText() const
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(32);
    for (std::uint8_t byte : m_digest) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

CVtpVlanInfo::CVtpVlanInfo(std::uint16_t vlanNumber, const std::string& name, std::uint8_t type, std::uint8_t status)
    : m_status(status)
    , m_type(type)
    , m_vlanNumber(vlanNumber)
    , m_name(name)
{
}

CVtpSubsetFrame::CVtpSubsetFrame(
    std::uint8_t version, const std::string& domainName, std::uint8_t sequenceNumber, std::uint32_t configRevision)
    : CVtpFrame(version, kSubset, domainName)
    , m_sequenceNumber(sequenceNumber)
    , m_configRevision(configRevision)
{
}

CVtpSubsetFrame::CVtpSubsetFrame(const CVtpSubsetFrame& other)
    : CVtpFrame(other)
    , m_sequenceNumber(other.m_sequenceNumber)
    , m_configRevision(other.m_configRevision)
{
    // Sharing the pointers instead would make both destructors delete the same entries.
    for (const CVtpVlanInfo* entry : other.m_vlans)
        m_vlans.push_back(entry->clone());
}

CVtpSubsetFrame::~CVtpSubsetFrame()
{
    for (CVtpVlanInfo* entry : m_vlans)
        delete entry;
}

int CVtpSubsetFrame::getSize() const
{
    // Entries differ in size with their names, so the sum is taken afresh on each call.
    int size = CVtpFrame::getSize() + 5;
    for (const CVtpVlanInfo* entry : m_vlans)
        size += entry->getSize();
    return size;
}

void CVtpSubsetFrame::addVlanInfo(CVtpVlanInfo* entry)
{
    // From here the frame deletes the entry, so it has to come from new and belong to no other
    // frame.
    if (entry)
        m_vlans.push_back(entry);
}

CVtpRequestFrame::CVtpRequestFrame(std::uint8_t version, const std::string& domainName, std::uint32_t startValue)
    : CVtpFrame(version, kRequest, domainName)
    , m_startValue(startValue)
{
}

} // namespace Vtp
