#include "engine/forms/TaxData_ON_Sch12.h"

TaxData_ON_Sch12::TaxData_ON_Sch12() : CTaxData_Form(FORM_ON_SCH12) {}
