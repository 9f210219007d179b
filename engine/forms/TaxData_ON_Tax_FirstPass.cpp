// Form ON428, first pass: Part A (tax on taxable income, lines 1 to 8) and the personal
// amounts of Part B that depend on the filer's situation (lines 9 to 17, 29 and 30).
// Amounts are prorated for a part year: the basic amount by its own day count, the
// parameters handed to the worksheets by another, the computed amounts by a third.
// The computed amounts keep their own order of operations (amount times days over the
// year's days for lines 13, 29 and 30; the year's share times the amount for lines 16
// and 17): the order decides the last bit of the result, and with it the whole dollar
// that an amount of exactly half a dollar files as.
#include "engine/forms/TaxData_ON_Tax.h"

namespace {

// Line 9: basic personal amount.
constexpr double kBasicPersonalAmount = 10880.0;
// Line 10: age amount, its income threshold and reduction rate.
constexpr double kAgeAmountMax = 5312.0;
constexpr double kAgeAmountThreshold = 39546.0;
constexpr double kAgeAmountReductionRate = 0.15;
// Lines 11 to 16: base amount and maximum of the spouse and eligible-dependant amounts.
constexpr double kSpouseBaseAmount = 10162.0;
constexpr double kSpouseAmountMax = 9238.0;
// Line 17: Ontario caregiver amount threshold and maximum.
constexpr double kCaregiverThreshold = 22672.0;
constexpr double kCaregiverMax = 5128.0;
// Lines 29 and 30: disability amount, supplement for a person under 18, care-expense threshold.
constexpr double kDisabilityAmount = 8790.0;
constexpr double kDisabilitySupplementMax = 5127.0;
constexpr double kDisabilityCareThreshold = 3003.0;

}  // namespace

int TaxData_ON_Tax::CalcBasicAmounts() {
    fld_t1_260_1 = fld_t1_260.m_value;                             // line 2
    fld_margin_inc = fld_t1_260.m_value - fld_base_inc.m_value;    // line 4
    fld_margin_tax = fld_margin_inc.m_value * fld_tax_rate.m_value;  // line 6
    fld_tax_inc_tax = fld_margin_tax.m_value + fld_base_tax.m_value;  // line 8
    CalcF5804();
    CalcF5808();
    CalcF5812();
    CalcF5816();
    CalcF5819();
    CalcF5844();
    CalcF5848();
    return 0;
}

int TaxData_ON_Tax::CalcF5804() {
    fld_5804 = prorate(kBasicPersonalAmount, m_dProrateDaysBasic);
    return 0;
}

// The worksheet receives both day counts and the days of the year, and prorates the age
// amount itself.
int TaxData_ON_Tax::CalcF5808() {
    fld_5808.m_dDaysInYear = m_dDaysInYear;
    fld_5808.SetAgeParameter(kAgeAmountMax, kAgeAmountThreshold, kAgeAmountReductionRate, m_dProrateDaysParam,
                             m_dProrateDaysResult, m_bIsAgeNotUnder65, m_dNetIncForAgeAmt);
    fld_5808.Calculate();
    fld_AgeAmount = fld_5808.GetAmount();
    return 0;
}

// Lines 11 to 13: the spouse amount is allowed only with a spouse or a change of marital
// status in the year.
int TaxData_ON_Tax::CalcF5812() {
    if (!m_bHasMaritalChange && !m_bHasSpouse)
        fld_bclaimspouseamount = 0;
    if (fld_bclaimspouseamount.m_value == 0) {
        m_spouseBaseAmt = 0.0;
        fld_5812 = 0.0;
        return 0;
    }
    m_spouseBaseAmt = prorate(kSpouseBaseAmount, m_dProrateDaysParam);
    double amount = m_spouseBaseAmt.m_value - fld_Spouse236FromT1.m_value;
    if (amount < 0.0)
        amount = 0.0;
    double cap = prorate(kSpouseAmountMax, m_dProrateDaysParam);
    if (amount > cap)
        amount = cap;
    fld_5812 = amount * m_dProrateDaysResult / m_dDaysInYear;
    return 0;
}

int TaxData_ON_Tax::CalcF5816() {
    fld_5816_dep.SetParameter(prorate(kSpouseBaseAmount, m_dProrateDaysParam),
                              prorate(kSpouseAmountMax, m_dProrateDaysParam));
    fld_5816_dep.Calculate();
    fld_5816 = m_dProrateDaysResult / m_dDaysInYear * fld_5816_dep.GetAmount();
    fld_dep_base_amt = fld_5816_dep.GetBaseAmount();
    fld_Dep236FromT1 = fld_5816_dep.GetDepNetIncome();
    return 0;
}

// Every caregiver worksheet is given the parameters and calculated, whichever dependant it
// names; the eligible-dependant amount goes in as that worksheet computed it.
int TaxData_ON_Tax::CalcF5819() {
    CWSInfirmDepAmtData* const worksheets[] = {&fld_5819_dep0, &fld_5819_dep1, &fld_5819_dep2, &fld_5819_dep3};
    double threshold = prorate(kCaregiverThreshold, m_dProrateDaysParam);
    double maxAmount = prorate(kCaregiverMax, m_dProrateDaysParam);
    double sum = 0.0;
    for (CWSInfirmDepAmtData* worksheet : worksheets) {
        worksheet->SetParameterAndF5816Info(threshold, maxAmount, fld_5816_dep.m_nDepIndex, fld_5816_dep.GetAmount());
        worksheet->Calculate();
        sum += worksheet->GetAmount();
    }
    fld_5819 = sum;
    fld_5819 = m_dProrateDaysResult / m_dDaysInYear * sum;
    return 0;
}

// The disability parameters of line 29 are not prorated; the worksheet is calculated only
// when the amount is claimed.
int TaxData_ON_Tax::CalcF5844() {
    fld_5844.SetF5844Parameter(kDisabilitySupplementMax, kDisabilityCareThreshold, m_bIsAgeUnder18);
    if (fld_5844.fld_ws5844_claim.m_value != 0) {
        fld_5844.Calculate();
        fld_DisabilityAmt = kDisabilityAmount + fld_5844.GetSupplement();
        fld_DisabilityAmt = fld_DisabilityAmt.m_value * m_dProrateDaysResult / m_dDaysInYear;
    } else {
        fld_DisabilityAmt = 0.0;
    }
    return 0;
}

int TaxData_ON_Tax::CalcF5848() {
    CWSDisabilityTransferAmtData* const worksheets[] = {&fld_5848_dep1, &fld_5848_dep2, &fld_5848_dep3,
                                                        &fld_5848_dep4, &fld_5848_dep5};
    double sum = 0.0;
    for (CWSDisabilityTransferAmtData* worksheet : worksheets) {
        worksheet->SetF5848Parameter(prorate(kDisabilityAmount, m_dProrateDaysParam),
                                     prorate(kDisabilitySupplementMax, m_dProrateDaysParam),
                                     prorate(kDisabilityCareThreshold, m_dProrateDaysParam));
        worksheet->Calculate();
        sum += worksheet->GetAmount();
    }
    fld_5848 = sum * m_dProrateDaysResult / m_dDaysInYear;
    return 0;
}
