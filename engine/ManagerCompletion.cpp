// Tax completion pass: Schedule ON(S2) and the medical expenses, the split-income,
// minimum-tax and multiple-jurisdiction inputs, Form ON428's second pass (once for the
// foreign tax credit forms, once for the result), the provincial foreign tax credits,
// Schedule ON428-A and the food donation credit, the split-income floor, the health
// premium, and the net Ontario tax added to the federal return's provincial tax total.
#include "engine/COntarioTaxManager.h"

#include "engine/forms/FormRules.h"
#include "engine/forms/TaxData_ON428_A.h"
#include "engine/forms/TaxData_ON_Sch2.h"
#include "engine/forms/TaxData_ON_Tax.h"

#include <corvale/FederalReturn.h>

#include <cmath>
#include <limits>

namespace {

// ON(S2) line 1: the spouse's age amount (maximum, income threshold, reduction rate).
constexpr double kAgeAmountMax = 5312.0;
constexpr double kAgeAmountThreshold = 39546.0;
constexpr double kAgeAmountRate = 0.15;

// Line 36 (58689) and line 42 (58729): the Ontario limits handed to the federal medical
// expense queries, and the other dependants' income rate, income cap and per-dependant cap.
constexpr double kAttendantCareMax = 15046.0;
constexpr double kAttendantCareMaxAtDeath = 30092.0;
constexpr double kMedicalLimit3 = 7523.0;
constexpr double kMedicalLimit4 = 3009.0;
constexpr double kDependantIncomeRate = 0.03;
constexpr double kDependantIncomeCap = 2462.0;
constexpr double kMaxPerDependant = 13274.0;

// Without Form T2203 all of the income is Ontario's.
constexpr double kFullPercent = 100.0;

// A day count of the return truncated to whole days; a count beyond the range of an int
// stops at its end (and one that is not a number gives 0) instead of an undefined conversion.
int wholeDays(double days) {
    if (std::isnan(days))
        return 0;
    if (days <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (days >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(days);
}

// Line 34 (58640): the amount transferred from the spouse, prorated by the result days.
double transferFromSpouse(TaxData_ON_Sch2* schedule, const TaxData_ON_Tax& on, const TaxData_T1New& r) {
    if (!schedule)
        return 0.0;
    TaxData_ON_Sch2& s2 = *schedule;
    const int daysInYear = wholeDays(r.m_dDaysInYear);
    s2.m_dSpouseAgeAmount =
        TaxData_T1New::CalculateAgeAmount(s2.m_bIsSpouseAgeNotUnder65, s2.m_dSpouseNetInc, daysInYear, daysInYear,
                                          kAgeAmountMax, kAgeAmountThreshold, kAgeAmountRate);
    s2.m_nDaysInYear = daysInYear;
    s2.m_nProrateDaysParam = wholeDays(r.m_dProrateDaysParam);
    // The entered age amount stands only for an immigrant spouse whose own return is not
    // part of this file, since nothing else gives the prorated amount.
    if (!(r.IsSpouseImmigrant() && !r.isCoupledReturn()))
        s2.fld_overwrite_5902 = 0;
    s2.CalcTransfer();
    return s2.fld_result.m_value / on.m_dDaysInYear * on.m_dProrateDaysResult;
}

void copyMedicalExpenses(TaxData_ON_Tax& on, const TaxData_T1New& r) {
    on.fld_5868.m_value = r.GetMedExpForLine330(kAttendantCareMax, kAttendantCareMaxAtDeath, kMedicalLimit3,
                                                kMedicalLimit4);
    on.fld_5872 = r.GetMedExpForLine331(kDependantIncomeRate, kDependantIncomeCap, kMaxPerDependant, kAttendantCareMax,
                                        kMedicalLimit3, kMedicalLimit4);
}

void copyFederalFormInputs(TaxData_ON_Tax& on, const TaxData_T2203* t2203, const TaxData_T1206New* t1206,
                           const TaxData_T691* t691) {
    on.fld_6151.m_value = t1206 ? t1206->m_dProvincialTaxOnSplitIncome : 0.0;
    if (t691) {
        on.fld_Line95FromT691 = t691->m_dLine95;
        ontario::clampNonNegative(on.fld_Line95FromT691);
    } else {
        on.fld_Line95FromT691.m_value = 0.0;
    }
    on.fld_t2203_on_percent.m_value = t2203 ? t2203->GetPercentForProvince(PROV_ON) : kFullPercent;
}

// Line 82: the provincial foreign tax credits, each form given the Ontario tax of the
// foreign-credit run; only a return whose main tax province is Ontario claims them here.
void applyForeignTaxCredits(TaxData_ON_Tax& on, const TaxData_T1New& r, std::list<TaxData_T2209_2036*>& forms) {
    on.fld_CreditFromT2036.m_value = 0.0;
    if (r.getMainTaxProvince() != PROV_ON)
        return;
    for (TaxData_T2209_2036* form : forms) {
        if (!form)
            continue;
        form->m_dProvincialTax = on.GetTaxForForeignCredit();
        form->CalculateT2036Part();
        on.fld_CreditFromT2036.m_value += form->m_dProvincialCredit;
    }
}

// Line 85 (62140): the low-income individuals and families tax credit of Schedule ON428-A.
double lowIncomeCredit(TaxData_ON428_A* schedule, const TaxData_ON_Tax& on, const TaxData_T1New& r) {
    if (!schedule)
        return 0.0;
    TaxData_ON428_A& a = *schedule;
    a.m_bEligible = !r.IsBankrupt() && !r.IsImmigrant() && !r.IsEmmigrant() &&
                    ontario::isBlank(on.fld_Line95FromT691.m_value);
    if (r.HasSpouse()) {
        a.fld_SpouseLine23600.m_value = r.m_dSpouseLine23600 - r.m_dSpouseNetIncomeAdjustment;
        a.fld_SpouseLine21300.m_value = r.m_dSpouseLine21300;
        a.fld_SpouseLine23200.m_value = r.m_dSpouseLine23200;
        a.fld_SpouseLine11700.m_value = r.m_dSpouseLine11700;
        a.fld_SpouseLine12500.m_value = r.m_dSpouseLine12500;
        a.m_bNoSpouse = false;
    } else {
        a.m_bNoSpouse = true;
    }
    a.fld_Line10100.m_value = r.m_dLine10100;
    a.fld_Line10400.m_value = r.m_dLine10400;
    a.fld_Line23600.m_value = r.m_dLine23600 - r.m_dNetIncomeAdjustment;
    a.fld_Line21300.m_value = r.m_dLine21300;
    // Line 10 is the universal child care benefit of line 11700; the disability savings
    // plan income of line 12500 has its own line 11, deducted separately.
    a.fld_Line11700.m_value = r.m_dLine11700;
    a.CalcCredit();
    return a.GetCredit();
}

// Line 88 may not fall below the Ontario tax on split income less the credits Form T1206
// allows against it.
void applySplitIncomeFloor(TaxData_ON_Tax& on, TaxData_T1206New* t1206) {
    if (!t1206)
        return;
    t1206->m_dProvDisabilityAmount = on.fld_DisabilityAmt.m_value;
    t1206->m_dProvDisabilityTransfer = on.fld_5848.m_value;
    t1206->m_dProvForeignTaxCredit = on.fld_CreditFromT2036.m_value;
    t1206->m_dProvTaxBeforeSplitIncome = on.fld_after_FoodCredit.m_value;
    t1206->CalculateProvincial();
    on.fld_after_FoodCredit.m_value = t1206->m_dProvincialResult;
}

}  // namespace

void COntarioTaxManager::CalcProvTax(TaxData_T1New* pReturn, TaxData_T2203* pT2203, void*, void*, void*,
                                     TaxData_T1206New* pT1206, std::list<TaxData_T2209_2036*>& foreignCreditForms,
                                     TaxData_T691* pT691, void*, void*) {
    TaxData_T1New& r = *pReturn;
    TaxData_ON_Tax& on = *m_pON428;

    on.fld_5864.m_value = transferFromSpouse(m_pONSch2, on, r);
    copyMedicalExpenses(on, r);
    copyFederalFormInputs(on, pT2203, pT1206, pT691);

    on.CalcOntarioTax(true);
    on.CalcOntarioTax(false);
    applyForeignTaxCredits(on, r, foreignCreditForms);
    on.CalcAfterForeignCredit();

    on.fld_62140.m_value = lowIncomeCredit(m_pON428A, on, r);
    on.CalcAfterLiftAndFoodCredit();
    applySplitIncomeFloor(on, pT1206);
    on.CalcNetTax();

    r.m_dProvincialTax += on.fld_ontax.m_value;
}
