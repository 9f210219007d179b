#include "engine/COntarioTaxManager.h"

// Filled in with its pass; until then it does nothing.
int COntarioTaxManager::CheckFormConsistency(std::list<CString>&, TaxData_T1New*, TaxData_Sch2*, void*, TaxData_Sch9*,
                                             TaxData_Sch11*, void*, void*) {
    return 0;
}
int COntarioTaxManager::CheckCoupleConsistency(std::list<CString>&, CProvincialTaxManager*) { return 0; }
int COntarioTaxManager::WarnOEPTCNotClaimed(TaxData_T1New*, void*, std::list<CString>&) { return 1; }
