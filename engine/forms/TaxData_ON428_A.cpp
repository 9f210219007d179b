#include "engine/forms/TaxData_ON428_A.h"

TaxData_ON428_A::TaxData_ON428_A() : CTaxData_Form(FORM_ON428_A) {}
