#include "engine/forms/TaxData_ON_Credit.h"

TaxData_ON_Credit::TaxData_ON_Credit() : CTaxData_Form(FORM_ON479) {}
