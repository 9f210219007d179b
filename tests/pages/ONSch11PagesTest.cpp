// Schedule ON(S11) page: line 1 typed, lines 2 to 8 shown, line 5 twice.
#include "PageContract.h"

#include "engine/forms/TaxData_ON_Sch11.h"
#include "pages/schedules/TaxForm_ON_Sch11_tab1.h"

INSTANTIATE_TEST_SUITE_P(ONSch11, PageContract,
                         ::testing::Values(pageCase<TaxForm_ON_Sch11_tab1, TaxData_ON_Sch11>(68, {{"fld_10_1", "fld_10"}})),
                         pageCaseName);
