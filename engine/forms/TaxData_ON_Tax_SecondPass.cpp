// Form ON428, second pass: the non-refundable tax credits of Part B (lines 18 to 50) and
// Part C (lines 51 to 81), then the closing steps: foreign tax credit (lines 82, 83),
// low-income and community food program donation credits (lines 84 to 88) and the health
// premium (lines 89, 90). Ontario-only amounts are 0 for a return whose year-end
// province is not Ontario.
#include "engine/forms/TaxData_ON_Tax.h"

#include "engine/forms/FormRules.h"

using ontario::clampNonNegative;
using ontario::isOntarioResident;
using ontario::nonNegative;

namespace {

// Line 23: maximum adoption expenses per child.
constexpr double kAdoptionMaxPerChild = 13274.0;
// Lines 39 and 40: share of net income and its cap for the medical expense threshold.
constexpr double kMedicalThresholdRate = 0.03;
constexpr double kMedicalThresholdCap = 2462.0;
// Line 45: Ontario non-refundable tax credit rate.
constexpr double kCreditRate = 0.0505;
// Lines 47 and 48: donation rates on the first 200 and on the rest.
constexpr double kDonationLowRate = 0.0505;
constexpr double kDonationHighRate = 0.1116;
// Line 57: dividend tax credit rates on dividends other than eligible, and on eligible dividends.
constexpr double kOtherThanEligibleDividendRate = 0.029863;
constexpr double kEligibleDividendRate = 0.1;
// Lines 59 and 72: Ontario share of the federal minimum tax amounts.
constexpr double kMinimumTaxRate = 0.3367;
// Lines 66 and 67: surtax thresholds and rates.
constexpr double kSurtaxThreshold1 = 4874.0;
constexpr double kSurtaxRate1 = 0.2;
constexpr double kSurtaxThreshold2 = 6237.0;
constexpr double kSurtaxRate2 = 0.36;
// Lines 74 to 76: basic reduction and reduction per dependant.
constexpr double kBasicReduction = 251.0;
constexpr double kReductionPerDependant = 464.0;
// Line 87: community food program donation credit rate.
constexpr double kFoodDonationRate = 0.25;

// Surtax of lines 66 and 67 on an amount of Ontario tax.
double surtaxAt20(double tax) { return nonNegative((tax - kSurtaxThreshold1) * kSurtaxRate1); }
double surtaxAt36(double tax) { return nonNegative((tax - kSurtaxThreshold2) * kSurtaxRate2); }

}  // namespace

int TaxData_ON_Tax::CalcOntarioTax(bool bForForeignCredit) {
    calcPartBCredits();
    calcTaxBeforeSurtax();
    calcSurtax();

    // Lines 71 to 73: the foreign-credit run leaves the dividend tax credit and the
    // additional tax for minimum tax purposes out.
    if (!bForForeignCredit) {
        fld_after_6152 = fld_after_SurTax.m_value - fld_6152.m_value;
        clampNonNegative(fld_after_6152);
        CalcTaxFromT691();
        fld_after_TaxFromT691 = fld_after_6152.m_value + fld_TaxFromT691.m_value;
    } else {
        fld_after_6152 = fld_after_SurTax.m_value;
        clampNonNegative(fld_after_6152);
        CalcTaxFromT691();
        fld_after_TaxFromT691 = fld_after_6152.m_value;
    }

    calcTaxReductionLines();
    double reduction = calcReductionClaimed();

    // Line 81.
    if (!bForForeignCredit) {
        fld_tax_after_reduction = fld_after_TaxFromT691.m_value - reduction;
        clampNonNegative(fld_tax_after_reduction);
    } else {
        m_dTaxForForeignCredit = fld_after_TaxFromT691.m_value - reduction;
    }
    return 0;
}

// Lines 18 to 50.
void TaxData_ON_Tax::calcPartBCredits() {
    CalcF5833();
    if (!isOntarioResident(*this))
        fld_5836 = 0.0;
    calcMedicalExpenses();

    fld_after_58185 = fld_5804.m_value + fld_AgeAmount.m_value + fld_5812.m_value + fld_5816.m_value +
                      fld_5819.m_value;  // line 18
    fld_after_5833 = fld_5824.m_value + fld_5824_rc269.m_value + fld_5828.m_value + fld_5832.m_value +
                     fld_5829.m_value + fld_5833.m_value;  // line 24
    fld_b4_58360 = fld_after_58185.m_value + fld_after_5833.m_value;  // line 25
    fld_b4_58360_1 = fld_b4_58360.m_value;                            // line 26
    fld_b4_58440 = fld_b4_58360.m_value + fld_5836.m_value;           // line 28
    fld_after_58480 = fld_b4_58440.m_value + fld_DisabilityAmt.m_value + fld_5848.m_value;  // line 31
    fld_b4_med = fld_after_58480.m_value + fld_5852.m_value + fld_5856.m_value + fld_5864.m_value;  // line 35
    fld_5880 = fld_b4_med.m_value + fld_5876.m_value;  // line 44
    fld_rate_5880 = kCreditRate;                       // line 45
    fld_5884 = fld_5880.m_value * kCreditRate;         // line 46
    fld_credit_345FromS9 = fld_345FromS9.m_value * kDonationLowRate;   // line 47
    fld_credit_347FromS9 = fld_347FromS9.m_value * kDonationHighRate;  // line 48
    fld_5896 = fld_credit_345FromS9.m_value + fld_credit_347FromS9.m_value;  // line 49
    fld_6150 = fld_5884.m_value + fld_5896.m_value;                          // line 50
}

// Lines 39 to 43: medical expenses above the lesser of 3% of net income and 2462, plus
// the allowable expenses for other dependants.
void TaxData_ON_Tax::calcMedicalExpenses() {
    fld_3PcntF23600 = fld_F23600.m_value * kMedicalThresholdRate;  // line 39
    fld_after_5868 = fld_3PcntF23600.m_value > kMedicalThresholdCap ? kMedicalThresholdCap
                                                                    : fld_3PcntF23600.m_value;  // line 40
    fld_b4_5872 = fld_5868.m_value - fld_after_5868.m_value;  // line 41
    clampNonNegative(fld_b4_5872);
    fld_5876 = fld_b4_5872.m_value + fld_5872.m_value;  // line 43
    clampNonNegative(fld_5876);
}

// Line 23: adoption expenses, Ontario only.
int TaxData_ON_Tax::CalcF5833() {
    fld_5833 = fld_ws58330.CalcResult(kAdoptionMaxPerChild);
    if (!isOntarioResident(*this))
        fld_5833 = 0.0;
    return 0;
}

// Line 57: Ontario dividend tax credit, Ontario only.
int TaxData_ON_Tax::CalcF6152() {
    fld_ws_6152.SetParameter(kOtherThanEligibleDividendRate, kEligibleDividendRate);
    fld_ws_6152.Calculate();
    fld_6152 = fld_ws_6152.GetCredit();
    if (!isOntarioResident(*this))
        fld_6152 = 0.0;
    return 0;
}

// Lines 51 to 63: tax after the non-refundable credits and the minimum tax carryover.
void TaxData_ON_Tax::calcTaxBeforeSurtax() {
    fld_tax_calc_line8 = fld_tax_inc_tax.m_value;                     // line 51
    fld_tax_addup = fld_tax_inc_tax.m_value + fld_6151.m_value;       // line 53
    fld_nonref_credit_1 = fld_6150.m_value;                           // line 54
    CalcF6152();                                                      // line 57
    fld_b4_61520 = fld_tax_addup.m_value - fld_6150.m_value;          // line 55
    clampNonNegative(fld_b4_61520);
    fld_temp48 = fld_b4_61520.m_value - fld_6152.m_value;             // line 58
    clampNonNegative(fld_temp48);
    fld_temp49 = fld_427FromS1.m_value * kMinimumTaxRate;             // line 59
    fld_6154 = fld_temp48.m_value > fld_temp49.m_value ? fld_temp49.m_value : fld_temp48.m_value;  // line 60
    fld_after_6154 = fld_b4_61520.m_value - fld_6154.m_value;         // line 61
    clampNonNegative(fld_after_6154);
    fld_after_61540_1 = fld_after_6154.m_value;                       // line 62
    fld_after_61540_2 = fld_after_6154.m_value;                       // line 63

    // Form T2203 work lines; the Ontario percentage stays as the manager set it.
    fld_t2203_on_53 = 0.0;
    fld_t2203_line58335836 = 0.0;
    fld_t2203_line58335836_credit = 0.0;
    fld_t2203_not_on_percent = 0.0;
    fld_t2203_line_tmp28 = 0.0;
    fld_t2203_line_tmp29 = 0.0;
    fld_t2203_line_splitinc_tax = 0.0;
    fld_t2203_line_adjontax = 0.0;
}

// Lines 64 to 69: the surtax leaves the tax on split income out; line 69 adds it back
// through line 61.
void TaxData_ON_Tax::calcSurtax() {
    fld_Line49 = fld_6151.m_value;                                   // line 64
    fld_ForSurtax = fld_after_6154.m_value - fld_6151.m_value;       // line 65
    clampNonNegative(fld_ForSurtax);
    fld_SurTax_1 = surtaxAt20(fld_ForSurtax.m_value);                // line 66
    fld_SurTax_2 = surtaxAt36(fld_ForSurtax.m_value);                // line 67
    fld_SurTax_Total = fld_SurTax_2.m_value + fld_SurTax_1.m_value;  // line 68
    fld_t2203_SurTax_Total = 0.0;
    fld_after_SurTax = fld_after_6154.m_value + fld_SurTax_Total.m_value;  // line 69
}

// Line 72: Ontario share of the federal additional tax for minimum tax purposes, plus the
// surtax that this share adds.
int TaxData_ON_Tax::CalcTaxFromT691() {
    double share = fld_Line95FromT691.m_value * kMinimumTaxRate;
    double taxForSurtax = share + fld_ForSurtax.m_value;
    double extraSurtax = nonNegative(surtaxAt20(taxForSurtax) + surtaxAt36(taxForSurtax) - fld_SurTax_Total.m_value);
    fld_TaxFromT691 = extraSurtax + share;
    return 0;
}

// Lines 74 to 78: the Ontario tax reduction, Ontario only. The counts are 0 for a bankrupt
// filer, or when the spouse's net income is the higher (the spouse claims them).
void TaxData_ON_Tax::calcTaxReductionLines() {
    if (!isOntarioResident(*this)) {
        fld_basic_reduction = 0.0;
        fld_NumOfDepChildren = 0.0;
        fld_NumOfDisabledDep = 0.0;
        fld_DepChildren_Deduction = 0.0;
        fld_DisabledDep_Deduction = 0.0;
        fld_Temp64 = 0.0;
        fld_Temp65 = 0.0;
        return;
    }
    fld_basic_reduction = kBasicReduction;  // line 74
    bool spouseHasHigherIncome =
        m_bHasSpouse && ontario::exceeds(fld_Spouse236FromT1.m_value, fld_F23600.m_value);
    if (m_bIsBankrupt || spouseHasHigherIncome) {
        fld_NumOfDepChildren = 0.0;
        fld_NumOfDisabledDep = 0.0;
    } else {
        if (fld_6269_overwrite.m_value == 0)
            fld_NumOfDepChildren = m_nDepChildren;
        if (fld_6097_overwrite.m_value == 0)
            fld_NumOfDisabledDep = m_nDisabledDep;
        clampNonNegative(fld_NumOfDepChildren);
        clampNonNegative(fld_NumOfDisabledDep);
    }
    fld_DepChildren_Deduction = fld_NumOfDepChildren.m_value * kReductionPerDependant;  // line 75
    fld_DisabledDep_Deduction = fld_NumOfDisabledDep.m_value * kReductionPerDependant;  // line 76
    fld_Temp64 = fld_basic_reduction.m_value + fld_DepChildren_Deduction.m_value +
                 fld_DisabledDep_Deduction.m_value;  // line 77
    fld_Temp65 = fld_Temp64.m_value * 2;             // line 78
}

// Lines 79 and 80: the reduction is allowed to a resident of Ontario for the whole year
// (neither emigrant nor immigrant) who owes no additional tax for minimum tax purposes.
double TaxData_ON_Tax::calcReductionClaimed() {
    bool allowed = !m_bIsEmigrant && !m_bIsImmigrant && isOntarioResident(*this) &&
                   !ontario::reachesTolerance(fld_TaxFromT691.m_value);
    if (!allowed) {
        fld_reduction_claimed = 0.0;
        fld_AfterT691_1 = 0.0;
        return 0.0;
    }
    fld_AfterT691_1 = fld_after_TaxFromT691.m_value;                                 // line 79
    fld_reduction_claimed = fld_Temp65.m_value - fld_after_TaxFromT691.m_value;      // line 80
    clampNonNegative(fld_reduction_claimed);
    return fld_reduction_claimed.m_value;
}

double TaxData_ON_Tax::GetTaxForForeignCredit() { return m_dTaxForForeignCredit; }

// Lines 82 and 83.
int TaxData_ON_Tax::CalcAfterForeignCredit() {
    if (!isOntarioResident(*this))
        fld_CreditFromT2036 = 0.0;
    fld_after_CreditFromT2036 = fld_tax_after_reduction.m_value - fld_CreditFromT2036.m_value;
    clampNonNegative(fld_after_CreditFromT2036);
    return 0;
}

// Lines 84 to 88. The qualifying box of line 87 does not enter the calculation.
int TaxData_ON_Tax::CalcAfterLiftAndFoodCredit() {
    fld_b4_62140 = fld_after_CreditFromT2036.m_value;  // line 84
    if (!isOntarioResident(*this))
        fld_62140 = 0.0;
    fld_after_CreditFrom428A = fld_b4_62140.m_value - fld_62140.m_value;  // line 86
    clampNonNegative(fld_after_CreditFrom428A);
    if (isOntarioResident(*this)) {
        fld_FoodCredit = fld_6098.m_value * kFoodDonationRate;  // line 87
    } else {
        fld_6098 = 0.0;
        fld_FoodCredit = 0.0;
    }
    fld_after_FoodCredit = fld_after_CreditFrom428A.m_value - fld_FoodCredit.m_value;  // line 88
    clampNonNegative(fld_after_FoodCredit);
    return 0;
}

// Lines 89 and 90. Line 88 is read as it stands: the manager may have replaced it.
int TaxData_ON_Tax::CalcNetTax() {
    if (isOntarioResident(*this))
        CalcHealthPremium();
    else
        fld_ohp = 0.0;
    fld_ontax = fld_after_FoodCredit.m_value + fld_ohp.m_value;
    clampNonNegative(fld_ontax);
    return 0;
}
