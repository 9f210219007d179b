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

bool COntarioTaxManager::HasProvTaxPayable() { return ontario::reachesTolerance(m_pON428->fld_after_6154.m_value); }

namespace {

// Run A of the summary: the ON428 credit and tax lines. The caregiver amount, the further
// CPP or QPP amount and the adoption amount are not carried; the entries between are the
// federal library's and left alone.
void fillOn428Lines(ProvSummaryRecord& summary, const TaxData_ON_Tax& on428) {
    SummaryAmount* a = summary.m_runA;
    a[0] = on428.fld_5804.m_value;           // line 58040, basic personal amount
    a[1] = on428.fld_AgeAmount.m_value;      // line 58080, age amount
    a[2] = on428.fld_5812.m_value;           // line 58120, spouse amount
    a[3] = on428.fld_5816.m_value;           // line 58160, eligible dependant
    a[4] = 0.0;
    a[7] = on428.fld_5824.m_value;           // line 58240, CPP or QPP contributions
    a[8] = on428.fld_5828.m_value;           // line 58280, CPP or QPP on self-employment
    a[9] = on428.fld_5832.m_value;           // line 58300, EI premiums
    a[10] = on428.fld_5829.m_value;          // line 58305, EI premiums on self-employment
    a[13] = on428.fld_5836.m_value;          // line 58360, pension income amount
    a[14] = 0.0;
    a[15] = on428.fld_DisabilityAmt.m_value; // line 58440, disability amount
    a[16] = on428.fld_5848.m_value;          // line 58480, disability transferred from a dependant
    a[18] = on428.fld_5852.m_value;          // line 58520, interest on student loans
    a[19] = on428.fld_5856.m_value;          // line 58560, tuition and education
    a[20] = 0.0;
    a[21] = on428.fld_5864.m_value;          // line 58640, transferred from the spouse
    a[22] = on428.fld_5868.m_value;          // line 58689, medical expenses
    a[23] = on428.fld_5872.m_value;          // line 58729, medical expenses of other dependants
    a[24] = on428.fld_5876.m_value;          // line 58769
    a[25] = on428.fld_5880.m_value;          // line 58800
    a[26] = on428.fld_5884.m_value;          // line 58840
    a[27] = on428.fld_5896.m_value;          // line 58969, donations and gifts
    a[28] = on428.fld_6150.m_value;          // line 61500, non-refundable tax credits
    a[44] = on428.fld_NumOfDisabledDep.m_value;  // line 60970, dependants with an impairment
    a[47] = on428.fld_6151.m_value;          // line 61510, tax on split income
    a[48] = on428.fld_6152.m_value;          // line 61520, dividend tax credit
    a[49] = 0.0;
    a[50] = on428.fld_6154.m_value;          // line 61540, minimum tax carryover
    a[65] = on428.fld_NumOfDepChildren.m_value;  // line 60969, dependent children
    a[66] = 0.0;
    a[67] = 0.0;
    a[68] = 0.0;
}

void clear(SummaryAmount* run, int first, int last) {
    for (int i = first; i <= last; ++i)
        run[i] = 0.0;
}

// Students in a designated residence: the amount the summary shows on run C entry 5.
constexpr double kStudentResidenceAmount = 25.0;

// ON479 and ON-BEN: the separate-residence box, the credits of run C with the
// partnership answer and business number, and the cleared start of run D.
void fillCredits(ProvSummaryRecord& summary, const TaxData_ON_Credit& on479, const TaxData_ON_BEN& onben) {
    clear(summary.m_runA, 84, 90);
    summary.m_runA[45] = 0.0;
    summary.m_nSeparateResidence = onben.fld_6108.m_value;  // box 61080

    SummaryAmount* c = summary.m_runC;
    clear(c, 0, 4);
    c[5] = onben.fld_bStudent.m_value != 0 ? kStudentResidenceAmount : 0.0;  // box 61140
    clear(c, 6, 27);
    c[28] = on479.fld_6266.m_value;              // line 63220, flow-through share expenses
    c[29] = on479.fld_pol_contribution.m_value;  // line 63110, political contributions
    c[30] = 0.0;
    c[31] = on479.fld_6320.m_value;              // line 63300, co-operative education credit
    c[33] = 0.0;
    c[34] = 0.0;
    c[35] = on479.fld_63260.m_value;             // line 63260, work placements
    summary.m_nPartnership = on479.fld_63265.m_value;
    summary.m_partnershipText = on479.fld_63270.m_value;

    clear(summary.m_runD, 0, 13);
}

// ON(S2): amounts transferred from the spouse, run D entries 14 to 20.
void fillSpouseTransfer(ProvSummaryRecord& summary, const TaxData_ON_Sch2& sch2) {
    SummaryAmount* d = summary.m_runD;
    d[14] = 0.0;
    d[15] = sch2.fld_1.m_value;      // line 59020, age amount
    d[16] = 0.0;
    d[17] = sch2.fld_2.m_value;      // line 59050, pension income amount
    d[18] = sch2.fld_3.m_value;      // line 59070, disability amount
    d[19] = 0.0;
    d[20] = sch2.fld_59120.m_value;  // line 59120, spouse's adjusted taxable income
}

}  // namespace

void COntarioTaxManager::FillProvSummary(ProvSummaryRecord* pSummary, void*, void*, void*) {
    ProvSummaryRecord& summary = *pSummary;
    if (m_pON428)
        fillOn428Lines(summary, *m_pON428);
    if (m_pON479)
        fillCredits(summary, *m_pON479, *m_pONBEN);
    if (m_pONSch2)
        fillSpouseTransfer(summary, *m_pONSch2);
    // ON(S11): the unused tuition carried forward (line 8); run D 21 to 24 cleared.
    if (m_pONSch11) {
        clear(summary.m_runD, 21, 24);
        summary.m_tuitionCarryForward = m_pONSch11->fld_16.m_value;
    } else {
        summary.m_tuitionCarryForward = 0.0;
    }
}
