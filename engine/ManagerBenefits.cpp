#include "engine/COntarioTaxManager.h"

// Filled in with its pass; until then it does nothing.
void COntarioTaxManager::CalcBenefitEstimates(void*, TaxData_T1New*, BenefitEstimateRecord*) {}
