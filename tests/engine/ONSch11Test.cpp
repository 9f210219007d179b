// Schedule ON(S11): Ontario tuition and education amounts and their carry-forward.
#include "engine/forms/TaxData_ON_Sch11.h"

#include "engine/SchedulesTestSupport.h"

#include <gtest/gtest.h>

using namespace schedules_test;

namespace {

void fillYear(TaxData_ON_Sch11& s, double unused, double taxable, double otherAmounts) {
    s.fld_1 = unused;
    s.fld_7 = taxable;
    s.fld_8 = otherAmounts;
}

}  // namespace

TEST(ONSch11, FieldListFollowsThePrintedSchedule) {
    TaxData_ON_Sch11 s;
    EXPECT_EQ(s.formId(), FORM_ON_SCH11);
    expectFieldList(s, {
        input("fld_1", 1),
        calculated("fld_7", 7),
        calculated("fld_8", 8),
        calculated("fld_9", 9),
        calculated("fld_10", 10),
        calculated("fld_14", 14),
        calculated("fld_15", 15),
        calculated("fld_16", 16),
    });
    EXPECT_FALSE(s.m_bFederalSch11Flag);
}

TEST(ONSch11, ClaimIsTheLesserOfTheUnusedAmountAndTheRoom) {
    struct Case {
        const char* name;
        double line1, line2, line3;
        double line4, claim, carried;
        bool imported;
    } cases[] = {
        {"room smaller than the unused amount", 5000, 10000, 7000, 3000, 3000, 2000, true},
        {"room larger: all claimed", 5000, 20000, 1000, 19000, 5000, 0, false},
        {"room equal to the unused amount", 3000, 3000, 0, 3000, 3000, 0, false},
        {"other amounts above income: no room", 5000, 1000, 2000, 0, 0, 5000, true},
        {"negative unused amount stored as 0", -100, 10000, 0, 10000, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaxData_ON_Sch11 s;
        fillYear(s, c.line1, c.line2, c.line3);
        EXPECT_EQ(s.CalcClaim(), 0);
        EXPECT_DOUBLE_EQ(s.fld_1.m_value, c.line1 < 0 ? 0.0 : c.line1);
        EXPECT_DOUBLE_EQ(s.fld_9.m_value, c.line4);
        EXPECT_DOUBLE_EQ(s.fld_10.m_value, c.claim);
        EXPECT_DOUBLE_EQ(s.fld_14.m_value, s.fld_1.m_value);
        EXPECT_DOUBLE_EQ(s.fld_15.m_value, c.claim);
        EXPECT_DOUBLE_EQ(s.fld_16.m_value, c.carried);
        EXPECT_EQ(s.ShouldBeImported(0, PROV_ON), c.imported);
    }
}

// The threshold of 0.009 is inclusive and signed: 0.009 is imported, while 0.0089 and -5 are not.
TEST(ONSch11, ImportedOnlyWithAnAmountCarriedForward) {
    struct Case {
        double carried;
        bool imported;
    } cases[] = {{2000, true}, {0.009, true}, {0.0089, false}, {0, false}, {-0.009, false}, {-5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.carried);
        TaxData_ON_Sch11 s;
        // Set directly, without CalcClaim(), to show that the stored amount alone decides.
        s.fld_16 = c.carried;
        EXPECT_EQ(s.ShouldBeImported(0, PROV_ON), c.imported);
        EXPECT_EQ(s.ShouldBeImported(1, PROV_QC), c.imported);  // neither argument matters
    }
}

TEST(ONSch11, AmountCarriedForwardBecomesNextYearsLine1) {
    TaxData_ON_Sch11 s;
    fillYear(s, 5000, 10000, 7000);
    s.CalcClaim();
    ASSERT_DOUBLE_EQ(s.fld_16.m_value, 2000);

    s.ChangeToNewYearData(false);
    EXPECT_DOUBLE_EQ(s.fld_1.m_value, 2000);
    for (const CFloatField* f : {&s.fld_7, &s.fld_8, &s.fld_9, &s.fld_10, &s.fld_14, &s.fld_15, &s.fld_16})
        EXPECT_EQ(f->m_value, 0.0) << f->m_name.toStdString();  // left to the base: cleared

    // next year: the carried amount is claimed against the new room
    fillYear(s, s.fld_1.m_value, 8000, 7000);
    // The room is 8000 - 7000 = 1000, so half of the 2000 is claimed and the other half is carried
    // again.
    s.CalcClaim();
    EXPECT_DOUBLE_EQ(s.fld_10.m_value, 1000);
    EXPECT_DOUBLE_EQ(s.fld_16.m_value, 1000);
}

TEST(ONSch11, NewYearWithTheFlagSetLeavesLine1ToTheBase) {
    TaxData_ON_Sch11 s;
    fillYear(s, 5000, 10000, 7000);
    s.CalcClaim();
    s.ChangeToNewYearData(true);
    EXPECT_DOUBLE_EQ(s.fld_1.m_value, 5000);  // the base keeps entered amounts
    EXPECT_EQ(s.fld_16.m_value, 0.0);
    EXPECT_FALSE(s.ShouldBeImported(0, PROV_ON));
}

TEST(ONSch11, NoChecksAndNoReturnLines) {
    TaxData_ON_Sch11 s;
    fillYear(s, 5000, 10000, 7000);
    s.CalcClaim();
    // The list starts with one message so that a cleared list would show up as well as an added
    // message.
    std::list<CString> messages{CString("earlier")};
    EXPECT_EQ(s.Validate(0, messages), 0);
    EXPECT_EQ(messages.size(), 1u);
    Filing f;
    // The schedule holds a claim of 3000 at this point, so the empty output is not just the result
    // of an empty form.
    s.WriteNetfile(0, f.param);
    EXPECT_EQ(f.text(), "");
    EXPECT_EQ(f.count, 0);
    EXPECT_TRUE(f.lines.empty());
}
