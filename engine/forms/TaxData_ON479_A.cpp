#include "engine/forms/TaxData_ON479_A.h"

TaxData_ON479_A::TaxData_ON479_A() : CTaxData_Form(FORM_ON479_A) {}
