/*
 * Checks the ICMP steps of the catalogue from three sides: the totals of the whole family, the
 * exact content of selected rows, and one pair of constants that look alike. Each row ties a
 * constant to its position in steps(), its name, sentence, direction and layer. Positions count
 * from 0, so inserting or reordering steps shifts the numbers of the rows after them.
 */
#include "engine/catalogue/steps/Icmp.h"

#include "tests/engine/catalogue/steps/StepRows.h"

#include <gtest/gtest.h>

namespace IcmpSteps {

using namespace Catalogue::Icmp;
using namespace CatalogueTest;

TEST(IcmpSteps, FamilyAddsUp)
{
    // Thirteen steps, ten of them inbound, on layer 3 alone, and no check items.
    expectShape(steps(), checkItems(), { 13, 10, { 3 }, 0 });
}

TEST(IcmpSteps, TellingStepsMatchByteForByte)
{
    // clang-format off
    expectSteps(steps(), {
        { &CIcmpProcess_icmp_packet, 0, "CIcmpProcess_icmp_packet",
          "The packet is an ICMP packet. The ICMP process processes it.", kIn, 3 },
        { &CIcmpProcess_icmp_no_identification_in, 2, "CIcmpProcess_icmp_no_identification",
          "The ICMP process has not sent an ICMP message with this identification recently. It drops the message.", kIn, 3 },
        { &CIcmpProcess_icmp_no_identification_out, 3, "CIcmpProcess_icmp_no_identification",
          "The ICMP process has not sent an ICMP message with this identification recently. It drops the message.", kOut, 3 },
        { &CIcmpProcess_icmp_set_reply, 10, "CIcmpProcess_icmp_set_reply",
          "The ICMP process replies to the Echo Request by setting ICMP type to Echo Reply.", kOut, 3 },
        { &CIcmpProcess_invalid_icmp, 12, "CIcmpProcess_invalid_icmp",
          "The ICMP process received an invalid ICMP message.", kIn, 3 },
    });
    // clang-format on
}

TEST(IcmpSteps, TheTwoNoIdentificationStepsDifferOnlyInTheirColumn)
{
    // Distinct addresses matter because the name and the sentence cannot tell the two steps apart.
    EXPECT_NE(&CIcmpProcess_icmp_no_identification_in, &CIcmpProcess_icmp_no_identification_out);
    EXPECT_EQ(
        CIcmpProcess_icmp_no_identification_in.getName(), CIcmpProcess_icmp_no_identification_out.getName());
    // getText() gives a pointer, so equality here means that both steps hold the same text entry,
    // not merely equal wording.
    EXPECT_EQ(
        CIcmpProcess_icmp_no_identification_in.getText(), CIcmpProcess_icmp_no_identification_out.getText());
    EXPECT_EQ(CIcmpProcess_icmp_no_identification_in.getDirection(), kIn);
    EXPECT_EQ(CIcmpProcess_icmp_no_identification_out.getDirection(), kOut);
}

} // namespace IcmpSteps
