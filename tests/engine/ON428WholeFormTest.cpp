// Whole Form ON428 cases worked by hand from the printed 2021 form, every line checked:
// a single filer near 100,000 with donations, dividends and medical expenses; a senior
// with the age and pension amounts; a part-year resident whose four day counts differ; a
// self-employed worker with further CPP contributions, whose line 24 holds all five amounts.
#include "ON428TestSupport.h"

#include <gtest/gtest.h>

namespace {

using on428test::Inputs;

// Taxable income 98,000 falls in the 11.16% bracket (line 6 = 7713 x 0.1116) and line 65
// lies above both surtax thresholds.
Inputs singleFilerNear100k() {
    Inputs in;
    in.taxableIncome = 98000;
    in.netIncome = 98000;
    in.cpp = 3166.45;
    in.ei = 889.54;
    // Expenses count above the lesser of 2,462 and 3 percent of net income. Here 3 percent is
    // 2,940, so the fixed ceiling applies and 3500 - 2462 = 1038 is claimed.
    in.medicalExpenses = 3500;
    in.donationsFirst = 200;
    in.donationsRest = 1800;
    in.otherDividends = 1150;     // 1,000 actual, grossed up by 15 percent
    in.eligibleDividends = 1380;  // 1,000 actual, grossed up by 38 percent
    return in;
}

Inputs seniorWithPension() {
    Inputs in;
    in.taxableIncome = 45000;
    in.netIncome = 45000;
    in.ageNotUnder65 = true;      // age amount 5312 - 0.15 x (45000 - 39546) = 4493.90
    in.pensionAmount = 2000;      // capped at 1504
    in.medicalExpenses = 2000;
    return in;
}

// Days in the year 365; basic amount 292 days (0.8), parameters 219 (0.6), results 146 (0.4).
// A spouse with 2,000 of net income, an infirm adult dependant with 12,000 of net income on
// the caregiver worksheet, and the same dependant's disability amount transferred.
Inputs partYearResident() {
    Inputs in;
    in.taxableIncome = 60000;
    in.netIncome = 60000;
    in.cpp = 2000;
    in.ei = 800;
    in.immigrant = true;
    in.hasSpouse = true;
    in.claimSpouse = true;
    in.spouseNetIncome = 2000;
    in.daysInYear = 365;
    in.daysBasic = 292;
    in.daysParam = 219;
    in.daysResult = 146;
    in.depChildren = 1;
    in.disabledDep = 1;
    return in;
}

// Taxable income 70,000 in the 9.15% bracket. Line 24 adds the base CPP contributions 2,400,
// the further CPP contributions 350 (no printed line of their own), the CPP on
// self-employment 1,200, the EI premiums 600 and the EI on self-employment 150: 4,700.
Inputs selfEmployedWithFurtherCpp() {
    Inputs in;
    in.taxableIncome = 70000;
    in.netIncome = 70000;
    in.cpp = 2400;
    in.cppFurther = 350;
    in.cppSelfEmployed = 1200;
    in.ei = 600;
    in.eiSelfEmployed = 150;
    return in;
}

// Inputs has no members for the worksheets, so they are filled in on the form itself. Call this
// before run, which goes through all the passes at once and leaves no point at which to enter them
// later.
void enterPartYearWorksheets(TaxData_ON_Tax& f) {
    // The index, not the digit in the member's name, marks the dependant: dep0 here and dep1 below
    // both get 1 because they concern the same person.
    f.fld_5819_dep0.m_nDepIndex = 1;
    // This lies below the prorated limit of 22672 x 0.6 = 13603.20, so 1603.20 is left to claim
    // before the result days reduce it to 641.28.
    f.fld_5819_dep0.m_dDepNetIncome = 12000;
    f.fld_5848_dep1.m_nDepIndex = 1;
}

struct Line {
    const char* line;
    CFloatField TaxData_ON_Tax::*field;
    double single;
    double senior;
    double partYear;
    double selfEmployed;
};

// Lines 1 to 90. Columns: single filer, senior, part-year resident, self-employed worker.
// Part-year amounts: line 9 = 10880 x 292/365; line 11 = 10162 x 219/365;
// line 13 = (6097.20 - 2000) x 146/365; line 17 = (22672 x 219/365 - 12000) x 146/365;
// line 30 = 8790 x 219/365 x 146/365. The immigrant gets no tax reduction (lines 79, 80).
// Self-employed worker: line 6 = 24858 x 0.0915 = 2274.507, line 8 = 4554.177; line 35 =
// 10880 + 4700 = 15580, line 46 = 15580 x 0.0505 = 786.79; line 55 = 4554.177 - 786.79 =
// 3767.387, below the surtax threshold and above line 78 (502), so no reduction; the
// health premium on 70,000 is 600; line 90 = 4367.387.
const Line kLines[] = {
    {"line 1", &TaxData_ON_Tax::fld_t1_260, 98000, 45000, 60000, 70000},
    {"line 2", &TaxData_ON_Tax::fld_t1_260_1, 98000, 45000, 60000, 70000},
    {"line 3", &TaxData_ON_Tax::fld_base_inc, 90287, 0, 45142, 45142},
    {"line 4", &TaxData_ON_Tax::fld_margin_inc, 7713, 45000, 14858, 24858},
    {"line 5", &TaxData_ON_Tax::fld_tax_rate, 0.1116, 0.0505, 0.0915, 0.0915},
    {"line 6", &TaxData_ON_Tax::fld_margin_tax, 860.7708, 2272.5, 1359.507, 2274.507},
    {"line 7", &TaxData_ON_Tax::fld_base_tax, 6410.44, 0, 2279.67, 2279.67},
    {"line 8", &TaxData_ON_Tax::fld_tax_inc_tax, 7271.2108, 2272.5, 3639.177, 4554.177},
    {"line 9", &TaxData_ON_Tax::fld_5804, 10880, 10880, 8704, 10880},
    {"line 10", &TaxData_ON_Tax::fld_AgeAmount, 0, 4493.9, 0, 0},
    {"line 11", &TaxData_ON_Tax::m_spouseBaseAmt, 0, 0, 6097.2, 0},
    {"line 12", &TaxData_ON_Tax::fld_Spouse236FromT1, 0, 0, 2000, 0},
    {"line 13", &TaxData_ON_Tax::fld_5812, 0, 0, 1638.88, 0},
    {"line 14", &TaxData_ON_Tax::fld_dep_base_amt, 10162, 10162, 6097.2, 10162},
    {"line 15", &TaxData_ON_Tax::fld_Dep236FromT1, 0, 0, 0, 0},
    {"line 16", &TaxData_ON_Tax::fld_5816, 0, 0, 0, 0},
    {"line 17", &TaxData_ON_Tax::fld_5819, 0, 0, 641.28, 0},
    {"line 18", &TaxData_ON_Tax::fld_after_58185, 10880, 15373.9, 10984.16, 10880},
    {"line 19", &TaxData_ON_Tax::fld_5824, 3166.45, 0, 2000, 2400},
    {"line 20", &TaxData_ON_Tax::fld_5828, 0, 0, 0, 1200},
    {"line 21", &TaxData_ON_Tax::fld_5832, 889.54, 0, 800, 600},
    {"line 22", &TaxData_ON_Tax::fld_5829, 0, 0, 0, 150},
    {"line 23", &TaxData_ON_Tax::fld_5833, 0, 0, 0, 0},
    {"line 24", &TaxData_ON_Tax::fld_after_5833, 4055.99, 0, 2800, 4700},
    {"line 25", &TaxData_ON_Tax::fld_b4_58360, 14935.99, 15373.9, 13784.16, 15580},
    {"line 26", &TaxData_ON_Tax::fld_b4_58360_1, 14935.99, 15373.9, 13784.16, 15580},
    {"line 27", &TaxData_ON_Tax::fld_5836, 0, 1504, 0, 0},
    {"line 28", &TaxData_ON_Tax::fld_b4_58440, 14935.99, 16877.9, 13784.16, 15580},
    {"line 29", &TaxData_ON_Tax::fld_DisabilityAmt, 0, 0, 0, 0},
    {"line 30", &TaxData_ON_Tax::fld_5848, 0, 0, 2109.6, 0},
    {"line 31", &TaxData_ON_Tax::fld_after_58480, 14935.99, 16877.9, 15893.76, 15580},
    {"line 32", &TaxData_ON_Tax::fld_5852, 0, 0, 0, 0},
    {"line 33", &TaxData_ON_Tax::fld_5856, 0, 0, 0, 0},
    {"line 34", &TaxData_ON_Tax::fld_5864, 0, 0, 0, 0},
    {"line 35", &TaxData_ON_Tax::fld_b4_med, 14935.99, 16877.9, 15893.76, 15580},
    {"line 36", &TaxData_ON_Tax::fld_5868, 3500, 2000, 0, 0},
    {"line 37", &TaxData_ON_Tax::fld_F23600, 98000, 45000, 60000, 70000},
    {"line 39", &TaxData_ON_Tax::fld_3PcntF23600, 2940, 1350, 1800, 2100},
    {"line 40", &TaxData_ON_Tax::fld_after_5868, 2462, 1350, 1800, 2100},
    {"line 41", &TaxData_ON_Tax::fld_b4_5872, 1038, 650, 0, 0},
    {"line 42", &TaxData_ON_Tax::fld_5872, 0, 0, 0, 0},
    {"line 43", &TaxData_ON_Tax::fld_5876, 1038, 650, 0, 0},
    {"line 44", &TaxData_ON_Tax::fld_5880, 15973.99, 17527.9, 15893.76, 15580},
    {"line 45", &TaxData_ON_Tax::fld_rate_5880, 0.0505, 0.0505, 0.0505, 0.0505},
    {"line 46", &TaxData_ON_Tax::fld_5884, 806.686495, 885.15895, 802.63488, 786.79},
    {"line 47", &TaxData_ON_Tax::fld_credit_345FromS9, 10.1, 0, 0, 0},
    {"line 48", &TaxData_ON_Tax::fld_credit_347FromS9, 200.88, 0, 0, 0},
    {"line 49", &TaxData_ON_Tax::fld_5896, 210.98, 0, 0, 0},
    {"line 50", &TaxData_ON_Tax::fld_6150, 1017.666495, 885.15895, 802.63488, 786.79},
    {"line 51", &TaxData_ON_Tax::fld_tax_calc_line8, 7271.2108, 2272.5, 3639.177, 4554.177},
    {"line 52", &TaxData_ON_Tax::fld_6151, 0, 0, 0, 0},
    {"line 53", &TaxData_ON_Tax::fld_tax_addup, 7271.2108, 2272.5, 3639.177, 4554.177},
    {"line 54", &TaxData_ON_Tax::fld_nonref_credit_1, 1017.666495, 885.15895, 802.63488, 786.79},
    {"line 55", &TaxData_ON_Tax::fld_b4_61520, 6253.544305, 1387.34105, 2836.54212, 3767.387},
    {"line 57", &TaxData_ON_Tax::fld_6152, 172.34245, 0, 0, 0},
    {"line 58", &TaxData_ON_Tax::fld_temp48, 6081.201855, 1387.34105, 2836.54212, 3767.387},
    {"line 59", &TaxData_ON_Tax::fld_temp49, 0, 0, 0, 0},
    {"line 60", &TaxData_ON_Tax::fld_6154, 0, 0, 0, 0},
    {"line 61", &TaxData_ON_Tax::fld_after_6154, 6253.544305, 1387.34105, 2836.54212, 3767.387},
    {"line 62", &TaxData_ON_Tax::fld_after_61540_1, 6253.544305, 1387.34105, 2836.54212, 3767.387},
    {"line 63", &TaxData_ON_Tax::fld_after_61540_2, 6253.544305, 1387.34105, 2836.54212, 3767.387},
    {"line 64", &TaxData_ON_Tax::fld_Line49, 0, 0, 0, 0},
    {"line 65", &TaxData_ON_Tax::fld_ForSurtax, 6253.544305, 1387.34105, 2836.54212, 3767.387},
    {"line 66", &TaxData_ON_Tax::fld_SurTax_1, 275.908861, 0, 0, 0},
    {"line 67", &TaxData_ON_Tax::fld_SurTax_2, 5.9559498, 0, 0, 0},
    {"line 68", &TaxData_ON_Tax::fld_SurTax_Total, 281.8648108, 0, 0, 0},
    {"line 69", &TaxData_ON_Tax::fld_after_SurTax, 6535.4091158, 1387.34105, 2836.54212, 3767.387},
    {"line 71", &TaxData_ON_Tax::fld_after_6152, 6363.0666658, 1387.34105, 2836.54212, 3767.387},
    {"line 72", &TaxData_ON_Tax::fld_TaxFromT691, 0, 0, 0, 0},
    {"line 73", &TaxData_ON_Tax::fld_after_TaxFromT691, 6363.0666658, 1387.34105, 2836.54212, 3767.387},
    {"line 74", &TaxData_ON_Tax::fld_basic_reduction, 251, 251, 251, 251},
    {"line 75 count", &TaxData_ON_Tax::fld_NumOfDepChildren, 0, 0, 1, 0},
    {"line 75", &TaxData_ON_Tax::fld_DepChildren_Deduction, 0, 0, 464, 0},
    {"line 76 count", &TaxData_ON_Tax::fld_NumOfDisabledDep, 0, 0, 1, 0},
    {"line 76", &TaxData_ON_Tax::fld_DisabledDep_Deduction, 0, 0, 464, 0},
    {"line 77", &TaxData_ON_Tax::fld_Temp64, 251, 251, 1179, 251},
    {"line 78", &TaxData_ON_Tax::fld_Temp65, 502, 502, 2358, 502},
    {"line 79", &TaxData_ON_Tax::fld_AfterT691_1, 6363.0666658, 1387.34105, 0, 3767.387},
    {"line 80", &TaxData_ON_Tax::fld_reduction_claimed, 0, 0, 0, 0},
    {"line 81", &TaxData_ON_Tax::fld_tax_after_reduction, 6363.0666658, 1387.34105, 2836.54212, 3767.387},
    {"line 82", &TaxData_ON_Tax::fld_CreditFromT2036, 0, 0, 0, 0},
    {"line 83", &TaxData_ON_Tax::fld_after_CreditFromT2036, 6363.0666658, 1387.34105, 2836.54212, 3767.387},
    {"line 84", &TaxData_ON_Tax::fld_b4_62140, 6363.0666658, 1387.34105, 2836.54212, 3767.387},
    {"line 85", &TaxData_ON_Tax::fld_62140, 0, 0, 0, 0},
    {"line 86", &TaxData_ON_Tax::fld_after_CreditFrom428A, 6363.0666658, 1387.34105, 2836.54212, 3767.387},
    {"line 87 donations", &TaxData_ON_Tax::fld_6098, 0, 400, 0, 0},
    {"line 87", &TaxData_ON_Tax::fld_FoodCredit, 0, 100, 0, 0},
    {"line 88", &TaxData_ON_Tax::fld_after_FoodCredit, 6363.0666658, 1287.34105, 2836.54212, 3767.387},
    {"line 89", &TaxData_ON_Tax::fld_ohp, 750, 450, 600, 600},
    {"line 90", &TaxData_ON_Tax::fld_ontax, 7113.0666658, 1737.34105, 3436.54212, 4367.387},
};

void expectEveryLine(const TaxData_ON_Tax& f, double Line::*column) {
    // EXPECT_NEAR carries on after a mismatch, so a wrong early line also brings up the later
    // lines that depend on it; the first label reported is the place to start. The expected
    // amounts are not rounded to cents, hence the small tolerance.
    for (const Line& l : kLines)
        EXPECT_NEAR((f.*l.field).m_value, l.*column, 1e-6) << l.line;
}

}  // namespace

TEST(ON428FormWholeForm, SingleFilerNear100000WithDonationsDividendsAndMedicalExpenses) {
    TaxData_ON_Tax f;
    on428test::run(f, singleFilerNear100k());
    expectEveryLine(f, &Line::single);
    // The foreign-credit run leaves the dividend tax credit out: line 69, no reduction.
    EXPECT_NEAR(f.GetTaxForForeignCredit(), 6535.4091158, 1e-6);
}

TEST(ON428FormWholeForm, SeniorWithAgeAndPensionAmounts) {
    TaxData_ON_Tax f;
    f.fld_6098 = 400;  // qualifying community food program donations
    on428test::run(f, seniorWithPension());
    expectEveryLine(f, &Line::senior);
    EXPECT_NEAR(f.GetTaxForForeignCredit(), 1387.34105, 1e-6);
}

TEST(ON428FormWholeForm, PartYearResidentProratesEachAmountByItsOwnDayCount) {
    TaxData_ON_Tax f;
    enterPartYearWorksheets(f);
    on428test::run(f, partYearResident());
    expectEveryLine(f, &Line::partYear);
    EXPECT_NEAR(f.GetTaxForForeignCredit(), 2836.54212, 1e-6);
}

// The passes can be repeated: a second run of the whole road gives the same lines.
TEST(ON428FormWholeForm, RunningThePassesAgainGivesTheSameLines) {
    TaxData_ON_Tax f;
    enterPartYearWorksheets(f);
    on428test::run(f, partYearResident());
    on428test::run(f, partYearResident());
    expectEveryLine(f, &Line::partYear);
}

TEST(ON428FormWholeForm, SelfEmployedWorkerWithFurtherCppContributions) {
    TaxData_ON_Tax f;
    on428test::run(f, selfEmployedWithFurtherCpp());
    expectEveryLine(f, &Line::selfEmployed);
    EXPECT_NEAR(f.GetTaxForForeignCredit(), 3767.387, 1e-6);
}
