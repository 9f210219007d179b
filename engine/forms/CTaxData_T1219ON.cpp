#include "engine/forms/CTaxData_T1219ON.h"

CTaxData_T1219ON::CTaxData_T1219ON() : CTaxData_Form(FORM_T1219ON) {}
