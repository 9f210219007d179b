// The 0.009 tolerance shared by every Ontario form.
#include "engine/forms/FormRules.h"

#include <gtest/gtest.h>

using namespace ontario;

// The two predicates part at the boundary: 0.009 counts as entered but is not filed, so entry is
// tested inclusively and filing strictly. The sign plays no part, as -0.009 and -0.01 show.
TEST(FormRules, ToleranceOfAmounts) {
    struct Case {
        double v;
        bool entered;
        bool filed;
    } cases[] = {
        {0.0, false, false},   {0.0089, false, false}, {0.009, true, false}, {-0.009, true, false},
        {0.0091, true, true},  {-0.01, true, true},    {1e9, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(isEntered(c.v), c.entered);
        EXPECT_EQ(isBlank(c.v), !c.entered);
        EXPECT_EQ(isFiled(c.v), c.filed);
    }
}

// A gap below the tolerance counts as none: 45142.0089 does not exceed 45142, and 41414.005 gives
// an excess of 0. Once past it the whole difference is returned, so 41424 gives 10, not 9.991.
TEST(FormRules, ThresholdNeedsAnExcessOfAtLeastACentFraction) {
    EXPECT_FALSE(exceeds(45142.0, 45142.0));
    EXPECT_FALSE(exceeds(45142.0089, 45142.0));
    EXPECT_TRUE(exceeds(45142.01, 45142.0));
    EXPECT_DOUBLE_EQ(excess(41414.0, 41414.0), 0.0);
    EXPECT_DOUBLE_EQ(excess(41414.005, 41414.0), 0.0);
    EXPECT_DOUBLE_EQ(excess(41424.0, 41414.0), 10.0);
}

TEST(FormRules, NegativeLinesAreClampedAndStoredBack) {
    CFloatField line(0.0, 0);
    line = -12.0;
    clampNonNegative(line);
    EXPECT_EQ(line.m_value, 0.0);
    line = 5.0;
    clampNonNegative(line);
    EXPECT_EQ(line.m_value, 5.0);
}
