#include "engine/COntarioTaxManager.h"

// Filled in with its pass; until then it does nothing.
void COntarioTaxManager::CalcProvCredits(TaxData_T1New*, void*, void*, void*) {}
