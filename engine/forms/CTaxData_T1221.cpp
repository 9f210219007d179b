#include "engine/forms/CTaxData_T1221.h"

CTaxData_T1221::CTaxData_T1221() : CTaxData_Form(FORM_T1221) {}
