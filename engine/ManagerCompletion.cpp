#include "engine/COntarioTaxManager.h"

// Filled in with its pass; until then it does nothing.
void COntarioTaxManager::CalcProvTax(TaxData_T1New*, TaxData_T2203*, void*, void*, void*, TaxData_T1206New*,
                                     std::list<TaxData_T2209_2036*>&, TaxData_T691*, void*, void*) {}
