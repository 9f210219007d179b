#include "engine/forms/TaxData_ON_Sch2.h"

TaxData_ON_Sch2::TaxData_ON_Sch2() : CTaxData_Form(FORM_ON_SCH2) {}
