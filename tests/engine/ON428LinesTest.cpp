// Form ON428 line by line at the limits that decide a result: brackets, the spouse
// amount, the disability and caregiver amounts, medical expenses, the minimum tax lines,
// the surtax, the tax reduction, the Ontario-only lines and the health premium bands.
#include "ON428TestSupport.h"
#include "support/FilingCapture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using on428test::Inputs;

constexpr double kEps = 1e-6;

// The second pass from a given line 8, with no personal amounts (the first pass not run):
// line 55 and line 65 then equal line 8 less the credits the case enters.
void secondPassFromLine8(TaxData_ON_Tax& f, double line8) {
    // Stands in for the result of Part A. Other fields a case needs must already be entered when
    // this helper is called.
    f.fld_tax_inc_tax = line8;
    f.CalcOntarioTax(true);
    f.CalcOntarioTax(false);
}

}  // namespace

// Each column of Part A holds the incomes above the column before it up to its own
// limit: an income exactly on a threshold stays in the column below ("$45,142 or less"),
// one cent more moves it up. Lines 3 to 8 for each threshold, one cent below, on it and
// one cent above; an income of 0 is in the first column.
TEST(ON428FormLines, TaxOnTaxableIncomeAtTheBracketThresholds) {
    struct Case { double income, line3, line4, line5, line6, line7, line8; };
    const Case cases[] = {
        {0, 0, 0, 0.0505, 0, 0, 0},
        {45141.99, 0, 45141.99, 0.0505, 2279.670495, 0, 2279.670495},
        {45142, 0, 45142, 0.0505, 2279.671, 0, 2279.671},
        {45142.01, 45142, 0.01, 0.0915, 0.000915, 2279.67, 2279.670915},
        {90286.99, 45142, 45144.99, 0.0915, 4130.766585, 2279.67, 6410.436585},
        {90287, 45142, 45145, 0.0915, 4130.7675, 2279.67, 6410.4375},
        {90287.01, 90287, 0.01, 0.1116, 0.001116, 6410.44, 6410.441116},
        {149999.99, 90287, 59712.99, 0.1116, 6663.969684, 6410.44, 13074.409684},
        {150000, 90287, 59713, 0.1116, 6663.9708, 6410.44, 13074.4108},
        {150000.01, 150000, 0.01, 0.1216, 0.001216, 13074.41, 13074.411216},
        {219999.99, 150000, 69999.99, 0.1216, 8511.998784, 13074.41, 21586.408784},
        {220000, 150000, 70000, 0.1216, 8512, 13074.41, 21586.41},
        {220000.01, 220000, 0.01, 0.1316, 0.001316, 21586.41, 21586.411316},
    };
    for (const Case& c : cases) {
        TaxData_ON_Tax f;
        Inputs in;
        in.taxableIncome = c.income;
        on428test::prepare(f, in);
        SCOPED_TRACE(c.income);
        EXPECT_NEAR(f.fld_t1_260_1.m_value, c.income, kEps);
        EXPECT_NEAR(f.fld_base_inc.m_value, c.line3, kEps);
        EXPECT_NEAR(f.fld_margin_inc.m_value, c.line4, kEps);
        EXPECT_NEAR(f.fld_tax_rate.m_value, c.line5, kEps);
        EXPECT_NEAR(f.fld_margin_tax.m_value, c.line6, kEps);
        EXPECT_NEAR(f.fld_base_tax.m_value, c.line7, kEps);
        EXPECT_NEAR(f.fld_tax_inc_tax.m_value, c.line8, kEps);
    }
}

TEST(ON428FormLines, SpouseAmountNeedsASpouseOrAMaritalChangeAndStaysBetweenZeroAndTheCap) {
    struct Case {
        const char* name;
        bool claim, hasSpouse, maritalChange;
        double spouseNetIncome, daysParam, daysResult;
        int claimAfter;
        double line11, line13;
    };
    const Case cases[] = {
        {"no spouse, no change: claim cleared", true, false, false, 0, 365, 365, 0, 0, 0},
        {"not claimed", false, true, false, 0, 365, 365, 0, 0, 0},
        {"change of marital status alone", true, false, true, 1000, 365, 365, 1, 10162, 9162},
        {"spouse without income: capped", true, true, false, 0, 365, 365, 1, 10162, 9238},
        {"spouse income above the base", true, true, false, 10500, 365, 365, 1, 10162, 0},
        {"part year", true, true, false, 1000, 219, 146, 1, 6097.2, (6097.2 - 1000) * 0.4},
        {"part year, capped at 9238 x 219/365", true, true, false, 0, 219, 146, 1, 6097.2, 5542.8 * 0.4},
    };
    for (const Case& c : cases) {
        TaxData_ON_Tax f;
        Inputs in;
        in.claimSpouse = c.claim;
        in.hasSpouse = c.hasSpouse;
        in.maritalChange = c.maritalChange;
        in.spouseNetIncome = c.spouseNetIncome;
        in.daysParam = c.daysParam;
        in.daysResult = c.daysResult;
        on428test::prepare(f, in);
        EXPECT_EQ(f.fld_bclaimspouseamount.m_value, c.claimAfter) << c.name;
        EXPECT_NEAR(f.m_spouseBaseAmt.m_value, c.line11, kEps) << c.name;
        EXPECT_NEAR(f.fld_5812.m_value, c.line13, kEps) << c.name;
    }
}

// Part year (parameters 219 of 365 days, results 146): the age worksheet receives both day
// counts and prorates its maximum and base income by both, taking the reduction once; the
// eligible-dependant worksheet gets prorated parameters and its result is prorated; the
// caregiver worksheet of the same dependant subtracts the eligible-dependant amount as
// that worksheet left it, before proration.
TEST(ON428FormLines, AgeEligibleDependantAndCaregiverAmountsForAPartYear) {
    TaxData_ON_Tax f;
    f.fld_5816_dep.m_nDepIndex = 1;
    f.fld_5816_dep.m_dDepNetIncome = 1000;
    f.fld_5819_dep0.m_nDepIndex = 1;
    f.fld_5819_dep0.m_dDepNetIncome = 1000;
    Inputs in;
    in.netIncome = 10000;
    in.ageNotUnder65 = true;
    // Three different day counts show which one a line uses: the basic amount takes 292, giving
    // 10,880 x 0.8 = 8,704, while the factors for 219 and 146 are 0.6 and 0.4.
    in.daysBasic = 292;
    in.daysParam = 219;
    in.daysResult = 146;
    on428test::prepare(f, in);
    EXPECT_NEAR(f.fld_5804.m_value, 8704, kEps);
    // 0.24 is 0.6 x 0.4. The maximum becomes 1274.88 and the base income 9491.04, so the reduction
    // is 0.15 x 508.96 = 76.344 and the amount 1198.536. Prorating this result again would count
    // the part year twice.
    EXPECT_NEAR(f.fld_AgeAmount.m_value, 5312 * 0.24 - 0.15 * (10000 - 39546 * 0.24), kEps);
    EXPECT_NEAR(f.fld_dep_base_amt.m_value, 6097.2, kEps);
    EXPECT_NEAR(f.fld_Dep236FromT1.m_value, 1000, kEps);
    EXPECT_NEAR(f.fld_5816.m_value, 5097.2 * 0.4, kEps);
    EXPECT_NEAR(f.fld_5819.m_value, 0, kEps);  // 3076.80 less 5097.20, floored
}

// Results prorated by 15 result days of 365 that come to exactly half a dollar
// (1496.50 x 15/365 = 61.50; 11789.50 x 15/365 = 484.50) keep the half dollar and file as
// the dollar above.
TEST(ON428FormLines, PartYearResultsOfExactlyHalfADollarFileAsTheDollarAbove) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; what they change
        // comes in as arguments.
        void (*enter)(TaxData_ON_Tax&, Inputs&);
        CFloatField TaxData_ON_Tax::*field;
        int code;
        double amount;
        double filed;
    };
    const Case cases[] = {
        {"line 13: 10162 less 8665.50",
         [](TaxData_ON_Tax&, Inputs& in) {
             in.claimSpouse = in.hasSpouse = true;
             in.spouseNetIncome = 8665.5;
         },
         &TaxData_ON_Tax::fld_5812, 58120, 61.5, 62},
        {"line 16: 10162 less 8665.50",
         [](TaxData_ON_Tax& f, Inputs&) {
             f.fld_5816_dep.m_nDepIndex = 1;
             f.fld_5816_dep.m_dDepNetIncome = 8665.5;
         },
         &TaxData_ON_Tax::fld_5816, 58160, 61.5, 62},
        {"line 17: 22672 less 21175.50",
         [](TaxData_ON_Tax& f, Inputs&) {
             f.fld_5819_dep0.m_nDepIndex = 1;
             f.fld_5819_dep0.m_dDepNetIncome = 21175.5;
         },
         &TaxData_ON_Tax::fld_5819, 58185, 61.5, 62},
        {"line 29: 8790 plus a supplement of 2999.50",
         [](TaxData_ON_Tax& f, Inputs& in) {
             f.fld_5844.fld_ws5844_claim = 1;
             // Care expenses above 3,003 come to 2127.50 and lower the supplement from 5,127 to
             // 2999.50. With the 8,790 that makes 11789.50 before proration.
             f.fld_5844.m_dCareExpenses = 5130.5;
             in.ageUnder18 = true;
         },
         &TaxData_ON_Tax::fld_DisabilityAmt, 58440, 484.5, 485},
        {"line 30: 8790 less 7293.50 used by the dependant",
         [](TaxData_ON_Tax& f, Inputs&) {
             f.fld_5848_dep1.m_nDepIndex = 1;
             f.fld_5848_dep1.m_dDepUsedAmount = 7293.5;
         },
         &TaxData_ON_Tax::fld_5848, 58480, 61.5, 62},
    };
    for (const Case& c : cases) {
        TaxData_ON_Tax f;
        Inputs in;
        in.daysResult = 15;
        // The worksheet and Inputs entries have to be in place before prepare, which calculates
        // from them.
        c.enter(f, in);
        on428test::prepare(f, in);
        // Exact comparison is intended: a result a hair under 61.50 would pass a tolerance but
        // file as 61 instead of 62.
        EXPECT_EQ((f.*c.field).m_value, c.amount) << c.name;
        testsupport::Filing filing;
        f.WriteNetfile(0, filing.param);
        // Without this stop, the lookup below would insert an empty entry for a line that was not
        // filed.
        ASSERT_EQ(filing.lines.count(c.code), 1u) << c.name;
        EXPECT_EQ(filing.lines[c.code].value.dValue, c.filed) << c.name;
    }
}

TEST(ON428FormLines, DisabilityAmountFollowsTheClaimFlag) {
    struct Case {
        const char* name;
        int claim;
        bool under18;
        double careExpenses, daysResult, line29;
    };
    const Case cases[] = {
        {"not claimed, whatever the worksheet holds", 0, true, 0, 365, 0},
        {"claimed, no supplement", 1, false, 0, 365, 8790},
        {"claimed, part year", 1, false, 0, 146, 8790 * 0.4},
        {"under 18: supplement less care over 3003", 1, true, 4003, 365, 8790 + 5127 - 1000},
        {"under 18: care expenses use up the supplement", 1, true, 9000, 365, 8790},
    };
    for (const Case& c : cases) {
        TaxData_ON_Tax f;
        f.fld_5844.fld_ws5844_claim = c.claim;
        f.fld_5844.m_dCareExpenses = c.careExpenses;
        // Must be replaced by the new calculation; if it were kept, the adult case would come to
        // 9,567 instead of 8,790.
        f.fld_5844.m_dSupplement = 777;  // left from an earlier calculation
        Inputs in;
        in.ageUnder18 = c.under18;
        in.daysResult = c.daysResult;
        in.daysParam = 100;  // the parameters of line 29 are not prorated
        on428test::prepare(f, in);
        EXPECT_NEAR(f.fld_DisabilityAmt.m_value, c.line29, kEps) << c.name;
        // The maximum is set in every case, including those with no claim or no supplement.
        EXPECT_DOUBLE_EQ(f.fld_5844.m_dSupplementMax, 5127) << c.name;
    }
}

TEST(ON428FormLines, CaregiverAndTransferWorksheetsAreAllCalculatedAndAdded) {
    TaxData_ON_Tax f;
    f.fld_5816_dep.m_nDepIndex = 2;        // eligible dependant, no income: 9238
    f.fld_5819_dep0.m_nDepIndex = 2;       // same dependant: 5128 less the 9238 already claimed
    f.fld_5819_dep1.m_nDepIndex = 3;
    f.fld_5819_dep1.m_dDepNetIncome = 20000;  // 22672 - 20000 = 2672
    f.fld_5819_dep3.m_nDepIndex = 4;       // no income: 5128
    f.fld_5848_dep2.m_nDepIndex = 3;
    f.fld_5848_dep2.m_dDepUsedAmount = 790;   // 8000 transferred
    f.fld_5848_dep5.m_nDepIndex = 4;       // 8790
    on428test::prepare(f, Inputs());
    EXPECT_NEAR(f.fld_5816.m_value, 9238, kEps);
    EXPECT_NEAR(f.fld_dep_base_amt.m_value, 10162, kEps);
    // The first worksheet gives 0 because 5,128 - 9,238 is floored before the sum; a negative part
    // would eat into the other dependants' amounts. The fourth has no income to subtract and stops
    // at the maximum of 5,128.
    EXPECT_NEAR(f.fld_5819.m_value, 0 + 2672 + 5128, kEps);
    EXPECT_NEAR(f.fld_5848.m_value, 8000 + 8790, kEps);
    // The worksheet without a dependant was still given the parameters.
    EXPECT_DOUBLE_EQ(f.fld_5819_dep2.m_dThreshold, 22672);
    EXPECT_DOUBLE_EQ(f.fld_5819_dep2.m_dMaxAmount, 5128);
    // The eligible dependant's number is handed over even to this empty worksheet, since a
    // worksheet needs it to tell whether it concerns the same person.
    EXPECT_EQ(f.fld_5819_dep2.m_nEligibleDepIndex, 2);
    EXPECT_DOUBLE_EQ(f.fld_5848_dep1.m_dBaseAmount, 8790);
}

TEST(ON428FormLines, MedicalExpenseThresholdAndFloors) {
    struct Case { double netIncome, expenses, otherDependants, line40, line41, line43; };
    const Case cases[] = {
        {50000, 3000, 0, 1500, 1500, 1500},    // 3% below the cap
        {82066.67, 3000, 0, 2462, 538, 538},   // 3% above the cap
        {50000, 1000, 400, 1500, 0, 400},      // below the threshold: line 43 is line 42 alone
        {50000, 1000, -400, 1500, 0, 0},       // line 43 floored
    };
    for (const Case& c : cases) {
        TaxData_ON_Tax f;
        // The first pass does not run here, so the net income it would carry to this field is
        // entered by hand.
        f.fld_F23600 = c.netIncome;
        f.fld_5868 = c.expenses;
        f.fld_5872 = c.otherDependants;
        secondPassFromLine8(f, 0);
        EXPECT_NEAR(f.fld_after_5868.m_value, c.line40, kEps) << c.netIncome << " " << c.expenses;
        EXPECT_NEAR(f.fld_b4_5872.m_value, c.line41, kEps) << c.netIncome << " " << c.expenses;
        EXPECT_NEAR(f.fld_5876.m_value, c.line43, kEps) << c.netIncome << " " << c.expenses;
    }
}

TEST(ON428FormLines, SurtaxAtItsTwoThresholds) {
    struct Case { double line65, line66, line67; };
    const Case cases[] = {
        {4874, 0, 0},
        {4875, 0.2, 0},
        {6237, 272.6, 0},
        {6238, 272.8, 0.36},
        {10000, 1025.2, 1354.68},
    };
    for (const Case& c : cases) {
        TaxData_ON_Tax f;
        secondPassFromLine8(f, c.line65);
        EXPECT_NEAR(f.fld_ForSurtax.m_value, c.line65, kEps);
        EXPECT_NEAR(f.fld_SurTax_1.m_value, c.line66, kEps) << c.line65;
        EXPECT_NEAR(f.fld_SurTax_2.m_value, c.line67, kEps) << c.line65;
        EXPECT_NEAR(f.fld_SurTax_Total.m_value, c.line66 + c.line67, kEps) << c.line65;
        EXPECT_NEAR(f.fld_after_SurTax.m_value, c.line65 + c.line66 + c.line67, kEps) << c.line65;
    }
}

// Tax on split income is added at line 53 but left out of the surtax base (line 65); line 69
// adds the surtax to line 61, which still holds it.
TEST(ON428FormLines, SplitIncomeTaxIsLeftOutOfTheSurtax) {
    TaxData_ON_Tax f;
    f.fld_6151 = 1000;
    secondPassFromLine8(f, 5874);
    EXPECT_NEAR(f.fld_tax_addup.m_value, 6874, kEps);
    EXPECT_NEAR(f.fld_Line49.m_value, 1000, kEps);
    EXPECT_NEAR(f.fld_ForSurtax.m_value, 5874, kEps);
    EXPECT_NEAR(f.fld_SurTax_1.m_value, 200, kEps);
    EXPECT_NEAR(f.fld_after_SurTax.m_value, 7074, kEps);
}

TEST(ON428FormLines, MinimumTaxCarryoverIsTheLesserOfLines58And59) {
    struct Case { double line8, line40427, line59, line60, line61; };
    const Case cases[] = {
        {1000, 1000, 336.7, 336.7, 663.3},  // line 58 greater: line 59
        {1000, 5000, 1683.5, 1000, 0},      // line 58 smaller: line 58
        {1000, 0, 0, 0, 1000},
    };
    for (const Case& c : cases) {
        TaxData_ON_Tax f;
        f.fld_427FromS1 = c.line40427;
        secondPassFromLine8(f, c.line8);
        EXPECT_NEAR(f.fld_temp48.m_value, c.line8, kEps);
        EXPECT_NEAR(f.fld_temp49.m_value, c.line59, kEps) << c.line40427;
        EXPECT_NEAR(f.fld_6154.m_value, c.line60, kEps) << c.line40427;
        EXPECT_NEAR(f.fld_after_6154.m_value, c.line61, kEps) << c.line40427;
    }
}

TEST(ON428FormLines, AdditionalTaxForMinimumTaxPurposesBlocksTheReduction) {
    struct Case { double line8, line95, line72; bool reductionAllowed; };
    const Case cases[] = {
        {300, 0, 0, true},
        {300, 100, 33.67, false},
        // 33.67 + 4874 lies above the first surtax threshold: 20% of 33.67 is added.
        {4874, 100, 33.67 * 1.2, false},
        {300, 0.02, 0.006734, true},  // below 0.009: still allowed
    };
    for (const Case& c : cases) {
        TaxData_ON_Tax f;
        f.fld_Line95FromT691 = c.line95;
        secondPassFromLine8(f, c.line8);
        EXPECT_NEAR(f.fld_TaxFromT691.m_value, c.line72, kEps) << c.line95;
        EXPECT_NEAR(f.fld_after_TaxFromT691.m_value, c.line8 + c.line72, kEps) << c.line95;
        if (c.reductionAllowed) {
            EXPECT_NEAR(f.fld_AfterT691_1.m_value, f.fld_after_TaxFromT691.m_value, kEps) << c.line95;
            EXPECT_GT(f.fld_reduction_claimed.m_value, 0.0) << c.line95;
        } else {
            EXPECT_EQ(f.fld_AfterT691_1.m_value, 0.0) << c.line95;
            EXPECT_EQ(f.fld_reduction_claimed.m_value, 0.0) << c.line95;
            EXPECT_NEAR(f.fld_tax_after_reduction.m_value, c.line8 + c.line72, kEps) << c.line95;
        }
    }
}

// The foreign-credit run keeps the dividend tax credit and line 72 out of line 73 and does
// not write line 81; the run that follows leaves the form's own lines.
TEST(ON428FormLines, TheTwoRunsDifferOnlyInLines71To73AndLine81) {
    TaxData_ON_Tax f;
    f.fld_ws_6152.m_dEligibleDividends = 2000;  // credit 200
    f.fld_Line95FromT691 = 100;                 // line 72 = 33.67
    f.fld_tax_inc_tax = 3000;
    // A marker the first run must leave alone; the second run replaces it.
    f.fld_tax_after_reduction = 12345;
    f.CalcOntarioTax(true);
    EXPECT_NEAR(f.fld_after_6152.m_value, 3000, kEps);
    EXPECT_NEAR(f.fld_after_TaxFromT691.m_value, 3000, kEps);
    EXPECT_NEAR(f.GetTaxForForeignCredit(), 3000, kEps);
    EXPECT_EQ(f.fld_tax_after_reduction.m_value, 12345);
    f.CalcOntarioTax(false);
    EXPECT_NEAR(f.fld_after_6152.m_value, 2800, kEps);
    EXPECT_NEAR(f.fld_after_TaxFromT691.m_value, 2833.67, kEps);
    EXPECT_NEAR(f.fld_tax_after_reduction.m_value, 2833.67, kEps);
    // Still the first run's figure, so the second run must not store its own 2833.67 over it.
    EXPECT_NEAR(f.GetTaxForForeignCredit(), 3000, kEps);
}

// The value kept for the foreign tax credit forms is not floored.
TEST(ON428FormLines, TaxForForeignCreditMayBeNegative) {
    TaxData_ON_Tax f;
    secondPassFromLine8(f, 100);
    EXPECT_NEAR(f.fld_reduction_claimed.m_value, 402, kEps);
    EXPECT_NEAR(f.GetTaxForForeignCredit(), -302, kEps);
    EXPECT_EQ(f.fld_tax_after_reduction.m_value, 0.0);
}

TEST(ON428FormLines, TaxReductionWithChildrenImpairedDependantsSpouseAndBankruptcy) {
    struct Case {
        const char* name;
        double line73;
        int children, impaired;
        bool hasSpouse;
        double spouseNetIncome;  // against the filer's 40,000
        bool bankrupt, emigrant, immigrant;
        // With the box set the user's count stands in place of the one from the return, except
        // that a negative count becomes 0.
        int overwriteChildren;
        double userChildren;
        int overwriteImpaired;
        double userImpaired;
        double countChildren, countImpaired, line78, line80, line81;
    };
    const Case cases[] = {
        {"basic reduction only", 300, 0, 0, false, 0, false, false, false, 0, 0, 0, 0, 0, 0, 502, 202, 98},
        {"tax above the reduction", 600, 0, 0, false, 0, false, false, false, 0, 0, 0, 0, 0, 0, 502, 0, 600},
        {"two children, one impaired dependant", 3000, 2, 1, false, 0, false, false, false, 0, 0, 0, 0,
         2, 1, 3286, 286, 2714},
        {"spouse higher by 0.005: counts kept", 3000, 2, 1, true, 40000.005, false, false, false, 0, 0, 0, 0,
         2, 1, 3286, 286, 2714},
        {"spouse higher by 1: counts 0", 300, 2, 1, true, 40001, false, false, false, 0, 0, 0, 0,
         0, 0, 502, 202, 98},
        {"higher income of a spouse not on the return", 3000, 2, 1, false, 40001, false, false, false, 0, 0, 0,
         0, 2, 1, 3286, 286, 2714},
        {"bankrupt with the overwrite boxes", 300, 2, 1, false, 0, true, false, false, 1, 3, 1, 3,
         0, 0, 502, 202, 98},
        {"user counts kept with the overwrite boxes", 3000, 1, 0, false, 0, false, false, false, 1, 3, 1, 1,
         3, 1, 4214, 1214, 1786},
        {"user count of -2 becomes 0", 300, 1, 0, false, 0, false, false, false, 1, -2, 0, 0,
         0, 0, 502, 202, 98},
        {"emigrant", 300, 0, 0, false, 0, false, true, false, 0, 0, 0, 0, 0, 0, 502, 0, 300},
        {"immigrant", 300, 0, 0, false, 0, false, false, true, 0, 0, 0, 0, 0, 0, 502, 0, 300},
        {"reduction above the tax: line 81 floored", 100, 0, 0, false, 0, false, false, false, 0, 0, 0, 0,
         0, 0, 502, 402, 0},
    };
    for (const Case& c : cases) {
        TaxData_ON_Tax f;
        f.m_nDepChildren = c.children;
        f.m_nDisabledDep = c.impaired;
        f.m_bHasSpouse = c.hasSpouse;
        f.fld_F23600 = 40000;
        // Matters only with m_bHasSpouse set. A spouse's income above the filer's removes the
        // dependants, but a difference of half a cent is not taken as higher.
        f.fld_Spouse236FromT1 = c.spouseNetIncome;
        f.m_bIsBankrupt = c.bankrupt;
        f.m_bIsEmigrant = c.emigrant;
        f.m_bIsImmigrant = c.immigrant;
        f.fld_6269_overwrite = c.overwriteChildren;
        f.fld_NumOfDepChildren = c.userChildren;
        f.fld_6097_overwrite = c.overwriteImpaired;
        f.fld_NumOfDisabledDep = c.userImpaired;
        secondPassFromLine8(f, c.line73);
        EXPECT_NEAR(f.fld_basic_reduction.m_value, 251, kEps) << c.name;
        EXPECT_NEAR(f.fld_NumOfDepChildren.m_value, c.countChildren, kEps) << c.name;
        EXPECT_NEAR(f.fld_NumOfDisabledDep.m_value, c.countImpaired, kEps) << c.name;
        EXPECT_NEAR(f.fld_DepChildren_Deduction.m_value, c.countChildren * 464, kEps) << c.name;
        EXPECT_NEAR(f.fld_DisabledDep_Deduction.m_value, c.countImpaired * 464, kEps) << c.name;
        EXPECT_NEAR(f.fld_Temp65.m_value, c.line78, kEps) << c.name;
        EXPECT_NEAR(f.fld_reduction_claimed.m_value, c.line80, kEps) << c.name;
        EXPECT_NEAR(f.fld_tax_after_reduction.m_value, c.line81, kEps) << c.name;
    }
}

TEST(ON428FormLines, OntarioOnlyLinesAreZeroOutsideOntario) {
    TaxData_ON_Tax f;
    f.m_nYearEndProvince = PROV_AB;
    // These lines are given something to work with, so that a 0 below comes from the province and
    // not from an empty form.
    f.fld_ws58330.m_dExpenses[0] = 5000;
    f.fld_ws_6152.m_dEligibleDividends = 2000;
    f.fld_6098 = 400;
    // The overwrite box would keep the user's 2 children in Ontario; elsewhere the count is
    // cleared in spite of it.
    f.fld_6269_overwrite = 1;
    f.fld_NumOfDepChildren = 2;
    Inputs in;
    in.taxableIncome = 80000;
    in.netIncome = 80000;
    in.pensionAmount = 1000;
    in.depChildren = 2;
    in.disabledDep = 1;
    in.foreignCredit = 150;
    in.lowIncomeCredit = 50;
    on428test::run(f, in);

    const std::pair<const char*, const CFloatField*> zeroLines[] = {
        {"line 23", &f.fld_5833},
        {"line 27", &f.fld_5836},
        {"line 57", &f.fld_6152},
        {"line 74", &f.fld_basic_reduction},
        {"line 75 count", &f.fld_NumOfDepChildren},
        {"line 75", &f.fld_DepChildren_Deduction},
        {"line 76 count", &f.fld_NumOfDisabledDep},
        {"line 76", &f.fld_DisabledDep_Deduction},
        {"line 77", &f.fld_Temp64},
        {"line 78", &f.fld_Temp65},
        {"line 79", &f.fld_AfterT691_1},
        {"line 80", &f.fld_reduction_claimed},
        {"line 82", &f.fld_CreditFromT2036},
        {"line 85", &f.fld_62140},
        {"line 87 donations", &f.fld_6098},
        {"line 87", &f.fld_FoodCredit},
        {"line 89", &f.fld_ohp},
    };
    for (const auto& line : zeroLines)
        EXPECT_EQ(line.second->m_value, 0.0) << line.first;
    // Shows that tax was calculated, as zeros from a calculation that did not run would satisfy
    // the list above.
    EXPECT_GT(f.fld_tax_after_reduction.m_value, 0.0);
    EXPECT_NEAR(f.fld_after_CreditFromT2036.m_value, f.fld_tax_after_reduction.m_value, kEps);
    EXPECT_NEAR(f.fld_ontax.m_value, f.fld_after_FoodCredit.m_value, kEps);
    // The first pass computes the personal amounts in any province.
    EXPECT_NEAR(f.fld_5804.m_value, 10880, kEps);
}

TEST(ON428FormLines, ClosingStepsInOntario) {
    TaxData_ON_Tax f;
    // The closing steps are called one at a time on entered fields, so each check depends on the
    // values set just above it and on what the step before left.
    f.fld_tax_after_reduction = 1000;
    f.fld_CreditFromT2036 = 1200;
    f.CalcAfterForeignCredit();
    EXPECT_EQ(f.fld_after_CreditFromT2036.m_value, 0.0);  // line 83 floored

    f.fld_after_CreditFromT2036 = 1000;
    f.fld_62140 = 300;
    f.fld_6098 = 400;  // the qualifying box is clear: the credit still counts
    f.CalcAfterLiftAndFoodCredit();
    EXPECT_NEAR(f.fld_b4_62140.m_value, 1000, kEps);
    EXPECT_NEAR(f.fld_after_CreditFrom428A.m_value, 700, kEps);
    EXPECT_NEAR(f.fld_FoodCredit.m_value, 100, kEps);
    EXPECT_NEAR(f.fld_after_FoodCredit.m_value, 600, kEps);

    f.fld_62140 = 2000;
    f.CalcAfterLiftAndFoodCredit();
    EXPECT_EQ(f.fld_after_CreditFrom428A.m_value, 0.0);
    EXPECT_EQ(f.fld_after_FoodCredit.m_value, 0.0);

    // Line 90 reads line 88 as the split-income step may have replaced it.
    f.fld_t1_260 = 30000;
    f.fld_after_FoodCredit = 250;
    f.CalcNetTax();
    EXPECT_NEAR(f.fld_ohp.m_value, 300, kEps);
    EXPECT_NEAR(f.fld_ontax.m_value, 550, kEps);
    f.fld_after_FoodCredit = -400;
    f.CalcNetTax();
    EXPECT_EQ(f.fld_ontax.m_value, 0.0);
}

TEST(ON428FormLines, HealthPremiumAtEachBandEdge) {
    // In a sloped band the premium is the flat amount below it plus a rate on the excess: 6% in
    // rows 0 and 1, 25% in rows 2 to 4. An income of 200,300 gives 750 + 300 x 0.25 = 825. An
    // income on the upper edge is still in the row, and one cent more moves it to the flat band.
    struct Case { double income; double premium; int row; double excess; double product; };
    // Rows: 0 = 20,000 to 25,000, 1 = 36,000 to 38,500, 2 = 48,000 to 48,600,
    // 3 = 72,000 to 72,600, 4 = 200,000 to 200,600; -1 = a flat band.
    const Case cases[] = {
        {-500, 0, -1, 0, 0},
        {0, 0, -1, 0, 0},
        {20000, 0, -1, 0, 0},
        {20000.01, 0.0006, 0, 0.01, 0},
        {25000, 300, 0, 5000, 0},
        {25000.01, 300, -1, 0, 0},
        {36000, 300, -1, 0, 0},
        {36000.01, 300.0006, 1, 0.01, 0.0006},
        {38500, 450, 1, 2500, 150},
        {38500.01, 450, -1, 0, 0},
        {48000, 450, -1, 0, 0},
        {48600, 600, 2, 600, 150},
        {48600.01, 600, -1, 0, 0},
        {72000, 600, -1, 0, 0},
        {72600, 750, 3, 600, 150},
        {72600.01, 750, -1, 0, 0},
        {200000, 750, -1, 0, 0},
        {200300, 825, 4, 300, 75},
        {200600, 900, 4, 600, 150},
        {200600.01, 900, -1, 0, 0},
    };
    for (const Case& c : cases) {
        TaxData_ON_Tax f;
        // Columns are the income, the excess, the product and the premium. Row 0 starts from a
        // premium of 0, so its product is the premium itself and there is no field for it.
        const CFloatField* rows[5][4] = {
            {&f.fld_inc200_250, &f.fld_inc200_250_1, nullptr, &f.fld_inc200_250_hp},
            {&f.fld_inc360_385, &f.fld_inc360_385_1, &f.fld_inc360_385_2, &f.fld_inc360_385_hp},
            {&f.fld_inc480_486, &f.fld_inc480_486_1, &f.fld_inc480_486_2, &f.fld_inc480_486_hp},
            {&f.fld_inc720_726, &f.fld_inc720_726_1, &f.fld_inc720_726_2, &f.fld_inc720_726_hp},
            {&f.fld_inc2000_2006, &f.fld_inc2000_2006_1, &f.fld_inc2000_2006_2, &f.fld_inc2000_2006_hp},
        };
        // A first call in another band leaves a row that this call must clear.
        f.fld_t1_260 = c.row == 1 ? 48300 : 37000;
        // 37,000 fills row 1. When row 1 is the one under test, 48,300 fills row 2 instead, so the
        // leftover is in a row that the second call must set back to 0.
        f.CalcHealthPremium();
        f.fld_t1_260 = c.income;
        f.CalcHealthPremium();
        EXPECT_NEAR(f.fld_ohp.m_value, c.premium, kEps) << c.income;
        // The entered income is kept as it is, even the -500 that gives no premium.
        EXPECT_EQ(f.fld_inc_260.m_value, c.income);
        for (int r = 0; r < 5; ++r) {
            double expected[4] = {0, 0, 0, 0};
            // Rows other than the expected one must hold 0 in all their fields; for a flat band,
            // marked -1, that applies to the five rows together.
            if (r == c.row) {
                expected[0] = c.income;
                expected[1] = c.excess;
                expected[2] = c.product;
                expected[3] = c.premium;
            }
            for (int k = 0; k < 4; ++k) {
                if (rows[r][k]) {
                    EXPECT_NEAR(rows[r][k]->m_value, expected[k], kEps) << c.income << " row " << r << " col " << k;
                }
            }
        }
    }
}
