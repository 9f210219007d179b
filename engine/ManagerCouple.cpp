// The couple exchange: for a couple the host holds one manager per return, and these
// operations carry incomes, transferable amounts and the energy and property tax credit
// application across through the spouse's manager.
#include "engine/COntarioTaxManager.h"

#include "engine/forms/TaxData_ON428_A.h"
#include "engine/forms/TaxData_ON479_A.h"
#include "engine/forms/TaxData_ON_BEN.h"
#include "engine/forms/TaxData_ON_Sch2.h"

#include <brennick/Util.h>
#include <corvale/TaxData_T1New.h>

namespace {

// ON479-A column 2 (the supporting person): child care expenses (line 21400) and social
// benefits repaid (line 23500) of the other return.
void fillSupportingPersonColumn(TaxData_ON479_A& on479a, const TaxData_T1New& other) {
    on479a.fld_21400_2.m_value = other.m_dLine21400;
    on479a.fld_23500_2.m_value = other.m_dLine23500;
}

// ON428-A lines 22, 23, 25 and 26: the spouse's lines 21300, 23200, 11700 and 12500.
void fillSpouseLines(TaxData_ON428_A& on428a, const TaxData_T1New& spouse) {
    on428a.fld_SpouseLine21300.m_value = spouse.m_dLine21300;
    on428a.fld_SpouseLine23200.m_value = spouse.m_dLine23200;
    on428a.fld_SpouseLine11700.m_value = spouse.m_dLine11700;
    on428a.fld_SpouseLine12500.m_value = spouse.m_dLine12500;
}

// The spouse's answer for an Ontario amount code; 0 when the spouse's manager does not
// know the code.
double spouseAmount(CProvincialTaxManager& spouse, int code) {
    double value = 0.0;
    spouse.GetProvAmount(code, &value);
    return value;
}

}  // namespace

void COntarioTaxManager::SyncSpouseIncomes(CProvincialTaxManager* spouse) {
    TaxData_T1New* spouseReturn = spouse->m_pReturn;
    if (m_pON479A && spouseReturn)
        fillSupportingPersonColumn(*m_pON479A, *spouseReturn);

    auto* ontarioSpouse = dynamic_cast<COntarioTaxManager*>(spouse);
    if (ontarioSpouse && ontarioSpouse->m_pON479A && m_pReturn)
        fillSupportingPersonColumn(*ontarioSpouse->m_pON479A, *m_pReturn);
    if (m_pON428A && spouseReturn)
        fillSpouseLines(*m_pON428A, *spouseReturn);
    if (ontarioSpouse && ontarioSpouse->m_pON428A && m_pReturn)
        fillSpouseLines(*ontarioSpouse->m_pON428A, *m_pReturn);
}

void COntarioTaxManager::ImportSpouseAmountsForS2(CProvincialTaxManager* spouse) {
    if (!m_pONSch2)
        return;
    // Asked in this order; every answer starts at 0.
    const double ageAmount = spouseAmount(*spouse, 5808);
    const double pension = spouseAmount(*spouse, 5836);
    const double disability = spouseAmount(*spouse, 5844);
    const double basic = spouseAmount(*spouse, 5804);
    const double cpp = spouseAmount(*spouse, 5824);
    const double cppFurther = spouseAmount(*spouse, 5824269);
    const double cppSelfEmployed = spouseAmount(*spouse, 5828);
    const double ei = spouseAmount(*spouse, 5832);
    const double eiSelfEmployed = spouseAmount(*spouse, 5829);
    const double adoption = spouseAmount(*spouse, 5833);
    const double tuition = spouseAmount(*spouse, 5856);

    // Line 1, the spouse's age amount; prorated by this return's days when only this
    // return is that of an immigrant. Without either return there is nothing to compare,
    // and the amount stands as received.
    m_pONSch2->fld_1.m_value = ageAmount;
    const TaxData_T1New* spouseReturn = spouse->m_pReturn;
    if (spouseReturn && m_pReturn && !spouseReturn->shouldProrateAsImmigrant() &&
        m_pReturn->shouldProrateAsImmigrant())
        m_pONSch2->fld_1.m_value *= div(m_pReturn->m_dProrateDaysParam, m_pReturn->m_dDaysInYear, 0.0);

    m_pONSch2->fld_2.m_value = pension;          // line 2
    m_pONSch2->fld_3.m_value = disability;       // line 3
    m_pONSch2->fld_SpF58040.m_value = basic;     // line 6, spouse's line 58040
    // Line 7, line 24 of the spouse's Form ON428.
    m_pONSch2->fld_SpLine24.m_value = cpp + cppFurther + cppSelfEmployed + ei + eiSelfEmployed + adoption;
    m_pONSch2->fld_SpF58560.m_value = tuition;   // line 8, spouse's line 58560
}

void COntarioTaxManager::ImportSpouseOEPTCFlag(CProvincialTaxManager* spouse) {
    int applies = 0;
    spouse->GetProvFlag(61020, &applies);
    m_pONBEN->m_bSpouseAppliesOEPTC = applies != 0;
}
