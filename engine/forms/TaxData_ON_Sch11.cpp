#include "engine/forms/TaxData_ON_Sch11.h"

TaxData_ON_Sch11::TaxData_ON_Sch11() : CTaxData_Form(FORM_ON_SCH11) {}
