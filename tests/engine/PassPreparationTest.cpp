// Tax preparation pass through the manager: what the federal return and its forms put into
// Form ON428, Schedules ON(S11) and ON(S2) and Form ON479, and the disability claim sync.
#include "PassTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using pass_test::OntarioReturn;

namespace {

struct PensionCase {
    double federal;
    double expected;
};

class PassPreparationPension : public ::testing::TestWithParam<PensionCase> {};

// Runs once for each PensionCase of the instantiation below. Only prepare() is called, so the cap
// has to be applied in the first pass and not left to complete().
TEST_P(PassPreparationPension, CappedAt1504) {
    OntarioReturn ret(ReturnBuilder().income(40000).set("m_dLine31400", GetParam().federal));
    ret.prepare();
    EXPECT_DOUBLE_EQ(ret.on428().fld_5836.m_value, GetParam().expected);
}

// 2000 is cut to 1504, 1504 sits on the limit and 1000 passes below it. The -50 pins down that the
// cap works from above only: a negative federal amount arrives unchanged instead of being raised
// to zero.
INSTANTIATE_TEST_SUITE_P(Cases, PassPreparationPension,
                         ::testing::Values(PensionCase{2000, 1504}, PensionCase{1504, 1504}, PensionCase{1000, 1000},
                                           PensionCase{-50, -50}));

// Nearly every input has its own value, so a figure copied into the wrong field fails its check.
// The income of 100000 serves as both taxable and net income, which is why fld_t1_260 and
// fld_F23600 expect the same number.
TEST(PassPreparation, FirstBracketLookupAndCopiesIntoON428) {
    OntarioReturn ret(ReturnBuilder()
                          .income(100000)
                          .age(66)
                          .set("m_dLine30800", 3166.45)
                          .set("m_dCPPQPPFurther", 500)
                          .set("m_dLine31000", 10)
                          .set("m_dLine31200", 889.54)
                          .set("m_dLine31217", 20)
                          .set("m_dLine31900", 300)
                          .set("m_dLine40427", 45)
                          .set("m_dLine12010", 1150)
                          .set("m_nDepChildren", 2)
                          .set("m_nDisabledDep", 1)
                          .immigrant()
                          .residentDays(200));
    ret.fed.dividend = std::make_unique<TaxData_Dividend>();
    ret.fed.dividend->m_dEligibleDividends = 1380;
    ret.fed.sch9 = std::make_unique<TaxData_Sch9>();
    ret.fed.sch9->m_dField345 = 200;
    ret.fed.sch9->m_dField347 = 800;
    ret.prepare();

    TaxData_ON_Tax& on = ret.on428();
    EXPECT_DOUBLE_EQ(on.fld_t1_260.m_value, 100000);
    // The lookup yields the bracket that starts at 90287, the last start below 100000. Its base
    // tax is the tax on all the income below it: 2279.67 + (90287 - 45142) x 9.15% = 6410.44.
    EXPECT_DOUBLE_EQ(on.fld_base_inc.m_value, 90287);
    EXPECT_DOUBLE_EQ(on.fld_tax_rate.m_value, 0.1116);
    EXPECT_DOUBLE_EQ(on.fld_base_tax.m_value, 6410.44);
    EXPECT_DOUBLE_EQ(on.fld_5824.m_value, 3166.45);
    EXPECT_DOUBLE_EQ(on.fld_5824_rc269.m_value, 500);
    EXPECT_DOUBLE_EQ(on.fld_5828.m_value, 10);
    EXPECT_DOUBLE_EQ(on.fld_5832.m_value, 889.54);
    EXPECT_DOUBLE_EQ(on.fld_5829.m_value, 20);
    EXPECT_DOUBLE_EQ(on.fld_5852.m_value, 300);
    EXPECT_DOUBLE_EQ(on.fld_427FromS1.m_value, 45);
    EXPECT_DOUBLE_EQ(on.fld_ws_6152.m_dOtherThanEligibleDividends, 1150);
    EXPECT_DOUBLE_EQ(on.fld_ws_6152.m_dEligibleDividends, 1380);
    EXPECT_DOUBLE_EQ(on.fld_345FromS9.m_value, 200);
    EXPECT_DOUBLE_EQ(on.fld_347FromS9.m_value, 800);
    EXPECT_DOUBLE_EQ(on.fld_F23600.m_value, 100000);
    EXPECT_TRUE(on.m_bIsImmigrant);
    EXPECT_FALSE(on.m_bIsEmigrant);
    EXPECT_TRUE(on.m_bIsAgeNotUnder65);
    EXPECT_FALSE(on.m_bIsAgeUnder18);
    EXPECT_DOUBLE_EQ(on.m_dNetIncForAgeAmt, 100000);
    // The 200 days of residence reach all three prorating counts, while the length of the year
    // stays at 365 as the divisor.
    EXPECT_DOUBLE_EQ(on.m_dProrateDaysBasic, 200);
    EXPECT_DOUBLE_EQ(on.m_dProrateDaysResult, 200);
    EXPECT_DOUBLE_EQ(on.m_dProrateDaysParam, 200);
    EXPECT_DOUBLE_EQ(on.m_dDaysInYear, 365);
    EXPECT_EQ(on.m_nDepChildren, 2);
    EXPECT_EQ(on.m_nDisabledDep, 1);
}

// The 99s stand for values left from an earlier state. They let the test tell a written zero from
// a field that the pass merely skipped when the federal record is absent.
TEST(PassPreparation, AbsentDividendRecordAndSchedule9GiveZero) {
    OntarioReturn ret(ReturnBuilder().income(30000));
    ret.on428().fld_ws_6152.m_dEligibleDividends = 99;
    ret.on428().fld_345FromS9.m_value = 99;
    ret.on428().fld_347FromS9.m_value = 99;
    ret.prepare();
    EXPECT_DOUBLE_EQ(ret.on428().fld_ws_6152.m_dEligibleDividends, 0);
    EXPECT_DOUBLE_EQ(ret.on428().fld_345FromS9.m_value, 0);
    EXPECT_DOUBLE_EQ(ret.on428().fld_347FromS9.m_value, 0);
}

// Removing Schedule 5 from a return must also withdraw the claims that came from it, so the pass
// has to write zeros over the old dependant numbers and the spouse flag.
TEST(PassPreparation, WithoutSchedule5EveryDependantNumberAndTheSpouseClaimAreCleared) {
    OntarioReturn ret(ReturnBuilder().income(30000));
    TaxData_ON_Tax& on = ret.on428();
    on.fld_bclaimspouseamount = 1;
    // The worksheets are listed through their base type CWSBaseData, so one loop can set, and a
    // second one check, the dependant number they share.
    for (CWSBaseData* ws : std::initializer_list<CWSBaseData*>{&on.fld_5816_dep, &on.fld_5819_dep0, &on.fld_5819_dep1,
                                                                &on.fld_5819_dep2, &on.fld_5819_dep3})
        ws->m_nDepIndex = 3;
    ret.prepare();
    EXPECT_EQ(on.fld_bclaimspouseamount.m_value, 0);
    for (CWSBaseData* ws : std::initializer_list<CWSBaseData*>{&on.fld_5816_dep, &on.fld_5819_dep0, &on.fld_5819_dep1,
                                                                &on.fld_5819_dep2, &on.fld_5819_dep3})
        EXPECT_EQ(ws->m_nDepIndex, 0);
}

// Dependant numbers count from 1, with 0 for none: 1 is the child and 2 the parent. Both go to
// fld_5816_dep when chosen as eligible dependant, but only the parent also goes to fld_5819_dep0.
TEST(PassPreparation, EligibleDependantNotInfirmLeavesTheCaregiverWorksheetEmpty) {
    // The return and Schedule 5 are handed the address of this record list, so it is declared
    // outside the loop and outlives each return built in it.
    DependantInfoStruct deps;
    deps.records.push_back({"child", QDate(2012, 3, 3), 1, 0, 0});
    deps.records.push_back({"parent", QDate(1940, 3, 3), 1, 1, 0});
    for (int eligible : {1, 2}) {
        OntarioReturn ret(ReturnBuilder().income(30000).spouse(45, 5000, 5000).dependants(&deps));
        ret.fed.sch5 = std::make_unique<TaxData_Sch5>();
        ret.fed.sch5->SetDepInfo(&deps);
        ret.fed.sch5->m_nEligibleDependant = eligible;
        // The federal array is indexed from 0 and the Ontario worksheets from 1, as dep0 is kept
        // for the eligible dependant. Element 1 therefore lands in fld_5819_dep2, and dep1 and
        // dep3 stay at 0.
        ret.fed.sch5->m_nCaregiverDep[1] = 2;
        ret.fed.sch5->m_bClaimSpouseAmount = true;
        ret.prepare();
        TaxData_ON_Tax& on = ret.on428();
        EXPECT_EQ(on.fld_5816_dep.m_nDepIndex, eligible);
        EXPECT_EQ(on.fld_5819_dep0.m_nDepIndex, eligible == 2 ? 2 : 0) << "eligible dependant " << eligible;
        EXPECT_EQ(on.fld_5819_dep1.m_nDepIndex, 0);
        EXPECT_EQ(on.fld_5819_dep2.m_nDepIndex, 2);
        EXPECT_EQ(on.fld_5819_dep3.m_nDepIndex, 0);
        EXPECT_EQ(on.fld_bclaimspouseamount.m_value, 1);
    }
}

// Worksheets 1 and 5 carry different numbers, 2 and 1, and worksheet 2 is left unset, so a shifted
// or swapped copy shows up.
TEST(PassPreparation, DisabilityTransferWorksheetsTakeTheFederalDependantNumbers) {
    OntarioReturn ret(ReturnBuilder()
                          .income(30000)
                          .set("m_wsDisabilityTransfer1.m_nDepIndex", 2)
                          .set("m_wsDisabilityTransfer5.m_nDepIndex", 1));
    ret.prepare();
    EXPECT_EQ(ret.on428().fld_5848_dep1.m_nDepIndex, 2);
    EXPECT_EQ(ret.on428().fld_5848_dep2.m_nDepIndex, 0);
    EXPECT_EQ(ret.on428().fld_5848_dep5.m_nDepIndex, 1);
}

// The Ontario worksheet starts with its own 4000 against the federal 9000. Without a spouse the
// federal figure overwrites it; with one, the entry made on the Ontario form must survive the
// pass.
TEST(PassPreparation, AdoptionWorksheetFollowsTheFederalOneOnlyWithoutASpouse) {
    for (bool hasSpouse : {false, true}) {
        ReturnBuilder b;
        b.income(60000).set("m_wsAdoptionExpense.m_dExpenses1", 9000);
        if (hasSpouse)
            b.spouse(40, 30000, 30000);
        OntarioReturn ret(b);
        ret.on428().fld_ws58330.m_dExpenses[0] = 4000;
        ret.prepare();
        EXPECT_DOUBLE_EQ(ret.on428().fld_ws58330.m_dExpenses[0], hasSpouse ? 4000 : 9000) << "spouse " << hasSpouse;
    }
}

// ON(S11) line 2 replaces the taxable income only when it exceeds 45142 by 0.009 or more,
// with ON428 line 8 over 5.05%: 45142.01 gives (2279.67 + 0.01 x 9.15%) / 0.0505 =
// 45141.9983; 80000 gives (2279.67 + 34858 x 9.15%) / 0.0505 = 108300.5347.
TEST(PassPreparation, Schedule11Line2AboveTheFirstBracket) {
    // The second case ends slightly below its taxable income, because the 2279.67 of tax on the
    // first bracket is rounded: 2279.67 / 0.0505 is 45141.98, not 45142. The tolerance of 1e-6 is
    // fine enough to tell this 45141.9983 from an unreplaced 45142.01.
    struct Case {
        double taxable;
        double line2;
    };
    for (Case c : {Case{45142.005, 45142.005}, Case{45142.01, 45141.99831683}, Case{30000, 30000},
                   Case{80000, 108300.53465347}}) {
        OntarioReturn ret(ReturnBuilder().income(c.taxable));
        ret.prepare();
        EXPECT_NEAR(ret.sch11().fld_7.m_value, c.line2, 1e-6) << c.taxable;
        EXPECT_DOUBLE_EQ(ret.on428().fld_5856.m_value, ret.sch11().fld_10.m_value);
    }
}

// ON(S11) line 3 is ON428 line 31: every amount of lines 58040 to 58480, each once. A filer
// of 66 with a net income of 50,000 and a spouse with 4,000 claims:
//   58040 basic 10880, 58080 age 5312 - 15% x (50000 - 39546) = 3743.90,
//   58120 spouse 10162 - 4000 = 6162, 58160 and 58185 nothing,
//   58240 CPP 2000, further CPP 300, 58280 self-employed CPP 400, 58300 EI 500,
//   58305 self-employed EI 100, 58330 adoption 700 (as an earlier second pass left it),
//   58360 pension 1504 (of 2000), 58440 disability 8790, 58480 transferred from a dependant
//   8790 less the 2790 the dependant uses, 6000:
// 41,079.90 in all. Line 2 is (2279.67 + 4858 x 9.15%) / 0.0505 = 53944.0990 and line 4 the
// difference, 12,864.1990.
TEST(PassPreparation, Schedule11Line3TotalsTheAmountsBeforeTuition) {
    OntarioReturn ret(ReturnBuilder()
                          .income(50000)
                          .age(66)
                          .spouse(45, 4000, 4000)
                          .set("m_dLine30800", 2000)
                          .set("m_dCPPQPPFurther", 300)
                          .set("m_dLine31000", 400)
                          .set("m_dLine31200", 500)
                          .set("m_dLine31217", 100)
                          .set("m_dLine31400", 2000)
                          .set("m_wsDisabilityTransfer1.m_nDepIndex", 1));
    ret.fed.sch5 = std::make_unique<TaxData_Sch5>();
    ret.fed.sch5->m_bClaimSpouseAmount = true;
    ret.t1->m_bClaimDisabilityAmount = true;
    // Setting the federal flag alone does not tick the Ontario worksheet in this test; the sync
    // carries it over. It comes before prepare() so that the 8790 is part of the total.
    ret.host().SyncDisabilityClaim(false, FORM_T1, ret.t1.get());
    ret.on428().fld_5848_dep1.m_dDepUsedAmount = 2790;
    ret.on428().fld_5833.m_value = 700;  // left by an earlier second pass
    ret.prepare();
    EXPECT_NEAR(ret.sch11().fld_8.m_value, 41079.9, 1e-6);
    EXPECT_NEAR(ret.sch11().fld_9.m_value, 12864.19901, 1e-5);
}

// The empty list leaves the return without the optional Ontario schedules. The 123 must then be
// replaced by zero, or tuition from a removed schedule would go on reducing the tax.
TEST(PassPreparation, WithoutSchedule11TuitionIsZero) {
    OntarioReturn ret(ReturnBuilder().income(50000), {});
    ret.on428().fld_5856.m_value = 123;
    ret.prepare();
    EXPECT_DOUBLE_EQ(ret.on428().fld_5856.m_value, 0);
}

TEST(PassPreparation, JobTrainingInputNeedsTheTrainingCreditClaimed) {
    struct Case {
        bool schedule;
        double trainingCredit;
        double expected;
    };
    for (Case c : {Case{false, 0, 0}, Case{true, 0.005, 0}, Case{true, -40, 0}, Case{true, 0.009, 1800},
                   Case{true, 250, 1800}}) {
        OntarioReturn ret(ReturnBuilder().income(50000));
        if (c.schedule) {
            ret.fed.sch11 = std::make_unique<TaxData_Sch11>();
            ret.fed.sch11->m_dLine32000 = 1800;
            ret.fed.sch11->m_dLine45350 = c.trainingCredit;
        }
        ret.on479().fld_F32000.m_value = 77;
        ret.prepare();
        EXPECT_DOUBLE_EQ(ret.on479().fld_F32000.m_value, c.expected) << c.trainingCredit;
    }
}

TEST(PassPreparation, Schedule2InputsAndTheSpouseTaxableIncomeOfLine5) {
    OntarioReturn ret(ReturnBuilder().income(30000).spouse(70, 60000, 60000));
    ret.fed.sch2 = std::make_unique<TaxData_Sch2>();
    ret.fed.sch2->m_dField355 = 2000;
    ret.prepare();
    TaxData_ON_Sch2& s2 = ret.sch2();
    EXPECT_TRUE(s2.m_bIsSpouseAgeNotUnder65);
    EXPECT_TRUE(s2.m_bIsSpouseAgeNotUnder18);
    EXPECT_TRUE(s2.m_bCanClaimSch2);
    EXPECT_DOUBLE_EQ(s2.m_dSpouseNetInc, 60000);
    // The federal 2000 arrives whole here, whereas the filer's own pension amount in fld_5836 is
    // cut to 1504 in the same pass.
    EXPECT_DOUBLE_EQ(s2.fld_2.m_value, 2000);
    EXPECT_DOUBLE_EQ(s2.fld_SpF26000.m_value, 60000);
    // The spouse's Ontario tax on 60000 (2279.67 + 9.15% of 14858) over 5.05%.
    EXPECT_NEAR(s2.fld_6.m_value, (2279.67 + 0.0915 * 14858) / 0.0505, 1e-6);
}

TEST(PassPreparation, Schedule2PensionZeroWithoutTheFederalSchedule) {
    OntarioReturn ret(ReturnBuilder().income(30000).spouse(70, 20000, 20000));
    ret.sch2().fld_2.m_value = 55;
    ret.prepare();
    EXPECT_DOUBLE_EQ(ret.sch2().fld_2.m_value, 0);
    EXPECT_DOUBLE_EQ(ret.sch2().fld_6.m_value, 20000);
}

// A manager derived from the Ontario one answers line 5 its own way: the pass asks through
// the virtual table.
class OverridingManager : public COntarioTaxManager {
public:
    // The two results take separate paths: the value put in out ends up in fld_SpF26000 and the
    // returned one in fld_6. The 4242 cannot come from an income of 90000 by the normal
    // calculation, so it identifies this override.
    double CalcSpouseTaxIncForS2(double in, double& out) override {
        out = in;
        return 4242.0;
    }
};

TEST(PassPreparation, SpouseTaxableIncomeIsAskedThroughTheVirtualTable) {
    auto t1 = ReturnBuilder().income(30000).spouse(50, 90000, 90000).build();
    OverridingManager manager;
    // These pointers own the created forms and keep them alive while the manager works on them.
    // Being declared after the manager, they are destroyed before it.
    std::unique_ptr<CTaxData_Form> on428(manager.CreateFormData(FORM_ON428, true));
    std::unique_ptr<CTaxData_Form> on479(manager.CreateFormData(FORM_ON479, true));
    std::unique_ptr<CTaxData_Form> sch2(manager.CreateFormData(FORM_ON_SCH2, true));
    // The brackets are set up first, since the pass looks up the tax bracket. All arguments of the
    // pass after the return are null, so it also has to run without any federal form.
    manager.InitTaxBrackets();
    manager.PrepareProvTax(t1.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr);
    EXPECT_DOUBLE_EQ(manager.m_pONSch2->fld_6.m_value, 4242.0);
    EXPECT_DOUBLE_EQ(manager.m_pONSch2->fld_SpF26000.m_value, 90000);
}

// Here init() alone is under test, without a first pass. For the single filer both fields must
// change: the spouse claim falls from 1 to 0 for want of a Schedule 5, and the application box is
// set.
TEST(PassPreparation, InitialisationCopiesTheSpouseClaimAndAppliesForTheEnergyCreditWhenSingle) {
    {
        OntarioReturn single(ReturnBuilder().income(30000));
        single.on428().fld_bclaimspouseamount = 1;
        single.init();
        EXPECT_EQ(single.on428().fld_bclaimspouseamount.m_value, 0);
        EXPECT_EQ(single.onben().fld_OEPTC_apply.m_value, 1);
    }
    // With a spouse the application box keeps whatever it held.
    for (int applied : {0, 1}) {
        OntarioReturn couple(ReturnBuilder().income(30000).spouse(40, 10000, 10000));
        couple.fed.sch5 = std::make_unique<TaxData_Sch5>();
        couple.fed.sch5->m_bClaimSpouseAmount = true;
        couple.onben().fld_OEPTC_apply = applied;
        couple.init();
        EXPECT_EQ(couple.on428().fld_bclaimspouseamount.m_value, 1);
        EXPECT_EQ(couple.onben().fld_OEPTC_apply.m_value, applied);
    }
}

// The form id names the side that is copied from: FORM_T1 takes the federal claim to ON428,
// FORM_ON428 takes the Ontario claim to the federal return. A first argument of true suppresses
// the copy, whatever the id.
TEST(PassPreparation, DisabilityClaimSyncFollowsTheNamedDirection) {
    OntarioReturn ret(ReturnBuilder().income(30000));
    CBoolField& ontario = ret.on428().fld_5844.fld_ws5844_claim;
    TaxData_T1New& federal = *ret.t1;

    federal.m_bClaimDisabilityAmount = true;
    ret.host().SyncDisabilityClaim(true, FORM_T1, &federal);  // skipped
    EXPECT_EQ(ontario.m_value, 0);
    ret.host().SyncDisabilityClaim(false, FORM_SCH5, &federal);  // no direction for that id
    EXPECT_EQ(ontario.m_value, 0);
    ret.host().SyncDisabilityClaim(false, FORM_T1, &federal);
    EXPECT_EQ(ontario.m_value, 1);

    // The federal claim is still true at this point, so clearing only the Ontario side makes the
    // two differ and a false federal claim afterwards proves the reverse copy.
    ontario = 0;
    ret.host().SyncDisabilityClaim(false, FORM_ON428, &federal);
    EXPECT_FALSE(federal.m_bClaimDisabilityAmount);
}

// A newcomer of 70 who arrived on March 31, 2021 (276 days of 365) with a net income of
// 30,000: every personal amount is prorated once by the days of residence. The age amount
// prorates its maximum and base income (5312 x 276/365 less 15% of 30000 - 39546 x
// 276/365); the basic, disability and spouse amounts are prorated as a whole.
TEST(PassPreparation, ANewcomersPersonalAmountsAreProratedOnceByTheDaysOfResidence) {
    OntarioReturn ret(ReturnBuilder().income(30000).age(70).spouse(72, 0, 0).entered("2021-03-31"));
    ret.fed.sch5 = std::make_unique<TaxData_Sch5>();
    ret.fed.sch5->m_bClaimSpouseAmount = true;
    ret.t1->m_bClaimDisabilityAmount = true;
    ret.host().SyncDisabilityClaim(false, FORM_T1, ret.t1.get());
    // init() runs before prepare() here, and the day counts follow from the entry date: January 1
    // to March 30 are 89 days, and 365 - 89 = 276.
    ret.init();
    ret.prepare();
    const TaxData_ON_Tax& on = ret.on428();
    EXPECT_TRUE(on.m_bIsImmigrant);
    EXPECT_EQ(on.m_dProrateDaysBasic, 276);
    EXPECT_EQ(on.m_dProrateDaysResult, 276);
    // The parameter count stays at the full year, which is a factor of one, while the basic and
    // result counts give 276/365.
    EXPECT_EQ(on.m_dProrateDaysParam, 365);
    EXPECT_EQ(on.m_dDaysInYear, 365);
    EXPECT_NEAR(on.fld_5804.m_value, 8227.07, 0.005);          // 10880 x 276/365
    // Prorating the base income matters: 39546 x 276/365 is 29903.28, which 30000 exceeds by
    // 96.72. Against the full 39546 there would be no reduction at all.
    EXPECT_NEAR(on.fld_AgeAmount.m_value, 4002.24, 0.005);     // 4016.75 - 15% x 96.72
    EXPECT_NEAR(on.fld_DisabilityAmt.m_value, 6646.68, 0.005); // 8790 x 276/365
    // The spouse has no income, so 10162 - 0 is limited to the maximum of 9238 before the days are
    // applied.
    EXPECT_NEAR(on.fld_5812.m_value, 6985.45, 0.005);          // 9238 x 276/365
}

// The first pass may be run again at will, unlike complete(), which adds the net tax to the
// federal total on each run. The income is chosen to keep the age amount partly reduced but above
// zero, 5312 - 15% x (62000 - 39546) = 1943.90, so a second reduction would show.
TEST(PassPreparation, RepeatedPreparationGivesTheSameFirstPass) {
    OntarioReturn ret(ReturnBuilder().income(62000).age(70).set("m_dLine31400", 2000));
    ret.prepare();
    const double basic = ret.on428().fld_5804.m_value, age = ret.on428().fld_AgeAmount.m_value,
                 tax = ret.on428().fld_tax_inc_tax.m_value;
    ret.prepare();
    EXPECT_DOUBLE_EQ(ret.on428().fld_5804.m_value, basic);
    EXPECT_DOUBLE_EQ(ret.on428().fld_AgeAmount.m_value, age);
    EXPECT_DOUBLE_EQ(ret.on428().fld_tax_inc_tax.m_value, tax);
}

}  // namespace
