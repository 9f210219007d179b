// Tax completion pass through the manager: Schedule ON(S2) and the medical expenses, the
// federal form inputs, the foreign tax credit forms, Schedule ON428-A, the split-income
// floor and the provincial tax total of the federal return.
#include "PassTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using pass_test::OntarioReturn;

namespace {

// Prepares and completes a return, as the host does between the two passes.
void prepareAndComplete(OntarioReturn& ret) {
    // The order matters: complete() works on what prepare() left. Entries a test puts on a form
    // beforehand pass through all three steps, so the tests can check which ones are kept and
    // which are replaced.
    ret.init();
    ret.prepare();
    ret.complete();
}

TEST(PassCompletion, MinimumTaxLine95ClampedAndBlocksTheLowIncomeCreditFrom0009) {
    struct Case {
        bool hasT691;
        double line95;
        double expected;
        bool eligible;
    };
    for (Case c : {Case{false, 0, 0, true}, Case{true, -50, 0, true}, Case{true, 0.005, 0.005, true},
                   Case{true, 0.009, 0.009, false}, Case{true, 300, 300, false}}) {
        OntarioReturn ret(ReturnBuilder().income(18000).set("m_dLine10100", 18000));
        if (c.hasT691) {
            ret.fed.t691 = std::make_unique<TaxData_T691>();
            ret.fed.t691->m_dLine95 = c.line95;
        }
        prepareAndComplete(ret);
        EXPECT_DOUBLE_EQ(ret.on428().fld_Line95FromT691.m_value, c.expected) << c.line95;
        EXPECT_EQ(ret.on428a().m_bEligible, c.eligible) << c.line95;
    }
}

// Employment income of 18,000 gives a maximum credit of 850 (5.05% of it is 909); an
// adjusted net income of 18,000 is below the 30,000 threshold, so an eligible filer gets
// all of it on line 62140 and a bankrupt filer, a newcomer or an emigrant none.
TEST(PassCompletion, LowIncomeCreditBlockedForBankruptImmigrantOrEmigrant) {
    struct Case {
        const char* who;
        void (*mark)(ReturnBuilder&);
        bool eligible;
        double credit;
    };
    const Case cases[] = {
        {"eligible", [](ReturnBuilder&) {}, true, 850},
        {"bankrupt", [](ReturnBuilder& b) { b.bankrupt(); }, false, 0},
        {"immigrant", [](ReturnBuilder& b) { b.immigrant(); }, false, 0},
        {"emigrant", [](ReturnBuilder& b) { b.emigrant(); }, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        ReturnBuilder b;
        b.income(18000).set("m_dLine10100", 18000);
        c.mark(b);
        OntarioReturn ret(b);
        prepareAndComplete(ret);
        EXPECT_EQ(ret.on428a().m_bEligible, c.eligible);
        EXPECT_DOUBLE_EQ(ret.on428().fld_62140.m_value, c.credit);
    }
}

// Two forms with the same figures, so that a test can see whether both are served and their
// credits added. The list holds the addresses of this object's own members: a copy would point
// into the original, and the object must stay alive while a return uses the list.
struct ForeignCreditForms {
    ForeignCreditForms() {
        for (TaxData_T2209_2036* f : {&first, &second}) {
            f->m_dNetIncome = 90000;
            f->m_dForeignNonBusinessIncome = 9000;
            f->m_dForeignTaxPaid = 2000;
            // Of the 2000 paid abroad, 1350 is credited federally. That leaves 650 uncredited, and
            // the Ontario case expects a provincial credit above 0.
            f->m_dFederalCredit = 1350;
            // With -1 a test can tell a form that was skipped from one that was given a result of
            // 0.
            f->m_dProvincialTax = -1;      // untouched marker
            f->m_dProvincialCredit = -1;
        }
        list = {&first, &second};
    }
    TaxData_T2209_2036 first, second;
    std::list<TaxData_T2209_2036*> list;
};

TEST(PassCompletion, ForeignTaxCreditFormsOnlyForOntarioAsMainTaxProvince) {
    for (ENUMTYPE_PROVINCE main : {PROV_ON, PROV_BC}) {
        OntarioReturn ret(ReturnBuilder().income(90000));
        // Changed on the finished return, before the passes run, since they choose by this
        // province.
        ret.t1->m_nMainTaxProvince = main;
        ForeignCreditForms forms;
        ret.fed.foreignCredits = forms.list;
        prepareAndComplete(ret);
        if (main == PROV_ON) {
            const double tax = ret.on428().GetTaxForForeignCredit();
            // A tax above 0 is required first; otherwise the comparisons could be met by forms
            // that were simply given 0.
            ASSERT_GT(tax, 0.0);
            EXPECT_DOUBLE_EQ(forms.first.m_dProvincialTax, tax);
            EXPECT_DOUBLE_EQ(forms.second.m_dProvincialTax, tax);
            EXPECT_NEAR(ret.on428().fld_CreditFromT2036.m_value,
                        forms.first.m_dProvincialCredit + forms.second.m_dProvincialCredit, 1e-9);
            EXPECT_GT(forms.first.m_dProvincialCredit, 0.0);
        } else {
            // For another main province the credit line is 0 and the forms still carry their -1,
            // so they were not written to at all.
            EXPECT_DOUBLE_EQ(ret.on428().fld_CreditFromT2036.m_value, 0);
            EXPECT_DOUBLE_EQ(forms.first.m_dProvincialTax, -1);
            EXPECT_DOUBLE_EQ(forms.second.m_dProvincialCredit, -1);
        }
    }
}

// Without a T2203 the whole income counts as Ontario's. With one, the Ontario entry is taken, 60
// here, and not the 40 set for Quebec.
TEST(PassCompletion, OntarioPercentageFromT2203Or100) {
    OntarioReturn without(ReturnBuilder().income(50000));
    prepareAndComplete(without);
    EXPECT_DOUBLE_EQ(without.on428().fld_t2203_on_percent.m_value, 100);

    OntarioReturn with(ReturnBuilder().income(50000));
    with.fed.t2203 = std::make_unique<TaxData_T2203>();
    with.fed.t2203->m_dPercent[PROV_ON] = 60;
    with.fed.t2203->m_dPercent[PROV_QC] = 40;
    prepareAndComplete(with);
    EXPECT_DOUBLE_EQ(with.on428().fld_t2203_on_percent.m_value, 60);
}

TEST(PassCompletion, AgeAmountOverwriteKeptOnlyForAnImmigrantSpouseOutsideACoupledReturn) {
    struct Case {
        bool spouseImmigrant, coupled, kept;
    };
    // All four combinations are listed, and the box survives in just one: an immigrant spouse on a
    // return that is not coupled.
    for (Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false},
                   Case{false, true, false}}) {
        OntarioReturn ret(ReturnBuilder().income(50000).spouse(70, 10000, 10000).set("m_bSpouseImmigrant",
                                                                                    c.spouseImmigrant));
        ret.t1->m_bCoupledReturn = c.coupled;
        // Set before the passes run, so the check is whether they clear it.
        ret.sch2().fld_overwrite_5902 = 1;
        prepareAndComplete(ret);
        EXPECT_EQ(ret.sch2().fld_overwrite_5902.isSet(), c.kept) << c.spouseImmigrant << c.coupled;
    }
}

// A newcomer whose day counts all differ: 365 in the year, 300 for the basic amount, 219.7
// for the parameters (handed to the schedule as 219 whole days) and 146.5 for the results.
// The spouse of 70 with a net income of 45,000 and a taxable income of 0 transfers the whole
// age and pension amounts: line 1 is 5312 - 15% x (45000 - 39546) = 4493.90 (the age amount
// is not prorated on the schedule), line 2 is 1504, line 11 is 5997.90, and line 58640
// prorates it by the result days, not truncated: 5997.90 / 365 x 146.5 = 2407.3763.
TEST(PassCompletion, SpouseAgeAmountAndTheProratedTransfer) {
    OntarioReturn ret(ReturnBuilder()
                          .income(50000)
                          .spouse(70, 45000, 0)
                          .immigrant()
                          .set("m_dProrateDaysBasic", 300)
                          .set("m_dProrateDaysParam", 219.7)
                          .set("m_dProrateDaysResult", 146.5));
    ret.fed.sch2 = std::make_unique<TaxData_Sch2>();
    ret.fed.sch2->m_dField355 = 1504;
    prepareAndComplete(ret);
    TaxData_ON_Sch2& s2 = ret.sch2();
    EXPECT_NEAR(s2.m_dSpouseAgeAmount, 4493.9, 1e-9);
    EXPECT_EQ(s2.m_nDaysInYear, 365);
    EXPECT_EQ(s2.m_nProrateDaysParam, 219);
    EXPECT_NEAR(s2.fld_result.m_value, 5997.9, 1e-9);
    EXPECT_NEAR(ret.on428().fld_5864.m_value, 2407.3763, 1e-4);
}

// The day counts handed to ON(S2) are truncated to whole days; one past the range of an int
// stops at the range's end rather than converting undefined.
TEST(PassCompletion, Schedule2DayCountsTruncatedWithinTheRangeOfAnInt) {
    struct Case {
        double days;
        int expected;
    };
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // The fraction is dropped, not rounded, so 365.9 gives 365. The other two values are far
    // outside an int on either side, and both day counts are checked with each.
    for (Case c : {Case{365.9, 365}, Case{1e12, kMax}, Case{-1e12, kMin}}) {
        OntarioReturn ret(ReturnBuilder()
                              .income(50000)
                              .spouse(70, 10000, 10000)
                              .set("m_dDaysInYear", c.days)
                              .set("m_dProrateDaysParam", c.days));
        prepareAndComplete(ret);
        EXPECT_EQ(ret.sch2().m_nDaysInYear, c.expected) << c.days;
        EXPECT_EQ(ret.sch2().m_nProrateDaysParam, c.expected) << c.days;
    }
}

TEST(PassCompletion, WithoutSchedule2NothingIsTransferred) {
    // The second argument lists the Ontario forms the return holds: here ON428-A is present and
    // ON(S2) is not.
    OntarioReturn ret(ReturnBuilder().income(50000).spouse(70, 0, 0), {FORM_ON428_A});
    // A leftover amount shows that the line is actively set to 0 and not merely skipped.
    ret.on428().fld_5864.m_value = 900;
    prepareAndComplete(ret);
    EXPECT_DOUBLE_EQ(ret.on428().fld_5864.m_value, 0);
}

TEST(PassCompletion, MedicalExpensesFromTheFederalQueries) {
    OntarioReturn ret(ReturnBuilder()
                          .income(40000)
                          .set("m_dMedicalExpenses", 3000)
                          .set("m_dAttendantCare", 16000)
                          .set("m_dOtherDepMedExp1", 2000)
                          .set("m_dOtherDepNetInc1", 10000));
    prepareAndComplete(ret);
    // The attendant care of 16000 is held to 15046 before it is added to the other expenses, for
    // 18046 in all.
    EXPECT_DOUBLE_EQ(ret.on428().fld_5868.m_value, 3000 + 15046);
    // The other dependant's expenses are reduced by 3% of that person's net income, 300 of 10000,
    // which leaves 1700.
    EXPECT_DOUBLE_EQ(ret.on428().fld_5872.m_value, 2000 - 300);
}

TEST(PassCompletion, LowIncomeScheduleTakesTheReturnsLinesWithLine10FromLine11700) {
    OntarioReturn ret(ReturnBuilder()
                          .income(24000)
                          .set("m_dLine10100", 20000)
                          .set("m_dLine10400", 1000)
                          .set("m_dLine21300", 40)
                          .set("m_dLine11700", 500)
                          .set("m_dLine12500", 200)
                          .set("m_dNetIncomeAdjustment", 660));
    TaxData_ON428_A& a = ret.on428a();
    a.fld_Line12500.m_value = 77;  // entered on the schedule
    a.fld_Line23200.m_value = 33;
    prepareAndComplete(ret);
    EXPECT_DOUBLE_EQ(a.fld_Line10100.m_value, 20000);
    EXPECT_DOUBLE_EQ(a.fld_Line10400.m_value, 1000);
    EXPECT_DOUBLE_EQ(a.fld_Line23600.m_value, 24000 - 660);
    EXPECT_DOUBLE_EQ(a.fld_Line21300.m_value, 40);
    EXPECT_DOUBLE_EQ(a.fld_Line11700.m_value, 500);
    EXPECT_DOUBLE_EQ(a.fld_Line12500.m_value, 77);
    EXPECT_DOUBLE_EQ(a.fld_Line23200.m_value, 33);
    EXPECT_TRUE(a.m_bNoSpouse);
    // 5.05% of 21,000 of employment income is above the 850 maximum, and the adjusted net
    // income 23340 + 40 + 33 - (500 + 77) = 22,836 is below 30,000: the whole 850.
    EXPECT_DOUBLE_EQ(ret.on428().fld_62140.m_value, 850);
}

// The spouse's net income is adjusted in the same way, 9000 - 100 = 8900. The values 1 to 4 are
// different so that swapped lines would be noticed.
TEST(PassCompletion, LowIncomeScheduleTakesTheSpouseLinesTheReturnKeeps) {
    OntarioReturn ret(ReturnBuilder()
                          .income(20000)
                          .spouse(40, 9000, 9000)
                          .set("m_dSpouseNetIncomeAdjustment", 100)
                          .set("m_dSpouseLine21300", 1)
                          .set("m_dSpouseLine23200", 2)
                          .set("m_dSpouseLine11700", 3)
                          .set("m_dSpouseLine12500", 4));
    prepareAndComplete(ret);
    TaxData_ON428_A& a = ret.on428a();
    EXPECT_FALSE(a.m_bNoSpouse);
    EXPECT_DOUBLE_EQ(a.fld_SpouseLine23600.m_value, 8900);
    EXPECT_DOUBLE_EQ(a.fld_SpouseLine21300.m_value, 1);
    EXPECT_DOUBLE_EQ(a.fld_SpouseLine23200.m_value, 2);
    EXPECT_DOUBLE_EQ(a.fld_SpouseLine11700.m_value, 3);
    // Nothing was entered on the schedule for this line, so the return's 4 is taken.
    EXPECT_DOUBLE_EQ(a.fld_SpouseLine12500.m_value, 4);
}

TEST(PassCompletion, WithoutScheduleON428ANoLowIncomeCredit) {
    OntarioReturn ret(ReturnBuilder().income(15000), {FORM_ON_SCH2});
    // Without ON428-A there is no credit to copy, and a 400 left from before has to be replaced by
    // 0.
    ret.on428().fld_62140.m_value = 400;
    prepareAndComplete(ret);
    EXPECT_DOUBLE_EQ(ret.on428().fld_62140.m_value, 0);
}

TEST(PassCompletion, SplitIncomeTaxAndTheT1206Floor) {
    OntarioReturn ret(ReturnBuilder().income(60000));
    ret.fed.t1206 = std::make_unique<TaxData_T1206New>();
    TaxData_T1206New& t1206 = *ret.fed.t1206;
    t1206.m_dProvincialTaxOnSplitIncome = 6580;  // 13.16% of 50000 of split income
    t1206.m_dProvincialLowestRate = 0.0505;
    prepareAndComplete(ret);
    EXPECT_DOUBLE_EQ(ret.on428().fld_6151.m_value, 6580);
    EXPECT_DOUBLE_EQ(t1206.m_dProvDisabilityAmount, ret.on428().fld_DisabilityAmt.m_value);
    EXPECT_DOUBLE_EQ(t1206.m_dProvDisabilityTransfer, ret.on428().fld_5848.m_value);
    EXPECT_DOUBLE_EQ(t1206.m_dProvForeignTaxCredit, ret.on428().fld_CreditFromT2036.m_value);
    EXPECT_DOUBLE_EQ(ret.on428().fld_after_FoodCredit.m_value, t1206.m_dProvincialResult);
    // The tax cannot fall below the split-income tax of 6580; the 1e-9 only allows for rounding.
    EXPECT_GE(ret.on428().fld_after_FoodCredit.m_value, 6580 - 1e-9);

    OntarioReturn without(ReturnBuilder().income(60000));
    // Without a T1206 the leftover 100 must be reset to 0.
    without.on428().fld_6151.m_value = 100;
    prepareAndComplete(without);
    EXPECT_DOUBLE_EQ(without.on428().fld_6151.m_value, 0);
}

// The net tax is added to the federal return's total and does not replace it. The first run gives
// the tax itself because the total starts at 0.
TEST(PassCompletion, EachRunAddsTheNetTaxToTheFederalTotal) {
    OntarioReturn ret(ReturnBuilder().income(75000));
    prepareAndComplete(ret);
    const double tax = ret.on428().fld_ontax.m_value;
    ASSERT_GT(tax, 0.0);
    EXPECT_DOUBLE_EQ(ret.t1->m_dProvincialTax, tax);
    // Repeating complete() alone, without init() or prepare(), doubles the total. Code that runs
    // it again for the same return has to reset m_dProvincialTax first if it wants a single
    // amount.
    ret.complete();
    EXPECT_DOUBLE_EQ(ret.t1->m_dProvincialTax, 2 * tax);
}

}  // namespace
