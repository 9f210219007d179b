#include "engine/forms/TaxData_ON_BEN.h"

TaxData_ON_BEN::TaxData_ON_BEN() : CTaxData_Form(FORM_ON_BEN) {}
