/*
 * Defines the VLAN trunking messages as PDUs that can be cloned and measured. A common header
 * carries version, type code and domain name; summary, subset and request frames add their own
 * fields, and a subset also owns a list of VLAN entries. A summary announces how many subsets
 * follow, and the subsets carry the VLANs under the same configuration revision. Apart from adding
 * entries to a subset, the frames have no setters.
 */
#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Pdu.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Vtp {

using CMd5Digest = std::array<std::uint8_t, 16>;

// The header every VLAN trunking advertisement starts with.
class CVtpFrame : public Traffic::CPdu
{
public:
    // The receiver picks its handler by this code and then checks the class, so a frame needs both
    // to match.
    static constexpr std::uint8_t kSummary = 1;
    static constexpr std::uint8_t kSubset = 2;
    static constexpr std::uint8_t kRequest = 3;

    CVtpFrame(std::uint8_t version, std::uint8_t code, const std::string& domainName);
    CVtpFrame(const CVtpFrame&) = default;

    // Every derived class overrides this with its own type; without that, a clone would be cut
    // down to the common header.
    CVtpFrame* clone() const override { return new CVtpFrame(*this); }
    QString getClassName() const override { return QStringLiteral("CVtpFrame"); }
    // The name counts with its actual length: "lab" gives 3 + 3 = 6. Derived frames add to this
    // value.
    int getSize() const override { return static_cast<int>(m_domainName.size()) + 3; }

    std::uint8_t getVersion() const { return m_version; }
    std::uint8_t getCode() const { return m_code; }
    const std::string& getDomainName() const { return m_domainName; }

private:
    std::uint8_t m_version;
    std::uint8_t m_code;
    std::string m_domainName;
};

// States the sender's revision, who changed it last and when, with a digest by which a receiver
// checks that domain name and password agree with its own.
class CVtpSummaryFrame : public CVtpFrame
{
public:
    CVtpSummaryFrame(std::uint8_t version, const std::string& domainName, std::uint8_t followers,
        std::uint32_t configRevision, const CIpAddress& updaterIp, const std::string& updateTimestamp,
        const CMd5Digest& digest);
    CVtpSummaryFrame(const CVtpSummaryFrame&) = default;

    CVtpSummaryFrame* clone() const override { return new CVtpSummaryFrame(*this); }
    QString getClassName() const override { return QStringLiteral("CVtpSummaryFrame"); }
    // The size leaves the timestamp's actual length out: with domain "lab" it is 6 + 37 = 43.
    int getSize() const override { return CVtpFrame::getSize() + 37; }

    std::uint8_t getFollowers() const { return m_followers; }
    std::uint32_t getConfigRevision() const { return m_configRevision; }
    const CIpAddress& getUpdaterIp() const { return m_updaterIp; }
    const std::string& getUpdateTimestamp() const { return m_updateTimestamp; }
    const CMd5Digest& getMd5Digest() const { return m_digest; }
    // 32 upper-case hexadecimal digits in byte order.
    std::string getMd5DigestText() const;

private:
    // Number of subset frames to wait for; 0 means the summary stands alone and a receiver that is
    // behind has to send a request.
    std::uint8_t m_followers;
    std::uint32_t m_configRevision;
    CIpAddress m_updaterIp;
    std::string m_updateTimestamp;
    CMd5Digest m_digest;
};

// One VLAN of a subset advertisement.
class CVtpVlanInfo : public Traffic::CPdu
{
public:
    CVtpVlanInfo(std::uint16_t vlanNumber, const std::string& name, std::uint8_t type, std::uint8_t status);
    CVtpVlanInfo(const CVtpVlanInfo&) = default;

    CVtpVlanInfo* clone() const override { return new CVtpVlanInfo(*this); }
    QString getClassName() const override { return QStringLiteral("CVtpVlanInfo"); }
    // A VLAN named "sales" counts 5 + 12 = 17.
    int getSize() const override { return static_cast<int>(m_name.size()) + 12; }

    std::uint16_t getVlanNumber() const { return m_vlanNumber; }
    const std::string& getName() const { return m_name; }
    std::uint8_t getType() const { return m_type; }
    std::uint8_t getStatus() const { return m_status; }

private:
    std::uint8_t m_status;
    std::uint8_t m_type;
    std::uint16_t m_vlanNumber;
    std::string m_name;
};

// Carries one portion of the VLAN list. Sequence numbers start at 1, and the revision ties the
// subset to the summary sent before it.
class CVtpSubsetFrame : public CVtpFrame
{
public:
    CVtpSubsetFrame(std::uint8_t version, const std::string& domainName, std::uint8_t sequenceNumber,
        std::uint32_t configRevision);
    // Clones every entry.
    CVtpSubsetFrame(const CVtpSubsetFrame& other);
    // Member-wise assignment would leave two frames owning the same entries, so copies are made by
    // construction or clone().
    CVtpSubsetFrame& operator=(const CVtpSubsetFrame&) = delete;
    ~CVtpSubsetFrame() override;

    CVtpSubsetFrame* clone() const override { return new CVtpSubsetFrame(*this); }
    QString getClassName() const override { return QStringLiteral("CVtpSubsetFrame"); }
    int getSize() const override;

    // Takes ownership; null is ignored.
    void addVlanInfo(CVtpVlanInfo* entry);
    std::uint8_t getSequenceNumber() const { return m_sequenceNumber; }
    std::uint32_t getConfigRevision() const { return m_configRevision; }
    int getVlanInfoCount() const { return static_cast<int>(m_vlans.size()); }
    // An index out of range throws std::out_of_range; a negative one turns into a huge unsigned
    // value and throws as well.
    const CVtpVlanInfo* getVlanInfoAt(int index) const { return m_vlans.at(static_cast<std::size_t>(index)); }

private:
    std::uint8_t m_sequenceNumber;
    std::uint32_t m_configRevision;
    // Owned, in the order added, which is the order the receiver merges them in.
    std::vector<CVtpVlanInfo*> m_vlans;
};

// Asks the switches of the domain for their database; they answer with a summary and its subsets.
class CVtpRequestFrame : public CVtpFrame
{
public:
    CVtpRequestFrame(std::uint8_t version, const std::string& domainName, std::uint32_t startValue);
    CVtpRequestFrame(const CVtpRequestFrame&) = default;

    CVtpRequestFrame* clone() const override { return new CVtpRequestFrame(*this); }
    QString getClassName() const override { return QStringLiteral("CVtpRequestFrame"); }
    int getSize() const override { return CVtpFrame::getSize() + 4; }

    std::uint32_t getStartValue() const { return m_startValue; }

private:
    std::uint32_t m_startValue;
};

} // namespace Vtp
