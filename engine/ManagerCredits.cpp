// Credits pass: Form ON-BEN's incomes and circumstances, Schedules ON479-A and ON(S12)
// and Form T1221 when present, then Form ON479, whose credits are added to the federal
// return's provincial credits total.
#include "engine/COntarioTaxManager.h"

#include "engine/forms/CTaxData_T1221.h"
#include "engine/forms/TaxData_ON479_A.h"
#include "engine/forms/TaxData_ON_BEN.h"
#include "engine/forms/TaxData_ON_Credit.h"
#include "engine/forms/TaxData_ON_Sch12.h"

#include <corvale/TaxData_T1New.h>

namespace {

// ON-BEN: whether the filer is 15 or younger on 2021-06-01.
constexpr int kUnder16Year = 2021, kUnder16Month = 6, kUnder16Day = 1;
constexpr int kUnder16MaxAge = 15;

// Lines of the family-income calculation of ON-BEN, for the filer and the spouse.
void feedBenefitIncomes(TaxData_ON_BEN& ben, const TaxData_T1New& r) {
    ben.fld_t1_236 = r.m_dLine23600 - r.m_dNetIncomeAdjustment;
    ben.fld_spouse_t1_236 = r.m_dSpouseLine23600 - r.m_dSpouseNetIncomeAdjustment;
    ben.fld_t1_213.m_value = r.m_dLine21300 + r.m_dLine23200;
    ben.fld_spouse_t1_213.m_value = r.m_dSpouseLine21300 + r.m_dSpouseLine23200;
    ben.fld_UCCB = r.m_dLine11700 + r.m_dLine12500;
    ben.fld_spouse_UCCB = r.m_dSpouseLine11700 + r.m_dSpouseLine12500;
}

void feedBenefitCircumstances(TaxData_ON_BEN& ben, const TaxData_T1New& r) {
    ben.m_bHasSpouse = r.HasSpouse() ? 1 : 0;
    ben.m_nMaritalIndicator = r.m_nMaritalStatus;
    ben.m_bSpouseNonResident = r.m_bSpouseNonResident ? 1 : 0;
    ben.m_bUnder16OnJune1 = r.GetAgeOnDate(kUnder16Year, kUnder16Month, kUnder16Day) <= kUnder16MaxAge ? 1 : 0;
}

void feedCreditCircumstances(TaxData_ON_Credit& on479, const TaxData_ON_BEN& ben, const TaxData_T1New& r) {
    on479.m_bIsAgeNotUnder65 = r.IsAgeNotUnder65();
    on479.m_bIsAgeNotUnder18 = !r.IsAgeUnder18();
    on479.m_bHasSpouse = ben.m_bHasSpouse != 0;
    on479.m_bIsDeceased = r.IsDeceased();
    on479.m_bIsBankrupt = r.IsBankrupt();
    on479.m_bHasOEPTCDependant = r.hasOEPTCDependant();
    on479.m_nAge = r.GetAge();
    on479.m_nSpouseAge = r.GetSpouseAge();
}

// Line 1 of ON479: the CARE credit of Schedule ON479-A.
double careCredit(TaxData_ON479_A* schedule, const TaxData_T1New& r) {
    if (!schedule)
        return 0.0;
    schedule->fld_23600.m_value = r.m_dLine23600;
    // With the box set the supporting person's net income was entered on the schedule.
    if (!schedule->fld_ws_overwrite_23600_2.isSet())
        schedule->fld_23600_2.m_value = r.m_dSpouseLine23600;
    schedule->fld_21400.m_value = r.m_dLine21400;
    schedule->fld_23500.m_value = r.m_dLine23500;
    schedule->CalcCredit();
    return schedule->fld_result.m_value;
}

// Line 63105 of ON479: the home renovation expenses of Schedule ON(S12).
double renovationExpenses(TaxData_ON_Sch12* schedule) {
    if (!schedule)
        return 0.0;
    schedule->Calculate();
    return schedule->fld_RenoExpense.m_value;
}

// Line 63220 of ON479: the flow-through share expenses of Form T1221.
double flowThroughExpenses(CTaxData_T1221* form, const TaxData_T1New& r) {
    if (!form)
        return 0.0;
    r.ConstructFullName(form->fld_name.m_value);
    form->fld_SIN.m_value = r.m_sin;
    r.GetFullAddressWithoutPostcode(form->fld_address.m_value, 0);
    form->CalcTotal();
    return form->fld_exp_total.m_value;
}

}  // namespace

void COntarioTaxManager::CalcProvCredits(TaxData_T1New* pReturn, void*, void*, void*) {
    TaxData_T1New& r = *pReturn;
    TaxData_ON_BEN& ben = *m_pONBEN;
    TaxData_ON_Credit& on479 = *m_pON479;

    feedBenefitIncomes(ben, r);
    feedBenefitCircumstances(ben, r);
    ben.CalcAmounts();

    feedCreditCircumstances(on479, ben, r);
    on479.fld_63050.m_value = careCredit(m_pON479A, r);
    on479.fld_63105.m_value = renovationExpenses(m_pONSch12);
    on479.fld_6266.m_value = flowThroughExpenses(m_pT1221, r);
    on479.CalcCredits();

    r.m_dProvincialCredits += on479.fld_OnCredit.m_value;
}
