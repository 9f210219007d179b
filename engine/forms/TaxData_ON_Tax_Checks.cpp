#include "engine/forms/TaxData_ON_Tax.h"

int TaxData_ON_Tax::Validate(unsigned char, std::list<CString>&) { return 0; }
int TaxData_ON_Tax::CheckSameDependants(std::list<CString>&, const int*, int, const char*) { return 0; }
int TaxData_ON_Tax::CheckCaregiverQualified(std::list<CString>&, const int*, int) { return 0; }
void TaxData_ON_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
