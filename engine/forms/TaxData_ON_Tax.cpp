#include "engine/forms/TaxData_ON_Tax.h"

TaxData_ON_Tax::TaxData_ON_Tax() : CProvinceTaxData_Form(FORM_ON428) {}
