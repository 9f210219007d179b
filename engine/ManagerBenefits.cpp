// The trillium benefit and child benefit estimates the host shows beside the return.
#include "engine/COntarioTaxManager.h"

#include "engine/OntarioChildBenefit.h"
#include "engine/TrilliumBenefitCalc.h"
#include "engine/forms/TaxData_ON_BEN.h"

#include <corvale/HostRecords.h>
#include <corvale/TaxData_T1New.h>

namespace {

// Children counted for the child benefit.
constexpr int kChildMinAge = 0;
constexpr int kChildMaxAge = 17;

}  // namespace

// Both estimates are set to 0 first and stay 0 for a deceased filer or a nonzero skip mark, so no
// value of an earlier run survives.
void COntarioTaxManager::CalcBenefitEstimates(void*, TaxData_T1New* pReturn, BenefitEstimateRecord* pEstimates) {
    const bool wanted = !pReturn->IsDeceasedForEfileReporting() && pEstimates->m_nSkip == 0;

    // The filer, a spouse if there is one, and the counted dependants: a couple with one such
    // dependant gives 2 + 1 = 3.
    const int familySize = (pReturn->HasSpouse() ? 2 : 1) + m_pDepInfo->GetDepNumberBetweenAges(0, 0);
    pEstimates->m_trilliumEstimate = 0.0;
    if (wanted) {
        TrilliumBenefitCalc trillium;
        trillium.Init(pReturn->HasSpouse(), familySize, m_pONBEN, pReturn);
        pEstimates->m_trilliumEstimate = trillium.CalcTotal();
    }

    const int children = m_pDepInfo->GetDepChildrenNumberBetweenAges(kChildMinAge, kChildMaxAge);
    // Read whether or not estimates are wanted, so Form ON-BEN must be attached even when both
    // results stay 0.
    const double adjustedFamilyIncome = m_pONBEN->fld_adjusted_family_income.m_value;
    pEstimates->m_childBenefitEstimate = 0.0;
    if (wanted) {
        OntarioChildBenefit childBenefit;
        pEstimates->m_childBenefitEstimate = childBenefit.CalcBenefit(children, adjustedFamilyIncome);
    }
}
