// Single Ontario amounts and flags by field code, for the host and for the spouse's
// manager, the one amount the host may set, the tax-payable test and the provincial
// summary record.
#include "engine/COntarioTaxManager.h"

#include "engine/forms/FormRules.h"
#include "engine/forms/TaxData_ON_BEN.h"
#include "engine/forms/TaxData_ON_Credit.h"
#include "engine/forms/TaxData_ON_Sch11.h"
#include "engine/forms/TaxData_ON_Sch12.h"
#include "engine/forms/TaxData_ON_Sch2.h"
#include "engine/forms/TaxData_ON_Tax.h"

#include <corvale/HostRecords.h>

namespace {

// Codes of the per-child amounts of the adoption-expense worksheet: 583301 to 583306.
constexpr int kAdoptionChildCodeBase = 583300;

// ON428 amount for an ON428 code, or null for a code ON428 does not answer.
const CFloatField* on428Amount(const TaxData_ON_Tax& on428, int code) {
    switch (code) {
    case 5804: return &on428.fld_5804;            // line 58040, basic personal amount
    case 5808: return &on428.fld_AgeAmount;       // line 58080, age amount
    case 5824: return &on428.fld_5824;            // line 58240, CPP or QPP contributions
    case 5824269: return &on428.fld_5824_rc269;   // further CPP or QPP contributions
    case 5828: return &on428.fld_5828;            // line 58280, CPP or QPP on self-employment
    case 5829: return &on428.fld_5829;            // line 58305, EI premiums on self-employment
    case 5832: return &on428.fld_5832;            // line 58300, EI premiums
    case 5833: return &on428.fld_5833;            // line 58330, adoption expenses
    case 5836: return &on428.fld_5836;            // line 58360, pension income amount
    case 5844: return &on428.fld_DisabilityAmt;   // line 58440, disability amount
    case 5856: return &on428.fld_5856;            // line 58560, tuition and education (ON(S11))
    default: return nullptr;
    }
}

bool isAdoptionChildCode(int code) {
    const int child = code - kAdoptionChildCodeBase;
    return child >= 1 && child <= DataWSAdoptionExpense::kMaxChildren;
}

}  // namespace

int COntarioTaxManager::GetProvAmount(int code, double* value) {
    *value = 0.0;
    if (code == 11001) {  // ON(S11) line 1, unused tuition from the previous year
        if (!m_pONSch11)
            return 0;
        *value = m_pONSch11->fld_1.m_value;
        return 1;
    }
    if (code == 63105) {  // ON479 home renovation expenses
        *value = m_pON479->fld_63105.m_value;
        return 1;
    }
    if (isAdoptionChildCode(code)) {
        *value = m_pON428->fld_ws58330.GetChildAmount(code - kAdoptionChildCodeBase);
        return 1;
    }
    if (const CFloatField* amount = on428Amount(*m_pON428, code)) {
        *value = amount->m_value;
        return 1;
    }
    return 0;
}

int COntarioTaxManager::GetProvFlag(int code, int* value) {
    *value = 0;
    switch (code) {
    case 61020:  // ON-BEN: applies for the energy and property tax credit
        *value = m_pONBEN->fld_OEPTC_apply.m_value != 0 ? 1 : 0;
        return 1;
    case 61080:  // ON-BEN: separate residences for medical reasons, as stored
        *value = m_pONBEN->fld_6108.m_value;
        return 1;
    case 60890:  // ON(S12): separate residences for medical reasons; 0 without ON(S12)
        if (m_pONSch12)
            *value = m_pONSch12->fld_6089.m_value != 0 ? 1 : 0;
        return 1;
    default:
        return 0;
    }
}

int COntarioTaxManager::SetProvAmount(int code, double value) {
    if (code != 11001 || !m_pONSch11)
        return 0;
    m_pONSch11->fld_1.m_value = value;
    return 1;
}

bool COntarioTaxManager::HasProvTaxPayable() { return m_pON428->fld_after_6154.m_value >= ontario::kTolerance; }

void COntarioTaxManager::FillProvSummary(ProvSummaryRecord*, void*, void*, void*) {}
