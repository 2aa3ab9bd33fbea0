/*
 * Checks the VTP summary, request and subset frames as plain data, without a process or a network.
 * The tests build frames directly and read back their sizes, fields and digest text, and they pin
 * down who owns the VLAN entries of a subset.
 */
#include "engine/protocols/vtp/VtpFrames.h"

#include <gtest/gtest.h>

#include <memory>

namespace VtpFramesCases {

namespace {

using namespace Vtp;

TEST(VtpFrames, SizesFollowTheDomainAndTheEntries)
{
    const CVtpSummaryFrame summary(2, "", 0, 0, CIpAddress(), "", CMd5Digest {});
    EXPECT_EQ(summary.getSize(), 40);
    EXPECT_EQ(summary.getCode(), CVtpFrame::kSummary);
    EXPECT_EQ(summary.getClassName(), QStringLiteral("CVtpSummaryFrame"));

    const CVtpRequestFrame request(2, "LAB", 1);
    EXPECT_EQ(request.getSize(), 10);
    EXPECT_EQ(request.getCode(), CVtpFrame::kRequest);
    EXPECT_EQ(request.getStartValue(), 1u);

    CVtpSubsetFrame subset(2, "LABS", 1, 7);
    subset.addVlanInfo(new CVtpVlanInfo(10, "VLAN0010", 1, 0));
    subset.addVlanInfo(new CVtpVlanInfo(20, "Student", 1, 0));
    // The domain counts its length plus one, 4 + 1 = 5, and an entry 12 plus its name: 12 + 8 = 20
    // for VLAN0010 and 12 + 7 = 19 for Student.
    EXPECT_EQ(subset.getSize(), 7 + 5 + 20 + 19);
    EXPECT_EQ(subset.getCode(), CVtpFrame::kSubset);
    EXPECT_EQ(subset.getDomainName(), "LABS");
    EXPECT_EQ(subset.getSequenceNumber(), 1);
    EXPECT_EQ(subset.getConfigRevision(), 7u);
}

TEST(VtpFrames, ASubsetCloneOwnsItsOwnEntries)
{
    CVtpSubsetFrame subset(2, "LAB", 1, 3);
    subset.addVlanInfo(new CVtpVlanInfo(10, "VLAN0010", 1, 0));
    std::unique_ptr<CVtpSubsetFrame> copy(subset.clone());
    ASSERT_EQ(copy->getVlanInfoCount(), 1);
    EXPECT_NE(copy->getVlanInfoAt(0), subset.getVlanInfoAt(0));
    // Destroys the clone together with its entries. If they were shared, the reads below would
    // touch freed memory.
    copy.reset();
    ASSERT_EQ(subset.getVlanInfoCount(), 1);
    EXPECT_EQ(subset.getVlanInfoAt(0)->getName(), "VLAN0010");
    EXPECT_EQ(subset.getVlanInfoAt(0)->getVlanNumber(), 10);
    EXPECT_EQ(subset.getVlanInfoAt(0)->getType(), 1);
}

TEST(VtpFrames, TheDigestTextIsUpperCaseHexInByteOrder)
{
    CMd5Digest digest {};
    digest[0] = 10;
    digest[15] = 0xFF;
    const CVtpSummaryFrame summary(2, "LAB", 1, 1, CIpAddress(std::string("10.0.0.1")), "931217080000", digest);
    const std::string text = summary.getMd5DigestText();
    ASSERT_EQ(text.size(), 32u);
    // The value 10 covers both zero padding and upper case. Byte 15 starts at character 15 * 2 =
    // 30.
    EXPECT_EQ(text.substr(0, 2), "0A");
    EXPECT_EQ(text.substr(30), "FF");
    EXPECT_EQ(summary.getFollowers(), 1);
    EXPECT_EQ(summary.getUpdaterIp().toString(), "10.0.0.1");
}

} // namespace

} // namespace VtpFramesCases
