#include "engine/COntarioTaxManager.h"

// Filled in with its pass; until then it does nothing.
void COntarioTaxManager::InitProvFormData(TaxData_T1New*, TaxData_Sch5*) {}
void COntarioTaxManager::PrepareProvTax(TaxData_T1New*, TaxData_Sch2*, void*, TaxData_Dividend*, TaxData_Sch5*, TaxData_Sch9*,
                                        TaxData_Sch11*, void*, void*, void*, void*) {}
void COntarioTaxManager::SyncDisabilityClaim(bool, int, CTaxData_Form*) {}
