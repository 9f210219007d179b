// Form T1219-ON: Ontario minimum tax carryover.
#include "engine/forms/CTaxData_T1219ON.h"

#include "engine/SchedulesTestSupport.h"

#include <gtest/gtest.h>

using namespace schedules_test;

namespace {

// Five-argument amount form (0.0, 0, calculated, flags, 0).
ExpectedField fiveArgument(const std::string& name, bool calculated, unsigned flags) {
    // The two zeros are the code and the filing value; the calculated mark sits between them, in
    // the same member order that longAmount uses.
    return {name, CField::Kind::Float, 0, calculated, 0, flags};
}

}  // namespace

// The form's registered fields are compared with this table, so adding, removing or moving a field
// there needs the same change here. Seven rows state flags of their own, and fld_rate is the one
// row marked calculated.
TEST(T1219ON, FieldListHoldsTheEightyAmountsInOrder) {
    CTaxData_T1219ON t;
    EXPECT_EQ(t.formId(), FORM_T1219ON);
    expectFieldList(t, {
        input("fld_1"),
        input("fld_2"),
        input("fld_3"),
        input("fld_4"),
        input("fld_5"),
        input("fld_6"),
        input("fld_unapplied_carryover"),
        input("fld_line8"),
        input("fld_line9"),
        fiveArgument("fld_part2_reduce", false, 0x10122),
        input("fld_balance"),
        input("fld_unapplied_both"),
        input("fld_part3_reduce"),
        input("fld_line14"),
        fiveArgument("fld_line15", false, 0x10122),
        input("fld_minitax_applied"),
        input("fld_line117_T691"),
        input("fld_line116_T691_2007"),
        input("fld_line117_T691_2006"),
        input("fld_line117_T691_2005"),
        input("fld_line117_T691_2004"),
        input("fld_line117_T691_2003"),
        input("fld_line117_T691_2002"),
        input("fld_line117_T691_2001"),
        input("fld_line117_total_prev_years"),
        fiveArgument("fld_b4_line123_T691", false, 0x100CA),
        input("fld_line123_T691"),
        input("fld_b4_rate"),
        fiveArgument("fld_rate", true, 0x10163),
        input("fld_carryover_avail"),
        input("fld_mj_percentage"),
        input("fld_carryover_mj"),
        input("fld_117FromT691_y2003_OrZero"),
        input("fld_117FromT691_y2002_OrZero"),
        fiveArgument("fld_117FromT691_y2001_OrZero", false, 0x10122),
        fiveArgument("fld_85FromT691_y2000_OrZero", false, 0x10122),
        input("fld_total_117_2"),
        input("fld_after_total_117_2"),
        input("fld_30_1"),
        input("fld_124FromT691_1"),
        input("fld_32"),
        input("fld_33"),
        input("fld_34"),
        input("fld_rate_2"),
        input("fld_carry_thisyear_2"),
        input("fld_carry_total_2"),
        input("fld_apply_2"),
        input("fld_carryover_2"),
        fiveArgument("fld_carryover_2_forprint", false, 0x100CA),
        input("fld_from_assessment_3"),
        input("fld_apply_3"),
        input("fld_42"),
        input("fld_43"),
        input("fld_44"),
        input("fld_45"),
        input("fld_46"),
        input("fld_47"),
        input("fld_48"),
        input("fld_49"),
        input("fld_50"),
        input("fld_51"),
        input("fld_52"),
        input("fld_53"),
        input("fld_54"),
        input("fld_55"),
        input("fld_56"),
        input("fld_57"),
        input("fld_57_1"),
        input("fld_58"),
        input("fld_59"),
        input("fld_60"),
        input("fld_61"),
        input("fld_62"),
        input("fld_63"),
        input("fld_64"),
        input("fld_65"),
        input("fld_66"),
        input("fld_67"),
        input("fld_68"),
        input("fld_69"),
    });
}

// CalcCarryover subtracts the earlier years from the year's figure, stops at 0, caps the result at
// fld_line123_T691 and multiplies by 0.375. With 1000, seven years of 10 and a limit of 5000, that
// is 1000 - 70 = 930, and 930 x 0.375 = 348.75.
TEST(T1219ON, CarryoverAvailableIsThreeEighthsOfTheFederalFigure) {
    struct Case {
        const char* name;
        double figure;    // T691 figure of the year
        double earlier;   // each of the seven earlier years
        double limit;     // fld_line123_T691
        // These are the successive stages: after the earlier years, after the cap, and after the
        // rate. The "limited" case passes through 1000, 800 and 300.
        double beforeLimit, beforeRate, available;
    } cases[] = {
        {"limited", 1000, 0, 800, 1000, 800, 300},
        {"under the limit", 1000, 0, 5000, 1000, 1000, 375},
        {"less the earlier years", 1000, 10, 5000, 930, 930, 348.75},
        {"earlier years above the figure", 100, 20, 5000, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTaxData_T1219ON t;
        // The inputs are assigned through the field objects, while the checks below read m_value.
        t.fld_line117_T691 = c.figure;
        for (CFloatField* year : {&t.fld_line116_T691_2007, &t.fld_line117_T691_2006, &t.fld_line117_T691_2005,
                                  &t.fld_line117_T691_2004, &t.fld_line117_T691_2003, &t.fld_line117_T691_2002,
                                  &t.fld_line117_T691_2001})
            *year = c.earlier;
        t.fld_line123_T691 = c.limit;
        EXPECT_EQ(t.CalcCarryover(), 0);
        // The same amount goes into all seven year fields, hence the factor 7. With 20 each the
        // total is 140, more than the figure of 100, and the next stage is 0 instead of -40.
        EXPECT_DOUBLE_EQ(t.fld_line117_total_prev_years.m_value, 7 * c.earlier);
        EXPECT_DOUBLE_EQ(t.fld_b4_line123_T691.m_value, c.beforeLimit);
        EXPECT_DOUBLE_EQ(t.fld_b4_rate.m_value, c.beforeRate);
        EXPECT_DOUBLE_EQ(t.fld_rate.m_value, 0.375);
        EXPECT_DOUBLE_EQ(t.fld_carryover_avail.m_value, c.available);
        EXPECT_DOUBLE_EQ(t.fld_mj_percentage.m_value, 100);
        EXPECT_DOUBLE_EQ(t.fld_carryover_mj.m_value, c.available);
        EXPECT_DOUBLE_EQ(t.fld_line8.m_value, c.available);
    }
}

TEST(T1219ON, ReductionsAreHeldToTheTaxLeftAndTheCarryovers) {
    struct Case {
        const char* name;
        double tax, deductions;  // fld_1; fld_2 + fld_3 + fld_4, in thirds
        double unapplied;        // fld_unapplied_carryover (line 8 is 300)
        // part2 and part3 are the amounts asked for; applied2 and applied3 below are what remains
        // of them after the limits.
        double part2, unappliedBoth, part3;
        double line6, applied2, balance, applied3;
    } cases[] = {
        {"within both limits", 2000, 300, 100, 200, 500, 100, 1700, 200, 1500, 100},
        {"part 2 held to line 9", 2000, 300, 100, 900, 500, 0, 1700, 400, 1300, 0},
        {"part 2 held to line 6", 500, 300, 1000, 900, 500, 0, 200, 200, 0, 0},
        {"tax below deductions: line 6 is 0", 100, 300, 1000, 50, 500, 50, 0, 0, 0, 0},
        {"part 3 held to the balance", 1000, 0, 0, 300, 5000, 900, 1000, 300, 700, 700},
        {"part 3 held to the unapplied carryovers", 1000, 0, 0, 300, 200, 900, 1000, 300, 700, 200},
        {"negative entries stay", 1000, 0, 0, -50, 200, -20, 1000, -50, 1050, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTaxData_T1219ON t;
        // 800 under a limit of 800, with no earlier years entered, gives 800 x 0.375 = 300.
        t.fld_line117_T691 = 800;  // line 8: 300
        t.fld_line123_T691 = 800;
        t.fld_1 = c.tax;
        t.fld_2 = c.deductions / 3;
        t.fld_3 = c.deductions / 3;
        t.fld_4 = c.deductions / 3;
        t.fld_unapplied_carryover = c.unapplied;
        // fld_part2_reduce and fld_part3_reduce are both input and output: CalcCarryover replaces
        // the amount asked for with the amount allowed. They must be set before the call, and the
        // original entry is gone after it.
        t.fld_part2_reduce = c.part2;
        t.fld_unapplied_both = c.unappliedBoth;
        t.fld_part3_reduce = c.part3;
        t.CalcCarryover();
        EXPECT_NEAR(t.fld_5.m_value, c.deductions, 1e-9);
        EXPECT_NEAR(t.fld_6.m_value, c.line6, 1e-9);
        EXPECT_DOUBLE_EQ(t.fld_line9.m_value, 300 + c.unapplied);
        EXPECT_NEAR(t.fld_part2_reduce.m_value, c.applied2, 1e-9);
        // The balance is taken after part 2 but before part 3: in the first case it is 1700 - 200
        // = 1500, although another 100 is applied in part 3.
        EXPECT_NEAR(t.fld_balance.m_value, c.balance, 1e-9);
        EXPECT_NEAR(t.fld_part3_reduce.m_value, c.applied3, 1e-9);
        EXPECT_DOUBLE_EQ(t.fld_line14.m_value, t.fld_part2_reduce.m_value);
        EXPECT_DOUBLE_EQ(t.fld_line15.m_value, t.fld_part3_reduce.m_value);
        // The limits work only from above, so negative entries carry through to the total: -50 and
        // -20 give -70, and the balance rises from 1000 to 1050.
        EXPECT_NEAR(t.fld_minitax_applied.m_value, c.applied2 + c.applied3, 1e-9);
    }
}

TEST(T1219ON, WritesNoReturnLines) {
    CTaxData_T1219ON t;
    t.fld_line117_T691 = 1000;
    t.fld_line123_T691 = 1000;
    // The calculation leaves a carryover of 375 on the form, so the empty output below is not just
    // the result of an empty form.
    t.CalcCarryover();
    Filing f;
    t.WriteNetfile(0, f.param);
    EXPECT_EQ(f.text(), "");
    EXPECT_EQ(f.count, 0);
    EXPECT_TRUE(f.lines.empty());
}

TEST(T1219ON, AddsNoPageAndAnswersOne) {
    CTaxData_T1219ON t;
    std::list<BaseTaxPage*> pages;
    // The answer 1 is not a count of pages, since the list stays empty.
    EXPECT_EQ(t.getUIPages(pages, nullptr), 1);
    EXPECT_TRUE(pages.empty());
}
