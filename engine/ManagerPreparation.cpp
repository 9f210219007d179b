// Tax preparation pass: the federal return's amounts, flags, day counts and dependant
// selections go into Form ON428, whose first pass then runs; Schedule ON(S11) is computed
// and its claim carried to line 58560; the inputs of Schedule ON(S2) are set.
#include "engine/COntarioTaxManager.h"

#include "engine/forms/FormRules.h"
#include "engine/forms/TaxData_ON_BEN.h"
#include "engine/forms/TaxData_ON_Credit.h"
#include "engine/forms/TaxData_ON_Sch11.h"
#include "engine/forms/TaxData_ON_Sch2.h"
#include "engine/forms/TaxData_ON_Tax.h"

#include <corvale/FederalReturn.h>

namespace {

// Line 27 (58360): the Ontario pension income amount is at most 1504.
constexpr double kPensionAmountMax = 1504.0;
// ON(S11) line 2: above the first bracket's top the taxable income is replaced by the
// tax on it (ON428 line 8) over the lowest rate.
constexpr double kFirstBracketTop = 45142.0;
constexpr double kLowestRate = 0.0505;

void copyFlagsAndDayCounts(TaxData_ON_Tax& on, const TaxData_T1New& r) {
    on.m_bHasSpouse = r.HasSpouse();
    on.m_bHasMaritalChange = r.HasMaritalChange();
    on.m_bIsBankrupt = r.IsBankrupt();
    on.m_dProrateDaysParam = r.m_dProrateDaysParam;
    on.m_dProrateDaysResult = r.m_dProrateDaysResult;
    on.m_dProrateDaysBasic = r.m_dProrateDaysBasic;
    on.m_dDaysInYear = r.m_dDaysInYear;
    on.m_nDepChildren = r.GetNumDepChildren();
    on.m_nDisabledDep = r.GetNumDisabledDep();
}

// Lines 19 to 22 and the further CPP or QPP contributions.
void copyContributions(TaxData_ON_Tax& on, const TaxData_T1New& r) {
    on.fld_5824.m_value = r.m_dLine30800;
    on.fld_5824_rc269.m_value = r.m_dCPPQPPFurther;
    on.fld_5828.m_value = r.m_dLine31000;
    on.fld_5832.m_value = r.m_dLine31200;
    on.fld_5829.m_value = r.m_dLine31217;
}

// Which dependants the eligible-dependant and caregiver worksheets are for.
void copySchedule5Selections(TaxData_ON_Tax& on, const TaxData_Sch5* sch5) {
    if (!sch5) {
        on.fld_bclaimspouseamount = 0;
        on.fld_5816_dep.m_nDepIndex = 0;
        on.fld_5819_dep0.m_nDepIndex = 0;
        on.fld_5819_dep1.m_nDepIndex = 0;
        on.fld_5819_dep2.m_nDepIndex = 0;
        on.fld_5819_dep3.m_nDepIndex = 0;
        return;
    }
    const int eligibleDependant = sch5->m_nEligibleDependant;
    on.fld_bclaimspouseamount = sch5->m_bClaimSpouseAmount ? 1 : 0;
    on.fld_5816_dep.m_nDepIndex = eligibleDependant;
    on.fld_5819_dep0.m_nDepIndex = sch5->IsEligibleForInfirmDepAmount(eligibleDependant) ? eligibleDependant : 0;
    on.fld_5819_dep1.m_nDepIndex = sch5->GetCaregiverDependant(1);
    on.fld_5819_dep2.m_nDepIndex = sch5->GetCaregiverDependant(2);
    on.fld_5819_dep3.m_nDepIndex = sch5->GetCaregiverDependant(3);
}

void copyDisabilityTransferSelections(TaxData_ON_Tax& on, const TaxData_T1New& r) {
    CWSDisabilityTransferAmtData* worksheets[] = {&on.fld_5848_dep1, &on.fld_5848_dep2, &on.fld_5848_dep3,
                                                  &on.fld_5848_dep4, &on.fld_5848_dep5};
    for (int i = 0; i < TaxData_T1New::kDisabilityTransferWorksheets; ++i)
        worksheets[i]->m_nDepIndex = r.m_wsDisabilityTransfer[i].m_nDepIndex;
}

// ON(S11) line 3: the ON428 amounts before the tuition line, added in the form's order.
double amountsBeforeTuition(const TaxData_ON_Tax& on) {
    double total = 0.0;
    for (const CFloatField* amount :
         {&on.fld_5804, &on.fld_AgeAmount, &on.fld_5812, &on.fld_5816, &on.fld_5819, &on.fld_5824,
          &on.fld_5824_rc269, &on.fld_5828, &on.fld_5832, &on.fld_5829, &on.fld_5833, &on.fld_5836,
          &on.fld_DisabilityAmt, &on.fld_5848})
        total += amount->m_value;
    return total;
}

// Lines 2 and 3 of ON(S11), its claim, and the claim carried to ON428 line 58560.
void prepareSchedule11(TaxData_ON_Tax& on, TaxData_ON_Sch11* schedule, const TaxData_Sch11* pSch11) {
    if (!schedule) {
        on.fld_5856.m_value = 0.0;
        return;
    }
    TaxData_ON_Sch11& s11 = *schedule;
    s11.m_bFederalSch11Flag = pSch11 && pSch11->m_bTransfersAmount;
    s11.fld_7 = on.fld_t1_260.m_value;
    if (ontario::exceeds(s11.fld_7.m_value, kFirstBracketTop))
        s11.fld_7.m_value = on.fld_tax_inc_tax.m_value / kLowestRate;
    s11.fld_8 = amountsBeforeTuition(on);
    s11.CalcClaim();
    on.fld_5856.m_value = s11.fld_10.m_value;
}

// The spouse values of ON(S2), the pension amount of line 2 and the spouse's taxable income of line 5.
void prepareSchedule2(CProvincialTaxManager& manager, TaxData_ON_Sch2* schedule, const TaxData_T1New& r,
                      const TaxData_Sch2* pSch2) {
    if (!schedule)
        return;
    TaxData_ON_Sch2& s2 = *schedule;
    s2.m_bIsSpouseAgeNotUnder65 = r.IsSpouseAgeNotUnder65();
    s2.m_bIsSpouseAgeNotUnder18 = r.IsSpouseAgeNotUnder18();
    s2.m_dSpouseNetInc = r.getSpouseNetIncForSpouseCredit(false);
    s2.m_bCanClaimSch2 = r.canClaimSch2();
    s2.fld_2.m_value = pSch2 ? pSch2->m_dField355 : 0.0;
    // Through the virtual table: a manager derived from this one answers line 5 its own way.
    s2.fld_6.m_value = manager.CalcSpouseTaxIncForS2(r.m_dSpouseLine26000, s2.fld_SpF26000.m_value);
}

}  // namespace

void COntarioTaxManager::InitProvFormData(TaxData_T1New* pReturn, TaxData_Sch5* pSch5) {
    if (m_pON428)
        m_pON428->fld_bclaimspouseamount = pSch5 && pSch5->m_bClaimSpouseAmount ? 1 : 0;
    if (pReturn && !pReturn->HasSpouse() && m_pONBEN)
        m_pONBEN->fld_OEPTC_apply = 1;
}

void COntarioTaxManager::PrepareProvTax(TaxData_T1New* pReturn, TaxData_Sch2* pSch2, void*, TaxData_Dividend* pDividend,
                                        TaxData_Sch5* pSch5, TaxData_Sch9* pSch9, TaxData_Sch11* pSch11, void*, void*,
                                        void*, void*) {
    TaxData_T1New& r = *pReturn;
    TaxData_ON_Tax& on = *m_pON428;

    on.m_bIsEmigrant = r.IsEmmigrant();
    on.m_bIsImmigrant = r.IsImmigrant();

    // Part A: lines 1, 3, 5 and 7 from the bracket that holds the taxable income.
    on.fld_t1_260 = r.m_dLine26000;
    m_taxStairs.CalcAlgoForSetFieldsToCalcTax(r.m_dLine26000, on.fld_base_inc.m_value, on.fld_tax_rate.m_value,
                                              on.fld_base_tax.m_value);

    copyContributions(on, r);
    // Without a spouse the federal adoption worksheet is the Ontario one; with a spouse the
    // couple may split the claim differently, so the Ontario entries stay.
    if (!r.HasSpouse())
        on.fld_ws58330 = r.m_wsAdoptionExpense;
    on.fld_5836.m_value = r.m_dLine31400 > kPensionAmountMax ? kPensionAmountMax : r.m_dLine31400;
    on.fld_5852.m_value = r.m_dLine31900;
    on.fld_427FromS1.m_value = r.m_dLine40427;
    on.fld_ws_6152.m_dOtherThanEligibleDividends = r.m_dLine12010;
    on.fld_ws_6152.m_dEligibleDividends = pDividend ? pDividend->m_dEligibleDividends : 0.0;

    copyFlagsAndDayCounts(on, r);
    copySchedule5Selections(on, pSch5);
    copyDisabilityTransferSelections(on, r);
    on.fld_345FromS9.m_value = pSch9 ? pSch9->m_dField345 : 0.0;
    on.fld_347FromS9.m_value = pSch9 ? pSch9->m_dField347 : 0.0;

    on.fld_F23600.m_value = r.m_dLine23600;
    on.fld_Spouse236FromT1.m_value = r.getSpouseNetIncForSpouseCredit(true);
    on.m_bIsAgeNotUnder65 = r.IsAgeNotUnder65();
    on.m_dNetIncForAgeAmt = r.getNetIncForAgeAmt(PROV_ON);
    on.m_bIsAgeUnder18 = r.IsAgeUnder18();

    on.CalcBasicAmounts();

    // ON479 line 2 takes the tuition fees only when the Canada training credit is claimed.
    const bool trainingCreditClaimed =
        pSch11 && pSch11->m_dLine45350 > 0.0 && ontario::isEntered(pSch11->m_dLine45350);
    m_pON479->fld_F32000.m_value = trainingCreditClaimed ? pSch11->m_dLine32000 : 0.0;

    prepareSchedule11(on, m_pONSch11, pSch11);
    prepareSchedule2(*this, m_pONSch2, r, pSch2);
}

void COntarioTaxManager::SyncDisabilityClaim(bool skip, int formId, CTaxData_Form* form) {
    if (skip || !m_pON428)
        return;
    TaxData_T1New* federal = dynamic_cast<TaxData_T1New*>(form);
    if (!federal)
        return;
    CBoolField& ontarioClaim = m_pON428->fld_5844.fld_ws5844_claim;
    if (formId == FORM_T1)
        ontarioClaim = federal->m_bClaimDisabilityAmount ? 1 : 0;
    else if (formId == FORM_ON428)
        federal->m_bClaimDisabilityAmount = ontarioClaim.isSet();
}
