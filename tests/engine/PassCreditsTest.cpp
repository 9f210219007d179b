// Credits pass through the manager: ON-BEN's incomes and circumstances, the schedules that
// feed Form ON479, and the provincial credits total of the federal return.
#include "PassTestSupport.h"

#include <gtest/gtest.h>

using pass_test::OntarioReturn;

namespace {

// The expected values are simple sums and differences: 40000 - 1000 = 39000 and 25000 - 300 =
// 24700 for the net incomes, 10 + 20 = 30 and 1 + 2 = 3 for the repayments, 100 + 200 = 300 and 30
// + 40 = 70 for the UCCB fields.
TEST(PassCredits, BenefitIncomesLessTheNetIncomeAdjustments) {
    OntarioReturn ret(ReturnBuilder()
                          .income(40000)
                          .spouse(44, 25000, 25000)
                          .set("m_dNetIncomeAdjustment", 1000)
                          .set("m_dSpouseNetIncomeAdjustment", 300)
                          .set("m_dLine21300", 10)
                          .set("m_dLine23200", 20)
                          .set("m_dSpouseLine21300", 1)
                          .set("m_dSpouseLine23200", 2)
                          .set("m_dLine11700", 100)
                          .set("m_dLine12500", 200)
                          .set("m_dSpouseLine11700", 30)
                          .set("m_dSpouseLine12500", 40)
                          .set("m_nMaritalStatus", 2));
    ret.credits();
    TaxData_ON_BEN& ben = ret.onben();
    EXPECT_DOUBLE_EQ(ben.fld_t1_236.m_value, 39000);
    EXPECT_DOUBLE_EQ(ben.fld_spouse_t1_236.m_value, 24700);
    EXPECT_DOUBLE_EQ(ben.fld_t1_213.m_value, 30);
    EXPECT_DOUBLE_EQ(ben.fld_spouse_t1_213.m_value, 3);
    EXPECT_DOUBLE_EQ(ben.fld_UCCB.m_value, 300);
    EXPECT_DOUBLE_EQ(ben.fld_spouse_UCCB.m_value, 70);
    EXPECT_EQ(ben.m_bHasSpouse, 1);
    EXPECT_EQ(ben.m_nMaritalIndicator, 2);
    EXPECT_EQ(ben.m_bSpouseNonResident, 0);
    EXPECT_TRUE(ret.on479().m_bHasSpouse);
    EXPECT_EQ(ret.on479().m_nSpouseAge, 44);
}

TEST(PassCredits, NonResidentSpouseFlagReachesTheBenefitForm) {
    // The spouse has an income of 25000 here, so the zero expected below comes from the flag and
    // not from an empty input.
    OntarioReturn ret(ReturnBuilder().income(40000).spouse(44, 25000, 25000).set("m_bSpouseNonResident", 1));
    ret.credits();
    EXPECT_EQ(ret.onben().m_bSpouseNonResident, 1);
    // The non-resident spouse's income stays out of the family income.
    EXPECT_DOUBLE_EQ(ret.onben().fld_spouse_t1_236.m_value, 0);
}

TEST(PassCredits, UnderSixteenOnJuneFirst) {
    struct Case {
        int month, day;
        int expected;
    };
    // A birthday on June 1 already counts as sixteen on that day, so the flag starts at June 2.
    // Both sides of that boundary are listed, with the first and last days of the year as the far
    // ends.
    for (Case c : {Case{6, 1, 0}, Case{6, 2, 1}, Case{12, 31, 1}, Case{1, 1, 0}}) {
        OntarioReturn ret(ReturnBuilder().income(5000).born(2005, c.month, c.day));
        ret.credits();
        EXPECT_EQ(ret.onben().m_bUnder16OnJune1, c.expected) << c.month << "-" << c.day;
        // The age on ON479 is 16 for all four birthdays, even December 31, so it cannot stand in
        // for the June 1 flag.
        EXPECT_EQ(ret.on479().m_nAge, 16);
    }
}

TEST(PassCredits, CircumstancesOfForm479) {
    // Age 17 lies below both thresholds, and no spouse is set, so three flags must be false while
    // the two circumstances set here are true.
    OntarioReturn ret(ReturnBuilder().income(20000).age(17).bankrupt().deceased());
    ret.credits();
    TaxData_ON_Credit& c = ret.on479();
    EXPECT_FALSE(c.m_bIsAgeNotUnder18);
    EXPECT_FALSE(c.m_bIsAgeNotUnder65);
    EXPECT_TRUE(c.m_bIsBankrupt);
    EXPECT_TRUE(c.m_bIsDeceased);
    EXPECT_FALSE(c.m_bHasSpouse);
    EXPECT_EQ(c.m_nAge, 17);
}

TEST(PassCredits, CareScheduleKeepsAnEnteredSupportingPersonIncome) {
    for (bool overwrite : {false, true}) {
        OntarioReturn ret(ReturnBuilder()
                              .income(30000)
                              .spouse(35, 18000, 18000)
                              .set("m_dLine21400", 4000)
                              .set("m_dLine23500", 50));
        // The flag and the typed amount must be in place before credits() runs, because the pass
        // decides then whether to replace the amount. 12345 matches neither person's income, so a
        // kept entry cannot be mistaken for a computed one.
        ret.on479a().fld_ws_overwrite_23600_2 = overwrite ? 1 : 0;
        ret.on479a().fld_23600_2.m_value = 12345;
        ret.credits();
        // With the flag at 0 the spouse's 18000 replaces the entry; with 1 the typed 12345
        // survives. The other inputs are refreshed in both cases.
        EXPECT_DOUBLE_EQ(ret.on479a().fld_23600_2.m_value, overwrite ? 12345 : 18000);
        EXPECT_DOUBLE_EQ(ret.on479a().fld_23600.m_value, 30000);
        EXPECT_DOUBLE_EQ(ret.on479a().fld_21400.m_value, 4000);
        EXPECT_DOUBLE_EQ(ret.on479a().fld_23500.m_value, 50);
        EXPECT_DOUBLE_EQ(ret.on479().fld_63050.m_value, ret.on479a().fld_result.m_value);
    }
}

TEST(PassCredits, AbsentSchedulesGiveZeroOnForm479) {
    // The empty list attaches just the three required forms, so the manager has no care,
    // renovation or flow-through schedule to read. The 500s show that the pass writes zero and
    // does not merely skip the lines.
    OntarioReturn ret(ReturnBuilder().income(30000), {});
    ret.on479().fld_63050.m_value = 500;
    ret.on479().fld_63105.m_value = 500;
    ret.on479().fld_6266.m_value = 500;  // typed on ON479 without Form T1221
    ret.credits();
    EXPECT_DOUBLE_EQ(ret.on479().fld_63050.m_value, 0);
    EXPECT_DOUBLE_EQ(ret.on479().fld_63105.m_value, 0);
    EXPECT_DOUBLE_EQ(ret.on479().fld_6266.m_value, 0);
}

TEST(PassCredits, RenovationAndFlowThroughSchedulesFeedForm479) {
    OntarioReturn ret(ReturnBuilder().income(30000).age(70));
    ret.t1->m_firstName = "Ada";
    ret.t1->m_lastName = "Tremblay";
    ret.t1->m_sin = "046454286";
    ret.t1->m_street = "12 King St";
    ret.t1->m_city = "Sudbury";
    ret.t1->m_provinceText = "ON";
    ret.sch12().fld_Amount_1.m_value = 4000;
    ret.t1221().fld_exp_1.m_value = 2500;
    ret.credits();
    // These two lines are compared with the schedules' own totals, so the test holds the link
    // between the forms and not the schedules' arithmetic.
    EXPECT_DOUBLE_EQ(ret.on479().fld_63105.m_value, ret.sch12().fld_RenoExpense.m_value);
    EXPECT_DOUBLE_EQ(ret.on479().fld_6266.m_value, ret.t1221().fld_exp_total.m_value);
    EXPECT_DOUBLE_EQ(ret.t1221().fld_exp_total.m_value, 2500);
    EXPECT_EQ(ret.t1221().fld_name.m_value, QString("Ada Tremblay"));
    EXPECT_EQ(ret.t1221().fld_SIN.m_value, QString("046454286"));
    EXPECT_EQ(ret.t1221().fld_address.m_value, QString("12 King St, Sudbury, ON"));
}

TEST(PassCredits, EachRunAddsTheCreditsToTheFederalTotal) {
    OntarioReturn ret(ReturnBuilder().income(30000).age(70));
    ret.on479().fld_63100.m_value = 1000;  // seniors' public transit
    ret.credits();
    const double credits = ret.on479().fld_OnCredit.m_value;
    // Without a positive credit the doubling check below would pass trivially, since twice zero is
    // zero.
    ASSERT_GT(credits, 0.0);
    EXPECT_DOUBLE_EQ(ret.t1->m_dProvincialCredits, credits);
    ret.credits();
    // The pass adds to the federal total and does not assign it, so a caller that recalculates
    // must reset m_dProvincialCredits first, as OntarioReturn::calculate() does.
    EXPECT_DOUBLE_EQ(ret.t1->m_dProvincialCredits, 2 * credits);
}

}  // namespace
